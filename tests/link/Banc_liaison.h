// Test bench of the link: the exchange (Session_comm) shown on a recording
// view, against the fake central unit over loopback TCP or a pseudo-terminal.
#pragma once

#include <gtest/gtest.h>
#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStringList>
#include <QTest>
#include <QTime>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Param_logiciel.h"
#include "link/Etat_liaison.h"
#include "link/Liaison.h"
#include "link/Session_comm.h"
#include "platform/Horloge.h"
#include "platform/Minuterie.h"
#include "support/Attente.h"
#include "support/Fausse_centrale.h"
#include "support/Liaison_tcp_locale.h"
#include "support/Pilote_temps.h"

struct Vue_test : Vue_liaison {
  QString info;
  QStringList infos;  // every text written, in order
  int octets_recus = 0;
  int octets_envoyes = 0;
  int erreurs = 0;
  bool rouge = false;
  int progression = 0;
  bool connexion = true;
  bool double_appel = false;
  std::optional<int> resultat;
  // When each text was written and each resend counted (steady clock, ns,
  // or the clock `temps` gives), as the program does it: a text before the
  // frame it announces goes and its timers start, a resend once its timer
  // fired.
  std::vector<int64_t> t_infos;
  std::vector<int64_t> t_renvois;
  std::function<int64_t()> temps = &Fausse_centrale::Maintenant_ns;

  void Ecrit_info_comm(const QString& t) override {
    info = t;
    infos.append(t);
    t_infos.push_back(temps());
  }
  // Time of the first text `t`, -1 when never written.
  int64_t Instant_info(const QString& t) const {
    const qsizetype i = infos.indexOf(t);
    return i < 0 ? -1 : t_infos[size_t(i)];
  }
  void Ajoute_info_comm(const QString& t) override { info += t; }
  void Affiche_octets_recus(int n) override { octets_recus = n; }
  void Affiche_octets_envoyes(int n) override { octets_envoyes = n; }
  void Affiche_erreurs(int n) override {
    erreurs = n;
    if (Nb_renvois > int(t_renvois.size())) t_renvois.push_back(temps());
  }
  void Erreurs_en_rouge() override { rouge = true; }
  void Affiche_progression(int v) override { progression = v; }
  void Active_connexion(bool a) override { connexion = a; }
  bool Double_appel_choisi() const override { return double_appel; }
  bool Est_visible() const override { return true; }
  void Termine(int r) override {
    if (!resultat) resultat = r;
  }
};

enum class Voie { Tcp, Pty };

inline const char* Nom_voie(Voie v) { return v == Voie::Tcp ? "Tcp" : "Pty"; }
inline void PrintTo(Voie v, std::ostream* os) { *os << Nom_voie(v); }

// What the program does in the dialog for each choice of action.
enum class Choix { Transmission, Acquisition, Exploitation };

class Banc_liaison : public ::testing::Test {
 protected:
  Fausse_centrale centrale;
  Vue_test vue;
  // The program's timers on a manual clock that moves on whenever nothing
  // is under way in real time.
  std::optional<Pilote_temps> pilote;

  void SetUp() override {
    pilote.emplace(Liaison_au_repos);
    Session_comm::Instance().Attache_vue(&vue);
    Session_comm::Instance().Initialise();
    Etat_liaison.Dialogue_actif = 1;
    Texte_vers_code(QStringLiteral("31415"), Etat_liaison.Code_liaison);
    centrale.Regle_code(QStringLiteral("31415"));
  }
  void TearDown() override {
    Session_comm::Instance().Regle_temps(Horloge_programme());
    Session_comm::Instance().Attache_vue(nullptr);
    Etat_liaison.Dialogue_actif = 0;
    Ferme_transport();
    pilote.reset();
  }

  // The program's settings point at the fake: Com 3 is its pty, or the host
  // and port are its TCP listener.
  void Branche(Voie v) { Branche(centrale, v); }
  // The same for the fake `f`, its pty as "Com `com`".
  static void Branche(Fausse_centrale& f, Voie v, int com = 3) {
    if (v == Voie::Tcp) {
      ASSERT_TRUE(f.Ecoute_tcp());
      Regle_tcp_locale(f.Port());
    } else {
      ASSERT_TRUE(f.Ouvre_pty());
      qputenv(QByteArray("BRIVANE_COM" + QByteArray::number(com)).constData(),
              f.Chemin_pty().toLocal8Bit());
      Param_logiciel.Port_com = uint8_t(com);
      Param_logiciel.Type_connexion = Type_connexion_t::Serie_locale;
    }
  }

  // A fresh fake of its own for one case of a table, on TCP, with a fresh
  // view.
  void Branche_tcp(Fausse_centrale& f) {
    f.Regle_code(QStringLiteral("31415"));
    ASSERT_TRUE(f.Ecoute_tcp());
    vue = Vue_test{};
    Regle_tcp_locale(f.Port());
  }

  void Lance(Choix c) {
    auto& e = Etat_liaison;
    e.Seconde_moitie = 0;
    switch (c) {
      case Choix::Transmission:
        e.Num_trame = 0;
        e.Action_liaison = Action_liaison_t::Transmission;
        e.Avec_exploitation = 0;
        break;
      case Choix::Acquisition:
        e.Action_liaison = Action_liaison_t::Acquisition;
        e.Avec_exploitation = 0;
        break;
      case Choix::Exploitation:
        e.Action_liaison = Action_liaison_t::Acquisition;
        e.Avec_exploitation = 1;
        break;
    }
    Session_comm::Instance().Sequence_connexion();
  }

  // The exchange's timers on a manual clock, `vue` timed by it.
  Horloge_manuelle temps;
  void Temps_manuel() {
    // Away from 0, which is no time of a text.
    temps.Avance(1000);
    Session_comm::Instance().Regle_temps(temps);
    vue.temps = [this] { return temps.Maintenant_ms() * 1000000; };
  }
  // Moves the manual clock on by `pas_ms` once the fake `f` has read every
  // byte sent, until `fini` (bounded): only while the fake stays silent,
  // since nothing it sends is awaited before the clock moves.
  template <typename F>
  bool Avance_temps_tant_que(Fausse_centrale& f, F fini, int pas_ms = 100, int ms = 30000) {
    QDeadlineTimer limite(ms);
    while (!fini()) {
      const int64_t reste = limite.remainingTime();
      if (reste <= 0 || !Attend([&] { return Octets_lus(f) >= Total_octets_envoyes; }, int(reste)))
        return false;
      temps.Avance(pas_ms);
    }
    return true;
  }
  static int Octets_lus(const Fausse_centrale& f) {
    int n = 0;
    for (const auto& e : f.Journal())
      if (e.recu) n += int(e.octets.size());
    return n;
  }

  // Waits until the exchange closes its view (bounded).
  bool Attend_fin(int ms = 30000) {
    return Attend([this] { return vue.resultat.has_value(); }, ms);
  }

  // The link is fully released: nothing open, nothing running.
  void Verifie_liberee() {
    EXPECT_EQ(Etat_liaison.Type_liaison, Type_liaison_t::Fermee);
    EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Aucune);
    EXPECT_EQ(Transport_courant(), nullptr);
    EXPECT_FALSE(Session_comm::Instance().Echange_transfert().Renvoi_arme());
    EXPECT_FALSE(Session_comm::Instance().Echange_transfert().Delai_arme());
  }

  // Requests or frames received by the fake for code/sub-code.
  int Nb_recus(uint8_t code, uint8_t sous, int longueur) const {
    int n = 0;
    for (const QByteArray& t : centrale.Recus())
      if (t.size() == longueur && uint8_t(t[0]) == code && uint8_t(t[2]) == sous) ++n;
    return n;
  }
};

// What status panel 1 keeps of the last link action: the time, then `texte`.
inline bool Issue_gardee(const QString& texte) {
  const QString m = Issue_liaison();
  return m.size() == 9 + texte.size() && m.endsWith(texte) && m[8] == u' ' &&
         QTime::fromString(m.left(8), QStringLiteral("HH:mm:ss")).isValid();
}

// Fills the image with a pattern that differs from byte to byte.
inline void Image_motif(uint32_t graine) {
  uint32_t x = graine;
  for (int i = 0; i < Taille_config; ++i) {
    x = x * 22695477u + 1u;
    Octets_config()[i] = uint8_t(x >> 16);
  }
}

inline QByteArray Config_octets() {
  return QByteArray(reinterpret_cast<const char*>(Octets_config()), Taille_config);
}
