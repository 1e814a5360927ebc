// Rebuild and repaint of the fullest floor-plan screen: the most objects the
// drawing area can hold (851 two-byte UV probes on one screen), each picture
// drawn again and the plan painted (target <= 16 ms median). A second figure
// for a screen of every object type. Figures, not a test. With a file name
// as argument, the mixed screen is also written there as a picture.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/Config_centrale.h"
#include "core/Dessins.h"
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

double Mediane(TForm_Util_Dessins& w, QImage& image, int n) {
  std::vector<double> ms;
  for (int i = 0; i < n + 5; ++i) {
    QElapsedTimer t;
    t.start();
    w.Affiche_ecran_plan(1);
    w.image_UtilDessins_Zone->render(&image);
    if (i >= 5) ms.push_back(double(t.nsecsElapsed()) / 1e6);
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Sans_messages muet;
  dialogues::installe(&muet);
  Reinitialise_config_centrale();
  Modele_dessins m;
  m.Vide();
  Ajoute_ecran_plan(m);
  for (int k = 0; k < 851; ++k) {
    TObjet o;
    o.Positionne(4 + (k % 29) * 8, 4 + (k / 29) * 8, 1, 13, 180, 0, 0);
    m.Table_objets[1][13].push_back(o);
  }
  Sauve_dessins(m, Config_centrale.Zone_dessins);
  TForm_Util_Dessins w;
  QImage image(Taille_plan, Taille_plan, QImage::Format_ARGB32_Premultiplied);
  std::printf("floor plan, 851 objects: rebuild and repaint median %.2f ms (target <= 16 ms)\n",
              Mediane(w, image, 30));

  m.Vide();
  Ajoute_ecran_plan(m);
  int x = 0;
  for (int t = 1; t <= 31; ++t) {
    if (Taille_compacte(t) == 0) continue;
    TObjet o;
    const int col = x % 6, lig = x / 6;
    o.Positionne(10 + col * 40, 10 + lig * 30, 1, t, 180, 30 + col * 40, 25 + lig * 30);
    o.Logique = uint8_t(t == 10 ? 1 : 3);
    o.Etat = uint8_t(x % 2);
    o.Valeur = 215;
    if (t == 4) o.Ecrit_texte("Salon");
    m.Table_objets[1][size_t(t)].push_back(o);
    ++x;
  }
  Sauve_dessins(m, Config_centrale.Zone_dessins);
  w.Recharge();
  std::printf("floor plan, one object of each type: rebuild and repaint median %.2f ms\n",
              Mediane(w, image, 30));
  if (argc > 1) image.save(QString::fromLocal8Bit(argv[1]));
  return 0;
}
