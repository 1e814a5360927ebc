// Camera figures, each beside a plain libjpeg-turbo decode of the same
// still (RGB, no checks), for a 640 x 480 and a 1920 x 1080 still:
// (a) decode time of the program's decoder, full size (target <= 1.2 x the
//     plain decode);
// (b) user-interface thread CPU time per refresh of the six stills of the
//     Caméras tab, the window shown offscreen, against six fake cameras on
//     loopback: HTTP answers, snapshot files, decoding and painting (target
//     <= 1.2 x six plain decodes).
// Figures, not a test.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTemporaryDir>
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

// The reference: libjpeg-turbo as a program would call it at its simplest.
void Decode_simple(const QByteArray& j, std::vector<unsigned char>& sortie) {
  jpeg_decompress_struct c;
  jpeg_error_mgr e;
  c.err = jpeg_std_error(&e);
  jpeg_create_decompress(&c);
  jpeg_mem_src(&c, reinterpret_cast<const unsigned char*>(j.constData()),
               static_cast<unsigned long>(j.size()));
  jpeg_read_header(&c, TRUE);
  c.out_color_space = JCS_RGB;
  jpeg_start_decompress(&c);
  const size_t pas = size_t(c.output_width) * 3;
  sortie.resize(pas * c.output_height);
  while (c.output_scanline < c.output_height) {
    JSAMPROW ligne = sortie.data() + pas * c.output_scanline;
    jpeg_read_scanlines(&c, &ligne, 1);
  }
  jpeg_finish_decompress(&c);
  jpeg_destroy_decompress(&c);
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

// UI thread CPU time per refresh of the six stills, in ms; < 0 on failure.
double Rafraichissement_ms(const QByteArray& still, int nb) {
  std::array<std::unique_ptr<Fausse_camera>, Nb_cameras> cameras;
  Reinitialise_config_centrale();
  for (int i = 0; i < Nb_cameras; ++i) {
    cameras[size_t(i)] = std::make_unique<Fausse_camera>();
    const uint16_t port = cameras[size_t(i)]->Ecoute("127.0.0.1");
    if (!port) return -1;
    cameras[size_t(i)]->Regle_defaut(Fausse_camera::Reponse::Image(still));
    Fiche_camera& f = Config_centrale.Fiches_cameras[i];
    f.Adresse_lan[0] = 127;
    f.Adresse_lan[3] = 1;
    f.Port_lan[0] = uint8_t(port >> 8);
    f.Port_lan[1] = uint8_t(port);
  }
  for (int& c : Camera_active) c = 1;
  Etat_liaison.Avec_exploitation = 1;
  Etat_liaison.Type_liaison = 1;
  TForm_Exploitation fenetre;
  fenetre.resize(1102, 736);
  fenetre.show();
  fenetre.PageExploitation->setCurrentIndex(Onglet_cameras);
  auto servis = [&] {
    int n = 1 << 30;
    for (auto& c : cameras) n = std::min(n, c->Nb_requetes());
    return n;
  };
  // Warm-up, then the measure.
  if (!Attend([&] { return servis() >= 10; }, 60000, 20)) return -1;
  const int debut = servis();
  const double t0 = Cpu_fil_ms();
  if (!Attend([&] { return servis() >= debut + nb; }, 120000, 20)) return -1;
  const double t1 = Cpu_fil_ms();
  fenetre.timer_actualisationCameras->setEnabled(false);
  return (t1 - t0) / nb;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dossier;
  QDir::setCurrent(dossier.path());
  // Ticks every 100 ms instead of 500: the same work per refresh, sooner.
  Minuterie::Regle_echelle(0.2);

  const QSize tailles[] = {{640, 480}, {1920, 1080}};
  for (const QSize& t : tailles) {
    const QByteArray still = Image_jpeg(t.width(), t.height(), {.qualite = 80});
    // Turn about, so that both see the same load on the machine.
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
    const double rafraichi = Rafraichissement_ms(still, 40);
    if (rafraichi < 0) {
      std::printf("  (b) the six stills did not refresh\n");
      return 1;
    }
    std::printf(
        "  (b) UI thread per refresh of six stills: %.2f ms = %.2f x six plain decodes "
        "(%.2f ms); target <= 1.2 x\n",
        rafraichi, rafraichi / (6 * simple), 6 * simple);
  }
  return 0;
}
