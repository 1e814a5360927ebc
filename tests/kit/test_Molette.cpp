// The mouse wheel over a control that edits a value, bound or not (combo and
// spin boxes, time editor, slider, scroll bar): without focus the page
// scrolls and no value changes; with focus the turn is a change like another.
// The page's own scroll bar still takes the wheel.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "kit/Controles_page.h"
#include "kit/Liaisons_controles.h"
#include "kit/Molette.h"
#include "kit/Page.h"
#include "support/Banc_pages.h"

namespace {

constexpr int Zone = 4262;  // any free bytes of the image

class Molette : public Banc_pages {
 protected:
  void SetUp() override {
    Banc_pages::SetUp();
    fenetre.resize(300, 200);
    defilement = new QScrollArea(&fenetre);
    defilement->setGeometry(0, 0, 300, 200);
    auto* fond = new QWidget;
    auto* l = new QVBoxLayout(fond);
    combo = Liste_deroulante("Combo", {"0", "1", "2", "3", "4"});
    spin = new QSpinBox;
    libre = Liste_deroulante("Libre", {"a", "b", "c"});
    // Controls no binder knows: the rule covers them as the program installs it.
    Installe_regle_molette();
    barre = new QScrollBar(Qt::Horizontal);
    curseur = new QSlider(Qt::Horizontal);
    heure = new QTimeEdit(QTime(12, 0));
    for (QAbstractSlider* b :
         {static_cast<QAbstractSlider*>(barre), static_cast<QAbstractSlider*>(curseur)}) {
      b->setRange(0, 100);
      b->setValue(50);
    }
    for (QWidget* w : {static_cast<QWidget*>(combo), static_cast<QWidget*>(spin),
                       static_cast<QWidget*>(libre), static_cast<QWidget*>(barre),
                       static_cast<QWidget*>(curseur), static_cast<QWidget*>(heure)})
      l->addWidget(w);
    l->addSpacing(2000);
    defilement->setWidget(fond);
    liaisons.Champ(combo, A_config(Zone), 0, 3);
    liaisons.Nombre(spin, A_config(Zone + 1), Echelle{1, 0, 100});
    Octet(Zone) = 2;
    Octet(Zone + 1) = 50;
    liaisons.Charge();
    fenetre.show();
    QApplication::setActiveWindow(&fenetre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
  }

  // One notch of the wheel over the middle of `w`, towards the user.
  static void Tourne(QWidget* w) {
    const QPointF centre = QPointF(w->rect().center());
    QWheelEvent e(centre, w->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
  }

  QWidget fenetre;
  QScrollArea* defilement = nullptr;
  QComboBox* combo = nullptr;
  QSpinBox* spin = nullptr;
  QComboBox* libre = nullptr;
  QScrollBar* barre = nullptr;
  QSlider* curseur = nullptr;
  QTimeEdit* heure = nullptr;
  Drapeau_chargement chargement;
  Liaisons liaisons{chargement, &fenetre};
};

}  // namespace

TEST_F(Molette, SansFocusLaPageDefileEtRienNeChange) {
  int choix_libre = 0;
  QObject::connect(libre, &QComboBox::activated, [&choix_libre] { ++choix_libre; });
  fenetre.setFocus();
  QWidget* controles[] = {combo, spin, libre, barre, curseur, heure};
  for (QWidget* w : controles) {
    SCOPED_TRACE(w->metaObject()->className());
    EXPECT_FALSE(w->hasFocus());
    // The wheel never gives the focus.
    EXPECT_NE(w->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus);
    const auto avant = Image();
    const int position = defilement->verticalScrollBar()->value();
    Tourne(w);
    EXPECT_EQ(Differences(avant), std::vector<int>{});
    EXPECT_GT(defilement->verticalScrollBar()->value(), position);
  }
  EXPECT_EQ(combo->currentIndex(), 2);
  EXPECT_EQ(spin->value(), 50);
  EXPECT_EQ(libre->currentIndex(), 0);
  EXPECT_EQ(choix_libre, 0);
  EXPECT_EQ(barre->value(), 50);
  EXPECT_EQ(curseur->value(), 50);
  EXPECT_EQ(heure->time(), QTime(12, 0));

  // The page's own bar is no value: the wheel over it scrolls.
  const int position = defilement->verticalScrollBar()->value();
  Tourne(defilement->verticalScrollBar());
  EXPECT_GT(defilement->verticalScrollBar()->value(), position);
}

TEST_F(Molette, AvecLeFocusLaMoletteEcrit) {
  combo->setFocus();
  ASSERT_TRUE(combo->hasFocus());
  Tourne(combo);
  EXPECT_EQ(Octet(Zone), 3);
  spin->setFocus();
  ASSERT_TRUE(spin->hasFocus());
  Tourne(spin);
  EXPECT_EQ(Octet(Zone + 1), 49);
  curseur->setFocus();
  Tourne(curseur);
  EXPECT_NE(curseur->value(), 50);
  EXPECT_EQ(defilement->verticalScrollBar()->value(), 0);
}

// A bar or slider takes the focus by Tab and by a click, as other controls
// that edit a value; a scroll area's own bars do not.
TEST_F(Molette, LesBarresPrennentLeFocusParTabEtClic) {
  for (QWidget* w : {static_cast<QWidget*>(barre), static_cast<QWidget*>(curseur)})
    EXPECT_EQ(w->focusPolicy(), Qt::StrongFocus) << w->metaObject()->className();
  EXPECT_EQ(defilement->verticalScrollBar()->focusPolicy(), Qt::NoFocus);
  libre->setFocus();
  QTest::keyClick(libre, Qt::Key_Tab);
  EXPECT_TRUE(barre->hasFocus());
  fenetre.setFocus();
  QTest::mouseClick(barre, Qt::LeftButton, {}, QPoint(barre->width() / 2, barre->height() / 2));
  EXPECT_TRUE(barre->hasFocus());
}

// Each key moves the thumb the way it points, as the bar is drawn.
TEST(Touches_barre, LePouceVaOuLaTouchePointe) {
  using A = QAbstractSlider;
  const struct {
    Qt::Orientation sens;
    bool renversee;  // drawn upside down: its maximum at its top or left
    int touche;
    int action;
  } cas[] = {
      {Qt::Horizontal, false, Qt::Key_Left, A::SliderSingleStepSub},
      {Qt::Horizontal, false, Qt::Key_Right, A::SliderSingleStepAdd},
      {Qt::Horizontal, false, Qt::Key_Up, A::SliderSingleStepSub},
      {Qt::Horizontal, false, Qt::Key_Down, A::SliderSingleStepAdd},
      {Qt::Horizontal, false, Qt::Key_PageUp, A::SliderPageStepSub},
      {Qt::Horizontal, false, Qt::Key_PageDown, A::SliderPageStepAdd},
      {Qt::Horizontal, false, Qt::Key_Home, A::SliderToMinimum},
      {Qt::Horizontal, false, Qt::Key_End, A::SliderToMaximum},
      {Qt::Vertical, false, Qt::Key_Up, A::SliderSingleStepSub},
      {Qt::Vertical, false, Qt::Key_Down, A::SliderSingleStepAdd},
      {Qt::Vertical, false, Qt::Key_PageUp, A::SliderPageStepSub},
      {Qt::Vertical, false, Qt::Key_Home, A::SliderToMinimum},
      {Qt::Vertical, true, Qt::Key_Up, A::SliderSingleStepAdd},
      {Qt::Vertical, true, Qt::Key_Down, A::SliderSingleStepSub},
      {Qt::Vertical, true, Qt::Key_PageUp, A::SliderPageStepAdd},
      {Qt::Vertical, true, Qt::Key_Home, A::SliderToMaximum},
      {Qt::Vertical, true, Qt::Key_End, A::SliderToMinimum},
      {Qt::Horizontal, true, Qt::Key_Left, A::SliderSingleStepAdd},
      {Qt::Horizontal, false, Qt::Key_Tab, A::SliderNoAction},
      {Qt::Horizontal, false, Qt::Key_5, A::SliderNoAction},
  };
  for (const auto& c : cas) {
    QScrollBar b(c.sens);
    b.setInvertedAppearance(c.renversee);
    EXPECT_EQ(Action_touche_barre(&b, c.touche), c.action)
        << (c.sens == Qt::Vertical ? "verticale" : "horizontale")
        << (c.renversee ? " renversée" : "") << " touche "
        << QKeySequence(c.touche).toString().toStdString();
  }
}
