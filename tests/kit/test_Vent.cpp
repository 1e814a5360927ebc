/*
 * Checks the wind vane widget: its size, the order of its eight captions, and for each value
 * passed to Affiche_direction which single caption turns red and which picture is shown, then that
 * a picture exists for every sector's name.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "kit/Images.h"
#include "kit/Vent.h"

namespace {

// Names of the captions shown in red.
QStringList Rouges(const TGirouette& g) {
  QStringList r;
  // A caption counts as red only when Couleur_texte_de gives exactly 255u; the names are gathered
  // in the order of Points.
  for (QLabel* p : g.Points)
    if (Couleur_texte_de(p) == 255u) r << p->objectName();
  return r;
}

}  // namespace

TEST(Vent, SecteursDeLaGirouette) {
  TGirouette g;
  EXPECT_EQ(g.size(), QSize(115, 83));
  const char* ordre[] = {"N", "NE", "E", "SE", "S", "SO", "O", "NO"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(g.Points[i]->objectName(), QString::fromLatin1(ordre[i]));
  struct Cas {
    int v;
    const char* point;
    const char* image;
  };
  // Pairs like 11 and 12 sit on either side of the step from N to NE.
  const Cas cas[] = {{0, "N", "IMG_VENT_NORD"},         {11, "N", "IMG_VENT_NORD"},
                     {12, "NE", "IMG_VENT_NORDEST"},    {90, "S", "IMG_VENT_SUD"},
                     {168, "NO", "IMG_VENT_NORDOUEST"}, {192, "NO", "IMG_VENT_NORDOUEST"},
                     {169, "N", "IMG_VENT_NORD"},       {135, "O", "IMG_VENT_OUEST"},
                     {255, "O", "IMG_VENT_OUEST"},      {191, "N", "IMG_VENT_NORD"}};
  for (const Cas& c : cas) {
    // The same widget is reused, so each call must also clear the red caption left by the one
    // before.
    g.Affiche_direction(c.v);
    // Exactly one red caption; 192 and more leave the last sector.
    EXPECT_EQ(Rouges(g), QStringList{QString::fromLatin1(c.point)}) << c.v;
    EXPECT_EQ(Image_de(g.Image), QString::fromLatin1(c.image)) << c.v;
  }
  // Our own pictures exist for every sector.
  for (const char* nom :
       {"IMG_VENT_NORD", "IMG_VENT_NORDEST", "IMG_VENT_EST", "IMG_VENT_SUDEST", "IMG_VENT_SUD",
        "IMG_VENT_SUDOUEST", "IMG_VENT_OUEST", "IMG_VENT_NORDOUEST"})
    EXPECT_TRUE(Image_existe(QString::fromLatin1(nom))) << nom;
}
