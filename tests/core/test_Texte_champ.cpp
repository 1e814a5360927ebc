/*
 * Checks that text fields are written in Windows-1252 within a fixed byte length and closed by a
 * zero. A text that is too long, or holds a character outside that code page, writes nothing at
 * all. Reading stops at the first zero or at the end of the field.
 */
#include <gtest/gtest.h>

#include <QString>
#include <cstring>

#include "core/Texte_champ.h"

TEST(Texte_champ, EcritureEnWindows1252) {
  // The 13-byte field keeps one byte for the zero, so 12 characters fit and 13 are too long; é and
  // € take one byte each.
  struct {
    const char* texte;
    Ecriture_texte resultat;
    QByteArray octets;  // bytes written before the zero
  } cas[] = {
      {"abc", Ecriture_texte::Ok, "abc"},
      {"é", Ecriture_texte::Ok, "\xE9"},
      {"€", Ecriture_texte::Ok, "\x80"},
      {"Œuvre", Ecriture_texte::Ok, "\x8Cuvre"},
      {"", Ecriture_texte::Ok, ""},
      {"ā", Ecriture_texte::Caractere_invalide, {}},
      {"ab\u4E2D", Ecriture_texte::Caractere_invalide, {}},
      {"123456789012", Ecriture_texte::Ok, "123456789012"},
      {"1234567890123", Ecriture_texte::Trop_long, {}},
      {"éééééééééééé", Ecriture_texte::Ok, QByteArray(12, '\xE9')},
  };
  for (const auto& c : cas) {
    uint8_t champ[15];
    // The 0x55 bytes around the 13-byte field at champ + 1 show that nothing is written outside
    // it.
    std::memset(champ, 0x55, sizeof champ);
    const QString texte = QString::fromUtf8(c.texte);
    EXPECT_EQ(Ecrit_texte(champ + 1, 13, texte), c.resultat) << texte.toStdString();
    EXPECT_EQ(champ[0], 0x55);
    EXPECT_EQ(champ[14], 0x55);
    if (c.resultat == Ecriture_texte::Ok) {
      EXPECT_EQ(QByteArray(reinterpret_cast<char*>(champ + 1), c.octets.size()), c.octets);
      EXPECT_EQ(champ[1 + c.octets.size()], 0);
      EXPECT_EQ(Lit_texte(champ + 1, 13), texte);
    } else {
      for (int i = 1; i < 14; ++i) EXPECT_EQ(champ[i], 0x55) << i;  // nothing written
    }
  }
}

TEST(Texte_champ, EcritureGardeLesOctetsApresLeZero) {
  uint8_t champ[13];
  // Only the text and its zero are written, so "ine\0XYZW" from the old name stays after "Bar\0",
  // and reading stops at the first zero.
  std::memcpy(champ, "Cuisine\0XYZW", 13);
  ASSERT_EQ(Ecrit_texte(champ, 13, "Bar"), Ecriture_texte::Ok);
  EXPECT_EQ(std::memcmp(champ, "Bar\0ine\0XYZW", 13), 0);
  EXPECT_EQ(Lit_texte(champ, 13), "Bar");
}

TEST(Texte_champ, TronqueCoupeAuxOctetsCodes) {
  uint8_t champ[6];
  std::memset(champ, 0x55, sizeof champ);
  // The truncating writer keeps as many encoded bytes as fit before the zero: four é in 5 bytes,
  // with the euro sign dropped.
  EXPECT_EQ(Ecrit_texte_tronque(champ, 5, u"ééééé€"_qs), Ecriture_texte::Ok);
  EXPECT_EQ(Lit_texte(champ, 5), u"éééé"_qs);
  EXPECT_EQ(champ[4], 0);
  EXPECT_EQ(champ[5], 0x55);
  // A character outside the code page still fails when truncating, and a zero-length field cannot
  // hold even the zero.
  EXPECT_EQ(Ecrit_texte_tronque(champ, 5, u"aā"_qs), Ecriture_texte::Caractere_invalide);
  EXPECT_EQ(Ecrit_texte(champ, 0, "a"), Ecriture_texte::Trop_long);
}

TEST(Texte_champ, LectureSansZeroResteDansLeChamp) {
  const uint8_t octets[8] = {'A', 0xE9, 0x80, 'B', 'C', 'D', 'E', 'F'};
  // Without a zero, the read takes exactly the field length, decoding 0xE9 as é and 0x80 as €.
  EXPECT_EQ(Lit_texte(octets, 5), u"Aé€BC"_qs);
  EXPECT_EQ(Lit_texte(octets, 0), QString());
  const uint8_t avec_zero[4] = {'x', 0, 'y', 'z'};
  EXPECT_EQ(Lit_texte(avec_zero, 4), "x");
}
