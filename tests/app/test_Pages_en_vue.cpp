// Every page shown whole on the small screens the program runs on: each
// control of each window of the two page menus can be scrolled into view,
// and its status text reads whole.
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabBar>

#include "support/Banc_pages.h"

namespace {

struct Ecran {
  int largeur, hauteur;
};

class Pages_en_vue : public Banc_pages, public testing::WithParamInterface<Ecran> {};

}  // namespace

TEST_P(Pages_en_vue, ChaqueControleSeLaisseAmenerEnVue) {
  const Ecran e = GetParam();
  f->resize(e.largeur, e.hauteur);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  for (QRadioButton* menu : {f->RadioButton_Inst, f->RadioButton_Util}) {
    menu->click();
    QTabBar* b = menu == f->RadioButton_Inst ? f->PageControl2 : f->PageControl1;
    for (int i = 0; i < b->count(); ++i) {
      emit b->tabBarClicked(i);
      QMdiSubWindow* cadre = f->Zone_mdi()->currentSubWindow();
      ASSERT_NE(cadre, nullptr);
      QCoreApplication::processEvents();
      SCOPED_TRACE(b->tabText(i).toStdString());
      EXPECT_LE(cadre->height(), f->Zone_mdi()->viewport()->height());
      EXPECT_EQ(Controles_hors_de_vue(cadre->widget(), f->Zone_mdi()->viewport())
                    .join(u' ')
                    .toStdString(),
                "");
      EXPECT_EQ(Controles_superposes(cadre->widget()).join(u' ').toStdString(), "");
      // Its status text whole, as a plain label needs it.
      QLabel* statut = f->Panneaux[1];
      QLabel temoin(statut->text());
      temoin.setFrameShape(statut->frameShape());
      EXPECT_GE(statut->width(), temoin.sizeHint().width()) << statut->text().toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, Pages_en_vue, testing::Values(Ecran{1280, 720}, Ecran{1366, 768}),
                         [](const auto& i) {
                           return std::to_string(i.param.largeur) + "x" +
                                  std::to_string(i.param.hauteur);
                         });
