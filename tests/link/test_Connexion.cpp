// The main window's Connexion button: the dialog, the hand-over to the live
// side on engagement, the manual stop.
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "Banc_liaison.h"
#include "app/Lance_Comm.h"
#include "app/Main.h"
#include "supervision/Exploitation.h"
#include "support/Dialogues_scriptes.h"
#include "support/Liaison_tcp_locale.h"
#include "support/Pilote_temps.h"

namespace {

// Stands in for the live engine and records what the main window asks of it: Engage and
// Arret_manuel are counted, each stop text is kept in order, and Deconnexion_en_cours returns
// `en_cours`, which a test sets to act as an engine still stopping.
struct Moteur_test : Moteur_exploitation {
  int engages = 0;
  int manuels = 0;
  bool en_cours = false;
  QStringList arrets;
  void Engage() override { ++engages; }
  void Arret_communication(const QString& t) override { arrets << t; }
  void Arret_manuel() override { ++manuels; }
  bool Deconnexion_en_cours() const override { return en_cours; }
};

// Each test gets a main window holding a supervision window, and a fake central on loopback TCP
// filled with pattern 31, with the program's settings pointed at its port.
class Connexion_principale : public ::testing::Test {
 protected:
  // The discovery at the dialog's creation finds nobody, at once.
  Pilote_temps pilote{Sans_reponse_attendue};
  Fausse_centrale centrale;
  std::unique_ptr<TMainForm> f;
  Moteur_test moteur;

  void SetUp() override {
    f = std::make_unique<TMainForm>();
    f->Ajoute_fenetre(new TForm_Exploitation);
    ASSERT_TRUE(centrale.Ecoute_tcp());
    centrale.Remplit_image(31);
    Regle_tcp_locale(centrale.Port());
  }
  // The test engine is unregistered before anything else. The window is reset here, so it goes
  // while the fake and the clock driver, which are members, still exist.
  void TearDown() override {
    Enregistre_moteur_exploitation(nullptr);
    Ferme_transport();
    f.reset();
  }

  // The dialog as the user drives it: an action, Connexion, then wait.
  void Script_dialogue(QRadioButton* TForm_Lance_Comm::*action) {
    // Queues the script for the next dialog the window opens. It opens the dialog, clicks the
    // radio button that the member pointer `action` selects, then Connexion. It waits until the
    // dialog hides and hands back its result as the dialog's outcome.
    Dialogues().dialogue([action](QDialog& d) {
      auto& l = static_cast<TForm_Lance_Comm&>(d);
      l.open();
      (l.*action)->click();
      l.Connexion->click();
      Attend([&l] { return !l.isVisible(); });
      return l.result();
    });
  }
  // The Connexion button's "Tag" property: the tests below expect 1 after a handed-over engagement
  // and 0 otherwise.
  int Tag() const { return f->Connexion->property("Tag").toInt(); }
};

}  // namespace

// With acquisition alone, the dialog is gone and inactive, and the image is the fake's apart from
// byte 64, which is expected as 0. The engine gets only the not-connected stop and is never
// engaged.
TEST_F(Connexion_principale, AcquisitionSeulePuisPasConnecte) {
  Enregistre_moteur_exploitation(&moteur);
  Script_dialogue(&TForm_Lance_Comm::acqu);
  f->ConnexionClick();
  EXPECT_EQ(Form_Lance_Comm, nullptr);
  EXPECT_EQ(Etat_liaison.Dialogue_actif, 0);
  QByteArray attendu = centrale.Image().left(Taille_config);
  attendu[64] = 0;
  EXPECT_EQ(Config_octets(), attendu);
  EXPECT_EQ(f->Texte_statut(2), QStringLiteral("Pas connecté au système"));
  EXPECT_EQ(moteur.arrets, QStringList{QStringLiteral("Pas connecté au système")});
  EXPECT_EQ(moteur.engages, 0);
  EXPECT_EQ(Tag(), 0);
}

// A name is looked up and the link goes to its IPv4 address.
TEST_F(Connexion_principale, UnNomDHoteMeneASonAdresseIpv4) {
  // The lookup runs in real time, out of the clock's sight: the clock waits
  // for the connection.
  bool connectee = false;
  // The clock counts as calm only once the fake has seen a client. `connectee` latches that sight,
  // so calm still holds after the client leaves, as long as no answer is awaited.
  pilote.Regle_calme([&] {
    connectee = connectee || centrale.Client_connecte();
    return connectee && Sans_reponse_attendue();
  });
  Ecrit_nom_hote(QStringLiteral("localhost"));
  Script_dialogue(&TForm_Lance_Comm::acqu);
  f->ConnexionClick();
  EXPECT_EQ(Config_octets().left(64), centrale.Image().left(64));
  // The loopback address as the four bytes kept in Adresse_centrale, most significant first.
  const uint8_t boucle[4] = {127, 0, 0, 1};
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(Etat_liaison.Adresse_centrale), 4),
            QByteArray(reinterpret_cast<const char*>(boucle), 4));
}

// The pending request 0x33, scenario 7 and outputs 5 and 6 are set before engaging. The checks
// after handover show the request, the scenario and output 5 cleared, while output 6 stays at 1.
TEST_F(Connexion_principale, EngagementRemisAuMoteurPuisArretManuel) {
  Enregistre_moteur_exploitation(&moteur);
  Etat_liaison.Requete_en_attente = 0x33;
  Etat_liaison.Commandes_en_attente.Scenario_lancer = 7;
  Etat_liaison.Commandes_en_attente.Ordres_sorties[5] = 1;
  Etat_liaison.Commandes_en_attente.Ordres_sorties[6] = 1;
  Script_dialogue(&TForm_Lance_Comm::exploit);
  f->ConnexionClick();
  EXPECT_EQ(moteur.engages, 1);
  EXPECT_TRUE(moteur.arrets.isEmpty());
  EXPECT_EQ(Tag(), 1);
  EXPECT_EQ(f->Texte_statut(2), QStringLiteral("Exploitation en cours -"));
  EXPECT_EQ(Image_de(f->Connexion), QStringLiteral("IMG_COMM_PC_OXLO"));
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0);
  EXPECT_EQ(Etat_liaison.Commandes_en_attente.Scenario_lancer, 0);
  EXPECT_EQ(Etat_liaison.Commandes_en_attente.Ordres_sorties[5], 0);
  EXPECT_EQ(Etat_liaison.Commandes_en_attente.Ordres_sorties[6], 1);
  EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Exploitation);
  EXPECT_NE(Transport_courant(), nullptr);

  // The confirmation box is scripted to answer Oui, so the second click stops the link. The engine
  // gets the manual stop text and one Arret_manuel, and the pending request becomes 0x10.
  Dialogues().message(QStringLiteral("Etes-vous sûr de vouloir vous déconnecter ?"), dialogues::Oui,
                      QStringLiteral("Brivane"));
  f->ConnexionClick();
  EXPECT_EQ(moteur.arrets, QStringList{QStringLiteral("Arrêt manuel de la communication")});
  EXPECT_EQ(moteur.manuels, 1);
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0x10);
  EXPECT_EQ(f->Texte_statut(2), QStringLiteral("Arrêt manuel de la communication"));
  EXPECT_EQ(Tag(), 0);
}

// With no engine to take the link, engagement closes it completely. The fake gets exactly one stop
// byte, which arrives asynchronously and is therefore awaited.
TEST_F(Connexion_principale, SansMoteurLEngagementFermeProprementLaLiaison) {
  Enregistre_moteur_exploitation(nullptr);
  Script_dialogue(&TForm_Lance_Comm::exploit);
  f->ConnexionClick();
  EXPECT_EQ(Tag(), 0);
  EXPECT_EQ(Transport_courant(), nullptr);
  EXPECT_EQ(Etat_liaison.Type_liaison, Type_liaison_t::Fermee);
  EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Aucune);
  EXPECT_TRUE(Attend([this] { return centrale.Nb_fins() == 1; }, 5000));
}

// A bad checksum on the engagement answer: the engine is never engaged and is told it is not
// connected.
TEST_F(Connexion_principale, EngagementRefuseEtDeconnexionEnCours) {
  Enregistre_moteur_exploitation(&moteur);
  centrale.Ajoute_defaut({Fausse_centrale::Phase::Exploitation},
                         Fausse_centrale::Defaut::Mauvaise_somme());
  Script_dialogue(&TForm_Lance_Comm::exploit);
  f->ConnexionClick();
  EXPECT_EQ(moteur.engages, 0);
  EXPECT_EQ(moteur.arrets, QStringList{QStringLiteral("Pas connecté au système")});
  EXPECT_EQ(f->Texte_statut(2), QStringLiteral("Erreur de communication, pas connecté"));

  // While the live side stops, no dialog opens.
  moteur.en_cours = true;
  // No dialog script is queued for this click. Only the waiting text appears.
  f->ConnexionClick();
  EXPECT_EQ(f->Texte_statut(2), QStringLiteral("Veuillez patienter, déconnexion en cours"));
}
