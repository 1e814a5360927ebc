// Texts and command bytes of the X10 page: addresses as "house-unit", dim
// levels, the names of command objects and the kind a chosen object gives.
#pragma once

#include <QString>
#include <cstdint>

#include "core/Noms_points.h"  // Nom_objet_X10, Masque_objet_X10

// Command kinds of byte 1 bits 5-7 of a custom command.
enum Genre_X10 : uint8_t {
  X10_implicite = 0x00,
  X10_on = 0x20,
  X10_off = 0x40,
  X10_variation_off = 0x60,
  X10_variation_all_off = 0x80,
  X10_all_lights_on = 0xA0,
  X10_all_units_off = 0xC0,
  X10_variation_seule = 0xE0,
};
constexpr uint8_t Masque_genre_X10 = 0xE0;
constexpr uint8_t Bit_garde_X10 = 0x10;  // byte 1 bit 4, kept by every write
constexpr uint8_t Masque_niveau_X10 = 0x0F;
constexpr uint8_t Bit_etat_on_X10 = 0x80;  // byte 0: sent on the change to ON

// Objects 1 to 51 drive their module implicitly; above, a custom command.
constexpr int Dernier_objet_implicite = 51;
constexpr int Dernier_objet_sortie = 81;     // outputs and states of the central
constexpr int Dernier_objet_scenario = 113;  // scenarios 1-32 from 82

// "A-1" .. "P-16": house code in bits 4-7, unit code in bits 0-3.
QString Texte_adresse_X10(uint8_t adresse);
// Level 0-15 as a percentage: "0%", "6%" .. "100%".
QString Texte_niveau_X10(int niveau);
// Byte 1 once object `objet` is chosen: implicit up to 51, else ON at level
// 0; bit 4 kept.
uint8_t Octet_genre_objet_X10(uint8_t octet1, int objet);
// Byte 1 with kind `genre`, level and bit 4 kept.
inline uint8_t Avec_genre_X10(uint8_t octet1, uint8_t genre) {
  return uint8_t((octet1 & ~Masque_genre_X10) | (genre & Masque_genre_X10));
}
// Byte 1 with level `niveau`, kind and bit 4 kept.
inline uint8_t Avec_niveau_X10(uint8_t octet1, int niveau) {
  return uint8_t((octet1 & ~Masque_niveau_X10) | (niveau & Masque_niveau_X10));
}
