// Camera figures, each beside libjpeg-turbo called at its simplest on the
// same still, for a 640 x 480 and a 1920 x 1080 still:
// (a) decode time of the program's decoder, full size, beside a plain RGB
//     decode (target <= 1.2 x);
// (b) the whole still step on the Caméras tab of the supervision window,
//     shown offscreen: the request sent, the camera's answer read, the
//     snapshot file written, the still decoded, scaled to its picture and
//     painted there. Six fake cameras serve it from a process of their own,
//     so that the program's processor time (all its threads: window, network,
//     decoding pool) is measured alone. Per still shown, beside the
//     reference: the plain decode at the scale the program picks for that
//     picture, then the same smooth scaling to the picture's size, run as
//     the program runs it (one task per picture on the thread pool, all at
//     once) (target <= 1.2 x). Program and reference run in turn, by short
//     blocks of rounds, and the ratio is the median of the blocks' ratios,
//     so that both are compared under the same load on the machine. Measured
//     for the six pictures refreshed together and for the zoom view of one
//     camera; the worst is the figure.
//     Printed too: the window thread's share, the wall time from the request
//     to the last picture painted, the reference alone on one thread.
// Figures, not a test.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QSemaphore>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <cstddef>

#include "core/Cameras.h"
#include "core/Config_centrale.h"
#include "kit/Pages.h"
#include "link/Etat_liaison.h"
#include "platform/Jpeg.h"
#include "platform/Minuterie.h"
#include "supervision/Exploitation.h"
#include "support/Attente.h"
#include "support/Fausse_camera.h"
#include "support/Images_jpeg.h"

namespace {

// Counts the paints of the watched pictures that show a picture they had not
// shown yet, once the paint is over.
class Application_guet : public QApplication {
 public:
  using QApplication::QApplication;
  std::vector<QLabel*> guettees;
  std::vector<qint64> vues;  // cacheKey last painted, per picture
  int nouvelles = 0;

  void Guette(std::vector<QLabel*> images) {
    guettees = std::move(images);
    vues.assign(guettees.size(), 0);
    for (size_t k = 0; k < guettees.size(); ++k) vues[k] = guettees[k]->pixmap().cacheKey();
    nouvelles = 0;
  }

  bool notify(QObject* o, QEvent* e) override {
    const bool r = QApplication::notify(o, e);
    if (e->type() == QEvent::Paint) {
      for (size_t k = 0; k < guettees.size(); ++k) {
        if (o != guettees[k]) continue;
        const qint64 cle = guettees[k]->pixmap().cacheKey();
        if (cle != 0 && cle != vues[k]) {
          vues[k] = cle;
          ++nouvelles;
        }
      }
    }
    return r;
  }
};

// The reference: libjpeg-turbo as a program would call it at its simplest,
// at 1/`echelle` in `espace`, each row into `ligne(y, largeur, hauteur)`.
template <class Ligne>
void Decode_plain(const QByteArray& j, J_COLOR_SPACE espace, int echelle, Ligne ligne) {
  jpeg_decompress_struct c;
  jpeg_error_mgr e;
  c.err = jpeg_std_error(&e);
  jpeg_create_decompress(&c);
  jpeg_mem_src(&c, reinterpret_cast<const unsigned char*>(j.constData()),
               static_cast<unsigned long>(j.size()));
  jpeg_read_header(&c, TRUE);
  c.out_color_space = espace;
  c.scale_num = 1;
  c.scale_denom = unsigned(echelle);
  jpeg_start_decompress(&c);
  while (c.output_scanline < c.output_height) {
    JSAMPROW l = ligne(c.output_scanline, c.output_width, c.output_height);
    jpeg_read_scanlines(&c, &l, 1);
  }
  jpeg_finish_decompress(&c);
  jpeg_destroy_decompress(&c);
}

void Decode_simple(const QByteArray& j, std::vector<unsigned char>& sortie) {
  Decode_plain(j, JCS_RGB, 1, [&sortie](JDIMENSION y, JDIMENSION l, JDIMENSION h) {
    const size_t pas = size_t(l) * 3;
    if (y == 0) sortie.resize(pas * h);
    return sortie.data() + pas * y;
  });
}

// The reference of a still shown in a picture of size `cible`: the plain
// decode at 1/`echelle`, into a picture Qt can scale, then the smooth scaling.
QImage Decode_et_echelle(const QByteArray& j, int echelle, QSize cible) {
  QImage image;
  Decode_plain(j, JCS_EXT_BGRX, echelle, [&image](JDIMENSION y, JDIMENSION l, JDIMENSION h) {
    if (y == 0) image = QImage(int(l), int(h), QImage::Format_RGB32);
    return image.scanLine(int(y));
  });
  if (image.size() != cible)
    image = image.scaled(cible, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return image;
}

double Mediane(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

template <class F>
double Duree_ms(F f) {
  QElapsedTimer t;
  t.start();
  f();
  return double(t.nsecsElapsed()) / 1e6;
}

double Cpu_fil_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double Cpu_processus_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Six fake cameras in a child process serving `still`, until this process
// ends; their ports, or an empty list.
std::vector<uint16_t> Lance_cameras(const QByteArray& still) {
  int tube[2];
  if (pipe(tube) != 0) return {};
  const pid_t pid = fork();
  if (pid < 0) return {};
  if (pid == 0) {
    close(tube[0]);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    std::array<std::unique_ptr<Fausse_camera>, Nb_cameras> cameras;
    std::array<uint16_t, Nb_cameras> ports{};
    for (int i = 0; i < Nb_cameras; ++i) {
      cameras[size_t(i)] = std::make_unique<Fausse_camera>();
      ports[size_t(i)] = cameras[size_t(i)]->Ecoute("127.0.0.1");
      cameras[size_t(i)]->Regle_defaut(Fausse_camera::Reponse::Image(still));
    }
    (void)!write(tube[1], ports.data(), sizeof ports);
    close(tube[1]);
    for (;;) pause();
  }
  close(tube[1]);
  std::array<uint16_t, Nb_cameras> ports{};
  const bool ok = read(tube[0], ports.data(), sizeof ports) == ssize_t(sizeof ports);
  close(tube[0]);
  if (!ok || std::count(ports.begin(), ports.end(), 0)) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return {};
  }
  return {ports.begin(), ports.end()};
}

struct Pas {
  double cpu_ms = -1;     // program's processor time per still shown
  double fenetre_ms = 0;  // of which the window's thread
  double mur_ms = 0;      // request to the last picture painted
  double ref_ms = 0;      // reference per still
  double rapport = 0;     // median of the rounds' program / reference
  double seul_ms = 0;     // the reference alone on one thread
  QSize cible;
  int echelle = 1;
};

// Blocks counted and rounds per block. With 7 blocks, one block's ratio
// caught by the machine changing pace could still move the median: one row
// went from 1.15 to 1.23 between runs; with 21, from 1.14 to 1.18.
constexpr int Blocs = 21, Tours = 8;

// The stills of `images`, each round asked by `demande` and waited for until
// all are painted, beside the reference. Program and reference run in turn
// by blocks of rounds, so that both see the same load on the machine, and
// each runs as it runs in use, one still after the other, not cooled down
// by the other's work in between. The ratio is the median of the blocks'
// ratios of medians; the first block warms up (connections opened, caches
// filled) and is not counted.
template <class F>
Pas Mesure(Application_guet& app, const QByteArray& still, std::vector<QLabel*> images, F demande,
           int blocs, int tours) {
  Pas p;
  p.cible = images.front()->contentsRect().size();
  const QImage entete = jpeg::Decode(still);
  p.echelle = jpeg::Echelle(entete.size(), p.cible);
  const double n_images = double(images.size());
  std::vector<double> cpu, fen, mur, ref, seul, rapports;
  for (int b = 0; b <= blocs; ++b) {
    std::vector<double> c_bloc, r_bloc;
    for (int k = 0; k < tours; ++k) {
      app.Guette(images);
      const double c0 = Cpu_processus_ms(), f0 = Cpu_fil_ms();
      QElapsedTimer t;
      t.start();
      demande();
      if (!Attend([&] { return app.nouvelles >= int(images.size()); }, 30000, 250)) return p;
      const double m = double(t.nsecsElapsed()) / 1e6;
      c_bloc.push_back((Cpu_processus_ms() - c0) / n_images);
      if (b == 0) continue;
      cpu.push_back(c_bloc.back());
      fen.push_back((Cpu_fil_ms() - f0) / n_images);
      mur.push_back(m);
    }
    // The reference run as the program runs it: one task per picture on the
    // thread pool, all at once. Qt may share a smooth scaling among the
    // threads of its pool: the process's time counts them.
    // Waited for on a semaphore: QThreadPool::waitForDone() would also end
    // the pool's threads, and the program would pay for new ones each block.
    for (int k = 0; k < tours; ++k) {
      const double r0 = Cpu_processus_ms();
      QSemaphore faites;
      for (size_t i = 0; i < images.size(); ++i)
        QThreadPool::globalInstance()->start([&still, &p, &faites] {
          (void)Decode_et_echelle(still, p.echelle, p.cible);
          faites.release();
        });
      faites.acquire(int(images.size()));
      r_bloc.push_back((Cpu_processus_ms() - r0) / n_images);
      if (b > 0) ref.push_back(r_bloc.back());
    }
    // And one at a time on this thread, for information.
    const double s0 = Cpu_processus_ms();
    (void)Decode_et_echelle(still, p.echelle, p.cible);
    if (b == 0) continue;
    seul.push_back(Cpu_processus_ms() - s0);
    rapports.push_back(Mediane(c_bloc) / Mediane(r_bloc));
  }
  p.cpu_ms = Mediane(cpu);
  p.mur_ms = Mediane(mur);
  p.fenetre_ms = Mediane(fen);
  p.seul_ms = Mediane(seul);
  p.ref_ms = Mediane(ref);
  p.rapport = Mediane(rapports);
  return p;
}

void Imprime(const char* vue, const Pas& p) {
  std::printf(
      "  (b) %s, picture %dx%d (decoded at 1/%d): %.2f ms of processor per still shown = "
      "%.2f x plain decode + scaling run the same way (%.2f ms; ratio: median of the blocks' "
      "ratios); target <= 1.2 x\n"
      "      of which the window's thread %.2f ms; request to the last picture painted %.2f ms; "
      "plain decode + scaling alone on one thread %.2f ms\n",
      vue, p.cible.width(), p.cible.height(), p.echelle, p.cpu_ms, p.rapport, p.ref_ms,
      p.fenetre_ms, p.mur_ms, p.seul_ms);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QSize tailles[] = {{640, 480}, {1920, 1080}};
  std::vector<QByteArray> stills;
  for (const QSize& t : tailles)
    stills.push_back(Image_jpeg(t.width(), t.height(), {.qualite = 80}));
  // The cameras first, before this process has threads of its own.
  std::vector<std::vector<uint16_t>> ports;
  for (const QByteArray& s : stills) {
    ports.push_back(Lance_cameras(s));
    if (ports.back().empty()) {
      std::printf("no fake camera\n");
      return 1;
    }
  }

  Application_guet app(argc, argv);
  QTemporaryDir dossier;
  QDir::setCurrent(dossier.path());

  double pire = 0;
  for (size_t s = 0; s < stills.size(); ++s) {
    const QByteArray& still = stills[s];
    const QSize t = tailles[s];
    std::vector<unsigned char> rgb;
    std::vector<double> simples, notres;
    for (int k = 0; k < 60; ++k) {
      simples.push_back(Duree_ms([&] { Decode_simple(still, rgb); }));
      notres.push_back(Duree_ms([&] { (void)jpeg::Decode(still); }));
    }
    const double simple = Mediane(simples), notre = Mediane(notres);
    std::printf("%dx%d still (%lld bytes): plain libjpeg-turbo decode %.2f ms\n", t.width(),
                t.height(), static_cast<long long>(still.size()), simple);
    std::printf("  (a) program's decoder, full size: %.2f ms = %.2f x plain; target <= 1.2 x\n",
                notre, notre / simple);

    Reinitialise_config_centrale();
    for (int i = 0; i < Nb_cameras; ++i) {
      Fiche_camera& f = Config_centrale.Fiches_cameras[i];
      f.Adresse_lan[0] = 127;
      f.Adresse_lan[3] = 1;
      f.Port_lan[0] = uint8_t(ports[s][size_t(i)] >> 8);
      f.Port_lan[1] = uint8_t(ports[s][size_t(i)]);
    }
    for (int& c : Camera_active) c = 1;
    Etat_liaison.Avec_exploitation = 1;
    Etat_liaison.Type_liaison = Type_liaison_t::Serie;
    TForm_Exploitation fenetre;
    fenetre.resize(1102, 736);
    fenetre.show();
    fenetre.PageExploitation->setCurrentIndex(Onglet_cameras);
    // Asked by the bench alone.
    fenetre.timer_actualisationCameras->setEnabled(false);
    QCoreApplication::processEvents();

    const Pas six = Mesure(
        app, still, {fenetre.img_Camera.begin(), fenetre.img_Camera.end()},
        [&] { fenetre.Rafraichit_cameras(); }, Blocs, Tours);
    if (six.cpu_ms < 0) {
      std::printf("  (b) the six stills did not show\n");
      return 1;
    }
    Imprime("six pictures", six);

    // As the user opens it: a click on the first picture.
    fenetre.img_Camera4Click(0);
    fenetre.timer_actualisationZoom->setEnabled(false);
    QCoreApplication::processEvents();
    const Pas zoom = Mesure(
        app, still, {fenetre.img_zoom}, [&] { fenetre.Rafraichit_zoom(); }, Blocs, Tours);
    if (zoom.cpu_ms < 0) {
      std::printf("  (b) the zoom view did not show\n");
      return 1;
    }
    Imprime("zoom view", zoom);
    pire = std::max({pire, six.rapport, zoom.rapport});
  }
  std::printf("stills, whole step: worst %.2f x plain decode + scaling; target <= 1.2 x\n", pire);
  return 0;
}
