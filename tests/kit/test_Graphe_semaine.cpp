#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "kit/Graphe_semaine.h"

using namespace couleur_graphe;

TEST(Graphe_semaine, PixelsDesBarresEtDuCadre) {
  Graphe_semaine g(Genre_graphe::Surveillance);  // frame (14, 232)-(994, 390)
  g.Barres = [] {
    return std::vector<Barre_graphe>{
        {100, 264, 110, 269, Rouge}, {200, 280, 201, 285, Lime}, {300, 296, 302, 301, Bleu}};
  };
  const QImage i = g.grab().toImage();
  ASSERT_EQ(i.size(), QSize(980, 158));
  auto px = [&](int x, int y) { return i.pixel(x - 14, y - 232) & 0xFFFFFF; };
  const uint32_t fond = px(120, 266);
  EXPECT_NE(fond, Argent);

  // Frame: black outline, right column and bottom row excluded.
  for (auto [x, y] : {std::pair{14, 232}, {993, 232}, {14, 389}, {993, 389}, {500, 232}, {14, 300}})
    EXPECT_EQ(px(x, y), 0u) << x << "," << y;
  EXPECT_EQ(px(15, 233), fond);

  // A bar: silver outline one pixel inside its rectangle, then its colour.
  for (auto [x, y] : {std::pair{100, 264}, {109, 264}, {100, 268}, {109, 268}, {105, 264}})
    EXPECT_EQ(px(x, y), Argent) << x << "," << y;
  for (int x = 101; x <= 108; ++x)
    for (int y = 265; y <= 267; ++y) EXPECT_EQ(px(x, y), Rouge) << x << "," << y;
  EXPECT_EQ(px(110, 266), fond);
  EXPECT_EQ(px(105, 269), fond);
  EXPECT_EQ(px(99, 266), fond);

  // One or two pixels wide: outline only.
  for (int y = 280; y <= 284; ++y) EXPECT_EQ(px(200, y), Argent);
  EXPECT_EQ(px(201, 282), fond);
  EXPECT_EQ(px(301, 298), Argent);
}

TEST(Graphe_semaine, TitresDesLignesALaHauteurDeLeurBande) {
  Graphe_semaine g(Genre_graphe::Chauffage);
  g.Titres({"Label_Z1", "Label_Z2"}, {"Z1 :", "Z2 :"});
  ASSERT_EQ(g.Nombre_titres(), 2);
  EXPECT_EQ(g.Titre(1)->objectName(), "Label_Z2");
  EXPECT_EQ(g.Titre(1)->text(), "Z2 :");
  // Band of row 1 at y 448-452 of the page, the chart's frame at y 408.
  const QRect r = g.Titre(1)->geometry();
  EXPECT_LE(r.top(), 448 - 408);
  EXPECT_GE(r.bottom(), 452 - 408);
  EXPECT_LT(r.right(), 56 - 18);
  EXPECT_NE(g.findChild<QWidget*>("Bevel7"), nullptr);
}
