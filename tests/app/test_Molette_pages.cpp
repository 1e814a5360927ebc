// The wheel rule on every installation and user page, opened on a random
// image: a wheel turn over a control without focus edits nothing. And on
// every window a long list drops a screenful at most.
#include <QAbstractItemView>
#include <QComboBox>
#include <QRadioButton>
#include <QScrollBar>

#include "kit/Pages.h"
#include "screens/Ecrans_exemple.h"
#include "screens/Exploit_Perso.h"
#include "supervision/Exploitation.h"
#include "support/Attente.h"
#include "support/Banc_pages.h"

namespace {

struct Cas_page {
  bool installation;
  int onglet;
  const char* clic = nullptr;  // clicked first, to show the page's controls
};

// Every tab that opens a page (the user menu's tabs 8 and 9 open the
// supervision window and the photo screens).
std::vector<Cas_page> Pages() {
  std::vector<Cas_page> p;
  for (int o = 0; o < 16; ++o) p.push_back({true, o});
  for (int o : {0, 1, 2, 3, 4, 5, 6, 7, 10})
    p.push_back({false, o, o == 1 ? "Abs_Ch_Z5" : nullptr});  // its bar shows for a set point
  return p;
}

class Molette_page : public Banc_pages, public testing::WithParamInterface<Cas_page> {};

}  // namespace

TEST_P(Molette_page, SansFocusLaMoletteNeChangeRien) {
  const Cas_page c = GetParam();
  Image_aleatoire(uint32_t(1000 + 100 * c.installation + c.onglet));
  QWidget* page = Ouvre_page(c.installation, c.onglet);
  ASSERT_NE(page, nullptr);
  if (c.clic) QTest::mouseClick(Controle(page, c.clic), Qt::LeftButton);
  Verifie_molette(page);
}

INSTANTIATE_TEST_SUITE_P(Pages, Molette_page, testing::ValuesIn(Pages()),
                         [](const testing::TestParamInfo<Cas_page>& i) {
                           return std::string(i.param.installation ? "Installation_"
                                                                   : "Utilisation_") +
                                  std::to_string(i.param.onglet);
                         });

namespace {

// Every window that holds controls: the pages, the supervision window and a
// photo screen (user tab 9, opened from its gallery).
std::vector<Cas_page> Fenetres() {
  std::vector<Cas_page> p = Pages();
  p.push_back({false, 8});
  p.push_back({false, 9});
  return p;
}

class Lignes_liste : public Banc_pages, public testing::WithParamInterface<Cas_page> {
 protected:
  QWidget* Ouvre_fenetre(const Cas_page& c) {
    if (c.installation || c.onglet < 8 || c.onglet > 9) return Ouvre_page(c.installation, c.onglet);
    if (c.onglet == 8) {
      Ouvre_page(false, 8);
      return Form_Exploitation;
    }
    Pose_ecran(0);
    Ouvre_page(false, 9);
    if (!Form_Exploit_Perso) return nullptr;
    Form_Exploit_Perso->Ouvre_ecran_perso(0);
    return Fenetres_ecrans[0];
  }
  void TearDown() override {
    if (Form_Exploit_Perso) delete Form_Exploit_Perso->parentWidget();
    Reinitialise_ecrans_perso();
    Banc_pages::TearDown();
  }
};

}  // namespace

// A long list drops a screenful at most: every combo box holding more than
// 20 items drops 20 rows or fewer and scrolls the rest, on a window as tall
// as the screen.
TEST_P(Lignes_liste, UneListeLongueDescendAuPlusVingtLignes) {
  const Cas_page c = GetParam();
  QWidget* fenetre = Ouvre_fenetre(c);
  ASSERT_NE(fenetre, nullptr);
  f->resize(1280, 1000);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  for (QComboBox* liste : fenetre->findChildren<QComboBox*>()) {
    if (liste->count() <= 20) continue;
    SCOPED_TRACE(liste->objectName().toStdString() + ", " + std::to_string(liste->count()) +
                 " lignes");
    Montre(liste);
    liste->showPopup();
    QAbstractItemView* vue = liste->view();
    ASSERT_TRUE(Attend([vue] { return vue->isVisible(); }));
    const int lignes = vue->viewport()->height() / vue->sizeHintForRow(0);
    EXPECT_LE(lignes, 20);
    EXPECT_GE(lignes, 10);
    EXPECT_TRUE(vue->verticalScrollBar()->isVisible());
    liste->hidePopup();
  }
}

INSTANTIATE_TEST_SUITE_P(Fenetres, Lignes_liste, testing::ValuesIn(Fenetres()),
                         [](const testing::TestParamInfo<Cas_page>& i) {
                           return std::string(i.param.installation ? "Installation_"
                                                                   : "Utilisation_") +
                                  std::to_string(i.param.onglet);
                         });
