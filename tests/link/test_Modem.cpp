// The telephone modem link against the fake modem and the fake central
// unit: transfers over the call, the double call, failed calls and drops,
// the connection dialog and the modem list of the settings.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "Banc_liaison.h"
#include "app/Lance_Comm.h"
#include "app/Main.h"
#include "app/Param_Comm.h"
#include "link/Liaison_modem.h"
#include "link/Transport.h"
#include "platform/Modems.h"
#include "platform/Telephonie.h"
#include "supervision/Exploitation.h"
#include "support/Dialogues_scriptes.h"
#include "support/Faux_modem.h"

namespace {

using Issue = Faux_modem::Issue;
using Cible = Fausse_centrale::Cible;
using Defaut = Fausse_centrale::Defaut;
using Phase = Fausse_centrale::Phase;

const QString Communication_impossible = QStringLiteral(
    "\t Communication impossible !\n Vérifiez les branchements et la configuration de votre "
    "modem . ");
const QString Fin_liberation = QStringLiteral(
    ", Libération du Modem  Déconnexion du système en cours Déconnexion du système terminée");

void Attend_boite_communication_impossible() {
  Dialogues().message(Communication_impossible, dialogues::Ok, QStringLiteral("Oxlo Control"));
}

// The fake modem is modem 0 of the declared list and dials the fake central
// unit; the number kept in the settings is 04 77 88 99 00.
class Banc_modem : public Banc_liaison {
 protected:
  Faux_modem modem;

  void SetUp() override {
    // The bench's quarter scale: the escape guard (1 s) becomes 250 ms, above
    // the fake's 20 ms, and a time-out 1.25 s.
    Banc_liaison::SetUp();
    ASSERT_TRUE(modem.Ouvre());
    modem.Relie(&centrale);
    qputenv("BRIVANE_MODEMS", ("Faux modem=" + modem.Chemin()).toLocal8Bit());
    Ecrit_num_modem(0);
    Param_logiciel.Type_connexion = 1;
    Texte_vers_tel(QStringLiteral("0477889900"), Param_logiciel.Tel_distant);
    Installe_modem_telephonique();
  }
  void TearDown() override {
    Banc_liaison::TearDown();
    Installe_liaison_modem(nullptr);
  }

  static Liaison_modem_at& Modem() { return Liaison_modem_at::Instance(); }

  // Nothing left open: the link, the line, the call.
  void Verifie_raccroche() {
    Verifie_liberee();
    EXPECT_FALSE(Modem().Ligne().Ligne_ouverte());
    EXPECT_TRUE(Attend([this] { return !modem.En_ligne(); }, 5000));
    EXPECT_TRUE(Attend([this] { return !centrale.Client_connecte(); }, 5000));
  }
  // The dialog's end timer has finished.
  bool Attend_fin_comm() {
    return Attend([] { return !Session_comm::Instance().Timer_fin_comm->enMarche(); }, 10000);
  }
};

}  // namespace

TEST_F(Banc_modem, TransmissionParLeModemPuisRaccrochage) {
  Image_motif(77);
  const QByteArray image = Config_octets();
  Lance(Choix::Transmission);
  ASSERT_TRUE(Attend_fin());

  EXPECT_EQ(*vue.resultat, Resultat_annule);
  EXPECT_EQ(centrale.Image().left(Taille_config), image);
  // The number kept in the settings, never typed in this run.
  EXPECT_EQ(modem.Numeros(), QStringList{QStringLiteral("0477889900")});
  EXPECT_EQ(Tel_vers_texte(Etat_liaison.Tel_appel), QStringLiteral("......0477889900"));
  for (const char* t :
       {"Numérotation en cours", " Appel en cours ", "Connexion distante via MODEM en cours",
        "Transmission du paramètrage, trame : 448"})
    EXPECT_TRUE(vue.infos.contains(QString::fromUtf8(t))) << t;
  EXPECT_EQ(vue.info, QStringLiteral("Téléchargement terminé") + Fin_liberation);
  // The stop byte once, then the escape and ATH.
  EXPECT_TRUE(Attend([this] { return centrale.Nb_fins() >= 1; }, 5000));
  EXPECT_EQ(centrale.Nb_fins(), 1);
  EXPECT_EQ(modem.Nb(QStringLiteral("+++")), 1);
  EXPECT_EQ(modem.Nb(QStringLiteral("ATH")), 1);
  Verifie_raccroche();
}

TEST_F(Banc_modem, AcquisitionEtEngagementPuisLiberationParLExploitation) {
  centrale.Remplit_image(4242);
  Lance(Choix::Exploitation);
  ASSERT_TRUE(Attend_fin());
  ASSERT_EQ(*vue.resultat, Resultat_ok);
  QByteArray attendu = centrale.Image().left(Taille_config);
  attendu[64] = 0;
  EXPECT_EQ(Config_octets(), attendu);
  // The live side takes its modem timings from Mode_distant.
  EXPECT_EQ(Etat_liaison.Mode_distant, 0x20);
  EXPECT_EQ(Etat_liaison.Type_liaison, 2);
  ASSERT_NE(Transport_courant(), nullptr);
  EXPECT_EQ(Transport_courant()->Type(), 2);

  // The dialog is hidden: the live side's stop releases the call.
  Session_comm::Instance().Attache_vue(nullptr);
  Libere_liaison();
  EXPECT_EQ(Transport_courant(), nullptr);
  EXPECT_EQ(Etat_liaison.Action_liaison, 0);
  // Cleared by the live side's end timer.
  EXPECT_EQ(Etat_liaison.Type_liaison, 2);
  EXPECT_FALSE(Modem().Ligne().Ligne_ouverte());
  EXPECT_TRUE(Attend([this] { return centrale.Nb_fins() == 1; }, 5000));
  EXPECT_TRUE(Attend([this] { return !modem.En_ligne(); }, 5000));
  // Its time-out releasing again drops nothing more.
  Libere_liaison();
  EXPECT_EQ(modem.Nb(QStringLiteral("ATH")), 1);
  EXPECT_EQ(centrale.Nb_fins(), 1);
}

TEST_F(Banc_modem, UnAppelQuiEchoueMontreLEtatDeLAppelEtLibereLaLigne) {
  // The dial time-out (90 s) becomes 1.8 s.
  Minuterie::Regle_echelle(0.02);
  struct Cas {
    Issue issue;
    const char* texte;
    Choix choix;
  };
  const Cas cas[] = {
      {Issue::Occupe, " Ligne occupée", Choix::Acquisition},
      {Issue::Occupe, " Ligne occupée", Choix::Exploitation},
      {Issue::Pas_de_porteuse, " Appel en cours ", Choix::Transmission},
      {Issue::Erreur, " Défaut de Communication", Choix::Acquisition},
      // A modem that never gives a result.
      {Issue::Sans_reponse, " Défaut de Communication", Choix::Acquisition},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    vue = Vue_test{};
    modem.Ajoute_appel(c.issue, 10);
    const bool exploitation = c.choix == Choix::Exploitation;
    // Live supervision keeps the dialog for the main window instead.
    if (!exploitation) Attend_boite_communication_impossible();
    Lance(c.choix);
    ASSERT_TRUE(Attend_fin());
    ASSERT_TRUE(Attend_fin_comm());
    EXPECT_EQ(*vue.resultat, Resultat_annule);
    EXPECT_TRUE(
        vue.info.startsWith(QString::fromUtf8(c.texte) + QStringLiteral(", Libération du Modem")))
        << vue.info.toStdString();
    EXPECT_TRUE(vue.info.endsWith(QStringLiteral(" Déconnexion du système terminée")));
    EXPECT_EQ(Etat_liaison.Type_liaison, exploitation ? 2 : 0);
    Etat_liaison.Type_liaison = 0;
    Verifie_raccroche();
  }
  EXPECT_EQ(modem.Numeros().size(), 5);
  EXPECT_EQ(centrale.Nb_connexions(), 0);
}

TEST_F(Banc_modem, SansModemUtilisableLaLigneNeSOuvrePas) {
  struct Cas {
    const char* nom;
    std::function<void(Faux_modem&)> prepare;
    bool initialisation;  // the layer finds no device at all
  };
  const Cas cas[] = {
      {"aucun modem déclaré", [](Faux_modem&) { qunsetenv("BRIVANE_MODEMS"); }, true},
      {"modem muet", [](Faux_modem& m) { m.Regle_muet(true); }, false},
      {"modem choisi absent", [](Faux_modem&) { Ecrit_num_modem(3); }, false},
  };
  const QByteArray declaration = qgetenv("BRIVANE_MODEMS");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    vue = Vue_test{};
    qputenv("BRIVANE_MODEMS", declaration);
    c.prepare(modem);
    Lance(Choix::Acquisition);
    ASSERT_TRUE(Attend_fin());
    ASSERT_TRUE(Attend_fin_comm());
    EXPECT_EQ(*vue.resultat, Resultat_annule);
    EXPECT_EQ(vue.infos.contains(QStringLiteral("erreur à l'initialisation de la ligne")),
              c.initialisation);
    EXPECT_EQ(vue.infos.contains(QStringLiteral("vérifiez les branchements et votre matériel")),
              c.initialisation);
    EXPECT_EQ(vue.info, QStringLiteral("Impossibilité d'ouvrir une connexion  Déconnexion du "
                                       "système en cours Déconnexion du système terminée"));
    Verifie_raccroche();
  }
  EXPECT_TRUE(modem.Numeros().isEmpty());
}

TEST_F(Banc_modem, LaCentraleQuiRaccrocheEnCoursDAcquisitionLibereTout) {
  Image_motif(11);
  const QByteArray avant = Config_octets();
  centrale.Ajoute_defaut(Cible::Trame(Phase::Acquisition, 200), Defaut::Coupure());
  Lance(Choix::Acquisition);
  ASSERT_TRUE(Attend_fin());
  // A failure, named as a time-out over the modem is.
  EXPECT_EQ(*vue.resultat, Resultat_abandon);
  EXPECT_EQ(Config_octets(), avant);
  EXPECT_EQ(Acquisition_faite, 0);
  EXPECT_EQ(modem.Nb(QStringLiteral("NO CARRIER")), 1);
  EXPECT_EQ(vue.info, QStringLiteral("Défaut de communication (occupation)") + Fin_liberation);
  Verifie_raccroche();
}

// First call dropped 14 s after it proceeds, second placed 20 s later (at the
// bench's scale). The program notes when the call proceeds before it arms its
// timer, the fake modem when it read what the program wrote.
TEST_F(Banc_modem, DoubleAppelRaccrocheAuBoutDe14sEtRappelle20sPlusTard) {
  // Notes when the call proceeds.
  struct Vue_horodatee : Vue_test {
    int64_t t_appel_en_cours = -1;
    void Ecrit_info_comm(const QString& t) override {
      if (t == QStringLiteral(" Appel en cours ") && t_appel_en_cours < 0)
        t_appel_en_cours = Faux_modem::Maintenant_ns();
      Vue_test::Ecrit_info_comm(t);
    }
  } v;
  auto& s = Session_comm::Instance();
  s.Attache_vue(&v);
  v.double_appel = true;
  centrale.Remplit_image(99);
  modem.Ajoute_appel(Issue::Sans_reponse);
  modem.Ajoute_appel(Issue::Connexion, 10);
  Lance(Choix::Acquisition);

  EXPECT_EQ(Etat_liaison.Etat_double_appel, 1);
  EXPECT_TRUE(s.Timer_double_appel->enMarche());
  EXPECT_EQ(s.Timer_double_appel->interval(), 14000);
  EXPECT_EQ(v.info, QStringLiteral("Procédure de Double Appel en cours"));
  EXPECT_TRUE(Attend([this] { return modem.En_ligne(); }, 5000));

  ASSERT_TRUE(Attend([this] { return modem.Nb(QStringLiteral("abandon")) == 1; }, 10000));
  EXPECT_TRUE(Attend([] { return Etat_liaison.Etat_double_appel == 2; }, 5000));
  EXPECT_EQ(s.Timer_double_appel->interval(), 20000);
  EXPECT_TRUE(v.infos.contains(
      QStringLiteral("Raccrochage pour procédure de double appel, veuillez patienter 1 minute")));
  EXPECT_FALSE(Modem().Ligne().Ligne_ouverte());
  EXPECT_FALSE(modem.En_ligne());

  ASSERT_TRUE(Attend([&v] { return v.resultat.has_value(); }));
  EXPECT_EQ(*v.resultat, Resultat_annule);
  QByteArray attendu = centrale.Image().left(Taille_config);
  attendu[64] = 0;
  EXPECT_EQ(Config_octets(), attendu);
  EXPECT_EQ(modem.Numeros(),
            (QStringList{QStringLiteral("0477889900"), QStringLiteral("0477889900")}));
  const int64_t raccroche = modem.Instant(QStringLiteral("abandon"));
  const int64_t appel_2 = modem.Instant(QStringLiteral("ATD"), 1);
  ASSERT_GT(v.t_appel_en_cours, 0);
  EXPECT_GE(raccroche - v.t_appel_en_cours, 14000 * Minuterie::Echelle() * 1e6);
  EXPECT_GE(appel_2 - raccroche, 20000 * Minuterie::Echelle() * 1e6);
  EXPECT_EQ(centrale.Nb_connexions(), 1);
  s.Attache_vue(nullptr);
  Verifie_raccroche();
}

TEST(Telephonie, ChaineDeNumerotation) {
  struct Cas {
    const char* numero;
    const char* chaine;
  };
  for (const Cas& c : {Cas{"......0477889900", "0477889900"}, Cas{"0-12+34", "0W12,34"},
                       Cas{"................", ""}, Cas{"-+", ""}, Cas{"12;ATZ\r", "12"}}) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(Telephonie::Chaine_numerotation(QString::fromLatin1(c.numero)), QByteArray(c.chaine));
  }
}

// --- Through the connection dialog ---

TEST_F(Banc_modem, DepuisLeDialogueLeNumeroTapeEstAppele) {
  Session_comm::Instance().Attache_vue(nullptr);
  centrale.Remplit_image(5);
  TForm_Lance_Comm d;
  ASSERT_TRUE(d.Connex_distante->isChecked());
  d.open();
  QTest::keyClicks(d.Connex_code, QStringLiteral("31415"));
  d.Num_tel->clear();
  QTest::keyClicks(d.Num_tel, QStringLiteral("0388-776655"));
  d.acqu->click();
  d.Connexion->click();
  ASSERT_TRUE(Attend([&d] { return !d.isVisible(); }));
  EXPECT_EQ(d.result(), Resultat_annule);
  EXPECT_EQ(modem.Numeros(), QStringList{QStringLiteral("0388W776655")});
  EXPECT_EQ(Tel_vers_texte(Param_logiciel.Tel_distant), QStringLiteral(".....0388-776655"));
  EXPECT_EQ(Acquisition_faite, 1);
  EXPECT_EQ(d.Info_comm->text(), QStringLiteral("Acquisition terminée") + Fin_liberation);
  Verifie_raccroche();
}

TEST_F(Banc_modem, AnnulerPendantLaNumerotationRaccroche) {
  Session_comm::Instance().Attache_vue(nullptr);
  modem.Ajoute_appel(Issue::Sans_reponse);
  TForm_Lance_Comm d;
  d.open();
  d.acqu->click();
  QTimer annuler;
  QObject::connect(&annuler, &QTimer::timeout, [&] {
    if (modem.Nb(QStringLiteral("ATD")) == 0 || !d.Annuler->isEnabled()) return;
    annuler.stop();
    d.Annuler->click();
  });
  annuler.start(5);
  Attend_boite_communication_impossible();
  d.Connexion->click();
  ASSERT_TRUE(Attend([&d] { return !d.isVisible(); }));
  EXPECT_EQ(d.result(), Resultat_annule);
  EXPECT_EQ(modem.Nb(QStringLiteral("abandon")), 1);
  // The dialog closed on the warning, before the end timer.
  EXPECT_EQ(d.Info_comm->text(), QStringLiteral(" Appel en cours , Libération du Modem  "
                                                "Déconnexion du système en cours"));
  ASSERT_TRUE(Attend_fin_comm());
  Verifie_raccroche();
  EXPECT_EQ(centrale.Nb_connexions(), 0);
}

TEST_F(Banc_modem, SansNumeroLAppelEstRefuseAussitot) {
  Session_comm::Instance().Attache_vue(nullptr);
  Texte_vers_tel(QString(16, u' '), Param_logiciel.Tel_distant);
  TForm_Lance_Comm d;
  d.open();
  d.acqu->click();
  Attend_boite_communication_impossible();
  d.Connexion->click();
  ASSERT_TRUE(Attend([&d] { return !d.isVisible(); }));
  EXPECT_EQ(d.Mode->title(), QStringLiteral("makecall pas cool"));
  EXPECT_TRUE(modem.Numeros().isEmpty());
  ASSERT_TRUE(Attend_fin_comm());
  Verifie_raccroche();
}

// The main window keeps the dialog of a modem connection; the live side's
// stop ends the call through it.
TEST_F(Banc_modem, LaFenetrePrincipaleGardeLeDialogueDuModem) {
  struct Moteur_test : Moteur_exploitation {
    int engages = 0;
    void Engage() override { ++engages; }
    void Arret_communication(const QString&) override {}
    void Arret_manuel() override {}
    bool Deconnexion_en_cours() const override { return false; }
  } moteur;
  Session_comm::Instance().Attache_vue(nullptr);
  Etat_liaison.Dialogue_actif = 0;
  auto f = std::make_unique<TMainForm>();
  f->Ajoute_fenetre(new TForm_Exploitation);
  // The main window read its settings: the modem again.
  Ecrit_num_modem(0);
  Param_logiciel.Type_connexion = 1;
  Texte_vers_tel(QStringLiteral("0477889900"), Param_logiciel.Tel_distant);
  Enregistre_moteur_exploitation(&moteur);
  QString info;
  Dialogues().dialogue([&info](QDialog& dlg) {
    auto& l = static_cast<TForm_Lance_Comm&>(dlg);
    l.open();
    QTest::keyClicks(l.Connex_code, QStringLiteral("31415"));
    l.exploit->click();
    l.Connexion->click();
    Attend([&l] { return !l.isVisible(); });
    info = l.Info_comm->text();
    return l.result();
  });
  f->ConnexionClick();
  EXPECT_EQ(moteur.engages, 1) << info.toStdString();
  ASSERT_NE(Form_Lance_Comm, nullptr);
  EXPECT_EQ(Etat_liaison.Type_liaison, 2);
  EXPECT_EQ(Etat_liaison.Mode_distant, 0x20);
  EXPECT_TRUE(modem.En_donnees());

  Libere_liaison();
  EXPECT_TRUE(Attend([this] { return centrale.Nb_fins() == 1; }, 5000));
  EXPECT_TRUE(Attend([this] { return !modem.En_ligne(); }, 5000));
  EXPECT_EQ(Transport_courant(), nullptr);
  EXPECT_FALSE(Modem().Ligne().Ligne_ouverte());
  Enregistre_moteur_exploitation(nullptr);
  f.reset();
}

// Closing the supervision window during live supervision over the modem
// ends it as a manual stop: the end byte, the escape and the hang-up, the
// kept dialog freed, the status bar back to not connected.
TEST_F(Banc_modem, FermerLExploitationRaccrocheLeModem) {
  Session_comm::Instance().Attache_vue(nullptr);
  Etat_liaison.Dialogue_actif = 0;
  auto f = std::make_unique<TMainForm>();
  f->Ajoute_fenetre(new TForm_Exploitation);
  Ecrit_num_modem(0);
  Param_logiciel.Type_connexion = 1;
  Texte_vers_tel(QStringLiteral("0477889900"), Param_logiciel.Tel_distant);
  Dialogues().dialogue([](QDialog& dlg) {
    auto& l = static_cast<TForm_Lance_Comm&>(dlg);
    l.open();
    QTest::keyClicks(l.Connex_code, QStringLiteral("31415"));
    l.exploit->click();
    l.Connexion->click();
    Attend([&l] { return !l.isVisible(); });
    return l.result();
  });
  f->ConnexionClick();
  ASSERT_EQ(f->Connexion->property("Tag").toInt(), 1);
  ASSERT_NE(Form_Lance_Comm, nullptr);
  ASSERT_TRUE(modem.En_donnees());

  Form_Exploitation->close();
  EXPECT_EQ(Form_Lance_Comm, nullptr);
  EXPECT_EQ(Etat_liaison.Type_liaison, 0);
  EXPECT_EQ(f->Connexion->property("Tag").toInt(), 0);
  EXPECT_EQ(f->Texte_statut(2), QStringLiteral("Déconnexion du système terminée"));
  EXPECT_TRUE(Attend([this] { return centrale.Nb_fins() == 1; }, 5000));
  EXPECT_EQ(modem.Nb(QStringLiteral("+++")), 1);
  EXPECT_EQ(modem.Nb(QStringLiteral("ATH")), 1);
  Verifie_raccroche();
  f.reset();
}

// --- Modem list of the settings ---

TEST(Modems, LaListeDesReglagesVientDeLaDeclaration) {
  TMainForm f;
  Ecrit_num_modem(-1);
  qunsetenv("BRIVANE_MODEMS");
  {
    TForm_Param_Comm d(&f);
    auto* liste = d.findChild<QListWidget*>("MyListBox");
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("Aucun modem détecté !"));
  }
  Faux_modem m;
  ASSERT_TRUE(m.Ouvre());
  // Entry 1 is missing: it keeps its number, and the next one is 2.
  qputenv("BRIVANE_MODEMS", QStringLiteral("Modem RTC=%1@57600; Absent=/dev/brivane-absent ;%1")
                                .arg(m.Chemin())
                                .toLocal8Bit());
  TForm_Param_Comm d(&f);
  auto* liste = d.findChild<QListWidget*>("MyListBox");
  ASSERT_EQ(liste->count(), 2);
  EXPECT_EQ(liste->item(0)->text(), QStringLiteral("Modem RTC"));
  EXPECT_EQ(liste->item(1)->text(), m.Chemin().section(u'/', -1));
  liste->setCurrentRow(1);
  EXPECT_EQ(Num_modem(), 2);
  EXPECT_EQ(d.findChild<QLabel*>("Vitesse_modem")->text(), QStringLiteral("19200 Bauds maximum"));
  liste->setCurrentRow(0);
  EXPECT_EQ(Num_modem(), 0);
  EXPECT_EQ(d.findChild<QLabel*>("Vitesse_modem")->text(), QStringLiteral("57600 Bauds maximum"));
}
