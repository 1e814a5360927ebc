// Display names of input and output function codes, and X10 code tables.
#pragma once

#include <QString>
#include <cstdint>

extern QString Nom_point;   // receives the name built by Nom_entree / Nom_sortie
extern uint8_t Objets_X10;  // 1 around the calls naming X10 command objects
