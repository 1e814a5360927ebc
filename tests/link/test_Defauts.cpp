// Faults the fake central unit injects: each ends in recovery or in the
// program's text with the link released, never in a partial image.
#include "Banc_liaison.h"
#include "link/Trame.h"
#include "support/Liaison_tcp_locale.h"

using Cible = Fausse_centrale::Cible;
using Defaut = Fausse_centrale::Defaut;
using Phase = Fausse_centrale::Phase;

namespace {

struct Cas_defaut {
  const char* nom;
  Defaut defaut;
  int demandes;  // requests of the faulty frame the fake receives
};

void PrintTo(const Cas_defaut& c, std::ostream* os) { *os << c.nom; }

class Defaut_acquisition : public Banc_liaison, public ::testing::WithParamInterface<Cas_defaut> {};

}  // namespace

// One fault on frame 100 of an acquisition: the acquisition still ends with
// the central's image, nothing wrong was stored, and the frame was asked
// again when the answer could not be taken, which "Erreurs" counts.
TEST_P(Defaut_acquisition, UnDefautSurUneTrameEstRattrapePuisLAcquisitionAboutit) {
  Branche(Voie::Tcp);
  centrale.Remplit_image(5);
  centrale.Ajoute_defaut(Cible::Trame(Phase::Acquisition, 100), GetParam().defaut);
  Lance(Choix::Acquisition);
  ASSERT_TRUE(Attend_fin());
  QByteArray attendu = centrale.Image().left(Taille_config);
  attendu[64] = 0;
  EXPECT_EQ(Config_octets(), attendu);
  EXPECT_EQ(Acquisition_faite, 1);
  EXPECT_EQ(Nb_recus(0x01, 99, 4), GetParam().demandes);
  EXPECT_EQ(vue.erreurs, GetParam().demandes - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Defaut_acquisition,
    ::testing::Values(Cas_defaut{"Silence", Defaut::Silence(), 2},
                      Cas_defaut{"Retard", Defaut::Retard(150), 1},
                      Cas_defaut{"MauvaiseSomme", Defaut::Mauvaise_somme(), 2},
                      Cas_defaut{"LongueurCourte", Defaut::Mauvaise_longueur(20), 2},
                      Cas_defaut{"LongueurLongue", Defaut::Mauvaise_longueur(40), 2},
                      Cas_defaut{"AutreCode", Defaut::Mauvais_code(0xA1), 2},
                      Cas_defaut{"AutreSousCode", Defaut::Mauvais_sous_code(), 2},
                      Cas_defaut{"Coupee", Defaut::Coupee(20, 60), 1},
                      Cas_defaut{"Parasites", Defaut::Parasites(12), 2},
                      Cas_defaut{"Repetition", Defaut::Octet(0x04), 2}),
    [](const auto& i) { return std::string(i.param.nom); });

// Error answers count over the whole transfer: five are tolerated wherever
// they fall, the sixth ends it with the failure and the image untouched.
TEST_F(Banc_liaison, SixErreursSurUnTransfertLArretentCinqPas) {
  struct Cas {
    const char* nom;
    std::vector<int> trames;  // one bad answer on each
    bool aboutit;
  };
  const Cas cas[] = {
      {"CinqEparses", {10, 20, 30, 40, 50}, true},
      {"SixEparses", {10, 20, 30, 40, 50, 60}, false},
      {"SixDeSuite", {300, 300, 300, 300, 300, 300}, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Fausse_centrale f;
    Branche_tcp(f);
    f.Remplit_image(8);
    Image_motif(3);
    Acquisition_faite = 0;
    const QByteArray avant = Config_octets();
    for (int trame : c.trames)
      f.Ajoute_defaut(Cible::Trame(Phase::Acquisition, trame), Defaut::Mauvaise_somme());
    Lance(Choix::Acquisition);
    ASSERT_TRUE(Attend_fin());
    EXPECT_EQ(vue.erreurs, int(c.trames.size()));
    EXPECT_TRUE(vue.rouge);
    if (c.aboutit) {
      EXPECT_EQ(*vue.resultat, Resultat_annule);
      EXPECT_EQ(Acquisition_faite, 1);
      continue;
    }
    EXPECT_EQ(*vue.resultat, Resultat_abandon);
    EXPECT_TRUE(vue.info.startsWith(QStringLiteral("Erreur de communication avec le système Oxlo")))
        << vue.info.toStdString();
    EXPECT_TRUE(vue.connexion);
    EXPECT_EQ(Config_octets(), avant);
    EXPECT_EQ(Acquisition_faite, 0);
    Verifie_liberee();
  }
}

TEST_F(Banc_liaison, UneCoupureEnCoursDAcquisitionLibereLaLiaisonEtGardeLImage) {
  for (Voie v : {Voie::Tcp, Voie::Pty}) {
    SCOPED_TRACE(Nom_voie(v));
    Fausse_centrale c;
    c.Regle_code(QStringLiteral("31415"));
    vue = Vue_test{};
    Branche(c, v, 4);
    Image_motif(11);
    const QByteArray avant = Config_octets();
    Enregistrement_radio = 1;
    c.Ajoute_defaut(Cible::Trame(Phase::Acquisition, 400), Defaut::Coupure());
    Lance(Choix::Acquisition);
    ASSERT_TRUE(Attend_fin());
    // A failure, named as a lost link with its frame and what it left, seen
    // at once: no resend was made.
    EXPECT_EQ(*vue.resultat, Resultat_abandon);
    const QString texte = QStringLiteral(
        "Liaison perdue ; Acquisition arrêtée à la trame 400 sur 448 (399 trames reçues) : la "
        "configuration en mémoire n'a pas changé");
    EXPECT_TRUE(vue.info.startsWith(texte)) << vue.info.toStdString();
    EXPECT_TRUE(Issue_gardee(texte)) << Issue_liaison().toStdString();
    EXPECT_TRUE(vue.info.endsWith(QStringLiteral(" Déconnexion du système terminée")));
    EXPECT_EQ(Nb_renvois, 0);
    EXPECT_EQ(Config_octets(), avant);
    EXPECT_EQ(Acquisition_faite, 0);
    // Cleared only by a successful acquisition or engagement.
    EXPECT_EQ(Enregistrement_radio, 1);
    Verifie_liberee();
  }
}

// The time-out is re-armed by every resend up to the 29th: it fires 5 s after
// that one, once the 31st resend went.
TEST_F(Banc_liaison, SansReponseLaTrameEstRenvoyeeToutesLes2sPuisTimeout) {
  // The 31st resend comes 1 s before the time-out and the 32nd would come
  // 1 s after it: on the manual clock, exactly.
  Branche(Voie::Tcp);
  Temps_manuel();
  Image_motif(12);
  const QByteArray avant = Config_octets();
  centrale.Ajoute_defaut(Cible::Trame(Phase::Acquisition, 2), Defaut::Silence(), 1000);
  Lance(Choix::Acquisition);
  // Login and frame 1 are answered at once; from frame 2 on the fake is
  // silent and only the clock moves.
  ASSERT_TRUE(Attend([this] { return Nb_recus(0x01, 1, 4) == 1; }));
  const int64_t envoi_ms = temps.Maintenant_ms();
  ASSERT_TRUE(Avance_temps_tant_que(
      centrale, [] { return !Session_comm::Instance().Echange_transfert().En_cours(); }));
  EXPECT_EQ(temps.Maintenant_ms() - envoi_ms, 63000);
  ASSERT_EQ(vue.t_renvois.size(), 31u);
  EXPECT_EQ(vue.t_renvois.back() / 1000000 - envoi_ms, 62000);
  ASSERT_TRUE(Attend_fin());
  // Where it stopped and what it left: one frame was taken.
  const QString texte = QStringLiteral(
      "Impossible de communiquer avec le système (timeout) ; Acquisition arrêtée à la trame 2 "
      "sur 448 (1 trame reçue) : la configuration en mémoire n'a pas changé");
  EXPECT_TRUE(vue.info.startsWith(texte)) << vue.info.toStdString();
  EXPECT_TRUE(Issue_gardee(texte)) << Issue_liaison().toStdString();
  // Each resend said so: the central is silent, and which attempt it is.
  for (int essai = 2; essai <= 32; ++essai)
    EXPECT_TRUE(vue.infos.contains(
        QStringLiteral("La centrale ne répond pas (trame 2), essai %1").arg(essai)))
        << essai;
  EXPECT_EQ(Nb_renvois, 31);
  EXPECT_EQ(vue.erreurs, 31);
  EXPECT_EQ(Nb_recus(0x01, 1, 4), 32);
  EXPECT_EQ(Config_octets(), avant);
  Verifie_liberee();
}

TEST_F(Banc_liaison, TransmissionRattrapeUnRefusEtUneCoupee) {
  Branche(Voie::Tcp);
  Image_motif(21);
  const QByteArray image = Config_octets();
  centrale.Ajoute_defaut(Cible::Trame(Phase::Transmission, 5), Defaut::Octet(0x04));
  centrale.Ajoute_defaut(Cible::Trame(Phase::Transmission, 300), Defaut::Parasites(3));
  centrale.Ajoute_defaut(Cible::Trame(Phase::Transmission, 448), Defaut::Retard(100));
  Lance(Choix::Transmission);
  ASSERT_TRUE(Attend_fin());
  EXPECT_EQ(centrale.Image().left(Taille_config), image);
  EXPECT_TRUE(vue.infos.contains(QStringLiteral("Téléchargement terminé")));
  EXPECT_EQ(Nb_recus(0x01, 4, 36), 2);
  EXPECT_EQ(Nb_recus(0x21, 43, 36), 2);
  EXPECT_EQ(Nb_recus(0x21, 191, 36), 1);
}

// Stopped at frame 50, the failure says so and that the central holds the
// 49 frames it took over its old configuration.
TEST_F(Banc_liaison, TransmissionArreteeParSixRefusOuUneCoupure) {
  struct Cas {
    Defaut defaut;
    int fois;
    QString cause;
  };
  const QString laisse = QStringLiteral(
      " ; Transmission arrêtée à la trame 50 sur 448 (49 trames acquittées) : la centrale garde "
      "une configuration incomplète");
  Image_motif(4);
  const QByteArray image = Config_octets();
  for (const Cas& cas :
       {Cas{Defaut::Octet(0x04), 6, QStringLiteral("Erreur de communication avec le système Oxlo")},
        Cas{Defaut::Coupure(), 1, QStringLiteral("Liaison perdue")}}) {
    SCOPED_TRACE(cas.cause.toStdString());
    Fausse_centrale c;
    Branche_tcp(c);
    c.Remplit_image(9);
    const QByteArray ancienne = c.Image();
    c.Ajoute_defaut(Cible::Trame(Phase::Transmission, 50), cas.defaut, cas.fois);
    Lance(Choix::Transmission);
    ASSERT_TRUE(Attend_fin());
    EXPECT_TRUE(vue.info.startsWith(cas.cause + laisse)) << vue.info.toStdString();
    EXPECT_TRUE(Issue_gardee(cas.cause + laisse)) << Issue_liaison().toStdString();
    EXPECT_EQ(*vue.resultat, Resultat_abandon);
    EXPECT_EQ(c.Image(), image.left(49 * 32) + ancienne.mid(49 * 32));
    Verifie_liberee();
  }
}

// A failed transfer is that dialog's: the next one, cancelled before any
// connection, closes as cancelled.
TEST_F(Banc_liaison, LEchecDUnTransfertNePassePasAuDialogueSuivant) {
  Branche(Voie::Tcp);
  centrale.Ajoute_defaut(Cible::Trame(Phase::Transmission, 5), Defaut::Coupure());
  Lance(Choix::Transmission);
  ASSERT_TRUE(Attend_fin());
  ASSERT_EQ(*vue.resultat, Resultat_abandon);
  vue = Vue_test{};
  Session_comm::Instance().Initialise();
  Session_comm::Instance().Annule();
  ASSERT_TRUE(Attend_fin());
  EXPECT_EQ(*vue.resultat, Resultat_annule);
}

// Login answers: the wrong-code and blocked answers end the link with their
// text; a repeat request is an error during a transmission (the login goes
// again 1 s later) and is ignored during an acquisition (again after 2 s).
TEST_F(Banc_liaison, ReponsesALaConnexion) {
  struct Cas {
    const char* nom;
    Choix choix;
    QString code_centrale;
    int octet;  // forced answer, -1 none
    QString texte;
  };
  const Cas cas[] = {
      {"CodeFaux", Choix::Acquisition, QStringLiteral("27182"), -1,
       QStringLiteral("Code d'accès erroné, veuillez le modifier")},
      {"Bloquee", Choix::Transmission, QStringLiteral("31415"), 0x06,
       QStringLiteral("Central bloquée, trop de faux codes, patienter")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Fausse_centrale f;
    f.Regle_code(c.code_centrale);
    ASSERT_TRUE(f.Ecoute_tcp());
    if (c.octet >= 0) f.Ajoute_defaut({Phase::Connexion}, Defaut::Octet(uint8_t(c.octet)));
    vue = Vue_test{};
    Regle_tcp_locale(f.Port());
    Lance(c.choix);
    ASSERT_TRUE(Attend_fin());
    EXPECT_TRUE(vue.info.startsWith(c.texte)) << vue.info.toStdString();
    EXPECT_TRUE(vue.connexion);
    EXPECT_EQ(Etat_liaison.Code_accepte, 0);
    EXPECT_TRUE(Attend([&f] { return f.Nb_fins() == 1; }, 5000));
    Verifie_liberee();
  }
}

TEST_F(Banc_liaison, RepetitionALaConnexionSelonLAction) {
  // On the manual clock: what tells the two rules apart is whether the
  // resend comes before the ordinary 2 s resend would.
  for (Choix choix : {Choix::Transmission, Choix::Acquisition}) {
    Fausse_centrale f;
    f.Regle_code(QStringLiteral("31415"));
    ASSERT_TRUE(f.Ecoute_tcp());
    f.Ajoute_defaut({Phase::Connexion}, Defaut::Octet(0x04));
    vue = Vue_test{};
    Temps_manuel();
    Regle_tcp_locale(f.Port());
    Lance(choix);
    // The repeat byte is read; the fake then waits for the login again,
    // and the clock moves until it goes; the rest runs on the answers.
    ASSERT_TRUE(Attend([] { return Etat_liaison.Nb_recus >= 1; }));
    ASSERT_TRUE(Avance_temps_tant_que(f, [this] { return !vue.t_renvois.empty(); }));
    ASSERT_TRUE(Attend_fin());
    const auto recus = f.Recus();
    ASSERT_GE(recus.size(), 2u);
    // The same 32 bytes go again.
    EXPECT_EQ(recus[0], recus[1]);
    // An error answer makes the frame go 1 s after it, an ignored one 2 s
    // after the frame: from the text written just before the login frame
    // went to the resend counted when its timer fired, on the manual clock.
    const int64_t login =
        vue.Instant_info(QStringLiteral("Connexion distante via ethernet en cours"));
    ASSERT_GT(login, 0);
    ASSERT_FALSE(vue.t_renvois.empty());
    const double ecart_ms = double(vue.t_renvois[0] - login) / 1e6;
    if (choix == Choix::Transmission) {
      EXPECT_TRUE(vue.rouge);
      EXPECT_GE(ecart_ms, 1000);
      EXPECT_LT(ecart_ms, 2000);
    } else {
      EXPECT_FALSE(vue.rouge);
      EXPECT_GE(ecart_ms, 2000);
    }
    EXPECT_EQ(*vue.resultat, Resultat_annule);
    EXPECT_EQ(Etat_liaison.Code_accepte, 1);
  }
}

// The engagement follows a whole acquisition: whatever becomes of it, what
// is kept still says that the acquisition ended, then what followed.
TEST_F(Banc_liaison, ReponsesALEngagement) {
  struct Cas {
    const char* nom;
    Defaut defaut;
    int resultat;
    QString suite;  // kept after "Acquisition terminée"
  };
  const QString illisible =
      QStringLiteral(" ; Erreur de communication avec le système Oxlo (données illisibles)");
  const Cas cas[] = {
      {"MauvaiseSomme", Defaut::Mauvaise_somme(), Resultat_abandon, illisible},
      {"MauvaiseLongueur", Defaut::Mauvaise_longueur(30), Resultat_abandon, illisible},
      {"Arret", Defaut::Octet(0x0A), Resultat_annule,
       QStringLiteral(" ; Le système a stoppé la communication")},
      {"Coupure", Defaut::Coupure(), Resultat_abandon,
       QStringLiteral(" ; Liaison perdue pendant l'engagement en exploitation")},
      {"Repetition", Defaut::Octet(0x04), Resultat_ok, {}},
      {"Coupee", Defaut::Coupee(20, 50), Resultat_ok, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Fausse_centrale f;
    f.Regle_code(QStringLiteral("31415"));
    ASSERT_TRUE(f.Ecoute_tcp());
    f.Ajoute_defaut({Phase::Exploitation}, c.defaut);
    vue = Vue_test{};
    Enregistrement_radio = 1;
    Oublie_issue_liaison();
    Regle_tcp_locale(f.Port());
    Lance(Choix::Exploitation);
    ASSERT_TRUE(Attend_fin());
    EXPECT_EQ(*vue.resultat, c.resultat);
    EXPECT_TRUE(Issue_gardee(QStringLiteral("Acquisition terminée") + c.suite))
        << Issue_liaison().toStdString();
    if (c.resultat == Resultat_ok) {
      EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Exploitation);
      EXPECT_EQ(uint8_t(Etat_liaison.Tampon_reception[0]), 0xC1);
    }
    // The acquisition before it succeeded.
    EXPECT_EQ(Enregistrement_radio, 0);
    Session_comm::Instance().Attache_vue(nullptr);
    Ferme_transport();
    Etat_liaison.Type_liaison = Type_liaison_t::Fermee;
    Session_comm::Instance().Attache_vue(&vue);
    Session_comm::Instance().Initialise();
  }
}

// What each outcome of a transfer leaves on screen, over TCP and a serial
// line: the dialog's last text, and the same with its time in status panel
// 1, where it stays once the dialog is gone. (A central that stops
// answering: SansReponseLaTrameEstRenvoyeeToutesLes2sPuisTimeout.)
TEST_F(Banc_liaison, LIssueDUnTransfertResteAfficheeAvecSonHeure) {
  struct Cas {
    const char* nom;
    Choix choix;
    int trame;  // faulty frame of the transfer, 0 none
    Defaut defaut;
    QString code;  // of the central, when not the one typed
    QString texte;
    int resultat;
    bool tcp_seul;  // ends on the time-out after 31 resends: once is enough
  };
  const QString illisibles = QStringLiteral(" (données illisibles)");
  const QString aucun;
  const Defaut sans_defaut;
  const Cas cas[] = {
      {"fermée par la centrale", Choix::Transmission, 300, Defaut::Coupure(), aucun,
       QStringLiteral("Liaison perdue ; Transmission arrêtée à la trame 300 sur 448 (299 trames "
                      "acquittées) : la centrale garde une configuration incomplète"),
       Resultat_abandon, false},
      {"délai dépassé en transmission", Choix::Transmission, 133, Defaut::Silence(), aucun,
       QStringLiteral("Impossible de communiquer avec le système (timeout) ; Transmission "
                      "arrêtée à la trame 133 sur 448 (132 trames acquittées) : la centrale garde "
                      "une configuration incomplète"),
       Resultat_abandon, true},
      {"code faux", Choix::Acquisition, 0, sans_defaut, QStringLiteral("27182"),
       QStringLiteral("Code d'accès erroné, veuillez le modifier"), Resultat_annule, false},
      {"données illisibles en acquisition", Choix::Acquisition, 10, Defaut::Parasites(200), aucun,
       QStringLiteral("Impossible de communiquer avec le système") + illisibles +
           QStringLiteral(" ; Acquisition arrêtée à la trame 10 sur 448 (9 trames reçues) : la "
                          "configuration en mémoire n'a pas changé"),
       Resultat_abandon, true},
      {"données illisibles en transmission", Choix::Transmission, 10, Defaut::Parasites(200), aucun,
       QStringLiteral("Erreur de communication avec le système Oxlo") + illisibles +
           QStringLiteral(" ; Transmission arrêtée à la trame 10 sur 448 (9 trames acquittées) : "
                          "la centrale garde une configuration incomplète"),
       Resultat_abandon, false},
      {"transmission", Choix::Transmission, 0, sans_defaut, aucun,
       QStringLiteral("Téléchargement terminé"), Resultat_annule, false},
      {"acquisition", Choix::Acquisition, 0, sans_defaut, aucun,
       QStringLiteral("Acquisition terminée"), Resultat_annule, false},
  };
  for (Voie v : {Voie::Tcp, Voie::Pty}) {
    for (const Cas& c : cas) {
      if (c.tcp_seul && v != Voie::Tcp) continue;
      SCOPED_TRACE(testing::Message() << Nom_voie(v) << " " << c.nom);
      Fausse_centrale f;
      f.Regle_code(c.code.isEmpty() ? QStringLiteral("31415") : c.code);
      Branche(f, v, 5);
      const Phase phase = c.choix == Choix::Transmission ? Phase::Transmission : Phase::Acquisition;
      // Every try of the faulty frame gets the fault.
      if (c.trame > 0) f.Ajoute_defaut(Cible::Trame(phase, c.trame), c.defaut, 1000);
      vue = Vue_test{};
      Oublie_issue_liaison();
      Lance(c.choix);
      ASSERT_TRUE(Attend_fin());
      EXPECT_EQ(*vue.resultat, c.resultat);
      EXPECT_TRUE(
          vue.info.startsWith(c.texte + QStringLiteral("  Déconnexion du système en cours")))
          << vue.info.toStdString();
      EXPECT_TRUE(vue.info.endsWith(QStringLiteral(" Déconnexion du système terminée")));
      EXPECT_TRUE(Issue_gardee(c.texte)) << Issue_liaison().toStdString();
      Verifie_liberee();
    }
  }
}
