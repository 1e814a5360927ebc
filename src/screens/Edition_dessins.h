// What the floor-plan editor decides, without widgets: the tools, the items
// of the logic list, the object a release places, where each picture lies on
// the plan and which object is under the mouse.
#pragma once

#include <QPoint>
#include <QRect>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/Dessins.h"

// Object type of the tool list's item, 0 for the empty lines and beyond.
int Type_outil(int item);
QStringList Legendes_outils();
// Whether the tool turns (angle controls enabled) and uses a point.
bool Outil_oriente(int type);
bool Outil_logique(int type);

// LAN address "a.b.c.d" of camera n (1-6), bytes 1 to 4 of its record;
// empty for another n.
QString Adresse_camera(int n);

// Items of the logic list for an object type.
QStringList Items_logiques(int type);

// The object a release places, with `s` the press and `c` the release in
// plan pixels, `angle` the angle scroll position (0-360) and `item` the
// logic item chosen (-1 none). Nothing on an empty line, for a window bound
// to an output that is not a shutter (`refus_persienne` set), or with no
// tool chosen.
struct Pose {
  std::optional<TObjet> objet;
  bool refus_persienne = false;
};
Pose Pose_objet(int type, QPoint s, QPoint c, int angle, int item);

// Zoom coefficient x 10 from the zoom scroll position: down to a multiple of
// 5, and 1 below 5.
int Zoom_depuis_position(int position);

// Rectangle of an object's picture of `taille` on the plan.
QRect Place_image(const TObjet& o, QSize taille);

// A picture laid on the plan, in creation order (types 0 to 31, index order).
struct Image_posee {
  int type;
  int index;
  QRect rect;
};
// The topmost picture under `p`, or none.
std::optional<Image_posee> Objet_sous(const std::vector<Image_posee>& images, QPoint p);

// Removes object `index` of `type` on `ecran`, the later ones moving down.
// False when there is no such object.
bool Supprime_objet(Modele_dessins& m, int ecran, int type, int index);
