// Pictures of the floor-plan objects: one renderer per object type. White is
// the transparent colour of the pictures laid over the plan.
#pragma once

#include <QImage>
#include <QString>

#include "core/Dessins.h"

// A new picture of `objet`. Types 1 to 3 scale by trunc(zoom), doors and
// windows by zoom; the other types ignore it. Rectangles and ellipses order
// their corners in the object. A type with no drawing gives a 1 x 1 picture;
// coinciding corners give an empty (0 x 0) one.
QImage Dessine_objet(TObjet& objet, double zoom);

// Blank or "-", integer part, ",", `decimales` digits of the fraction
// (truncated, from the 32-bit value).
QString Texte_valeur(float valeur, int decimales);
