// Fiche_boucle: the 8-byte record of surveillance loop n (1-32) at
// Boucles + 8 (n - 1), byte by byte.
#pragma once

#include <cstdint>

#include "core/Image_centrale.h"

namespace boucle {

constexpr int Nombre = 32;
constexpr int Taille = 8;
static_assert(Nombre * Taille == sizeof(Image_centrale::Boucles));

// Byte 0: group, tamper, balancing or enrolment, radio, used.
constexpr int Etat = 0;
constexpr uint8_t Bits_groupe = 0x0F;         // 0 none, 1-8
constexpr uint8_t Validation_AP = 0x10;       // tamper function valid
constexpr uint8_t Double_equilibrage = 0x20;  // wired loop
constexpr uint8_t Enregistree = 0x20;         // radio loop: detector enrolled
constexpr uint8_t Detecteur_radio = 0x40;
constexpr uint8_t Utilisee = 0x80;
// Byte 1: integration, voice deterrence, strike, twilight thresholds.
constexpr int Reglages = 1;
constexpr uint8_t Bits_integration = 0x0F;  // (index + 1) x 0,25 s
constexpr uint8_t Dissuasion_vocale = 0x10;
constexpr uint8_t Gache = 0x20;
constexpr int Bit_cellule_seuil1 = 6;  // then bit 7 for threshold 2
// Byte 2: ejection, arming failure, prolonged opening, bank of the timed row.
constexpr int Armement = 2;
constexpr uint8_t Bits_ejection = 0x03;  // 0 never, 5, 10, 15 alarms
constexpr uint8_t Sirene_groupe = 0x04;
constexpr uint8_t Ouverture_prolongee = 0x08;  // loops 1-12
constexpr uint8_t Sirene_systeme_int = 0x10;
constexpr uint8_t Buzzer = 0x20;
constexpr uint8_t Ejection_ouverte = 0x40;
constexpr uint8_t Banque_tempo = 0x80;
// Bytes 3-5: timed outputs (Masque_universelles).
constexpr int Masque_tempo = 3;
// Byte 6: heating zones Z1-Z8 of the anti-waste or comfort function.
constexpr int Zones = 6;
// Byte 7: automation input, output following the loop, zone function.
constexpr int Actions = 7;
constexpr uint8_t Bits_entree_aut = 0x1F;  // 0 none, 1-31
constexpr uint8_t Sortie_suit = 0x20;      // output with the loop's number
constexpr uint8_t Confort = 0x40;          // else anti-waste
constexpr uint8_t Derogation_30 = 0x80;    // else 10 minutes

}  // namespace boucle

// Record of loop n (1-32), or null for another n.
inline uint8_t* Fiche_boucle(Image_centrale& c, int n) {
  return n >= 1 && n <= boucle::Nombre ? c.Boucles + boucle::Taille * (n - 1) : nullptr;
}
inline const uint8_t* Fiche_boucle(const Image_centrale& c, int n) {
  return n >= 1 && n <= boucle::Nombre ? c.Boucles + boucle::Taille * (n - 1) : nullptr;
}
