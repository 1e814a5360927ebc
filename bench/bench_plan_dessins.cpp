// Rebuild and repaint of the fullest floor-plan screen, for every object type
// that can fill the drawing area: as many objects of the type as the 1720
// bytes hold (851 two-byte objects, 567 of three bytes, ...), each bound to a
// point of its kind, turned objects each at its own angle, the screen's zoom
// at its largest (4.0, the biggest doors and windows), and the live state
// changed before every rebuild, as a poll does: every picture is drawn again
// and the whole plan painted into a picture. Times are the processor time of
// the thread (on this shared machine, what the rebuild takes with a core to
// itself). Printed per type: median and slowest of the rebuilds; the figure is
// the worst type's median (target <= 8 ms, half a 60 Hz frame), beside the
// repaint of the same pictures already drawn (the reference: what the plan
// costs when nothing changed).
// Figures, not a test. With a file name as argument, the mixed screen of one
// object of each type is written there as a picture.
#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>
#include <vector>

#include "core/Config_centrale.h"
#include "core/Dessins.h"
#include "link/Blocs_etat.h"
#include "link/Etat_liaison.h"
#include "platform/Dialogues.h"
#include "screens/Util_Dessins.h"

namespace {

// The full area's warning is answered at once.
class Sans_messages : public dialogues::Service {
 public:
  dialogues::Bouton message(QWidget*, const QString&, const QString&, dialogues::Icone,
                            int) override {
    return dialogues::Ok;
  }
  QString ouvrir_fichier(QWidget*, const QString&, const QString&, const QString&) override {
    return {};
  }
  QString enregistrer_fichier(QWidget*, const QString&, const QString&, const QString&) override {
    return {};
  }
  int execute(QDialog&) override { return 0; }
};

// A point of the type's own kind, turning through them.
uint8_t Logique(int t, int k) {
  switch (t) {
    case 1:
    case 2:
    case 3:
      return uint8_t(k % 9);  // none or group 1-8
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 11:
    case 15:
      return uint8_t(1 + k % 32);
    case 10:
      return uint8_t(k % 3 == 0 ? 0x80 + 1 + k % 32 : 1 + k % 9);
    case 16:
    case 17:
    case 18:
    case 22:
    case 24:
      return uint8_t(1 + k % 48);
    case 19:
    case 20:
      return uint8_t(k % 2 ? 0x80 + 1 + k % 48 : 1 + k % 8);
    case 21:
      return uint8_t(k % 2 ? 0x80 + 1 + k % 48 : 1 + k % 4);
    case 23:
      return uint8_t(k % 2 ? 0x80 + 1 + k % 48 : k % 9);
    case 31:
      return uint8_t(1 + k % 6);
    default:
      return 0;
  }
}

bool Tourne(int t) {
  return t == 5 || t == 6 || t == 12 || t == 19 || t == 22 || t == 23 || t == 31;
}

// The fullest screen of type t, zoom 4.0; the number of objects.
int Remplit(Modele_dessins& m, int t) {
  m.Vide();
  Ajoute_ecran_plan(m);
  m.En_tetes[1].Pos_y = 40;
  const int place = Taille_zone_dessins - 16 - 2;
  const int n = std::min(Nb_max_objets_type, place / Taille_compacte(t));
  int cotes = 1;
  while (cotes * cotes < n) ++cotes;
  const int pas = 255 / cotes;
  for (int k = 0; k < n; ++k) {
    TObjet o;
    const int x = (k % cotes) * pas, y = (k / cotes) * pas;
    const int angle = Tourne(t) ? 2 * ((k * 7) % 181) : 180;
    o.Positionne(x, y, 1, t, angle, x + std::max(1, pas - 1), y + std::max(1, pas - 1));
    o.Logique = Logique(t, k);
    if (t == 4) o.Ecrit_texte(QStringLiteral("Texte %1").arg(k));
    m.Table_objets[1][size_t(t)].push_back(o);
  }
  Sauve_dessins(m, Config_centrale.Zone_dessins);
  return n;
}

// New live values in every block, stored as a poll stores them.
void Nouvel_etat(std::mt19937& alea) {
  uint8_t d[32];
  for (int b = 1; b <= 5; ++b) {
    for (uint8_t& x : d) x = uint8_t(alea());
    blocs::Stocke(b, d, sizeof d);
  }
}

struct Mesure {
  double mediane, pire, peinture;
};

// Processor time of this thread, in ms: on a machine shared with other work
// it is what the rebuild takes when it has a core to itself.
double Cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

Mesure Mesure_type(TForm_Util_Dessins& w, QImage& image, std::mt19937& alea, int n) {
  std::vector<double> ms, peintures;
  for (int i = 0; i < n + 3; ++i) {
    Nouvel_etat(alea);
    double t = Cpu_ms();
    w.Affiche_ecran_plan(1);
    w.image_UtilDessins_Zone->render(&image);
    const double d = Cpu_ms() - t;
    t = Cpu_ms();
    w.image_UtilDessins_Zone->render(&image);
    const double p = Cpu_ms() - t;
    if (i >= 3) {
      ms.push_back(d);
      peintures.push_back(p);
    }
  }
  std::sort(ms.begin(), ms.end());
  std::sort(peintures.begin(), peintures.end());
  return {ms[ms.size() / 2], ms.back(), peintures[peintures.size() / 2]};
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Sans_messages muet;
  dialogues::installe(&muet);
  Reinitialise_config_centrale();
  Reinitialise_etat_liaison();
  // Inputs of every source kind, so that values and units vary.
  for (int e = 0; e < 18; ++e) Config_centrale.Affect_entrees[e] = uint8_t(e < 9 ? 1 + e : 32 + e);
  for (int n = 0; n < 48; ++n)
    Config_centrale.Type_universelles[n] = uint8_t(n % 6 == 4 ? 5 : n % 6 == 5 ? 6 : n % 3);
  Modele_dessins m;
  m.Vide();
  Ajoute_ecran_plan(m);
  Sauve_dessins(m, Config_centrale.Zone_dessins);
  TForm_Util_Dessins w;
  QImage image(Taille_plan, Taille_plan, QImage::Format_ARGB32_Premultiplied);
  std::mt19937 alea(42);

  std::printf(
      "Fullest screen of each type, zoom 4.0, live state changed before each rebuild; "
      "rebuild and repaint (median, slowest of 20) and the repaint alone (median):\n");
  // BENCH_TYPES=5,12 measures those types only (to profile them).
  const QStringList types = qEnvironmentVariable("BENCH_TYPES").split(u',', Qt::SkipEmptyParts);
  double pire = 0, pire_peinture = 0;
  int type_pire = 0;
  for (int t = 1; t <= 31; ++t) {
    if (Taille_compacte(t) == 0) continue;
    if (!types.isEmpty() && !types.contains(QString::number(t))) continue;
    const int n = Remplit(m, t);
    w.Recharge();
    const Mesure r = Mesure_type(w, image, alea, 20);
    std::printf("  type %2d, %4d objects: %7.2f ms (slowest %7.2f ms); repaint alone %6.2f ms\n", t,
                n, r.mediane, r.pire, r.peinture);
    if (r.mediane > pire) {
      pire = r.mediane;
      pire_peinture = r.peinture;
      type_pire = t;
    }
  }
  std::printf(
      "floor plan, worst type %d: rebuild and repaint median %.2f ms; repaint alone %.2f ms; "
      "target <= 8 ms\n",
      type_pire, pire, pire_peinture);

  m.Vide();
  Ajoute_ecran_plan(m);
  int x = 0;
  for (int t = 1; t <= 31; ++t) {
    if (Taille_compacte(t) == 0) continue;
    TObjet o;
    const int col = x % 6, lig = x / 6;
    o.Positionne(10 + col * 40, 10 + lig * 30, 1, t, 180, 30 + col * 40, 25 + lig * 30);
    o.Logique = uint8_t(t == 10 ? 1 : 3);
    if (t == 4) o.Ecrit_texte("Salon");
    m.Table_objets[1][size_t(t)].push_back(o);
    ++x;
  }
  Sauve_dessins(m, Config_centrale.Zone_dessins);
  w.Recharge();
  const Mesure r = Mesure_type(w, image, alea, 20);
  std::printf("floor plan, one object of each type: rebuild and repaint median %.2f ms\n",
              r.mediane);
  if (argc > 1) image.save(QString::fromLocal8Bit(argv[1]));
  return 0;
}
