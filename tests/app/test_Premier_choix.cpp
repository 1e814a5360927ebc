// What a click aims at stays put: on every installation and user page, the
// first choice of a record in each of its lists moves no control.
#include "kit/Pages.h"
#include "support/Banc_pages.h"

namespace {

struct Cas_page {
  bool installation;
  int onglet;
  const char* liste = nullptr;  // one of the lists the check must click
};

// Every tab that opens a page (the user menu's tabs 8 and 9 open the
// supervision window and the photo screens).
std::vector<Cas_page> Pages() {
  const std::map<int, const char*> installation = {
      {0, "bc_filaire"}, {5, "Select_ent_tech"}, {7, "Select_comm_X10"}, {14, "ComboNice"}};
  const std::map<int, const char*> utilisation = {
      {0, "Select_cycle_jour"}, {4, "Select_Util"}, {6, "indice_scenario"}};
  std::vector<Cas_page> p;
  for (int o = 0; o < 16; ++o)
    p.push_back({true, o, installation.contains(o) ? installation.at(o) : nullptr});
  for (int o : {0, 1, 2, 3, 4, 5, 6, 7, 10})
    p.push_back({false, o, utilisation.contains(o) ? utilisation.at(o) : nullptr});
  return p;
}

class Premier_choix : public Banc_pages, public testing::WithParamInterface<Cas_page> {};

}  // namespace

TEST_P(Premier_choix, LePremierChoixNeDeplaceAucunControle) {
  const Cas_page c = GetParam();
  f->resize(1280, 720);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  QWidget* page = Ouvre_page(c.installation, c.onglet);
  ASSERT_NE(page, nullptr);
  QStringList listes;
  EXPECT_EQ(Controles_deplaces_au_premier_choix(page, &listes).join(u' ').toStdString(), "");
  if (c.liste) EXPECT_TRUE(listes.contains(c.liste)) << listes.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pages, Premier_choix, testing::ValuesIn(Pages()),
                         [](const testing::TestParamInfo<Cas_page>& i) {
                           return std::string(i.param.installation ? "Installation_"
                                                                   : "Utilisation_") +
                                  std::to_string(i.param.onglet);
                         });
