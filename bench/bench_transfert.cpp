// Transfer of the whole configuration with the fake central unit, shown in
// the connection dialog (offscreen), as the user sees it:
// (a) transmission over loopback TCP, from frame 0 sent to the last
//     acknowledgement, beside the 448 x 10 ms a design driven by the 10 ms
//     read tick would take (target: 0.05 s at most);
// (b) transmission over a pseudo-terminal with the fake pacing every byte at
//     19200 baud both ways, as a ratio to the wire time of 448 x 37 bytes
//     (8.63 s; target: 1.02 at most), with the program's own reaction per
//     frame (acknowledgement received to next frame sent) printed;
// (c) the processor time the program's thread spends on each transfer, login
//     included, transmission and acquisition, over the paced pty beside
//     loopback TCP carrying the same bytes at the same pace, one by one
//     (target: 1.5 times at most), and beside unpaced loopback TCP.
// Times are taken from the fake central's log.
// Figures, not a test.
#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "app/Lance_Comm.h"
#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Param_logiciel.h"
#include "link/Etat_liaison.h"
#include "link/Liaison.h"
#include "link/Session_comm.h"
#include "platform/Minuterie.h"
#include "support/Fausse_centrale.h"
#include "support/Liaison_tcp_locale.h"

namespace {

// Processor time of the calling thread, in seconds.
double Cpu_fil() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The connection dialog, noting the processor time when the transfer is over.
class Dialogue_mesure : public TForm_Lance_Comm {
 public:
  double cpu_fin = 0;
  bool termine = false;
  bool fini = false;
  void Ecrit_info_comm(const QString& t) override {
    TForm_Lance_Comm::Ecrit_info_comm(t);
    if (t == QStringLiteral("Téléchargement terminé") ||
        t == QStringLiteral("Acquisition terminée")) {
      termine = true;
      cpu_fin = Cpu_fil();
    }
  }
  void Termine(int r) override {
    fini = true;
    TForm_Lance_Comm::Termine(r);
  }
};

struct Mesure {
  double secondes = -1;
  double cpu = -1;
};

// One transfer (1 transmission, 2 acquisition) from frame 0 to its end.
Mesure Transfert(Fausse_centrale& centrale, int action) {
  const Type_connexion_t type = Param_logiciel.Type_connexion;
  // Created as serial: the TCP choice would search the network first.
  Param_logiciel.Type_connexion = Type_connexion_t::Serie_locale;
  Dialogue_mesure d;
  Param_logiciel.Type_connexion = type;
  d.show();
  const size_t deja = centrale.Journal().size();
  const double cpu_debut = Cpu_fil();
  auto& s = Session_comm::Instance();
  auto& e = Etat_liaison;
  e.Seconde_moitie = 0;
  e.Num_trame = 0;
  e.Action_liaison = Action_liaison_t(action);
  e.Avec_exploitation = 0;
  s.Sequence_connexion();
  // One wake-up at the limit, none on the way: the thread's processor time
  // is the program's alone.
  QDeadlineTimer limite(60000);
  QTimer reveil;
  reveil.setSingleShot(true);
  reveil.start(60000);
  while (!d.fini && !limite.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  const QByteArray image(reinterpret_cast<const char*>(Octets_config()), Taille_config);
  QByteArray attendu = centrale.Image().left(Taille_config);
  if (action == 2) attendu[64] = 0;
  Mesure m;
  if (!d.fini || !d.termine || image != attendu) return m;
  // From the fake's log: the first frame of the image received (code 0x01)
  // to the last answer it wrote.
  const auto journal = centrale.Journal();
  int64_t debut = -1, fin = -1;
  for (size_t i = deja; i < journal.size(); ++i) {
    const auto& e = journal[i];
    if (e.recu && debut < 0 && e.octets.size() >= 4 && uint8_t(e.octets[0]) == 0x01) debut = e.t_ns;
    if (!e.recu) fin = e.t_ns;
  }
  if (debut < 0 || fin < debut) return m;
  m.secondes = double(fin - debut) / 1e9;
  // Login included, the same few frames over both links.
  m.cpu = d.cpu_fin - cpu_debut;
  return m;
}

double Mediane(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Reinitialise_etat_liaison();
  Reinitialise_config_centrale();
  for (int i = 0; i < Taille_config; ++i) Octets_config()[i] = uint8_t(i * 31 + 7);
  Texte_vers_code(QStringLiteral("31415"), Etat_liaison.Code_liaison);

  Mesure tcp[3], pty[3], tcp_cadence[3];
  {
    Fausse_centrale centrale;
    centrale.Regle_code(QStringLiteral("31415"));
    if (!centrale.Ecoute_tcp()) {
      std::printf("(a) no loopback TCP port\n");
      return 1;
    }
    Regle_tcp_locale(centrale.Port());
    for (int action : {1, 2}) {
      std::vector<double> t, c;
      for (int k = 0; k < 5; ++k) {
        const Mesure m = Transfert(centrale, action);
        if (m.secondes < 0) {
          std::printf("(a) transfer %d failed\n", action);
          return 1;
        }
        t.push_back(m.secondes);
        c.push_back(m.cpu);
      }
      tcp[action] = {Mediane(t), Mediane(c)};
      if (action == 1)
        std::printf(
            "(a) TCP loopback, 448 frames, frame 0 sent to last acknowledgement: %.4f s (median "
            "of 5, best %.4f s); tick-driven design: 448 x 10 ms = 4.48 s; target <= 0.05 s\n",
            tcp[1].secondes, *std::min_element(t.begin(), t.end()));
    }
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
    Param_logiciel.Type_connexion = Type_connexion_t::Serie_locale;
    const double fil = 448.0 * 37 * 10 / 19200;
    pty[1] = Transfert(centrale, 1);
    if (pty[1].secondes < 0) {
      std::printf("(b) transmission failed\n");
      return 1;
    }
    std::printf(
        "(b) serial over a pty paced at 19200 baud: %.3f s; wire time 448 x 37 bytes = %.3f s; "
        "ratio %.4f; target <= 1.02\n",
        pty[1].secondes, fil, pty[1].secondes / fil);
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
    pty[2] = Transfert(centrale, 2);
    if (pty[2].secondes < 0) {
      std::printf("(c) acquisition over the pty failed\n");
      return 1;
    }
  }
  {
    // The same exchange over loopback TCP, the fake pacing every byte as on
    // the serial line: only the transport differs.
    Fausse_centrale centrale;
    centrale.Regle_code(QStringLiteral("31415"));
    centrale.Regle_debit(19200);
    if (!centrale.Ecoute_tcp()) {
      std::printf("(c) no loopback TCP port\n");
      return 1;
    }
    Param_logiciel.Type_connexion = Type_connexion_t::Tcp_ip;
    Ecrit_port_tcp(centrale.Port());
    for (int action : {1, 2}) {
      tcp_cadence[action] = Transfert(centrale, action);
      if (tcp_cadence[action].secondes < 0) {
        std::printf("(c) paced TCP transfer %d failed\n", action);
        return 1;
      }
    }
  }
  const char* noms[3] = {"", "transmission", "acquisition"};
  for (int action : {1, 2})
    std::printf(
        "(c) %s, processor time of the program's thread: pty %.3f s, TCP at the same pace "
        "%.3f s; ratio %.2f; target <= 1.5; over the pty that is %.1f %% of one core for "
        "%.2f s; unpaced TCP %.3f s (median of 5) for %.3f s\n",
        noms[action], pty[action].cpu, tcp_cadence[action].cpu,
        pty[action].cpu / tcp_cadence[action].cpu, 100.0 * pty[action].cpu / pty[action].secondes,
        pty[action].secondes, tcp[action].cpu, tcp[action].secondes);
  return 0;
}
