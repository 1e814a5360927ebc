/*
 * Tests the group page, where each of eight groups has a 19-byte record located by Fiche and shown
 * when its row is chosen in Select_gr. Table-driven cases pair a control with the byte it toggles.
 * Value panels are clicked to hand a scroll bar to that panel; moving the bar then writes the byte
 * and redraws the panel's text. Each test plants bytes, opens the page so it reads them, snapshots
 * the image, acts, and checks that Differences() lists only the bytes expected. The page stays
 * inert until a group is chosen, and choosing another group and back reloads the controls from the
 * image.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTableWidget>

#include "core/Codecs.h"
#include "core/Fichier_config.h"
#include "core/Texte_champ.h"
#include "install_alarm/Inst_Groupes.h"
#include "kit/Choix_crepuscule.h"
#include "kit/Riposte.h"
#include "support/Banc_pages.h"

namespace {

// Records are 19 bytes from 2237: Fiche(1) is 2237, and Fiche(8) is 2370, ending at 2388.
int Fiche(int g) { return 2237 + 19 * (g - 1); }

class Groupes : public Banc_page<TForm_Inst_Groupes, 4, Form_Inst_Groupes> {
 protected:
  // List rows count from 0 and groups from 1.
  void Choisit_groupe(int g) { p->Select_gr->setCurrentRow(g - 1); }
  // Another group, then `g` again: `g` reloaded from the image.
  void Recharge(int g) {
    // Group 1 serves as the other group unless g is itself 1, in which case group 2 does.
    Choisit_groupe(g == 1 ? 2 : 1);
    Choisit_groupe(g);
  }
};

// --- Check boxes, lists and output rows ---

// `fiche` is the group.
const Cas_ecriture Cas_octets[] = {
    {"Renvoi_En_Hors", Geste::Coche, 2, Fiche(2) + 2, {0x1E}, {0x9E}},
    {"Al_gr_sir_gr", Geste::Coche, 3, Fiche(3) + 3, {0x8C}, {0x0C}},
    {"Al_gr_buzzer", Geste::Coche, 8, Fiche(8) + 16, {0x80}, {0xA0}},
    {"Gr_sir_syst_ext", Geste::Coche, 1, Fiche(1) + 16, {0x93}, {0xD3}},
    {"Gr_sir_syst_int", Geste::Coche, 1, Fiche(1) + 16, {0x80}, {0x00}},
    {"Combo_Cycle_Tel_Al_gr", Geste::Choix, 4, Fiche(4) + 16, {0x91}, {0x93}, 3},
    {"AsservCell_0", Geste::Coche, 5, Fiche(5) + 17, {0xC7}, {0x07}},
    {"AsservCell_1", Geste::Coche, 5, Fiche(5) + 17, {0x87}, {0x47}},
    {"AsservCell_2", Geste::Coche, 5, Fiche(5) + 17, {0x40}, {0x80}},
    {"Simul_aux5", Geste::Coche, 6, Fiche(6) + 6, {0x01}, {0x11}},
    {"Simul_aux24", Geste::Coche, 6, Fiche(6) + 4, {0x00}, {0x80}},
    {"Simul_aux_25_48", Geste::Coche, 6, Fiche(6) + 1, {0x85}, {0xC5}},
    {"Al_gr_aux_ON_1", Geste::Coche, 7, Fiche(7) + 9, {0x00}, {0x01}},
    {"Al_gr_aux_ON_25_48", Geste::Coche, 7, Fiche(7), {0x45}, {0xC5}},
    {"Al_gr_aux_OFF_25_48", Geste::Coche, 7, Fiche(7), {0x05}, {0x45}},
    {"Al_gr_aux_Tempo_25_48", Geste::Coche, 7, Fiche(7) + 1, {0x45}, {0xC5}},
    {"Al_gr_aux_Tempo_17", Geste::Coche, 7, Fiche(7) + 13, {0x00}, {0x01}},
    {"RAZ_sirene", Geste::Coche, 1, 6040, {0x01}, {0x00}},
};

}  // namespace

TEST_F(Groupes, ChaqueControleEcritSonOctet) {
  // The page opened on the group; after the gesture, the group reloaded
  // through another one.
  bool apres_geste = true;
  Verifie_ecritures(Cas_octets, [&](const Cas_ecriture& c) -> QWidget* {
    // Flipping before use sends the first call to the opening branch and the next to the reload
    // branch, alternating after that.
    apres_geste = !apres_geste;
    if (apres_geste) {
      Recharge(c.fiche);
    } else {
      Ouvre();
      Choisit_groupe(c.fiche);
    }
    return p;
  });
}

// --- Value panels and their bars ---

namespace {

struct Cas_panneau {
  const char* panneau;
  const char* barre;
  int groupe;
  int octet;  // in the group's record, or an absolute offset when >= 19
  // Byte planted before the page is opened.
  uint8_t avant;
  int min, max;  // range of the bar once the panel is chosen
  int position;  // the user's move
  // Byte expected once the bar is at position.
  uint8_t apres;
  // Text expected in the panel afterwards.
  QString texte;
};

// Delay cases keep the top bit and store the value in the low seven bits (0x9E at 127 gives 0xFF).
// Scenario cases keep the top two bits and store it in the low six (0xC0 at 12 gives 0xCC, 0x45 at
// 0 gives 0x40). Siren and strike bytes sit one per group, at 1930 + g - 1 and 1920 + g - 1.
const Cas_panneau Cas_panneaux[] = {
    {"Delai_Sortie", "Reglage_Delai_G", 2, 2, 0x9E, 1, 127, 127, 0xFF, Texte_min_sec(127)},
    {"Delai_Entree", "Reglage_Delai_G", 2, 3, 0x8C, 1, 127, 1, 0x81, Texte_min_sec(1)},
    {"En_Surv_Scen", "Reglage_Scenario", 3, 1, 0xC0, 0, 48, 12, 0xCC, "12"},
    {"Hors_Surv_Scen", "Reglage_Scenario", 3, 0, 0x45, 0, 48, 0, 0x40, "Non"},
    {"En_Surv_Scen_im", "Reglage_Scenario", 3, 18, 0xC0, 0, 48, 48, 0xF0, "48"},
    {"Sir_Gr", "Reglage_Sir_Gache", 4, 1930 + 3, 180, 2, 255, 2, 2, Texte_min_sec(2)},
    {"Gache_Gr", "Reglage_Sir_Gache", 4, 1920 + 3, 6, 2, 255, 255, 255, "Permanente"},
    {"Gache_Gr", "Reglage_Sir_Gache", 8, 1920 + 7, 6, 2, 255, 254, 254, Texte_min_sec(254)},
    {"Val_sir_syst_int", "Reglage_Sir_Com", 1, 1928, 180, 2, 255, 30, 30, Texte_min_sec(30)},
    {"Val_sir_syst_ext", "Reglage_Sir_Com", 1, 1929, 180, 2, 255, 255, 255, Texte_min_sec(255)},
    {"Val_delai_sir_ext", "Reglage_Sir_Com", 1, 1938, 20, 0, 255, 0, 0, Texte_min_sec(0)},
    {"Val_delai_sir_ext", "Reglage_Sir_Com", 1, 1938, 20, 0, 255, 1, 1, Texte_min_sec(1)},
};

}  // namespace

TEST_F(Groupes, PanneauxDeValeurEtBarres) {
  for (const Cas_panneau& c : Cas_panneaux) {
    SCOPED_TRACE(std::string(c.panneau) + " " + std::to_string(c.position));
    // Values of 19 and above are absolute offsets; smaller ones are relative to the group's
    // record.
    const int o = c.octet >= 19 ? c.octet : Fiche(c.groupe) + c.octet;
    Octet(o) = c.avant;
    Ouvre();
    Choisit_groupe(c.groupe);
    auto* barre = C<QScrollBar>(c.barre);
    auto* panneau = C<QLabel>(c.panneau);
    const auto avant = Image();
    // Choosing a panel enables its bar and paints the panel green, but stores nothing yet.
    QTest::mouseClick(panneau, Qt::LeftButton);
    EXPECT_TRUE(barre->isEnabled());
    EXPECT_EQ(barre->minimum(), c.min);
    EXPECT_EQ(barre->maximum(), c.max);
    EXPECT_EQ(panneau->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_TRUE(Differences(avant).empty());
    // One past the bounds is not reachable.
    barre->setValue(c.min - 1);
    EXPECT_EQ(barre->value(), c.min);
    barre->setValue(c.max + 1);
    EXPECT_EQ(barre->value(), c.max);
    barre->setValue(c.position);
    EXPECT_EQ(Octet(o), c.apres);
    EXPECT_EQ(panneau->text(), c.texte);
    EXPECT_EQ(Differences(avant), std::vector<int>{o});
    // Resets the image so the next case starts only from its own planted byte.
    Reinitialise_config_centrale();
  }
}

TEST_F(Groupes, UnSeulReglageActifALaFois) {
  Choisit_groupe(1);
  for (const char* b :
       {"Reglage_Delai_G", "Reglage_Scenario", "Reglage_Sir_Gache", "Reglage_Sir_Com"})
    EXPECT_FALSE(C(b)->isEnabled()) << b;
  // The alarm-scenario bar is live as soon as a group is chosen, without any panel click.
  EXPECT_TRUE(p->Reglage_Rip_Scenario->isEnabled());
  QTest::mouseClick(p->Delai_Sortie, Qt::LeftButton);
  // A second panel takes over the shared bars: the first panel's bar goes off and loses its green.
  QTest::mouseClick(p->Val_sir_syst_ext, Qt::LeftButton);
  EXPECT_FALSE(p->Reglage_Delai_G->isEnabled());
  EXPECT_TRUE(p->Reglage_Sir_Com->isEnabled());
  EXPECT_NE(p->Delai_Sortie->palette().color(QPalette::Window), QColor(0, 255, 0));
  EXPECT_TRUE(p->Reglage_Rip_Scenario->isEnabled());
  // Moving the common bar stores into the common panel only.
  const auto avant = Image();
  p->Reglage_Sir_Com->setValue(100);
  // 1929 is the byte of Val_sir_syst_ext, the last panel clicked.
  EXPECT_EQ(Differences(avant), std::vector<int>{1929});
  // Another group: no panel chosen, the bars off again.
  Choisit_groupe(2);
  EXPECT_FALSE(p->Reglage_Sir_Com->isEnabled());
}

TEST_F(Groupes, ScenariosEtLigneDInformation) {
  // Names are 13 bytes each, so group 2's name starts at +13 and scenario 5's at 13 * 4.
  Ecrit_texte(Config_centrale.Noms_groupes + 13, 13, "Etage");
  Ecrit_texte(Config_centrale.Noms_scenarios + 13 * 4, 13, "Nuit");
  Octet(Fiche(2) + 1) = 5;
  Octet(Fiche(2) + 17) = 0xC5;  // scenario 5, both twilight bits
  Ouvre();
  Choisit_groupe(2);
  EXPECT_EQ(p->Rip_Scenar->text(), "5");
  EXPECT_EQ(p->Reglage_Rip_Scenario->value(), 5);
  const auto avant = Image();
  // A click on a panel writes the information line and stores nothing.
  QTest::mouseClick(p->En_Surv_Scen, Qt::LeftButton);
  EXPECT_EQ(Info(),
            "Scénario à la mise EN surv. après délai du Groupe 2 [Etage] -> Scénario N°5 [Nuit]");
  EXPECT_TRUE(Differences(avant).empty());
  QTest::mouseClick(p->Hors_Surv_Scen, Qt::LeftButton);
  EXPECT_EQ(Info(), "Scénario à la mise HORS surveillance du Groupe 2 [Etage] -> Non");
  QTest::mouseClick(p->En_Surv_Scen_im, Qt::LeftButton);
  p->Reglage_Scenario->setValue(5);
  EXPECT_EQ(Info(),
            "Scénario à la mise EN surv. immédiate du Groupe 2 [Etage] -> Scénario N°5 [Nuit]");
  EXPECT_EQ(Octet(Fiche(2) + 18), 5);

  // The alarm scenario: its own bar, bits 6-7 kept.
  p->Reglage_Rip_Scenario->setValue(0);
  EXPECT_EQ(Octet(Fiche(2) + 17), 0xC0);
  EXPECT_EQ(p->Rip_Scenar->text(), "Non");
  EXPECT_EQ(Info(), "En alarme Groupe 2 [Etage] -> Non");
  p->Reglage_Rip_Scenario->setValue(5);
  EXPECT_EQ(Info(), "En alarme Groupe 2 [Etage] -> Scénario N°5 [Nuit]");
  EXPECT_EQ(Octet(Fiche(2) + 17), 0xC5);
}

// Each planted value lies outside its bar's range. The panels show it as stored, and the bar is
// clamped, for instance 60 is shown with the bar at 48.
TEST_F(Groupes, ValeursHorsPlageMontreesCommeStockees) {
  Octet(Fiche(3) + 2) = 0x80;   // exit delay 0, e-mail
  Octet(Fiche(3) + 17) = 0x3C;  // alarm scenario 60
  Octet(Fiche(3) + 0) = 0x3F;   // disarming scenario 63
  Octet(1930 + 2) = 1;          // group siren below 2
  Ouvre();
  const auto avant = Image();
  Choisit_groupe(3);
  EXPECT_EQ(p->Delai_Sortie->text(), Texte_min_sec(0));
  EXPECT_EQ(p->Rip_Scenar->text(), "60");
  EXPECT_EQ(p->Reglage_Rip_Scenario->value(), 48);
  EXPECT_EQ(p->Hors_Surv_Scen->text(), "63");
  EXPECT_EQ(p->Sir_Gr->text(), Texte_min_sec(1));
  // Clicking the panels moves their bars to the clamped values; the check below requires that this
  // writes nothing back.
  for (QLabel* l : {p->Delai_Sortie, p->Hors_Surv_Scen, p->Sir_Gr})
    QTest::mouseClick(l, Qt::LeftButton);
  EXPECT_EQ(Info(), "Scénario à la mise HORS surveillance du Groupe 3 [] -> Scénario N°63 []");
  EXPECT_TRUE(Differences(avant).empty());
}

// --- Exclusion and banks of the alarm rows ---

TEST_F(Groupes, ExclusionDesLignesDAlarme) {
  // ON and OFF item 5 ticked, OFF in 25-48: the ON row goes to 25-48.
  Octet(Fiche(1) + 9) = 0x10;
  // OFF item 5 ticked in the OFF row's byte.
  Octet(Fiche(1) + 12) = 0x10;
  Octet(Fiche(1) + 0) = 0x40;
  Octet(Fiche(1) + 6) = 0x10;  // simulation item 5
  Ouvre();
  Choisit_groupe(1);
  auto avant = Image();
  // The ON row moves to 25-48 (0x80 added, so 0xC0), into the OFF row's bank. OFF item 5 is
  // therefore unticked and its byte cleared.
  C<QAbstractButton>("Al_gr_aux_ON_25_48")->click();
  EXPECT_FALSE(C<QCheckBox>("Al_gr_aux_OFF_5")->isChecked());
  EXPECT_TRUE(C<QCheckBox>("Al_gr_aux_ON_5")->isChecked());
  EXPECT_EQ(Octet(Fiche(1) + 0), 0xC0);
  EXPECT_EQ(Octet(Fiche(1) + 12), 0x00);
  EXPECT_EQ(Differences(avant), (std::vector<int>{Fiche(1), Fiche(1) + 12}));

  // The timed row in 1-24 keeps item 5 of another bank; a tick in the same
  // bank unticks it there.
  C<QAbstractButton>("Al_gr_aux_Tempo_5")->click();
  EXPECT_TRUE(C<QCheckBox>("Al_gr_aux_ON_5")->isChecked());
  C<QAbstractButton>("Al_gr_aux_Tempo_25_48")->click();
  EXPECT_FALSE(C<QCheckBox>("Al_gr_aux_ON_5")->isChecked());
  EXPECT_EQ(Octet(Fiche(1) + 9), 0x00);

  // The simulation row neither unticks nor is unticked.
  avant = Image();
  // Switching the simulation row to 25-48 and back adds no net difference. The two expected
  // offsets come only from ticking ON item 5 again and the exclusion that follows.
  C<QAbstractButton>("Simul_aux_25_48")->click();
  C<QAbstractButton>("Simul_aux_1_24")->click();
  C<QAbstractButton>("Al_gr_aux_ON_5")->click();
  EXPECT_TRUE(C<QCheckBox>("Simul_aux5")->isChecked());
  EXPECT_EQ(Differences(avant), (std::vector<int>{Fiche(1) + 9, Fiche(1) + 15}));
}

// --- Loop strip, lists and hover texts ---

TEST_F(Groupes, BandeDesBouclesEtListe) {
  Octet(1944 + 8 * 0) = 0x83;   // loop 1: group 3, used
  Octet(1944 + 8 * 1) = 0x40;   // loop 2: radio, group 0, not used
  Octet(1944 + 8 * 31) = 0xCF;  // loop 32: group 15 from a file
  Ecrit_texte(Config_centrale.Noms_boucles + 13, 13, "Porte");
  Ecrit_texte(Config_centrale.Noms_groupes + 13 * 7, 13, "Cave");
  Ouvre();
  // No group is chosen on opening, so the delay frame is disabled.
  EXPECT_EQ(p->Select_gr->count(), 8);
  EXPECT_EQ(p->Select_gr->item(7)->text(), "Groupe surv. N° 8 : Cave");
  EXPECT_EQ(p->Select_gr->currentRow(), -1);
  EXPECT_FALSE(p->fen_delai->isEnabled());
  // Loop 1's byte 0x83 is shown as group 3 in bold on white; loop 2's 0x40 is shown as group 0,
  // grey on yellow.
  EXPECT_EQ(p->Bc[0]->text(), "3");
  EXPECT_TRUE(p->Bc[0]->font().bold());
  EXPECT_EQ(p->Bc[0]->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(p->Bc[1]->text(), "0");
  EXPECT_FALSE(p->Bc[1]->font().bold());
  EXPECT_EQ(p->Bc[1]->palette().color(QPalette::WindowText), QColor(192, 192, 192));
  EXPECT_EQ(p->Bc[1]->palette().color(QPalette::Window), QColor(Qt::yellow));
  EXPECT_EQ(p->Bc[31]->text(), "15");
  EXPECT_EQ(p->Grid->item(0, 31)->text(), "32");
  Survole(p->Bc[1]);
  EXPECT_EQ(Info(), "Boucle surveillance n°2 [Porte]");
  EXPECT_EQ(p->Selection->frameShadow(), QFrame::Sunken);
}

TEST_F(Groupes, TextesDeSurvolDesSorties) {
  Ecrit_texte(Config_centrale.Noms_groupes + 13 * 5, 13, "Bureau");
  Ecrit_texte(Config_centrale.Noms_universelles + 13 * 29, 13, "Lampe");
  Octet(Fiche(6) + 0) = 0x80;  // ON row in 25-48
  Ouvre();
  Choisit_groupe(6);
  Survole(C("Al_gr_aux_ON_6"));
  // With the ON row in 25-48, item 6 is universal output 30 (6 + 24), whose name sits at 13 * 29.
  EXPECT_EQ(Info(), "En alarme Groupe 6 [Bureau] -> Universelle ON N° 30 [Lampe]");
  Survole(C("Al_gr_aux_Tempo_6"));
  // The timed row stays in 1-24, so the same item 6 names output 6.
  EXPECT_EQ(Info(), "En alarme Groupe 6 [Bureau] -> Universelle Temporisée N° 6 []");
  Survole(C("Simul_aux6"));
  EXPECT_EQ(Info(), "Simulation de présence Groupe 6 [Bureau] -> Universelle N° 6 []");
  // Frame shadows follow the hover: sunken while over an output, plain once the pointer moves to
  // the common area.
  EXPECT_EQ(p->fen_delai->frameShadow(), QFrame::Sunken);
  Survole(p->Commun);
  EXPECT_EQ(p->fen_delai->frameShadow(), QFrame::Plain);
  Survole(p);
  EXPECT_EQ(Info(), "");
}

// --- What opening and browsing write ---

TEST_F(Groupes, OuvrirEtParcourirNeChangeAucunOctet) {
  QRandomGenerator graine(20261214);  // the same image every run
  auto* g = &graine;
  // Random bytes fill every area the page reads. Any byte the page rewrote or normalised would
  // therefore show as a difference.
  for (int o = 1920; o < 1944; ++o) Octet(o) = uint8_t(g->bounded(256));
  for (int o = 1944; o < 2200; ++o) Octet(o) = uint8_t(g->bounded(256));
  for (int o = 2237; o < 2389; ++o) Octet(o) = uint8_t(g->bounded(256));
  Octet(6040) = uint8_t(g->bounded(256));
  const auto avant = Image();
  Ouvre();
  for (int n = 1; n <= 8; ++n) {
    Choisit_groupe(n);
    for (QLabel* v : {p->Delai_Sortie, p->Delai_Entree, p->En_Surv_Scen, p->Hors_Surv_Scen,
                      p->En_Surv_Scen_im, p->Sir_Gr, p->Gache_Gr, p->Val_sir_syst_int,
                      p->Val_sir_syst_ext, p->Val_delai_sir_ext, p->Rip_Scenar})
      QTest::mouseClick(v, Qt::LeftButton);
  }
  // The page is closed before comparing, so anything written on closing is counted too.
  Ferme_page_active();
  EXPECT_EQ(Differences(avant), std::vector<int>{});
}

TEST_F(Groupes, UnReglageResteApresEnregistrementEtReouverture) {
  Choisit_groupe(5);
  QTest::mouseClick(p->Gache_Gr, Qt::LeftButton);
  p->Reglage_Sir_Gache->setValue(255);
  C<QAbstractButton>("AsservCell_1")->click();
  C<QAbstractButton>("Simul_aux_25_48")->click();
  C<QAbstractButton>("Simul_aux3")->click();
  // The image is written to a file, reset, and read back before the page is reopened.
  ASSERT_TRUE(Ecrit_fichier_config("groupes.fcv"));
  Reinitialise_config_centrale();
  ASSERT_TRUE(Lit_fichier_config("groupes.fcv"));
  Ouvre();
  Choisit_groupe(5);
  EXPECT_EQ(p->Gache_Gr->text(), "Permanente");
  EXPECT_TRUE(p->AsservCell->Items[1]->isChecked());
  EXPECT_TRUE(C<QRadioButton>("Simul_aux_25_48")->isChecked());
  // Choosing 25-48 for the simulation row relabels its first block from 1-12 to 25-36.
  EXPECT_EQ(C<QLabel>("Label_Simul_aux_1_12")->text(), "25 à 36 :");
  EXPECT_TRUE(C<QCheckBox>("Simul_aux3")->isChecked());
}

// The last group's setting comes back from a file, and stays its own.
TEST_F(Groupes, LeDernierGroupeRevientDuFichier) {
  Verifie_enregistrement(
      [this] {
        Choisit_groupe(8);
        Choisit(C<QComboBox>("Combo_Cycle_Tel_Al_gr"), 3);
      },
      [this] {
        Ouvre();
        Choisit_groupe(8);
        EXPECT_EQ(C<QComboBox>("Combo_Cycle_Tel_Al_gr")->currentIndex(), 3);
        // Group 7 must not show group 8's choice.
        Choisit_groupe(7);
        EXPECT_NE(C<QComboBox>("Combo_Cycle_Tel_Al_gr")->currentIndex(), 3);
      });
}
