/*
 * Drives the loop-settings page of the installer against the in-memory central configuration,
 * checking which config bytes each control reads and writes. The Boucle fixture opens the page,
 * selects a loop by its 1-based number and reads bytes through Octet, and the tests compare byte
 * images before and after to prove that only the intended bits change. Table-driven cases cover
 * where a loop is placed and the per-control writes; other tests cover enrolment of radio
 * detectors over a fake live-supervision central, hover texts, the common responses and a
 * save-and-reload round trip. Tests that go live call Exploitation first and Deconnexion last,
 * which waits for the fake central to see the session end.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollBar>

#include "app/Lance_Comm.h"
#include "core/Codecs.h"
#include "core/Fichier_config.h"
#include "core/Texte_champ.h"
#include "install_alarm/Inst_Boucle.h"
#include "kit/Choix_crepuscule.h"
#include "kit/Riposte.h"
#include "link/Etat_liaison.h"
#include "link/Liaison.h"
#include "support/Attente.h"
#include "support/Banc_pages.h"
#include "support/Dialogue_exploitation.h"
#include "support/Dialogues_scriptes.h"
#include "support/Fausse_centrale_exploitation.h"
#include "support/Liaison_tcp_locale.h"
#include "support/Pilote_temps.h"

namespace {

// Offset of loop 1's record in the configuration image; the records of the following loops come
// after it, 8 bytes each.
constexpr int Boucles = 1944;
// Start of loop n's record, for n from 1 to 32: loop 7 starts at 1944 + 8 * 6 = 1992, and loop 32
// ends at byte 2199.
int Fiche(int n) { return Boucles + 8 * (n - 1); }

class Boucle : public Banc_page<TForm_Inst_Boucle, 3, Form_Inst_Boucle> {
 protected:
  // The loop list is 0-based, so loop n is item n - 1; selecting it reloads the page's controls
  // from that loop's record.
  void Choisit_boucle(int n) { Choisit(p->Indice_bc, n - 1); }
  // "Enregistrer" without a link: the box, then the refusal in the caption.
  void Refuse_enregistrement() {
    // The expected box is queued before the click because it is shown while the click is handled;
    // the caption is checked once the box has been answered.
    Dialogues().message("Enregistrement impossible : vous n'êtes pas connecté à votre système !");
    p->Button_enr->click();
    ASSERT_EQ(p->Texte_enr->text(), "Enregistrement impossible : vous n'êtes pas connecté!");
  }
  // Connexion for "Exploitation" against `centrale` holding `unite`, over
  // the changed image in memory ("Non" to saving it first).
  void Exploitation(Fausse_centrale_exploitation& centrale, const QByteArray& unite) {
    // The unit's image is loaded into the fake central before it listens, so the acquisition made
    // at connection reads this image; the local TCP link is then pointed at the port the central
    // got.
    centrale.Ecrit_image(unite);
    ASSERT_TRUE(centrale.Ecoute_tcp());
    Regle_tcp_locale(centrale.Port());
    Scripte_exploitation();
    Dialogues().message(QStringLiteral("Voulez-vous sauvegarder la configuration actuelle?"),
                        dialogues::Non);
    f->ConnexionClick();
    // Every queued dialogue must have been answered, otherwise the connection took a different
    // path from the scripted one.
    ASSERT_TRUE(Dialogues().tout_consomme());
    ASSERT_TRUE(f->Texte_statut(2).startsWith(QStringLiteral("Exploitation en cours")));
  }
  static QByteArray Image_memoire() {
    // Copies Taille_config bytes of the live configuration, so later edits to memory leave the
    // copy unchanged.
    return QByteArray(reinterpret_cast<const char*>(Octets_config()), Taille_config);
  }
  void Deconnexion(Fausse_centrale_exploitation& centrale) {
    // "Oui" confirms the disconnection; the helper then waits, bounded by 5000, until the fake
    // central has seen exactly one session end, and closes the transport so the next test starts
    // without a link.
    Dialogues().message(QStringLiteral("Etes-vous sûr de vouloir vous déconnecter ?"),
                        dialogues::Oui);
    f->ConnexionClick();
    EXPECT_TRUE(Attend([&centrale] { return centrale.Nb_fins() == 1; }, 5000));
    Ferme_transport();
  }
};

// --- Location of the loop ---

struct Cas_localisation {
  // Trace label for the case.
  const char* nom;
  // Loop selected on the page, and the argument given to prepare.
  int boucle;
  // Writes the config bytes that place loop n; it runs right after the configuration is reset.
  std::function<void(int n)> prepare;
  // Expected type caption; num below is the expected number caption and is empty when the loop is
  // placed nowhere.
  const char* type;
  const char* num;
  bool double_equil, bc_equil, integration, enregistrement;
};

// In the first case, loop 17 is a radio detector (0x40 in its record) and is also named by the
// input byte at 2697, and the page still shows the radio. In the EIB case, byte 2697 names loop 6,
// but EIB variable 5 (byte 10715 + 4, holding 121 + 6 = 127) is what the page shows. The input
// bytes from 2697 hold the loop number directly: 2707 = 5 makes loop 5 all-or-nothing input 3.
const Cas_localisation Cas_localisations[] = {
    {"radio, quoi que dise Affect_entrees", 17,
     [](int n) {
       Octets_config()[Fiche(n)] = 0x40;
       Octets_config()[2697] = uint8_t(n);
     },
     "Détecteur radio", "17", true, false, false, true},
    {"radio 32", 32, [](int n) { Octets_config()[Fiche(n)] = 0x40; }, "Détecteur radio", "32", true,
     false, false, true},
    {"entrée tout ou rien 3", 5, [](int n) { Octets_config()[2707] = uint8_t(n); },
     "Entrée Tout ou Rien UC", "3", false, false, true, false},
    {"entrée analogique 2", 7, [](int n) { Octets_config()[2698] = uint8_t(n); },
     "Entrée analogique UC", "2", true, true, true, false},
    {"analogique 1 et variable EIB 5", 6,
     [](int n) {
       Octets_config()[2697] = uint8_t(n);
       Octets_config()[10715 + 4] = uint8_t(121 + n);
     },
     "Entrée EIB", "5", true, false, false, false},
    {"non affectée", 9, [](int) {}, "Boucle non affectée", "", true, true, true, false},
};

}  // namespace

TEST_F(Boucle, LocalisationDeLaBoucle) {
  for (const Cas_localisation& c : Cas_localisations) {
    SCOPED_TRACE(c.nom);
    // Each case starts from a reset configuration so one case's bytes cannot leak into the next.
    Reinitialise_config_centrale();
    c.prepare(c.boucle);
    // The page reads the placement when it opens, so it is reopened after prepare has written the
    // bytes.
    Ouvre();
    Choisit_boucle(c.boucle);
    EXPECT_EQ(p->Type->text(), c.type);
    EXPECT_EQ(p->Num->text(), c.num);
    // isVisibleTo(p) judges visibility relative to the page, so the check holds even though the
    // page itself is not shown.
    EXPECT_EQ(p->Double_equil->isVisibleTo(p), c.double_equil);
    EXPECT_EQ(p->Bc_equil->isVisibleTo(p), c.bc_equil);
    EXPECT_EQ(p->ComboIntegration->isVisibleTo(p), c.integration);
    EXPECT_EQ(p->Label_integration->isVisibleTo(p), c.integration);
    EXPECT_EQ(p->Button_enr->isEnabled(), c.enregistrement);
    EXPECT_EQ(p->Texte_enr->isVisibleTo(p), c.enregistrement);
  }
}

TEST_F(Boucle, EtatDEnregistrementDuDetecteurRadio) {
  // 0x60 marks loop 3 as an enrolled radio detector, while 0x40 alone marks loop 4 as radio but
  // not enrolled.
  Octet(Fiche(3)) = 0x60;
  Octet(Fiche(4)) = 0x40;
  Ouvre();
  Choisit_boucle(3);
  EXPECT_EQ(p->Texte_enr->text(), "(Détecteur radio enregistré)");
  // The caption is green for an enrolled detector and red for one that is not.
  EXPECT_EQ(p->Texte_enr->palette().color(QPalette::WindowText), QColor(0, 176, 0));
  EXPECT_TRUE(p->Valid_AP->isEnabled());
  Choisit_boucle(4);
  EXPECT_EQ(p->Texte_enr->text(), "(Attention : Détecteur radio non enregistré)");
  EXPECT_EQ(p->Texte_enr->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

// --- Controls of the selected loop ---

namespace {

// Byte k (0 to 7) of loop n's record.
int Octet_boucle(int n, int k) { return Fiche(n) + k; }

// Each row reads as control name, gesture, loop, byte, the byte before and the byte expected
// after, plus the item index for a choice. The rows show the field widths: ComboGroupe fills the
// low four bits (0xF1 with item 3 gives 0xF3, 0x88 with item 0 gives 0x80), Action_Auto_Tech fills
// the low five (0xE0 with 31 gives 0xFF), Der_Conf_30 and Der_Conf_10 set and clear 0x80, and the
// EIB emission bits of loops 32 and 1 sit at opposite ends of the four bytes from 11724.
const Cas_ecriture Cas_octets[] = {
    {"Valid_bc", Geste::Coche, 2, Octet_boucle(2, 0), {0x01}, {0x81}},
    {"ComboGroupe", Geste::Choix, 2, Octet_boucle(2, 0), {0xF1}, {0xF3}, 3},
    {"ComboGroupe", Geste::Choix, 2, Octet_boucle(2, 0), {0x88}, {0x80}, 0},
    {"ComboIntegration", Geste::Choix, 2, Octet_boucle(2, 1), {0xF2}, {0xFF}, 15},
    {"ComboEjection", Geste::Choix, 2, Octet_boucle(2, 2), {0x50}, {0x52}, 2},
    {"Voc_surv", Geste::Coche, 2, Octet_boucle(2, 1), {0x02}, {0x12}},
    {"Bc_gache_gr", Geste::Coche, 2, Octet_boucle(2, 1), {0x02}, {0x22}},
    {"Bc_sir_gr_int", Geste::Coche, 2, Octet_boucle(2, 2), {0x10}, {0x14}},
    {"Bc_sir_syst_int", Geste::Coche, 2, Octet_boucle(2, 2), {0x10}, {0x00}},
    {"Bc_buz", Geste::Coche, 2, Octet_boucle(2, 2), {0x00}, {0x20}},
    {"Bc_eject", Geste::Coche, 2, Octet_boucle(2, 2), {0x50}, {0x10}},
    {"bc_ouv_prolongee", Geste::Coche, 12, Octet_boucle(12, 2), {0x50}, {0x58}},
    {"bc_On_Off", Geste::Coche, 2, Octet_boucle(2, 7), {0x00}, {0x20}},
    {"Bc_A_G_3", Geste::Coche, 2, Octet_boucle(2, 6), {0x81}, {0x85}},
    {"Bc_equil", Geste::Coche, 2, Octet_boucle(2, 0), {0x01}, {0x21}},
    {"Action_Auto_Tech", Geste::Choix, 2, Octet_boucle(2, 7), {0xE0}, {0xFF}, 31},
    {"Action_Auto_Tech", Geste::Choix, 2, Octet_boucle(2, 7), {0xE5}, {0xE0}, 0},
    {"Anti_Conf", Geste::Choix, 2, Octet_boucle(2, 7), {0x00}, {0x40}, 1},
    {"Der_Conf_30", Geste::Coche, 2, Octet_boucle(2, 7), {0x40}, {0xC0}},
    {"Der_Conf_10", Geste::Coche, 2, Octet_boucle(2, 7), {0xC0}, {0x40}},
    {"AsservCell_2", Geste::Coche, 2, Octet_boucle(2, 1), {0x42}, {0x82}},
    {"bcf1_aux10", Geste::Coche, 2, Octet_boucle(2, 4), {0x00}, {0x02}},
    {"bcf1_aux24", Geste::Coche, 2, Octet_boucle(2, 3), {0x01}, {0x81}},
    {"bc_aux_tempo_25_48", Geste::Coche, 2, Octet_boucle(2, 2), {0x50}, {0xD0}},
    {"bc_aux_tempo_1_24", Geste::Coche, 2, Octet_boucle(2, 2), {0xD0}, {0x50}},
    {"Chk_Rec_BS_EIB", Geste::Coche, 9, 11720 + 2, {0x00}, {0x01}},
    {"Chk_Em_BS_EIB", Geste::Coche, 32, 11724, {0x01}, {0x81}},
    {"Chk_Em_BS_EIB", Geste::Coche, 1, 11724 + 3, {0x01}, {0x00}},
};

}  // namespace

TEST_F(Boucle, ChaqueControleEcritSonChamp) {
  // Another loop, then this one: the record is loaded afresh.
  Verifie_ecritures(Cas_octets, [this](const Cas_ecriture& c) {
    // Going through a different loop first forces the record to reload even when the case's loop
    // was already selected; loop 2 is used when the case is about loop 1.
    Choisit_boucle(c.fiche == 1 ? 2 : 1);
    Choisit_boucle(c.fiche);
    return p;
  });
}

TEST_F(Boucle, ListesDesBouclesEtDesEntrees) {
  // A fresh page lists all 32 loops with none selected.
  EXPECT_EQ(p->Indice_bc->count(), 32);
  EXPECT_EQ(p->Indice_bc->currentIndex(), -1);
  EXPECT_EQ(p->Action_Auto_Tech->count(), 32);
  EXPECT_EQ(p->Action_Auto_Tech->itemText(0), "Aucune");
  EXPECT_EQ(p->Action_Auto_Tech->itemText(31), "Auto/Tech N° 31 : ");
  // Names take 13 bytes each, so loop 5's name starts at Noms_boucles + 52.
  Ecrit_texte(Config_centrale.Noms_boucles + 13 * 4, 13, "Garage");
  // Reopened so that the list picks up the new name.
  Ouvre();
  EXPECT_EQ(p->Indice_bc->itemText(4), "Boucle surveillance N° 5 : Garage");
  // Nothing of the loop is usable before a loop is chosen.
  for (const char* nom : {"Valid_bc", "bc_ouv_prolongee", "Button_enr", "DiversGroupBox",
                          "fen_aux_tempo", "fen_anti", "Fen_EIB"})
    EXPECT_FALSE(C(nom)->isEnabled()) << nom;
  EXPECT_FALSE(p->Texte_enr->isVisibleTo(p));
  Choisit_boucle(5);
  EXPECT_TRUE(p->Valid_bc->isEnabled());
  EXPECT_TRUE(p->fen_anti->isEnabled());
}

TEST_F(Boucle, AsservissementCellule) {
  Choisit_boucle(4);
  // Items[2] sets the top two bits of byte 1 to 0x80; Items[1] gives 0x40 and Items[0] clears
  // both, and the low bits stay as they were.
  p->AsservCell->Items[2]->click();
  EXPECT_EQ(Octet(Fiche(4) + 1) & 0xC0, 0x80);
  p->AsservCell->Items[1]->click();
  EXPECT_EQ(Octet(Fiche(4) + 1), 0x42);  // integration kept
  // Leaving the loop and coming back reloads the radio buttons from the stored byte.
  Choisit_boucle(5);
  Choisit_boucle(4);
  EXPECT_TRUE(p->AsservCell->Items[1]->isChecked());
  p->AsservCell->Items[0]->click();
  EXPECT_EQ(Octet(Fiche(4) + 1), 0x02);
}

TEST_F(Boucle, OuverturesProlongeesDes12PremieresBoucles) {
  // Only loops 1 to 12 offer the prolonged-opening box; loop 13 hides it.
  Choisit_boucle(12);
  EXPECT_TRUE(p->bc_ouv_prolongee->isVisibleTo(p));
  EXPECT_TRUE(p->bc_ouv_prolongee->isEnabled());
  Choisit_boucle(13);
  EXPECT_FALSE(p->bc_ouv_prolongee->isVisibleTo(p));
}

TEST_F(Boucle, DependancesEntreCases) {
  // Open-loop ejection disables the three arming-failure boxes, bits kept.
  Octet(Fiche(2) + 2) = 0x34;
  // Loop 3 has none of these bits, which shows that the enabled state is recomputed for each loop.
  Octet(Fiche(3) + 2) = 0x00;
  Choisit_boucle(2);
  // Ejection adds bit 0x40, so 0x34 becomes 0x74.
  p->Bc_eject->click();
  EXPECT_EQ(Octet(Fiche(2) + 2), 0x74);
  for (QCheckBox* c : {p->Bc_buz, p->Bc_sir_syst_int, p->Bc_sir_gr_int})
    EXPECT_FALSE(c->isEnabled());
  Choisit_boucle(3);
  EXPECT_TRUE(p->Bc_buz->isEnabled());
  // Coming back to loop 2 disables the boxes again, from the stored bit alone.
  Choisit_boucle(2);
  EXPECT_FALSE(p->Bc_buz->isEnabled());
  p->Bc_eject->click();
  EXPECT_TRUE(p->Bc_sir_gr_int->isEnabled());

  // Double balancing enables the tamper validation, without touching its bit.
  Choisit_boucle(3);
  EXPECT_FALSE(p->Valid_AP->isEnabled());
  p->Bc_equil->click();
  EXPECT_TRUE(p->Valid_AP->isEnabled());
  // Valid_AP is clicked while it is enabled; after Bc_equil is cleared the box is disabled again,
  // yet the byte keeps what the click set and ends at 0x11.
  p->Valid_AP->click();
  p->Bc_equil->click();
  EXPECT_FALSE(p->Valid_AP->isEnabled());
  EXPECT_EQ(Octet(Fiche(3)), 0x11);

  // The comfort derogation radios follow the zone function, and the zone hints.
  EXPECT_FALSE(p->Der_Conf_10->isEnabled());
  // Anti_Conf item 1 enables the derogation radios and item 0 disables them; the tooltips of the
  // zone boxes follow the same choice.
  Choisit(p->Anti_Conf, 1);
  EXPECT_TRUE(p->Der_Conf_30->isEnabled());
  EXPECT_EQ(p->Bc_A_G[0]->toolTip(), "Dérogation en confort de la zone sur ouverture de la boucle");
  Choisit(p->Anti_Conf, 0);
  EXPECT_FALSE(p->Der_Conf_30->isEnabled());
  EXPECT_EQ(p->Bc_A_G[7]->toolTip(),
            "Coupure de la zone chauffage/climatisation sur ouverture de la boucle");
}

TEST_F(Boucle, ZoneHuitDesactiveeAvecLaVanne) {
  Choisit_boucle(1);
  EXPECT_TRUE(p->Bc_A_G[7]->isEnabled());
  // Set before reopening because the page applies it when it opens: with this bit set, zone 8's
  // box is disabled while zone 7's stays usable.
  Config_centrale.Regulation_vanne[0] = 0x80;
  Ouvre();
  Choisit_boucle(1);
  EXPECT_FALSE(p->Bc_A_G[7]->isEnabled());
  EXPECT_TRUE(p->Bc_A_G[6]->isEnabled());
}

// --- Enrolment ---

TEST_F(Boucle, EnregistrementRadioHorsExploitationEtEnExploitation) {
  Octet(Fiche(7)) = 0x40;
  Ouvre();
  Choisit_boucle(7);
  // Bit 8 of Pages_enregistrement marks this page as open for enrolment answers; it is cleared
  // when the page closes.
  EXPECT_EQ(Etat_liaison.Pages_enregistrement & 8, 8);
  // Snapshot used to prove that neither the refused request nor the posted one changes any config
  // byte.
  const auto avant = Image();
  Dialogues().message("Enregistrement impossible : vous n'êtes pas connecté à votre système !",
                      dialogues::Ok, "Brivane");
  p->Button_enr->click();
  EXPECT_TRUE(Dialogues().tout_consomme());
  EXPECT_EQ(p->Texte_enr->text(), "Enregistrement impossible : vous n'êtes pas connecté!");
  // Offline, no request is queued and no enrolment is marked as pending.
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0);
  EXPECT_EQ(Etat_liaison.Arg_requete, 0);
  EXPECT_EQ(Enregistrement_radio, 0);
  EXPECT_TRUE(Differences(avant).empty());

  // With live supervision simulated, the click posts request 0x61 with argument 6, which is loop 7
  // minus one.
  Etat_liaison.Action_liaison = Action_liaison_t::Exploitation;
  p->Button_enr->click();
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0x61);
  EXPECT_EQ(Etat_liaison.Arg_requete, 6);
  EXPECT_EQ(Enregistrement_radio, 1);
  EXPECT_TRUE(Differences(avant).empty());

  // The central's answers reach the open page, once shown (the engine marks
  // the kind it sent).
  Etat_liaison.Enregistrement_envoye = 1;
  // While the page is hidden the answer is refused, and loop 7's record keeps 0x40.
  EXPECT_FALSE(Resultat_enregistrement_radio(0x11));
  EXPECT_EQ(Octet(Fiche(7)), 0x40);
  f->show();
  Etat_liaison.Enregistrement_envoye = 1;
  // Once the page is shown, answer 0x11 sets the enrolled bit (0x40 becomes 0x60), and answer 0x01
  // clears it again.
  EXPECT_TRUE(Resultat_enregistrement_radio(0x11));
  EXPECT_EQ(p->Texte_enr->text(), "(Détecteur radio enregistré.)");
  EXPECT_EQ(Octet(Fiche(7)), 0x60);
  Etat_liaison.Enregistrement_envoye = 1;
  EXPECT_TRUE(Resultat_enregistrement_radio(0x01));
  EXPECT_EQ(p->Texte_enr->text(), "(Détecteur radio NON enregistré.)");
  EXPECT_EQ(Octet(Fiche(7)), 0x40);
  // With another loop shown, the answer is written but not shown.
  Octet(Fiche(8)) = 0x40;
  // Loop 8 is now shown, while the pending request still names loop 7.
  Choisit_boucle(8);
  const QString montre = p->Texte_enr->text();
  Etat_liaison.Enregistrement_envoye = 1;
  EXPECT_TRUE(Resultat_enregistrement_radio(0x11));
  EXPECT_EQ(Octet(Fiche(7)), 0x60);
  EXPECT_EQ(p->Texte_enr->text(), montre);

  // Closing the page drops its bit and unregisters it, so Page_enregistrement_de(8) finds no page.
  Ferme_page_active();
  EXPECT_EQ(Etat_liaison.Pages_enregistrement & 8, 0);
  EXPECT_EQ(Page_enregistrement_de(8), nullptr);
  // An answer arriving after the page closed changes nothing.
  Etat_liaison.Enregistrement_envoye = 1;
  EXPECT_FALSE(Resultat_enregistrement_radio(0x01));
  EXPECT_EQ(Octet(Fiche(7)), 0x60);
}

// "Enregistrement impossible : vous n'êtes pas connecté!" holds until live
// supervision starts: "Exploitation" leaves the page open, which shows the
// detector's state again, and the button then posts the request.
TEST_F(Boucle, LeRefusHorsConnexionPartQuandLExploitationCommence) {
  Octet(Fiche(7)) = 0x40;
  Ouvre();
  Choisit_boucle(7);
  // Caption and colour are recorded before the refusal overwrites them, so the test can check that
  // going live restores both.
  const QString etat = p->Texte_enr->text();
  const QColor couleur = p->Texte_enr->palette().color(QPalette::WindowText);
  ASSERT_EQ(etat, QStringLiteral("(Attention : Détecteur radio non enregistré)"));
  Refuse_enregistrement();

  Fausse_centrale_exploitation centrale;
  Pilote_temps pilote(Liaison_au_repos);
  Exploitation(centrale, Image_memoire());
  // The same page object survives the connection because the acquired image equals the one in
  // memory.
  ASSERT_EQ(Form_Inst_Boucle, p);
  EXPECT_EQ(p->Texte_enr->text(), etat);
  EXPECT_EQ(p->Texte_enr->palette().color(QPalette::WindowText), couleur);
  EXPECT_TRUE(p->Texte_enr->isVisibleTo(p));
  // Once the state is restored, the button posts the enrolment request instead of refusing it.
  p->Button_enr->click();
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0x61);
  Deconnexion(centrale);
}

// The page left open while "Exploitation" acquires an image that differs
// goes; its tab opens it on the acquired image (loop 7 enrolled in the unit).
TEST_F(Boucle, UnePageOuverteNeMontrePasLImageRemplaceeParLAcquisition) {
  Octet(Fiche(7)) = 0x40;
  Ouvre();
  Choisit_boucle(7);
  Refuse_enregistrement();

  // The unit's image differs only in loop 7 being enrolled, so the acquisition replaces the memory
  // image and the open page is dropped.
  QByteArray unite = Image_memoire();
  unite[Fiche(7)] = char(0x60);
  Fausse_centrale_exploitation centrale;
  Pilote_temps pilote(Liaison_au_repos);
  Exploitation(centrale, unite);
  ASSERT_EQ(Octet(Fiche(7)), 0x60);
  EXPECT_EQ(Form_Inst_Boucle, nullptr);
  // Deferred deletions are flushed so the dropped page is really gone before the tab opens a new
  // one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The user clicks the page's tab again.
  f->PageControl2->setCurrentIndex(3);
  f->PageControl2Change();
  // The fixture pointer is refreshed because the old page no longer exists.
  p = Form_Inst_Boucle;
  ASSERT_NE(p, nullptr);
  Choisit_boucle(7);
  EXPECT_EQ(p->Texte_enr->text(), QStringLiteral("(Détecteur radio enregistré)"));
  Deconnexion(centrale);
}

TEST_F(Boucle, LaPageRouverteGardeSonBitDEnregistrement) {
  f->Reouvre_page();  // the old page is freed after the new one exists
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_NE(Form_Inst_Boucle, nullptr);
  // Bit 8 must survive the old page being freed after the new one has registered.
  EXPECT_EQ(Etat_liaison.Pages_enregistrement & 8, 8);
  // Deleting the page's parent frees the page, and that clears the bit.
  delete Form_Inst_Boucle->parentWidget();
  EXPECT_EQ(Etat_liaison.Pages_enregistrement & 8, 0);
}

// --- Hover texts ---

TEST_F(Boucle, TextesDeSurvol) {
  // Loop 3, universal output 30 and zone 8 are named at index times 13 bytes.
  Ecrit_texte(Config_centrale.Noms_boucles + 13 * 2, 13, "Cuisine");
  Ecrit_texte(Config_centrale.Noms_universelles + 13 * 29, 13, "Lampe");
  Ecrit_texte(Config_centrale.Noms_zones + 13 * 7, 13, "Salon");
  // With bit 0x80 set in byte 2, the output boxes stand for 25 to 48, so bcf1_aux6 is universal
  // output 30 (24 + 6).
  Octet(Fiche(3) + 2) = 0x80;  // timed outputs in 25-48
  Ouvre();
  Choisit_boucle(3);
  Survole(C("bcf1_aux6"));
  EXPECT_EQ(f->fenetre_info->text(),
            "Boucle de surveillance 3 [Cuisine] -> Universelle temporisée 30 [Lampe]");
  // Hovering a control of the loop sinks the loop panel.
  EXPECT_EQ(p->Panel_boucle->frameShadow(), QFrame::Sunken);
  Survole(p->Bc_A_G[7]);
  EXPECT_EQ(f->fenetre_info->text(),
            "Boucle de surveillance 3 [Cuisine] -> Anti-gaspi Zone 8 [Salon]");
  // Hovering the tamper box moves the sunken look to Panel_AP and flattens Panel_boucle.
  Survole(p->AP_UC);
  EXPECT_EQ(f->fenetre_info->text(), "Validité de l'auto-protection TOR de l'Unité Centrale");
  EXPECT_EQ(p->Panel_AP->frameShadow(), QFrame::Sunken);
  EXPECT_EQ(p->Panel_boucle->frameShadow(), QFrame::Plain);
  // Panel_ouverture sinks but leaves the previous info text in place.
  Survole(p->Panel_ouverture);
  EXPECT_EQ(p->Panel_ouverture->frameShadow(), QFrame::Sunken);
  EXPECT_EQ(f->fenetre_info->text(), "Validité de l'auto-protection TOR de l'Unité Centrale");
  // Hovering the loop panel itself clears the info text, and hovering the page resets the shadows.
  Survole(p->Panel_boucle);
  EXPECT_EQ(f->fenetre_info->text(), "");
  Survole(p);
  EXPECT_EQ(p->Panel_boucle->frameShadow(), QFrame::Plain);
}

// --- Common responses ---

TEST_F(Boucle, ConfigurationNeuveDesReponsesCommunes) {
  // In a reset configuration only the internal system siren for tamper and the central's tamper
  // validity start checked; every other siren, buzzer and per-output response starts cleared.
  EXPECT_TRUE(C<QCheckBox>("A_P_sir_syst_int")->isChecked());
  EXPECT_TRUE(p->AP_UC->isChecked());
  for (const char* nom : {"A_P_buz", "A_P_sir_syst_ext", "A_P_sir_gr_int", "Sup_buz",
                          "Sup_sir_syst_ext", "Sup_sir_syst_int"})
    EXPECT_FALSE(C<QCheckBox>(nom)->isChecked()) << nom;
  // Rows 1 to 24 of each response grid, found by name.
  for (int t = 1; t <= 24; ++t)
    for (const char* r : {"Sup_ON_aux_%1", "Sup_OFF_aux_%1", "Sup_tempo_aux_%1", "AP_ON_aux_%1"})
      EXPECT_FALSE(C<QCheckBox>(QString(r).arg(t))->isChecked());
  EXPECT_EQ(C<QComboBox>("Combo_Cycle_Tel_Sup")->currentText(), "Non");
  // Delay 1 shows zero, and scenario 2 shows "Non" for zero.
  EXPECT_EQ(p->Delai_1_bc->text(), Texte_min_sec(0));
  EXPECT_EQ(p->Scen_2_delai->text(), "Non");
  EXPECT_FALSE(C("Fin_al_AP")->isVisibleTo(p));
  EXPECT_FALSE(p->Code_Tel->isVisibleTo(p));
}

TEST_F(Boucle, DrapeauxDeRiposteRestituesALOctetPres) {
  // Each case names a checkbox, its byte and its single bit.
  struct {
    const char* nom;
    int octet;
    uint8_t bit;
  } const cases[] = {{"A_P_buz", 2235, 0x20},          {"A_P_sir_syst_ext", 2235, 0x40},
                     {"A_P_sir_syst_int", 2235, 0x80}, {"Fin_al_AP", 2235, 0x10},
                     {"A_P_sir_gr_int", 2236, 0x02},   {"AP_UC", 2236, 0x01},
                     {"Sup_buz", 2398, 0x20},          {"Sup_sir_syst_ext", 2398, 0x40},
                     {"Sup_sir_syst_int", 2398, 0x80}, {"Fin_Al_Sup", 2398, 0x10},
                     {"buzzer_delai_1", 2204, 0x01},   {"buzzer_delai_2", 2204, 0x02}};
  // The bytes mix set and clear bits, so the boxes start in different known states, some checked
  // and some not.
  Octet(2235) = 0x83;
  Octet(2236) = 0xA1;
  Octet(2398) = 0x24;
  Octet(2204) = 0xF0;
  Ouvre();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nom);
    const auto avant = Image();
    auto* b = C<QCheckBox>(c.nom);
    const bool coche = b->isChecked();
    EXPECT_EQ(coche, (avant[c.octet] & c.bit) != 0);
    b->click();
    // One click flips exactly that bit and a second click restores the byte; Differences then
    // proves that no other byte moved.
    EXPECT_EQ(Octet(c.octet), avant[c.octet] ^ c.bit);
    b->click();
    EXPECT_EQ(Octet(c.octet), avant[c.octet]);
    EXPECT_TRUE(Differences(avant).empty());
  }
  // The cycle goes into bits 0-3, the other bits kept.
  Choisit(C<QComboBox>("Combo_Cycle_Tel_Sup"), 3);
  // With 0x24 at 2398, item 3 gives 0x23; with 0x83 at 2235, item 0 gives 0x80.
  EXPECT_EQ(Octet(2398), 0x23);
  Choisit(C<QComboBox>("Combo_Cycle_Tel_AP"), 0);
  EXPECT_EQ(Octet(2235), 0x80);
  // The hidden alarm codes still store a change of their text.
  p->Code_Tel_sup->setText("3A");
  // The text is read as hexadecimal, so "3A" stores 0x3A.
  EXPECT_EQ(Octet(6128), 0x3A);
}

TEST_F(Boucle, BanqueDeLaSupervisionSansEffetSurLAutoProtection) {
  Octet(2226 + 2) = 0x01;  // tamper ON item 1 in 1-24
  Octet(2389 + 5) = 0x01;  // supervision OFF item 1 in 1-24
  Octet(2399) = 0x80;      // supervision ON in 25-48, item 1
  Octet(2389 + 2) = 0x01;
  Ouvre();
  const auto avant = Image();
  // The 1-24 bank button for supervision clears bit 0x80 at 2399 and the OFF entry at 2389 + 5,
  // and only those two bytes change.
  C<QAbstractButton>("sup_aux_ON_1_24")->click();
  EXPECT_EQ(Octet(2399), 0x00);
  EXPECT_EQ(Octet(2389 + 5), 0x00);  // supervision OFF lost its duplicate
  EXPECT_EQ(Octet(2226 + 2), 0x01);  // tamper rows untouched
  EXPECT_EQ(Differences(avant), (std::vector<int>{2389 + 5, 2399}));
}

TEST_F(Boucle, ValeursDOuvertureProlongee) {
  // Bytes 2200 to 2203 hold delay 1, delay 2, scenario 1 and scenario 2, as the clicks below show.
  Octet(2200) = 90;
  Octet(2203) = 0;
  // 0xC5 is shown as scenario "5", so only part of the byte is displayed.
  Octet(2202) = 0xC5;
  Ouvre();
  QScrollBar* r = p->Reglage_action_bc;
  EXPECT_EQ(p->Delai_1_bc->text(), Texte_min_sec(90));
  EXPECT_EQ(p->Scen_1_delai->text(), "5");
  // The slider stores nothing before a field is chosen.
  r->setEnabled(true);
  r->setValue(7);
  EXPECT_EQ(Octet(2200), 90);

  // Clicking a value binds the bar to it: delays range from 0 to 255, the chosen field turns
  // green, and binding alone writes nothing.
  QTest::mouseClick(p->Delai_1_bc, Qt::LeftButton);
  EXPECT_EQ(r->maximum(), 255);
  EXPECT_EQ(r->value(), 90);
  EXPECT_TRUE(r->isEnabled());
  EXPECT_EQ(p->Delai_1_bc->palette().color(QPalette::Window), QColor(0, 255, 0));
  EXPECT_EQ(Octet(2200), 90);

  // Scenarios range from 0 to 48; choosing one removes the highlight from the previous field, and
  // 0 is shown as "Non".
  QTest::mouseClick(p->Scen_2_delai, Qt::LeftButton);
  EXPECT_EQ(r->minimum(), 0);
  EXPECT_EQ(r->maximum(), 48);
  EXPECT_EQ(r->value(), 0);
  EXPECT_NE(p->Delai_1_bc->palette().color(QPalette::Window), QColor(0, 255, 0));
  r->setValue(12);
  EXPECT_EQ(Octet(2203), 12);
  EXPECT_EQ(p->Scen_2_delai->text(), "12");
  r->setValue(0);
  EXPECT_EQ(p->Scen_2_delai->text(), "Non");
  EXPECT_EQ(Octet(2203), 0);

  // The scenario bar writes the whole byte.
  QTest::mouseClick(p->Scen_1_delai, Qt::LeftButton);
  // The bar starts at the displayed 5, but moving it to 6 writes 6, which drops the upper 0xC0
  // bits.
  EXPECT_EQ(r->value(), 5);
  EXPECT_EQ(Octet(2202), 0xC5);
  r->setValue(6);
  EXPECT_EQ(Octet(2202), 6);
  QTest::mouseClick(p->Delai_2_bc, Qt::LeftButton);
  // Delay 2 at the top of its range, 255, is stored in 2201.
  r->setValue(255);
  EXPECT_EQ(Octet(2201), 255);
  EXPECT_EQ(p->Delai_2_bc->text(), Texte_min_sec(255));
}

// --- What opening and browsing write ---

TEST_F(Boucle, OuvrirEtParcourirNeChangeAucunOctet) {
  // On the random image, inputs and EIB variables point at loops, so that
  // every kind of place shows up.
  Verifie_parcours(
      [this] {
        Ouvre();
        // Selecting every loop and clicking each value field must leave the image unchanged.
        for (int n = 1; n <= 32; ++n) Choisit_boucle(n);
        for (QLabel* v : {p->Delai_1_bc, p->Scen_1_delai, p->Delai_2_bc, p->Scen_2_delai})
          QTest::mouseClick(v, Qt::LeftButton);
      },
      [] {
        // The fixed seed 5 makes the image the same on every run. Input bytes below 40 cover loops
        // 1 to 32 and values beyond them, and EIB values from 120 to 189 include 122 to 153, that
        // is 121 + n for each loop.
        QRandomGenerator g(5);
        for (int o = 2697; o < 2715; ++o) Octet(o) = uint8_t(g.bounded(40));
        for (int o = 10715; o < 10811; ++o) Octet(o) = uint8_t(g.bounded(120, 190));
      });
}

TEST_F(Boucle, UnReglageResteApresEnregistrementEtReouverture) {
  Verifie_enregistrement(
      [this] {
        // Loop 20's group, an output box and a supervision row are changed before saving; the
        // check reopens the page and finds all three.
        Choisit_boucle(20);
        Choisit(p->ComboGroupe, 6);
        C<QAbstractButton>("bcf1_aux3")->click();
        C<QAbstractButton>("Sup_OFF_aux_9")->click();
      },
      [this] {
        Ouvre();
        Choisit_boucle(20);
        EXPECT_EQ(p->ComboGroupe->currentText(), "Groupe 6");
        EXPECT_TRUE(C<QCheckBox>("bcf1_aux3")->isChecked());
        EXPECT_TRUE(C<QCheckBox>("Sup_OFF_aux_9")->isChecked());
      });
}

TEST_F(Boucle, LeLienSOSOuvreLaPageDetresse) {
  // The SOS link jumps to tab 14, makes page 2 active and frees this page.
  QTest::mouseClick(C("Rac_Det"), Qt::LeftButton);
  EXPECT_EQ(f->PageControl2->currentIndex(), 14);
  EXPECT_EQ(Page_active, 2);
  EXPECT_EQ(Form_Inst_Boucle, nullptr);
}

// The last loop's setting comes back from a file, and stays its own.
TEST_F(Boucle, LaDerniereBoucleRevientDuFichier) {
  Verifie_enregistrement(
      [this] {
        // Loop 32 is the last record and ends at byte 2199; after reloading, its group is 6 while
        // loop 31's differs, so the value does not spread into the neighbouring record.
        Choisit_boucle(32);
        Choisit(p->ComboGroupe, 6);
      },
      [this] {
        Ouvre();
        Choisit_boucle(32);
        EXPECT_EQ(p->ComboGroupe->currentIndex(), 6);
        Choisit_boucle(31);
        EXPECT_NE(p->ComboGroupe->currentIndex(), 6);
      });
}
