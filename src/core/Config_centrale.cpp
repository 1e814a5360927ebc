/*
 * Holds the one global image, the customer record and two snapshots of the image. Valeurs_usine
 * writes factory values. Config_modifiee compares with the reference copy taken by
 * Memorise_somme_config, or with the byte sum when no copy was taken yet. Memorise_image_acquise
 * records a second copy after an acquisition. Change_sans_travail keeps both copies in step with
 * changes the program makes alone. Reinitialise_config_centrale drops both copies and the sum.
 */
#include "core/Config_centrale.h"

#include <cstring>
#include <random>
#include <set>

#include "core/Droits.h"
#include "core/Fiche_boucle.h"
#include "core/Fiche_groupe.h"
#include "core/Octets.h"

Image_centrale Config_centrale;
Fiche_client_t Fiche_client;
uint32_t Somme_config = 0;

namespace {

Image_centrale Reference_config;
Fiche_client_t Reference_client;
bool Reference_prise = false;
// The image as the last acquisition brought it.
Image_centrale Image_acquise;
bool Image_acquise_prise = false;

// One generator, seeded once from random_device; Graine_codes_usine reseeds it so the default
// codes repeat.
std::mt19937& Generateur() {
  static std::mt19937 g{std::random_device{}()};
  return g;
}

template <std::size_t N>
void Remplit(uint8_t (&champ)[N], uint8_t v) {
  std::memset(champ, v, N);
}

}  // namespace

void Graine_codes_usine(uint32_t graine) { Generateur().seed(graine); }

// Some writes OR into existing bits (user records, EIB outputs), so the exact factory bytes come
// only on a zeroed image, as Reinitialise_config_centrale provides.
void Valeurs_usine() {
  Image_centrale& c = Config_centrale;
  // Clock calibration, calendar entries (01/04/2007).
  c.Calibrage_horloge[0] = 13;
  // Sixteen calendar entries of 13 bytes; the first three hold 7, 4, 1 per the date above.
  for (int i = 0; i < 16; ++i) {
    uint8_t* date = c.Calendrier + 13 * i;
    date[0] = 7;
    date[1] = 4;
    date[2] = 1;
  }
  // Valve, energy (frost set point and water heaters cut), shedding.
  c.Regulation_vanne[0] = 5;
  c.Param_vanne[0] = 185;
  c.Param_energie[16] = 15;
  c.Param_energie[15] = 168;
  c.Param_delestage[1] = 188;
  c.Param_delestage[2] = 15;
  c.Param_delestage[0] = 5;
  // Groups.
  for (int g = 1; g <= groupe::Nombre; ++g) {
    uint8_t* f = Fiche_groupe(c, g);
    f[groupe::Delai_sortie] = 30;
    f[groupe::Delai_entree] = 12;
    f[groupe::Flags] = 0x80;
  }
  // Loops.
  for (int n = 1; n <= boucle::Nombre; ++n) {
    uint8_t* f = Fiche_boucle(c, n);
    if (n <= 4) f[boucle::Etat] = 1;
    f[boucle::Reglages] = 2;
    f[boucle::Armement] = boucle::Sirene_systeme_int | boucle::Ejection_ouverte;
  }
  // Automation inputs: byte 2, technical alarm.
  for (int a = 0; a < 32; ++a) c.Aut_tech[18 * a + 2] = 0x20;
  // Probe thresholds.
  for (int s = 0; s < 9; ++s) {
    c.Seuils_bas[13 * s] = 0x41;
    c.Seuils_bas[13 * s + 1] = 168;
    c.Seuils_hauts[13 * s] = 0x42;
    c.Seuils_hauts[13 * s + 1] = 192;
  }
  // Tamper reaction (flags, banks), X10 house codes, output timers.
  c.Riposte_autoprotection[10] = 1;
  c.Riposte_autoprotection[9] = 0x80;
  c.Sorties_X10_implicites[5] = 0xFF;
  c.Maisons_X10_implicites[0] = 6;
  c.Maisons_X10_implicites[1] = 14;
  c.Maisons_X10_implicites[2] = 2;
  Remplit(c.Tempos_universelles, 3);
  Remplit(c.Unite_tempos, 0xFF);
  // Access user records of both banks.
  for (int u = 0; u < 48; ++u) {
    for (uint8_t* f : {c.Fiches_utilisateurs_1_48 + 4 * u, c.Fiches_utilisateurs_49_96 + 4 * u}) {
      f[0] |= 0x48;
      f[1] = 0xFF;
    }
  }
  // Default codes of users 1 to 8.
  {
    // Drawing from 1, never 0, is what keeps "00000" out; `pris` rejects repeats.
    std::uniform_int_distribution<int> tirage(1, 99999);
    std::set<int> pris;
    for (int u = 0; u < 8; ++u) {
      int code;
      do code = tirage(Generateur());
      while (pris.count(code));
      pris.insert(code);
      uint8_t* p = c.Codes_utilisateurs_1_48 + 3 * u;
      int d[5];
      // Digits are taken from the last: 4207 -> 0,4,2,0,7 -> bytes 0x00 0x42 0x07, the layout
      // Texte_vers_code writes.
      for (int i = 4; i >= 0; --i, code /= 10) d[i] = code % 10;
      p[0] = uint8_t(d[0]);
      p[1] = uint8_t(d[1] << 4 | d[2]);
      p[2] = uint8_t(d[3] << 4 | d[4]);
    }
  }
  // Universal output kinds.
  for (int s = 1; s <= 9; ++s) c.Type_universelles[s - 1] = 1;
  for (int s = 11; s <= 19; ++s) c.Type_universelles[s - 1] = 2;
  // Telephone transmitter and call cycles.
  uint8_t* tel = c.Param_telephone;
  tel[0] = 4;
  tel[1] = 9;
  tel[2] = 1;
  tel[4] = 24;
  for (int k = 0; k < 4; ++k) {
    // Four cycles of 56 bytes; each of the four 8-byte numbers at 6 + 12n is set to 0xFF, every
    // nibble empty.
    uint8_t* cycle = c.Cycles_appel + 56 * k;
    cycle[0] = 0xFF;
    cycle[1] = 1;
    for (int n = 0; n < 4; ++n) std::memset(cycle + 6 + 12 * n, 0xFF, 8);
  }
  std::memset(tel + 6, 0xFF, 6);
  tel[12] = 0x36;
  tel[13] = 0x17;
  // Exactly 10 characters are copied, with no terminating NUL.
  std::memcpy(tel + 14, "MINIMESSAG", 10);
  tel[30] = 1;
  tel[31] = 1;
  // Network: address, mask, gateway, TCP port.
  const uint8_t ip[12] = {192, 168, 1, 10, 255, 255, 255, 0, 192, 168, 1, 250};
  // Byte 7 is skipped and keeps its current value.
  for (int i = 0; i < 12; ++i)
    if (i != 7) c.Param_IP[i] = ip[i];
  // Port 10001 is stored big-endian in bytes 12 and 13.
  octets::ecrit_be16(c.Param_IP + 12, 10001);
  octets::ecrit_be16(c.Port_SMTP, 25);
  octets::ecrit_be16(c.Port_web, 80);
  // Daily cycles: first slot ends 23:59.
  for (int j = 0; j < 8; ++j) {
    c.Cycles_jour[16 * j] = 23;
    c.Cycles_jour[16 * j + 1] = 59;
  }
  Remplit(c.Calibrage_sondes, 128);
  // Set points: 10-bit values packed by groups of four.
  std::memset(c.Consignes, 0xF8, 10);
  c.Consignes[0] = 0x55;
  c.Consignes[5] = 0x55;
  const uint8_t bas[5] = {32, 52, 112, 72, 42};
  for (int g = 0; g < 5; ++g) {
    uint8_t* groupe_consignes = c.Consignes + 10 + 10 * g;
    std::memset(groupe_consignes, bas[g], 10);
    groupe_consignes[0] = 0xAA;
    groupe_consignes[5] = 0xAA;
  }
  // Scenarios 1 to 32.
  for (int s = 0; s < 32; ++s) c.Scenarios[32 * s + 26] = 2;
  // Strike and siren times, SNMP inhibition.
  Remplit(c.Temps_sirenes, 180);
  Remplit(c.Temps_gaches, 6);
  Remplit(c.Inhibition_managers, 5);
  // Twilight cell, mains, options, distress, remote 1.
  c.Seuils_cellule[32] = 55;
  c.Seuils_cellule[66] = 55;
  c.Seuils_cellule[67] = 0x80;
  c.Retard_secteur[0] = 6;
  c.Options_signalisation[0] = 0xFF;
  c.Options_centrale[0] = 3;
  c.Riposte_detresse[17] = 72;
  for (int i = 0; i < 4; ++i) c.Telecommandes[2 + i] = uint8_t(1 + i);
  // EIB output variables.
  for (int s = 0; s < 96; ++s) c.Fiches_sorties_EIB[5 * s + 2] |= 2;
  // Rights of a user without code: the last Fiche_droits of the profiles.
  uint8_t* inconnu = c.Profils_utilisateurs + Droits_inconnu;
  inconnu[0] = 0xC0;
  std::memset(inconnu + 1, 0xFF, 6);
  c.Scenario_carillon[0] = 0;
}

uint32_t Calcule_somme_config() {
  uint32_t s = 0;
  const uint8_t* c = Octets_config();
  for (int i = 0; i < Taille_config; ++i) s += c[i];
  return s;
}

void Memorise_somme_config() {
  Somme_config = Calcule_somme_config();
  std::memcpy(&Reference_config, &Config_centrale, sizeof Config_centrale);
  std::memcpy(&Reference_client, &Fiche_client, sizeof Fiche_client);
  Reference_prise = true;
}

bool Config_modifiee() {
  // Without a copy, a change that keeps the byte sum, such as two swapped bytes, goes unseen; with
  // one, memcmp catches it.
  if (!Reference_prise) return Calcule_somme_config() != Somme_config;
  return std::memcmp(&Reference_config, &Config_centrale, sizeof Config_centrale) != 0 ||
         std::memcmp(&Reference_client, &Fiche_client, sizeof Fiche_client) != 0;
}

void Memorise_image_acquise() {
  std::memcpy(&Image_acquise, &Config_centrale, sizeof Config_centrale);
  Image_acquise_prise = true;
}

bool Image_modifiee_depuis_acquisition() {
  // Work is reported only when the image differs from both the reference and the acquired copy. An
  // image just acquired and untouched reports nothing, even though it differs from the saved one.
  const bool hors_reference = Reference_prise ? std::memcmp(&Reference_config, &Config_centrale,
                                                            sizeof Config_centrale) != 0
                                              : Calcule_somme_config() != Somme_config;
  return hors_reference && (!Image_acquise_prise || std::memcmp(&Image_acquise, &Config_centrale,
                                                                sizeof Config_centrale) != 0);
}

void Change_sans_travail(const std::function<void()>& change) {
  // Equality is taken before `change` runs; afterwards only the copies that matched are refreshed.
  // A clean image stays clean, while one already holding work keeps its old reference, so the work
  // still shows.
  const bool comme_reference = Reference_prise && std::memcmp(&Reference_config, &Config_centrale,
                                                              sizeof Config_centrale) == 0;
  const bool comme_acquise = Image_acquise_prise && std::memcmp(&Image_acquise, &Config_centrale,
                                                                sizeof Config_centrale) == 0;
  change();
  if (comme_reference) {
    std::memcpy(&Reference_config, &Config_centrale, sizeof Config_centrale);
    // The sum is refreshed too, to stay in step with the copy.
    Somme_config = Calcule_somme_config();
  }
  if (comme_acquise) Memorise_image_acquise();
}

void Reinitialise_config_centrale() {
  std::memset(&Config_centrale, 0, sizeof Config_centrale);
  std::memset(&Fiche_client, 0, sizeof Fiche_client);
  Valeurs_usine();
  // The zero sum and cleared flags make the next checks fall back to the sum until a copy is
  // taken.
  Somme_config = 0;
  Reference_prise = false;
  Image_acquise_prise = false;
}
