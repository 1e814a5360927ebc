// A screen 1 for the live tests of the floor plans: a volumetric detector on
// loop `boucle` at (100, 100), a lamp on output `sortie` at (300, 100) and,
// when `camera` is not 0, that camera at (500, 100), written into the image's
// drawing area.
#pragma once

#include "core/Config_centrale.h"
#include "core/Dessins.h"

inline bool Pose_plan_exemple(int boucle, int sortie, int camera = 0) {
  Modele_dessins m;
  m.En_tetes[1].Pos_x = 1;
  m.En_tetes[1].Pos_y = 10;
  TObjet d;
  d.Positionne(100, 100, 4, 5, 90, 0, 0);
  d.Logique = uint8_t(boucle);
  TObjet l;
  l.Positionne(300, 100, 4, 18, 90, 0, 0);
  l.Logique = uint8_t(sortie);
  m.Table_objets[1][5] = {d};
  m.Table_objets[1][18] = {l};
  if (camera) {
    TObjet c;
    c.Positionne(500, 100, 4, 31, 180, 0, 0);
    c.Logique = uint8_t(camera);
    m.Table_objets[1][31] = {c};
  }
  return Sauve_dessins(m, Config_centrale.Zone_dessins);
}
