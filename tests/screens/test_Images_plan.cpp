// The plan's pictures: white made transparent, objects that look alike drawn
// once, and the plan painted from the opaque runs as if each picture were
// laid over it.
#include <gtest/gtest.h>

#include <QPainter>

#include "screens/Dessine_objet.h"
#include "screens/Dessine_objet_plan.h"
#include "screens/Util_Dessins.h"
#include "support/Banc_pages.h"

namespace {

TEST(Transparente, BlancSeulTransparentEtPassagesOpaques) {
  const QRgb ligne[] = {0xFFFFFF, 0xFEFFFF, 0x000000, 0xFFFFFE, 0xFFFFFF, 0xFF0000, 0xFFFFFF};
  for (QImage::Format f : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888}) {
    QImage source(7, 2, QImage::Format_RGB32);
    for (int x = 0; x < 7; ++x) {
      source.setPixel(x, 0, ligne[x]);
      source.setPixel(x, 1, 0xFFFFFF);
    }
    source = source.convertToFormat(f);
    Passages p;
    const QImage t = Transparente(source, &p);
    ASSERT_EQ(t.format(), QImage::Format_ARGB32_Premultiplied) << f;
    for (int x = 0; x < 7; ++x)
      EXPECT_EQ(t.pixel(x, 0), ligne[x] == 0xFFFFFF ? 0u : 0xFF000000u | ligne[x]) << f << " " << x;
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].y, 0);
    EXPECT_EQ(p[0].x, 1);
    EXPECT_EQ(p[0].fin, 4);
    EXPECT_EQ(p[1].x, 5);
    EXPECT_EQ(p[1].fin, 6);
    EXPECT_EQ(Opaques(t).size(), 2u);
  }
}

// Objects made from few values, so that many share a key: a field the key
// left out while a renderer reads it would hand one object another's picture.
TEST(Images_plan, UneImageParAspectEtLaMemeQueDessineObjet) {
  Images_plan cache;
  cache.Nouvelle_passe();
  int objets = 0;
  for (int type = 0; type <= 32; ++type)
    for (int etat : {0, 1, 2, 3, 6, 8, 10, 14, 22})
      for (int angle : {0, 90, 150})
        for (int logique : {0, 3, 12, 0x83})
          for (float valeur : {0.0f, 21.5f})
            for (double zoom : {1.0, 2.5, 4.0}) {
              TObjet o;
              o.Positionne(40, 30, 1, type, 2 * angle, logique % 2 ? 30 : 47,
                           logique % 3 ? 35 : 20);
              o.Etat = uint8_t(etat);
              o.Logique = uint8_t(logique);
              o.Valeur = valeur;
              o.Ecrit_texte(logique ? "Salon" : "Cuisine");
              TObjet copie = o;
              const QImage attendue = Transparente(Dessine_objet(copie, zoom));
              const Image_plan i = cache.Image(o, zoom);
              ASSERT_EQ(i.image, attendue) << type << " " << etat << " " << angle << " " << logique
                                           << " " << valeur << " " << zoom;
              EXPECT_EQ(o.Pos_x, copie.Pos_x);  // corners ordered as the renderer orders them
              EXPECT_EQ(o.Coin_y, copie.Coin_y);
              ASSERT_TRUE(i.opaques);
              EXPECT_EQ(i.opaques->size(), Opaques(i.image).size());
              ++objets;
            }
  EXPECT_LT(cache.Nb_dessinees(), objets / 4) << "objects that look alike share a picture";
}

TEST(Images_plan, GardeLesImagesDeLaPassePrecedenteSeulement) {
  Images_plan cache;
  TObjet o;
  o.Positionne(10, 10, 1, 12, 60, 0, 0);
  cache.Nouvelle_passe();
  for (int k = 0; k < 50; ++k) cache.Image(o, 4);
  EXPECT_EQ(cache.Nb_dessinees(), 1);
  cache.Nouvelle_passe();
  cache.Image(o, 4);
  EXPECT_EQ(cache.Nb_dessinees(), 0) << "kept from the rebuild before";
  cache.Nouvelle_passe();
  cache.Nouvelle_passe();
  cache.Image(o, 4);
  EXPECT_EQ(cache.Nb_dessinees(), 1) << "unused for a whole rebuild: dropped";
}

class Peinture_plan : public Banc_pages {};

// Overlapping pictures, one of them past the plan's edge, painted whole and
// in part: the same pixels as the background with each picture laid over it
// in turn.
TEST_F(Peinture_plan, CommeLesImagesPoseesLUneSurLAutre) {
  Modele_dessins m;
  m.En_tetes[1].Pos_x = 1;
  m.En_tetes[1].Pos_y = 40;
  const int types[] = {1, 5, 12, 19, 22, 23, 13, 4};
  for (int k = 0; k < 40; ++k) {
    const int t = types[k % 8];
    TObjet o;
    o.Positionne(8 * k % 250, 6 * k % 250, 1, t, 14 * k, 8 * k % 250 + 12, 6 * k % 250 + 9);
    o.Logique = uint8_t(1 + k % 5);
    if (t == 4) o.Ecrit_texte("Salon");
    m.Table_objets[1][size_t(t)].push_back(o);
  }
  ASSERT_TRUE(Sauve_dessins(m, Config_centrale.Zone_dessins));
  auto* w = new TForm_Util_Dessins;
  f->Ajoute_fenetre(w);
  Plan_dessins* plan = w->image_UtilDessins_Zone;
  ASSERT_EQ(plan->Images.size(), 40u);
  plan->Fond.setPixel(500, 500, 0x123456);

  QImage attendue = plan->Fond.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  {
    QPainter p(&attendue);
    for (size_t i = 0; i < plan->Images.size(); ++i)
      p.drawImage(plan->Poses[i].rect.topLeft(), plan->Images[i]);
  }
  for (const QRect zone : {plan->rect(), QRect(37, 53, 301, 199), QRect(990, 990, 30, 30)}) {
    QImage peinte(plan->size(), QImage::Format_ARGB32_Premultiplied);
    peinte.fill(0);
    plan->render(&peinte, QPoint(), QRegion(zone));
    for (int y = zone.top(); y <= zone.bottom(); ++y)
      for (int x = zone.left(); x <= zone.right(); ++x)
        ASSERT_EQ(peinte.pixel(x - zone.left(), y - zone.top()), attendue.pixel(x, y))
            << x << "," << y << " in " << zone.x() << "," << zone.y();
  }
}

}  // namespace
