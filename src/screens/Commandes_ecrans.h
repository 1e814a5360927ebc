// Orders of the photo screens in run mode, without widgets: what a click on
// an icon, the zone menu and the two lists post into the command mailbox.
// Every order goes through the mailbox's checks: nothing is posted outside
// live supervision.
#pragma once

#include <cstdint>

#include "core/Relations_ecrans.h"

// What a click on an icon did: the state picture the icon shows at once
// (-1 none) and the zone (1-8) whose menu opens (0 none).
struct Clic_icone {
  bool ordre = false;
  int etat_affiche = -1;
  int zone = 0;
};
// A click on the icon of kind `g` bound to `entree` and `sortie` whose state
// picture is `etat`. Only that icon acts.
Clic_icone Commande_icone(Genre_icone g, int entree, int sortie, int etat);

// Order v (1 Auto OFF, 2 Auto ON) to the universal output of code 193-240;
// any other code posts nothing.
bool Ordre_universelle(int code, int v);

// Zone menu, zone z (1-8): "Sous Programmation", "Absence", "Présence",
// "Confort" (tag 0-3), and "Cycle 1" to "Cycle 8 " (tag 0-7).
bool Ordre_derogation_zone(int z, int tag);
bool Ordre_cycle_zone(int z, int tag);

// Entries of the zone menu checked for a zone state byte: derogation 0-3
// ("Sous Programmation" to "Confort") or -1, and the cycle 0-7 (then "Cycle"
// too) or -1.
struct Coches_zone {
  int derogation = -1;
  int cycle = -1;
};
Coches_zone Coches_menu_zone(uint8_t etat_zone);

// The season entries of "Pour toutes les Zones" by tag (0 "Hors-gel",
// 1 "Eté", 2 "Hiver") and the season numbers of the supervision (1 winter,
// 2 summer, 3 frost-free); 0 (season) or -1 (tag) out of range.
int Saison_de_tag(int tag);
int Tag_de_saison(int saison);

// The scenario list (index 0 none, n scenario n) and the X10 list (index 0
// none, n command n): the scenario only in run mode.
bool Ordre_liste_scenario(int index, bool verrouille);
bool Ordre_liste_x10(int index);
