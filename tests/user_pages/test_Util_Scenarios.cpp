/*
 * Tests the scenario page, opened as usage page 6, against each scenario's 32-byte record and its
 * 13-byte name slot. The helpers write raw bytes, pick a scenario so the page loads them, drive
 * the controls, and check bytes and widget states. Image snapshots compared with Differences
 * confirm that nothing outside the named offsets changes. Rules covered are exclusivity between
 * rows and between groups, loading without writing, zone overrides, the valve hiding zone 8,
 * delayed launch, Windows-1252 names, hover texts, the save round trip and layout on two screen
 * sizes.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <cstring>

#include "Banc_util.h"
#include "kit/Images.h"
#include "kit/Riposte.h"
#include "user_pages/Util_Scenarios.h"

namespace {

// Ouvre can be called again mid-test after bytes are changed (for example the valve bit at 3659)
// so the page rebuilds from them.
class Scenarios : public Banc_util {
 protected:
  void SetUp() override {
    Banc_util::SetUp();
    Ouvre();
  }
  void Ouvre() {
    Rouvre_utilisation(6);
    p = Form_Util_Scenarios;
    ASSERT_NE(p, nullptr);
  }
  // Scenarios count from 1 and combo rows from 0, so Scenario(1) picks row 0.
  void Scenario(int n) { Choisit(p->indice_scenario, n - 1); }
  QString Info() const { return f->fenetre_info->text(); }
  TForm_Util_Scenarios* p = nullptr;
};

// Fiche(5) = 4262 + 128 = 4390, and Fiche(48) = 4262 + 1504 = 5766.
int Fiche(int n) { return 4262 + 32 * (n - 1); }
// Nom(48) = 9205 + 611 = 9816, the start of the last 13-byte name slot.
int Nom(int n) { return 9205 + 13 * (n - 1); }

// The whole slot is zeroed first, so a name shorter than 13 bytes is followed by zeros; the copy
// itself adds no terminator.
void Ecrit_nom(int offset, const char* nom) {
  uint8_t* slot = Octets_config() + offset;
  std::memset(slot, 0, 13);
  std::memcpy(slot, nom, std::strlen(nom));
}

}  // namespace

TEST_F(Scenarios, ChaqueControleEcritSonChampEtRienDautre) {
  const int f = Fiche(5);
  using G = Geste;
  // Each row names a control, the gesture, the scenario, the first byte, the bytes before and the
  // bytes expected after, and for choices the row picked. For example memo_evts on 0x15 gives
  // 0x95, setting bit 7 only. Scenar_aux_ON_9 lands in f+1, which places outputs 1-8 in f+2, 9-16
  // in f+1 and 17-24 in f.
  const Cas_ecriture cas[] = {
      {"memo_evts", G::Coche, 5, f + 22, {0x15}, {0x95}},
      {"asserv_dif", G::Coche, 5, f + 13, {0xF0}, {0xF1}},
      {"ON_aux_maintien", G::Coche, 5, f + 13, {0x00}, {0x04}},
      {"OFF_aux_maintien", G::Coche, 5, f + 13, {0x0C}, {0x04}},
      {"Aux_Tempo_Scenar", G::Coche, 5, f + 13, {0x10}, {0x12}},
      {"Aux_Tempo_Aux", G::Coche, 5, f + 13, {0x12}, {0x10}},
      {"Scenar_aux_ON_9", G::Coche, 5, f + 0, {0, 0, 0}, {0x00, 0x01, 0x00}},
      {"Scenar_aux_OFF_24", G::Coche, 5, f + 3, {0, 0, 0}, {0x80, 0x00, 0x00}},
      {"Scenar_aux_DEV_17", G::Coche, 5, f + 6, {0, 0, 0}, {0x01, 0x00, 0x00}},
      {"Scenar_aux_Tempo_1", G::Coche, 5, f + 9, {0, 0, 0}, {0x00, 0x00, 0x01}},
      {"Scenar_aux_DEV_25_48", G::Coche, 5, f + 13, {0x00}, {0x20}},
      {"Scenar_aux_ON_1_24", G::Coche, 5, f + 13, {0xFF}, {0x7F}},
      {"RAZ_cp", G::Coche, 5, f + 23, {0x7F}, {0xFF}},
      {"RAZ_sce_1", G::Coche, 5, f + 30, {0x08}, {0x88}},
      {"RAZ_sce_2", G::Coche, 5, f + 30, {0x88}, {0x80}},
      {"Gache_3", G::Coche, 5, f + 16, {0x01}, {0x05}},
      {"Asserv_gache", G::Coche, 5, f + 17, {0x1D}, {0x9D}},
      {"Acquitt", G::Coche, 5, f + 25, {0x10}, {0x30}},
      {"Surv_Tempo", G::Coche, 5, f + 25, {0x00}, {0x10}},
      {"Surv_Imm", G::Coche, 5, f + 25, {0xFF}, {0xEF}},
      {"mode_non", G::Coche, 5, f + 25, {0xFF}, {0x3F}},
      {"mode_hiver", G::Coche, 5, f + 25, {0xCF}, {0x4F}},
      {"mode_ete", G::Coche, 5, f + 25, {0x0F}, {0x8F}},
      {"mode_H_G", G::Coche, 5, f + 25, {0x00}, {0xC0}},
      {"ECS_2", G::Coche, 5, f + 25, {0xF0}, {0xF2}},
      {"ECS_4", G::Coche, 5, f + 25, {0xFF}, {0xF7}},
      {"AsservCell", G::Choix, 5, f + 18, {0x05, 0x86}, {0x85, 0x06}, 1},
      {"AsservCell", G::Choix, 5, f + 18, {0x05, 0x06}, {0x05, 0x86}, 2},
      {"AsservCell", G::Choix, 5, f + 18, {0x85, 0x86}, {0x05, 0x06}, 0},
      {"En_Surv_ET", G::Coche, 5, f + 20, {0x00}, {0x80}},
      {"Hors_Surv_OU", G::Coche, 5, f + 21, {0xFF}, {0x7F}},
      {"asserv_mode_non", G::Coche, 5, f + 31, {0xC3}, {0x03}},
      {"asserv_hiver", G::Coche, 5, f + 31, {0x0F}, {0x4F}},
      {"asserv_H_G", G::Coche, 5, f + 31, {0x3F}, {0xFF}},
      {"Select_Ripostes", G::Choix, 5, f + 31, {0xF0}, {0xF8}, 8},
      {"Rip_al_sans_memo", G::Coche, 5, f + 31, {0x00}, {0x10}},
      {"Rip_al_avec_memo", G::Coche, 5, f + 31, {0xFF}, {0xEF}},
      {"Combo_Z8", G::Choix, 5, f + 24, {0x80}, {0xC5}, 12},
      {"Combo_Z1", G::Choix, 5, f + 17, {0x7F}, {0x01}, 1},
      {"Prog_aux_traite", G::Coche, 5, f + 30, {0x10}, {0x01}},
      {"Prog_En_Hors_non_traite", G::Coche, 5, f + 30, {0x04}, {0x40}},
      {"Prog_util_inch", G::Coche, 5, f + 30, {0x22}, {0x00}},
  };
  // For every case, the lambda loads the case's scenario and returns the page, under which the
  // named control is looked up.
  Verifie_ecritures(cas, [this](const Cas_ecriture& c) -> QWidget* {
    Scenario(c.fiche);
    return p;
  });
}

TEST_F(Scenarios, PageFermeeAvantUnChoix) {
  // 255 means no scenario is chosen. Until one is, the panels are disabled, and even direct clicks
  // must write no byte.
  EXPECT_EQ(p->Scenario_courant, 255);
  for (QWidget* w : {static_cast<QWidget*>(p->PanelAuto), static_cast<QWidget*>(p->PanelProg),
                     static_cast<QWidget*>(p->Edit_nom), static_cast<QWidget*>(p->memo_evts)})
    EXPECT_FALSE(w->isEnabled());
  EXPECT_EQ(p->indice_scenario->count(), 48);
  EXPECT_EQ(p->Select_Ripostes->count(), 9);
  const auto avant = Image();
  // The clicks bypass the disabled panels on purpose. The empty Differences list shows that they
  // do not write anything without a scenario.
  p->Ligne_ON->Case(1)->click();
  p->valid_nom_scenario->click();
  EXPECT_EQ(Differences(avant), std::vector<int>{});
  Scenario(1);
  EXPECT_TRUE(p->PanelAuto->isEnabled() && p->Edit_nom->isEnabled());
}

TEST_F(Scenarios, UneSortieDansUnSeulDesTroisEnsemblesParBanque) {
  const int f = Fiche(4);
  const struct {
    const char* nom;
    bool off_25_48;  // OFF row on "25-48", the others on "1-24 ou "
    uint8_t off_apres;
    bool off_coche;
  } cas[] = {{"meme banque", false, 0x00, false}, {"autre banque", true, 0x10, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // Bytes 0-13 hold the ON, OFF, release and timed rows plus the flag byte 13, so they are
    // cleared for a known start.
    for (int o = 0; o < 14; ++o) Octet(f + o) = 0;
    Octet(f + 5) = 0x10;  // OFF: output 5
    if (c.off_25_48) Octet(f + 13) = 0x40;
    Scenario(4);
    const auto avant = Image();
    // Output 5 is bit 4 of f+2, the ON byte for outputs 1-8. If OFF shows the same bank, OFF's bit
    // 0x10 at f+5 is cleared. If OFF shows bank 25-48, its bit means output 29 and is kept.
    p->Ligne_ON->Case(5)->click();
    EXPECT_EQ(Octet(f + 2), 0x10);
    EXPECT_EQ(Octet(f + 5), c.off_apres);
    EXPECT_EQ(p->Ligne_OFF->Case(5)->isChecked(), c.off_coche);
    for (int o : Differences(avant)) EXPECT_TRUE(o == f + 2 || o == f + 5) << o;
  }
  // The release row takes part in no rule.
  p->Ligne_DEV->Case(5)->click();
  EXPECT_TRUE(p->Ligne_ON->Case(5)->isChecked());
  EXPECT_EQ(Octet(f + 8), 0x10);

  // The timed row moved to the bank the ON row shows: the ON row gives up
  // the outputs the timed row holds, and the red boxes follow the bank.
  for (int o = 0; o < 14; ++o) Octet(f + o) = 0;
  Octet(f + 13) = 0x80 | 0x02;  // ON on 25-48, own time
  Octet(f + 2) = 0x03;          // ON: outputs 25 and 26
  Octet(f + 11) = 0x01;         // timed: output 1
  // Bytes 3579-3584 flag outputs that count minutes. Bit 0 of 3581 marks output 25, the first of
  // the 25-48 bank.
  for (int o = 3579; o < 3585; ++o) Octet(o) = 0;
  Octet(3579 + 2) = 0x01;  // output 25 counts minutes
  Scenario(4);
  // The timed row still shows bank 1-24, where output 1 counts no minutes, so the box keeps the
  // plain colour.
  EXPECT_EQ(Couleur_de(p->Ligne_Tempo->Case(1)), 0xBDEABBu);
  p->Ligne_Tempo->Bouton_25_48->click();
  // The bank button sets 0x10 in f+13. Timed output 1 now means 25, so ON's bit 0x01 is dropped
  // from f+2 (0x03 becomes 0x02), and box 1 takes the colour 0x0000FF.
  EXPECT_EQ(Octet(f + 13), 0x80 | 0x10 | 0x02);
  EXPECT_EQ(Octet(f + 2), 0x02);
  EXPECT_FALSE(p->Ligne_ON->Case(1)->isChecked());
  EXPECT_EQ(Couleur_de(p->Ligne_Tempo->Case(1)), 0x0000FFu);
  // Each output on its own time: no red box.
  p->Aux_Tempo_Aux->click();
  EXPECT_EQ(Couleur_de(p->Ligne_Tempo->Case(1)), 0xBDEABBu);
  EXPECT_FALSE(p->Reglage_Tempo_Aux->isEnabled());
}

TEST_F(Scenarios, ChargementMontreSansRienEcrire) {
  const int f = Fiche(9);
  Octet(f + 13) = 0x04 | 0x02 | 0x10;  // ON held, own time, timed row on 25-48
  Octet(f + 12) = 90;
  for (int o = 3579; o < 3585; ++o) Octet(o) = 0;
  Octet(3579 + 2) = 0x04;  // output 27 counts minutes
  // 0x80 | 0x10 shows the summer mode with timed surveillance. In f+31, 0x40 is winter and the low
  // bits 3 pick row 3 of Select_Ripostes.
  Octet(f + 25) = 0x80 | 0x10;
  Octet(f + 31) = 0x40 | 0x03;
  Octet(f + 30) = 0x11;  // both bits: processed shown
  Scenario(9);
  EXPECT_EQ(p->Ligne_ON->title(), QStringLiteral(" Forçage Universelles ON "));
  EXPECT_EQ(p->Ligne_OFF->title(), QStringLiteral(" Action Universelles OFF "));
  EXPECT_TRUE(p->Aux_Tempo_Scenar->isChecked());
  EXPECT_EQ(p->Reglage_Tempo_Aux->value(), 90);
  // Output 27 counts minutes, so 90 reads as 1H30. Later, 255 in seconds reads as 4' 15".
  EXPECT_EQ(p->Tempo_Aux_Min->text(), QStringLiteral("1H30"));
  // The timed row is on 25-48, so box 3 is output 27, which counts minutes, and box 2 (output 26)
  // does not.
  EXPECT_EQ(Couleur_de(p->Ligne_Tempo->Case(3)), 0x0000FFu);
  EXPECT_EQ(Couleur_de(p->Ligne_Tempo->Case(2)), 0xBDEABBu);
  EXPECT_EQ(p->Ligne_Tempo->Label_1_12->text(), QStringLiteral("25 à 36 :"));
  EXPECT_TRUE(p->mode_ete->isChecked());
  EXPECT_TRUE(p->Surv_Tempo->isChecked());
  EXPECT_TRUE(p->asserv_hiver->isChecked());
  EXPECT_EQ(p->Select_Ripostes->currentIndex(), 3);
  EXPECT_TRUE(Controle<QRadioButton>(p, "Prog_aux_traite")->isChecked());
  // The bar moved by the user stores its position.
  p->Reglage_Tempo_Aux->setValue(255);
  EXPECT_EQ(Octet(f + 12), 255);
  EXPECT_EQ(p->Tempo_Aux_Sec->text(), QStringLiteral("4'  15\""));
  // Unticking the hold clears 0x04 from f+13 (0x16 becomes 0x12), and the ON row's title switches
  // from forcing to action.
  p->ON_aux_maintien->click();
  EXPECT_EQ(Octet(f + 13), 0x02 | 0x10);
  EXPECT_EQ(p->Ligne_ON->title(), QStringLiteral(" Action Universelles ON "));
}

TEST_F(Scenarios, GroupesEnEtHorsSurveillanceExclusifs) {
  const int f = Fiche(2);
  Octet(f + 14) = 0x04;  // disarm group 3
  Octet(f + 29) = 0x81;  // condition: groups 1 and 8 disarmed
  Scenario(2);
  const auto avant = Image();
  // Ticking EN for group 3 sets bit 0x04 in f+15 and clears the same bit in f+14. HORS_surv_3
  // unticks as well.
  Controle<QCheckBox>(p, "EN_surv_3")->click();
  EXPECT_EQ(Octet(f + 15), 0x04);
  EXPECT_EQ(Octet(f + 14), 0x00);
  EXPECT_FALSE(Controle<QCheckBox>(p, "HORS_surv_3")->isChecked());
  Controle<QCheckBox>(p, "EN_surv_3")->click();  // unticking clears its own bit only
  EXPECT_EQ(Octet(f + 15), 0x00);
  Controle<QCheckBox>(p, "HORS_surv_3")->click();
  EXPECT_EQ(Octet(f + 14), 0x04);
  // The condition bytes follow the same rule: EN for group 8 sets 0x80 in f+28 and clears it in
  // f+29, so 0x81 becomes 0x01.
  Controle<QCheckBox>(p, "Asserv_EN_8")->click();
  EXPECT_EQ(Octet(f + 28), 0x80);
  EXPECT_EQ(Octet(f + 29), 0x01);
  EXPECT_FALSE(Controle<QCheckBox>(p, "Asserv_HORS_8")->isChecked());
  Controle<QCheckBox>(p, "Asserv_HORS_8")->click();
  EXPECT_EQ(Octet(f + 28), 0x00);
  EXPECT_EQ(Octet(f + 29), 0x81);
  // Strikes take part in no rule.
  Controle<QCheckBox>(p, "Gache_3")->click();
  EXPECT_EQ(Octet(f + 14), 0x04);
  for (int o : Differences(avant))
    EXPECT_TRUE(o == f + 14 || o == f + 15 || o == f + 16 || o == f + 28 || o == f + 29) << o;
}

TEST_F(Scenarios, DerogationsDeZone) {
  const int f = Fiche(1);
  const struct {
    uint8_t avant;
    int ligne;  // chosen, or -1: only loaded
    int montree;
    uint8_t apres;
  } cas[] = {
      {0x80, 7, 7, 0x80 | 0x1D},                         // "Cycle 3", bit 7 kept
      {0x00, 4, 4, 0x04},                                // "Confort"
      {0x85, 12, 12, 0x85 | 0x40}, {0x2D, -1, 9, 0x2D},  // cycle 5
      {0x0E, -1, 6, 0x0E},                               // kind 6, cycle 1: shown as stored
      {0x05, -1, 4, 0x05},                               // cycle 0
      {0x46, -1, -1, 0x46},                              // kind 6, cycle 8: row 13 does not exist
  };
  // Each case reloads scenario 1. Rows shown as -1 mean the stored value matches no row of
  // Combo_Z2, and loading alone must write nothing.
  for (const auto& c : cas) {
    SCOPED_TRACE(int(c.avant));
    Octet(f + 18) = c.avant;  // zone 2
    Scenario(1);
    QComboBox* z2 = Controle<QComboBox>(p, "Combo_Z2");
    // For loaded-only cases no row is picked, which checks that displaying a stored value does not
    // rewrite it.
    if (c.ligne >= 0) Choisit(z2, c.ligne);
    EXPECT_EQ(z2->currentIndex(), c.montree);
    EXPECT_EQ(Octet(f + 18), c.apres);
  }
}

TEST_F(Scenarios, Zone8AbsenteAvecLaVanneTroisVoies) {
  EXPECT_FALSE(p->Combos_zones[7]->isHidden());
  // Bit 7 of 3659 removes zone 8 once Ouvre rebuilds the page. Zone 8's stored byte 0x13 must then
  // survive loading scenario 3 untouched.
  Octet(3659) = 0x80;
  Octet(Fiche(3) + 24) = 0x13;
  Ouvre();
  EXPECT_TRUE(p->Combos_zones[7]->isHidden());
  EXPECT_TRUE(Controle<QLabel>(p, "Zone_8")->isHidden());
  EXPECT_FALSE(p->Combos_zones[6]->isHidden());
  const auto avant = Image();
  Scenario(3);
  EXPECT_EQ(Differences(avant), std::vector<int>{});
}

TEST_F(Scenarios, LancementDiffereDesScenarios1A32) {
  const int f = Fiche(32);
  Octet(f + 27) = 0xC5;  // minutes, bit 6, scenario 5
  Scenario(32);
  EXPECT_FALSE(p->scen_diff->isHidden());
  EXPECT_EQ(p->Num_scen->text(), QStringLiteral("5"));
  EXPECT_TRUE(p->scen_mn->isChecked());
  EXPECT_FALSE(p->Reglage_Scenario->isEnabled());
  // Switching to seconds clears bit 7 (0xC5 becomes 0x45) and raises the stored time to its floor
  // of 2.
  p->scen_s->click();
  EXPECT_EQ(Octet(f + 27), 0x45);
  EXPECT_EQ(Octet(f + 26), 2);
  // A click on the time label enables the slider for time, up to 255. A click on Num_scen later
  // retargets it to the scenario number, up to 48.
  QTest::mouseClick(p->Tempo_scen, Qt::LeftButton);
  EXPECT_TRUE(p->Reglage_Scenario->isEnabled());
  EXPECT_EQ(p->Reglage_Scenario->maximum(), 255);
  p->Reglage_Scenario->setValue(130);
  EXPECT_EQ(Octet(f + 26), 130);
  // Values 1 and 0 both store 2 and display 0' 2", so the delay can never go below two.
  for (int bas : {1, 0}) {
    p->Reglage_Scenario->setValue(bas);
    EXPECT_EQ(Octet(f + 26), 2);
    EXPECT_EQ(p->Tempo_scen->text(), QStringLiteral("0'  2\""));
  }
  p->scen_mn->click();
  EXPECT_EQ(Octet(f + 27), 0xC5);
  EXPECT_EQ(Octet(f + 26), 2);
  QTest::mouseClick(p->Num_scen, Qt::LeftButton);
  EXPECT_EQ(p->Reglage_Scenario->maximum(), 48);
  EXPECT_EQ(p->Reglage_Scenario->value(), 5);
  p->Reglage_Scenario->setValue(48);
  EXPECT_EQ(Octet(f + 27), 0xC0 | 48);
  // Scenario 0 keeps the flags 0xC0 and shows Non.
  p->Reglage_Scenario->setValue(0);
  EXPECT_EQ(Octet(f + 27), 0xC0);
  EXPECT_EQ(p->Num_scen->text(), QStringLiteral("Non"));

  // Scenarios 33 to 48 have none: their bytes 26 and 27 stay as they are.
  Octet(Fiche(33) + 26) = 0x77;
  const auto avant = Image();
  Scenario(33);
  EXPECT_TRUE(p->scen_diff->isHidden());
  Scenario(48);
  EXPECT_TRUE(p->scen_diff->isHidden());
  Scenario(31);
  EXPECT_FALSE(p->scen_diff->isHidden());
  EXPECT_FALSE(p->Reglage_Scenario->isEnabled());
  // Only scenarios 1-32 show the delay panel, and switching between scenarios writes nothing,
  // including the 0x77 at Fiche(33)+26.
  EXPECT_EQ(Differences(avant), std::vector<int>{});
}

TEST_F(Scenarios, NomsDansLesLimitesDuJeuWindows1252) {
  Scenario(48);
  const int nom = Nom(48);
  for (int o = nom; o < nom + 13; ++o) Octet(o) = 0x55;
  // Twelve characters fill bytes 0-11. The é is stored as 0xE9 and byte 12 stays 0.
  p->Edit_nom->setText(QStringLiteral("Départ matin"));  // 12 characters
  QTest::keyClick(p->Edit_nom, Qt::Key_Return);
  EXPECT_EQ(Octet(nom + 1), 0xE9);
  EXPECT_EQ(Octet(nom + 12), 0);
  EXPECT_EQ(p->indice_scenario->itemText(47), QStringLiteral("Scénario 48 : Départ matin"));
  EXPECT_EQ(p->indice_scenario->currentIndex(), 47);
  // A character Windows-1252 lacks cannot be typed; a longer name is cut.
  p->Edit_nom->clear();
  // Ω has no Windows-1252 byte, so the field refuses it. A 13th character is refused too, and the
  // terminator at nom+12 stays 0 after a second save.
  Tape(p->Edit_nom, QStringLiteral("Ω"));
  EXPECT_EQ(p->Edit_nom->text(), QString());
  p->Edit_nom->setText(QStringLiteral("Départ matin"));
  Tape(p->Edit_nom, QStringLiteral("x"));
  EXPECT_EQ(p->Edit_nom->text(), QStringLiteral("Départ matin"));
  p->valid_nom_scenario->click();
  EXPECT_EQ(Octet(nom + 12), 0);
  EXPECT_EQ(Octet(nom + 1), 0xE9);
}

TEST_F(Scenarios, TextesDeSurvol) {
  Ecrit_nom(Nom(6), "Soir");
  Ecrit_nom(8425 + 13 * 1, "Garage");   // group 2
  Ecrit_nom(8529 + 13 * 2, "Cuisine");  // water heater 3
  Ecrit_nom(8321 + 13 * 1, "Etage");    // zone 2
  // 0x80 puts the ON row on 25-48, so Scenar_aux_ON_5 is reported below as output 29.
  Octet(Fiche(6) + 13) = 0x80;          // ON row on 25-48
  Ouvre();
  Scenario(6);
  const QString s = QStringLiteral("Scénario 6 [Soir]");
  const struct {
    const char* controle;
    QString texte;
  } cas[] = {
      {"EN_surv_2", s + QStringLiteral(" -> Mise EN surveillance du groupe 2 [Garage]")},
      {"HORS_surv_2", s + QStringLiteral(" -> Mise HORS surveillance du groupe 2 [Garage]")},
      {"Gache_2", s + QStringLiteral(" -> Gâche du groupe 2 [Garage]")},
      {"Asserv_EN_2",
       s + QStringLiteral(" -> conditionné à la mise EN surveillance du groupe 2 [Garage]")},
      {"Asserv_HORS_1", s + QStringLiteral(" -> conditionné à la mise HORS surveillance du "
                                           "groupe 1 []")},
      {"Scenar_aux_ON_5", s + QStringLiteral(" -> Universelle ON N° 29 []")},
      {"Scenar_aux_OFF_5", s + QStringLiteral(" -> Universelle OFF N° 5 []")},
      {"Scenar_aux_Tempo_24", s + QStringLiteral(" -> Universelle Temporisée N° 24 []")},
      {"Scenar_aux_DEV_1", s + QStringLiteral(" -> Dévérouillage Universelle N° 1 []")},
      {"ECS_3", s + QStringLiteral(" -> Dérogation ECS 3[Cuisine]")},
      {"Zone_2", QStringLiteral("Dérogation de la zone 2 [Etage]")},
  };
  // Every listed control is hovered in turn. The info line must read its text exactly, and groups
  // or outputs with no stored name show empty brackets.
  for (const auto& c : cas) {
    Survole(Controle(p, c.controle));
    EXPECT_EQ(Info(), c.texte) << c.controle;
  }
  // The panel of the choice leaves the line; the others clear it.
  Survole(p->Panel2);
  EXPECT_EQ(Info(), QStringLiteral("Dérogation de la zone 2 [Etage]"));
  Survole(p->PanelSurv);
  EXPECT_EQ(Info(), QString());
  // Hovering a panel also sinks its frame, and the panel left earlier returns to plain.
  EXPECT_EQ(p->PanelSurv->frameShadow(), QFrame::Sunken);
  EXPECT_EQ(p->PanelAuto->frameShadow(), QFrame::Plain);
  // A renamed scenario keeps its old name in the texts until chosen again.
  p->Edit_nom->setText(QStringLiteral("Nuit"));
  p->valid_nom_scenario->click();
  Survole(Controle(p, "Gache_1"));
  EXPECT_TRUE(Info().startsWith(s)) << Info().toStdString();
}

TEST_F(Scenarios, UnScenarioSurvitALenregistrement) {
  const int f = Fiche(7);
  // The first lambda makes the edits. The second checks the stored bytes, then reopens the page
  // and checks that every control shows them again.
  Verifie_enregistrement(
      [&] {
        Scenario(7);
        p->Ligne_ON->Case(3)->click();
        p->Ligne_Tempo->Bouton_25_48->click();
        p->Ligne_Tempo->Case(3)->click();
        Controle<QCheckBox>(p, "EN_surv_2")->click();
        Controle<QCheckBox>(p, "Asserv_HORS_4")->click();
        p->Hors_Surv_ET->click();
        Choisit(Controle<QComboBox>(p, "Combo_Z1"), 6);
        p->mode_H_G->click();
        QTest::mouseClick(p->Num_scen, Qt::LeftButton);
        p->Reglage_Scenario->setValue(12);
        p->Edit_nom->setText(QStringLiteral("Réveil"));
        p->valid_nom_scenario->click();
      },
      [&] {
        // ON box 3 is bit 0x04 of f+2. The timed box 3 is the same bit in f+11, the last timed
        // byte. Bank 25-48 for the timed row is 0x10 in f+13.
        EXPECT_EQ(Octet(f + 2), 0x04);
        EXPECT_EQ(Octet(f + 9 + 2), 0x04);
        EXPECT_EQ(Octet(f + 13), 0x10);
        EXPECT_EQ(Octet(f + 17), 0x05 | (2 << 3));
        Ouvre();
        Scenario(7);
        EXPECT_EQ(p->indice_scenario->itemText(6), QStringLiteral("Scénario 7 : Réveil"));
        EXPECT_TRUE(p->Ligne_ON->Case(3)->isChecked());
        EXPECT_TRUE(p->Ligne_Tempo->Bouton_25_48->isChecked());
        EXPECT_TRUE(p->Ligne_Tempo->Case(3)->isChecked());
        EXPECT_TRUE(Controle<QCheckBox>(p, "EN_surv_2")->isChecked());
        EXPECT_TRUE(Controle<QCheckBox>(p, "Asserv_HORS_4")->isChecked());
        EXPECT_TRUE(p->Hors_Surv_ET->isChecked());
        EXPECT_EQ(Controle<QComboBox>(p, "Combo_Z1")->currentIndex(), 6);
        EXPECT_TRUE(p->mode_H_G->isChecked());
        EXPECT_EQ(p->Num_scen->text(), QStringLiteral("12"));
        // The number click moved the slider to the scenario number, so the delay keeps its floor
        // of 2 seconds.
        EXPECT_EQ(p->Tempo_scen->text(), QStringLiteral("0'  2\""));
      });
}

// Shown on a real screen with a scenario chosen: the time panel of the timed
// row sits under its boxes, no control covers another, and a renamed
// scenario shows its whole name in the list at once.
TEST_F(Scenarios, DispositionEtNomRenommeEntierDansLaListe) {
  // Both a large and a small screen are tried, and the layout must hold on each.
  for (QSize ecran : {QSize(1920, 1060), QSize(1280, 720)}) {
    SCOPED_TRACE(ecran.width());
    f->resize(ecran);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    Scenario(5);
    QCoreApplication::processEvents();
    const QRect tempo(p->Panel_Tempo->mapTo(p, QPoint(0, 0)), p->Panel_Tempo->size());
    // Timed boxes 13-24 are the second line of the timed row, the one the time panel sits under.
    for (int t = 13; t <= 24; ++t) {
      QWidget* c = p->findChild<QWidget*>(QStringLiteral("Scenar_aux_Tempo_%1").arg(t));
      ASSERT_NE(c, nullptr);
      EXPECT_FALSE(tempo.intersects(QRect(c->mapTo(p, QPoint(0, 0)), c->size()))) << t;
    }
    EXPECT_EQ(Controles_superposes(p).join(u' ').toStdString(), "");
  }
  // Twelve W characters are among the widest names. The combo's edit field must fit the whole
  // entry text without cutting it.
  p->Edit_nom->setText(QStringLiteral("WWWWWWWWWWWW"));
  p->valid_nom_scenario->click();
  QCoreApplication::processEvents();
  QComboBox* l = p->indice_scenario;
  ASSERT_EQ(l->currentText(), QStringLiteral("Scénario 5 : WWWWWWWWWWWW"));
  QStyleOptionComboBox o;
  o.initFrom(l);
  const QRect champ =
      l->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, l);
  EXPECT_GE(champ.width(), l->fontMetrics().horizontalAdvance(l->currentText()));
}
