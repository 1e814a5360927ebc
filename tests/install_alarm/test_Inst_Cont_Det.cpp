/*
 * Tests the duress and distress page with its twelve remotes, eighty pendants and radio enrolment.
 * Most fixed controls map to bits or bit fields in bytes 6031-6061. The remote combo switches the
 * channel controls to a 6-byte record from Telec, and the pendant combo switches to a 2-byte
 * record from Pendentif. Tests seed bytes, reopen with Ouvre and check each write against an Image
 * snapshot. Enrolment depends on Etat_liaison: outside live supervision each button shows a
 * scripted refusal, while inside it posts a request whose answer comes back through
 * Resultat_enregistrement_radio.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/Codecs.h"
#include "core/Fichier_config.h"
#include "core/Texte_champ.h"
#include "install_alarm/Inst_Cont_Det.h"
#include "link/Enregistrement_radio.h"
#include "link/Etat_liaison.h"
#include "link/Vues_exploitation.h"
#include "support/Banc_pages.h"
#include "support/Dialogues_scriptes.h"

namespace {

// Remote 11 starts at 6291 + 66 = 6357 and ends at 6362.
int Telec(int i) { return 6291 + 6 * i; }      // remote i, 0-11
// The combo labels pendant index i as i + 2: index 79 reads Pendentif 81.
int Pendentif(int i) { return 6400 + 2 * i; }  // pendant i, 0-79

class Cont_det : public Banc_page<TForm_Inst_Cont_Det, 14, Form_Inst_Cont_Det> {
 protected:
  void Choisit_telec(int i) { Choisit(p->ComboNice, i); }
  void Choisit_pendentif(int i) { Choisit(p->ComboDet, i); }
  // Caption colour: red when not enrolled or refused, green after a good answer.
  static QColor Couleur(QLabel* l) { return l->palette().color(QPalette::WindowText); }
  // Scripts the one refusal dialog, answered Ok, that each click outside live supervision must
  // consume.
  static void Refus_attendu() {
    Dialogues().message("Enregistrement impossible : vous n'êtes pas connecté à votre système !",
                        dialogues::Ok, "Brivane");
  }
};

}  // namespace

TEST_F(Cont_det, UneConfigurationNeuve) {
  EXPECT_TRUE(p->Cont_autom->isChecked());
  // Automatic mode hides the call and siren settings; every bank starts on outputs 1-24.
  EXPECT_FALSE(Visible("Cont_param_tel"));
  EXPECT_FALSE(Visible("Cont_param_sir"));
  for (const char* b : {"Cont_aux_ON_1_24", "Cont_aux_OFF_1_24", "Cont_aux_Tempo_1_24",
                        "Det_aux_ON_1_24", "Det_aux_OFF_1_24", "Det_aux_Tempo_1_24"})
    EXPECT_TRUE(C<QRadioButton>(b)->isChecked()) << b;
  EXPECT_EQ(C<QComboBox>("Combo_Cycle_Tel_Cont")->currentText(), "Non");
  EXPECT_EQ(C<QComboBox>("Combo_Cycle_Tel_Det")->currentText(), "Non");
  EXPECT_EQ(p->Edit_Scenario->text(), "Non");
  EXPECT_EQ(p->Reglage_Scenario->value(), 0);
  EXPECT_EQ(p->Edit_Valeur_delai_radar->text(), "6H00");
  EXPECT_FALSE(Visible("Code_tel_Cont"));
  EXPECT_FALSE(Visible("Cont_Fin_Al"));
  // The open page is flagged as a target for enrolment answers.
  EXPECT_EQ(Etat_liaison.Pages_enregistrement & Page_enr_cont_det, Page_enr_cont_det);
  EXPECT_EQ(p->Enr_Talven->text(), "Télécommande TALVEN non enregistrée");
  // Remote and pendant controls stay disabled until one is chosen.
  EXPECT_FALSE(p->pelso_util->isEnabled());
  EXPECT_FALSE(p->bouton_enr_det->isEnabled());

  // "Alarme" shows the sirens and the call again.
  const auto avant = Image();
  p->Cont_al->click();
  EXPECT_TRUE(Visible("Cont_param_tel"));
  EXPECT_TRUE(Visible("Cont_param_sir"));
  // Alarm mode is bit 0 of 6039, the only byte written.
  EXPECT_EQ(Differences(avant), std::vector<int>{6039});
  EXPECT_EQ(Octet(6039), 0x01);
}

// --- Bound controls ---

namespace {

// Fields: widget, gesture, record (0, the bytes being fixed), byte, value before, value after and,
// for combos, the item. Radars run like outputs, radar 1 in bit 0 of 6060 and radar 32 in bit 7 of
// 6057. The 25-48 bank choices of ON and OFF are bits 7 and 6 of 6039 for duress and of 6044 for
// distress.
const Cas_ecriture Cas_octets[] = {
    {"Cont_autom", Geste::Coche, 0, 6039, {0xFF}, {0xFE}},
    {"Cont_sir_syst_ext", Geste::Coche, 0, 6038, {0x00}, {0x40}},
    {"Cont_buzzer", Geste::Coche, 0, 6038, {0xFF}, {0xDF}},
    {"Cont_sir_syst_int", Geste::Coche, 0, 6038, {0x00}, {0x80}},
    {"Combo_Cycle_Tel_Cont", Geste::Choix, 0, 6038, {0xF0}, {0xF3}, 3},
    {"Cont_aux_Tempo_25_48", Geste::Coche, 0, 6039, {0x1E}, {0x3E}},  // bits 1-4 kept
    {"Cont_aux_ON_25_48", Geste::Coche, 0, 6039, {0x01}, {0x81}},
    {"Cont_aux_OFF_1", Geste::Coche, 0, 6034, {0x00}, {0x01}},
    {"Det_radar_9", Geste::Coche, 0, 6059, {0x00}, {0x01}},
    {"Det_radar_1", Geste::Coche, 0, 6060, {0x00}, {0x01}},
    {"Det_radar_32", Geste::Coche, 0, 6057, {0x00}, {0x80}},
    {"det_gache_8", Geste::Coche, 0, 6055, {0x00}, {0x80}},
    {"Det_sir_syst_int", Geste::Coche, 0, 6054, {0x00}, {0x80}},
    {"Combo_Cycle_Tel_Det", Geste::Choix, 0, 6054, {0xC1}, {0xC4}, 4},
    {"Det_aux_ON_25_48", Geste::Coche, 0, 6044, {0x05}, {0x85}},
    {"Det_aux_OFF_25_48", Geste::Coche, 0, 6044, {0x85}, {0xC5}},
    {"Det_aux_Tempo_25_48", Geste::Coche, 0, 6056, {0x7F}, {0xFF}},  // bits 0-6 kept
    {"Det_aux_Tempo_24", Geste::Coche, 0, 6051, {0x00}, {0x80}},
    {"talven_util", Geste::Coche, 0, 6848, {0x01}, {0x11}},
};

}  // namespace

TEST_F(Cont_det, ChaqueControleEcritSonOctet) {
  Verifie_ecritures(Cas_octets, [this](const Cas_ecriture&) -> QWidget* {
    // Reopening loads each case's seeded byte before the gesture.
    Ouvre();
    return p;
  });
}

TEST_F(Cont_det, DelaiDesRadars) {
  // 6061 counts five-minute steps: 72 × 5 = 360 minutes is 6H00, and 255 × 5 = 1275 minutes is
  // 21H15.
  for (auto [position, texte] : {std::pair{1, "0H05"}, {72, "6H00"}, {255, "21H15"}}) {
    p->Reglage_delai_radar_Scroll->setValue(position);
    EXPECT_EQ(Octet(6061), position);
    EXPECT_EQ(p->Edit_Valeur_delai_radar->text(), texte);
  }
  EXPECT_EQ(p->Reglage_delai_radar_Scroll->minimum(), 1);
  // A stored 0 shows as stored, the bar at 1, nothing written.
  Octet(6061) = 0;
  const auto avant = Image();
  Ouvre();
  EXPECT_EQ(p->Edit_Valeur_delai_radar->text(), "0H00");
  EXPECT_EQ(p->Reglage_delai_radar_Scroll->value(), 1);
  EXPECT_TRUE(Differences(avant).empty());
}

TEST_F(Cont_det, ScenarioSurDetresse) {
  // Name field 6 is scenario 7's.
  Ecrit_texte(Config_centrale.Noms_scenarios + 13 * 6, 13, "Lumières");
  // 6044 keeps the bank choices in bits 6-7 and the scenario in the low six bits: 0xC5 is scenario
  // 5, and each move keeps 0xC0.
  Octet(6044) = 0xC5;
  Ouvre();
  EXPECT_EQ(p->Edit_Scenario->text(), "5");
  p->Reglage_Scenario->setValue(0);
  EXPECT_EQ(Octet(6044), 0xC0);
  EXPECT_EQ(p->Edit_Scenario->text(), "Non");
  EXPECT_EQ(Info(), "Scénario sur détresse -> Non");
  p->Reglage_Scenario->setValue(7);
  EXPECT_EQ(Octet(6044), 0xC7);
  EXPECT_EQ(Info(), "Scénario sur détresse -> Scénario N°7 [Lumières]");
}

// --- Output rows ---

TEST_F(Cont_det, ExclusionParBanqueEtColonnesIndependantes) {
  Octet(6039) = 0xC0;  // duress ON and OFF on 25-48
  Octet(6034) = 0x04;  // OFF box 3
  Octet(6047) = 0x04;  // distress ON box 3
  Ouvre();
  auto avant = Image();
  // Ticking ON 3 clears OFF 3, both being output 27, and leaves the distress column alone: only
  // 6031 gains bit 2 and 6034 loses it.
  C<QAbstractButton>("Cont_aux_ON_3")->click();
  EXPECT_FALSE(C<QCheckBox>("Cont_aux_OFF_3")->isChecked());
  EXPECT_TRUE(C<QCheckBox>("Det_aux_ON_3")->isChecked());
  EXPECT_EQ(Octet(6031), 0x04);
  EXPECT_EQ(Differences(avant), (std::vector<int>{6031, 6034}));

  // OFF on 1-24: output 3 and output 27 are different outputs.
  Octet(6039) = 0x80;
  Octet(6031) = 0x00;
  Octet(6034) = 0x04;
  Ouvre();
  avant = Image();
  C<QAbstractButton>("Cont_aux_ON_3")->click();
  EXPECT_TRUE(C<QCheckBox>("Cont_aux_OFF_3")->isChecked());
  // ON 3 is output 27 and OFF 3 is output 3, so only the ON byte changes.
  EXPECT_EQ(Differences(avant), std::vector<int>{6031});
}

// --- Hover texts ---

TEST_F(Cont_det, TextesDeSurvol) {
  Ecrit_texte(Config_centrale.Noms_universelles + 13 * 26, 13, "Portail");
  Ecrit_texte(Config_centrale.Noms_boucles + 13 * 4, 13, "Salon");
  Ecrit_texte(Config_centrale.Noms_groupes + 13, 13, "Etage");
  // ON runs on 25-48, so ON box 3 is output 27, named by field 26; fields 4 and 1 name radar 5 and
  // group 2.
  Octet(6039) = 0x80;
  Ouvre();
  Survole(C("Cont_aux_ON_3"));
  EXPECT_EQ(Info(), "Alarme Contrainte -> Universelle ON N° 27 [Portail]");
  // A duress box sinks the duress frame; distress items leave it plain.
  EXPECT_EQ(p->Contrainte->frameShadow(), QFrame::Sunken);
  Survole(C("Det_aux_Tempo_3"));
  EXPECT_EQ(Info(), "Alarme Détresse -> Universelle Temporisées N° 3 []");
  Survole(C("Det_radar_5"));
  EXPECT_EQ(Info(), " Fonction détresse sur radar 5 [Salon]");
  Survole(C("det_gache_2"));
  EXPECT_EQ(Info(), " Actionne la gâche du groupe 2 [Etage]");
  EXPECT_EQ(p->Contrainte->frameShadow(), QFrame::Plain);
  // Hovering an area with no item clears the information line.
  Survole(p->Telec);
  EXPECT_EQ(Info(), "");
}

// --- Remotes and pendants ---

TEST_F(Cont_det, TelecommandeUnDUneConfigurationNeuve) {
  // Twelve remotes at indices 0-11, labelled from 1.
  EXPECT_EQ(p->ComboNice->count(), 12);
  EXPECT_EQ(p->ComboNice->itemText(11), "Kupo 12");
  EXPECT_EQ(p->ComboDet->itemText(0), "Pendentif 2");
  EXPECT_EQ(p->ComboDet->itemText(79), "Pendentif 81");
  // Assignment stays disabled until a remote is chosen, and choosing writes nothing.
  EXPECT_FALSE(p->Affectation->isEnabled());
  const auto avant = Image();
  Choisit_telec(0);
  EXPECT_TRUE(Differences(avant).empty());
  for (int c = 0; c < 4; ++c) {
    // Fresh channel c shows scenario c + 1.
    EXPECT_EQ(p->ComboScenario[c]->currentIndex(), c + 1);
    EXPECT_FALSE(p->Canal_S[c]->isChecked());
    EXPECT_FALSE(p->Canal_C[c]->isChecked());
  }
  // 49 items, Aucun then scenarios 1-48, so the index is the scenario number.
  EXPECT_EQ(p->ComboScenario[0]->count(), 49);
  EXPECT_EQ(p->ComboScenario[0]->itemText(0), "Aucun");
  EXPECT_FALSE(p->pelso_util->isChecked());
  EXPECT_TRUE(p->Affectation->isEnabled());
  EXPECT_EQ(p->Enr_Nice->text(), "Télécommande KUPO non enregistrée");
  EXPECT_EQ(Couleur(p->Enr_Nice), QColor(255, 0, 0));
  EXPECT_EQ(p->num_aux_nice->text(), "aucune");
  EXPECT_EQ(p->Reglage_aux_nice->pageStep(), 5);
  // The auxiliary bar writes 6399 directly.
  p->Reglage_aux_nice->setValue(3);
  EXPECT_EQ(Octet(6399), 3);
  p->Reglage_aux_nice->setValue(0);
  EXPECT_EQ(p->num_aux_nice->text(), "Aucune");
}

namespace {

// `fiche` is the remote, 0-11.
const Cas_ecriture Cas_telecs[] = {
    {"pelso_util", Geste::Coche, 3, Telec(3), {0x7F}, {0xFF}},
    {"Canal2_S", Geste::Coche, 11, Telec(11) + 3, {0x45}, {0xC5}},
    {"Canal4_C", Geste::Coche, 0, Telec(0) + 5, {0xC4}, {0x84}},
    {"ComboScenario_1", Geste::Choix, 2, Telec(2) + 2, {0xC3}, {0xC0}, 0},
    {"ComboScenario_3", Geste::Choix, 2, Telec(2) + 4, {0x80}, {0xB0}, 48},
};

}  // namespace

// Bit 7 of +0 is the use box. Channel c lives at +1 + c, with its scenario in the low six bits, S
// in bit 7 and C in bit 6: Aucun turns 0xC3 into 0xC0, and scenario 48 turns 0x80 into 0xB0.
TEST_F(Cont_det, ReglagesDUneTelecommande) {
  Verifie_ecritures(Cas_telecs, [this](const Cas_ecriture& c) -> QWidget* {
    Ouvre();
    Choisit_telec(c.fiche);
    return p;
  });
  // A channel scenario beyond 48 selects no item.
  Octet(Telec(1) + 2) = 0x3F;
  Ouvre();
  Choisit_telec(1);
  // 63 in the low six bits matches no item.
  EXPECT_EQ(p->ComboScenario[0]->currentIndex(), -1);
}

TEST_F(Cont_det, PendentifsPremierEtDernier) {
  // First and last pendant: bit 6 shows as enrolled, and the use box sets bit 7, 0x40 to 0xC0 and
  // 0x00 to 0x80.
  for (auto [i, avant_octet] : {std::pair{0, uint8_t(0x40)}, {79, uint8_t(0x00)}}) {
    Octet(Pendentif(i)) = avant_octet;
    Ouvre();
    Choisit_pendentif(i);
    EXPECT_EQ(p->Enr_Det->text(),
              avant_octet ? "Pendentif détresse enregistré" : "Pendentif détresse non enregistré");
    const auto avant = Image();
    p->detr_util->click();
    EXPECT_EQ(Octet(Pendentif(i)), avant_octet | 0x80);
    EXPECT_EQ(Differences(avant), std::vector<int>{Pendentif(i)});
  }
}

// --- Enrolment ---

// Refused for want of live supervision: said in each caption until live
// supervision starts, which shows each remote's state again.
TEST_F(Cont_det, EnregistrementHorsExploitationRefuse) {
  // Choosing enables the remote and pendant buttons.
  Choisit_telec(2);
  Choisit_pendentif(5);
  const auto avant = Image();
  QLabel* const legendes[] = {p->Enr_Talven, p->Enr_Nice, p->Enr_Det};
  // Saved captions, compared once live supervision starts.
  std::vector<std::pair<QString, QColor>> etats;
  for (QLabel* l : legendes) etats.emplace_back(l->text(), Couleur(l));
  for (QPushButton* b : {p->bouton_enr_talven, p->bouton_enr_nice, p->bouton_enr_det}) {
    SCOPED_TRACE(b->objectName().toStdString());
    Refus_attendu();
    b->click();
    EXPECT_TRUE(Dialogues().tout_consomme());
  }
  for (QLabel* l : {p->Enr_Talven, p->Enr_Nice, p->Enr_Det})
    EXPECT_EQ(l->text(), "Enregistrement impossible : vous n'êtes pas connecté!");
  EXPECT_TRUE(p->Enr_Talven->isVisibleTo(p));
  EXPECT_EQ(Couleur(p->Enr_Talven), QColor(255, 0, 0));
  // No request posted, no enrolment under way and no byte written.
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0);
  EXPECT_EQ(Enregistrement_radio, 0);
  EXPECT_TRUE(Differences(avant).empty());

  // What the poll engine announces once engaged.
  Etat_liaison.Action_liaison = Action_liaison_t::Exploitation;
  Annonce_direct(true);
  for (size_t i = 0; i < std::size(legendes); ++i) {
    EXPECT_EQ(legendes[i]->text(), etats[i].first);
    EXPECT_EQ(Couleur(legendes[i]), etats[i].second);
  }
  // Live, a request that cannot be posted (a manual stop waits) is no
  // refusal for want of a connection.
  Etat_liaison.Requete_en_attente = 0x10;
  p->bouton_enr_nice->click();
  EXPECT_EQ(p->Enr_Nice->text(), etats[1].first);
  Etat_liaison.Requete_en_attente = 0;
}

// A refusal for one remote, another remote chosen, a refusal again: live
// supervision shows the state of the remote chosen now.
TEST_F(Cont_det, DeuxRefusPourDeuxTelecommandesRendentLEtatDeLaDerniere) {
  Octet(Telec(2)) = 0x40;  // remote 3 enrolled
  Octet(Telec(3)) = 0x00;  // remote 4 not
  Ouvre();
  Choisit_telec(2);
  ASSERT_EQ(p->Enr_Nice->text(), "Télécommande KUPO enregistrée");
  Refus_attendu();
  p->bouton_enr_nice->click();
  // Remote 4 is shown when the second refusal comes, so its caption is the one to restore.
  Choisit_telec(3);
  const QString etat = p->Enr_Nice->text();
  const QColor couleur = Couleur(p->Enr_Nice);
  ASSERT_EQ(etat, "Télécommande KUPO non enregistrée");
  Refus_attendu();
  p->bouton_enr_nice->click();
  ASSERT_TRUE(Dialogues().tout_consomme());
  Etat_liaison.Action_liaison = Action_liaison_t::Exploitation;
  Annonce_direct(true);
  EXPECT_EQ(p->Enr_Nice->text(), etat);
  EXPECT_EQ(Couleur(p->Enr_Nice), couleur);
}

TEST_F(Cont_det, EnregistrementEnExploitation) {
  // Shown and live, so the buttons post requests instead of refusing.
  f->show();
  Etat_liaison.Action_liaison = Action_liaison_t::Exploitation;
  Choisit_telec(2);
  p->bouton_enr_nice->click();
  // Each button posts its own request code, with the chosen remote index as argument.
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0x63);
  EXPECT_EQ(Etat_liaison.Arg_requete, 2);
  EXPECT_EQ(Enregistrement_radio, 1);
  // Another remote shown: the answer is for remote 3 and shown anyway.
  Choisit_telec(4);
  Etat_liaison.Enregistrement_envoye = Radio_telecommande;
  // The answer lands on remote index 2, whose byte becomes 0xC0, and its bracketed caption turns
  // green; remote 4's byte stays 0.
  EXPECT_TRUE(Resultat_enregistrement_radio(0x13));
  EXPECT_EQ(Octet(Telec(2)), 0xC0);
  EXPECT_EQ(Octet(Telec(4)), 0x00);
  EXPECT_EQ(p->Enr_Nice->text(), "(Télécommande KUPO enregistrée.)");
  EXPECT_EQ(Couleur(p->Enr_Nice), QColor(0, 176, 0));
  // The box follows remote 4, still shown.
  EXPECT_FALSE(p->pelso_util->isChecked());

  // A pending request blocks the next click, so it is cleared before each.
  Etat_liaison.Requete_en_attente = 0;
  p->bouton_enr_talven->click();
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0x62);
  Etat_liaison.Enregistrement_envoye = Radio_telecommande_talven;
  EXPECT_TRUE(Resultat_enregistrement_radio(0x12));
  EXPECT_EQ(Octet(6848), 0x11);
  EXPECT_FALSE(p->talven_util->isChecked());
  EXPECT_EQ(p->Enr_Talven->text(), "(Télécommande TALVEN enregistrée.)");

  Etat_liaison.Requete_en_attente = 0;
  Choisit_pendentif(79);
  p->bouton_enr_det->click();
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0x64);
  // The pendant index, 79, is the argument.
  EXPECT_EQ(Etat_liaison.Arg_requete, 79);
  Etat_liaison.Enregistrement_envoye = Radio_pendentif;
  EXPECT_TRUE(Resultat_enregistrement_radio(0x04));
  // This answer leaves the pendant not enrolled, in red.
  EXPECT_EQ(p->Enr_Det->text(), "(Pendentif détresse radio NON enregistré.)");
  EXPECT_EQ(Couleur(p->Enr_Det), QColor(255, 0, 0));

  // Once the page is closed an answer changes nothing.
  Ferme_page_active();
  // Closing drops the page's flag, so an answer is refused and writes nothing.
  EXPECT_EQ(Etat_liaison.Pages_enregistrement & Page_enr_cont_det, 0);
  const auto avant = Image();
  Etat_liaison.Enregistrement_envoye = Radio_pendentif;
  EXPECT_FALSE(Resultat_enregistrement_radio(0x14));
  EXPECT_TRUE(Differences(avant).empty());
}

// --- Scenario commands ---

TEST_F(Cont_det, CommandesDeScenarios) {
  // Field 47 names scenario 48.
  Ecrit_texte(Config_centrale.Noms_scenarios + 13 * 47, 13, "Fin");
  p->Reglage_Scenario_dtmf->setValue(12);
  // The command bar writes 2758 and its limit caption reads de 1 à 12; 0 reads Aucun.
  EXPECT_EQ(Octet(2758), 12);
  EXPECT_EQ(p->Scenario_limit->text(), "de 1 à 12");
  p->Reglage_Scenario_dtmf->setValue(0);
  EXPECT_EQ(p->Scenario_limit->text(), "Aucun");
  p->Reglage_Carillon_Scenario->setValue(48);
  // The chime scenario is byte 33.
  EXPECT_EQ(Octet(33), 48);
  EXPECT_EQ(Info(), "Scénario lors d'un carillon -> Scénario N°48 [Fin]");
  p->Reglage_Carillon_Scenario->setValue(0);
  EXPECT_EQ(p->Carillon_Scenar->text(), "Non");
  EXPECT_EQ(Info(), "Scénario lors d'un carillon -> Non");
}

// --- Browsing and saving ---

TEST_F(Cont_det, OuvrirEtParcourirNeChangeAucunOctet) {
  Verifie_parcours([this] {
    Ouvre();
    // Walking all 12 remotes and 80 pendants must not write a byte.
    for (int i = 0; i < 12; ++i) Choisit_telec(i);
    for (int i = 0; i < 80; ++i) Choisit_pendentif(i);
  });
}

TEST_F(Cont_det, UnReglageResteApresEnregistrementEtReouverture) {
  Verifie_enregistrement(
      [this] {
        p->Cont_al->click();
        C<QAbstractButton>("Det_radar_17")->click();
        p->Reglage_delai_radar_Scroll->setValue(255);
        Choisit_telec(6);
        // Remote index 6's second channel is set to scenario 20.
        Choisit(p->ComboScenario[1], 20);
      },
      [this] {
        Ouvre();
        EXPECT_TRUE(p->Cont_al->isChecked());
        EXPECT_TRUE(C<QCheckBox>("Det_radar_17")->isChecked());
        EXPECT_EQ(p->Edit_Valeur_delai_radar->text(), "21H15");
        Choisit_telec(6);
        EXPECT_EQ(p->ComboScenario[1]->currentIndex(), 20);
      });
}

// The last remote's setting comes back from a file, and stays its own.
TEST_F(Cont_det, LaDerniereTelecommandeRevientDuFichier) {
  Verifie_enregistrement(
      [this] {
        // Index 11 is the last record, ending at 6362.
        Choisit_telec(11);
        Choisit(p->ComboScenario[1], 20);
      },
      [this] {
        Ouvre();
        Choisit_telec(11);
        EXPECT_EQ(p->ComboScenario[1]->currentIndex(), 20);
        // Index 10 must not show it.
        Choisit_telec(10);
        EXPECT_NE(p->ComboScenario[1]->currentIndex(), 20);
      });
}
