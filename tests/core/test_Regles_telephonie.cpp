// Call-cycle places and the telephone pages' rules (e-mail bit, digits typed).
#include <gtest/gtest.h>

#include <cstring>

#include "core/Config_centrale.h"
#include "core/Regles_telephonie.h"
#include "core/Texte_champ.h"

namespace {
// Pointer into the raw configuration bytes at a fixed offset, so each accessor can be pinned to
// its place in the layout.
uint8_t* Octet(int offset) { return Octets_config() + offset; }
}  // namespace

// Cycle records are 56 bytes apart starting at 1280 (168 = 3 * 56). E-mail fields start at 10003,
// with 65 bytes per recipient and 130 per cycle, so cycle 4 recipient 2 sits at 10068 + 390.
// Cycles outside 1-4 and recipients outside 1-2 give nullptr.
TEST(Regles_telephonie, PlacesDesCycles) {
  EXPECT_EQ(Fiche_cycle(1), Octet(1280));
  EXPECT_EQ(Fiche_cycle(4), Octet(1280 + 168));
  EXPECT_EQ(Email_cycle(1, 1), Octet(10003));
  EXPECT_EQ(Email_cycle(1, 2), Octet(10068));
  EXPECT_EQ(Email_cycle(4, 2), Octet(10068 + 390));
  for (auto [c, r] : {std::pair{0, 1}, {5, 1}, {1, 0}, {1, 3}})
    EXPECT_EQ(Email_cycle(c, r), nullptr);
  EXPECT_EQ(Fiche_cycle(0), nullptr);
  EXPECT_EQ(Fiche_cycle(5), nullptr);
  static_assert(cycle::Numero(4) == 42 && cycle::Mode(4) == 50);
}

TEST(Regles_telephonie, EmailRenseigne) {
  const struct {
    const char* texte;
    bool renseigne;
  } cas[] = {{"", false},       {"a@b.c", false}, {"a@b.cd", true},
             {"abcdef", false}, {"@@@@@@", true}, {"x@y", false}};
  for (const auto& c : cas) EXPECT_EQ(Email_renseigne(c.texte), c.renseigne) << c.texte;
}

// The bit of recipient r follows the stored text; the cycle's other bits stay.
TEST(Regles_telephonie, MarqueEmail) {
  // Starts from the reset image and resets again at the end, so the bits written here do not reach
  // other tests.
  Reinitialise_config_centrale();
  uint8_t* fiche = Fiche_cycle(3);
  fiche[cycle::Emails] = 0xFC;
  ASSERT_EQ(Ecrit_texte(Email_cycle(3, 2), Taille_email_cycle, "ab@c.fr"), Ecriture_texte::Ok);
  Marque_email_cycle(3, 2);
  // Recipient 2 is bit 1 of the Emails byte, so 0xFC becomes 0xFE; a text failing Email_renseigne
  // clears it back.
  EXPECT_EQ(fiche[cycle::Emails], 0xFE);
  ASSERT_EQ(Ecrit_texte(Email_cycle(3, 2), Taille_email_cycle, "b@c.f"), Ecriture_texte::Ok);
  Marque_email_cycle(3, 2);
  EXPECT_EQ(fiche[cycle::Emails], 0xFC);
  Marque_email_cycle(5, 1);  // no such cycle: nothing
  Reinitialise_config_centrale();
}

// Two typed digits pack as BCD, "42" giving 0x42. One digit, with or without spaces around it,
// fills the low nibble, and blank text gives 0.
TEST(Regles_telephonie, ChiffresSaisis) {
  const struct {
    const char* texte;
    uint8_t systeme;
  } systeme[] = {{"42", 0x42}, {"99", 0x99}, {"01", 0x01}, {"7", 0x07},
                 {" 7", 0x07}, {"7 ", 0x07}, {"", 0},      {"  ", 0}};
  for (const auto& c : systeme) EXPECT_EQ(Numero_systeme_bcd(c.texte), c.systeme) << c.texte;
  EXPECT_EQ(Chiffre_saisi("5"), 5);
  EXPECT_EQ(Chiffre_saisi("9"), 9);
  EXPECT_EQ(Chiffre_saisi(" "), 0);
  EXPECT_EQ(Chiffre_saisi(""), 0);
}

TEST(Regles_telephonie, AdressageEtAutorisation) {
  const uint8_t zero[4] = {0, 0, 0, 0}, un[4] = {0, 0, 0, 1}, dix[4] = {10, 0, 0, 0};
  // Any non-zero byte, first or last, turns automatic addressing off.
  EXPECT_TRUE(Adressage_automatique(zero));
  EXPECT_FALSE(Adressage_automatique(un));
  EXPECT_FALSE(Adressage_automatique(dix));
  Reinitialise_config_centrale();
  *Octet(1280) = 0xBF;
  // Only bit 6 of cycle 1's first byte decides: 0xBF clears just that bit and forbids changes,
  // while 0x40 sets only it and allows them.
  EXPECT_FALSE(Reseau_modifiable_utilisateur());
  *Octet(1280) = 0x40;
  EXPECT_TRUE(Reseau_modifiable_utilisateur());
  Reinitialise_config_centrale();
}
