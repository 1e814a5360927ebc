/*
 * Checks the configuration image: factory bytes at fixed offsets, packed 10-bit setpoints, factory
 * user codes drawn from a seed, how Valeurs_usine treats an image that already holds data, and
 * change detection. The tests read and write the global image through Octets_config and
 * Config_centrale, so what one test writes is still there for the next.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/Config_centrale.h"
#include "core/Octets.h"

namespace {

// The first 24 code bytes (eight users of three bytes) change with the seed, so they are taken out
// before the sum is compared with a fixed total.
uint32_t Somme_sans_codes() {
  uint32_t s = Calcule_somme_config();
  for (int i = 0; i < 24; ++i) s -= Config_centrale.Codes_utilisateurs_1_48[i];
  return s;
}

}  // namespace

TEST(Valeurs_usine, ImageDeFabrique) {
  const uint8_t* c = Octets_config();
  EXPECT_EQ(c[32], 13);
  EXPECT_EQ(c[12153], 0xC0);
  EXPECT_EQ(c[9872], 0x27);
  EXPECT_EQ(c[9873], 0x11);
  EXPECT_EQ(c[0], 0);  // no firmware version text
  EXPECT_EQ(octets::lit_be16(Config_centrale.Port_web), 80);
  EXPECT_EQ(octets::lit_be16(Config_centrale.Port_SMTP), 25);
  EXPECT_EQ(std::memcmp(c + 1518, "MINIMESSAG", 10), 0);
  EXPECT_EQ(Somme_sans_codes(), 94276u);
}

TEST(Valeurs_usine, ConsignesPackees) {
  // 10-bit values in groups of 4: byte 0 holds bits 9-8 of each, high pair first.
  auto valeur = [](int groupe, int i) {
    // Each group is 5 bytes long, starting at offset 3950. For example, 544 = 0x220 is the pair 2
    // in byte 0 plus 0x20 in its own byte. The 12 groups are two per setpoint type.
    const uint8_t* g = Octets_config() + 3950 + 5 * groupe;
    return ((g[0] >> (6 - 2 * i)) & 3) << 8 | g[1 + i];
  };
  const int attendu[6] = {504, 544, 564, 624, 584, 554};
  for (int type = 0; type < 6; ++type)
    for (int g = 0; g < 2; ++g)
      for (int i = 0; i < 4; ++i) EXPECT_EQ(valeur(2 * type + g, i), attendu[type]);
}

TEST(Valeurs_usine, CodesUtilisateursDistinctsEtNonNuls) {
  for (int graine : {1, 2, 3}) {
    Graine_codes_usine(graine);
    std::memset(Config_centrale.Codes_utilisateurs_1_48, 0, 144);
    Valeurs_usine();
    for (int u = 0; u < 8; ++u) {
      const uint8_t* a = Config_centrale.Codes_utilisateurs_1_48 + 3 * u;
      EXPECT_FALSE(a[0] == 0 && a[1] == 0 && a[2] == 0);
      EXPECT_LE(a[0], 9);
      for (int v = 0; v < u; ++v)
        EXPECT_NE(std::memcmp(a, Config_centrale.Codes_utilisateurs_1_48 + 3 * v, 3), 0);
    }
    for (int i = 24; i < 144; ++i) EXPECT_EQ(Config_centrale.Codes_utilisateurs_1_48[i], 0);
  }
}

TEST(Valeurs_usine, ImageNonVideeGardeSesOctetsEtCombineLesMasques) {
  uint8_t* c = Octets_config();
  std::memset(c, 0, Taille_config);
  c[43] = 0x5A;         // unnamed byte
  c[1536] = 0x01;       // user 1 record, ORed
  c[11047 + 2] = 0x01;  // first EIB output, ORed
  Valeurs_usine();
  // The bytes set beforehand survive because the factory bits are ORed in, giving 0x49 and 0x03,
  // and the unnamed byte 43 is left alone.
  EXPECT_EQ(c[43], 0x5A);
  EXPECT_EQ(c[1536], 0x49);
  EXPECT_EQ(c[11047 + 2], 0x03);
}

TEST(Detection_changement, EditionsQuiSeCompensent) {
  Memorise_somme_config();
  EXPECT_FALSE(Config_modifiee());
  Octets_config()[3659] += 1;
  Octets_config()[3660] -= 1;
  EXPECT_EQ(Calcule_somme_config(), Somme_config);  // the sum misses it
  EXPECT_TRUE(Config_modifiee());                   // the copy does not
  Octets_config()[3659] -= 1;
  Octets_config()[3660] += 1;
  EXPECT_FALSE(Config_modifiee());
  // The customer record is part of what Config_modifiee compares.
  Fiche_client.Nom[0] = 'A';
  EXPECT_TRUE(Config_modifiee());
}
