// Values of the value panels and bound bars held in part of a byte, or over
// two bytes, the other bits kept. A field without a record (null address)
// reads 0 and stores nothing.
#pragma once

#include <QString>
#include <functional>

#include "kit/Panneaux_valeur.h"

// Bits bas..bas+largeur-1 of a byte, the value min..max; the other bits kept.
Valeur_panneau Valeur_champ(Adresse a, int bas, int largeur, int min, int max,
                            std::function<QString(int)> texte);
// A 10-bit value: bits 9-8 in bits 1-0 of the first byte, bits 7-0 in the
// next byte; bits 7-2 of the first byte kept.
Valeur_panneau Valeur_10_bits(Adresse a, int min, int max, std::function<QString(int)> texte);
// The same two bytes holding an 8-bit value: read from the second byte
// alone; a store also clears bits 1-0 of the first byte.
Valeur_panneau Valeur_8_sur_10_bits(Adresse a, int min, int max, std::function<QString(int)> texte);
