// Test bench of the live poll engine: the link to the live fake central unit
// over loopback TCP or a pseudo-terminal, opened by the connection exchange
// (login, acquisition, engagement) and then handed to the engine. Here the
// engine runs alone, with a recording console and view, its timers on a
// manual clock (Temps_manuel); the supervision window's bench
// (Banc_moteur.h) hands the link to the window's engine.
#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QTime>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "link/Banc_liaison.h"
#include "link/Commandes.h"
#include "link/Moteur_scrutation.h"
#include "link/Vues_exploitation.h"
#include "support/Connexion_engagee.h"
#include "support/Fausse_centrale_exploitation.h"
#include "support/Liaison_tcp_locale.h"
#include "support/Pilote_temps.h"

// Records what the engine hands to the live views.
struct Vue_enregistreuse : Vue_exploitation {
  std::vector<int> blocs;
  std::vector<std::array<int, 3>> points;  // kind, number, state
  // Each end of live supervision told: its cause, and whether the user
  // asked for it.
  QStringList interruptions;
  std::vector<bool> demandees;
  Vue_enregistreuse() { Abonne_vue_exploitation(this); }
  ~Vue_enregistreuse() override { Desabonne_vue_exploitation(this); }
  void Recoit_bloc(int b) override { blocs.push_back(b); }
  void Recoit_point(int g, int n, int e, const QString&) override { points.push_back({g, n, e}); }
  void Direct_interrompu(const Fin_direct& fin) override {
    interruptions << fin.cause;
    demandees.push_back(fin.demandee);
  }
};

// Records what the engine shows beside the views.
struct Console_enregistreuse : Console_exploitation {
  QStringList statuts;             // every text, in order
  std::vector<int64_t> t_statuts;  // when each was shown, by `temps`
  std::function<int64_t()> temps = [] { return int64_t(0); };
  QString glyphe;
  int tag = -1;
  std::vector<bool> controles;
  int engagements = 0;
  QDate date_a_envoyer;
  QTime heure_a_envoyer;
  std::vector<std::pair<QDate, QTime>> horloges;
  std::vector<int> scenarios;
  int evenements = 0;
  int blocs_memoire = 0;
  int lectures_finies = 0;
  std::vector<uint8_t> acquittements;

  QString Statut_actuel() const { return statuts.isEmpty() ? QString() : statuts.back(); }
  void Statut(const QString& t) override {
    statuts << t;
    t_statuts.push_back(temps());
  }
  void Glyphe_connexion(const char* nom) override { glyphe = QString::fromLatin1(nom); }
  void Tag_connexion(int t) override { tag = t; }
  void Active_controles_liaison(bool actif) override { controles.push_back(actif); }
  void Direct_engage() override { ++engagements; }
  void Horloge_a_envoyer(QDate& date, QTime& heure) override {
    date = date_a_envoyer;
    heure = heure_a_envoyer;
  }
  void Horloge_recue(const QDate& date, const QTime& heure) override {
    horloges.emplace_back(date, heure);
  }
  void Scenario_en_cours(int n) override { scenarios.push_back(n); }
  void Evenements_fil() override { ++evenements; }
  void Bloc_memoire_lu() override { ++blocs_memoire; }
  void Lecture_memoire_finie() override { ++lectures_finies; }
  void Acquittement_reussi(uint8_t demande) override { acquittements.push_back(demande); }
};

class Banc_scrutation : public ::testing::Test {
 protected:
  Fausse_centrale_exploitation centrale;
  Vue_test vue;

  void SetUp() override {
    Texte_vers_code(QStringLiteral("31415"), Etat_liaison.Code_liaison);
    centrale.Regle_code(QStringLiteral("31415"));
  }
  void TearDown() override {
    Session_comm::Instance().Attache_vue(nullptr);
    Etat_liaison.Dialogue_actif = 0;
    Ferme_transport();
  }

  // Login, acquisition and engagement through the connection exchange, with
  // its resend and time-out periods on a manual clock that moves only while
  // no answer is awaited (so the pause after opening takes no time), ready
  // for an engine's Engage. `mode_distant` is set as a modem call sets it.
  bool Ouvre_liaison(Voie v, uint8_t mode_distant = 0) {
    if (v == Voie::Tcp) {
      if (!centrale.Ecoute_tcp()) return false;
      Regle_tcp_locale(centrale.Port());
    } else {
      if (!centrale.Ouvre_pty()) return false;
      qputenv("BRIVANE_COM3", centrale.Chemin_pty().toLocal8Bit());
      Param_logiciel.Port_com = 3;
      Param_logiciel.Type_connexion = Type_connexion_t::Serie_locale;
    }
    Pilote_temps pilote(Sans_reponse_attendue);
    auto& e = Etat_liaison;
    vue.resultat.reset();
    Lance_acquisition_engagee(&vue);
    const bool engage =
        Attend([this] { return vue.resultat.has_value(); }) && *vue.resultat == Resultat_ok;
    Termine_dialogue_connexion();
    if (!engage) return false;
    e.Mode_distant = mode_distant;
    e.Requete_en_attente = 0;
    return true;
  }

  // The engine `m` on the manual clock `temps`: the waits below then move
  // that clock on; without it they wait in real time.
  Horloge_manuelle temps;
  void Temps_manuel(Moteur_scrutation& m) {
    m.Regle_temps(temps);
    moteur_manuel_ = &m;
  }

  // Runs the events until `fini` (bounded in real time). On the manual
  // clock, each time all is calm (Au_calme) and `fini` does not hold yet,
  // the clock moves on to the engine's next timer.
  template <typename F>
  bool Attend_temps(F fini, int ms = 20000) {
    if (!moteur_manuel_) return Attend(fini, ms);
    QDeadlineTimer limite(ms);
    for (;;) {
      QCoreApplication::processEvents();
      if (fini()) return true;
      const int reste = int(limite.remainingTime());
      if (reste <= 0 || !Attend([this] { return Au_calme(); }, reste)) return false;
      if (fini()) return true;
      // Nothing runs: only events can change anything.
      if (!temps.Avance_au_prochain() &&
          !Attend([&] { return fini() || temps.Prochain_dans() >= 0; },
                  std::max(1, int(limite.remainingTime()))))
        return false;
    }
  }

  // Waits until the fake has received `n` more live requests.
  bool Attend_requetes(int n, int ms = 20000) {
    const int cible = centrale.Nb_requetes() + n;
    return Attend_temps([&] { return centrale.Nb_requetes() >= cible; }, ms);
  }

  // Waits until the link is closed after a stop.
  bool Attend_fermeture(int ms = 20000) {
    return Attend_temps(
        [] {
          return Etat_liaison.Type_liaison == Type_liaison_t::Fermee &&
                 Transport_courant() == nullptr;
        },
        ms);
  }

  // Waits until the fake has received `n` stop bytes (0x0A), then checks
  // that no more came.
  bool Attend_fins(int n, int ms = 20000) {
    return Attend_temps([&] { return centrale.Nb_fins() >= n; }, ms) && centrale.Nb_fins() == n;
  }

 private:
  // Nothing is on its way that the engine on the manual clock still takes
  // before its time may move: the fake is at rest (nothing it has yet to
  // read or send), it has read every frame sent, and while
  // the engine reads, it has read every byte the fake wrote since it last
  // did not read (what comes meanwhile is drained by the next send). Every
  // byte the fake writes answers a frame it read while the engine reads.
  bool Au_calme() {
    // A piece of an answer still to come, or bytes the fake has not read.
    if (!centrale.Au_repos()) return false;
    int lus = 0, ecrits = 0;
    for (const auto& x : centrale.Journal()) (x.recu ? lus : ecrits) += int(x.octets.size());
    if (Transport_courant() && lus < Total_octets_envoyes) return false;
    const bool lit = Transport_courant() && Recepteur_courant() == moteur_manuel_ &&
                     moteur_manuel_->Echange_scrutation().Lecture_armee();
    if (!lit) {
      ecart_ = ecrits - Total_octets_recus;
      return true;
    }
    return ecrits - ecart_ <= Total_octets_recus;
  }
  const Moteur_scrutation* moteur_manuel_ = nullptr;
  int ecart_ = 0;
};
