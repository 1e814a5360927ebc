// Masked fields: entering selects the whole text, a further click places the
// cursor, a dragged selection stays, a refused key changes nothing.
#include <gtest/gtest.h>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include "kit/Saisie_masquee.h"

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

class Champ_masque : public testing::Test {
 protected:
  void SetUp() override {
    auto* l = new QHBoxLayout(&hote);
    avant = new QLineEdit(&hote);
    e = new QLineEdit(&hote);
    l->addWidget(avant);
    l->addWidget(e);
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

 private:
  QPoint places_[6];
};

}  // namespace

TEST_F(Champ_masque, EntrerSelectionneToutPuisUnClicPlaceLeCurseur) {
  QTest::keyClick(avant, Qt::Key_Tab);
  ASSERT_TRUE(e->hasFocus());
  EXPECT_EQ(e->selectedText(), "12345");
  QTest::keyClick(e, Qt::Key_Tab, Qt::ShiftModifier);
  QTest::keyClick(avant, Qt::Key_Tab);
  EXPECT_EQ(e->selectedText(), "12345");

  avant->setFocus();
  QTest::mouseClick(e, Qt::LeftButton, {}, Place(2));
  EXPECT_EQ(e->selectedText(), "12345") << "clic qui entre";
  QTest::mouseClick(e, Qt::LeftButton, {}, Place(2));
  EXPECT_FALSE(e->hasSelectedText()) << "clic de correction";
  const int curseur = e->cursorPosition();
  EXPECT_GT(curseur, 0);
  EXPECT_LT(curseur, 5);
  QTest::keyClick(e, Qt::Key_9);  // overwrites one place
  EXPECT_EQ(e->text().size(), 5);
  EXPECT_EQ(e->text().at(curseur), u'9');
}

TEST_F(Champ_masque, UneSelectionTireeResteEtUneToucheRefuseeNeChangeRien) {
  QTest::mousePress(e, Qt::LeftButton, {}, Place(1));
  QTest::mouseMove(e, Place(3));
  QTest::mouseRelease(e, Qt::LeftButton, {}, Place(3));
  EXPECT_EQ(e->selectedText(), "23");

  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits("QTipLabel")) w->hide();
  QTest::keyClick(e, Qt::Key_A);
  EXPECT_EQ(e->text(), "12345");
  EXPECT_EQ(e->selectedText(), "23");
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), "Cinq chiffres");
}
