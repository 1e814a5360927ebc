// The call-cycle editor and the telephone number field.
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>

#include "core/Codecs.h"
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

namespace {

using Octets_tel = std::vector<uint8_t>;
constexpr int Numero = Cycle2 + 6;  // number 1 of cycle 2
const QString Refus_numero =
    QStringLiteral("Seize chiffres au plus, « + » (pause) et « - » (tonalité)");

// A number field between two others, in an active window.
class Numero_essai : public Cycles_essai {
 protected:
  void SetUp() override {
    Cycles_essai::SetUp();
    auto* h = new QHBoxLayout(&hote);
    for (QLineEdit** c : {&avant, &e, &apres}) {
      *c = new QLineEdit(&hote);
      h->addWidget(*c);
    }
    Lie_numero_tel(l, e, A_config(Numero));
    hote.show();
    QApplication::setActiveWindow(&hote);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&hote));
  }
  // The number stored as Numero_vers_tel reads `texte`, and shown.
  void Pose(const char* texte) {
    ASSERT_TRUE(Numero_vers_tel(QString::fromUtf8(texte), Octets_config() + Numero));
    l.Charge();
    Cache_refus();
  }
  Octets_tel Stocke() { return Octets(Numero, 8); }
  Liaisons l{chargement, &hote};
  QLineEdit* avant = nullptr;
  QLineEdit* e = nullptr;
  QLineEdit* apres = nullptr;
};

}  // namespace

// Typed key by key over the whole number, a number written with blanks or
// dots between its groups stores its characters right-aligned, with no
// empty position between them; the field shows it as typed, then, once the
// edit ends, as stored. A letter, or a 17th character, is refused aloud.
TEST_F(Numero_essai, TapeCommeOnLEcrit) {
  const struct {
    const char* tape;
    Octets_tel stocke;
    const char* affiche;
    bool refus = false;
  } cas[] = {
      {"06 12 34 56 78", {0xFF, 0xFF, 0xFF, 0x06, 0x12, 0x34, 0x56, 0x78}, "0612345678"},
      {"01.45.67.89.10", {0xFF, 0xFF, 0xFF, 0x01, 0x45, 0x67, 0x89, 0x10}, "0145678910"},
      {"+33 6 12 34 56 78", {0xFF, 0xFF, 0xE3, 0x36, 0x12, 0x34, 0x56, 0x78}, "+33612345678"},
      {"+33-1", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x33, 0xD1}, "+33-1"},
      {"0123456789012345", {0x01, 0x23, 0x45, 0x67, 0x89, 0x01, 0x23, 0x45}, "0123456789012345"},
      {"06a1", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0, 0x61}, "061", true},
      {"0123 4567 8901 23456",
       {0x01, 0x23, 0x45, 0x67, 0x89, 0x01, 0x23, 0x45},
       "0123456789012345",
       true},
      {"", Octets_tel(8, 0xFF), ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.tape);
    Pose("0477889900");
    const auto avant_frappe = Image();
    ASSERT_TRUE(Entre(e, Entree::Tab, &hote));
    if (*c.tape)
      QTest::keyClicks(e, c.tape);
    else
      QTest::keyClick(e, Qt::Key_Delete);
    if (!c.refus) EXPECT_EQ(e->text(), c.tape);
    EXPECT_EQ(Refus_montre(), c.refus ? Refus_numero : QString());
    QTest::keyClick(e, Qt::Key_Tab);
    EXPECT_EQ(Stocke(), c.stocke);
    EXPECT_EQ(e->text(), c.affiche);
    for (int o : Differences(avant_frappe)) EXPECT_TRUE(o >= Numero && o < Numero + 8) << o;
  }
}

// A paste goes in whole (blanks around it dropped), over the selection or
// at the cursor of a correction; one that would not fit 16 positions, or
// holds anything but digits, "+", "-" and separators, is refused whole,
// aloud, and nothing changes.
TEST_F(Numero_essai, Colle) {
  const struct {
    Entree entree;
    const char* colle;
    Octets_tel stocke;  // empty: refused, the number as it was
  } cas[] = {
      {Entree::Tab, " +33 6 12 34 56 78\n", {0xFF, 0xFF, 0xE3, 0x36, 0x12, 0x34, 0x56, 0x78}},
      {Entree::Clic_milieu,
       "06\u00a012\u00a034\u00a056\u00a078",
       {0xFF, 0xFF, 0xFF, 0x06, 0x12, 0x34, 0x56, 0x78}},
      {Entree::Tab, "+33 6 12 34 56 78 90 12 34", {}},
      {Entree::Clic_debut, "06 12 ab", {}},
      // "04778|89900": pasted at the cursor.
      {Entree::Clic_correction, "12", {0xFF, 0xFF, 0x04, 0x77, 0x81, 0x28, 0x99, 0x00}},
      {Entree::Clic_correction, "1234567", {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.colle);
    Pose("0477889900");
    const Octets_tel avant_collage = Stocke();
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.colle));
    ASSERT_TRUE(Entre(e, c.entree, &hote));
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    if (c.stocke.empty()) {
      EXPECT_EQ(Stocke(), avant_collage);
      EXPECT_EQ(e->text(), "0477889900");
      EXPECT_EQ(
          Refus_montre(),
          QStringLiteral("« %1 » : %2").arg(QString::fromUtf8(c.colle).simplified(), Refus_numero));
    } else {
      EXPECT_EQ(Stocke(), c.stocke);
      EXPECT_EQ(Refus_montre(), QString());
    }
  }
}

// Backspace or Delete inside a number closes the gap: the digits after it
// move up, none is left empty.
TEST_F(Numero_essai, EffacerFermeLeTrou) {
  Pose("0612345678");
  ASSERT_TRUE(Entre(e, Entree::Clic_correction, &hote));  // "06123|45678"
  QTest::keyClick(e, Qt::Key_Backspace);
  EXPECT_EQ(Stocke(), (Octets_tel{0xFF, 0xFF, 0xFF, 0xF0, 0x61, 0x24, 0x56, 0x78}));
  QTest::keyClick(e, Qt::Key_Delete);
  EXPECT_EQ(Stocke(), (Octets_tel{0xFF, 0xFF, 0xFF, 0xFF, 0x06, 0x12, 0x56, 0x78}));
  QTest::keyClick(e, Qt::Key_Tab);
  EXPECT_EQ(e->text(), "06125678");
}

// A number read from a file with empty positions within it shows them, and
// is kept byte for byte by whoever passes through the field, whatever the
// way in; a letter typed over it is refused and keeps the selection.
TEST_F(Numero_essai, NumeroDUnFichierGardeSesPositionsVides) {
  const Octets_tel fichier = {0xFF, 0x06, 0xF1, 0x2F, 0x34, 0xF5, 0x6F, 0x78};
  for (Entree entree : Entrees) {
    SCOPED_TRACE(Nom_entree(entree));
    std::copy(fichier.begin(), fichier.end(), Octets_config() + Numero);
    l.Charge();
    EXPECT_EQ(e->text(), "06.12.34.56.78");
    ASSERT_TRUE(Entre(e, entree, &hote));
    QTest::keyClick(e, Qt::Key_Tab);
    EXPECT_EQ(Stocke(), fichier);
    EXPECT_EQ(e->text(), "06.12.34.56.78");
  }
  Cache_refus();
  ASSERT_TRUE(Entre(e, Entree::Clic_debut, &hote));
  QTest::keyClick(e, Qt::Key_A);
  EXPECT_EQ(e->selectedText(), "06.12.34.56.78");
  EXPECT_EQ(Refus_montre(), Refus_numero);
  EXPECT_EQ(Stocke(), fichier);
}

// A digit typed after each way in: over the whole number, at the cursor of
// a correction click, over the part dragged.
TEST_F(Numero_essai, ChaqueManiereDEntrer) {
  for (Entree entree : Entrees) {
    SCOPED_TRACE(Nom_entree(entree));
    Pose("0612345678");
    ASSERT_TRUE(Entre(e, entree, &hote));
    QTest::keyClick(e, Qt::Key_9);
    QTest::keyClick(e, Qt::Key_Tab);
    const char* attendu = entree == Entree::Clic_correction ? "06123945678"
                          : entree == Entree::Clic_glisse   ? "09"
                                                            : "9";
    EXPECT_EQ(e->text(), attendu);
    uint8_t tel[8];
    ASSERT_TRUE(Numero_vers_tel(attendu, tel));
    EXPECT_EQ(Stocke(), Octets_tel(tel, tel + 8));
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
  EXPECT_TRUE(c.Num_tel[0]->displayText().startsWith("1"));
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
