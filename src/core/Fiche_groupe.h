// Fiche_groupe: the 19-byte record of surveillance group g (1-8) at
// Groupes + 19 (g - 1), byte by byte. Bytes 7-16 are the masks and flags of
// a Riposte_alarme; the banks are bits of bytes 0 and 1.
#pragma once

#include <cstdint>

#include "core/Image_centrale.h"

namespace groupe {

constexpr int Nombre = 8;
constexpr int Taille = 19;
static_assert(Nombre * Taille == sizeof(Image_centrale::Groupes));

// Byte 0: banks of the ON and OFF rows, scenario at disarming.
constexpr int Scenario_hors_surveillance = 0;
constexpr uint8_t Banque_on = 0x80;
constexpr uint8_t Banque_off = 0x40;
constexpr uint8_t Bits_scenario = 0x3F;  // 0 none, 1-48 (bytes 0, 1, 17, 18)
// Byte 1: banks of the timed and simulation rows, scenario at arming.
constexpr int Scenario_en_surveillance = 1;
constexpr uint8_t Banque_tempo = 0x80;
constexpr uint8_t Banque_simulation = 0x40;
// Byte 2: exit delay in seconds, e-mail at arming changes.
constexpr int Delai_sortie = 2;
constexpr uint8_t Courriel = 0x80;
constexpr uint8_t Bits_delai = 0x7F;  // bytes 2 and 3
// Byte 3: entry delay in seconds, group siren in the alarm reaction.
constexpr int Delai_entree = 3;
constexpr uint8_t Sirene_groupe = 0x80;
// Bytes 4-6: presence-simulation outputs; 7-15 ON, OFF and timed outputs
// (Masque_universelles); 16 Flags_riposte.
constexpr int Masque_simulation = 4;
constexpr int Masque_on = 7;
constexpr int Masque_off = 10;
constexpr int Masque_tempo = 13;
constexpr int Flags = 16;
// Byte 17: scenario of the alarm reaction, twilight thresholds of the
// simulation.
constexpr int Scenario_alarme = 17;
constexpr int Bit_cellule_seuil1 = 6;  // then bit 7 for threshold 2
// Byte 18: scenario at arming, before the exit delay.
constexpr int Scenario_immediat = 18;

}  // namespace groupe

// Record of group g (1-8), or null for another g.
inline uint8_t* Fiche_groupe(Image_centrale& c, int g) {
  return g >= 1 && g <= groupe::Nombre ? c.Groupes + groupe::Taille * (g - 1) : nullptr;
}
inline const uint8_t* Fiche_groupe(const Image_centrale& c, int g) {
  return g >= 1 && g <= groupe::Nombre ? c.Groupes + groupe::Taille * (g - 1) : nullptr;
}
