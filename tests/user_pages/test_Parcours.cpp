/*
 * Walks every user-programming tab on random configuration images, clicking and selecting all a
 * user can, and checks that browsing alone writes no byte. Each tab is reopened through
 * Rouvre_utilisation, so it loads from the image. Each page pointer is checked before use.
 * Differences compares the image, after the last page is closed, with the copy taken before.
 */
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "Banc_util.h"
#include "kit/Cases_programmes.h"
#include "kit/Cases_utilisateurs.h"
#include "kit/Graphe_semaine.h"
#include "user_pages/Util_Calend.h"
#include "user_pages/Util_Ch_Cl.h"
#include "user_pages/Util_Ctrl_Acces.h"
#include "user_pages/Util_Prog_Aux.h"
#include "user_pages/Util_Prog_Ch.h"
#include "user_pages/Util_Prog_Surv.h"
#include "user_pages/Util_Scenarios.h"

namespace {

class Parcours : public Banc_util {
 protected:
  // Every selection of a combo box, as the user picks them.
  static void Toutes(QComboBox* c) {
    for (int i = 0; i < c->count(); ++i) Choisit(c, i);
  }
  // grab renders the graph offscreen, running its paint code without the window being shown.
  static void Dessine(Graphe_semaine* g) { (void)g->grab(); }
};

}  // namespace

TEST_F(Parcours, UneImageQuelconqueParcourueNeChangeAucunOctet) {
  // Three seeds give three different images. SCOPED_TRACE names the seed in any failure.
  for (uint32_t graine : {7u, 8u, 9u}) {
    SCOPED_TRACE(graine);
    Image_aleatoire(graine);
    const auto avant = Image();

    Rouvre_utilisation(1);
    auto* c = Form_Util_Ch_Cl;
    ASSERT_NE(c, nullptr);
    // Shift-clicks add every set-point panel to the selection, but the bar is never dragged.
    for (QLabel* l : c->Consigne) Clic(l, Qt::ShiftModifier);

    Rouvre_utilisation(0);
    auto* h = Form_Util_Prog_Ch;
    ASSERT_NE(h, nullptr);
    Toutes(h->Select_cycle_jour);
    Toutes(h->Select_zone_heb);
    Dessine(h->Graphe);

    Rouvre_utilisation(2);
    auto* a = Form_Util_Prog_Aux;
    ASSERT_NE(a, nullptr);
    // Both banks of auxiliary programs, each with steps 1 to 16 and then all steps shown.
    for (QRadioButton* banque : {a->Aff_25_48, a->Aff_1_24}) {
      banque->click();
      Toutes(a->Prog.choix);
      for (int q = 1; q <= 16; ++q) a->Programmes.affichage->Aff_Pas(q)->click();
      a->Programmes.affichage->Aff_Pas_Tous->click();
      Dessine(a->Graphe);
    }

    Rouvre_utilisation(3);
    auto* s = Form_Util_Prog_Surv;
    ASSERT_NE(s, nullptr);
    Toutes(s->Prog.choix);
    for (int q = 1; q <= 16; ++q) s->Programmes.affichage->Aff_Pas(q)->click();
    Dessine(s->Graphe);

    Rouvre_utilisation(4);
    auto* acces = Form_Util_Ctrl_Acces;
    ASSERT_NE(acces, nullptr);
    Toutes(acces->Select_Util);
    Toutes(acces->Prog.choix);
    Toutes(acces->Aff_Util);
    Dessine(acces->Graphe);

    Rouvre_utilisation(5);
    auto* cal = Form_Util_Calend;
    ASSERT_NE(cal, nullptr);
    Toutes(cal->Select_commande);

    Rouvre_utilisation(6);
    auto* scen = Form_Util_Scenarios;
    ASSERT_NE(scen, nullptr);
    Toutes(scen->indice_scenario);

    // The last page is closed before comparing, so anything written on closing is counted too.
    Ferme_page_active();
    EXPECT_EQ(Differences(avant), std::vector<int>{});
  }
}
