// The page menus on a screen 1366 pixels wide: every tab in sight, and a click
// on the chosen tab bringing its window to the front.
#include <gtest/gtest.h>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "app/Accueil.h"
#include "app/Demarrage.h"
#include "app/Main.h"
#include "kit/Pages.h"
#include "supervision/Exploitation.h"

namespace {

class Onglets : public testing::Test {
 protected:
  void SetUp() override {
    f = Cree_fenetres_depart();
    f->resize(1366, 768);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  }
  void TearDown() override { Detruit_fenetres_depart(); }
  // The sub-window in front of the others.
  QWidget* Devant() const {
    const auto l = f->Zone_mdi()->subWindowList(QMdiArea::StackingOrder);
    return l.isEmpty() ? nullptr : l.last()->widget();
  }
  TMainForm* f = nullptr;
};

}  // namespace

TEST_F(Onglets, ChaqueOngletEnVueA1366PixelsSansFleches) {
  for (QRadioButton* menu : {f->RadioButton_Inst, f->RadioButton_Util}) {
    menu->click();
    QTabBar* b = menu == f->RadioButton_Inst ? f->PageControl2 : f->PageControl1;
    SCOPED_TRACE(menu->text().toStdString());
    QCoreApplication::processEvents();
    EXPECT_EQ(f->width(), 1366);
    EXPECT_EQ(b->count(), menu == f->RadioButton_Inst ? 16 : 11);
    for (QToolButton* fleche : b->findChildren<QToolButton*>()) EXPECT_FALSE(fleche->isVisible());
    // Room to spare for a display whose font runs a tenth wider than here.
    EXPECT_LE(b->tabRect(b->count() - 1).right() * 11 / 10, b->width());
    for (int i = 0; i < b->count(); ++i) {
      const QRect r = b->tabRect(i);
      EXPECT_TRUE(b->rect().contains(r)) << b->tabText(i).toStdString();
      EXPECT_GE(r.width(), b->fontMetrics().horizontalAdvance(b->tabText(i)))
          << b->tabText(i).toStdString();
    }
    // The tabs are a row of their own under the buttons, across the window.
    EXPECT_GE(b->width(), f->width() - 16);
    EXPECT_GE(f->SpeedBar->height(), b->height() + f->Changer_util->height());
  }
}

TEST_F(Onglets, UnClicSurLOngletChoisiRameneSaFenetreDevant) {
  f->RadioButton_Util->click();
  emit f->PageControl1->tabBarClicked(8);  // "Exploitation"
  ASSERT_NE(Form_Exploitation, nullptr);
  EXPECT_EQ(Devant(), Form_Exploitation);
  // The connection puts the welcome window in front.
  Form_Accueil->Maximise();
  f->Zone_mdi()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(Form_Accueil->parentWidget()));
  ASSERT_EQ(Devant(), Form_Accueil);
  emit f->PageControl1->tabBarClicked(8);
  EXPECT_EQ(Devant(), Form_Exploitation);
  ASSERT_NE(f->Zone_mdi()->activeSubWindow(), nullptr);
  EXPECT_EQ(f->Zone_mdi()->activeSubWindow()->widget(), Form_Exploitation);
  EXPECT_EQ(f->Texte_statut(1), QStringLiteral("Visualisation et exploitation générale de toute "
                                               "l'installation domotique"));

  // A page whose window was closed while its tab stayed chosen comes back.
  f->RadioButton_Inst->click();
  ASSERT_EQ(Page_active, 4);
  Ferme_page_active();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(Page_active, 0);
  emit f->PageControl2->tabBarClicked(0);
  EXPECT_EQ(Page_active, 4);
}
