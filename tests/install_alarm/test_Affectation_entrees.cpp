/*
 * Tests the code that assigns input functions to rows, reads them back and removes them, all
 * inside the central configuration byte image. It also tests the list of functions still free.
 * SetUp zeroes the whole image, and each test then writes a few bytes and calls Affecte, Retire or
 * Retire_tout. Ecrits compares the full image against a snapshot, so any write beyond the expected
 * offsets fails the test. The case tables give, for each genre and row, the exact bytes written.
 * An empty list means the call must refuse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/Config_centrale.h"
#include "core/Noms_points.h"
#include "install_alarm/Affectation_entrees.h"

using namespace affectation;

namespace {

// Byte offsets into the image returned by Octets_config; the case tables address every record
// relative to these.
constexpr int Comptage_rapide = 34;
constexpr int Boucles = 1944;
constexpr int Affect_entrees = 2697;
constexpr int Aut_tech = 2827;
constexpr int Affect_oregon = 6849;
constexpr int Entrees_EIB = 10715;

// Loop records are 8 bytes apart, so Boucle(7) = 1944 + 48 = 1992.
int Boucle(int n) { return Boucles + 8 * (n - 1); }
// Input records are 18 bytes apart, so Entree(8) = 2827 + 7 * 18 = 2953.
int Entree(int n) { return Aut_tech + 18 * (n - 1); }

class Affectation : public testing::Test {
 protected:
  // Zeroing the image gives every case the same all-zero start, which Ecrits relies on to spot the
  // exact bytes a call touched.
  void SetUp() override { std::memset(Octets_config(), 0, Taille_config); }
  // Returns a reference, so tests both poke bytes before a call and read them after it.
  static uint8_t& O(int offset) { return Octets_config()[offset]; }
  static std::vector<uint8_t> Image() {
    return std::vector<uint8_t>(Octets_config(), Octets_config() + Taille_config);
  }
  // Offsets and new values of the bytes that differ from `avant`.
  static std::vector<std::pair<int, int>> Ecrits(const std::vector<uint8_t>& avant) {
    // Pairs come out in increasing offset order, so expected lists must be sorted before
    // comparison.
    std::vector<std::pair<int, int>> d;
    for (int i = 0; i < Taille_config; ++i)
      if (Octets_config()[i] != avant[i]) d.emplace_back(i, Octets_config()[i]);
    return d;
  }
  // Looks for f in the current free list; each call rebuilds the list from the image.
  static bool Libre(int f) {
    const auto l = Fonctions_libres(Config_centrale);
    return std::find(l.begin(), l.end(), f) != l.end();
  }
};

// One assign case: genre, row, function, the bytes preset, the bytes expected to change and the
// row expected to show the function.
struct Cas_affecte {
  const char* nom;
  Genre genre;
  int ligne, f;
  std::vector<std::pair<int, int>> avant;   // bytes set first
  std::vector<std::pair<int, int>> ecrits;  // bytes written; empty: refused
  int ligne_montree;                        // row that then shows f
};

// For Radio and Pelso, no Affect_entrees byte is expected, only flag bits in the loop or input
// record, whose low bits are kept (0x23 becomes 0xD3). The shown row then follows the record, so
// function 5 requested on row 11 is expected on row 4, and function 36 on row 3. This is why
// ligne_montree can differ from ligne.
const Cas_affecte Cas[] = {
    {"tor scenario 1 stocke 65", Tor, 2, 74, {}, {{Affect_entrees + 10, 65}}, 2},
    {"tor boucle", Tor, 0, 7, {{Boucle(7), 0x72}}, {{Affect_entrees + 8, 7}, {Boucle(7), 0x82}}, 0},
    {"tor entree aut",
     Tor,
     1,
     40,
     {{Entree(8) + 2, 0x10}},
     {{Affect_entrees + 9, 40}, {Entree(8), 0x80}, {Entree(8) + 2, 0}},
     1},
    {"tor refuse une sonde", Tor, 0, 73, {}, {}, -1},
    {"tor detresse", Tor, 9, 116, {}, {{Affect_entrees + 17, 107}}, 9},
    {"analogique boucle",
     Analogique,
     3,
     12,
     {{Boucle(12), 0x45}},
     {{Affect_entrees + 3, 12}, {Boucle(12), 0xB5}},
     3},
    {"analogique entree aut",
     Analogique,
     0,
     64,
     {},
     {{Affect_entrees, 64}, {Entree(32), 0x80}, {Entree(32) + 2, 0x10}},
     0},
    {"analogique sonde", Analogique, 7, 73, {}, {{Affect_entrees + 7, 73}}, 7},
    {"analogique refuse un scenario", Analogique, 0, 74, {}, {}, -1},
    {"radio: la ligne de la boucle", Radio, 11, 5, {{Boucle(5), 0x23}}, {{Boucle(5), 0xD3}}, 4},
    {"radio refuse une entree aut", Radio, 0, 33, {}, {}, -1},
    {"oregon 8 sonde, le dernier canal de temperature",
     Oregon,
     7,
     65,
     {},
     {{Affect_oregon + 7, 33}},
     7},
    {"oregon 9 refuse une sonde", Oregon, 8, 65, {}, {}, -1},
    {"oregon 10 refuse une sonde", Oregon, 9, 65, {}, {}, -1},
    {"oregon 2 sonde", Oregon, 1, 65, {}, {{Affect_oregon + 1, 33}}, 1},
    {"oregon 9 echelle technique",
     Oregon,
     8,
     35,
     {},
     {{Affect_oregon + 8, 3}, {Entree(3), 0x80}, {Entree(3) + 2, 0x90}},
     8},
    {"oregon 8 echelle temperature",
     Oregon,
     7,
     35,
     {{Entree(3) + 2, 0x80}},
     {{Affect_oregon + 7, 3}, {Entree(3), 0x80}, {Entree(3) + 2, 0x10}},
     7},
    {"oregon refuse une boucle", Oregon, 0, 3, {}, {}, -1},
    {"pelso: la ligne de l'entree",
     Pelso,
     0,
     36,
     {{Entree(4), 0x20}, {Entree(4) + 2, 0x90}},
     {{Entree(4), 0xE0}, {Entree(4) + 2, 0x80}},
     3},
    {"pelso refuse l'entree 17", Pelso, 0, 49, {}, {}, -1},
};

}  // namespace

// One fixture instance runs every case, so each iteration must reset the image itself.
TEST_F(Affectation, ChaqueGenreAccepteOuRefuse) {
  for (const Cas_affecte& c : Cas) {
    SCOPED_TRACE(c.nom);
    // SetUp is called again by hand to clear the bytes left by the previous case.
    SetUp();
    for (auto [o, v] : c.avant) O(o) = uint8_t(v);
    const auto avant = Image();
    // Affecte must return true exactly when the case expects some byte to change; a refusal must
    // leave the image untouched.
    EXPECT_EQ(Affecte(Config_centrale, c.genre, c.ligne, c.f), !c.ecrits.empty());
    auto attendu = c.ecrits;
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(Ecrits(avant), attendu);
    // Refused cases stop here, since no row is expected to hold the function.
    if (c.ligne_montree >= 0) {
      EXPECT_EQ(Fonction_ligne(Config_centrale, c.genre, c.ligne_montree), c.f);
      EXPECT_FALSE(Libre(c.f));
    }
  }
}

// The function an input already held is released first. Loop 3 loses its high bits (0xB2 becomes
// 0x02) and bit 0 of Comptage_rapide is cleared (0x03 becomes 0x02), so function 3 is free again.
TEST_F(Affectation, UneEntreeQuiTenaitUneFonctionLaRetireDAbord) {
  O(Affect_entrees + 8) = 3;  // on/off 1: loop 3, counting fast
  O(Boucle(3)) = 0xB2;
  O(Comptage_rapide) = 0x03;
  ASSERT_TRUE(Affecte(Config_centrale, Tor, 0, 4));
  EXPECT_EQ(O(Boucle(3)), 0x02);
  EXPECT_EQ(O(Comptage_rapide), 0x02);
  EXPECT_EQ(O(Affect_entrees + 8), 4);
  EXPECT_TRUE(Libre(3));
  O(Affect_oregon + 4) = 7;  // channel 5: input 7
  O(Entree(7)) = 0x80;
  ASSERT_TRUE(Affecte(Config_centrale, Oregon, 4, 40));
  // Reassigning Oregon channel 5 from input 7 to function 40 clears input 7's first byte and
  // writes 0x80 into its third.
  EXPECT_EQ(O(Entree(7)), 0);
  EXPECT_EQ(O(Entree(7) + 2), 0x80);
}

// Functions held by the loop and input records or by bus entries must be missing from the free
// list, while a bus scenario command and an out-of-range stored value hide nothing.
TEST_F(Affectation, ListeLibreCacheCeQueTiennentLesTablesEtLeBus) {
  O(Entrees_EIB + 40) = 130;  // loop 9 from the bus
  O(Entrees_EIB + 41) = 187;  // tariff contact 2
  O(Entrees_EIB + 42) = 70;   // probe of zone 6
  O(Entrees_EIB + 43) = 10;   // a scenario command of the bus: hides nothing
  O(Boucle(20)) = 0x40;
  O(Entree(2)) = 0x40;
  O(Entree(20)) = 0x40;  // input 20 cannot be radio: not read
  O(Affect_oregon) = 41;
  O(Affect_entrees + 9) = 250;  // from a file: 259, beyond every table
  for (int f : {9, 115, 70, 20, 34, 73}) EXPECT_FALSE(Libre(f)) << f;
  for (int f : {10, 52, 1, 116}) EXPECT_TRUE(Libre(f)) << f;
  // The list holds 116 functions, and exactly the six checked above are hidden.
  EXPECT_EQ(Fonctions_libres(Config_centrale).size(), 116u - 6);
  // A stored value beyond every table is still returned as is, and its name falls back to the
  // error text.
  EXPECT_EQ(Fonction_ligne(Config_centrale, Tor, 1), 259);
  EXPECT_EQ(Nom_entree(259), "Erreur nom");
  O(Affect_oregon + 1) = 200;
  EXPECT_EQ(Fonction_ligne(Config_centrale, Oregon, 1), 232);
  // Input 1's record has the radio bit but not the "used" bit, so Pelso row 1 reads 0.
  EXPECT_EQ(Fonction_ligne(Config_centrale, Pelso, 1), 0);  // radio bit without "used"
}

// One removal case: genre, row, bytes preset and bytes expected to change.
struct Cas_retrait {
  const char* nom;
  Genre genre;
  int ligne;
  std::vector<std::pair<int, int>> avant, ecrits;
};

// On/off row 1 clears bit 1 of Comptage_rapide (0xFF to 0xFD), while row 8 leaves that byte alone.
// An empty slot writes nothing, even with counting bits set. A radio or Pelso removal only clears
// flags that are actually radio: 0x77 becomes 0x07, but 0xB7 stays.
const Cas_retrait Retraits[] = {
    {"tor 2 efface le bit 1",
     Tor,
     1,
     {{Affect_entrees + 9, 74}, {Comptage_rapide, 0xFF}},
     {{Affect_entrees + 9, 0}, {Comptage_rapide, 0xFD}}},
    {"tor 9 garde le comptage",
     Tor,
     8,
     {{Affect_entrees + 16, 5}, {Comptage_rapide, 0xFF}, {Boucle(5), 0xF1}},
     {{Boucle(5), 0x01}, {Affect_entrees + 16, 0}}},
    {"analogique entree aut",
     Analogique,
     2,
     {{Affect_entrees + 2, 50}, {Entree(18), 0xC3}},
     {{Affect_entrees + 2, 0}, {Entree(18), 0x43}}},
    {"analogique vide", Analogique, 2, {{Comptage_rapide, 0xFF}}, {}},
    {"tor vide", Tor, 0, {{Comptage_rapide, 0xFF}}, {}},
    {"radio", Radio, 6, {{Boucle(7), 0x77}}, {{Boucle(7), 0x07}}},
    {"radio d'une boucle filaire", Radio, 6, {{Boucle(7), 0xB7}}, {}},
    {"oregon entree aut",
     Oregon,
     12,
     {{Affect_oregon + 12, 32}, {Entree(32), 0x81}},
     {{Entree(32), 0x01}, {Entree(32) + 2, 0x80}, {Affect_oregon + 12, 0}}},
    {"oregon code hors table", Oregon, 0, {{Affect_oregon, 200}}, {{Affect_oregon, 0}}},
    {"pelso", Pelso, 15, {{Entree(16), 0xE0}}, {{Entree(16), 0x20}}},
    {"pelso d'une entree filaire", Pelso, 15, {{Entree(16), 0x80}}, {}},
};

// Same per-case reset and snapshot pattern as the assign test; Retire returns nothing, so only the
// written bytes are checked.
TEST_F(Affectation, RetirerUneAffectation) {
  for (const Cas_retrait& c : Retraits) {
    SCOPED_TRACE(c.nom);
    SetUp();
    for (auto [o, v] : c.avant) O(o) = uint8_t(v);
    const auto avant = Image();
    Retire(Config_centrale, c.genre, c.ligne);
    auto e = Ecrits(avant);
    auto attendu = c.ecrits;
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(e, attendu);
  }
}

// Every table byte is cleared, but records named by bus entries keep their flags. Loop 7 stays
// 0xF4 while the others fall to 0x04. Input 6 stays 0xE1 and 0x10, while the others become 0x21
// and 0x90.
TEST_F(Affectation, RetirerToutGardeCeQuePiloteLeBus) {
  for (int o = Affect_entrees; o < Affect_entrees + 18; ++o) O(o) = 0x33;
  for (int o = Affect_oregon; o < Affect_oregon + 16; ++o) O(o) = 0x05;
  for (int n = 1; n <= 32; ++n) {
    O(Boucle(n)) = 0xF4;
    O(Entree(n)) = 0xE1;
    O(Entree(n) + 2) = 0x10;
  }
  O(Comptage_rapide) = 0xAA;
  O(Entrees_EIB + 3) = 160;  // tamper of loop 7
  O(Entrees_EIB + 4) = 95;   // input 6
  Retire_tout(Config_centrale);
  for (int o = Affect_entrees; o < Affect_entrees + 18; ++o) EXPECT_EQ(O(o), 0);
  for (int o = Affect_oregon; o < Affect_oregon + 16; ++o) EXPECT_EQ(O(o), 0);
  EXPECT_EQ(O(Comptage_rapide), 0);
  for (int n = 1; n <= 32; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(O(Boucle(n)), n == 7 ? 0xF4 : 0x04);
    EXPECT_EQ(O(Entree(n)), n == 6 ? 0xE1 : 0x21);
    EXPECT_EQ(O(Entree(n) + 2), n == 6 ? 0x10 : 0x90);
  }
}
