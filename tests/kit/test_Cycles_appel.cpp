// The call-cycle editor and the telephone number field.
#include <QComboBox>
#include <QLineEdit>

#include "core/Regles_telephonie.h"
#include "core/Texte_champ.h"
#include "kit/Cycles_appel.h"
#include "kit/Numero_telephone.h"
#include "kit/Page.h"
#include "support/Banc_pages.h"

namespace {

constexpr int Cycle2 = 1280 + 56;

class Cycles_essai : public Banc_pages {
 protected:
  Drapeau_chargement chargement;
  QWidget hote;

  static void Remplace(QLineEdit* e, const QString& texte) {
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    e->home(false);
    QTest::keyClicks(e, texte);
  }
  std::vector<uint8_t> Octets(int offset, int n) {
    return std::vector<uint8_t>(Octets_config() + offset, Octets_config() + offset + n);
  }
};

}  // namespace

TEST(Numero_telephone, TexteValide) {
  for (const char* t : {"", "0612345678", "+33-1.23 45", "................", "0123456789012345"})
    EXPECT_TRUE(Texte_numero_valide(t)) << t;
  for (const char* t : {"06a1", "01234567890123456", "#", "*1"})
    EXPECT_FALSE(Texte_numero_valide(t)) << t;
}

// Digits typed from the left are stored right-aligned; "+" and "-" take
// their codes; a letter cannot be typed; the end of the edit shows the
// stored number.
TEST_F(Cycles_essai, NumeroCadreADroite) {
  Liaisons l(chargement, &hote);
  auto* e = new QLineEdit(&hote);
  Lie_numero_tel(l, e, A_config(Cycle2 + cycle::Numero(1)));
  const struct {
    const char* saisie;
    std::vector<uint8_t> stocke;
    const char* affiche;
  } cas[] = {
      {"0612", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x06, 0x12}, "............0612"},
      {"+33-1", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x33, 0xD1}, "...........+33-1"},
      {"06a1", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0, 0x61}, ".............061"},
      {"0123456789012345", {0x01, 0x23, 0x45, 0x67, 0x89, 0x01, 0x23, 0x45}, "0123456789012345"},
      {"", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "................"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.saisie);
    std::fill_n(Octets_config() + Cycle2 + 6, 8, uint8_t(0x11));
    l.Charge();
    EXPECT_EQ(e->text(), "1111111111111111");
    const auto avant = Image();
    Remplace(e, c.saisie);
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(Octets(Cycle2 + 6, 8), c.stocke);
    EXPECT_EQ(Texte_masque(e), QString(c.affiche).replace('.', ' '));
    for (int o : Differences(avant)) EXPECT_TRUE(o >= Cycle2 + 6 && o < Cycle2 + 14) << o;
  }
}

// Nothing is loaded or stored before a cycle is chosen; choosing one loads
// its numbers and recipients without writing.
TEST_F(Cycles_essai, ChoixDuCycle) {
  Editeur_cycles c(chargement, Editeur_cycles::Installateur, &hote);
  Image_aleatoire(7);
  Octet(Cycle2 + 6) = 0xFF;
  Octet(Cycle2 + 7) = 0xF1;
  std::memcpy(Octets_config() + 10003 + 130, "dest@ex.fr", 11);
  const auto avant = Image();
  Remplace(c.Num_tel[0], "12");
  Remplace(c.email_dest[0], "x@y.fr");
  EXPECT_EQ(Differences(avant), std::vector<int>{});
  EXPECT_EQ(c.Fiche, nullptr);

  Choisit(c.Combo_Cycle_Tel, 1);
  EXPECT_EQ(c.Cycle, 2);
  EXPECT_EQ(c.Fiche, Octets_config() + Cycle2);
  EXPECT_TRUE(c.Num_tel[0]->displayText().startsWith("...1"));
  EXPECT_EQ(c.email_dest[0]->text(), "dest@ex.fr");
  EXPECT_EQ(Differences(avant), std::vector<int>{});
}

// A recipient stores at every edit with its zero, then its cycle's bit:
// set at 6 characters with "@", clear at 5 or without "@".
TEST_F(Cycles_essai, BitDesEmails) {
  Editeur_cycles c(chargement, Editeur_cycles::Installateur, &hote);
  Choisit(c.Combo_Cycle_Tel, 1);
  Octet(Cycle2 + cycle::Emails) = 0xF0;
  const struct {
    int r;
    const char* texte;
    uint8_t octet2;
  } cas[] = {{1, "a@b.c", 0xF0},
             {1, "a@b.cd", 0xF1},
             {2, "abcdef", 0xF1},
             {2, "ab@cde", 0xF3},
             {1, "abcdef", 0xF2}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.texte);
    const int slot = 10003 + 130 + 65 * (k.r - 1);
    Remplace(c.email_dest[k.r - 1], k.texte);
    EXPECT_EQ(Lit_texte(Octets_config() + slot, 65), k.texte);
    EXPECT_EQ(Octet(slot + int(strlen(k.texte))), 0);
    EXPECT_EQ(Octet(Cycle2 + cycle::Emails), k.octet2);
  }
  // 63 characters fit the slot, a 64th cannot be typed.
  const QString long_texte = QString(63, u'a');
  Remplace(c.email_dest[0], long_texte + "bc");
  EXPECT_EQ(c.email_dest[0]->text(), long_texte);
  EXPECT_EQ(Lit_texte(Octets_config() + 10003 + 130, 65), long_texte);
}

// The user's variant offers number k while bit k - 1 of the flag byte is
// set, recipient r while bit 3 + r is.
TEST_F(Cycles_essai, VarianteUtilisateur) {
  Editeur_cycles c(chargement, Editeur_cycles::Utilisateur, &hote);
  EXPECT_EQ(c.Num_tel[0]->property("Tag").toInt(), 1);
  EXPECT_FALSE(c.Num_tel[0]->isEnabled());
  EXPECT_FALSE(c.email_dest[1]->isEnabled());
  for (uint8_t drapeaux : {uint8_t(0x0F), uint8_t(0x30), uint8_t(0x05), uint8_t(0xC0)}) {
    SCOPED_TRACE(int(drapeaux));
    Octet(Cycle2) = drapeaux;
    Choisit(c.Combo_Cycle_Tel, 1);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(c.Num_tel[k]->isEnabled(), bool(drapeaux & (1 << k)));
    for (int r = 0; r < 2; ++r)
      EXPECT_EQ(c.email_dest[r]->isEnabled(), bool(drapeaux & (0x10 << r)));
  }
}
