// The live poll engine alone, no window, against the live fake central unit:
// what it stores and hands to the views and its console, its stops and the
// end of the link, the memory read, the acknowledgement and the clock.
#include <algorithm>
#include <cstring>
#include <functional>

#include "Banc_scrutation.h"

namespace {

using Defaut = Fausse_centrale::Defaut;
using Phase = Fausse_centrale::Phase;

const Fausse_centrale::Cible Requete_etat_cible{Phase::Exploitation, 0x41, 0};

QByteArray Octets(const uint8_t* p, int n) {
  return QByteArray(reinterpret_cast<const char*>(p), n);
}

class Scrutation : public Banc_scrutation {
 protected:
  Vue_enregistreuse vues;
  Console_enregistreuse console;
  std::unique_ptr<Moteur_scrutation> moteur;

  void SetUp() override {
    Banc_scrutation::SetUp();
    moteur = std::make_unique<Moteur_scrutation>();
    moteur->Regle_console(&console);
    Temps_manuel(*moteur);
    console.temps = [this] { return temps.Maintenant_ms(); };
  }
  void TearDown() override {
    moteur.reset();
    Banc_scrutation::TearDown();
  }

  bool Connecte(Voie v = Voie::Tcp, uint8_t mode_distant = 0) {
    if (!Ouvre_liaison(v, mode_distant)) return false;
    moteur->Engage();
    return true;
  }

  bool Attend_statut(const QString& texte) {
    return Attend_temps([&] { return console.Statut_actuel() == texte; });
  }
};

}  // namespace

TEST_F(Scrutation, BlocsStockesRemisAuxVuesEtALaConsole) {
  QByteArray b4(27, 0);
  b4[0] = char(0xFE);  // programme flags 6
  b4[1] = 9;           // scenario in progress
  centrale.Regle_bloc(4, b4);
  ASSERT_TRUE(Connecte());
  // The engagement answer (block 1) is decoded before the first request.
  EXPECT_EQ(vues.blocs, std::vector<int>{1});
  EXPECT_EQ(console.engagements, 1);
  EXPECT_EQ(console.controles, std::vector<bool>{true});
  EXPECT_EQ(Recepteur_courant(), moteur.get());

  ASSERT_TRUE(Attend_temps([&] { return vues.blocs.size() >= 6; }));
  EXPECT_EQ(std::vector<int>(vues.blocs.begin(), vues.blocs.begin() + 6),
            (std::vector<int>{1, 2, 3, 4, 5, 1}));
  for (int b = 1; b <= 3; ++b) {
    const uint8_t* places[] = {Etat_liaison.Bloc_etat_1, Etat_liaison.Bloc_etat_2,
                               Etat_liaison.Bloc_etat_3};
    EXPECT_EQ(Octets(places[b - 1], 32), centrale.Bloc(b)) << b;
  }
  EXPECT_EQ(Octets(Etat_liaison.Bloc_etat_4, 27), b4);
  EXPECT_EQ(Config_centrale.Programmes_traites[0], 6);
  // The console takes the scenario before the photo screens get it.
  ASSERT_FALSE(console.scenarios.empty());
  EXPECT_EQ(console.scenarios.front(), 9);
  ASSERT_FALSE(vues.points.empty());
  EXPECT_EQ(vues.points.front(), (std::array<int, 3>{0, 140, 9}));
  // One status a request, the bar turning from the engagement on.
  ASSERT_GE(console.statuts.size(), 4);
  EXPECT_EQ(console.statuts.mid(0, 4), (QStringList{QStringLiteral("Exploitation en cours -"),
                                                    QStringLiteral("Exploitation en cours \\"),
                                                    QStringLiteral("Exploitation en cours |"),
                                                    QStringLiteral("Exploitation en cours /")}));
  EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Exploitation);
  EXPECT_TRUE(vues.interruptions.isEmpty());
}

// --- The poll's time ---

struct Cas_cadence {
  const char* nom;
  uint8_t mode_distant;
  int periode_ms;
  int delai_ms;
};

void PrintTo(const Cas_cadence& c, std::ostream* os) { *os << c.nom; }

class Cadence : public Scrutation, public testing::WithParamInterface<Cas_cadence> {};

// In the engine's own time: the next request a period after the engagement
// and after each answer; a repeat request of the central makes the frame go
// again 1 ms later; a request left unanswered ends the link once the
// time-out has run from it.
TEST_P(Cadence, RequetesRenvoiEtDelaiAuTempsDuMoteur) {
  const Cas_cadence c = GetParam();
  ASSERT_TRUE(Connecte(Voie::Tcp, c.mode_distant));
  const int64_t t0 = temps.Maintenant_ms();
  const int p = c.periode_ms;
  centrale.Ajoute_defaut(Requete_etat_cible, Defaut::Octet(0x04), 1);
  // The first request, its resend, two more.
  ASSERT_TRUE(Attend_requetes(2));
  EXPECT_EQ(temps.Maintenant_ms() - t0, p + 1);
  ASSERT_TRUE(Attend_requetes(2));
  centrale.Ajoute_defaut(Requete_etat_cible, Defaut::Silence(), 100);
  const QString fin = QStringLiteral("Arrêt de la communication (Timeout)");
  ASSERT_TRUE(Attend_statut(fin));
  std::vector<int64_t> t;
  for (size_t i = 0; i < console.t_statuts.size(); ++i) t.push_back(console.t_statuts[i] - t0);
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t, (std::vector<int64_t>{p, 2 * p + 1, 3 * p + 1, 4 * p + 1, 4 * p + 1 + c.delai_ms}));
  EXPECT_EQ(vues.interruptions, QStringList{fin});
}

INSTANTIATE_TEST_SUITE_P(Scrutation, Cadence,
                         testing::Values(Cas_cadence{"Directe", 0, 200, 5000},
                                         Cas_cadence{"Modem", 0x20, 400, 12000}),
                         [](const auto& i) { return std::string(i.param.nom); });

// --- Stops nobody asked for ---

struct Cas_arret {
  const char* nom;
  std::function<void(Fausse_centrale_exploitation&)> provoque;
  const char* texte;
  int fins;  // stop bytes the central gets
};

class Arrets_imprevus : public Scrutation, public testing::WithParamInterface<Cas_arret> {};

TEST_P(Arrets_imprevus, CauseGardeeVuesPrevenuesPuisLiaisonFermee) {
  const Cas_arret c = GetParam();
  const QString texte = QString::fromUtf8(c.texte);
  ASSERT_TRUE(Connecte());
  ASSERT_TRUE(Attend_requetes(1));
  c.provoque(centrale);
  ASSERT_TRUE(Attend_temps([&] { return console.statuts.contains(texte); }));
  EXPECT_EQ(vues.interruptions, QStringList{texte});
  EXPECT_EQ(vues.demandees, std::vector<bool>{false});
  EXPECT_TRUE(moteur->Cause_arret.endsWith(u' ' + texte)) << moteur->Cause_arret.toStdString();
  EXPECT_EQ(Issue_liaison(), moteur->Cause_arret);

  ASSERT_TRUE(Attend_fermeture());
  ASSERT_TRUE(Attend_statut(QStringLiteral("Déconnexion du système terminée")));
  EXPECT_EQ(console.tag, 0);
  EXPECT_EQ(console.glyphe, QStringLiteral("IMG_COMM_REPOS"));
  EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Aucune);
  EXPECT_EQ(Recepteur_courant(), nullptr);
  EXPECT_FALSE(moteur->Deconnexion_en_cours());
  EXPECT_FALSE(moteur->Echange_scrutation().En_cours());
  // Still the live side, ready for the next engagement.
  EXPECT_EQ(Moteur_exploitation_courant(), moteur.get());
  EXPECT_TRUE(Attend_fins(c.fins));
}

INSTANTIATE_TEST_SUITE_P(
    Scrutation, Arrets_imprevus,
    testing::Values(
        Cas_arret{"Arret", [](auto& f) { f.Octet_a_la_place(0x0A); },
                  "Le système a stoppé la communication", 1},
        Cas_arret{"AppelEntrant", [](auto& f) { f.Octet_a_la_place(0x0B); },
                  "Fin de communication : communication entrante", 1},
        Cas_arret{"RenvoiAlarme", [](auto& f) { f.Octet_a_la_place(0x0C); },
                  "Fin de communication : retransmission alarme", 1},
        Cas_arret{"SixiemeRepetition",
                  [](auto& f) { f.Ajoute_defaut(Requete_etat_cible, Defaut::Octet(0x04), 6); },
                  "Erreur de communication avec le système Oxlo", 1},
        Cas_arret{"Silence",
                  [](auto& f) { f.Ajoute_defaut(Requete_etat_cible, Defaut::Silence(), 100); },
                  "Arrêt de la communication (Timeout)", 1},
        Cas_arret{"LiaisonPerdue", [](auto& f) { f.Coupe(); },
                  "Arrêt de la communication (liaison perdue)", 0}),
    [](const auto& i) { return std::string(i.param.nom); });

// --- Stops the user asks for ---

TEST_F(Scrutation, ArretPosteDansLaBoiteSansCause) {
  ASSERT_TRUE(Connecte());
  ASSERT_TRUE(Attend_requetes(1));
  Etat_liaison.Requete_en_attente |= Requete_arret;
  ASSERT_TRUE(Attend_temps([&] {
    return console.statuts.contains(QStringLiteral("Arrêt manuel de la communication"));
  }));
  ASSERT_TRUE(Attend_fermeture());
  ASSERT_TRUE(Attend_statut(QStringLiteral("Déconnexion du système terminée")));
  EXPECT_TRUE(moteur->Cause_arret.isEmpty());
  // The views are told all the same, as a normal end.
  EXPECT_EQ(vues.interruptions, QStringList{QStringLiteral("Arrêt manuel de la communication")});
  EXPECT_EQ(vues.demandees, std::vector<bool>{true});
  EXPECT_TRUE(Attend_fins(1));
}

// An engagement that failed ends nothing live: the views, never told live
// supervision started, are told nothing.
TEST_F(Scrutation, EngagementEchoueRienAnnonceAuxVues) {
  moteur->Arret_communication(QStringLiteral("Pas connecté au système"));
  EXPECT_TRUE(vues.interruptions.isEmpty());
  EXPECT_FALSE(Derniere_fin_direct().has_value());
}

// What closing the engine's host does while live: a manual stop, and the
// end at once.
TEST_F(Scrutation, FermeLiaisonEnDirectArretManuelEtFinAussitot) {
  ASSERT_TRUE(Connecte());
  ASSERT_TRUE(Attend_requetes(1));
  moteur->Ferme_liaison();
  EXPECT_EQ(Transport_courant(), nullptr);
  EXPECT_EQ(Etat_liaison.Type_liaison, Type_liaison_t::Fermee);
  EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Aucune);
  EXPECT_EQ(console.controles, (std::vector<bool>{true, false}));
  EXPECT_EQ(console.Statut_actuel(), QStringLiteral("Déconnexion du système terminée"));
  EXPECT_FALSE(moteur->Deconnexion_en_cours());
  EXPECT_TRUE(moteur->Cause_arret.isEmpty());
  EXPECT_TRUE(Attend_fins(1));
}

TEST_F(Scrutation, DetruitEnDirectQuitteLaLiaison) {
  EXPECT_EQ(Moteur_exploitation_courant(), moteur.get());
  ASSERT_TRUE(Connecte());
  ASSERT_TRUE(Attend_requetes(1));
  moteur.reset();
  EXPECT_EQ(Moteur_exploitation_courant(), nullptr);
  EXPECT_EQ(Recepteur_courant(), nullptr);
}

// --- Memory, acknowledgement, clock ---

TEST_F(Scrutation, LectureMemoireEntierePuisAcquittement) {
  ASSERT_TRUE(Connecte(Voie::Pty));
  std::memset(Etat_liaison.Memoire_evt, 0xEE, Taille_memoire_evt);
  ASSERT_TRUE(Poste_lecture_memoire(1, Nb_blocs_memoire));
  ASSERT_TRUE(Attend_temps([&] { return console.lectures_finies == 1; }));
  EXPECT_EQ(console.blocs_memoire, Nb_blocs_memoire);
  for (int n = 1; n <= Nb_blocs_memoire; ++n)
    EXPECT_EQ(Octets(Etat_liaison.Memoire_evt + 1 + 32 * (n - 1), 32), centrale.Bloc_memoire(n))
        << n;
  EXPECT_EQ(Etat_liaison.Memoire_evt[0], 0xEE);
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0);
  EXPECT_EQ(Etat_liaison.Bloc_courant, 0);

  ASSERT_TRUE(Poste_acquittement(Acquittement_evenements));
  ASSERT_TRUE(Attend_temps([&] { return !console.acquittements.empty(); }));
  EXPECT_EQ(console.acquittements, std::vector<uint8_t>{Acquittement_evenements});
  // Nothing more of it afterwards: two requests, then the state again.
  ASSERT_TRUE(Attend_requetes(2));
  const auto s = centrale.Sous_codes();
  EXPECT_EQ(std::count(s.begin(), s.end(), 0xF7), 2);
  EXPECT_EQ(console.acquittements.size(), 1u);
  EXPECT_EQ(console.lectures_finies, 1);
}

TEST_F(Scrutation, HorlogeEnvoyeeDeLaConsoleEtRecueMemeInvalide) {
  console.date_a_envoyer = QDate(2031, 12, 31);
  console.heure_a_envoyer = QTime(23, 59);
  ASSERT_TRUE(Connecte());
  ASSERT_TRUE(Poste_ordres(Requete_horloge));
  ASSERT_TRUE(Attend_temps([&] { return !centrale.Ordres(0x40).empty(); }));
  EXPECT_EQ(centrale.Ordres(0x40).front(), QByteArray("\x1F\x0C\x1F\x17\x3B", 5));

  // Month 13: the date does not exist, the time is still given.
  centrale.Regle_horloge(24, 13, 5, 10, 20);
  centrale.Regle_rotation({0x40});
  ASSERT_TRUE(Attend_temps([&] { return !console.horloges.empty(); }));
  EXPECT_FALSE(console.horloges.front().first.isValid());
  EXPECT_EQ(console.horloges.front().second, QTime(10, 20));
  EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Exploitation);
}
