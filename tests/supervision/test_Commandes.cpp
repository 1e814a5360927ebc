// Operator commands of the supervision window and the mailbox: encodings of
// the order frames, guards, posting only while engaged, the request byte
// shared by orders, enrolments and memory reads, and enrolment answers.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include "Banc_moteur.h"
#include "kit/Enregistrement.h"
#include "kit/Saisie_date_heure.h"
#include "link/Enregistrement_radio.h"
#include "support/Banc_pages.h"
#include "support/Dialogues_scriptes.h"

namespace {

// setCurrentIndex alone does not emit activated, which Qt emits only on a user choice, so the
// signal is raised by hand to reach the window's handlers as a real pick would.
void Choisit(QComboBox* c, int i) {
  c->setCurrentIndex(i);
  emit c->activated(i);
}

// Builds the 25-byte command frame into a zeroed buffer; building it consumes what was pending, so
// a second call right after returns all zeros.
std::array<uint8_t, 25> Commandes() {
  std::array<uint8_t, 25> d{};
  Trame_commandes(d.data());
  return d;
}

// Builds the 24-byte output frame into a zeroed buffer; like Commandes(), building it empties
// Commandes_en_attente.Ordres_sorties.
std::array<uint8_t, 24> Sorties() {
  std::array<uint8_t, 24> d{};
  Trame_sorties(d.data());
  return d;
}

// The scripted dialog answers are registered against this exact question text, so it must match
// the window's wording.
const QString Question_raz = QStringLiteral(
    "Attention réinitialisation de la mémoire RAM de la centrale confirmez-vous cette action ?");

// Display mode and link action are set to Exploitation before the window is created, because
// gestures post orders only while engaged (see HorsExploitationRienNEstPoste).
struct Commandes_fenetre : testing::Test {
  std::unique_ptr<TForm_Exploitation> f;
  void SetUp() override {
    Mode_affichage = Mode_affichage_t::Exploitation;
    Etat_liaison.Action_liaison = Action_liaison_t::Exploitation;
    f = std::make_unique<TForm_Exploitation>();
  }
};

}  // namespace

// Each frame byte holds two outputs as nibbles, from the last byte down: byte 23 has outputs 1
// (low) and 2 (high), byte 0 has 47 and 48; a nibble is the combo index plus one, and 0 means no
// order.
TEST_F(Commandes_fenetre, OrdresDesSortiesUneEtQuaranteHuit) {
  Choisit(f->etat_aux[0], 3);   // output 1 Forcée ON
  Choisit(f->etat_aux[1], 0);   // output 2 Auto OFF
  Choisit(f->etat_aux[47], 1);  // output 48 Auto ON
  // Panels: red paint at creation (Auto ON), then green (Forcée OFF).
  QTest::mouseClick(f->Panel_Aux[5], Qt::LeftButton);  // output 6
  // A panel click applies the current force choice: output 6 was clicked before Forcée OFF and
  // gets Auto ON, output 3 after it and gets Forcée OFF.
  f->Aux_Force_OFF->click();
  QTest::mouseClick(f->Panel_Aux[2], Qt::LeftButton);  // output 3
  EXPECT_EQ(Couleur_de(f->Panel_Aux[2]), 0x00B000u);
  EXPECT_EQ(Etat_liaison.Requete_en_attente, Requete_sorties);

  const auto s = Sorties();
  // Output 1 Forcée ON (index 3, code 4) and output 2 Auto OFF (index 0, code 1) give 0x14.
  EXPECT_EQ(s[23], 0x14);
  // Output 3 Forcée OFF gives code 3 in the low nibble.
  EXPECT_EQ(s[22], 0x03);
  // Output 6 Auto ON gives code 2 in the high nibble of the byte for outputs 5 and 6.
  EXPECT_EQ(s[21], 0x20);
  // Output 48 Auto ON gives code 2 in the high nibble of byte 0.
  EXPECT_EQ(s[0], 0x20);
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(s[size_t(i)], 0) << i;
  for (uint8_t o : Etat_liaison.Commandes_en_attente.Ordres_sorties) EXPECT_EQ(o, 0);
}

// The clock to send, typed as the user does: a click on each section of
// the date and the time, then its digits.
TEST_F(Commandes_fenetre, HorlogeTapeeApresUnClicSurChaqueSection) {
  // The window must be shown and active so that section clicks and typed keys reach the date and
  // time editors.
  Installe_saisie_dates();
  f->Active_controles_liaison(true);
  f->Date_Horloge->setDate(QDate(2024, 1, 2));
  f->Time_Horloge->setTime(QTime(3, 4));
  f->show();
  QApplication::setActiveWindow(f.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  // Date sections are typed day, month, year; a null entry ends the time, which has only hour and
  // minute.
  const struct {
    QDateTimeEdit* e;
    const char* tapes[3];
  } cas[] = {{f->Date_Horloge, {"07", "06", "2025"}}, {f->Time_Horloge, {"08", "09", nullptr}}};
  for (const auto& c : cas)
    for (int n = 0; n < 3 && c.tapes[n]; ++n) {
      Clique_section(c.e, n);
      QTest::keyClicks(c.e, QString::fromLatin1(c.tapes[n]));
      // Leaving by Tab commits the typed section before the next one is clicked.
      Quitte_par_tab(c.e);
    }
  QDate date;
  QTime heure;
  // Reads back, through its out parameters, the date and time the clock order would send: typed
  // 07/06/2025 and 08:09 give 7 June 2025 at 08:09.
  f->Horloge_a_envoyer(date, heure);
  EXPECT_EQ(date, QDate(2025, 6, 7));
  EXPECT_EQ(heure, QTime(8, 9));
}

TEST_F(Commandes_fenetre, GroupesArmesOuDesarmesSelonLEtatAffiche) {
  Vue_enregistreuse vues;
  auto& c = Etat_liaison.Commandes_en_attente;
  // Bit 2 is group 3, so 0x04 shows it armed before any click.
  c.Groupes_en_surv = 0x04;  // group 3 shown armed
  QTest::mouseClick(f->etat_gr_surv[2], Qt::LeftButton);
  QTest::mouseClick(f->etat_gr_surv[2], Qt::LeftButton);  // twice: still one toggle
  // The same group's picture on another tab changes its image but pushes nothing, as the recorded
  // points show.
  QTest::mouseClick(f->Etat_Groupe[0], Qt::LeftButton);
  EXPECT_EQ(Image_de(f->etat_gr_surv[2]), QStringLiteral("IMG_GRP_EN_SURV_BIS"));
  EXPECT_EQ(Image_de(f->Etat_Groupe[0]), QStringLiteral("IMG_GRP_HORS_SURV_BIS"));
  // Only the Surveillance tab's pictures push the group.
  EXPECT_EQ(vues.points, (std::vector<std::array<int, 3>>{{0, 103, 2}, {0, 103, 2}}));

  // The frame carries 0x04 in byte 1 for group 3; after building it Groupes_bascule is back to 0
  // while Groupes_en_surv keeps the shown state.
  const auto d = Commandes();
  EXPECT_EQ(d[0], 0x01);
  EXPECT_EQ(d[1], 0x04);
  EXPECT_EQ(c.Groupes_bascule, 0);
  EXPECT_EQ(c.Groupes_en_surv, 0x04);
}

// One gesture on zone 3, the byte it must leave at offset 6 of the command frame, and whether zone
// 3's cycle list must be enabled afterwards.
struct Cas_derogation {
  const char* nom;
  std::function<void(TForm_Exploitation&)> geste;
  uint8_t octet;
  bool cycle_actif;
};

class Derogations : public Commandes_fenetre, public testing::WithParamInterface<Cas_derogation> {};

TEST_P(Derogations, OctetDeLaZoneTrois) {
  const Cas_derogation c = GetParam();
  GetParam().geste(*f);
  EXPECT_EQ(f->Derog_cycle_combo[2]->isEnabled(), c.cycle_actif);
  // The list and the button give the same absence except for bit 7 (0x82 against 0x02); cycle 2
  // from the list (index 5) or from the button (cycle index 1) both give 0x0D.
  EXPECT_EQ(Commandes()[6], c.octet);
}

INSTANTIATE_TEST_SUITE_P(
    Commandes, Derogations,
    testing::Values(
        Cas_derogation{"BoutonAbsence", [](TForm_Exploitation& f) { f.Derog_abs[2]->click(); },
                       0x02, false},
        Cas_derogation{"ListeAbsence", [](TForm_Exploitation& f) { Choisit(f.Derog_Z[2], 1); },
                       0x82, true},
        Cas_derogation{"ListeCycle2", [](TForm_Exploitation& f) { Choisit(f.Derog_Z[2], 5); }, 0x0D,
                       true},
        Cas_derogation{"BoutonCycle2",
                       [](TForm_Exploitation& f) {
                         // Only the index is set, without activated, so it is the cycle button
                         // that sends the order.
                         f.Derog_cycle_combo[2]->setCurrentIndex(1);
                         f.Derog_Cycle_Z[2]->click();
                       },
                       0x0D, true},
        Cas_derogation{"ListePuisBoutonGardeLeBit7",
                       [](TForm_Exploitation& f) {
                         Choisit(f.Derog_Z[2], 2);
                         // The confirm button after a list choice keeps bit 7 and disables the
                         // cycle list.
                         f.Derog_conf[2]->click();
                       },
                       0x84, false}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST_F(Commandes_fenetre, SaisonScenarioGachesCumulusEtX10) {
  // Byte 6043 takes the programme flags (see RemiseAZeroRamEtProgrammes), zeroed so they start
  // from a known value.
  Octets_config()[6043] = 0;
  f->HorsGel_Gen->click();
  Choisit(f->Select_Scenario, 12);
  f->Gache[1]->click();
  f->Gache_gr_surv[4]->click();
  f->ECS_Derog_Gen[1]->click();  // ticked: heater 2 on
  f->Cumulus[2]->click();
  // A second click unticks the heater, so heater 3 ends off.
  f->Cumulus[2]->click();  // unticked: heater 3 off
  Choisit(f->Commande_X10, 7);
  // Bit 1 of Ordres_postes marks command orders posted and not yet framed; building the frame
  // clears it.
  EXPECT_EQ(Etat_liaison.Ordres_postes & 2, 2);
  EXPECT_EQ(Etat_liaison.Requete_en_attente, Requete_commandes);

  const auto d = Commandes();
  EXPECT_EQ(d[12], 0xCC);
  EXPECT_EQ(d[2], 0x12);
  EXPECT_EQ(d[3], 0x46);
  // The X10 list index goes into byte 14 unchanged.
  EXPECT_EQ(d[14], 7);
  EXPECT_EQ(Etat_liaison.Ordres_postes & 2, 0);
  // Everything sent is cleared.
  EXPECT_EQ(Commandes(), (std::array<uint8_t, 25>{}));
}

TEST_F(Commandes_fenetre, RemiseAZeroRamEtProgrammes) {
  Octets_config()[6043] = 0;
  // Prog_aux_non_traite sets bit 0 of byte 6043 (see HorsExploitationRienNEstPoste); after
  // Prog_aux_traite only 0x02 is left.
  f->Prog_util_non_traite->click();
  f->Prog_aux_non_traite->click();
  f->Prog_aux_traite->click();
  EXPECT_EQ(Octets_config()[6043], 0x02);

  // Answering Non leaves Raz_ram at 0; the answer is scripted by question text and title.
  Dialogues().message(Question_raz, dialogues::Non, QStringLiteral("Oxlo Control"));
  f->Reset->click();
  EXPECT_EQ(Etat_liaison.Raz_ram, 0);
  Dialogues().message(Question_raz, dialogues::Oui, QStringLiteral("Oxlo Control"));
  f->Reset->click();
  EXPECT_EQ(Etat_liaison.Raz_ram, 1);
  // The reset goes out as 0x82 in byte 13, and building the frame puts Raz_ram back to 0.
  EXPECT_EQ(Commandes()[13], 0x82);
  EXPECT_EQ(Etat_liaison.Raz_ram, 0);
}

TEST_F(Commandes_fenetre, GardesDeLAffichage) {
  // With these guard bits set, every gesture below posts nothing, and the programme button leaves
  // bit 2 of byte 6043 unset.
  Etat_liaison.Garde_affichage = 0x3F;
  f->Derog_abs[0]->click();
  Choisit(f->Derog_Z[1], 2);
  f->Cumulus[0]->click();
  f->Ete_Gen->click();
  Choisit(f->Select_Scenario, 3);
  Choisit(f->Commande_X10, 3);
  f->Prog_En_Hors_non_traite->click();
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0);
  EXPECT_EQ(Octets_config()[6043] & 4, 0);
  // The cycle list follows the buttons whatever the guard.
  EXPECT_FALSE(f->Derog_cycle_combo[0]->isEnabled());
  // The absence button on zone 1 still disables its cycle list and paints it this colour even
  // though its order is not posted.
  EXPECT_EQ(Couleur_de(f->Derog_cycle_combo[0]), 0xBDEABBu);
  // Unguarded orders still go.
  f->Gache[0]->click();
  EXPECT_EQ(Etat_liaison.Requete_en_attente, Requete_commandes);
}

TEST_F(Commandes_fenetre, HorsExploitationRienNEstPoste) {
  // With no link action, every gesture below is dropped; Reset asks no question, so no scripted
  // answer is needed.
  Etat_liaison.Action_liaison = Action_liaison_t::Aucune;
  f->Gache[0]->click();
  QTest::mouseClick(f->etat_gr_surv[0], Qt::LeftButton);
  QTest::mouseClick(f->Panel_Aux[0], Qt::LeftButton);
  Choisit(f->etat_aux[3], 2);
  f->Hiver_Gen->click();
  f->Derog_pre[4]->click();
  f->OK_Horloge->click();
  f->Reset->click();  // asks nothing
  f->Prog_aux_non_traite->click();
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0);
  EXPECT_EQ(Etat_liaison.Raz_ram, 0);
  const auto& c = Etat_liaison.Commandes_en_attente;
  // The pending orders are compared byte for byte with zeros, so any field set by a gesture would
  // show.
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&c), sizeof c), QByteArray(int(sizeof c), 0));
  // The programme flag is a configuration change.
  EXPECT_EQ(Octets_config()[6043] & 1, 1);
  // The posting helpers refuse too, returning false.
  EXPECT_FALSE(Poste_lecture_memoire(1, 52));
  EXPECT_FALSE(Poste_enregistrement(Radio_badge, 3));
}

// --- The request byte shared by orders, enrolments and memory reads ---

TEST(Boite, UnOrdreNeChangeJamaisLeGenreDEnregistrementAttendu) {
  Etat_liaison.Action_liaison = Action_liaison_t::Exploitation;
  // An enrolment is posted before the orders; the shared byte shows 0x61 while both wait, and the
  // enrolment kind read from it stays Radio_boucle.
  ASSERT_TRUE(Poste_enregistrement(Radio_boucle, 4));
  ASSERT_TRUE(Poste_ordres(Requete_commandes | Requete_horloge));
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0x61);
  EXPECT_EQ(Service_du_moment(), Service::Enregistrement);
  EXPECT_EQ(Genre_enregistrement_du(), Radio_boucle);
  // Once the enrolment has left, only the order bits remain, and Enregistrement_envoye records the
  // kind sent.
  Enregistrement_parti(true);
  EXPECT_EQ(Etat_liaison.Requete_en_attente, Requete_commandes | Requete_horloge);
  EXPECT_EQ(Etat_liaison.Enregistrement_envoye, Radio_boucle);
}

TEST(Boite, UnEnregistrementNEfaceNiOrdresNiArretNiLecture) {
  auto& e = Etat_liaison;
  e.Action_liaison = Action_liaison_t::Exploitation;
  ASSERT_TRUE(Poste_ordres(Requete_sorties));
  ASSERT_TRUE(Poste_enregistrement(Radio_technique, 31));
  // With an output order waiting, a Radio_technique enrolment makes the byte 0x65 and puts its
  // index 31 in Arg_requete.
  EXPECT_EQ(e.Requete_en_attente, 0x65);
  EXPECT_EQ(e.Arg_requete, 31);
  Enregistrement_parti(true);
  EXPECT_EQ(e.Requete_en_attente, Requete_sorties);

  // A pending stop blocks any enrolment and leaves the byte as it was.
  e.Requete_en_attente = Requete_arret;
  EXPECT_FALSE(Poste_enregistrement(Radio_badge, 2));
  EXPECT_EQ(e.Requete_en_attente, Requete_arret);

  e.Requete_en_attente = 0;
  ASSERT_TRUE(Poste_lecture_memoire(1, 52));
  // A read posted first is served first; the enrolment shows in the byte (0x64) only after
  // Fin_requete_memoire.
  ASSERT_TRUE(Poste_enregistrement(Radio_pendentif, 79));
  EXPECT_EQ(Service_du_moment(), Service::Memoire);
  Fin_requete_memoire();
  EXPECT_EQ(e.Requete_en_attente, 0x64);

  // An enrolment waiting is kept through a read posted after it.
  ASSERT_TRUE(Poste_ordres(Requete_horloge));
  // The event read posted after the enrolment hides it, but the enrolment is back (0x64) once the
  // read ends.
  ASSERT_TRUE(Poste_acquittement(Acquittement_seul));
  EXPECT_EQ(e.Requete_en_attente, Requete_memoire_evt | Requete_horloge);
  Fin_requete_memoire();
  EXPECT_EQ(e.Requete_en_attente, 0x64);
  Enregistrement_parti(true);
  EXPECT_EQ(e.Requete_en_attente, Requete_horloge);

  // Both posts are refused: Radio_telecommande, and kind 7 with index 0.
  EXPECT_FALSE(Poste_enregistrement(Radio_telecommande, 12));
  EXPECT_FALSE(Poste_enregistrement(7, 0));
}

// --- Through the fake central unit ---

TEST_F(Banc_moteur, OrdresHorsExploitationNeSortentJamais) {
  // Posted before the link, by the window and by a writer that skips the
  // helpers: none of it may reach the central.
  f->Gache[0]->click();
  Choisit(f->etat_aux[0], 3);
  f->Reset->click();
  // Writing the pending orders, the reset flag and the request bits directly, as a writer skipping
  // the helpers would.
  Etat_liaison.Commandes_en_attente.Scenario_lancer = 5;
  Etat_liaison.Raz_ram = 1;
  Etat_liaison.Requete_en_attente = Requete_commandes | Requete_sorties;
  ASSERT_TRUE(Connecte(Voie::Tcp));
  ASSERT_TRUE(Attend_requetes(5));
  // Every sub-code the central saw over five requests is 0, so no order frame left, and Raz_ram is
  // cleared.
  for (uint8_t s : centrale.Sous_codes()) EXPECT_EQ(s, 0) << int(s);
  EXPECT_EQ(Etat_liaison.Raz_ram, 0);
}

TEST_F(Banc_moteur, OrdresDeLaFenetreDecodesParLaCentrale) {
  ASSERT_TRUE(Connecte(Voie::Tcp));
  ASSERT_TRUE(Attend_requetes(1));
  Dialogues().message(Question_raz, dialogues::Oui, QStringLiteral("Oxlo Control"));
  f->Reset->click();
  f->Gache[2]->click();
  Choisit(f->etat_aux[47], 3);
  Choisit(f->etat_aux[0], 1);
  f->Date_Horloge->setDate(QDate(2025, 6, 7));
  f->Time_Horloge->setTime(QTime(8, 9));
  f->OK_Horloge->click();
  // Waiting for the clock frame, then one more request, so that every frame posted has gone.
  ASSERT_TRUE(Attend([this] { return centrale.Ordres(Sous_code_horloge).size() == 1; }));
  ASSERT_TRUE(Attend_requetes(1));

  // One frame a tick, outputs first, then commands, then the clock.
  std::vector<uint8_t> ordres;
  for (uint8_t s : centrale.Sous_codes())
    if (s != 0) ordres.push_back(s);
  EXPECT_EQ(ordres,
            (std::vector<uint8_t>{Sous_code_sorties, Sous_code_commandes, Sous_code_horloge}));
  const auto sorties =
      Fausse_centrale_exploitation::Decode_sorties(centrale.Ordres(Sous_code_sorties).at(0));
  // Decoded by output number: output 48 Forcée ON (index 3) gives 4, output 1 Auto ON (index 1)
  // gives 2, and all other entries are 0.
  EXPECT_EQ(sorties[48], 4);
  EXPECT_EQ(sorties[1], 2);
  EXPECT_EQ(std::count(sorties.begin(), sorties.end(), 0), 49 - 2);
  const auto c =
      Fausse_centrale_exploitation::Decode_commandes(centrale.Ordres(Sous_code_commandes).at(0));
  EXPECT_TRUE(c.raz_ram);
  // Gache[2] is bit 2 of the strike byte.
  EXPECT_EQ(c.gaches, 0x04);
  // The clock payload is 25, 6, 7, 8, 9 for 2025-06-07 08:09, the year as its last two digits.
  EXPECT_EQ(centrale.Ordres(Sous_code_horloge).at(0), QByteArray("\x19\x06\x07\x08\x09", 5));
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0);
}

namespace {

// A page that takes enrolment answers.
struct Page_test : Page_enregistrement {
  // Page_visible returns this flag, so a case can hide the page without destroying it.
  bool visible = true;
  std::vector<std::pair<bool, QString>> resultats;
  std::vector<int> badges;
  uint8_t bit;
  // Registers the page under its bit and sets that bit in Pages_enregistrement; the destructor
  // undoes both so no later case sees a dangling page.
  explicit Page_test(uint8_t b) : bit(b) {
    Enregistre_page_enregistrement(bit, this);
    Etat_liaison.Pages_enregistrement |= bit;
  }
  ~Page_test() override {
    Enregistre_page_enregistrement(bit, nullptr);
    Etat_liaison.Pages_enregistrement &= uint8_t(~bit);
  }
  bool Page_visible() const override { return visible; }
  void Affiche_resultat_enregistrement(uint8_t, bool ok, const QString& t) override {
    resultats.emplace_back(ok, t);
  }
  void Badge_enregistre(int index) override { badges.push_back(index); }
};

}  // namespace

TEST_F(Banc_moteur, BadgeDeLUtilisateur60EnregistreDansSaFiche) {
  Page_test page(Page_enr_ctrl_acces);
  centrale.Regle_rotation({1});
  centrale.Regle_enregistrement(true, 2);
  ASSERT_TRUE(Connecte(Voie::Tcp));
  ASSERT_TRUE(Attend_requetes(1));
  // User 60's record byte starts at 0x40 and must end at 0x43 (bits 0 and 1 set), with every other
  // configuration byte unchanged.
  Octets_config()[1024 + 44] = 0x40;
  const QByteArray avant = Config_octets();
  ASSERT_TRUE(Demande_enregistrement(f, Radio_badge, 59));
  // Enregistrement_radio is 1 while the enrolment waits for its answer.
  EXPECT_EQ(Enregistrement_radio, 1);
  ASSERT_TRUE(Attend([&] { return !page.resultats.empty(); }));
  EXPECT_EQ(page.resultats.front(), std::make_pair(true, QStringLiteral("(Badge enregistré.)")));
  EXPECT_EQ(page.badges, std::vector<int>{59});
  QByteArray attendu = avant;
  attendu[1024 + 44] = char(0x43);
  EXPECT_EQ(Config_octets(), attendu);
  const auto s = centrale.Requetes();
  // The enrolment request (sub-code 0x66) carries the zero-based index 59 for user 60.
  const auto r = std::find_if(s.begin(), s.end(), [](auto& x) { return x.sous_code == 0x66; });
  ASSERT_NE(r, s.end());
  EXPECT_EQ(r->donnees, QByteArray(1, char(59)));
}

// The case name, whether the page is destroyed before the answer, and a hook that spoils the page
// or the central's answer.
struct Cas_refus_enregistrement {
  const char* nom;
  bool page_fermee;
  std::function<void(Page_test&, Fausse_centrale_exploitation&)> prepare;
};

class Enregistrement_ignore : public Banc_moteur,
                              public testing::WithParamInterface<Cas_refus_enregistrement> {};

// The answer comes, and changes nothing.
TEST_P(Enregistrement_ignore, RienNeChange) {
  const Cas_refus_enregistrement& c = GetParam();
  auto page = std::make_unique<Page_test>(Page_enr_boucle);
  centrale.Regle_rotation({1});
  centrale.Regle_enregistrement(true, 1);
  c.prepare(*page, centrale);
  // Destroying the page also clears its bit, so the answer finds no page.
  if (c.page_fermee) page.reset();
  ASSERT_TRUE(Connecte(Voie::Tcp));
  ASSERT_TRUE(Attend_requetes(1));
  const QByteArray avant = Config_octets();
  ASSERT_TRUE(Poste_enregistrement(Radio_boucle, 5));
  ASSERT_TRUE(Attend([this] {
    // Enrolment sub-codes have the top three bits 011, so this waits until one has been sent.
    for (uint8_t s : centrale.Sous_codes())
      if ((s & 0xE0) == 0x60) return true;
    return false;
  }));
  // Four more requests let the answer come back and be handled before checking that nothing
  // changed.
  ASSERT_TRUE(Attend_requetes(4));
  EXPECT_EQ(Config_octets(), avant);
  if (page) EXPECT_TRUE(page->resultats.empty());
  EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Exploitation);
}

INSTANTIATE_TEST_SUITE_P(
    Commandes, Enregistrement_ignore,
    testing::Values(Cas_refus_enregistrement{"PageFermee", true, [](Page_test&, auto&) {}},
                    Cas_refus_enregistrement{"PageCachee", false,
                                             [](Page_test& p, auto&) { p.visible = false; }},
                    Cas_refus_enregistrement{
                        "BitAbsent", false,
                        [](Page_test&, auto&) { Etat_liaison.Pages_enregistrement = 0; }},
                    Cas_refus_enregistrement{"AutreGenre", false,
                                             [](Page_test&, Fausse_centrale_exploitation& c) {
                                               // The central answers for a badge while a loop
                                               // detector was asked.
                                               c.Regle_enregistrement(true, 1, Radio_badge);
                                             }}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST_F(Banc_moteur, BoucleNonEnregistreeEtOrdresEnAttente) {
  Page_test page(Page_enr_boucle);
  // The central answers every enrolment as not enrolled.
  centrale.Regle_enregistrement(false, 0);
  ASSERT_TRUE(Connecte(Voie::Tcp));
  ASSERT_TRUE(Attend_requetes(1));
  // Loop detector 5 lives at 1944 + 8 × 5; a failed enrolment clears only bit 5 there, so 0xFF
  // becomes 0xDF.
  Octets_config()[1944 + 8 * 5] = 0xFF;
  // Orders and the enrolment posted on one turn: the enrolment goes first,
  // then the orders, none lost.
  f->Gache[0]->click();
  ASSERT_TRUE(Poste_enregistrement(Radio_boucle, 5));
  f->OK_Horloge->click();
  ASSERT_TRUE(Attend([this] { return centrale.Ordres(Sous_code_horloge).size() == 1; }));
  std::vector<uint8_t> ordres;
  for (uint8_t s : centrale.Sous_codes())
    if (s != 0) ordres.push_back(s);
  // The enrolment (0x61) leaves before the strike order clicked ahead of it, and the clock
  // follows, one frame each.
  EXPECT_EQ(ordres, (std::vector<uint8_t>{0x61, Sous_code_commandes, Sous_code_horloge}));
  ASSERT_EQ(page.resultats.size(), 1u);
  EXPECT_EQ(page.resultats[0],
            std::make_pair(false, QStringLiteral("(Détecteur radio NON enregistré.)")));
  EXPECT_EQ(Octets_config()[1944 + 40], 0xDF);
}
