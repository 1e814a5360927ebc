/*
 * Checks the core text codecs and bit masks: value formatting, truncated reals, five-digit codes
 * packed in three bytes, telephone numbers in eight bytes of nibbles, hexadecimal and three-digit
 * parsing, then masks of 8 to 48 items and the check box rows that follow them. Text cases go
 * through Verifie as a table of deferred calls, and each failure is reported by its index. Mask
 * items run upward from bit 0 of the last byte, so item i lies in byte width - 1 - i / 8 at bit i
 * % 8.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QString>
#include <array>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "core/Codecs.h"
#include "kit/Coche_masque.h"

namespace {

struct Cas_texte {
  std::function<QString()> calcul;
  QString attendu;
};

void Verifie(const std::vector<Cas_texte>& cas) {
  for (std::size_t i = 0; i < cas.size(); ++i)
    EXPECT_EQ(cas[i].calcul(), cas[i].attendu) << "case " << i;
}

}  // namespace

// Times step by a quarter second from 0.25, and from 1,0 s they show one decimal. Speeds are the
// value times 0.36, truncated, so 1 gives 0,3. Percentages are the value over 1023, truncated, so
// 511 gives 49,9 and 1023 gives 100,0. Temperatures are (value - 354) / 10 with a sign, so 353
// gives -0,1 and 0 gives -35,4.
TEST(Codecs, TextesDesValeurs) {
  Verifie({
      {[] { return Texte_temps_cs(0); }, "0,25 s"},
      {[] { return Texte_temps_cs(1); }, "0,50 s"},
      {[] { return Texte_temps_cs(2); }, "0,75 s"},
      {[] { return Texte_temps_cs(3); }, "1,0 s"},
      {[] { return Texte_temps_cs(39); }, "10,0 s"},
      {[] { return Texte_min_sec(90); }, "1'  30\""},
      {[] { return Texte_min_sec(125); }, "2'  5\""},
      {[] { return Texte_min_sec(65535); }, "1092'  15\""},
      {[] { return Texte_heure_min(0); }, "0H00"},
      {[] { return Texte_heure_min(5); }, "0H05"},
      {[] { return Texte_heure_min(65); }, "1H05"},
      {[] { return Texte_heure_min(1439); }, "23H59"},
      {[] { return Texte_hexa(11); }, "0B"},
      {[] { return Texte_hexa(165); }, "A5"},
      {[] { return Texte_hexa(255); }, "FF"},
      {[] { return Texte_kmh(1); }, "0,3 km/h"},
      {[] { return Texte_kmh(100); }, "36,0 km/h"},
      {[] { return Texte_kmh(65535); }, "23592,6 km/h"},
      {[] { return Texte_pourcent(0); }, "0,0 %"},
      {[] { return Texte_pourcent(511); }, "49,9 %"},
      {[] { return Texte_pourcent(512); }, "50,0 %"},
      {[] { return Texte_pourcent(1023); }, "100,0 %"},
      {[] { return Texte_temperature(544); }, u"+19,0 °"_qs},
      {[] { return Texte_temperature(354); }, u"+0,0 °"_qs},
      {[] { return Texte_temperature(353); }, u"-0,1 °"_qs},
      {[] { return Texte_temperature(0); }, u"-35,4 °"_qs},
      {[] { return Texte_temperature(1023); }, u"+66,9 °"_qs},
  });
}

// Digits past the requested count are cut toward zero, not rounded, and the count is held between
// 0 and 3: 5 gives three decimals and -1 gives none. -0.5 with no decimals loses its sign, and a
// value too large, or one that is not a number, prints as zeros. The separator here is a dot, not
// the comma of the texts above.
TEST(Codecs, TexteReelTronqueSansArrondir) {
  Verifie({
      {[] { return Texte_reel(12.05f, 2); }, "12.05"},
      {[] { return Texte_reel(21.25f, 2); }, "21.25"},
      {[] { return Texte_reel(21.05f, 2); }, "21.04"},  // 21.05f is 21.0499...
      {[] { return Texte_reel(0.5f, 2); }, "0.50"},
      {[] { return Texte_reel(7.09f, 2); }, "7.09"},  // "0" before a fraction below 10
      {[] { return Texte_reel(7.25f, 2); }, "7.25"},
      {[] { return Texte_reel(3.7f, 0); }, "3"},
      {[] { return Texte_reel(-3.5f, 2); }, "-3.50"},
      {[] { return Texte_reel(-0.5f, 2); }, "-0.50"},
      {[] { return Texte_reel(-0.5f, 0); }, "0"},
      {[] { return Texte_reel(-12.75f, 0); }, "-12"},
      {[] { return Texte_reel(2.5f, 1); }, "2.5"},
      {[] { return Texte_reel(1.0625f, 3); }, "1.062"},  // decimals kept in place
      {[] { return Texte_reel(1.5f, 5); }, "1.500"},
      {[] { return Texte_reel(1.5f, -1); }, "1"},
      {[] { return Texte_reel(1e20f, 2); }, "0.00"},
      {[] { return Texte_reel(std::numeric_limits<float>::quiet_NaN(), 2); }, "0.00"},
  });
}

// The first digit goes in the low half of byte 0 and the others go two per byte, high half first.
TEST(Codecs, CodeCinqChiffresAllerRetour) {
  const uint8_t zero[3] = {0, 0, 0};
  EXPECT_EQ(Code_vers_texte(zero), "00000");

  struct {
    const char* texte;
    uint8_t octets[3];
    const char* relu;
  } cas[] = {
      {"12345", {0x01, 0x23, 0x45}, "12345"},
      {"90817", {0x09, 0x08, 0x17}, "90817"},
      {"     ", {0x00, 0x00, 0x00}, "00000"},  // a blank code edit means no code
      {"1 3 5", {0x01, 0x03, 0x05}, "10305"},
      {"1A3#5", {0x01, 0x03, 0x05}, "10305"},  // non-digits count as 0
  };
  for (const auto& c : cas) {
    // Starting at 0xAA shows any byte the parser leaves unwritten.
    uint8_t code[3] = {0xAA, 0xAA, 0xAA};
    Texte_vers_code(QString::fromLatin1(c.texte), code);
    EXPECT_EQ(std::memcmp(code, c.octets, 3), 0) << c.texte;
    EXPECT_EQ(Code_vers_texte(code), c.relu) << c.texte;
  }
}

TEST(Codecs, ParseursNeDebordentPasDuTexteNiDuTampon) {
  // Short texts read as blanks, extra characters are ignored, and the
  // destination is written within its size only.
  uint8_t tampon[10];
  std::memset(tampon, 0x5A, sizeof tampon);
  // Two characters are padded to five with blanks that read as 0, giving 01 20 00, and the bytes
  // on either side stay 0x5A.
  Texte_vers_code("12", tampon + 1);
  EXPECT_EQ(tampon[0], 0x5A);
  EXPECT_EQ(tampon[1], 0x01);
  EXPECT_EQ(tampon[2], 0x20);
  EXPECT_EQ(tampon[3], 0x00);
  EXPECT_EQ(tampon[4], 0x5A);
  // Only the first five digits are used, so byte 3 ends as 0x45 and byte 4 is untouched.
  Texte_vers_code("1234567", tampon + 1);
  EXPECT_EQ(tampon[3], 0x45);
  EXPECT_EQ(tampon[4], 0x5A);

  std::memset(tampon, 0x5A, sizeof tampon);
  // An empty number sets all eight bytes to 0xFF because an empty position is the nibble F. A
  // 20-digit text keeps only its first 16 digits.
  Texte_vers_tel("", tampon + 1);
  EXPECT_EQ(tampon[0], 0x5A);
  EXPECT_EQ(tampon[9], 0x5A);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(tampon[i], 0xFF);
  Texte_vers_tel("01234567890123456789", tampon + 1);
  EXPECT_EQ(tampon[8], 0x45);
  EXPECT_EQ(tampon[9], 0x5A);

  // Missing digits count as 0 on the right, so 4 reads as 400 and a fourth digit is dropped; one
  // hexadecimal digit likewise becomes the high half.
  EXPECT_EQ(Texte3_vers_nombre("4"), 400);
  EXPECT_EQ(Texte3_vers_nombre(""), 0);
  EXPECT_EQ(Texte3_vers_nombre("1234"), 123);
  EXPECT_EQ(Hexa_vers_octet("A"), 0xA0);
  EXPECT_EQ(Hexa_vers_octet(""), 0);
}

// Blanks and other characters at either end are dropped, and the rest is right-aligned into 16
// nibbles, with unused ones set to F. An inner blank or dot stays as an empty F, + is E and - is
// D, and the display shows each empty position as a dot: 0+1-2 3 becomes F0 E1 D2 F3.
TEST(Codecs, NumeroTelephoneAligneADroite) {
  struct {
    const char* texte;
    uint8_t octets[8];
    const char* affiche;
  } cas[] = {
      {"                ", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "................"},
      {"0123456789      ", {0xFF, 0xFF, 0xFF, 0x01, 0x23, 0x45, 0x67, 0x89}, "......0123456789"},
      {"   0123456789   ", {0xFF, 0xFF, 0xFF, 0x01, 0x23, 0x45, 0x67, 0x89}, "......0123456789"},
      {"0+1-2 3         ", {0xFF, 0xFF, 0xFF, 0xFF, 0xF0, 0xE1, 0xD2, 0xF3}, ".........0+1-2.3"},
      {"0123456789012345", {0x01, 0x23, 0x45, 0x67, 0x89, 0x01, 0x23, 0x45}, "0123456789012345"},
      {"12.4x           ", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x12, 0xF4}, "............12.4"},
  };
  for (const auto& c : cas) {
    uint8_t tel[8] = {};
    Texte_vers_tel(QString::fromLatin1(c.texte), tel);
    EXPECT_EQ(std::memcmp(tel, c.octets, 8), 0) << c.texte;
    EXPECT_EQ(Tel_vers_texte(tel), c.affiche) << c.texte;
  }
  // Nibbles A, B and C show as dots just as F does.
  const uint8_t jamais_ecrit[8] = {0xAB, 0xCF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(Tel_vers_texte(jamais_ecrit), "................");
}

// A number as people write it: blanks and dots between groups are
// separators, never empty positions; what does not fit 16 positions, or
// holds another character, is refused and leaves the bytes as they were.
// Its field shows it from its first position, an empty one within it as ".".
TEST(Codecs, NumeroCommeOnLEcrit) {
  using Octets = std::vector<uint8_t>;
  struct {
    const char* texte;
    Octets octets;  // empty: refused
    const char* affiche = "";
  } cas[] = {
      {"06 12 34 56 78", {0xFF, 0xFF, 0xFF, 0x06, 0x12, 0x34, 0x56, 0x78}, "0612345678"},
      {"01.45.67.89.10", {0xFF, 0xFF, 0xFF, 0x01, 0x45, 0x67, 0x89, 0x10}, "0145678910"},
      {"+33 6 12 34 56 78", {0xFF, 0xFF, 0xE3, 0x36, 0x12, 0x34, 0x56, 0x78}, "+33612345678"},
      // A no-break space, as a copied number may hold.
      {"3617\u00a0-12", {0xFF, 0xFF, 0xFF, 0xFF, 0xF3, 0x61, 0x7D, 0x12}, "3617-12"},
      {"1", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF1}, "1"},
      {"", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, ""},
      {" . ", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, ""},
      {"0123 4567 8901 2345", {0x01, 0x23, 0x45, 0x67, 0x89, 0x01, 0x23, 0x45}, "0123456789012345"},
      {"0123 4567 8901 2345 6", {}},
      {"06 12 ab", {}},
      {"06/12", {}},
      {"*31#", {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    uint8_t tel[8];
    // 0x5A shows that a refused text leaves every byte as it was.
    std::memset(tel, 0x5A, sizeof tel);
    const bool lu = Numero_vers_tel(QString::fromUtf8(c.texte), tel);
    EXPECT_EQ(lu, !c.octets.empty());
    if (!lu) {
      EXPECT_EQ(Octets(tel, tel + 8), Octets(8, 0x5A));
      continue;
    }
    EXPECT_EQ(Octets(tel, tel + 8), c.octets);
    EXPECT_EQ(Tel_vers_numero(tel), c.affiche);
  }
  // A number read from a file keeps its empty positions within it.
  const uint8_t fichier[8] = {0xFF, 0x06, 0xF1, 0x2F, 0x34, 0xF5, 0x6F, 0x78};
  EXPECT_EQ(Tel_vers_numero(fichier), "06.12.34.56.78");
  const uint8_t a_gauche[8] = {0x06, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(Tel_vers_numero(a_gauche), "0612............");
}

// A character that is not a hexadecimal digit counts as 0 in its place, lower case is accepted,
// and Texte_hexa round-trips. Three-digit reading takes blanks as 0, and the Complete functions
// pad with zeros on the left.
TEST(Codecs, HexaEtNombresTextes) {
  struct {
    const char* texte;
    int octet;
  } hexa[] = {{"00", 0},   {"0B", 11}, {"A5", 165}, {"FF", 255}, {"59", 0x59},
              {"a5", 165}, {"G1", 1},  {"1 ", 16},  {"-Z", 0}};
  for (const auto& c : hexa) EXPECT_EQ(Hexa_vers_octet(c.texte), c.octet) << c.texte;
  for (int b : {0, 7, 0x3C, 0xA0, 0xFF}) EXPECT_EQ(Hexa_vers_octet(Texte_hexa(uint8_t(b))), b);

  EXPECT_EQ(Texte3_vers_nombre("123"), 123);
  EXPECT_EQ(Texte3_vers_nombre(" 5 "), 50);
  EXPECT_EQ(Texte3_vers_nombre("999"), 999);
  EXPECT_EQ(Texte3_vers_nombre("   "), 0);

  EXPECT_EQ(Complete_3_chiffres("7"), "007");
  EXPECT_EQ(Complete_3_chiffres("255"), "255");
  EXPECT_EQ(Complete_3_chiffres("0"), "000");
  EXPECT_EQ(Complete_5_chiffres("80"), "00080");
  EXPECT_EQ(Complete_5_chiffres("65535"), "65535");
}

// Ecrit_bit24 takes the value first and then a 1-based item number, so 24 is item 23, bit 7 of
// byte 0. Pose_bit48(17) sets bit 1 of byte 3.
TEST(Masques, OrdreGrosBoutiste) {
  uint8_t m[3] = {0, 0, 0};
  Ecrit_bit24(1, 1, m);  // Tag 1 is item 0: bit 0 of the last byte
  EXPECT_EQ(m[2], 0x01);
  EXPECT_EQ(Test_bit24(0, m), 1);
  Ecrit_bit24(1, 24, m);
  EXPECT_EQ(m[0], 0x80);
  EXPECT_EQ(Test_bit24(23, m), 1);
  Ecrit_bit24(1, 9, m);
  EXPECT_EQ(m[1], 0x01);
  Ecrit_bit24(0, 1, m);
  const uint8_t attendu[3] = {0x80, 0x01, 0x00};
  EXPECT_EQ(std::memcmp(m, attendu, 3), 0);

  uint8_t m48[6] = {};
  Pose_bit48(47, m48);
  Pose_bit48(0, m48);
  Pose_bit48(17, m48);
  const uint8_t attendu48[6] = {0x80, 0, 0, 0x02, 0, 0x01};
  EXPECT_EQ(std::memcmp(m48, attendu48, 6), 0);
  Efface_bit48(17, m48);
  EXPECT_EQ(m48[3], 0);
  EXPECT_EQ(Test_bit48(47, m48), 1);

  uint8_t m16[2] = {0x01, 0x00};  // bit 0 of the first byte is item 8
  EXPECT_EQ(Test_bit16(8, m16), 1);
  EXPECT_EQ(Test_bit16(0, m16), 0);
}

TEST(Masques, ChaqueLargeurPoseEtEffaceUnSeulBit) {
  struct Famille {
    int octets;
    int (*test)(int, const uint8_t*);
    void (*pose)(int, uint8_t*);
    void (*efface)(int, uint8_t*);
    void (*ecrit)(int, int, uint8_t*);
  };
  // The 24-bit family has no set or clear functions, so it goes through Ecrit_bit24 with the
  // 1-based number i + 1.
  const Famille familles[] = {
      {1, Test_bit8, Pose_bit8, Efface_bit8, Ecrit_bit8},
      {2, Test_bit16, Pose_bit16, Efface_bit16, Ecrit_bit16},
      {3, Test_bit24, nullptr, nullptr, Ecrit_bit24},
      {4, Test_bit32, Pose_bit32, Efface_bit32, Ecrit_bit32},
      {6, Test_bit48, Pose_bit48, Efface_bit48, Ecrit_bit48},
  };
  for (const Famille& f : familles) {
    const int n = 8 * f.octets;
    for (int i = 0; i < n; ++i) {
      // One guard byte each side catches a write outside the mask.
      uint8_t m[8];
      std::memset(m, 0, sizeof m);
      if (f.pose)
        f.pose(i, m + 1);
      else
        f.ecrit(1, i + 1, m + 1);
      for (int j = 0; j < n; ++j) EXPECT_EQ(f.test(j, m + 1), j == i ? 1 : 0) << n << ":" << i;
      EXPECT_EQ(m[0], 0);
      EXPECT_EQ(m[f.octets + 1], 0);

      // The mask is all ones this time, so clearing must reset item i and nothing else.
      std::memset(m, 0xFF, sizeof m);
      if (f.efface)
        f.efface(i, m + 1);
      else
        f.ecrit(0, i + 1, m + 1);
      for (int j = 0; j < n; ++j) EXPECT_EQ(f.test(j, m + 1), j == i ? 0 : 1) << n << ":" << i;
    }
  }
}

// Items outside the width read as 0, and writes to them change nothing. For the Ecrit functions,
// the 1-based numbers 0 and width + 1 both fall outside.
TEST(Masques, IndexHorsMasqueSansEffet) {
  uint8_t m[8];
  std::memset(m, 0xFF, sizeof m);
  // Reads past the width are clear even though the next byte is all ones.
  const uint8_t zero[7] = {};
  EXPECT_EQ(Test_bit8(8, zero), 0);
  EXPECT_EQ(Test_bit24(24, zero), 0);
  EXPECT_EQ(Test_bit48(-1, zero), 0);
  EXPECT_EQ(Test_bit48(48, zero), 0);

  // g is zero with a guard byte on each side, so any stray write shows in the final loop.
  uint8_t g[8] = {};
  Pose_bit8(8, g + 1);
  Pose_bit16(16, g + 1);
  Pose_bit32(-1, g + 1);
  Pose_bit48(48, g + 1);
  Ecrit_bit8(1, 0, g + 1);
  Ecrit_bit8(1, 9, g + 1);
  Ecrit_bit24(1, 25, g + 1);
  Ecrit_bit48(1, 49, g + 1);
  Ecrit_bit32(1, std::numeric_limits<int>::min(), g + 1);
  for (uint8_t b : g) EXPECT_EQ(b, 0);

  Efface_bit8(8, m + 1);
  Efface_bit32(32, m + 1);
  Efface_bit48(-5, m + 1);
  Ecrit_bit16(0, 0, m + 1);
  Ecrit_bit16(0, 17, m + 1);
  for (uint8_t b : m) EXPECT_EQ(b, 0xFF);
}

// Each Coche function sets every box in its row from the matching item, unchecking as well as
// checking. cases[0] starts checked so that its clearing shows: in m16, the 0x01 of byte 0 is item
// 8 and the 0x80 of byte 1 is item 7.
TEST(Masques, RangeeDeCasesSuitLeMasque) {
  std::array<QCheckBox*, 48> cases{};
  // proprio owns the boxes, and cases holds the raw pointers that the Coche functions take.
  std::vector<std::unique_ptr<QCheckBox>> proprio;
  for (auto& c : cases) {
    proprio.push_back(std::make_unique<QCheckBox>());
    c = proprio.back().get();
  }
  const uint8_t m16[2] = {0x01, 0x80};  // items 8 and 7
  cases[0]->setChecked(true);
  Coche_masque16(cases.data(), m16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(cases[i]->isChecked(), i == 7 || i == 8) << i;

  const uint8_t m48[6] = {0x80, 0, 0, 0, 0, 0x01};
  for (auto* c : cases) c->setChecked(true);
  Coche_masque48(cases.data(), m48);
  for (int i = 0; i < 48; ++i) EXPECT_EQ(cases[i]->isChecked(), i == 0 || i == 47) << i;

  const uint8_t m24[3] = {0x00, 0x00, 0x02};
  cases[30]->setChecked(true);
  Coche_masque24(cases.data(), m24);
  EXPECT_TRUE(cases[1]->isChecked());
  EXPECT_TRUE(cases[30]->isChecked());  // boxes beyond the row are left alone

  const uint8_t m8[1] = {0xA5};
  Coche_masque8(cases.data(), m8);
  const uint8_t m32[4] = {0x12, 0x34, 0x56, 0x78};
  Coche_masque32(cases.data() + 8, m32);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(cases[i]->isChecked(), Test_bit8(i, m8) == 1) << i;
  for (int i = 0; i < 32; ++i) EXPECT_EQ(cases[8 + i]->isChecked(), Test_bit32(i, m32) == 1) << i;

  // A row with a missing box still fills the others.
  cases[3] = nullptr;
  // At width 8 only byte 0 of m16 is read, so its 0x01 checks box 0, and the null entry at index 3
  // is skipped.
  Coche_masque8(cases.data(), m16);
  EXPECT_TRUE(cases[0]->isChecked());
}
