// Live state of the floor-plan objects, without widgets: which point of the
// central unit an object names, and its state and value computed from the
// live-state blocks of Etat_liaison and from the configuration.
#pragma once

#include <cstdint>

#include "core/Dessins.h"
#include "core/Sorties_universelles.h"

// The point an object is bound to, decoded from its type and Logique with
// every number checked. Anything else is no point.
enum class Genre_point {
  Aucun,
  Groupe,
  Boucle,
  Entree,
  Zone,
  Exterieur,
  Cumulus,
  Scenario,
  Sortie,
  Gache,
  Camera
};
struct Point_objet {
  Genre_point genre = Genre_point::Aucun;
  int numero = 0;
};
Point_objet Point_de(int type, uint8_t logique);

// Bits 1-3 of the state of an automation-input object: a value is shown,
// then its unit.
namespace genre_valeur {
constexpr int Aucune = 0;
constexpr int Nombre = 2;
constexpr int Pourcent = 6;
constexpr int Degres = 10;
constexpr int Vitesse = 14;
}  // namespace genre_valeur

struct Valeur_entree {
  int genre = genre_valeur::Aucune;
  float valeur = 0;
};
// How input n (1-32) shows the 10-bit raw value r: from its wired entry,
// its radio weather channel, or its EIB variable, in that order; none when
// X10 validates it.
Valeur_entree Genre_valeur(int n, int r);

// State (and value) of one object from the blocks last stored. An object
// bound to no point keeps them. A scenario object showing the scenario in
// progress takes it from block 4 (the next objects see none).
void Etat_objet(TObjet& o);

// Types whose objects block b (1-5) feeds, in the order they are computed;
// empty for any other b.
struct Types_bloc {
  const int* types;
  int nombre;
};
Types_bloc Types_du_bloc(int b);

// Every object of `type` on `ecran` (type 22: on every screen). Objects of
// types 1 to 3 bring the mailbox's shown arming in line with block 4.
void Etat_objets(Modele_dessins& m, int ecran, int type);
