// How the source of an automation input decides its scale, its kind of
// threshold and the controls the inputs page offers, the threshold kinds
// themselves, and the texts of the counter fields. No widgets.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/Sources_entrees.h"

// The source the inputs page shows for input n (1-32): the radio detector
// first, then the EIB variable, then the first of the positions 0-17 of the
// assignment tables, where at one position the weather channel comes before
// the wired entry.
enum class Genre_source : uint8_t { Aucune, Radio, Analogique, Tout_ou_rien, Meteo, EIB };
struct Source_aut_tech {
  Genre_source genre = Genre_source::Aucune;
  int index = -1;  // analog input 0-7, on/off input 0-9, channel 0-15 or variable 0-95
  int type_eib = 0;
};
Source_aut_tech Source_affichee(const Image_centrale& c, int n);

enum class Genre_seuil : uint8_t {
  Pourcent,      // analog value 0-1023 shown as a percentage
  Temperature,   // 0-1023 as a temperature
  Humidite,      // 0-100, also the EIB 0-100 % type
  UV,            // 0-25
  Vent,          // anemometer, 0-1023 as a speed
  Vent_EIB,      // EIB speed type, 0-1023 as a speed
  EIB_255,       // 0-255
  EIB_1023,      // 0-1023
  Tout_ou_rien,  // no value: neither shown nor set
  Bit_EIB,       // EIB one-bit value: no value, the bar shown disabled
};

struct Forme_seuil {
  int maximum = 1023;
  bool dix_bits = true;  // bits 1-0 of byte 0 then byte 1, else byte 1 alone
  bool valeur = true;    // a value is shown and set
  int contact = 512;     // value of the contact presets
};
Forme_seuil Forme(Genre_seuil g);
// Text of a raw threshold in the kind's form ("" without a value).
QString Texte_seuil(Genre_seuil g, int valeur);
// Hint of the threshold value for the kind.
QString Aide_seuil(Genre_seuil g);

enum class Integration : uint8_t { Aucune, Temps, Trames };
// Whether controls are offered: as the scale says (technical yes,
// temperature no), or always, or never.
enum class Offre : uint8_t { Selon_echelle, Oui, Non };

struct Regles_source {
  QString type_module;
  QString num_entree;
  // Scale the source imposes when the input is loaded (written), none for
  // an analog input; the other scale's choice is then disabled.
  std::optional<bool> technique_imposee = true;
  bool technique_permise = true;
  bool temperature_permise = false;
  Genre_seuil seuil_technique = Genre_seuil::Tout_ou_rien;
  Genre_seuil seuil_temperature = Genre_seuil::Temperature;
  Integration integration = Integration::Temps;
  bool groupe_seuil = true;  // the threshold group is shown
  Offre contacts = Offre::Selon_echelle;
  Offre poussoirs = Offre::Selon_echelle;
};
Regles_source Regles(const Source_aut_tech& s);

// Scale written when the input is loaded or its type chosen: the source's,
// else technical for a two-state push-button (type 2); none otherwise.
std::optional<bool> Echelle_appliquee(const Regles_source& r, int type);

// The threshold controls for the scale now stored and the operating type.
struct Etat_seuil {
  Genre_seuil genre;
  bool technique_active;
  bool temperature_active;
  bool contacts_actifs;
  bool poussoirs_actifs;
};
Etat_seuil Etat_du_seuil(const Regles_source& r, bool technique, int type);

// X10 note of the location panel, empty when X10 validates nothing.
QString Texte_X10(bool cpl, bool radio);

// Counter values, 24 bits.
constexpr uint32_t Index_max = 16777215;
// The action index typed: not a number, or negative, gives 0; above the
// maximum, the maximum.
uint32_t Lit_index_action(const QString& texte);
// A new current value: a whole number 0 to the maximum, an empty text 0;
// anything else nothing.
std::optional<uint32_t> Lit_index_reel(const QString& texte);
