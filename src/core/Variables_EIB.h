// EIB/KNX input and output variables of the image: which input functions the
// page offers, the marks an input variable leaves on the records it drives,
// the texts of the variable lists, the command of a universal output from its
// radios and back, and the temperature range of the value slider. No widgets.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Image_centrale.h"

// --- Input variables ---

// True when a wired input or a radio channel of the central already drives
// the object of input function `code` (probes, automation inputs, loops,
// tariff contacts, distress). Probes are looked for among the analog inputs
// only: an on/off input holding 65-73 carries a scenario command.
bool Fonction_deja_affectee(const Image_centrale& c, int code);
// The input functions offered, in list order (codes 1-188 less those above).
std::vector<int> Fonctions_entrees_offertes(const Image_centrale& c);
// "Entrée EIB n° 7 : [libre]", "Entrée EIB n° 7 : 1/2/3", then " : " and the
// function's text when its code is among `offertes`. j from 0.
QString Texte_liste_entree_EIB(const Image_centrale& c, int j, const std::vector<int>& offertes);
// Marks the record driven by input function `code` with data type `type`:
// automation input used and its kind of value, loop alarm or tamper function
// valid. Marks are never cleared.
void Marque_entree_EIB(Image_centrale& c, int code, int type);

// --- Output variables ---

// "Sortie EIB n° 5 : 1/1/10 : Mode Eté", "Sortie Texte EIB n° 3 : [libre]",
// "Sortie Analogique EIB n° 1 : ..." for list entry k (0-119) of the image.
QString Texte_liste_sortie_EIB(int k);

// Operating mode and the radio ticked on each edge of a universal output.
enum class Mode_EIB { Implicite, Sur_ON, Sur_OFF };
enum class Choix_EIB { Aucun, On, Off, On_force, Off_force, Bits_8, Bits_16, Texte };
struct Commande_EIB {
  uint8_t type = 0;
  uint8_t valeur_1 = 0;
  uint8_t valeur_2 = 0;
  bool operator==(const Commande_EIB&) const = default;
};
// Type_commande, Valeur_1 and Valeur_2 for the radios ticked and the values
// of the two edges (clamped to 8 or 16 bits); nullopt when the radios match
// no stored form (the record is then left as it is).
std::optional<Commande_EIB> Regle_commande_EIB(Mode_EIB mode, Choix_EIB on, Choix_EIB off,
                                               int valeur_on, int valeur_off);
// What a stored command shows: its mode, the radio and value of each edge
// (Aucun: the edge is left as it stands). nullopt for an unknown type.
struct Affichage_commande_EIB {
  Mode_EIB mode = Mode_EIB::Implicite;
  Choix_EIB on = Choix_EIB::Aucun;
  Choix_EIB off = Choix_EIB::Aucun;
  int valeur_on = 0;
  int valeur_off = 0;
};
std::optional<Affichage_commande_EIB> Affichage_commande(const uint8_t* fiche);

// Text output: at most 13 Windows-1252 characters and a zero in the 14 bytes
// of Texte_envoi; false (nothing written) for a character it lacks.
bool Ecrit_texte_sortie_EIB(uint8_t* texte_envoi, const QString& texte);

// The temperature slider keeps the 2-byte floats of exponent 3 (0x1800 to
// 0x1FFF and 0x9800 to 0x9FFF): a position in between is moved out, up to
// 0x3C04 to 0x9800 (upwards from 0x1FFF), above it to 0x1FFF.
constexpr int Temperature_min_EIB = 0x1800;
constexpr int Temperature_max_EIB = 0x9FFF;
int Position_temperature_EIB(int position);
