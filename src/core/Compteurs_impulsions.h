// Pulse counters of automation inputs 1 to 8: their value as stored in the
// configuration and its text in the counter's display unit.
#pragma once

#include <QString>
#include <cstdint>

#include "core/Image_centrale.h"

constexpr int Nb_compteurs = 8;

// Counter text: the counter times the pulse value of the display unit byte
// (bits 7-3 multiplier index 0-21, bits 2-0 unit index), then the prefix and
// the unit ("L", "m3", "Wh", "kWh", "W"); no unit appends nothing, a
// multiplier beyond the table leaves the value unscaled with no prefix.
QString Texte_compteur(uint32_t valeur, uint8_t unite);
// Input n (1-8) counts pulses: operating type 3 (byte 4 bits 0-2 of its
// record). A timer push-button (type 1) has no counter.
bool Entree_de_comptage(const Image_centrale& c, int n);
// Index_compteurs of input n (24 bits); 0 outside 1-8.
uint32_t Valeur_compteur(const Image_centrale& c, int n);
// The counter's text for input n, with its record's display unit.
QString Texte_compteur_entree(const Image_centrale& c, int n);
