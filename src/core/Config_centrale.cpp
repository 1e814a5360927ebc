#include "core/Config_centrale.h"

#include <cstring>
#include <random>
#include <set>

#include "core/Octets.h"

Image_centrale Config_centrale;
Fiche_client_t Fiche_client;
uint32_t Somme_config = 0;

namespace {

Image_centrale Reference_config;
Fiche_client_t Reference_client;
bool Reference_prise = false;

std::mt19937& Generateur() {
  static std::mt19937 g{std::random_device{}()};
  return g;
}

void Remplit(int debut, int fin, uint8_t v) {
  std::memset(Octets_config() + debut, v, std::size_t(fin - debut + 1));
}

}  // namespace

void Graine_codes_usine(uint32_t graine) { Generateur().seed(graine); }

void Valeurs_usine() {
  uint8_t* c = Octets_config();
  // Clock calibration, calendar entries (01/04/2007).
  c[32] = 13;
  for (int i = 0; i < 16; ++i) {
    c[5798 + 13 * i] = 7;
    c[5798 + 13 * i + 1] = 4;
    c[5798 + 13 * i + 2] = 1;
  }
  // Valve, energy, shedding.
  c[3659] = 5;
  c[3660] = 185;
  c[3649] = 15;
  c[3648] = 168;
  c[4254] = 188;
  c[4255] = 15;
  c[4253] = 5;
  // Groups.
  for (int g = 0; g < 8; ++g) {
    c[2237 + 19 * g + 2] = 30;
    c[2237 + 19 * g + 3] = 12;
    c[2237 + 19 * g + 16] = 0x80;
  }
  // Loops.
  for (int b = 0; b < 32; ++b) {
    if (b < 4) c[1944 + 8 * b] = 1;
    c[1944 + 8 * b + 1] = 2;
    c[1944 + 8 * b + 2] = 0x50;
  }
  // Automation inputs.
  for (int a = 0; a < 32; ++a) c[2827 + 18 * a + 2] = 0x20;
  // Probe thresholds.
  for (int s = 0; s < 9; ++s) {
    c[4010 + 13 * s] = 0x41;
    c[4010 + 13 * s + 1] = 168;
    c[4127 + 13 * s] = 0x42;
    c[4127 + 13 * s + 1] = 192;
  }
  // Tamper reaction, X10 house codes, output timers.
  c[2236] = 1;
  c[2235] = 0x80;
  c[2600] = 0xFF;
  c[2592] = 6;
  c[2593] = 14;
  c[2594] = 2;
  Remplit(3531, 3578, 3);
  Remplit(3579, 3584, 0xFF);
  // Access user records of both banks.
  for (int u = 0; u < 48; ++u) {
    c[1536 + 4 * u] |= 0x48;
    c[1536 + 4 * u + 1] = 0xFF;
    c[1024 + 4 * u] |= 0x48;
    c[1024 + 4 * u + 1] = 0xFF;
  }
  // Default codes of users 1 to 8.
  {
    std::uniform_int_distribution<int> tirage(1, 99999);
    std::set<int> pris;
    for (int u = 0; u < 8; ++u) {
      int code;
      do code = tirage(Generateur());
      while (pris.count(code));
      pris.insert(code);
      uint8_t* p = Config_centrale.Codes_utilisateurs_1_48 + 3 * u;
      int d[5];
      for (int i = 4; i >= 0; --i, code /= 10) d[i] = code % 10;
      p[0] = uint8_t(d[0]);
      p[1] = uint8_t(d[1] << 4 | d[2]);
      p[2] = uint8_t(d[3] << 4 | d[4]);
    }
  }
  // Universal output kinds.
  for (int s = 1; s <= 9; ++s) c[3585 + s - 1] = 1;
  for (int s = 11; s <= 19; ++s) c[3585 + s - 1] = 2;
  // Telephone transmitter and call cycles.
  c[1504] = 4;
  c[1505] = 9;
  c[1506] = 1;
  c[1508] = 24;
  for (int k = 0; k < 4; ++k) {
    uint8_t* cycle = c + 1280 + 56 * k;
    cycle[0] = 0xFF;
    cycle[1] = 1;
    for (int n = 0; n < 4; ++n) std::memset(cycle + 6 + 12 * n, 0xFF, 8);
  }
  Remplit(1510, 1515, 0xFF);
  c[1516] = 0x36;
  c[1517] = 0x17;
  std::memcpy(c + 1518, "MINIMESSAG", 10);
  c[1534] = 1;
  c[1535] = 1;
  // Network.
  c[9868] = 192;
  c[9869] = 168;
  c[9870] = 1;
  c[9871] = 250;
  c[9860] = 192;
  c[9861] = 168;
  c[9862] = 1;
  c[9863] = 10;
  Remplit(9864, 9866, 255);
  octets::ecrit_be16(c + 9872, 10001);
  octets::ecrit_be16(Config_centrale.Port_SMTP, 25);
  octets::ecrit_be16(Config_centrale.Port_web, 80);
  // Daily cycles: first slot ends 23:59.
  for (int j = 0; j < 8; ++j) {
    c[3662 + 16 * j] = 23;
    c[3662 + 16 * j + 1] = 59;
  }
  Remplit(4244, 4252, 128);
  // Set points: 10-bit values packed by groups of four.
  Remplit(3950, 3959, 0xF8);
  c[3950] = 0x55;
  c[3955] = 0x55;
  const uint8_t bas[5] = {32, 52, 112, 72, 42};
  for (int g = 0; g < 5; ++g) {
    int base = 3960 + 10 * g;
    Remplit(base, base + 9, bas[g]);
    c[base] = 0xAA;
    c[base + 5] = 0xAA;
  }
  // Scenarios 1 to 32.
  for (int s = 0; s < 32; ++s) c[4262 + 32 * s + 26] = 2;
  // Strike and siren times, SNMP inhibition.
  Remplit(1928, 1937, 180);
  Remplit(1920, 1927, 6);
  Remplit(2211, 2218, 5);
  // Twilight cell, mains, options, distress, remote 1.
  c[2791] = 55;
  c[2825] = 55;
  c[2826] = 0x80;
  c[6006] = 6;
  c[6042] = 0xFF;
  c[6040] = 3;
  c[6061] = 72;
  c[6293] = 1;
  c[6294] = 2;
  c[6295] = 3;
  c[6296] = 4;
  // EIB output variables.
  for (int s = 0; s < 96; ++s) c[11047 + 5 * s + 2] |= 2;
  // Rights of a user without code.
  c[12153] = 0xC0;
  Remplit(12154, 12159, 0xFF);
  c[33] = 0;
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
  if (!Reference_prise) return Calcule_somme_config() != Somme_config;
  return std::memcmp(&Reference_config, &Config_centrale, sizeof Config_centrale) != 0 ||
         std::memcmp(&Reference_client, &Fiche_client, sizeof Fiche_client) != 0;
}

void Reinitialise_config_centrale() {
  std::memset(&Config_centrale, 0, sizeof Config_centrale);
  std::memset(&Fiche_client, 0, sizeof Fiche_client);
  Valeurs_usine();
  Somme_config = 0;
  Reference_prise = false;
}
