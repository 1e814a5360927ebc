#include "core/Noms_points.h"

QString Nom_point;
uint8_t Objets_X10 = 0;
