/*
 * Checks the drawing model and the 1720-byte area it is saved to. A Modele_dessins holds a header
 * per screen and, for each screen and object type, a list of TObjet. Sauve_dessins packs these
 * into the area and Charge_dessins reads them back. Each screen is saved as a 16-byte header
 * followed by one group per type, and each group opens with a header holding the type and the
 * count.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/Dessins.h"

namespace {

using Zone = std::vector<uint8_t>;

Zone Zone_vide() { return Zone(Taille_zone_dessins, 0); }

// The area starts zero-filled, and complet, when given, receives whether every object fit.
Zone Sauve(const Modele_dessins& m, bool* complet = nullptr) {
  Zone z = Zone_vide();
  const bool ok = Sauve_dessins(m, z.data());
  if (complet) *complet = ok;
  return z;
}

TObjet Objet(int type, int x, int y, int angle = 180, int logique = 0) {
  TObjet o;
  o.Positionne(x, y, 1, type, angle, 0, 0);
  o.Logique = uint8_t(logique);
  return o;
}

// Coordinates are divided by the divisor and held to 0..255, and the angle is halved. 2000 / 4 =
// 500 is held at 255, -8 gives 0, and an angle of 179 gives 89.
TEST(Objet_dessin, Positionne) {
  struct Cas {
    int x, diviseur, angle;
    int pos, angle_stocke;
  };
  const Cas cas[] = {
      {0, 4, 180, 0, 90}, {1023, 4, 0, 255, 0},   {1020, 4, 360, 255, 180},    {7, 4, 179, 1, 89},
      {-8, 4, 90, 0, 45}, {2000, 4, 90, 255, 45}, {200, 1, 2 * 200, 200, 200},
  };
  for (const Cas& c : cas) {
    TObjet o;
    o.Positionne(c.x, c.x, c.diviseur, 5, c.angle, c.x, c.x);
    EXPECT_EQ(o.Pos_x, c.pos) << c.x;
    EXPECT_EQ(o.Coin_y, c.pos) << c.x;
    EXPECT_EQ(o.Angle, c.angle_stocke) << c.angle;
    EXPECT_EQ(o.Type_objet, 5);
  }
}

// Type 0 is the 16-byte screen header and has no object form, so only the other types go through
// Compacte.
TEST(Objet_dessin, TailleCompacteDeTousLesTypes) {
  for (int t = 0; t < 256; ++t) {
    int attendu = 0;
    if (t == 0)
      attendu = 16;
    else if (t <= 3)
      attendu = 5;
    else if (t == 4)
      attendu = 15;
    else if (t == 5 || t == 6 || t == 19 || t == 22 || t == 23 || t == 31)
      attendu = 4;
    else if (t == 13 || t == 14)
      attendu = 2;
    else if (t <= 24)
      attendu = 3;
    EXPECT_EQ(Taille_compacte(t), attendu) << t;
    TObjet o;
    o.Type_objet = uint8_t(t);
    uint8_t tampon[16];
    if (t != 0) EXPECT_EQ(o.Compacte(tampon), attendu) << t;
  }
}

TEST(Objet_dessin, TexteDeDouzeOctetsAuPlus) {
  TObjet o;
  o.Ecrit_texte("Chambre parents");
  // The text keeps at most 12 bytes followed by a zero. A text that cannot be stored is refused,
  // and the previous one stays.
  EXPECT_EQ(o.Lit_texte(), "Chambre pare");
  EXPECT_EQ(o.Texte[12], 0);
  EXPECT_TRUE(o.Ecrit_texte(QStringLiteral("Séjour")));
  EXPECT_EQ(o.Lit_texte(), QStringLiteral("Séjour"));
  EXPECT_FALSE(o.Ecrit_texte(QStringLiteral("Салон")));
  EXPECT_EQ(o.Lit_texte(), QStringLiteral("Séjour"));
}

// Screen 1 "Salon", zoom 1.0, two volumetric detectors and a text.
TEST(Zone_dessins, ExempleDe41Octets) {
  Modele_dessins m;
  m.Vide();
  m.En_tetes[1].Positionne(1, 10, 1, 0, 180, 0, 0);
  m.En_tetes[1].Ecrit_texte("Salon");
  m.Table_objets[1][5] = {Objet(5, 10, 20, 2 * 45, 3), Objet(5, 30, 40, 2 * 100, 4)};
  TObjet texte = Objet(4, 50, 60);
  texte.Ecrit_texte("Cuisine");
  m.Table_objets[1][4] = {texte};

  // 41 = 16 for the screen header, plus 1 + 15 for the text group, plus 1 + 2 * 4 for the
  // detectors. The group byte is the type times 8 plus the count, as with 0x2A for two type-5
  // objects.
  EXPECT_EQ(Calcule_place_utilisee(m), 41);
  const Zone z = Sauve(m);
  const Zone attendu_debut = {0x00, 0x01, 0x0A, 'S', 'a',  'l', 'o', 'n', 0,   0,   0,   0,   0, 0,
                              0,    0,    0x21, 50,  60,   'C', 'u', 'i', 's', 'i', 'n', 'e', 0, 0,
                              0,    0,    0,    0,   0x2A, 10,  20,  45,  3,   30,  40,  100, 4};
  EXPECT_EQ(Zone(z.begin(), z.begin() + 41), attendu_debut);
  EXPECT_EQ(Zone(z.begin() + 41, z.end()), Zone(Taille_zone_dessins - 41, 0));

  Modele_dessins relu;
  Charge_dessins(relu, z.data());
  EXPECT_EQ(relu.Nb_ecrans_plans(), 1);
  EXPECT_EQ(relu.En_tetes[1].Lit_texte(), "Salon");
  EXPECT_EQ(relu.En_tetes[1].Pos_y, 10);
  ASSERT_EQ(relu.Nb_objets(1, 5), 2);
  EXPECT_EQ(relu.Table_objets[1][5][1].Angle, 100);
  EXPECT_EQ(relu.Table_objets[1][5][1].Logique, 4);
  EXPECT_EQ(relu.Table_objets[1][4][0].Angle, 90);
  EXPECT_EQ(Sauve(relu), z);
}

TEST(Zone_dessins, EnTetesDeGroupe) {
  struct Cas {
    int nb;
    Zone en_tete;
  };
  // A count up to 3 sits in the low bits of a single header byte. From 4 on, bit 2 is set, bits
  // 1-0 hold the count's high part and a second byte holds its low part, so 1023 becomes 0x9F
  // 0xFF.
  const Cas cas[] = {{3, {0x9B}}, {4, {0x9C, 4}}, {256, {0x9D, 0}}, {1023, {0x9F, 0xFF}}};
  for (const Cas& c : cas) {
    Modele_dessins m;
    m.Vide();
    Ajoute_ecran_plan(m);
    m.Table_objets[1][19].assign(size_t(c.nb), Objet(19, 1, 2, 180));
    const int attendu = 16 + int(c.en_tete.size()) + 4 * c.nb;
    EXPECT_EQ(Calcule_place_utilisee(m), attendu) << c.nb;
    if (attendu > Taille_zone_dessins) continue;
    const Zone z = Sauve(m);
    EXPECT_EQ(Zone(z.begin() + 16, z.begin() + 16 + long(c.en_tete.size())), c.en_tete) << c.nb;
    Modele_dessins relu;
    Charge_dessins(relu, z.data());
    EXPECT_EQ(relu.Nb_objets(1, 19), c.nb);
  }
}

TEST(Zone_dessins, EcransEnOrdreEtNumerosLibres) {
  Modele_dessins m;
  m.Vide();
  // New screens take the lowest free number, so 2 is reused after its removal, and 0 is returned
  // once 29 screens exist.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Ajoute_ecran_plan(m), i + 1);
  Supprime_ecran_plan(m, 2);
  EXPECT_EQ(m.Nb_ecrans_plans(), 2);
  EXPECT_EQ(Calcule_place_utilisee(m), 32);
  EXPECT_EQ(Ajoute_ecran_plan(m), 2);
  for (int i = 4; i <= Nb_max_ecrans_plans; ++i) Ajoute_ecran_plan(m);
  EXPECT_EQ(m.Nb_ecrans_plans(), 29);
  EXPECT_EQ(Ajoute_ecran_plan(m), 0);

  Modele_dessins seul;
  seul.Vide();
  seul.En_tetes[29].Positionne(1, 25, 1, 0, 180, 0, 0);
  const Zone z = Sauve(seul);
  EXPECT_EQ(z[0], 0);
  EXPECT_EQ(z[1], 0x1D);
  EXPECT_EQ(z[2], 25);
}

// What the reader does with areas the writer never produces.
TEST(Zone_dessins, ZonesMalFormees) {
  auto Ecran = [](Zone& z, int p, int n) {
    z[size_t(p)] = uint8_t(n >> 8);
    z[size_t(p + 1)] = uint8_t(n);
    z[size_t(p + 2)] = 10;
  };
  Modele_dessins m;
  {  // 00 00 at the start: nothing, whatever follows
    Zone z = Zone_vide();
    Ecran(z, 2, 1);
    Charge_dessins(m, z.data());
    EXPECT_EQ(m.Nb_ecrans_plans(), 0);
  }
  {  // a screen above 29 ends the reading; the screen before stays
    Zone z = Zone_vide();
    Ecran(z, 0, 1);
    Ecran(z, 16, 30);
    Ecran(z, 32, 2);
    Charge_dessins(m, z.data());
    EXPECT_TRUE(m.Existe(1));
    EXPECT_FALSE(m.Existe(2));
  }
  {  // a group of a type with no stored form ends the reading
    Zone z = Zone_vide();
    Ecran(z, 0, 1);
    z[16] = (13 << 3) + 1;
    // Type 25 has no stored form, so reading stops there and the type-13 group at byte 20 is never
    // read.
    z[19] = 25 << 3 | 1;
    z[20] = (13 << 3) + 1;
    Charge_dessins(m, z.data());
    EXPECT_EQ(m.Nb_objets(1, 13), 1);
    EXPECT_EQ(m.Nb_ecrans_plans(), 1);
  }
  {  // records running past the area: the whole ones are kept
    Zone z(Taille_zone_dessins, 0x7F);
    Ecran(z, 0, 1);
    z[16] = (14 << 3) + 4 + 3;  // 14 << 3 | 4 | 3 -> 3 * 256 + 0x7F objects of 2 bytes
    Charge_dessins(m, z.data());
    EXPECT_EQ(m.Nb_objets(1, 14), (Taille_zone_dessins - 18) / 2);
    EXPECT_LE(Calcule_place_utilisee(m), Taille_zone_dessins);
  }
  {  // a screen header cut by the end of the area
    Zone z = Zone_vide();
    Ecran(z, 0, 1);
    // 564 = 2 * 256 + 0x34, and 18 + 564 * 3 = 1710 leaves only 10 bytes, fewer than a 16-byte
    // header needs.
    z[16] = (15 << 3) + 4 + 2;  // 564 objects of 3 bytes: up to byte 1710
    z[17] = 0x34;
    Ecran(z, Taille_zone_dessins - 10, 2);
    Charge_dessins(m, z.data());
    EXPECT_FALSE(m.Existe(2));
  }
}

TEST(Zone_dessins, PlaceUtiliseeEtLimite) {
  Modele_dessins m;
  m.Vide();
  Ajoute_ecran_plan(m);
  // 16 + 2 + 851 * 2 = 1720 exactly
  m.Table_objets[1][13].assign(851, Objet(13, 1, 1));
  EXPECT_EQ(Calcule_place_utilisee(m), 1720);
  EXPECT_EQ(Texte_place_utilisee(1720), "Place utilisée : 100% (1720 octets sur 1720)");
  EXPECT_EQ(Couleur_place_utilisee(1720), 0xFF0000u);
  // An object added to an existing group costs only its own size, while one that starts a group
  // also needs the group byte: 1 + 4 for type 5.
  EXPECT_EQ(Place_objet_en_plus(m, 1, 13), 2);
  EXPECT_EQ(Place_objet_en_plus(m, 1, 5), 5);
  bool complet = false;
  Zone z = Sauve(m, &complet);
  EXPECT_TRUE(complet);

  // One more does not fit: the writer leaves it out and says so.
  m.Table_objets[1][13].push_back(Objet(13, 2, 2));
  z = Sauve(m, &complet);
  EXPECT_FALSE(complet);
  Modele_dessins relu;
  Charge_dessins(relu, z.data());
  EXPECT_EQ(relu.Nb_objets(1, 13), 851);

  struct Cas {
    int utilise;
    uint32_t couleur;
  };
  // The colour changes at 1548, 1290 and 860 bytes, which are 90, 75 and 50 percent of 1720.
  for (const Cas& c :
       {Cas{1719, 0xFF0000}, Cas{1548, 0xFF0000}, Cas{1547, 0x800000}, Cas{1290, 0x800000},
        Cas{1289, 0x808000}, Cas{860, 0x808000}, Cas{859, 0x008000}})
    EXPECT_EQ(Couleur_place_utilisee(c.utilise), c.couleur) << c.utilise;
}

}  // namespace
