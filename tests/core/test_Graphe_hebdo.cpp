/*
 * Checks the builders of the weekly charts, which read programs at fixed offsets of the central
 * configuration image and return coloured Barre_graphe bars. White background bands come first,
 * then the program bars in the order they are painted. Tests build a zeroed Image_centrale through
 * Image_vide, write raw bytes at those offsets, and compare the program bars after Sans_fond has
 * removed the background. The cases cover minute-to-pixel rounding, output programs, heating days,
 * surveillance, access validity, and random images whose bars must stay inside the chart frame.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "core/Config_centrale.h"
#include "core/Graphe_hebdo.h"

namespace {

using namespace couleur_graphe;

// Lets gtest print bars in failure messages, with the colour in hex.
std::ostream& operator<<(std::ostream& o, const Barre_graphe& b) {
  return o << "(" << b.gauche << "," << b.haut << "," << b.droite << "," << b.bas << " #"
           << std::hex << b.couleur << std::dec << ")";
}

// An image of zeros, written through raw offsets.
struct Image_vide {
  // Zeroes the heap-allocated image so that only the bytes a test writes are set.
  Image_vide() { std::memset(img.get(), 0, sizeof(Image_centrale)); }
  // Raw byte offsets into the image, which must stay below sizeof(Image_centrale).
  uint8_t* operator+(int offset) { return reinterpret_cast<uint8_t*>(img.get()) + offset; }
  uint8_t& operator[](int offset) { return *(*this + offset); }
  const Image_centrale& operator*() const { return *img; }
  std::unique_ptr<Image_centrale> img = std::make_unique<Image_centrale>();
};

// Output program p (8 bytes at 3403): used, days, start, end, flags, mask.
void Prog_sortie(Image_vide& i, int p, uint8_t jours, int hd, int md, int hf, int mf,
                 uint32_t masque, uint8_t b1 = 0, uint8_t b2 = 0, uint8_t b3 = 0, uint8_t b4 = 0) {
  // Byte 0 holds bit 7 for a used program plus the day bits, the optional flag bytes are ORed
  // above the time fields, and the 24-bit output mask is stored high byte first.
  uint8_t* f = i + (3403 + 8 * (p - 1));
  f[0] = uint8_t(0x80 | jours);
  f[1] = uint8_t(b1 | hd);
  f[2] = uint8_t(b2 | md);
  f[3] = uint8_t(b3 | hf);
  f[4] = uint8_t(b4 | mf);
  f[5] = uint8_t(masque >> 16);
  f[6] = uint8_t(masque >> 8);
  f[7] = uint8_t(masque);
}

// The bars after the white background bands of a chart.
std::vector<Barre_graphe> Sans_fond(std::vector<Barre_graphe> v, int fond) {
  // Reports a list with too few bars, checks that the background bars are white, and removes them
  // so that the cases compare program bars only.
  EXPECT_GE(int(v.size()), fond);
  for (int r = 0; r < fond && r < int(v.size()); ++r) EXPECT_EQ(v[r].couleur, Blanc);
  v.erase(v.begin(), v.begin() + std::min(fond, int(v.size())));
  return v;
}

}  // namespace

TEST(Graphe_hebdo, DecalageArrondiAuPixelLePlusProche) {
  const struct {
    int minutes, pixels;
  } cas[] = {{0, 0},     {10, 1},     {16, 1} /* remainder exactly 720 rounds down */,
             {17, 2},    {60, 6},     {360, 34},
             {720, 67},  {1320, 124}, {1438, 135},
             {1439, 135}};
  // The cases fit 135 pixels for 1440 minutes with halves rounded down: 16 × 135 = 2160 = 1440 +
  // 720 gives 1, while 17 gives 2.
  for (const auto& c : cas) EXPECT_EQ(Decalage_heure(c.minutes), c.pixels) << c.minutes;
  // Out-of-range fields (hour to 31, minute to 63) are clamped to 23:59;
  // the flag bits around them are ignored.
  EXPECT_EQ(Minutes_programme(0xE0 | 9, 0xC0 | 30), 570);
  EXPECT_EQ(Minutes_programme(31, 63), 1439);
  // Hour 5 with minute 63 gives 5 × 60 + 63 = 363, while 31:63 goes past 1439 and is cut to 1439.
  EXPECT_EQ(Minutes_programme(5, 63), 363);
}

TEST(Graphe_hebdo, ProgrammesDeSorties) {
  const uint32_t sortie1 = 1, sortie24 = 0x800000;
  struct Cas {
    const char* nom;
    std::function<void(Image_vide&)> prepare;
    int banque, affichage;
    std::vector<Barre_graphe> attendu;
  };
  // Monday's column starts at 48 and each day's starts 135 further on; a bar runs from the start
  // offset to the end offset plus 3, so Monday 08:00-09:00 spans 48 + 45 to 48 + 51 + 3; output
  // rows are 16 pixels apart, output 1 at 229 and output 24 at 597.
  const std::vector<Cas> cas = {
      {"dimanche 22:00 -> 06:00 : la partie après minuit au début de la semaine",
       [&](Image_vide& i) { Prog_sortie(i, 1, 0x40, 22, 0, 6, 0, sortie1); },
       0,
       0,
       {{48, 229, 85, 234, Lime}, {982, 229, 993, 234, Lime}}},
      {"lundi 00:16 -> 01:00, sortie 24",
       [&](Image_vide& i) { Prog_sortie(i, 1, 0x01, 0, 16, 1, 0, sortie24); },
       0,
       0,
       {{49, 597, 57, 602, Lime}}},
      {"mardi 22:00 -> 06:00 déborde sur mercredi",
       [&](Image_vide& i) { Prog_sortie(i, 1, 0x02, 22, 0, 6, 0, sortie1); },
       0,
       0,
       {{183 + 124, 229, 183 + 34 + 135 + 3, 234, Lime}}},
      {"fin à 23:59 limitée au bord de la colonne",
       [&](Image_vide& i) { Prog_sortie(i, 1, 0x01, 12, 0, 23, 59, sortie1); },
       0,
       0,
       {{115, 229, 184, 234, Lime}}},
      {"début égal à la fin : rien",
       [&](Image_vide& i) { Prog_sortie(i, 1, 0x7F, 8, 0, 8, 0, sortie1); },
       0,
       0,
       {}},
      {"sans traitement de fin : jusqu'à la fin de la semaine, blanc en état OFF",
       [&](Image_vide& i) { Prog_sortie(i, 1, 0x20, 12, 0, 1, 0, sortie1, 0, 0xC0); },
       0,
       0,
       {{790, 229, 993, 234, Blanc}}},
      {"heures hors plage bornées à 23:59",
       [&](Image_vide& i) { Prog_sortie(i, 1, 0x01, 12, 0, 31, 63, sortie1); },
       0,
       0,
       {{115, 229, 184, 234, Lime}}},
      {"banque 25-48 absente de l'affichage 1-24",
       [&](Image_vide& i) { Prog_sortie(i, 1, 0x01, 8, 0, 9, 0, sortie1, 0, 0, 0, 0x80); },
       0,
       0,
       {}},
      {"banque 25-48 affichée",
       [&](Image_vide& i) { Prog_sortie(i, 1, 0x01, 8, 0, 9, 0, sortie1, 0, 0, 0, 0x80); },
       1,
       0,
       {{48 + 45, 229, 48 + 51 + 3, 234, Lime}}},
      {"un seul programme affiché",
       [&](Image_vide& i) {
         Prog_sortie(i, 1, 0x01, 8, 0, 9, 0, sortie1);
         Prog_sortie(i, 2, 0x01, 10, 0, 11, 0, sortie1);
       },
       0,
       1,
       {{93, 229, 102, 234, Lime}}},
      {"couleurs : aqua, seuil 11 garde la précédente, marron, blanc",
       [&](Image_vide& i) {
         Prog_sortie(i, 1, 0x01, 8, 0, 9, 0, 1, 0x40);
         Prog_sortie(i, 2, 0x01, 8, 0, 9, 0, 2, 0xC0);
         Prog_sortie(i, 3, 0x01, 8, 0, 9, 0, 4, 0x80, 0, 0x20);
         Prog_sortie(i, 4, 0x01, 8, 0, 9, 0, 8, 0x80);
       },
       0,
       0,
       {{93, 229, 102, 234, Aqua},
        {93, 245, 102, 250, Aqua},
        {93, 261, 102, 266, Marron},
        {93, 277, 102, 282, Bleu}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Image_vide i;
    c.prepare(i);
    // The 24 white bands, one for each output row, come before the program bars.
    EXPECT_EQ(Sans_fond(Barres_universelles(*i, c.banque, c.affichage), 24), c.attendu);
  }
}

TEST(Graphe_hebdo, FondEtOrdreDesProgrammesDeSorties) {
  Image_vide i;
  const auto fond = Barres_universelles(*i, 0, 0);
  ASSERT_EQ(fond.size(), 24u);
  EXPECT_EQ(fond[0], (Barre_graphe{48, 229, 993, 234, Blanc}));
  EXPECT_EQ(fond[23], (Barre_graphe{48, 597, 993, 602, Blanc}));

  // Without end processing: state ON (10) first, then OFF (11), then the others.
  i[3403 + 8 * 2 + 2] = 0xC0;  // program 3
  i[3403 + 8 * 4 + 2] = 0x80;  // program 5
  i[3403 + 8 * 1 + 2] = 0x80;  // program 2
  i[3403 + 8 * 6 + 2] = 0xC0;  // program 7
  i[3403 + 8 * 0 + 2] = 0x40;  // program 1: state OFF alone changes nothing
  // Within each group the programs keep ascending order.
  const std::array<int, 16> ordre = {2, 5, 3, 7, 1, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  EXPECT_EQ(Ordre_programmes_universelles(*i), ordre);

  // Later programs paint over earlier ones: program 1 over program 5's week bar.
  Prog_sortie(i, 5, 0x01, 12, 0, 13, 0, 1, 0, 0x80);
  Prog_sortie(i, 1, 0x01, 12, 0, 13, 0, 1, 0x80);
  const auto b = Sans_fond(Barres_universelles(*i, 0, 0), 24);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0], (Barre_graphe{115, 229, 993, 234, Lime}));
  EXPECT_EQ(b[1], (Barre_graphe{115, 229, 124, 234, Bleu}));
}

TEST(Graphe_hebdo, JoursDeChauffage) {
  // Zone 1, Monday: the weekly nibble (low nibble of 3918) and the slots of
  // daily cycle n (2 bytes per slot at 3662 + 16 n: mode << 5 | hour, minute).
  struct Cas {
    const char* nom;
    int cycle;
    std::vector<std::array<int, 3>> tranches;  // mode, hour, minute
    std::vector<Barre_graphe> attendu;
  };
  const std::vector<Cas> cas = {
      {"tranche 1 jusqu'à 23:59", 0, {{0, 23, 59}}, {{56, 432, 190, 437, Absence}}},
      {"présence puis confort",
       0,
       {{1, 8, 0}, {2, 23, 59}},
       {{56, 432, 105, 437, Presence}, {101, 432, 190, 437, Confort}}},
      {"23:58 puis 23:59",
       0,
       {{0, 23, 58}, {1, 23, 59}},
       {{56, 432, 191, 437, Absence}, {187, 432, 190, 437, Presence}}},
      {"tranche finissant avant la précédente : longueur nulle",
       0,
       {{1, 10, 0}, {2, 9, 0}, {0, 23, 59}},
       {{56, 432, 116, 437, Presence},
        {112, 432, 116, 437, Confort},
        {112, 432, 190, 437, Absence}}},
      {"mode 5 garde la couleur précédente",
       7,
       {{2, 8, 0}, {5, 23, 59}},
       {{56, 432, 105, 437, Confort}, {101, 432, 190, 437, Confort}}},
      {"cycle 9 (absence)", 8, {}, {{56, 432, 190, 437, Absence}}},
      {"cycle 10 (présence)", 9, {}, {{56, 432, 190, 437, Presence}}},
      {"cycle 11 (confort)", 10, {}, {{56, 432, 190, 437, Confort}}},
      {"cycle 12 sur la première barre : blanc", 11, {}, {{56, 432, 190, 437, Blanc}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Image_vide i;
    // The cycle index is in the low nibble of 3918; cycles 8 to 11 need no slots, since each gives
    // a single bar over the whole day.
    i[3918] = uint8_t(c.cycle);
    for (int k = 0; k < int(c.tranches.size()); ++k) {
      i[3662 + 16 * (c.cycle & 7) + 2 * k] = uint8_t(c.tranches[k][0] << 5 | c.tranches[k][1]);
      i[3662 + 16 * (c.cycle & 7) + 2 * k + 1] = uint8_t(c.tranches[k][2]);
    }
    std::vector<Barre_graphe> lundi;
    // Zone 1's row is at 432 and Monday's bars end by 190, so this keeps only Monday of zone 1.
    for (const Barre_graphe& b : Barres_chauffage(*i))
      if (b.haut == 432 && b.gauche < 191) lundi.push_back(b);
    EXPECT_EQ(lundi, c.attendu);
  }
}

TEST(Graphe_hebdo, ChauffageUsineEtVanne) {
  Reinitialise_config_centrale();
  auto b = Barres_chauffage(Config_centrale);
  ASSERT_EQ(b.size(), 56u);  // 8 zones x 7 days, cycle 1 absent all day
  EXPECT_EQ(b[0], (Barre_graphe{56, 432, 190, 437, Absence}));
  EXPECT_EQ(b[55], (Barre_graphe{866, 544, 1000, 549, Absence}));
  // Bit 7 of the first valve byte removes seven bars; the last remaining row is 432 + 16 × 6, so
  // the eighth zone's bars are the ones removed.
  Config_centrale.Regulation_vanne[0] |= 0x80;
  b = Barres_chauffage(Config_centrale);
  ASSERT_EQ(b.size(), 49u);
  EXPECT_EQ(b.back().haut, 432 + 16 * 6);
}

TEST(Graphe_hebdo, ProgrammesDeSurveillance) {
  Image_vide i;
  const auto fond = Barres_surveillance(*i, 0);
  ASSERT_EQ(fond.size(), 8u);
  EXPECT_EQ(fond[7], (Barre_graphe{48, 376, 993, 381, Blanc}));
  // Program 2, Monday 08:00-09:00: group 1 out (lime) and in (red over it),
  // group 2 in only.
  uint8_t* p = i + (2400 + 7);
  p[0] = 0x81;
  p[1] = 8;
  p[3] = 9;
  p[5] = 0x01;
  p[6] = 0x03;
  const std::vector<Barre_graphe> attendu = {
      {93, 264, 102, 269, Lime}, {93, 264, 102, 269, Rouge}, {93, 280, 102, 285, Rouge}};
  EXPECT_EQ(Sans_fond(Barres_surveillance(*i, 0), 8), attendu);
  // Displays 0 and 2 give the same bars, and display 1 gives none of them.
  EXPECT_EQ(Sans_fond(Barres_surveillance(*i, 2), 8), attendu);
  EXPECT_TRUE(Sans_fond(Barres_surveillance(*i, 1), 8).empty());
  p[2] = 0x80;  // no end processing: to the week's end
  EXPECT_EQ(Sans_fond(Barres_surveillance(*i, 0), 8)[0], (Barre_graphe{93, 264, 993, 269, Lime}));
  p[0] = 0x01;  // unused
  EXPECT_TRUE(Sans_fond(Barres_surveillance(*i, 0), 8).empty());
}

TEST(Graphe_hebdo, ValiditeDUnUtilisateur) {
  Image_vide i;
  // Program 1: users 1-48, user 1, Monday 08:00-09:00. Program 2: users
  // 49-96, user 50, Tuesday 08:00-09:00. Program 3: user 1, start = end.
  uint8_t* p1 = i + 1744;
  p1[0] = 0x81, p1[1] = 8, p1[3] = 9, p1[10] = 0x01;
  uint8_t* p2 = i + 1744 + 11;
  p2[0] = 0x82, p2[1] = 0x80 | 8, p2[3] = 9, p2[10] = 0x02;
  uint8_t* p3 = i + 1744 + 22;
  p3[0] = 0x84, p3[1] = 8, p3[3] = 8, p3[10] = 0x01;

  // Seven white day bands, then one lime bar for program 1; program 3, whose start equals its end,
  // adds neither a bar nor an entry.
  auto v = Barres_acces(*i, 0);
  ASSERT_EQ(v.barres.size(), 8u);
  EXPECT_EQ(v.barres[0], (Barre_graphe{41, 576, 175, 581, Blanc}));
  EXPECT_EQ(v.barres[6], (Barre_graphe{851, 576, 985, 581, Blanc}));
  EXPECT_EQ(v.barres[7], (Barre_graphe{85, 576, 94, 581, Lime}));
  EXPECT_EQ(v.programmes, std::vector<int>{1});
  EXPECT_FALSE(v.super_utilisateur);

  v = Barres_acces(*i, 49);
  ASSERT_EQ(v.barres.size(), 8u);
  EXPECT_EQ(v.barres[7], (Barre_graphe{220, 576, 229, 581, Lime}));
  EXPECT_EQ(v.programmes, std::vector<int>{2});
  EXPECT_TRUE(Barres_acces(*i, 48).programmes.empty());  // user 49: bit 0 of program 2 clear

  // A super user: every day of its programs, then the whole week in lime.
  i[1536] = 0x08;
  v = Barres_acces(*i, 0);
  EXPECT_TRUE(v.super_utilisateur);
  ASSERT_EQ(v.barres.size(), 7u + 7u + 1u);
  EXPECT_EQ(v.barres[7 + 6], (Barre_graphe{85 + 810, 576, 94 + 810, 581, Lime}));
  EXPECT_EQ(v.barres.back(), (Barre_graphe{40, 576, 985, 581, Lime}));
  EXPECT_EQ(v.programmes, std::vector<int>{1});
}

TEST(Graphe_hebdo, ImageAleatoireResteDansLeCadre) {
  // Fixed seed so that failures repeat; every random image must give bars of positive width lying
  // within the frame of their chart.
  std::srand(1234);
  for (int essai = 0; essai < 50; ++essai) {
    Image_vide i;
    for (int o = 0; o < Taille_config; ++o) i[o] = uint8_t(std::rand());
    auto dans = [](Genre_graphe g, const std::vector<Barre_graphe>& v) {
      const Cadre_graphe& c = Cadre_du_graphe(g);
      for (const Barre_graphe& b : v) {
        EXPECT_LT(b.gauche, b.droite);
        EXPECT_GE(b.gauche, c.gauche);
        EXPECT_LE(b.droite, c.droite);
        EXPECT_GT(b.haut, c.haut);
        EXPECT_LT(b.bas, c.bas);
      }
    };
    dans(Genre_graphe::Chauffage, Barres_chauffage(*i));
    // a runs over both banks and over displays 0 to 16, and u over all 96 users.
    for (int a = 0; a <= 16; ++a) {
      dans(Genre_graphe::Universelles, Barres_universelles(*i, a & 1, a));
      dans(Genre_graphe::Surveillance, Barres_surveillance(*i, a));
    }
    for (int u = 0; u < 96; ++u) dans(Genre_graphe::Acces, Barres_acces(*i, u).barres);
  }
}
