// The wheel rule on every installation and user page, opened on a random
// image: a wheel turn over a control without focus edits nothing. And the
// long lists drop the number of rows they are given.
#include <QAbstractItemView>
#include <QComboBox>
#include <QRadioButton>

#include "kit/Pages.h"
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

struct Cas_liste {
  bool installation;
  int onglet;
  const char* liste;
  int lignes;
};

class Lignes_liste : public Banc_pages, public testing::WithParamInterface<Cas_liste> {};

}  // namespace

TEST_P(Lignes_liste, LaListeDeroulantSesLignes) {
  const Cas_liste c = GetParam();
  QWidget* page = Ouvre_page(c.installation, c.onglet);
  ASSERT_NE(page, nullptr);
  auto* liste = Controle<QComboBox>(page, c.liste);
  ASSERT_NE(liste, nullptr);
  ASSERT_GT(liste->count(), c.lignes);
  f->resize(1280, 1000);
  f->show();
  Montre(liste);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  liste->showPopup();
  QAbstractItemView* vue = liste->view();
  ASSERT_TRUE(Attend([vue] { return vue->isVisible(); }));
  EXPECT_EQ(vue->viewport()->height() / vue->sizeHintForRow(0), c.lignes);
  liste->hidePopup();
}

INSTANTIATE_TEST_SUITE_P(Pages, Lignes_liste,
                         testing::Values(Cas_liste{true, 15, "liste_num_entree", 20},
                                         Cas_liste{true, 15, "Liste_Fonctions_Entrees", 20},
                                         Cas_liste{true, 15, "liste_nom_sorties", 20},
                                         Cas_liste{true, 15, "liste_fonctions_sorties", 20},
                                         Cas_liste{false, 6, "indice_scenario", 40}),
                         [](const testing::TestParamInfo<Cas_liste>& i) {
                           return std::string(i.param.liste);
                         });
