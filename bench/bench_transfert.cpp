// Transmission of the whole configuration to the fake central unit:
// (a) over loopback TCP, from frame 0 sent to the last acknowledgement,
//     beside the 448 x 10 ms a design driven by the 10 ms read tick would
//     take (target: 0.25 s at most);
// (b) over a pseudo-terminal with the fake pacing every byte at 19200 baud
//     both ways, as a ratio to the wire time of 448 x 37 bytes (8.63 s;
//     target: 1.03 at most).
// Figures, not a test.
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Param_logiciel.h"
#include "link/Etat_liaison.h"
#include "link/Liaison.h"
#include "link/Session_comm.h"
#include "platform/Minuterie.h"
#include "support/Fausse_centrale.h"

namespace {

// Notes when frame 0 goes and when the last acknowledgement came.
struct Vue_mesure : Vue_liaison {
  QElapsedTimer horloge;
  qint64 debut_ns = -1;
  qint64 fin_ns = -1;
  bool fini = false;
  void Ecrit_info_comm(const QString& t) override {
    if (t == QStringLiteral("Transmission du paramètrage, trame : 1"))
      debut_ns = horloge.nsecsElapsed();
    if (t == QStringLiteral("Téléchargement terminé")) fin_ns = horloge.nsecsElapsed();
  }
  void Ajoute_info_comm(const QString&) override {}
  void Affiche_octets_recus(int) override {}
  void Affiche_octets_envoyes(int) override {}
  void Affiche_erreurs(int) override {}
  void Erreurs_en_rouge() override {}
  void Affiche_progression(int) override {}
  void Active_connexion(bool) override {}
  bool Double_appel_choisi() const override { return false; }
  bool Est_visible() const override { return false; }
  void Termine(int) override { fini = true; }
};

// One transmission; seconds from frame 0 to the last acknowledgement, or -1.
double Transmission(Fausse_centrale& centrale) {
  Vue_mesure vue;
  vue.horloge.start();
  auto& s = Session_comm::Instance();
  s.Attache_vue(&vue);
  s.Initialise();
  auto& e = Etat_liaison;
  e.Dialogue_actif = 1;
  e.Seconde_moitie = 0;
  e.Num_trame = 0;
  e.Action_liaison = 1;
  e.Avec_exploitation = 0;
  s.Sequence_connexion();
  QDeadlineTimer limite(60000);
  QTimer reveil;
  reveil.start(5);
  while (!vue.fini && !limite.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  s.Attache_vue(nullptr);
  e.Dialogue_actif = 0;
  const bool complet = centrale.Image().left(Taille_config) ==
                       QByteArray(reinterpret_cast<const char*>(Octets_config()), Taille_config);
  if (!vue.fini || vue.debut_ns < 0 || vue.fin_ns < 0 || !complet) return -1;
  return double(vue.fin_ns - vue.debut_ns) / 1e9;
}

double Mediane(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Minuterie::Regle_echelle(1.0);
  Reinitialise_etat_liaison();
  Reinitialise_config_centrale();
  for (int i = 0; i < Taille_config; ++i) Octets_config()[i] = uint8_t(i * 31 + 7);
  Texte_vers_code(QStringLiteral("31415"), Etat_liaison.Code_liaison);

  {
    Fausse_centrale centrale;
    centrale.Regle_code(QStringLiteral("31415"));
    if (!centrale.Ecoute_tcp()) {
      std::printf("(a) no loopback TCP port\n");
      return 1;
    }
    Param_logiciel.Type_connexion = 2;
    Ecrit_nom_hote(QStringLiteral("127.0.0.1"));
    Ecrit_port_tcp(centrale.Port());
    std::vector<double> mesures;
    for (int k = 0; k < 5; ++k) {
      const double t = Transmission(centrale);
      if (t < 0) {
        std::printf("(a) transmission failed\n");
        return 1;
      }
      mesures.push_back(t);
    }
    std::printf(
        "(a) TCP loopback, 448 frames, frame 0 sent to last acknowledgement: %.4f s (median of "
        "5, best %.4f s); tick-driven design: 448 x 10 ms = 4.48 s; target <= 0.25 s\n",
        Mediane(mesures), *std::min_element(mesures.begin(), mesures.end()));
  }
  {
    Fausse_centrale centrale;
    centrale.Regle_code(QStringLiteral("31415"));
    centrale.Regle_debit(19200);
    if (!centrale.Ouvre_pty()) {
      std::printf("(b) no pseudo-terminal\n");
      return 1;
    }
    qputenv("BRIVANE_COM3", centrale.Chemin_pty().toLocal8Bit());
    Param_logiciel.Port_com = 3;
    Param_logiciel.Type_connexion = 0;
    const double fil = 448.0 * 37 * 10 / 19200;
    const double t = Transmission(centrale);
    if (t < 0) {
      std::printf("(b) transmission failed\n");
      return 1;
    }
    std::printf(
        "(b) serial over a pty paced at 19200 baud: %.3f s; wire time 448 x 37 bytes = %.3f s; "
        "ratio %.4f; target <= 1.03\n",
        t, fil, t / fil);
    // Where the time beyond the wire goes, from the fake's log: its own delay
    // between a frame's last byte and its acknowledgement on the line, and
    // the program's between an acknowledgement and the next frame's first
    // byte.
    const double octet_ns = 10.0 * 1e9 / 19200;
    const auto journal = centrale.Journal();
    double centrale_ns = 0, programme_ns = 0;
    int n_c = 0, n_p = 0;
    int64_t fin_trame = -1, fin_ack = -1;
    for (const auto& e : journal) {
      if (e.recu && e.octets.size() == 36) {
        if (fin_ack >= 0) {
          programme_ns += double(e.t_ns - fin_ack) - 36 * octet_ns;
          ++n_p;
        }
        fin_trame = e.t_ns;
      } else if (!e.recu && e.octets.size() == 1 && fin_trame >= 0) {
        centrale_ns += double(e.t_ns - fin_trame) - octet_ns;
        ++n_c;
        fin_ack = e.t_ns;
        fin_trame = -1;
      }
    }
    if (n_c && n_p)
      std::printf("    per frame beyond the wire: fake central %.3f ms, program and pty %.3f ms\n",
                  centrale_ns / n_c / 1e6, programme_ns / n_p / 1e6);
  }
  return 0;
}
