// Every installation and user page, opened on a random image, the way a
// keyboard user meets it: each bar that edits a value is reached by Tab and
// moved by its keys as a drag moves it; each date and time editor, clicked
// on a section, takes the digits typed there.
#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>

#include "core/Config_centrale.h"
#include "core/Regles_telephonie.h"
#include "support/Banc_pages.h"

namespace {

// What a user does first so that the page's bars and editors are enabled:
// the first item of a list chosen, or a control clicked.
struct Geste_prep {
  enum { Choix, Clic } genre;
  const char* nom;
  int index = 0;  // the item chosen
};

struct Cas_page {
  bool installation;
  int onglet;
  // Stages of the user's first gestures; the checks run after each.
  std::vector<std::vector<Geste_prep>> etapes = {};
  // Bars and editors checked, in the page's order.
  QStringList barres = {};
  QStringList dates = {};
  // Bars whose move stores nothing (another control stores their value).
  QStringList sans_stockage = {};
  // Bytes set in the random image before the page opens.
  void (*image)() = nullptr;
};

void PrintTo(const Cas_page& c, std::ostream* os) {
  *os << (c.installation ? "installation " : "utilisation ") << c.onglet;
}

void Prepare(QWidget* page, const std::vector<Geste_prep>& gestes) {
  for (const Geste_prep& g : gestes) {
    SCOPED_TRACE(g.nom);
    QWidget* w = page->findChild<QWidget*>(QString::fromLatin1(g.nom));
    ASSERT_NE(w, nullptr);
    if (g.genre == Geste_prep::Clic) {
      if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->click();
      else
        QTest::mouseClick(w, Qt::LeftButton);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      c->setCurrentIndex(g.index);
      emit c->activated(g.index);
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
      l->setCurrentRow(g.index);
    } else {
      ADD_FAILURE() << "ni liste ni boîte";
    }
  }
}

// Slot ends three hours apart in daily cycle 1, so that moving one by an
// hour keeps the order; slot 8 ends at 23:59.
void Cycle_espace() {
  uint8_t* c = Config_centrale.Cycles_jour;
  for (int s = 0; s < 8; ++s) {
    c[2 * s] = uint8_t((c[2 * s] & 0xE0) | (s < 7 ? 2 + 3 * s : 23));
    c[2 * s + 1] = s < 7 ? 0 : 59;
  }
}
// X10 command 1 drives an output with its own command, dimmed, on its
// change to OFF.
void Commande_X10_variation() {
  Config_centrale.Commandes_X10[0] = 60;
  Config_centrale.Commandes_X10[1] = uint8_t((Config_centrale.Commandes_X10[1] & 0x10) | 0xE5);
}
// The central unit, allowed to answer, counts the rings (no double call).
void Sonneries_comptees() { Config_centrale.Param_telephone[param_tel::Appel_aut] &= 0x7F; }
// Technical input 8 is a humidity probe: its threshold bar is enabled.
void Entree_humidite() {
  Octets_config()[6849 + 9] = 8;
  Octets_config()[2827 + 18 * 7] = 0x87;
}
// Program 1 of the output and surveillance programs processes the end of
// its slot (its end picker enabled).
void Fin_de_tranche_traitee() {
  Config_centrale.Programmes_universelles[2] &= 0x7F;
  Config_centrale.Programmes_surveillance[2] &= 0x7F;
}
// Calendar command 1 on a valid date.
void Commande_datee() {
  uint8_t* c = Config_centrale.Calendrier;
  c[0] = 8;
  c[1] = uint8_t((c[1] & 0xF0) | 12);
  c[2] = uint8_t((c[2] & 0xC0) | 25);
  c[3] = uint8_t((c[3] & 0xC0) | 7);
  c[4] = uint8_t((c[4] & 0xC0) | 45);
}

constexpr auto Choix = Geste_prep::Choix;
constexpr auto Clic = Geste_prep::Clic;

std::vector<Cas_page> Pages() {
  return {
      {true, 0},
      {true, 1},
      {true, 2},
      {true, 3, {{{Choix, "Indice_bc"}, {Clic, "Delai_1_bc"}}}, {"Reglage_action_bc"}},
      {true,
       4,
       {{{Choix, "Select_gr"}, {Clic, "Delai_Sortie"}},
        {{Clic, "En_Surv_Scen"}},
        {{Clic, "Sir_Gr"}},
        {{Clic, "Val_sir_syst_int"}}},
       {"Reglage_Delai_G", "Reglage_Rip_Scenario", "Reglage_Scenario", "Reglage_Sir_Gache",
        "Reglage_Sir_Com"}},
      {true,
       5,
       {{{Choix, "Select_ent_tech", 7}}, {{Clic, "Scenar1"}}},
       {"Reglage_seuil_Scroll", "Reglage_voc_Scroll", "Reglage_Scenario"},
       {},
       {},
       Entree_humidite},
      {true, 6, {{{Clic, "Val_temp_aux_1"}}}, {"Reglage_tempo_aux"}},
      {true,
       7,
       {{{Clic, "House_X10_aux_1"}},
        {{Choix, "Select_comm_X10"}, {Clic, "Code_house"}},
        {{Clic, "Etat_ON"}},
        {{Clic, "Code_House_Search"}}},
       {"Reglage_X10_Aux", "Reglage_varia_OFF", "Reglage_X10", "Reglage_varia_ON",
        "Search_ScrollBar"},
       {},
       // The search code is the page's own, not the image's.
       {"Search_ScrollBar"},
       Commande_X10_variation},
      {true,
       8,
       {{{Choix, "Select_ent_sonde"}}},
       {"Reglage_decal_Scroll", "Reglage_Seuil_S1_Scroll", "Reglage_Scenario_S1",
        "Reglage_Seuil_S2_Scroll", "Reglage_Scenario_S2"}},
      {true,
       9,
       {},
       {"Reglage_THG", "Reglage_Cal_Scroll", "Reglage_temps_climat_Scroll", "Courbe_Scroll",
        "Limiteur_Scroll", "Reglage_ch_univ"}},
      {true,
       10,
       {{{Clic, "Val_seuil_1"}},
        {{Clic, "Scenar1_S1"}},
        {{Clic, "Val_seuil_2"}},
        {{Clic, "Scenar1_S2"}}},
       {"Reglage_Seuil_Scroll", "Reglage_Scenario_S1", "Reglage_Seuil_2_Scroll",
        "Reglage_Scenario_S2"}},
      {true,
       11,
       {{{Clic, "pnl_Conso_Cl_Z3"}}},
       {"Reglage_sect_Scroll", "Reglage_horl", "scroll_Conso"}},
      {true,
       12,
       {{{Clic, "Sonneries_aut"}}},
       {"Reglage_sonnerie_Scroll", "Reglage_Scenario"},
       {},
       {},
       Sonneries_comptees},
      {true,
       13,
       {},
       {"Reglage_timer1", "Reglage_timer2", "Reglage_timer3", "Reglage_timer4", "Reglage_timer5",
        "Reglage_timer6", "Reglage_timer7", "Reglage_timer8"}},
      {true,
       14,
       {{{Choix, "ComboNice"}}},
       {"Reglage_aux_nice", "Reglage_Scenario_dtmf", "Reglage_Carillon_Scenario",
        "Reglage_delai_radar_Scroll", "Reglage_Scenario"}},
      {true, 15},
      {false,
       0,
       {{{Choix, "Select_cycle_jour"}}},
       {},
       {"T1_fin", "T2_fin", "T3_fin", "T4_fin", "T5_fin", "T6_fin", "T7_fin"},
       {},
       Cycle_espace},
      {false, 1, {{{Clic, "Abs_Ch_Z5"}}}, {"Reglage_consigne_Scroll"}},
      {false,
       2,
       {{{Choix, "Select_Pas"}}},
       {},
       {"from_time_aux", "to_time_aux"},
       {},
       Fin_de_tranche_traitee},
      {false,
       3,
       {{{Choix, "ComboBox1"}}},
       {},
       {"from_time_aux", "to_time_aux"},
       {},
       Fin_de_tranche_traitee},
      {false, 4, {{{Choix, "Select_Pas"}}}, {}, {"from_time_aux", "to_time_aux"}},
      {false,
       5,
       {{{Choix, "Select_commande"}}},
       {},
       {"Date_commande", "Heure_commande"},
       {},
       Commande_datee},
      {false,
       6,
       {{{Choix, "indice_scenario"}, {Clic, "Tempo_scen"}}, {{Clic, "Aux_Tempo_Scenar"}}},
       {"Reglage_Scenario", "Reglage_Tempo_Aux"}},
      {false, 7},
      // The drawings: the angle of the next object and the zoom of the plan,
      // which a save of the plans stores.
      {false,
       10,
       {},
       {"scroll_UtilDessins_Edition_Angle", "scroll_UtilDessins_Edition_ZoomEcran"},
       {},
       {"scroll_UtilDessins_Edition_Angle", "scroll_UtilDessins_Edition_ZoomEcran"}},
  };
}

class Clavier_page : public Banc_pages, public testing::WithParamInterface<Cas_page> {
 protected:
  // Opens the page and runs `verifie` after each stage of the user's first
  // gestures; the names it returns, each once, in order.
  QStringList Apres_chaque_etape(const std::function<QStringList(QWidget*)>& verifie) {
    const Cas_page c = GetParam();
    Image_aleatoire(uint32_t(2000 + 100 * c.installation + c.onglet));
    if (c.image) c.image();
    QWidget* page = Ouvre_page(c.installation, c.onglet);
    EXPECT_NE(page, nullptr);
    if (!page) return {};
    QStringList vus;
    auto etapes = c.etapes;
    if (etapes.empty()) etapes.emplace_back();
    for (const auto& e : etapes) {
      Prepare(page, e);
      for (const QString& n : verifie(page))
        if (!vus.contains(n)) vus << n;
    }
    return vus;
  }
};

std::string Nom_cas(const testing::TestParamInfo<Cas_page>& i) {
  return std::string(i.param.installation ? "Installation_" : "Utilisation_") +
         std::to_string(i.param.onglet);
}

}  // namespace

TEST_P(Clavier_page, LesBarresVontAuClavierCommeALaSouris) {
  const Cas_page c = GetParam();
  const QStringList vues = Apres_chaque_etape(
      [&](QWidget* page) { return Verifie_barres_clavier(page, c.sans_stockage); });
  EXPECT_EQ(vues.join(u' ').toStdString(), c.barres.join(u' ').toStdString());
}

TEST_P(Clavier_page, UnClicSurUneSectionPuisDesChiffresLaRemplacent) {
  const QStringList vus =
      Apres_chaque_etape([&](QWidget* page) { return Verifie_dates_heures(page); });
  EXPECT_EQ(vus.join(u' ').toStdString(), GetParam().dates.join(u' ').toStdString());
}

INSTANTIATE_TEST_SUITE_P(Pages, Clavier_page, testing::ValuesIn(Pages()), Nom_cas);
