// The live poll engine against the live fake central unit: pacing, time-out,
// repeats, answer checks, blocks, clock, stops, memory reads and the
// acknowledgement.
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <algorithm>
#include <cstring>

#include "Banc_moteur.h"
#include "support/Dialogues_scriptes.h"

namespace {

using Defaut = Fausse_centrale::Defaut;
using Phase = Fausse_centrale::Phase;

const Fausse_centrale::Cible Requete_etat_cible{Phase::Exploitation, 0x41, 0};

bool Est_requete_etat(const Fausse_centrale::Echange& x) {
  return x.recu && x.valide && x.octets == QByteArray("\x41\x04\x00\x45", 4);
}

// Milliseconds from each live answer the fake wrote to the next request it
// received. The fake notes an answer just before writing it and a request
// once it has read it, so each figure is at least the time the program took
// from the answer to the next request.
std::vector<double> Intervalles(const std::vector<Fausse_centrale::Echange>& journal) {
  std::vector<double> d;
  int64_t reponse = -1;
  for (const auto& x : journal) {
    if (!x.recu && x.octets.size() > 3 && uint8_t(x.octets[0]) == 0xC1) {
      reponse = x.t_ns;
    } else if (x.recu && x.octets.size() > 3 && uint8_t(x.octets[0]) == 0x41 && reponse >= 0) {
      d.push_back(double(x.t_ns - reponse) / 1e6);
      reponse = -1;
    }
  }
  return d;
}

QByteArray Etat(const uint8_t* bloc, int n) {
  return QByteArray(reinterpret_cast<const char*>(bloc), n);
}

}  // namespace

// --- Pacing and time-out, in real time ---

struct Cas_cadence {
  const char* nom;
  uint8_t mode_distant;
  double periode_ms;
};

class Cadence : public Banc_moteur, public testing::WithParamInterface<Cas_cadence> {};

TEST_P(Cadence, RequeteSuivanteUnePeriodeApresChaqueReponse) {
  const Cas_cadence c = GetParam();
  ASSERT_TRUE(Connecte(Voie::Tcp, Temps::Reel, c.mode_distant));
  ASSERT_TRUE(Attend_requetes(6));
  std::vector<double> d = Intervalles(centrale.Journal());
  ASSERT_GE(d.size(), 5u);
  // A precise timer is never early; on a loaded machine it may be late, so
  // the median only has to stay clear of the other period (200 / 400 ms).
  for (double ms : d) EXPECT_GE(ms, c.periode_ms) << ms;
  std::sort(d.begin(), d.end());
  EXPECT_LT(d[d.size() / 2], c.periode_ms * 1.5);
}

INSTANTIATE_TEST_SUITE_P(Moteur, Cadence,
                         testing::Values(Cas_cadence{"Liaison", 0, 200},
                                         Cas_cadence{"Modem", 0x20, 400}),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST_F(Banc_moteur, SansReponseLaLiaisonSArreteCinqSecondesApresLaRequete) {
  ASSERT_TRUE(Connecte(Voie::Tcp, Temps::Reel));
  ASSERT_TRUE(Attend_requetes(1));
  centrale.Ajoute_defaut(Requete_etat_cible, Defaut::Silence(), 100);
  // The text shows until the end timer replaces it; the stop byte may
  // reach the fake later.
  ASSERT_TRUE(Attend_statut(QStringLiteral("Arrêt de la communication (Timeout)")));
  ASSERT_TRUE(Attend_fins(1));

  // The last answer, the request that got none, the stop byte. The
  // request leaves a poll period after the answer and the time-out runs
  // from the request, so the stop byte comes at least 5.2 s after the
  // answer was written (a time-out counted from the answer would come
  // 5 s after it). The upper bound leaves a loaded machine a second.
  const auto journal = centrale.Journal();
  int64_t reponse = -1, requete = -1, fin = -1;
  for (const auto& x : journal) {
    if (x.recu && x.octets == QByteArray(1, '\x0A')) {
      fin = x.t_ns;
      break;
    }
    if (!x.recu && x.octets.size() > 3) reponse = x.t_ns;
    if (x.recu && x.octets.size() > 3) requete = x.t_ns;
  }
  ASSERT_GT(reponse, 0);
  ASSERT_GT(requete, reponse);
  ASSERT_GT(fin, requete);
  EXPECT_GE(double(fin - reponse) / 1e6, 5200);
  EXPECT_LT(double(fin - requete) / 1e6, 6000);

  ASSERT_TRUE(Attend_fermeture());
  EXPECT_EQ(Statut(), QStringLiteral("Déconnexion du système terminée"));
  // The cause stays in view once the end has run.
  EXPECT_TRUE(Cause_affichee(QStringLiteral("Arrêt de la communication (Timeout)")))
      << Messages().toStdString();
  EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Aucune);
  EXPECT_EQ(principale->Connexion->property("Tag").toInt(), 0);
  EXPECT_EQ(Image_de(principale->Connexion), QStringLiteral("IMG_COMM_REPOS"));
  EXPECT_FALSE(f->Moteur->Echange_scrutation().Envoi_arme());
  EXPECT_FALSE(f->Moteur->Echange_scrutation().Lecture_armee());
}

// --- Repeats and refused answers ---

class Repetitions : public Banc_moteur, public testing::WithParamInterface<Voie> {};

TEST_P(Repetitions, CinqRenvoisPuisLaSixiemeDemandeArreteLaLiaison) {
  ASSERT_TRUE(Connecte(GetParam()));
  ASSERT_TRUE(Attend_requetes(2));
  const size_t avant = centrale.Journal().size();
  centrale.Ajoute_defaut(Requete_etat_cible, Defaut::Octet(0x04), 6);
  ASSERT_TRUE(Attend_fins(1));
  const auto journal = centrale.Journal();
  const auto n = std::count_if(journal.begin() + long(avant), journal.end(), Est_requete_etat);
  EXPECT_EQ(n, 6);  // the request and five resends
  ASSERT_TRUE(Attend_fermeture());
  // The status text lasts only until the end timer; its cause stays.
  EXPECT_TRUE(Cause_affichee(QStringLiteral("Erreur de communication avec le système Oxlo")))
      << Messages().toStdString();
}

TEST_P(Repetitions, UneReponseValideRemetLeCompteAZero) {
  ASSERT_TRUE(Connecte(GetParam()));
  ASSERT_TRUE(Attend_requetes(1));
  centrale.Ajoute_defaut(Requete_etat_cible, Defaut::Octet(0x04), 4);
  // Four repeats, a good answer, then five more: the link holds.
  ASSERT_TRUE(Attend_requetes(6));
  centrale.Ajoute_defaut(Requete_etat_cible, Defaut::Octet(0x04), 5);
  ASSERT_TRUE(Attend_requetes(8));
  EXPECT_EQ(centrale.Nb_fins(), 0);
  EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Exploitation);
}

// A live answer with a wrong sum is refused with one repeat request; the
// fake sends its last good answer again and the poll goes on.
TEST_P(Repetitions, SommeFausseRefuseeParUneSeuleDemandeDeRepetition) {
  ASSERT_TRUE(Connecte(GetParam()));
  ASSERT_TRUE(Attend_requetes(1));
  const size_t avant = centrale.Journal().size();
  centrale.Ajoute_defaut(Requete_etat_cible, Defaut::Mauvaise_somme(), 1);
  ASSERT_TRUE(Attend_requetes(4));
  const auto journal = centrale.Journal();
  const auto somme_fausse = [](const Fausse_centrale::Echange& x) {
    if (x.recu || x.octets.size() < 4) return false;
    uint8_t s = 0;
    for (qsizetype i = 0; i + 1 < x.octets.size(); ++i) s = uint8_t(s + uint8_t(x.octets[i]));
    return s != uint8_t(x.octets.back());
  };
  const auto mauvaise = std::find_if(journal.begin() + long(avant), journal.end(), somme_fausse);
  ASSERT_NE(mauvaise, journal.end());
  const auto suivante = std::find_if(mauvaise + 1, journal.end(), [](auto& x) { return x.recu; });
  ASSERT_NE(suivante, journal.end());
  EXPECT_EQ(suivante->octets, QByteArray(1, '\x04'));
  const auto demandes = std::count_if(journal.begin() + long(avant), journal.end(), [](auto& x) {
    return x.recu && x.octets == QByteArray(1, '\x04');
  });
  EXPECT_EQ(demandes, 1);
  EXPECT_TRUE(std::any_of(suivante + 1, journal.end(), Est_requete_etat));
  EXPECT_EQ(centrale.Nb_fins(), 0);
  EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Exploitation);
}

TEST_P(Repetitions, ReponsesRefuseesBorneesCommeLesRepetitions) {
  ASSERT_TRUE(Connecte(GetParam()));
  ASSERT_TRUE(Attend_requetes(1));
  const size_t avant = centrale.Journal().size();
  // Every answer has a sub-code the engine does not know: each is refused
  // with 0x04, five in a row, and the sixth ends the link.
  centrale.Regle_rotation({0x33});
  ASSERT_TRUE(Attend_fins(1));
  const auto journal = centrale.Journal();
  const auto demandes = std::count_if(journal.begin() + long(avant), journal.end(), [](auto& x) {
    return x.recu && x.octets == QByteArray(1, '\x04');
  });
  EXPECT_EQ(demandes, 5);
  ASSERT_TRUE(Attend_fermeture());
  EXPECT_TRUE(Cause_affichee(QStringLiteral("Erreur de communication avec le système Oxlo")))
      << Messages().toStdString();
}

TEST_P(Repetitions, ReponseEnDeuxMorceauxAcceptee) {
  ASSERT_TRUE(Connecte(GetParam()));
  QByteArray b1(32, 0);
  for (int i = 0; i < 32; ++i) b1[i] = char(0xA0 + i);
  centrale.Regle_bloc(1, b1);
  centrale.Regle_rotation({1});
  ASSERT_TRUE(Attend_requetes(1));
  centrale.Ajoute_defaut(Requete_etat_cible, Defaut::Coupee(20, 40), 1);
  auto coupee = [this] {
    const auto j = centrale.Journal();
    for (size_t i = 1; i < j.size(); ++i)
      if (!j[i - 1].recu && j[i - 1].octets.size() == 20 && !j[i].recu && j[i].octets.size() == 16)
        return int(i);
    return -1;
  };
  ASSERT_TRUE(Attend([&] { return coupee() > 0; }));
  ASSERT_TRUE(Attend_requetes(2));
  const auto j = centrale.Journal();
  const size_t k = size_t(coupee());
  ASSERT_LT(k + 1, j.size());
  // The next thing the program sent is the next request, not a repeat.
  EXPECT_TRUE(Est_requete_etat(j[k + 1]));
  EXPECT_EQ(Etat(Etat_liaison.Bloc_etat_1, 32), b1);
  for (const auto& x : j) EXPECT_FALSE(x.recu && x.octets == QByteArray(1, '\x04'));
}

INSTANTIATE_TEST_SUITE_P(Moteur, Repetitions, testing::Values(Voie::Tcp, Voie::Pty),
                         [](const auto& i) { return std::string(Nom_voie(i.param)); });

// --- Blocks, clock and stops ---

TEST_F(Banc_moteur, BlocsStockesEtRemisAuxVues) {
  QByteArray b4(27, 0);
  b4[0] = char(0xFD);  // programme flags 5
  b4[1] = 12;          // scenario in progress
  QByteArray b5(29, 0x11);
  b5[25] = char(0xA7);
  b5[26] = 0x10;
  b5[27] = 90;
  b5[28] = 7;
  centrale.Regle_bloc(4, b4);
  centrale.Regle_bloc(5, b5);
  Vue_enregistreuse vues;
  ASSERT_TRUE(Connecte(Voie::Tcp));
  // The engagement answer (block 1) is decoded before the first request.
  EXPECT_EQ(vues.blocs, std::vector<int>{1});
  ASSERT_TRUE(Attend([&] { return vues.blocs.size() >= 7; }));
  EXPECT_EQ(std::vector<int>(vues.blocs.begin(), vues.blocs.begin() + 6),
            (std::vector<int>{1, 2, 3, 4, 5, 1}));
  EXPECT_EQ(Etat(Etat_liaison.Bloc_etat_1, 32), centrale.Bloc(1));
  EXPECT_EQ(Etat(Etat_liaison.Bloc_etat_2, 32), centrale.Bloc(2));
  EXPECT_EQ(Etat(Etat_liaison.Bloc_etat_3, 32), centrale.Bloc(3));
  EXPECT_EQ(Etat(Etat_liaison.Bloc_etat_4, 27), b4);
  EXPECT_EQ(Etat(Etat_liaison.Bloc_etat_5, 25), b5.left(25));
  EXPECT_EQ(Etat_liaison.Indice_uv, 41);
  EXPECT_EQ(Etat_liaison.Vitesse_vent, 784);
  EXPECT_EQ(Etat_liaison.Direction_vent, 90);
  EXPECT_EQ(Etat_liaison.Num_peripherique, 7);
  EXPECT_EQ(Octets_config()[6043], 5);
  EXPECT_EQ(f->Select_Scenario->currentIndex(), 12);
  ASSERT_FALSE(vues.points.empty());
  EXPECT_EQ(vues.points.front(), (std::array<int, 3>{0, 140, 12}));
  EXPECT_EQ(Etat_liaison.Garde_affichage, 0);
}

TEST_F(Banc_moteur, StatutAnimeALaCadenceDesRequetes) {
  ASSERT_TRUE(Connecte(Voie::Tcp));
  QStringList vus;
  ASSERT_TRUE(Attend([&] {
    const QString s = Statut();
    if (vus.isEmpty() || vus.back() != s) vus << s;
    return vus.size() >= 5;
  }));
  const QStringList tours = {
      QStringLiteral("Exploitation en cours -"), QStringLiteral("Exploitation en cours \\"),
      QStringLiteral("Exploitation en cours |"), QStringLiteral("Exploitation en cours /")};
  const int k = int(tours.indexOf(vus[1]));
  ASSERT_GE(k, 0);
  for (int i = 1; i < 5; ++i) EXPECT_EQ(vus[i], tours[(k + i - 1) % 4]);
}

struct Cas_horloge {
  const char* nom;
  int annee, mois, jour;
  bool date_valide;
};

class Horloge : public Banc_moteur, public testing::WithParamInterface<Cas_horloge> {};

TEST_P(Horloge, DateEtHeureDeLaCentrale) {
  const Cas_horloge c = GetParam();
  ASSERT_TRUE(Connecte(Voie::Tcp));
  const QDate avant(2011, 7, 1);
  f->Date_Horloge->setDate(avant);
  centrale.Regle_horloge(c.annee, c.mois, c.jour, 10, 20);
  centrale.Regle_rotation({0x40});
  ASSERT_TRUE(Attend([&] { return f->Time_Horloge->time() == QTime(10, 20); }));
  if (c.date_valide) {
    EXPECT_EQ(f->Date_Horloge->date(), QDate(2000 + c.annee, c.mois, c.jour));
    EXPECT_NE(principale->fenetre_info->text(), QStringLiteral("Erreur de date"));
  } else {
    EXPECT_EQ(f->Date_Horloge->date(), avant);
    EXPECT_EQ(principale->fenetre_info->text(), QStringLiteral("Erreur de date"));
  }
  EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Exploitation);
}

INSTANTIATE_TEST_SUITE_P(Moteur, Horloge,
                         testing::Values(Cas_horloge{"Bissextile", 24, 2, 29, true},
                                         Cas_horloge{"Mois13", 24, 13, 5, false},
                                         Cas_horloge{"Jour30Fevrier", 23, 2, 30, false}),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST_F(Banc_moteur, EvenementsEtSousCodeInconnu) {
  ASSERT_TRUE(Connecte(Voie::Tcp));
  centrale.Regle_evenements(QByteArray(10, 0x21));
  centrale.Regle_rotation({0x80, 0x33, 1});
  ASSERT_TRUE(Attend_requetes(7));
  // The unknown sub-code is refused once each turn; the poll goes on.
  EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Exploitation);
  EXPECT_EQ(centrale.Nb_fins(), 0);
}

struct Cas_arret {
  uint8_t octet;
  const char* texte;
};

class Arret_centrale : public Banc_moteur, public testing::WithParamInterface<Cas_arret> {};

TEST_P(Arret_centrale, TexteDArretPuisLiaisonFermee) {
  const Cas_arret c = GetParam();
  ASSERT_TRUE(Connecte(Voie::Pty));
  ASSERT_TRUE(Attend_requetes(1));
  centrale.Octet_a_la_place(c.octet);
  ASSERT_TRUE(Attend_statut(QString::fromUtf8(c.texte)));
  EXPECT_FALSE(f->Moteur->Echange_scrutation().Envoi_arme());
  EXPECT_TRUE(f->Moteur->Deconnexion_en_cours());
  ASSERT_TRUE(Attend_fermeture());
  EXPECT_EQ(Statut(), QStringLiteral("Déconnexion du système terminée"));
  EXPECT_TRUE(Attend_fins(1));
}

INSTANTIATE_TEST_SUITE_P(
    Moteur, Arret_centrale,
    testing::Values(Cas_arret{0x0A, "Le système a stoppé la communication"},
                    Cas_arret{0x0B, "Fin de communication : communication entrante"},
                    Cas_arret{0x0C, "Fin de communication : retransmission alarme"}),
    [](const auto& i) { return "Octet" + std::to_string(i.param.octet); });

// --- Alarm and event memory, acknowledgement ---

struct Cas_memoire {
  const char* nom;
  int premier;
  Voie voie;
};

class Memoire : public Banc_moteur, public testing::WithParamInterface<Cas_memoire> {};

TEST_P(Memoire, ChaqueBlocASaPlaceDansMemoireEvt) {
  const Cas_memoire c = GetParam();
  ASSERT_TRUE(Connecte(c.voie));
  std::memset(Etat_liaison.Memoire_evt, 0xEE, Taille_memoire_evt);
  // Block 7 comes once with the wrong number: refused and asked again.
  centrale.Ajoute_defaut({Phase::Exploitation, 0x41, 0xC7}, Defaut::Mauvais_sous_code(), 1);
  ASSERT_TRUE(Poste_lecture_memoire(c.premier, 52));
  ASSERT_TRUE(Attend([] { return Etat_liaison.Requete_en_attente == 0; }));

  for (int n = 1; n <= 52; ++n) {
    const QByteArray place = Etat(Etat_liaison.Memoire_evt + 1 + 32 * (n - 1), 32);
    if (n >= c.premier)
      EXPECT_EQ(place, centrale.Bloc_memoire(n)) << n;
    else
      EXPECT_EQ(place, QByteArray(32, char(0xEE))) << n;
  }
  EXPECT_EQ(Etat_liaison.Memoire_evt[0], 0xEE);
  EXPECT_EQ(Etat(Etat_liaison.Memoire_evt + 1665, Taille_memoire_evt - 1665),
            QByteArray(Taille_memoire_evt - 1665, char(0xEE)));

  std::vector<uint8_t> demandes;
  for (uint8_t s : centrale.Sous_codes())
    if ((s & 0xC0) == 0xC0) demandes.push_back(s);
  std::vector<uint8_t> attendu;
  for (int n = c.premier; n <= 52; ++n) {
    attendu.push_back(uint8_t(0xC0 + n));
    if (n == 7) attendu.push_back(0xC7);
  }
  EXPECT_EQ(demandes, attendu);
  EXPECT_EQ(f->Bar_lect_evt->value(), 52 - c.premier + 1);
  EXPECT_EQ(f->Button_lect_evt->text(), QStringLiteral("Ok"));
  EXPECT_EQ(Couleur_texte_de(f->Button_lect_evt), 0x808000u);
  EXPECT_EQ(Etat_liaison.Bloc_courant, 0);
  EXPECT_EQ(Etat_liaison.Dernier_bloc, 0);
}

INSTANTIATE_TEST_SUITE_P(Moteur, Memoire,
                         testing::Values(Cas_memoire{"Alarmes", 1, Voie::Tcp},
                                         Cas_memoire{"Evenements", 21, Voie::Pty}),
                         [](const auto& i) { return std::string(i.param.nom); });

struct Cas_acquittement {
  uint8_t demande;
  uint8_t sous_code;
  bool remise_a_zero;
};

class Acquittement : public Banc_moteur, public testing::WithParamInterface<Cas_acquittement> {};

TEST_P(Acquittement, EnvoyeDeuxFoisPuisReussi) {
  const Cas_acquittement c = GetParam();
  ASSERT_TRUE(Connecte(Voie::Tcp));
  f->Nbr_evt->setText(QStringLiteral("3"));
  ASSERT_TRUE(Poste_acquittement(c.demande));
  ASSERT_TRUE(Attend([this] { return f->Info->text() == QStringLiteral("Acquittement réussi"); }));
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0);
  EXPECT_EQ(Etat_liaison.Acquittement_demande, 0);
  const auto s = centrale.Sous_codes();
  EXPECT_EQ(std::count(s.begin(), s.end(), c.sous_code), 2);
  EXPECT_EQ(Couleur_texte_de(f->Info), 0x00B000u);
  EXPECT_FALSE(f->Bar_lect_evt->isVisibleTo(f));
  EXPECT_EQ(f->Nbr_evt->text(), c.remise_a_zero ? QStringLiteral("0") : QStringLiteral("3"));
  EXPECT_EQ(f->PageExploitation->tabText(Onglet_alarme) == QStringLiteral("0 Alarme"),
            c.remise_a_zero);
  // Nothing more of it afterwards.
  ASSERT_TRUE(Attend_requetes(2));
  const auto apres = centrale.Sous_codes();
  EXPECT_EQ(std::count(apres.begin(), apres.end(), c.sous_code), 2);
}

INSTANTIATE_TEST_SUITE_P(Moteur, Acquittement,
                         testing::Values(Cas_acquittement{0x82, 0xF5, true},
                                         Cas_acquittement{0x02, 0xF6, false},
                                         Cas_acquittement{0x42, 0xF7, true}),
                         [](const auto& i) {
                           return "Sous_code" + std::to_string(i.param.sous_code);
                         });

// --- Engagement from the main window and the stops of the operator ---

TEST_F(Banc_moteur, DeconnexionManuelleParLeBouton) {
  ASSERT_TRUE(Connecte(Voie::Tcp));
  ASSERT_TRUE(Attend_requetes(1));
  const QString messages = Messages();
  EXPECT_TRUE(f->Date_Horloge->isEnabled());
  EXPECT_TRUE(f->Button_acquit->isEnabled());
  Dialogues().message(QStringLiteral("Etes-vous sûr de vouloir vous déconnecter ?"), dialogues::Oui,
                      QStringLiteral("Brivane"));
  principale->ConnexionClick();
  EXPECT_FALSE(f->Date_Horloge->isEnabled());
  EXPECT_FALSE(f->Button_acquit->isEnabled());
  EXPECT_TRUE(f->Moteur->Deconnexion_en_cours());
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0);
  ASSERT_TRUE(Attend_fermeture());
  EXPECT_TRUE(Attend_fins(1));
  EXPECT_EQ(Statut(), QStringLiteral("Déconnexion du système terminée"));
  // A stop the user asked for names no cause; the tabs say they show the
  // last answer, as a normal end.
  EXPECT_TRUE(Messages().isEmpty()) << messages.toStdString();
  EXPECT_TRUE(f->Moteur->Cause_arret.isEmpty());
  EXPECT_TRUE(f->Hors_direct->isVisibleTo(f));
  EXPECT_TRUE(f->Hors_direct->text().startsWith(
      QStringLiteral("Communication arrêtée : valeurs de la dernière réponse de la centrale, à ")))
      << f->Hors_direct->text().toStdString();
}

TEST_F(Banc_moteur, ArretManuelPosteDansLaBoiteServiAuTop) {
  ASSERT_TRUE(Connecte(Voie::Tcp));
  ASSERT_TRUE(Attend_requetes(1));
  Etat_liaison.Requete_en_attente |= Requete_arret;
  ASSERT_TRUE(
      Attend([this] { return Statut() == QStringLiteral("Arrêt manuel de la communication"); }));
  ASSERT_TRUE(Attend_fermeture());
  EXPECT_TRUE(Attend_fins(1));
}

// The central closes its TCP connection, or the far end of the pty goes
// away: the stop runs at once (the time-out would take 5 s), the link is
// released, the cause stays in the message panel once the end has run, the
// tabs say they are no longer live and since when, and a new connection
// works.
class Liaison_perdue : public Banc_moteur, public testing::WithParamInterface<Voie> {};

TEST_P(Liaison_perdue, ArretAussitotAvecSaCauseQuiResteAffichee) {
  const QString perdue = QStringLiteral("Arrêt de la communication (liaison perdue)");
  ASSERT_TRUE(Connecte(GetParam(), Temps::Reel));
  ASSERT_TRUE(Attend_requetes(1));
  centrale.Coupe();
  ASSERT_TRUE(Attend_statut(perdue, 2500));
  EXPECT_EQ(Transport_courant(), nullptr);
  EXPECT_FALSE(f->Moteur->Echange_scrutation().Delai_arme());
  EXPECT_TRUE(f->Moteur->Deconnexion_en_cours());
  EXPECT_TRUE(Cause_affichee(perdue)) << Messages().toStdString();
  const QString hors_direct = f->Hors_direct->text();
  const QString debut =
      QStringLiteral("Plus en direct : valeurs de la dernière réponse de la centrale, à ");
  EXPECT_TRUE(f->Hors_direct->isVisibleTo(f));
  EXPECT_TRUE(hors_direct.startsWith(debut)) << hors_direct.toStdString();
  EXPECT_TRUE(
      QTime::fromString(hors_direct.mid(debut.size()), QStringLiteral("HH:mm:ss")).isValid())
      << hors_direct.toStdString();

  ASSERT_TRUE(Attend_fermeture());
  ASSERT_TRUE(Attend_statut(QStringLiteral("Déconnexion du système terminée")));
  EXPECT_TRUE(Cause_affichee(perdue)) << Messages().toStdString();
  EXPECT_EQ(Image_de(principale->Connexion), QStringLiteral("IMG_COMM_REPOS"));
  EXPECT_EQ(principale->Connexion->property("Tag").toInt(), 0);
  EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Aucune);
  EXPECT_EQ(centrale.Nb_fins(), 0);

  // The next connection from the main window clears the cause (here the
  // user cancels the dialog).
  Param_logiciel.Type_connexion = Type_connexion_t::Serie_locale;
  Dialogues().dialogue([](QDialog&) { return int(Resultat_annule); });
  principale->ConnexionClick();
  EXPECT_TRUE(Messages().isEmpty()) << Messages().toStdString();

  // And connecting again works without restarting anything.
  ASSERT_TRUE(Connecte(GetParam()));
  ASSERT_TRUE(Attend_requetes(3));
  EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Exploitation);
  // Only the acquisition's result, with its time.
  EXPECT_TRUE(Cause_affichee(QStringLiteral("Acquisition terminée"))) << Messages().toStdString();
  EXPECT_FALSE(f->Hors_direct->isVisibleTo(f));
}

INSTANTIATE_TEST_SUITE_P(Moteur, Liaison_perdue, testing::Values(Voie::Tcp, Voie::Pty),
                         [](const auto& i) { return std::string(Nom_voie(i.param)); });

TEST_F(Banc_moteur, FermerLaFenetreEnvoieLOctetDeFinEtLibereLaLiaison) {
  ASSERT_TRUE(Connecte(Voie::Tcp));
  ASSERT_TRUE(Attend_requetes(1));
  f->close();
  EXPECT_EQ(Transport_courant(), nullptr);
  EXPECT_EQ(Moteur_exploitation_courant(), nullptr);
  EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Aucune);
  ASSERT_TRUE(Attend([this] { return centrale.Nb_fins() == 1; }));
}
