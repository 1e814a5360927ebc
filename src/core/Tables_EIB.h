// EIB/KNX tables of the image: the input and output variables, their code
// tables and entry texts, the group and physical address encodings and the
// two value formats of the conversion display. No widgets.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// --- Sizes and the output list ---

constexpr int Nb_entrees_EIB = 96;
constexpr int Nb_sorties_universelles_EIB = 96;
constexpr int Nb_sorties_texte_EIB = 8;
constexpr int Nb_sorties_analog_EIB = 16;
// The output list: k 0-95 universal outputs, 96-103 text outputs, 104-119
// analog outputs.
constexpr int Nb_sorties_EIB =
    Nb_sorties_universelles_EIB + Nb_sorties_texte_EIB + Nb_sorties_analog_EIB;
constexpr int Taille_fiche_sortie_EIB = 5;
constexpr int Taille_fiche_sortie_texte_EIB = 17;
constexpr int Taille_texte_envoi_EIB = 14;  // 13 characters and a zero

enum class Genre_sortie_EIB { Aucune, Universelle, Texte, Analogique };
Genre_sortie_EIB Genre_sortie(int k);

// Function code byte of output list entry k (the codes of the analog outputs
// included); nullptr outside 0-119. The eight bytes after the universal
// outputs' codes belong to no entry.
uint8_t* Fonction_sortie_EIB(int k);
// Destination Adresse_groupe of output list entry k, whatever its kind;
// nullptr outside 0-119.
uint8_t* Adresse_sortie_EIB(int k);
// Fiche_sortie_EIB of universal output k (0-95), Fiche_sortie_texte_EIB of
// list entry k (96-103); nullptr for any other k.
uint8_t* Fiche_sortie_EIB(int k);
uint8_t* Fiche_sortie_texte_EIB(int k);
// Adresse_groupe of input variable j (0-95); nullptr outside.
uint8_t* Adresse_entree_EIB(int j);

// Bytes of a Fiche_sortie_EIB.
constexpr int Octet_type_commande = 2;
constexpr int Octet_valeur_1 = 3;
constexpr int Octet_valeur_2 = 4;
// Bytes of a Fiche_sortie_texte_EIB.
constexpr int Octet_front_envoi = 2;
constexpr int Octet_texte_envoi = 3;

// --- Addresses ---

// Byte 0 of an Adresse_groupe: (main & 0x1F) << 3 | (middle & 7); byte 1 is
// the sub-group. A Bloc_groupe is this byte alone.
constexpr uint8_t Code_adresse_groupe(int principal, int median) {
  return uint8_t(((principal & 0x1F) << 3) | (median & 0x07));
}
// Byte 0 of an Adresse_physique: (area & 15) << 4 | (line & 15); byte 1 is
// the device.
constexpr uint8_t Code_adresse_physique(int zone, int ligne) {
  return uint8_t(((zone & 0x0F) << 4) | (ligne & 0x0F));
}

struct Adresse_groupe_EIB {
  int principal = 0;  // 0-31
  int median = 0;     // 0-7
  int sous = 0;       // 0-255
};
Adresse_groupe_EIB Decode_adresse_groupe(const uint8_t* a);
// Both bytes 0: no address, the variable or object is free.
bool Adresse_groupe_libre(const uint8_t* a);
// "main/middle/sub" in decimal: 0x0A 0x03 -> "1/2/3".
QString Texte_adresse_groupe(const uint8_t* a);

struct Adresse_physique_EIB {
  int zone = 0;      // 0-15
  int ligne = 0;     // 0-15
  int appareil = 0;  // 0-255
};
Adresse_physique_EIB Decode_adresse_physique(const uint8_t* a);

// What a value typed into an address field becomes: main above 15 -> 15,
// middle above 7 -> 7, sub or device from 256 -> 255, area 0 -> 1 and above
// 15 -> 15, line above 15 -> 15. Negative values read as 0 first.
enum class Champ_EIB { Principal, Median, Sous, Zone, Ligne, Appareil };
int Limite_champ_EIB(Champ_EIB champ, int valeur);

// --- Value formats (comma as decimal separator, rounded half away from 0) ---

// KNX 2-byte float: 0.01 x M x 2^E, kept in single precision.
float Valeur_flottant_16_bits(int brut);
// That value with two decimals: 0x0C1A -> "21,00", 0x8000 -> "-20,48".
QString Flottant_16_bits(int brut);
// raw x 100 / 255 with one decimal, in single precision: 128 -> "50,2".
QString Pourcent_8_bits(int brut);

// --- Input function codes (Fonctions_entrees_EIB): range base + n ---

constexpr int Entree_EIB_scenario = 0;     // + n, scenario 1-48
constexpr int Entree_EIB_scene = 48;       // + n, EIB scene 1-16
constexpr int Entree_EIB_sonde_zone = 64;  // + n, probe of zone 1-8
constexpr int Entree_EIB_sonde_ext = 73;   // outside probe
constexpr int Entree_EIB_derogation = 73;  // + n, derogation of zone 1-8
constexpr int Entree_EIB_gache = 81;       // + n, strike of group 1-8
constexpr int Entree_EIB_aut_tech = 89;    // + n, automation input 1-32
constexpr int Entree_EIB_boucle_al = 121;  // + n, alarm state of loop 1-32
constexpr int Entree_EIB_boucle_ap = 153;  // + n, tamper state of loop 1-32
constexpr int Entree_EIB_tarif = 185;      // + n, tariff contact 1-2
constexpr int Entree_EIB_detresse = 188;   // distress alarm
constexpr int Nb_fonctions_entrees_EIB = 188;

// When an input function is left out of the page's list because the central
// itself drives its object.
enum class Exclusion_EIB { Jamais, Filaire_ou_radio, Filaire };

// Entry text of input function `code` with the object's name ("" outside
// 1-188), the data types it offers in list order (empty outside 1-188), and
// when it is left out.
QString Texte_fonction_entree_EIB(int code);
std::vector<int> Types_fonction_entree_EIB(int code);
Exclusion_EIB Exclusion_fonction_entree_EIB(int code);

// First input variable (0-95) whose function code is `code`, or -1.
int Variable_entree_EIB(int code);

// --- Data types (Types_entrees_EIB) ---

constexpr int Type_EIB_1_bit = 1;
constexpr int Type_EIB_8_bits = 2;
constexpr int Type_EIB_8_bits_pourcent = 3;
constexpr int Type_EIB_8_bits_1023 = 4;
constexpr int Type_EIB_16_bits_1023 = 5;
constexpr int Type_EIB_temperature = 6;
constexpr int Type_EIB_luminosite = 7;
constexpr int Type_EIB_vitesse = 8;
constexpr int Nb_types_EIB = 8;

// Entry text of data type 1-8 ("" otherwise); type 6 of the outside probe
// (function 73) has its own text.
QString Texte_type_entree_EIB(int type, int fonction = 0);

// --- Output function codes ---

// Universal and text outputs (Fonctions_sorties_EIB, Fonctions_sorties_texte).
constexpr int Sortie_EIB_universelle = 0;   // + n, universal output 1-48
constexpr int Sortie_EIB_scenario = 110;    // + n, scenario 1-48
constexpr int Sortie_EIB_regulation = 190;  // + n, regulation state 1-8
constexpr int Nb_fonctions_sorties_EIB = 198;
// Analog outputs (Fonctions_sorties_analog): codes 199-239.
constexpr int Premiere_fonction_analog_EIB = 199;
constexpr int Nb_fonctions_analog_EIB = 41;

// Entry texts with the objects' names; "" outside 1-198 and 199-239.
QString Texte_fonction_sortie_EIB(int code);
QString Texte_fonction_analog_EIB(int code);

// --- Type_commande of a Fiche_sortie_EIB ---

constexpr uint8_t Commande_implicite_on_off = 0x02;
constexpr uint8_t Commande_implicite_8_bits_on = 0x12;
constexpr uint8_t Commande_implicite_8_bits_off = 0x22;
constexpr uint8_t Commande_implicite_8_bits = 0x3E;
constexpr uint8_t Commande_on_1_bit = 0x00;
constexpr uint8_t Commande_on_8_bits = 0x04;
constexpr uint8_t Commande_on_16_bits = 0x08;
constexpr uint8_t Commande_off_1_bit = 0x01;
constexpr uint8_t Commande_off_8_bits = 0x05;
constexpr uint8_t Commande_off_16_bits = 0x09;
