// What the input assignment page does to the image: the functions still
// free, the function each input row shows, an assignment with its refusals,
// and the removals. No widgets.
#pragma once

#include <vector>

#include "core/Image_centrale.h"

namespace affectation {

// Kinds of input list; a row is 0-based within its list.
enum Genre { Aucun, Analogique, Tor, Radio, Oregon, Pelso };

constexpr int Lignes(Genre g) {
  return g == Analogique ? 8 : g == Tor ? 10 : g == Radio ? 32 : g == Oregon || g == Pelso ? 16 : 0;
}

// Codes 1-116 that no input of any kind holds, EIB/KNX inputs included, in
// code order.
std::vector<int> Fonctions_libres(const Image_centrale& c);
// Function row `ligne` of list `g` shows; 0 for an empty row. A code read
// from a file may lie beyond 116.
int Fonction_ligne(const Image_centrale& c, Genre g, int ligne);
// Assigns function f to the input; false, with nothing written, when the
// input does not accept f. An input that held another function has it
// removed first.
bool Affecte(Image_centrale& c, Genre g, int ligne, int f);
// Removes the function of the input; nothing when it holds none.
void Retire(Image_centrale& c, Genre g, int ligne);
// Removes every physical assignment; loops and automation inputs that an
// EIB/KNX input drives keep their marks.
void Retire_tout(Image_centrale& c);

}  // namespace affectation
