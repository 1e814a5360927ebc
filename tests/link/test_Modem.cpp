// The telephone modem link against the fake modem and the fake central
// unit: transfers over the call and the hang-up after them, the double call,
// the outcomes of a call and the drops, input taken while the modem talks,
// the connection dialog and the modem list of the settings.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "Banc_liaison.h"
#include "app/Lance_Comm.h"
#include "app/Main.h"
#include "app/Param_Comm.h"
#include "link/Liaison_modem.h"
#include "link/Transport.h"
#include "platform/Modems.h"
#include "platform/Telephonie.h"
#include "supervision/Exploitation.h"
#include "support/Dialogue_exploitation.h"
#include "support/Dialogues_scriptes.h"
#include "support/Faux_modem.h"
#include "support/Horloge_acceleree.h"
#include "support/Module_manquant.h"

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
const QString Pas_de_raccrochage = QStringLiteral("Raccrochage du modem : pas de réponse");

void Attend_boite_communication_impossible() {
  Dialogues().message(Communication_impossible, dialogues::Ok, QStringLiteral("Oxlo Control"));
}

}  // namespace

// Qt's entry for input from the window system: the queue a real keyboard
// fills, which a nested event loop that excludes user input leaves waiting.
// Qt installs no header of it here; this is its declaration.
class QWindowSystemInterface {
 public:
  struct AsynchronousDelivery {};
  template <typename Delivery>
  static bool handleKeyEvent(QWindow* window, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                             const QString& text = QString(), bool autorep = false,
                             ushort count = 1);
};

namespace {

// The fake modem is modem 0 of the declared list and dials the fake central
// unit; the number kept in the settings is 04 77 88 99 00.
class Banc_modem : public Banc_liaison {
 protected:
  Faux_modem modem;

  void SetUp() override {
    Banc_liaison::SetUp();
    // The fake modem measures the silences around "+++" in real time, on
    // its own thread: the bench runs the program on a clock four times
    // faster (the escape guard of 1 s becomes 250 ms, above the fake's
    // 20 ms; a time-out 1.25 s).
    pilote.reset();
    Horloge_acceleree::Instance().Regle_facteur(0.25);
    Installe_horloge(&Horloge_acceleree::Instance());
    ASSERT_TRUE(modem.Ouvre());
    modem.Relie(&centrale);
    qputenv("BRIVANE_MODEMS", ("Faux modem=" + modem.Chemin()).toLocal8Bit());
    Ecrit_num_modem(0);
    Param_logiciel.Type_connexion = Type_connexion_t::Telephone;
    Texte_vers_tel(QStringLiteral("0477889900"), Param_logiciel.Tel_distant);
    Installe_modem_telephonique();
  }
  void TearDown() override {
    Banc_liaison::TearDown();
    Installe_liaison_modem(nullptr);
    Installe_horloge(nullptr);
  }

  static Liaison_modem_at& Modem() { return Liaison_modem_at::Instance(); }

  // Nothing left open: the link, the line, the call.
  void Verifie_raccroche() {
    Verifie_liberee();
    EXPECT_TRUE(Attend([] { return !Modem().Ligne().Ligne_ouverte(); }, 15000));
    EXPECT_TRUE(Attend([this] { return !modem.En_ligne(); }, 5000));
    EXPECT_TRUE(Attend([this] { return !centrale.Client_connecte(); }, 5000));
  }
  // The release is over: the end timer, the hang-up, the last pause.
  bool Attend_fin_comm() {
    return Attend(
        [] {
          return !Session_comm::Instance().Deconnexion_en_cours() &&
                 !Modem().Ligne().Fermeture_en_cours();
        },
        15000);
  }
};

}  // namespace

// Once the end byte is sent the transmission's outcome is fixed: however
// the modem hangs up afterwards (late, on the second escape, or never
// saying so), the transfer stays a success with no error counted, and only
// the hang-up's own trouble is named.
TEST_F(Banc_modem, LeRaccrochageNeChangeJamaisLIssueDeLaTransmission) {
  struct Cas {
    const char* nom;
    int retard_ms;
    int echappements_ignores;
    bool confirme;
  };
  const Cas cas[] = {
      {"aussitôt", 0, 0, true},
      {"OK en retard", 300, 0, true},
      {"premier +++ ignoré", 0, 1, true},
      {"jamais de OK", 0, 2, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Faux_modem m;
    ASSERT_TRUE(m.Ouvre());
    Fausse_centrale f;
    f.Regle_code(QStringLiteral("31415"));
    m.Relie(&f);
    m.Regle_retard(c.retard_ms);
    m.Ignore_echappements(c.echappements_ignores);
    qputenv("BRIVANE_MODEMS", ("Faux modem=" + m.Chemin()).toLocal8Bit());
    vue = Vue_test{};
    Oublie_issue_liaison();
    Image_motif(77);
    const QByteArray image = Config_octets();
    Lance(Choix::Transmission);
    ASSERT_TRUE(Attend_fin());

    EXPECT_EQ(*vue.resultat, Resultat_annule);
    EXPECT_EQ(vue.erreurs, 0);
    EXPECT_EQ(Nb_renvois, 0);
    EXPECT_EQ(f.Image().left(Taille_config), image);
    EXPECT_EQ(f.Nb_fins(), 1);
    EXPECT_TRUE(vue.infos.contains(QStringLiteral("Transmission du paramètrage, trame : 448")));
    EXPECT_EQ(vue.info,
              QStringLiteral("Téléchargement terminé, Libération du Modem  Déconnexion du "
                             "système en cours") +
                  (c.confirme ? QString() : QStringLiteral("  ") + Pas_de_raccrochage) +
                  QStringLiteral(" Déconnexion du système terminée"));
    EXPECT_TRUE(
        Issue_gardee(c.confirme ? QStringLiteral("Téléchargement terminé")
                                : QStringLiteral("Téléchargement terminé ; ") + Pas_de_raccrochage))
        << Issue_liaison().toStdString();
    EXPECT_EQ(m.Nb(QStringLiteral("+++ ignoré")), c.echappements_ignores);
    EXPECT_EQ(m.Nb(QStringLiteral("ATH")), c.confirme ? 1 : 0);
    EXPECT_FALSE(Modem().Ligne().Ligne_ouverte());
    Verifie_liberee();
  }
}

// The data port, the line and the call of a normal transmission.
TEST_F(Banc_modem, TransmissionParLeModemPuisRaccrochage) {
  Image_motif(77);
  Lance(Choix::Transmission);
  ASSERT_TRUE(Attend_fin());
  // The number kept in the settings, never typed in this run.
  EXPECT_EQ(modem.Numeros(), QStringList{QStringLiteral("0477889900")});
  EXPECT_EQ(Tel_vers_texte(Etat_liaison.Tel_appel), QStringLiteral("......0477889900"));
  for (const char* t :
       {"Numérotation en cours", " Appel en cours ", "Connexion distante via MODEM en cours"})
    EXPECT_TRUE(vue.infos.contains(QString::fromUtf8(t))) << t;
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
  EXPECT_EQ(Etat_liaison.Type_liaison, Type_liaison_t::Modem);
  ASSERT_NE(Transport_courant(), nullptr);
  EXPECT_EQ(Transport_courant()->Type(), Type_liaison_t::Modem);

  // The dialog is hidden: the live side's stop releases the call.
  Session_comm::Instance().Attache_vue(nullptr);
  Libere_liaison();
  EXPECT_EQ(Transport_courant(), nullptr);
  EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Aucune);
  // Cleared by the live side's end timer.
  EXPECT_EQ(Etat_liaison.Type_liaison, Type_liaison_t::Modem);
  // The call is dropped in the background.
  EXPECT_TRUE(Modem().Ligne().Fermeture_en_cours());
  EXPECT_TRUE(Attend([] { return !Modem().Ligne().Ligne_ouverte(); }, 10000));
  EXPECT_TRUE(Attend([this] { return centrale.Nb_fins() == 1; }, 5000));
  EXPECT_TRUE(Attend([this] { return !modem.En_ligne(); }, 5000));
  // Its time-out releasing again drops nothing more.
  Libere_liaison();
  EXPECT_EQ(modem.Nb(QStringLiteral("ATH")), 1);
  EXPECT_EQ(centrale.Nb_fins(), 1);
}

// Each way a call can end without a connection is named in the dialog and
// kept with its time in status panel 1; the line is released and no wiring
// box is shown, since the modem itself worked.
TEST_F(Banc_modem, ChaqueIssueDUnAppelEstNommee) {
  // The dial time-out (90 s) becomes 1.8 s.
  Horloge_acceleree::Instance().Regle_facteur(0.02);
  struct Cas {
    Issue issue;
    const char* texte;
    Choix choix;
  };
  const Cas cas[] = {
      {Issue::Occupe, " Ligne occupée", Choix::Acquisition},
      {Issue::Occupe, " Ligne occupée", Choix::Exploitation},
      {Issue::Pas_de_porteuse, "Porteuse perdue", Choix::Transmission},
      {Issue::Pas_de_reponse, "Pas de réponse", Choix::Acquisition},
      {Issue::Pas_de_tonalite, "Pas de tonalité", Choix::Acquisition},
      {Issue::Erreur, "Appel refusé par le modem", Choix::Acquisition},
      // A modem that never gives a result.
      {Issue::Sans_reponse, "Pas de réponse au bout de 90 s", Choix::Acquisition},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    vue = Vue_test{};
    Oublie_issue_liaison();
    modem.Ajoute_appel(c.issue, 10);
    const bool exploitation = c.choix == Choix::Exploitation;
    Lance(c.choix);
    ASSERT_TRUE(Attend_fin());
    ASSERT_TRUE(Attend_fin_comm());
    EXPECT_EQ(*vue.resultat, Resultat_annule);
    const QString texte = QString::fromUtf8(c.texte);
    EXPECT_TRUE(vue.info.startsWith(texte + QStringLiteral(", Libération du Modem")))
        << vue.info.toStdString();
    // Live supervision keeps the dialog for the main window: it closes at
    // once instead.
    if (!exploitation)
      EXPECT_TRUE(vue.info.endsWith(QStringLiteral(" Déconnexion du système terminée")));
    EXPECT_TRUE(Issue_gardee(texte.trimmed())) << Issue_liaison().toStdString();
    EXPECT_EQ(Etat_liaison.Type_liaison,
              exploitation ? Type_liaison_t::Modem : Type_liaison_t::Fermee);
    Etat_liaison.Type_liaison = Type_liaison_t::Fermee;
    Verifie_raccroche();
  }
  // The wait for a result showed the time waited.
  EXPECT_TRUE(vue.infos.contains(QStringLiteral(" Appel en cours (1 s sur 90 s)")));
  EXPECT_EQ(modem.Numeros().size(), 7);
  EXPECT_EQ(centrale.Nb_connexions(), 0);
  // No box: the scripted service fails on any.
  EXPECT_TRUE(Dialogues().vus.isEmpty());
}

// A modem that cannot be used: the reason is named with the general text,
// kept in status panel 1, and the wiring box says what to check.
TEST_F(Banc_modem, SansModemUtilisableLaLigneNeSOuvrePas) {
  struct Cas {
    const char* nom;
    std::function<void(Faux_modem&)> prepare;
    bool initialisation;  // the layer finds no device at all
    QString raison;
  };
  const QString chemin = modem.Chemin();
  // Without the devices module: its absence, where it was looked for and why.
  std::optional<Module_manquant> manquant;
  const Cas cas[] = {
      {"aucun modem déclaré", [](Faux_modem&) { qunsetenv("BRIVANE_MODEMS"); }, true,
       QStringLiteral("aucun modem disponible")},
      {"modem muet", [](Faux_modem& m) { m.Regle_muet(true); }, false,
       QStringLiteral("le modem ne répond pas (") + chemin + u')'},
      {"modem choisi absent", [](Faux_modem&) { Ecrit_num_modem(3); }, false,
       QStringLiteral("le modem choisi est absent")},
      {"module des périphériques manquant", [&](Faux_modem&) { manquant.emplace(); }, false, {}},
  };
  const QByteArray declaration = qgetenv("BRIVANE_MODEMS");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    vue = Vue_test{};
    qputenv("BRIVANE_MODEMS", declaration);
    Ecrit_num_modem(0);
    c.prepare(modem);
    const QString raison =
        manquant ? chemin + QStringLiteral(" : ") + es::Erreur_module() : c.raison;
    Attend_boite_communication_impossible();
    Lance(Choix::Acquisition);
    ASSERT_TRUE(Attend_fin());
    ASSERT_TRUE(Attend_fin_comm());
    EXPECT_TRUE(Dialogues().tout_consomme());
    EXPECT_EQ(*vue.resultat, Resultat_annule);
    EXPECT_EQ(vue.infos.contains(QStringLiteral("erreur à l'initialisation de la ligne")),
              c.initialisation);
    EXPECT_EQ(vue.infos.contains(QStringLiteral("vérifiez les branchements et votre matériel")),
              c.initialisation);
    const QString texte = QStringLiteral("Impossibilité d'ouvrir une connexion : ") + raison;
    EXPECT_TRUE(vue.info.startsWith(texte + QStringLiteral("  Déconnexion du système en cours")))
        << vue.info.toStdString();
    EXPECT_TRUE(Issue_gardee(texte)) << Issue_liaison().toStdString();
    Verifie_raccroche();
    if (manquant) EXPECT_TRUE(raison.contains(manquant->Chemin())) << raison.toStdString();
    manquant.reset();
  }
  EXPECT_TRUE(modem.Numeros().isEmpty());
}

// A call that ends under a transfer, at the far end or because the modem is
// unplugged, is a lost link, named with the frame it stopped at.
TEST_F(Banc_modem, UnAppelPerduEnCoursDAcquisitionDitOuIlSArrete) {
  for (bool debranche : {false, true}) {
    SCOPED_TRACE(debranche ? "modem débranché" : "la centrale raccroche");
    Faux_modem m;
    ASSERT_TRUE(m.Ouvre());
    Fausse_centrale f;
    f.Regle_code(QStringLiteral("31415"));
    f.Remplit_image(4);
    m.Relie(&f);
    qputenv("BRIVANE_MODEMS", ("Faux modem=" + m.Chemin()).toLocal8Bit());
    vue = Vue_test{};
    Image_motif(11);
    const QByteArray avant = Config_octets();
    const auto trame_200 = Cible::Trame(Phase::Acquisition, 200);
    if (debranche)
      f.Ajoute_defaut(trame_200, Defaut::Silence(), 100);
    else
      f.Ajoute_defaut(trame_200, Defaut::Coupure());
    Lance(Choix::Acquisition);
    if (debranche) {
      ASSERT_TRUE(Attend([this] {
        return vue.infos.contains(QStringLiteral("Acquisition du paramètrage, trame : 200"));
      }));
      m.Debranche();
    }
    ASSERT_TRUE(Attend_fin());
    ASSERT_TRUE(Attend_fin_comm());
    EXPECT_EQ(*vue.resultat, Resultat_abandon);
    EXPECT_EQ(Config_octets(), avant);
    EXPECT_EQ(Acquisition_faite, 0);
    const QString perdue = QStringLiteral(
        "Liaison perdue ; Acquisition arrêtée à la trame 200 sur 448 (199 trames reçues) : la "
        "configuration en mémoire n'a pas changé");
    EXPECT_TRUE(vue.info.startsWith(perdue + QStringLiteral(", Libération du Modem")))
        << vue.info.toStdString();
    EXPECT_TRUE(Issue_gardee(perdue)) << Issue_liaison().toStdString();
    if (!debranche) EXPECT_EQ(m.Nb(QStringLiteral("NO CARRIER")), 1);
    Verifie_liberee();
    EXPECT_FALSE(Modem().Ligne().Ligne_ouverte());
  }
}

// When the far end hangs up, the data port hands on exactly the central's
// bytes: the modem's CR LF before "NO CARRIER" is not data, whether the
// central's last bytes came in an earlier read or with the result; a CR LF
// of the central's own stays.
TEST_F(Banc_modem, ApresUnRaccrochageDistantLesDonneesSontCellesDeLaCentrale) {
  const QByteArray donnees("\xC1\x06\x01\x0D\x0A", 5);
  for (bool lues_avant : {true, false}) {
    SCOPED_TRACE(lues_avant ? "données lues avant la fin" : "données avec la fin");
    Telephonie tel;
    ASSERT_TRUE(tel.Initialise());
    bool prete = false, fin = false;
    QObject::connect(&tel, &Telephonie::Ligne_prete, [&](bool ok) { prete = ok; });
    QObject::connect(
        &tel, &Telephonie::Etat_appel_change, [&](Telephonie::Etat_appel e, Telephonie::Cause c) {
          if (e == Telephonie::Etat_appel::Deconnecte && c == Telephonie::Cause::Pas_de_porteuse)
            fin = true;
        });
    ASSERT_TRUE(tel.Ouvre_ligne(0));
    ASSERT_TRUE(Attend([&] { return prete; }));
    ASSERT_TRUE(tel.Appelle(QStringLiteral("0477889900")));
    ASSERT_TRUE(Attend([&] { return tel.Connecte() && centrale.Client_connecte(); }));
    centrale.Envoie(donnees);
    if (lues_avant) ASSERT_TRUE(Attend([&] { return tel.Donnees_en_attente() >= donnees.size(); }));
    centrale.Coupe();
    ASSERT_TRUE(Attend([&] { return fin; }));
    QByteArray lu(64, 0);
    lu.resize(tel.Lit_donnees(reinterpret_cast<uint8_t*>(lu.data()), int(lu.size())));
    EXPECT_EQ(lu.toHex(' ').toStdString(), donnees.toHex(' ').toStdString());
    tel.Coupe();
  }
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
  EXPECT_TRUE(Attend([] { return !Modem().Ligne().Ligne_ouverte(); }, 10000));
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
  // The fake modem notes a byte when it reads it, after the program armed its
  // timer: a loaded machine shortens the gaps seen here by that delay, never
  // lengthens the timers (their periods are checked above).
  constexpr double Retard_max_ns = 1e9;
  EXPECT_GE(raccroche - v.t_appel_en_cours,
            14000 * Horloge_acceleree::Instance().Facteur() * 1e6 - Retard_max_ns);
  EXPECT_GE(appel_2 - raccroche,
            20000 * Horloge_acceleree::Instance().Facteur() * 1e6 - Retard_max_ns);
  EXPECT_LT(v.t_appel_en_cours, raccroche);
  EXPECT_LT(raccroche, appel_2);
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
  QTest::keyClicks(d.Num_tel, QStringLiteral("03 88-77.66.55"));  // as people write it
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

// The user's own Annuler while the call is dialled names it, with no
// wiring box.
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
  d.Connexion->click();
  ASSERT_TRUE(Attend([&d] { return !d.isVisible(); }));
  EXPECT_EQ(d.result(), Resultat_annule);
  EXPECT_EQ(modem.Nb(QStringLiteral("abandon")), 1);
  EXPECT_EQ(d.Info_comm->text(), QStringLiteral("Appel annulé") + Fin_liberation);
  EXPECT_TRUE(Issue_gardee(QStringLiteral("Appel annulé"))) << Issue_liaison().toStdString();
  EXPECT_TRUE(Dialogues().vus.isEmpty());
  ASSERT_TRUE(Attend_fin_comm());
  Verifie_raccroche();
  EXPECT_EQ(centrale.Nb_connexions(), 0);
}

// A number without a digit is refused before the modem is even opened; the
// dialog stays for the number to be typed.
TEST_F(Banc_modem, SansNumeroLAppelEstRefuseAvantDOuvrirLeModem) {
  Session_comm::Instance().Attache_vue(nullptr);
  for (const char* numero : {"                ", "-+"}) {
    SCOPED_TRACE(numero);
    Texte_vers_tel(QString::fromLatin1(numero), Param_logiciel.Tel_distant);
    TForm_Lance_Comm d;
    d.open();
    d.acqu->click();
    d.Connexion->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.Connexion->isEnabled());
    EXPECT_EQ(d.Info_comm->text(), QStringLiteral("Numéro de téléphone vide"));
    EXPECT_TRUE(Issue_gardee(QStringLiteral("Numéro de téléphone vide")));
    EXPECT_EQ(Etat_liaison.Type_liaison, Type_liaison_t::Fermee);
    EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Aucune);
    EXPECT_FALSE(Modem().Ligne().Ligne_ouverte());
  }
  // The modem was never written to.
  EXPECT_TRUE(modem.Journal().empty());
  EXPECT_TRUE(Dialogues().vus.isEmpty());
}

// Input is taken while the modem is dropped: keys typed all through the
// escape reach a line edit at once, through the queue a real keyboard
// fills; and Annuler ends a hang-up there and then, the transfer's outcome
// unchanged.
TEST_F(Banc_modem, LesTouchesArriventAussitotPendantLEchappement) {
  // The modem takes neither escape: the hang-up lasts seconds (two
  // silences, two waits for "OK", the wait for the answer to "ATH").
  modem.Ignore_echappements(2);
  QWidget fenetre;
  auto* saisie = new QLineEdit(&fenetre);
  saisie->setMaxLength(100000);
  fenetre.show();
  saisie->setFocus();
  ASSERT_NE(fenetre.windowHandle(), nullptr);
  // A key goes at each tick: an event loop that takes input delivers it in
  // the pass after the one that posted it at the latest, so a key still
  // missing two ticks later was held back.
  int envoyees = 0, retenues = 0;
  QTimer clavier;
  QObject::connect(&clavier, &QTimer::timeout, [&] {
    if (!Modem().Raccrochage_en_cours()) return;
    if (saisie->text().size() < envoyees - 1) ++retenues;
    for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease})
      QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
          fenetre.windowHandle(), t, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    ++envoyees;
  });
  clavier.start(20);
  Image_motif(5);
  Lance(Choix::Transmission);
  ASSERT_TRUE(Attend([] { return Modem().Raccrochage_en_cours(); }));
  ASSERT_TRUE(Attend([] { return !Modem().Raccrochage_en_cours(); }));
  ASSERT_TRUE(Attend_fin());
  EXPECT_EQ(retenues, 0);
  EXPECT_GT(envoyees, 10);
  EXPECT_EQ(modem.Nb(QStringLiteral("+++ ignoré")), 2);
  EXPECT_TRUE(vue.info.contains(Pas_de_raccrochage));

  // Annuler during the escape: the line is closed at once, nothing is
  // reported against the hang-up, the transmission stays done. (A fresh
  // modem: the first one never left its call, having no DTR to drop.)
  Faux_modem m;
  ASSERT_TRUE(m.Ouvre());
  Fausse_centrale f;
  f.Regle_code(QStringLiteral("31415"));
  m.Relie(&f);
  m.Ignore_echappements(2);
  qputenv("BRIVANE_MODEMS", ("Faux modem=" + m.Chemin()).toLocal8Bit());
  vue = Vue_test{};
  Lance(Choix::Transmission);
  ASSERT_TRUE(Attend([] { return Modem().Raccrochage_en_cours(); }));
  Session_comm::Instance().Annule();
  EXPECT_FALSE(Modem().Ligne().Ligne_ouverte());
  ASSERT_TRUE(Attend_fin());
  EXPECT_EQ(*vue.resultat, Resultat_annule);
  EXPECT_EQ(vue.erreurs, 0);
  EXPECT_TRUE(Issue_gardee(QStringLiteral("Téléchargement terminé")))
      << Issue_liaison().toStdString();
  EXPECT_FALSE(vue.info.contains(Pas_de_raccrochage));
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
  Param_logiciel.Type_connexion = Type_connexion_t::Telephone;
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
  EXPECT_EQ(Etat_liaison.Type_liaison, Type_liaison_t::Modem);
  EXPECT_EQ(Etat_liaison.Mode_distant, 0x20);
  EXPECT_TRUE(modem.En_donnees());

  Libere_liaison();
  EXPECT_TRUE(Attend([this] { return centrale.Nb_fins() == 1; }, 5000));
  EXPECT_TRUE(Attend([this] { return !modem.En_ligne(); }, 5000));
  EXPECT_EQ(Transport_courant(), nullptr);
  // Closed once the modem's answer to "ATH" is read.
  EXPECT_TRUE(Attend([] { return !Modem().Ligne().Ligne_ouverte(); }, 5000));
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
  Param_logiciel.Type_connexion = Type_connexion_t::Telephone;
  Texte_vers_tel(QStringLiteral("0477889900"), Param_logiciel.Tel_distant);
  Scripte_exploitation(QStringLiteral("31415"));
  f->ConnexionClick();
  ASSERT_EQ(f->Connexion->property("Tag").toInt(), 1);
  ASSERT_NE(Form_Lance_Comm, nullptr);
  ASSERT_TRUE(modem.En_donnees());

  Form_Exploitation->close();
  EXPECT_EQ(Form_Lance_Comm, nullptr);
  EXPECT_EQ(Etat_liaison.Type_liaison, Type_liaison_t::Fermee);
  EXPECT_EQ(f->Connexion->property("Tag").toInt(), 0);
  EXPECT_EQ(f->Texte_statut(2), QStringLiteral("Déconnexion du système terminée"));
  EXPECT_TRUE(Attend([this] { return centrale.Nb_fins() == 1; }, 5000));
  // The escape and hang-up run in the background after the stop.
  EXPECT_TRUE(Attend([this] { return modem.Nb(QStringLiteral("ATH")) == 1; }, 15000));
  EXPECT_EQ(modem.Nb(QStringLiteral("+++")), 1);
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
