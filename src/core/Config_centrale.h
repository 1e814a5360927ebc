// The one parameter image of the central unit, its factory defaults and the
// change detection used by the exit and open prompts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/Fiche_client.h"
#include "core/Image_centrale.h"

constexpr int Taille_config = 14335;

extern Image_centrale Config_centrale;

// The image as raw bytes, offsets as in the region map.
inline uint8_t* Octets_config() { return reinterpret_cast<uint8_t*>(&Config_centrale); }

// Offset of a named field of the image: Decalage(&Image_centrale::Groupes).
template <std::size_t N>
int Decalage(uint8_t (Image_centrale::*champ)[N]) {
  return int(reinterpret_cast<const uint8_t*>(&(Config_centrale.*champ)) - Octets_config());
}
// First byte of a named field.
template <std::size_t N>
uint8_t* Octets_de(uint8_t (Image_centrale::*champ)[N]) {
  return Config_centrale.*champ;
}

// Writes the factory values over the image without clearing it first.
void Valeurs_usine();

// Default access codes of users 1 to 8: eight distinct random codes, never
// "00000". Tests fix the generator's seed.
void Graine_codes_usine(uint32_t graine);

// Byte sum of the image, and the copy of image and customer record taken at
// the same moments; the copy decides whether the configuration changed.
extern uint32_t Somme_config;
void Memorise_somme_config();
uint32_t Calcule_somme_config();
bool Config_modifiee();

// Back to the start state: image zeroed then factory values, record zeroed,
// no reference taken.
void Reinitialise_config_centrale();
