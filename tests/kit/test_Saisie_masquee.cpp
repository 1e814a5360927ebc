// Masked fields: every way in selects the whole text, but a further click
// that places the cursor and a drag that keeps its selection; a refused key
// changes nothing and says so.
#include <gtest/gtest.h>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>

#include "kit/Page.h"
#include "kit/Saisie_masquee.h"
#include "support/Banc_pages.h"

TEST(Masque_accepte, ChaquePlaceSelonSonGenre) {
  struct Cas {
    const char* masque;
    int position;
    char16_t c;
    bool accepte;
  };
  const Cas cas[] = {
      {"000", 0, u'7', true},
      {"000", 2, u'0', true},
      {"000", 3, u'1', false},
      {"000", 0, u'a', false},
      {"000", 1, u'.', false},
      {"99999;_", 4, u'9', true},
      {"99999;_", 5, u'9', false},
      {">HH;_", 0, u'f', true},
      {">HH;_", 1, u'G', false},
      {">HH;_", 1, u'B', true},
      {"xxxxxxxxxxxxxxxx;.", 15, u'+', true},
      {"xxxxxxxxxxxxxxxx;.", 3, u' ', false},
      {"xxxxxxxxxxxxxxxx;.", 16, u'1', false},
      // A fixed character is skipped to the next place.
      {"00:00", 2, u'5', true},
      {"00\\:00", 2, u'5', true},
      {"AA", 0, u'é', true},
      {"AA", 1, u'3', false},
      {"DD", 0, u'0', false},
      {"#", 0, u'-', true},
      {"bB", 1, u'1', true},
      {"bB", 0, u'2', false},
      {"nN", 1, u'3', true},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Masque_accepte(QString::fromUtf8(c.masque), c.position, QChar(c.c)), c.accepte)
        << c.masque << " place " << c.position << " '" << QString(QChar(c.c)).toStdString() << "'";
}

namespace {

// A five-place code field between two others, "12345" in it.
class Champ_masque : public Banc_pages {
 protected:
  void SetUp() override {
    Banc_pages::SetUp();
    auto* l = new QHBoxLayout(&hote);
    avant = new QLineEdit(&hote);
    e = new QLineEdit(&hote);
    apres = new QLineEdit(&hote);
    l->addWidget(avant);
    l->addWidget(e);
    l->addWidget(apres);
    Masque_saisie(e, QStringLiteral("00000;_"), QStringLiteral("Cinq chiffres"));
    e->setText(QStringLiteral("12345"));
    hote.show();
    QApplication::setActiveWindow(&hote);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&hote));
    for (int n = 0; n <= 5; ++n) {
      e->setCursorPosition(n);
      places_[n] = e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    }
    avant->setFocus();
  }
  // Between characters n - 1 and n, where a click puts the cursor.
  QPoint Place(int n) const { return places_[n]; }
  QWidget hote;
  QLineEdit* avant = nullptr;
  QLineEdit* e = nullptr;
  QLineEdit* apres = nullptr;

 private:
  QPoint places_[6];
};

}  // namespace

// Every way in leaves the field as the rule says (Entre checks it): the
// whole text selected, the cursor where the further click was, or the part
// dragged over; then a digit typed replaces the selection, or overwrites
// the place at the cursor.
TEST_F(Champ_masque, ChaqueManiereDEntrer) {
  const struct {
    Entree entree;
    const char* apres_frappe;
  } cas[] = {
      {Entree::Tab, "9    "},         {Entree::Retour_tab, "9    "},
      {Entree::Raccourci, "9    "},   {Entree::Programme, "9    "},
      {Entree::Clic_debut, "9    "},  {Entree::Clic_milieu, "9    "},
      {Entree::Clic_fin, "9    "},    {Entree::Clic_correction, "12945"},
      {Entree::Clic_glisse, "19   "},
  };
  ASSERT_EQ(std::size(cas), std::size(Entrees));
  for (const auto& c : cas) {
    SCOPED_TRACE(Nom_entree(c.entree));
    e->setText(QStringLiteral("12345"));
    ASSERT_TRUE(Entre(e, c.entree, &hote));
    QTest::keyClick(e, Qt::Key_9);
    EXPECT_EQ(Texte_masque(e), c.apres_frappe);
  }
}

// Entering by Tab again after leaving selects the whole text again; so does
// a click after the field was left, however it was last clicked.
TEST_F(Champ_masque, ChaqueEntreeSelectionneDeNouveau) {
  QTest::keyClick(avant, Qt::Key_Tab);
  QTest::keyClick(e, Qt::Key_Tab, Qt::ShiftModifier);
  QTest::keyClick(avant, Qt::Key_Tab);
  EXPECT_EQ(e->selectedText(), "12345");
  QTest::mouseClick(e, Qt::LeftButton, {}, Place(2));
  EXPECT_FALSE(e->hasSelectedText()) << "clic de correction";
  avant->setFocus();
  QTest::mouseClick(e, Qt::LeftButton, {}, Place(2));
  EXPECT_EQ(e->selectedText(), "12345") << "clic qui entre";
}

TEST_F(Champ_masque, UneToucheRefuseeNeChangeRienEtLeDitMemeApresLaSortie) {
  QTest::mousePress(e, Qt::LeftButton, {}, Place(1));
  QTest::mouseMove(e, Place(3));
  QTest::mouseRelease(e, Qt::LeftButton, {}, Place(3));
  EXPECT_EQ(e->selectedText(), "23");

  Cache_refus();
  QTest::keyClick(e, Qt::Key_A);
  EXPECT_EQ(e->text(), "12345");
  EXPECT_EQ(e->selectedText(), "23");
  EXPECT_EQ(Refus_montre(), "Cinq chiffres");
  // The hint stays while the focus goes on, by Tab or by a click.
  QTest::keyClick(e, Qt::Key_Tab);
  EXPECT_TRUE(apres->hasFocus());
  QTest::mouseClick(avant, Qt::LeftButton);
  EXPECT_TRUE(avant->hasFocus());
  EXPECT_EQ(Refus_montre(), "Cinq chiffres");
}
