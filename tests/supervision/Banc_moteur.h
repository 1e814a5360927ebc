// Test bench of the live poll engine: the main window with the supervision
// window in it, connected to the live fake central unit over loopback TCP or
// a pseudo-terminal by the connection exchange (login, acquisition,
// engagement), then handed to the window as the main window does.
#pragma once

#include <QPointer>
#include <QTime>

#include <memory>

#include "app/Main.h"
#include "kit/Pages.h"
#include "link/Banc_liaison.h"
#include "link/Commandes.h"
#include "link/Vues_exploitation.h"
#include "supervision/Exploitation.h"
#include "support/Fausse_centrale_exploitation.h"

// Records what the engine hands to the live views.
struct Vue_enregistreuse : Vue_exploitation {
  std::vector<int> blocs;
  std::vector<std::array<int, 3>> points;  // kind, number, state
  Vue_enregistreuse() { Abonne_vue_exploitation(this); }
  ~Vue_enregistreuse() override { Desabonne_vue_exploitation(this); }
  void Recoit_bloc(int b) override { blocs.push_back(b); }
  void Recoit_point(int g, int n, int e, const QString&) override { points.push_back({g, n, e}); }
};

class Banc_moteur : public ::testing::Test {
 protected:
  Fausse_centrale_exploitation centrale;
  std::unique_ptr<TMainForm> principale;
  QPointer<TForm_Exploitation> f;
  Vue_test vue;

  void SetUp() override {
    Mode_affichage = 8;
    principale = std::make_unique<TMainForm>();
    f = new TForm_Exploitation;
    principale->Ajoute_fenetre(f);
    Texte_vers_code(QStringLiteral("31415"), Etat_liaison.Code_liaison);
    centrale.Regle_code(QStringLiteral("31415"));
  }
  void TearDown() override {
    Session_comm::Instance().Attache_vue(nullptr);
    Etat_liaison.Dialogue_actif = 0;
    Minuterie::Regle_echelle(1.0);
    delete f.data();
    Ferme_transport();
    principale.reset();
  }

  // Login, acquisition and engagement through the connection exchange, with
  // its real resend and time-out periods (the exchange runs as fast as the
  // answers come; only the pause after opening is shortened); then the
  // periods are scaled by `echelle` and the window engages. `mode_distant`
  // is set as a modem call sets it.
  bool Connecte(Voie v = Voie::Tcp, double echelle = 1.0, uint8_t mode_distant = 0) {
    if (v == Voie::Tcp) {
      if (!centrale.Ecoute_tcp()) return false;
      Param_logiciel.Type_connexion = 2;
      Ecrit_nom_hote(QStringLiteral("127.0.0.1"));
      Ecrit_port_tcp(centrale.Port());
    } else {
      if (!centrale.Ouvre_pty()) return false;
      qputenv("BRIVANE_COM3", centrale.Chemin_pty().toLocal8Bit());
      Param_logiciel.Port_com = 3;
      Param_logiciel.Type_connexion = 0;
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
    e.Action_liaison = 2;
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
    principale->Connexion->setProperty("Tag", 1);
    f->Moteur->Engage();
    return true;
  }

  // Waits until the fake has received `n` more live requests.
  bool Attend_requetes(int n, int ms = 20000) {
    const int cible = centrale.Nb_requetes() + n;
    return Attend([&] { return centrale.Nb_requetes() >= cible; }, ms);
  }

  // Waits until the link is closed after a stop.
  bool Attend_fermeture(int ms = 20000) {
    return Attend([] { return Etat_liaison.Type_liaison == 0 && Transport_courant() == nullptr; },
                  ms);
  }

  // Waits until the fake has received `n` stop bytes (0x0A), then checks
  // that no more came.
  bool Attend_fins(int n, int ms = 20000) {
    return Attend([&] { return centrale.Nb_fins() >= n; }, ms) && centrale.Nb_fins() == n;
  }

  // Waits until panel 2 of the status bar shows `texte`.
  bool Attend_statut(const QString& texte, int ms = 20000) {
    return Attend([&] { return Statut() == texte; }, ms);
  }

  QString Statut() const { return principale->Texte_statut(2); }
  // Panel 1, the message panel.
  QString Messages() const { return principale->Texte_statut(1); }
  // The message panel shows the time of a stop, then its text.
  bool Cause_affichee(const QString& texte) const {
    const QString m = Messages();
    return m.size() == 9 + texte.size() && m.endsWith(texte) && m[8] == u' ' &&
           QTime::fromString(m.left(8), QStringLiteral("HH:mm:ss")).isValid();
  }
};
