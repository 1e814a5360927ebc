// Date and time editors: a click selects the section under it and digits
// replace it; Tab and Shift+Tab enter on the first and the last section; a
// refused key, and a value the editor would only take as another one, are
// told beside it and leave the value it had.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "kit/Saisie_date_heure.h"
#include "support/Banc_pages.h"

TEST(Pris_tel_que_tape, LesMemesNombresEcritsEnEntier) {
  const struct {
    const char *texte, *corrige;
    bool valable, corrige_valable, pris;
  } cas[] = {
      {"23:59", "", true, false, true},
      {"2:20", "02:20", false, true, true},
      {"10:", "10:00", false, true, true},
      {"01/1/2007", "01/01/2007", false, true, true},
      // Corrected to the nearest date of the range: not what was typed.
      {"01/04/2256", "31/12/2255", false, true, false},
      {"0/04/2007", "01/04/2007", false, true, false},
      {"01/04/225", "01/04/0225", false, false, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Pris_tel_que_tape(QString::fromLatin1(c.texte), c.valable,
                                QString::fromLatin1(c.corrige), c.corrige_valable),
              c.pris)
        << c.texte;
}

namespace {

class Date_heure : public testing::Test {
 protected:
  void SetUp() override {
    Installe_saisie_dates();
    auto* l = new QVBoxLayout(&hote);
    avant = new QPushButton(QStringLiteral("avant"), &hote);
    heure = new QTimeEdit(&hote);
    heure->setDisplayFormat(QStringLiteral("HH:mm"));
    heure->setKeyboardTracking(false);
    date = new QDateEdit(&hote);
    date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    date->setCalendarPopup(true);
    date->setDateRange(QDate(2000, 1, 1), QDate(2255, 12, 31));
    date->setKeyboardTracking(false);
    apres = new QPushButton(QStringLiteral("après"), &hote);
    for (QWidget* w : {static_cast<QWidget*>(avant), static_cast<QWidget*>(heure),
                       static_cast<QWidget*>(date), static_cast<QWidget*>(apres)})
      l->addWidget(w);
    QObject::connect(heure, &QTimeEdit::timeChanged, [this] { ++changements; });
    QObject::connect(date, &QDateEdit::dateChanged, [this] { ++changements; });
    hote.resize(300, 200);
    hote.show();
    QApplication::setActiveWindow(&hote);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&hote));
  }

  QWidget hote;
  QPushButton *avant = nullptr, *apres = nullptr;
  QTimeEdit* heure = nullptr;
  QDateEdit* date = nullptr;
  int changements = 0;
};

}  // namespace

// From 10:20 and 01/04/2007, each entry then digits, then Tab until the
// editor is left.
TEST_F(Date_heure, CeQuiEstTapeRemplaceLaSectionChoisie) {
  enum Entree { Tab = -1, Retour_tab = -2 };  // else the section clicked
  // Told at a key, or when the editor is left.
  const char* const Touche = "Heure de 00:00 à 23:59";
  const char* const Sortie = "Date du 01/01/2000 au 31/12/2255 : la date n'a pas changé";
  const struct {
    bool est_date;
    int entree;
    const char* tape;
    const char* montre;
    const char* refus = nullptr;
  } cas[] = {
      {false, 0, "07", "07:20"},
      {false, 1, "45", "10:45"},
      {false, 0, "2359", "23:59"},
      // One past: the key that would make 24 or 60 is refused aloud.
      {false, 0, "24", "02:20", Touche},
      {false, 1, "60", "10:06", Touche},
      {false, 1, "a", "10:20", Touche},
      {false, Tab, "0815", "08:15"},
      {true, 0, "25", "25/04/2007"},
      {true, 1, "12", "01/12/2007"},
      {true, 2, "2255", "01/04/2255"},
      {true, 2, "2000", "01/04/2000"},
      // A year past the range is not taken as the nearest date.
      {true, 2, "2256", "01/04/2007", Sortie},
      {true, 2, "1999", "01/04/2007", Sortie},
      {true, Retour_tab, "2010", "01/04/2010"},
  };
  for (const auto& c : cas) {
    QDateTimeEdit* e = c.est_date ? static_cast<QDateTimeEdit*>(date) : heure;
    SCOPED_TRACE(std::string(c.est_date ? "date" : "heure") + " entrée " +
                 std::to_string(c.entree) + " tapé " + c.tape);
    heure->setTime(QTime(10, 20));
    date->setDate(QDate(2007, 4, 1));
    Cache_refus();
    changements = 0;
    if (c.entree == Retour_tab) {
      apres->setFocus();
      QTest::keyClick(apres, Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
      (c.est_date ? heure : static_cast<QWidget*>(avant))->setFocus();
      if (c.entree == Tab)
        QTest::keyClick(avant, Qt::Key_Tab);
      else
        Clique_section(e, c.entree);
    }
    ASSERT_TRUE(e->hasFocus());
    QTest::keyClicks(e, QString::fromLatin1(c.tape));
    EXPECT_EQ(Refus_montre().toStdString(), c.refus == Touche ? Touche : "");
    Quitte_par_tab(e);
    EXPECT_EQ(e->text().toStdString(), c.montre);
    EXPECT_EQ(changements, e->text() == (c.est_date ? "01/04/2007" : "10:20") ? 0 : 1);
    EXPECT_EQ(Refus_montre().toStdString(), c.refus ? c.refus : "");
  }
}

// A click inside a section selects it whether the editor had the focus or
// not; a drag keeps the selection it made.
TEST_F(Date_heure, UnClicChoisitSaSectionUnGlissementGardeSaSelection) {
  auto* ligne = date->findChild<QLineEdit*>();
  ASSERT_NE(ligne, nullptr);
  date->setDate(QDate(2007, 4, 1));
  avant->setFocus();
  Clique_section(date, 1);
  EXPECT_EQ(ligne->selectedText(), "04");
  Clique_section(date, 2);
  EXPECT_EQ(ligne->selectedText(), "2007");
  Clique_section(date, 0);
  EXPECT_EQ(ligne->selectedText(), "01");

  ligne->setCursorPosition(ligne->text().size());
  const QPoint fin = ligne->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
  ligne->setCursorPosition(0);
  const QPoint depart = ligne->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
  QTest::mousePress(ligne, Qt::LeftButton, {}, depart);
  QTest::mouseMove(ligne, fin);
  QTest::mouseRelease(ligne, Qt::LeftButton, {}, fin);
  EXPECT_EQ(ligne->selectedText(), "01/04/2007");
}

// Left by a click on another control, a year past the range is told and
// the date stays.
TEST_F(Date_heure, QuitteeParUnClicLaDateHorsBornesEstDite) {
  date->setDate(QDate(2007, 4, 1));
  avant->setFocus();
  Clique_section(date, 2);
  QTest::keyClicks(date, QStringLiteral("2256"));
  Cache_refus();
  changements = 0;
  QTest::mouseClick(apres, Qt::LeftButton);
  ASSERT_FALSE(date->hasFocus());
  EXPECT_EQ(date->date(), QDate(2007, 4, 1));
  EXPECT_EQ(changements, 0);
  EXPECT_EQ(Refus_montre(), "Date du 01/01/2000 au 31/12/2255 : la date n'a pas changé");
}
