/*
 * Checks the floor plans' drawing and editing functions without any window: number text, each
 * object's picture size and pixels, where a click places an object and with which logic, and the
 * editor's tool and zoom tables, logic lines, hit testing and deletion. Dessine_objet takes the
 * object by reference and orders its corners, which the corner test reads back afterwards. Two
 * tests reset Config_centrale first, because what they expect depends on its outputs.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "core/Config_centrale.h"
#include "screens/Dessine_objet.h"
#include "screens/Edition_dessins.h"

namespace {

// Non-negative values get a leading space where negatives have their minus sign, then a comma and
// two decimals. 100 * 0.36f, computed in float, must still print as 36,00.
TEST(Texte_valeur, Table) {
  struct Cas {
    float v;
    const char* texte;
  };
  for (const Cas& c :
       {Cas{3.25f, " 3,25"}, Cas{-0.5f, "-0,50"}, Cas{0, " 0,00"}, Cas{21.5f, " 21,50"},
        Cas{0.25f, " 0,25"}, Cas{-3.5f, "-3,50"}, Cas{100 * 0.36f, " 36,00"}})
    EXPECT_EQ(Texte_valeur(c.v, 2), QString::fromUtf8(c.texte)) << c.v;
}

// Each row gives type, both corners, zoom and the expected size. Type 1 spans its corners times
// the zoom: (10,10)-(20,15) at zoom 4 is 40 by 20, and equal corners give an empty picture. Type 3
// adds 6 pixels, and reversed corners count too: (20,5)-(10,8) gives 10*4+6 = 46 by 3*4+6 = 18.
// Zoom 0 leaves type 23 empty, and types 0 and 27 get one pixel.
TEST(Dessine_objet, TaillesDesImages) {
  struct Cas {
    int type, x, y, x2, y2;
    double zoom;
    int largeur, hauteur;
  };
  const Cas cas[] = {
      {1, 10, 10, 10, 10, 4, 0, 0}, {1, 10, 10, 20, 15, 4, 40, 20}, {3, 5, 5, 5, 5, 4, 6, 6},
      {3, 20, 5, 10, 8, 4, 46, 18}, {22, 0, 0, 0, 0, 0.5, 15, 15},  {23, 0, 0, 0, 0, 4, 120, 120},
      {23, 0, 0, 0, 0, 0, 0, 0},    {4, 0, 0, 0, 0, 1, 100, 20},    {12, 0, 0, 0, 0, 1, 120, 60},
      {6, 0, 0, 0, 0, 1, 8, 8},     {7, 0, 0, 0, 0, 1, 80, 30},     {17, 0, 0, 0, 0, 1, 25, 25},
      {0, 0, 0, 0, 0, 1, 1, 1},     {27, 0, 0, 0, 0, 1, 1, 1},
  };
  for (const Cas& c : cas) {
    TObjet o;
    o.Positionne(c.x, c.y, 1, c.type, 180, c.x2, c.y2);
    const QImage im = Dessine_objet(o, c.zoom);
    EXPECT_EQ(im.width(), c.largeur) << c.type << " " << c.zoom;
    EXPECT_EQ(im.height(), c.hauteur) << c.type << " " << c.zoom;
  }
}

// Rightmost column holding a dark pixel at or below row 15, -1 for none.
int Bord_droit_texte(const QImage& im) {
  // Scanning starts at column 32 and row 15, where the reference text is drawn, and keeps the
  // largest dark column.
  int bord = -1;
  for (int y = 15; y < im.height(); ++y)
    for (int x = 32; x < im.width(); ++x)
      if (qGray(im.pixel(x, y)) < 128) bord = std::max(bord, x);
  return bord;
}

// A probe's value shows whole, the widest one included: the text drawn
// alone in a wide image ends inside the object's image.
TEST(Dessine_objet, ValeurDeSondeEntiere) {
  // The test expects this value to be written as -35,40°C, the reference text drawn below.
  TObjet o;
  o.Positionne(0, 0, 1, 10, 180, 0, 0);
  o.Logique = 1;
  o.Valeur = -354;
  const QImage im = Dessine_objet(o, 1);
  QImage seul(300, 60, QImage::Format_RGB32);
  seul.fill(Qt::white);
  {
    QPainter p(&seul);
    p.setPen(Qt::black);
    p.drawText(QRect(32, 15, 268, 45), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("-35,40°C"));
  }
  const int bord = Bord_droit_texte(seul);
  ASSERT_GT(bord, 32);
  // The picture is wider than the text's last column, so the value is not cut. An equal edge in
  // both images means the value sits at the same place and shows in full.
  EXPECT_GT(im.width(), bord + 1);
  EXPECT_GE(im.height(), 30);
  EXPECT_EQ(Bord_droit_texte(im), bord);
}

TEST(Dessine_objet, CouleursEtCoinsOrdonnes) {
  TObjet r;
  r.Positionne(20, 15, 1, 1, 0, 10, 10);  // drawn up and to the left
  r.Logique = 3;
  r.Etat = 2;  // invisible outline
  QImage im = Dessine_objet(r, 4);
  // Dessine_objet writes back ordered corners: (20,15)-(10,10) becomes Pos (10,10) with Coin_x 20.
  EXPECT_EQ(r.Pos_x, 10);
  EXPECT_EQ(r.Coin_x, 20);
  EXPECT_EQ(r.Pos_y, 10);
  EXPECT_EQ(im.pixel(im.width() / 2, 3) & 0xFFFFFF, 0xFFFFFFu);
  r.Logique = 0;
  im = Dessine_objet(r, 4);
  EXPECT_EQ(im.pixel(im.width() / 2, 3) & 0xFFFFFF, 0u);
  EXPECT_EQ(im.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);

  // Door bound to a strike: the strike picture's top-left at (28, 44) at zoom 4.
  TObjet porte;
  porte.Positionne(0, 0, 1, 23, 180, 0, 0);
  porte.Logique = 2;
  const QImage p = Dessine_objet(porte, 4);
  QImage sans = p;
  porte.Logique = 0;
  sans = Dessine_objet(porte, 4);
  // Logic 2 and logic 0 must differ somewhere in the 15 by 8 block at (28,44), and match
  // everywhere above and to the left of it.
  bool difference_dans_gache = false;
  for (int y = 44; y < 52; ++y)
    for (int x = 28; x < 43; ++x) difference_dans_gache |= p.pixel(x, y) != sans.pixel(x, y);
  EXPECT_TRUE(difference_dans_gache);
  for (int y = 0; y < 44; ++y)
    for (int x = 0; x < 28; ++x) ASSERT_EQ(p.pixel(x, y), sans.pixel(x, y)) << x << "," << y;
}

// A click's pixels are divided by 4 and clamped to 0..255: (101,50) gives (25,12), and (1030,30)
// gives Coin_x 255. Item 8 of a probe gives logic 9 and item 12 gives 0x83. Empty or unsuited
// lines place nothing. Types 10, 13 and 16 keep the angle; the other types shown halve it, so 90
// becomes 45.
TEST(Pose_objet, PositionsEtLogiques) {
  Reinitialise_config_centrale();
  Config_centrale.Type_universelles[4] = 0;  // output 5: plain on/off
  Config_centrale.Type_universelles[5] = 3;  // output 6: shutter up
  struct Cas {
    int type;
    QPoint s, c;
    int angle, item;
    bool pose;
    int x, y, cx, cy, a, logique;
  };
  const Cas cas[] = {
      {1, {101, 50}, {9, 30}, 0, 0, true, 25, 12, 2, 7, 0, 0},
      {1, {-8, 50}, {1030, 30}, 0, 3, true, 0, 12, 255, 7, 0, 3},
      {5, {}, {130, 77}, 270, 0, true, 32, 19, 0, 0, 135, 1},
      {10, {}, {40, 40}, 90, 8, true, 10, 10, 0, 0, 90, 9},
      {10, {}, {40, 40}, 90, 12, true, 10, 10, 0, 0, 90, 0x83},
      {10, {}, {40, 40}, 90, 9, false},
      {19, {}, {40, 40}, 90, 8, false},
      {19, {}, {40, 40}, 90, 9, true, 10, 10, 0, 0, 45, 0x81},
      {21, {}, {40, 40}, 90, 4, false},
      {23, {}, {40, 40}, 90, 10, true, 10, 10, 0, 0, 45, 0x81},
      {23, {}, {40, 40}, 90, 2, true, 10, 10, 0, 0, 45, 2},
      {23, {}, {40, 40}, 90, 0, true, 10, 10, 0, 0, 45, 0},
      {22, {}, {40, 40}, 90, 5, false},
      {22, {}, {40, 40}, 90, 6, true, 10, 10, 0, 0, 45, 6},
      {13, {}, {40, 40}, 90, -1, true, 10, 10, 0, 0, 90, 0},
      {16, {}, {40, 40}, 90, -1, true, 10, 10, 0, 0, 90, 0},
      {0, {}, {40, 40}, 90, 0, false},
  };
  for (const Cas& c : cas) {
    const Pose p = Pose_objet(c.type, c.s, c.c, c.angle, c.item);
    ASSERT_EQ(p.objet.has_value(), c.pose) << c.type << " item " << c.item;
    // Only type 22 on item 5 raises the shutter refusal, with output 5 set to plain on/off above.
    EXPECT_EQ(p.refus_persienne, c.type == 22 && c.item == 5);
    if (!p.objet) continue;
    const TObjet& o = *p.objet;
    EXPECT_EQ(o.Type_objet, c.type);
    EXPECT_EQ(o.Pos_x, c.x) << c.type;
    EXPECT_EQ(o.Pos_y, c.y) << c.type;
    EXPECT_EQ(o.Coin_x, c.cx) << c.type;
    EXPECT_EQ(o.Coin_y, c.cy) << c.type;
    EXPECT_EQ(o.Angle, c.a) << c.type;
    EXPECT_EQ(o.Logique, c.logique) << c.type << " item " << c.item;
  }
}

// Row 29 is one past the 29 captions and maps to type 0. Items_logiques(10) holds 8 probes, the
// outdoor probe, an empty line and 32 Aut/Tech lines.
TEST(Edition_dessins, OutilsZoomEtObjetSousLaSouris) {
  EXPECT_EQ(Type_outil(0), 1);
  EXPECT_EQ(Type_outil(4), 0);
  EXPECT_EQ(Type_outil(11), 10);
  EXPECT_EQ(Type_outil(27), 16);
  EXPECT_EQ(Type_outil(28), 31);
  EXPECT_EQ(Type_outil(29), 0);
  EXPECT_EQ(Legendes_outils().size(), 29);
  for (auto [position, zoom] : {std::pair{23, 20}, {3, 1}, {5, 5}, {40, 40}, {1, 1}})
    EXPECT_EQ(Zoom_depuis_position(position), zoom) << position;

  Reinitialise_config_centrale();
  const QStringList sondes = Items_logiques(10);
  EXPECT_EQ(sondes.size(), 8 + 2 + 32);
  EXPECT_EQ(sondes[8], QStringLiteral("Sonde Extérieure"));
  EXPECT_TRUE(sondes[9].isEmpty());
  EXPECT_TRUE(sondes[10].startsWith(QStringLiteral("Aut/Tech N°1 [")));
  EXPECT_EQ(Items_logiques(23)[1].left(8), QStringLiteral("Gâche N°"));
  EXPECT_TRUE(Items_logiques(12).isEmpty());

  const std::vector<Image_posee> poses = {{5, 0, {0, 0, 30, 30}}, {10, 0, {20, 20, 80, 30}}};
  // (25,25) lies in both rectangles, and the later pose wins.
  EXPECT_EQ(Objet_sous(poses, {25, 25})->type, 10);
  EXPECT_EQ(Objet_sous(poses, {5, 5})->type, 5);
  EXPECT_FALSE(Objet_sous(poses, {200, 200}));

  Modele_dessins m;
  m.Vide();
  Ajoute_ecran_plan(m);
  for (int i = 0; i < 3; ++i) {
    TObjet o;
    o.Positionne(i, i, 1, 18, 180, 0, 0);
    m.Table_objets[1][18].push_back(o);
  }
  EXPECT_FALSE(Supprime_objet(m, 1, 18, 3));
  EXPECT_TRUE(Supprime_objet(m, 1, 18, 0));
  ASSERT_EQ(m.Nb_objets(1, 18), 2);
  EXPECT_EQ(m.Table_objets[1][18][0].Pos_x, 1);
  EXPECT_EQ(m.Table_objets[1][18][1].Pos_x, 2);
}

}  // namespace
