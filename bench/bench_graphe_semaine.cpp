// Repaint of the fullest week chart: the output programs chart with the 16
// programs used on all 7 days, each driving the 24 outputs of the bank shown
// (target <= 2 ms median). The bars are read from the image and the widget
// drawn into an image, as a paint does. Figures, not a test.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/Config_centrale.h"
#include "core/Graphe_hebdo.h"
#include "kit/Graphe_semaine.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Reinitialise_config_centrale();
  for (int p = 0; p < 16; ++p) {
    uint8_t* f = Config_centrale.Programmes_universelles + 8 * p;
    f[0] = 0xFF;                              // used, every day
    f[1] = uint8_t((p % 3) << 6 | (p % 24));  // twilight colour, start hour
    f[2] = uint8_t(p * 3);                    // start minute
    f[3] = uint8_t((p + 5) % 24);             // end hour (some past midnight)
    f[4] = uint8_t(p * 2);
    f[5] = f[6] = f[7] = 0xFF;  // the 24 outputs
  }
  Graphe_semaine g(Genre_graphe::Universelles);
  QStringList noms, textes;
  for (int r = 1; r <= 24; ++r) {
    noms << QStringLiteral("Nom_%1").arg(r);
    textes << QStringLiteral("%1 : ").arg(r);
  }
  g.Titres(noms, textes);
  g.Barres = [] { return Barres_universelles(Config_centrale, 0, 0); };
  QImage image(g.size(), QImage::Format_ARGB32_Premultiplied);

  constexpr int Nb = 300;
  std::vector<double> ms;
  std::size_t barres = 0;
  for (int i = 0; i < Nb + 20; ++i) {
    QElapsedTimer t;
    t.start();
    g.render(&image);
    const double d = double(t.nsecsElapsed()) / 1e6;
    if (i >= 20) ms.push_back(d);  // after warming up
  }
  barres = g.Barres().size();
  std::sort(ms.begin(), ms.end());
  std::printf(
      "week chart repaint, %zu bars (24 rows x 16 programs x 7 days): median %.3f ms, "
      "p90 %.3f ms (target <= 2 ms median)\n",
      barres, ms[ms.size() / 2], ms[ms.size() * 9 / 10]);
  return 0;
}
