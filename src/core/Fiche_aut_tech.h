// Fiche_aut_tech: the 18-byte record of automation or technical input n
// (1-32) at Aut_tech + 18 (n - 1), byte by byte.
#pragma once

#include <cstdint>

#include "core/Image_centrale.h"

namespace aut_tech {

constexpr int Nombre = 32;
constexpr int Taille = 18;
static_assert(Nombre * Taille == sizeof(Image_centrale::Aut_tech));

// Byte 0: state, group dependency, twilight, threshold bits 9-8.
constexpr int Etat = 0;
constexpr uint8_t Utilisee = 0x80;
constexpr uint8_t Detecteur_radio = 0x40;  // radio detector
constexpr uint8_t Enregistree = 0x20;      // its detector is enrolled
constexpr uint8_t Groupes_ET = 0x10;       // all ticked groups armed, else any one
constexpr int Bit_cellule_seuil1 = 2;      // then bit 3 for threshold 2
// Bytes 0-1: threshold, 10 bits (bits 9-8 in bits 1-0 of byte 0).
constexpr int Octets_seuil = 0;
// Byte 2: measure.
constexpr int Mesure = 2;
constexpr uint8_t Echelle_technique = 0x80;  // else temperature scale
constexpr uint8_t Sens_superieur = 0x40;     // actions above the threshold
constexpr uint8_t Alarme = 0x20;             // technical alarm, else automation
constexpr uint8_t Valeur_bus = 0x10;         // more than one bit from the bus
constexpr uint8_t Bits_integration = 0x0F;
// Byte 3: groups whose arming validates the actions, bit g - 1.
constexpr int Groupes = 3;
// Byte 4: operation.
constexpr int Fonctionnement = 4;
constexpr uint8_t Maintien_on = 0x80;
constexpr uint8_t Maintien_off = 0x40;
constexpr uint8_t Raz_compteur = 0x20;
constexpr uint8_t Bits_type = 0x07;  // 0 switch, 1 timer push-button, 2 two-state, 3 counter
// Bytes 5 and 6: scenarios in bits 0-5, bank bits above.
constexpr int Scenario_1 = 5;
constexpr int Scenario_2 = 6;
constexpr uint8_t Banque_on = 0x80;     // in byte 5
constexpr uint8_t Banque_off = 0x40;    // in byte 5
constexpr uint8_t Banque_tempo = 0x80;  // in byte 6
// Output masks (Masque_universelles) and reaction flags.
constexpr int Masque_on = 7;
constexpr int Masque_off = 10;
constexpr int Masque_tempo = 13;
constexpr int Flags = 16;
// Byte 17: voice name in bits 0-3, the number said after it in bits 4-7.
constexpr int Octet_voix = 17;
// Pulse counter (type 3, inputs 1-8): action index 24 bits in bytes 7-9,
// byte 10 factor (bits 3-7) and unit (bits 0-2).
constexpr int Index_action = 7;
constexpr int Unite_compteur = 10;
constexpr int Compteurs = 8;  // inputs 1-8 can count

}  // namespace aut_tech

// Record of input n (1-32) to edit, or null for another n.
inline uint8_t* Fiche_aut_tech(Image_centrale& c, int n) {
  return n >= 1 && n <= aut_tech::Nombre ? c.Aut_tech + aut_tech::Taille * (n - 1) : nullptr;
}
