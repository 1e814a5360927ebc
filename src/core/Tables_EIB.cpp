/*
 * Maps the flat output list index k onto the separate byte arrays of the global Config_centrale
 * image, decodes and clamps EIB group and physical addresses, formats KNX 2-byte floats and 8-bit
 * percentages with a comma decimal, and turns input, output and analog function codes into entry
 * texts. Genre_sortie is the one classifier that every output accessor switches on, so moving the
 * list boundaries in the header moves all accessors together. The code tables are function-local
 * statics built on first use. Object names are looked up in Config_centrale each time a text is
 * built.
 */
#include "core/Tables_EIB.h"

#include <cmath>
#include <cstdlib>

#include "core/Config_centrale.h"
#include "core/Noms_points.h"
#include "core/Sources_entrees.h"

// --- Output list ---

Genre_sortie_EIB Genre_sortie(int k) {
  // Boundaries are the header constants: k=100 fails k<96 but passes k<104, so it is a text
  // output.
  if (k < 0 || k >= Nb_sorties_EIB) return Genre_sortie_EIB::Aucune;
  if (k < Nb_sorties_universelles_EIB) return Genre_sortie_EIB::Universelle;
  if (k < Nb_sorties_universelles_EIB + Nb_sorties_texte_EIB) return Genre_sortie_EIB::Texte;
  return Genre_sortie_EIB::Analogique;
}

namespace {

// First list index of each later kind; it is subtracted so that each kind indexes its own array
// from 0.
constexpr int Premier_texte = Nb_sorties_universelles_EIB;
constexpr int Premier_analog = Nb_sorties_universelles_EIB + Nb_sorties_texte_EIB;

}  // namespace

// Example: k=105 is analog, so the result is Fonctions_sorties_analog + 1.
uint8_t* Fonction_sortie_EIB(int k) {
  Image_centrale& c = Config_centrale;
  switch (Genre_sortie(k)) {
    case Genre_sortie_EIB::Universelle:
      // Universal outputs start the list, so k is already their array index.
      return c.Fonctions_sorties_EIB + k;
    case Genre_sortie_EIB::Texte:
      return c.Fonctions_sorties_texte + (k - Premier_texte);
    case Genre_sortie_EIB::Analogique:
      return c.Fonctions_sorties_analog + (k - Premier_analog);
    case Genre_sortie_EIB::Aucune:
      break;
  }
  return nullptr;
}

uint8_t* Fiche_sortie_EIB(int k) {
  if (Genre_sortie(k) != Genre_sortie_EIB::Universelle) return nullptr;
  // Five bytes per record: k=3 starts at byte 15.
  return Config_centrale.Fiches_sorties_EIB + Taille_fiche_sortie_EIB * k;
}

uint8_t* Fiche_sortie_texte_EIB(int k) {
  if (Genre_sortie(k) != Genre_sortie_EIB::Texte) return nullptr;
  // k=97 is the second text output, so its record starts at byte (97-96)*17 = 17.
  return Config_centrale.Fiches_sorties_texte + Taille_fiche_sortie_texte_EIB * (k - Premier_texte);
}

// For universal and text outputs the destination address is the first two bytes of their record,
// so the record pointer itself is returned. Analog outputs have their own array of 2-byte
// addresses: k=106 gives Adresses_sorties_analog + 4.
uint8_t* Adresse_sortie_EIB(int k) {
  switch (Genre_sortie(k)) {
    case Genre_sortie_EIB::Universelle:
      return Fiche_sortie_EIB(k);
    case Genre_sortie_EIB::Texte:
      return Fiche_sortie_texte_EIB(k);
    case Genre_sortie_EIB::Analogique:
      return Config_centrale.Adresses_sorties_analog + 2 * (k - Premier_analog);
    case Genre_sortie_EIB::Aucune:
      break;
  }
  return nullptr;
}

uint8_t* Adresse_entree_EIB(int j) {
  if (j < 0 || j >= Nb_entrees_EIB) return nullptr;
  // Two bytes per input: j=5 starts at byte 10.
  return Config_centrale.Adresses_entrees_EIB + 2 * j;
}

// --- Addresses ---

Adresse_groupe_EIB Decode_adresse_groupe(const uint8_t* a) {
  // The top five bits of byte 0 are the main group and the low three bits are the middle group.
  // For 0x0A that is main 1 and middle 2.
  return {a[0] >> 3, a[0] & 0x07, a[1]};
}

bool Adresse_groupe_libre(const uint8_t* a) { return a[0] == 0 && a[1] == 0; }

QString Texte_adresse_groupe(const uint8_t* a) {
  const Adresse_groupe_EIB d = Decode_adresse_groupe(a);
  return QStringLiteral("%1/%2/%3").arg(d.principal).arg(d.median).arg(d.sous);
}

Adresse_physique_EIB Decode_adresse_physique(const uint8_t* a) {
  // The high nibble of byte 0 is the area and the low nibble is the line; byte 1 is the device.
  return {a[0] >> 4, a[0] & 0x0F, a[1]};
}

// Values are clamped, never rejected. Zone turns 0 into 1, so -5 becomes 0 and then 1. Principal
// is capped at 15 here, even though the decoder can read up to 31.
int Limite_champ_EIB(Champ_EIB champ, int valeur) {
  const int v = valeur < 0 ? 0 : valeur;
  switch (champ) {
    case Champ_EIB::Principal:
    case Champ_EIB::Ligne:
      return v > 15 ? 15 : v;
    case Champ_EIB::Median:
      return v > 7 ? 7 : v;
    case Champ_EIB::Sous:
    case Champ_EIB::Appareil:
      return v > 255 ? 255 : v;
    case Champ_EIB::Zone:
      return v == 0 ? 1 : v > 15 ? 15 : v;
  }
  // Reached only for a Champ_EIB value outside the listed cases.
  return v;
}

// --- Value formats ---

namespace {

// `v` with `decimales` (1 or 2) decimals, half away from zero. A float times
// 10 or 100 is exact in a double, so the tie test is exact.
QString Decimales(float v, int decimales) {
  const int64_t echelle = decimales == 1 ? 10 : 100;
  const int64_t n = int64_t(std::round(double(v) * double(echelle)));
  // The magnitude is split into whole and fractional parts, and the sign is added separately.
  // Otherwise -0.05 would print as "0,-5" or lose its sign: n=-5 gives a=5, so the text is
  // "-0,05".
  const int64_t a = std::llabs(n);
  return QStringLiteral("%1%2,%3")
      .arg(n < 0 ? QStringLiteral("-") : QString())
      .arg(a / echelle)
      .arg(a % echelle, decimales, 10, QLatin1Char('0'));
}

}  // namespace

float Valeur_flottant_16_bits(int brut) {
  // Bits 11-14 are the exponent and bits 0-10 the mantissa. Bit 15 makes the mantissa negative in
  // two's complement by subtracting 2048. For 0x0C1A, e=1 and m=1050, so the value is 0.01*1050*2
  // = 21.00. For 0x8000, the mantissa is -2048, giving -20.48.
  const int e = (brut >> 11) & 0x0F;
  const int m = brut & 0x7FF;
  const int mantisse = (brut & 0x8000) ? m - 2048 : m;
  return float(0.01 * mantisse * double(1 << e));
}

QString Flottant_16_bits(int brut) { return Decimales(Valeur_flottant_16_bits(brut), 2); }

// 128*100/255 = 50.196..., which rounds to one decimal as "50,2".
QString Pourcent_8_bits(int brut) { return Decimales(float(brut * 100 * (1.0 / 255)), 1); }

// --- Code tables ---

namespace {

enum class Noms { Aucun, Scenarios, Zones, Groupes, Aut_tech, Boucles, Universelles, Cumulus };

// Returns nullptr for Aucun; Texte calls Libelle only for ranges that have a name table.
const uint8_t* Table_noms(Noms n) {
  const Image_centrale& c = Config_centrale;
  switch (n) {
    case Noms::Scenarios:
      return c.Noms_scenarios;
    case Noms::Zones:
      return c.Noms_zones;
    case Noms::Groupes:
      return c.Noms_groupes;
    case Noms::Aut_tech:
      return c.Noms_aut_tech;
    case Noms::Boucles:
      return c.Noms_boucles;
    case Noms::Universelles:
      return c.Noms_universelles;
    case Noms::Cumulus:
      return c.Noms_cumulus;
    case Noms::Aucun:
      break;
  }
  return nullptr;
}

// A run of codes: texte, then the number within the run when it holds more
// than one code, then avant_nom, the object's name and "]" when it has one.
struct Plage {
  // First code of the range and how many codes it holds. n below counts from 1 within the range.
  int premier;
  int nombre;
  const char* texte;
  const char* avant_nom;
  Noms noms;
  // Data types offered by an input function. The output tables leave this empty and keep the
  // Jamais exclusion.
  std::vector<int> types = {};
  Exclusion_EIB exclusion = Exclusion_EIB::Jamais;
};

// Linear scan; the first range containing the code wins, and nullptr means no range matches.
const Plage* Trouve(const std::vector<Plage>& table, int code) {
  for (const Plage& p : table)
    if (code >= p.premier && code < p.premier + p.nombre) return &p;
  return nullptr;
}

QString Texte(const std::vector<Plage>& table, int code) {
  const Plage* p = Trouve(table, code);
  if (!p) return {};
  // Example: code 67 falls in the range starting at 65, so n=3 and the text is "Sonde
  // chauff/climat Z3 :[" followed by zone 3's name and "]". Code 73 is a one-code range with no
  // names, so it gives just "Sonde temp. ext.".
  const int n = code - p->premier + 1;
  QString t = QString::fromUtf8(p->texte);
  if (p->nombre > 1) t += QString::number(n);
  // avant_nom is read only here, which is why ranges without names can leave it as nullptr.
  if (p->noms != Noms::Aucun)
    t += QString::fromUtf8(p->avant_nom) + Libelle(Table_noms(p->noms), n) + u']';
  return t;
}

// Input codes 1-188, each range listing its data types and when it is left out of the page's list.
const std::vector<Plage>& Entrees() {
  using E = Exclusion_EIB;
  static const std::vector<Plage> t = {
      {1, 48, "Scénario ", " : [", Noms::Scenarios, {1}},
      {49, 16, "Scéne EIB n°", nullptr, Noms::Aucun, {2}},
      {65, 8, "Sonde chauff/climat Z", " :[", Noms::Zones, {6}, E::Filaire_ou_radio},
      {73, 1, "Sonde temp. ext.", nullptr, Noms::Aucun, {6}, E::Filaire_ou_radio},
      {74, 8, "Dérog. chauff/climat Z", " [", Noms::Zones, {2}},
      {82, 8, "Action sur gâche zone ", " [", Noms::Groupes, {1}},
      {90,
       32,
       "Entrée Automat./Tech. ",
       " [",
       Noms::Aut_tech,
       {1, 2, 3, 4, 5, 6, 7, 8},
       E::Filaire_ou_radio},
      {122, 32, "Boucle surv. 'Al' ", " [", Noms::Boucles, {1}, E::Filaire_ou_radio},
      {154, 32, "Boucle de surv. 'AP' ", " [", Noms::Boucles, {1}, E::Filaire_ou_radio},
      {186, 2, "Contact tarif EDF n°", nullptr, Noms::Aucun, {1}, E::Filaire},
      {188, 1, "Alarme détresse/SOS", nullptr, Noms::Aucun, {1}, E::Filaire},
  };
  return t;
}

const std::vector<Plage>& Sorties() {
  static const std::vector<Plage> t = {
      {1, 48, "Sortie Universelles EIB n°", " :[", Noms::Universelles},
      {49, 8, "Chauffage Z", " :[", Noms::Zones},
      {57, 8, "Climatisation Z", " :[", Noms::Zones},
      {65, 4, "Cumulus n°", " :[", Noms::Cumulus},
      {69, 1, "Mode Hiver", nullptr, Noms::Aucun},
      {70, 1, "Mode Eté", nullptr, Noms::Aucun},
      {71, 1, "Mode Hors Gel", nullptr, Noms::Aucun},
      {72, 1, "Aquitement/RAZ Alarme", nullptr, Noms::Aucun},
      {73, 8, "Gâche du groupe n°", " :[", Noms::Groupes},
      {81, 1, "Sirène Système Intérieur", nullptr, Noms::Aucun},
      {82, 1, "Sirène Système Extérieur", nullptr, Noms::Aucun},
      {83, 8, "Sirène groupe n°", " :[", Noms::Groupes},
      {91, 8, "Seuil bas temp. Z", " :[", Noms::Zones},
      {99, 1, "Seuil bas sonde Ext.", nullptr, Noms::Aucun},
      {100, 8, "Seuil haut temp. Z", " :[", Noms::Zones},
      {108, 1, "Seuil haut sonde Ext.", nullptr, Noms::Aucun},
      {109, 2, "Contact EDF n°", nullptr, Noms::Aucun},
      {111, 48, "Scénario n°", " :[", Noms::Scenarios},
      {159, 32, "Etat entrée Aut/Tech n°", " :[", Noms::Aut_tech},
      {191, 8, "Etat de régulation n°", nullptr, Noms::Aucun},
  };
  return t;
}

// Codes 199-239. n restarts at each range, so code 208 gives "Valeur entrée Aut/Tech n°1".
const std::vector<Plage>& Analogiques() {
  static const std::vector<Plage> t = {
      {199, 8, "Température Z", " :[", Noms::Zones},
      {207, 1, "Température sonde Ext.", nullptr, Noms::Aucun},
      {208, 32, "Valeur entrée Aut/Tech n°", " :[", Noms::Aut_tech},
  };
  return t;
}

// Indexed by data type minus 1.
constexpr const char* Textes_types[Nb_types_EIB] = {
    "1 bit -> ON-OFF",
    "8 bits -> 0-255",
    "8 bits -> 0-100%",
    "8 bits -> 0-1023",
    "16 bits -> 0-1023",
    "16 bits (°C) -> température (°C)",
    "16 bits (lux) -> luminosité (%)",
    "16 bits (m/s) -> vitesse (km/h)",
};

}  // namespace

QString Texte_fonction_entree_EIB(int code) { return Texte(Entrees(), code); }

std::vector<int> Types_fonction_entree_EIB(int code) {
  const Plage* p = Trouve(Entrees(), code);
  // Returns a copy of the range's type list, or an empty list for an unknown code.
  return p ? p->types : std::vector<int>{};
}

Exclusion_EIB Exclusion_fonction_entree_EIB(int code) {
  const Plage* p = Trouve(Entrees(), code);
  // An unknown code is never excluded.
  return p ? p->exclusion : Exclusion_EIB::Jamais;
}

int Variable_entree_EIB(int code) { return sources::Variable_EIB(Config_centrale, code); }

QString Texte_type_entree_EIB(int type, int fonction) {
  // Type 6 offered by the outside probe (function 73) gets its own text instead of the table
  // entry.
  if (type < 1 || type > Nb_types_EIB) return {};
  if (type == Type_EIB_temperature && fonction == Entree_EIB_sonde_ext)
    return QStringLiteral("16 bits -> température (°C)");
  return QString::fromUtf8(Textes_types[type - 1]);
}

QString Texte_fonction_sortie_EIB(int code) { return Texte(Sorties(), code); }

QString Texte_fonction_analog_EIB(int code) { return Texte(Analogiques(), code); }
