// The time binder: an hour field and a minute field sharing their bytes
// with flags.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QTimeEdit>
#include <QWheelEvent>

#include "kit/Liaisons_controles.h"
#include "kit/Page.h"
#include "support/Banc_pages.h"

namespace {

constexpr int Zone = 4262;  // any free bytes of the image

class Heure : public Banc_pages {
 protected:
  void SetUp() override {
    Banc_pages::SetUp();
    heure = new QTimeEdit(&fenetre);
    liaisons.Heure(heure, A_config(Zone), A_config(Zone + 1), [this] { ++ecritures; });
    fenetre.show();
    QApplication::setActiveWindow(&fenetre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
  }
  // One notch of the wheel towards the user over the picker.
  void Tourne() {
    const QPointF centre = QPointF(heure->rect().center());
    QWheelEvent e(centre, heure->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(heure, &e);
  }
  QWidget fenetre;
  QTimeEdit* heure = nullptr;
  Drapeau_chargement chargement;
  Liaisons liaisons{chargement, &fenetre};
  int ecritures = 0;
};

}  // namespace

TEST_F(Heure, GardeLesAutresBitsEtNAffichePasPlusQue2359) {
  Octet(Zone) = 0xE0 | 25;
  Octet(Zone + 1) = 0xC0 | 60;
  liaisons.Charge();
  EXPECT_EQ(heure->time(), QTime(23, 59));
  EXPECT_EQ(heure->displayFormat(), "HH:mm");
  EXPECT_EQ(Octet(Zone), 0xE0 | 25);  // loading writes nothing
  EXPECT_EQ(Octet(Zone + 1), 0xC0 | 60);
  EXPECT_EQ(ecritures, 0);

  heure->setTime(QTime(7, 5));
  EXPECT_EQ(Octet(Zone), 0xE0 | 7);
  EXPECT_EQ(Octet(Zone + 1), 0xC0 | 5);
  EXPECT_EQ(ecritures, 1);

  // The wheel changes it only once it has the focus.
  fenetre.setFocus();
  Tourne();
  EXPECT_EQ(heure->time(), QTime(7, 5));
  heure->setFocus();
  ASSERT_TRUE(heure->hasFocus());
  Tourne();
  EXPECT_NE(heure->time(), QTime(7, 5));
  EXPECT_EQ(Octet(Zone) & 0xE0, 0xE0);
  EXPECT_EQ(QTime(Octet(Zone) & 0x1F, Octet(Zone + 1) & 0x3F), heure->time());
}
