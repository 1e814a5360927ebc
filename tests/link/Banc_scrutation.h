// Test bench of the live poll engine: the link to the live fake central unit
// over loopback TCP or a pseudo-terminal, opened by the connection exchange
// (login, acquisition, engagement) and then handed to the engine. Here the
// engine runs alone, with a recording console and view; the supervision
// window's bench (Banc_moteur.h) hands the link to the window's engine.
#pragma once

#include <QDate>
#include <QTime>
#include <array>
#include <memory>
#include <vector>

#include "link/Banc_liaison.h"
#include "link/Commandes.h"
#include "link/Moteur_scrutation.h"
#include "link/Vues_exploitation.h"
#include "support/Fausse_centrale_exploitation.h"

// Records what the engine hands to the live views.
struct Vue_enregistreuse : Vue_exploitation {
  std::vector<int> blocs;
  std::vector<std::array<int, 3>> points;  // kind, number, state
  QStringList interruptions;
  Vue_enregistreuse() { Abonne_vue_exploitation(this); }
  ~Vue_enregistreuse() override { Desabonne_vue_exploitation(this); }
  void Recoit_bloc(int b) override { blocs.push_back(b); }
  void Recoit_point(int g, int n, int e, const QString&) override { points.push_back({g, n, e}); }
  void Direct_interrompu(const QString& cause) override { interruptions << cause; }
};

// Records what the engine shows beside the views.
struct Console_enregistreuse : Console_exploitation {
  QStringList statuts;  // every text, in order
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
  void Statut(const QString& t) override { statuts << t; }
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
    Minuterie::Regle_echelle(1.0);
    Ferme_transport();
  }

  // Login, acquisition and engagement through the connection exchange, with
  // its real resend and time-out periods (the exchange runs as fast as the
  // answers come; only the pause after opening is shortened); then the
  // periods are scaled by `echelle`, ready for an engine's Engage.
  // `mode_distant` is set as a modem call sets it.
  bool Ouvre_liaison(Voie v, double echelle, uint8_t mode_distant) {
    if (v == Voie::Tcp) {
      if (!centrale.Ecoute_tcp()) return false;
      Param_logiciel.Type_connexion = Type_connexion_t::Tcp_ip;
      Ecrit_nom_hote(QStringLiteral("127.0.0.1"));
      Ecrit_port_tcp(centrale.Port());
    } else {
      if (!centrale.Ouvre_pty()) return false;
      qputenv("BRIVANE_COM3", centrale.Chemin_pty().toLocal8Bit());
      Param_logiciel.Port_com = 3;
      Param_logiciel.Type_connexion = Type_connexion_t::Serie_locale;
    }
    Minuterie::Regle_echelle(1.0);
    Minuterie::Regle_echelle_pauses(0.01);
    auto& s = Session_comm::Instance();
    auto& e = Etat_liaison;
    vue.resultat.reset();
    s.Attache_vue(&vue);
    s.Initialise();
    e.Dialogue_actif = 1;
    e.Seconde_moitie = 0;
    e.Action_liaison = Action_liaison_t::Acquisition;
    e.Avec_exploitation = 1;
    s.Sequence_connexion();
    const bool engage =
        Attend([this] { return vue.resultat.has_value(); }) && *vue.resultat == Resultat_ok;
    e.Dialogue_actif = 0;
    s.Attache_vue(nullptr);
    Minuterie::Regle_echelle(echelle);
    if (!engage) return false;
    e.Mode_distant = mode_distant;
    e.Requete_en_attente = 0;
    return true;
  }

  // Waits until the fake has received `n` more live requests.
  bool Attend_requetes(int n, int ms = 20000) {
    const int cible = centrale.Nb_requetes() + n;
    return Attend([&] { return centrale.Nb_requetes() >= cible; }, ms);
  }

  // Waits until the link is closed after a stop.
  bool Attend_fermeture(int ms = 20000) {
    return Attend(
        [] {
          return Etat_liaison.Type_liaison == Type_liaison_t::Fermee &&
                 Transport_courant() == nullptr;
        },
        ms);
  }

  // Waits until the fake has received `n` stop bytes (0x0A), then checks
  // that no more came.
  bool Attend_fins(int n, int ms = 20000) {
    return Attend([&] { return centrale.Nb_fins() >= n; }, ms) && centrale.Nb_fins() == n;
  }
};
