// Orders of the floor-plan objects in the locked window, without widgets:
// the live menu an object opens, with its caption and check marks, and the
// orders its items and the left click post into the command mailbox. Orders
// are posted only during live supervision; an object bound to no point
// posts nothing.
#pragma once

#include <QString>

#include "core/Dessins.h"

enum class Menu_objet { Aucun, Groupe, Gache, Sortie, Scenario, Chauffage, Cumulus, Persienne };

struct Menu_prepare {
  Menu_objet menu = Menu_objet::Aucun;
  QString legende;
  // Groupe: armed; Gache: open; Scenario: running; Cumulus: forced;
  // Persienne: up; Sortie: the state 0-3 (Auto OFF, Auto ON, Forcée OFF,
  // Forcée ON); Chauffage: the mode (bits 0-2 of the zone's byte).
  int etat = 0;
  int cycle = 0;   // Chauffage: cycle 1-8 in cycle derogation, else 0
  int saison = 0;  // Chauffage: 1 Hiver, 2 Eté, 3 Hors-Gel, 0 none
};
Menu_prepare Prepare_menu_objet(const TObjet& o);

// Menu items, each for the object the menu was prepared for. True when an
// order was posted.
bool Ordre_groupe(const TObjet& o);
bool Ordre_gache(const TObjet& o);
bool Ordre_scenario(const TObjet& o);
// v: 1 Auto OFF, 2 Auto ON, 3 Forcée OFF, 4 Forcée ON.
bool Ordre_sortie_objet(const TObjet& o, int v);
// Tag 1 programme, 2 absence, 3 presence, 4 comfort; 128 to 135 cycles 1 to 8.
bool Ordre_chauffage(const TObjet& o, int tag);
// 1 Hiver, 2 Eté, 3 Hors-Gel, for every zone.
bool Ordre_saison(int saison);
bool Ordre_cumulus(const TObjet& o);
// v: 2 up, 1 down.
bool Ordre_persienne(const TObjet& o, int v);

// The left click: its order, or the camera (1-6) whose view opens.
struct Clic_objet {
  bool ordre = false;
  int camera = 0;
};
Clic_objet Commande_clic_objet(const TObjet& o);

// Whether the pointer over an object of this type shows the hand.
bool Objet_cliquable(int type);

// Pan and tilt towards the point (x, y) of the camera picture of `largeur` x
// `hauteur`: tenths of its offset from the centre, positive to the right and
// downwards, each held in single precision and written with up to 15
// significant digits and "." as separator.
QString Chemin_pan_tilt_plan(int x, int y, int largeur, int hauteur);
