// Kinds of the universal outputs (Type_universelles of the configuration)
// and the two outputs of a shutter, shared by the floor plans, the photo
// screens and the supervision's push to them.
#pragma once

namespace universelles {

constexpr int Nb_sorties = 48;

// Values of Type_universelles.
constexpr int Marche_arret = 0;
constexpr int Eclairage = 1;
constexpr int Persienne_bus = 2;  // X10 or KNX shutter: one output
// 3 and more: an odd kind is the raising output of a shutter, the even kind
// above it (kind + 1) its lowering output.

}  // namespace universelles

// Kind of output n (1-48); -1 for any other n.
int Type_sortie(int n);
// Output n drives one side of a two-output shutter (kind 3 or more).
bool Sortie_de_persienne(int n);
// First output 1-48 of kind `type`; 0 none.
int Premiere_sortie_du_type(int type);
// Output lowering a shutter whose raising output is d: the first output of
// d's kind + 1; 0 none.
int Partenaire_persienne(int d);
// Output raising a shutter whose lowering output is d: the first output of
// d's kind - 1; 0 none.
int Persienne_haute(int d);
