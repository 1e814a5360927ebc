// The one parameter image of the central unit, its factory defaults and the
// change detection used by the exit and open prompts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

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
// The image as an acquisition has just brought it; and whether the image in
// memory holds work an acquisition would lose: it differs from the one last
// created, opened or saved, and from the one last acquired (which the unit
// still holds). The customer record takes no part: an acquisition keeps it.
void Memorise_image_acquise();
bool Image_modifiee_depuis_acquisition();
// Runs `change`, a change the program makes to the image on its own (a
// default filled in): an image that held no work before holds none after.
void Change_sans_travail(const std::function<void()>& change);

// Back to the start state: image zeroed then factory values, record zeroed,
// no reference taken.
void Reinitialise_config_centrale();
