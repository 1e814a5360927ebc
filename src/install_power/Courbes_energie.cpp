/*
 * Draws heating-curve charts as 160 by 110 pixmaps. Each chart has a grey grid every 10 °C on both
 * axes, black axes and corner labels, a title, and the chosen curve in red. The curve runs from
 * its entry in Extremites straight to the 20 °C outdoor, 20 °C flow point. Courbe_avec_limiteur
 * draws on a chart from Dessine_courbe and adds a horizontal blue line whose height Y_limiteur
 * derives from the raw limiter value.
 */
#include "install_power/Courbes_energie.h"

#include <QPainter>
#include <algorithm>

namespace {

constexpr int Largeur = 160, Hauteur = 110;
constexpr int X_gauche = 10, X_droite = 140;  // -30 and +20 °C outdoor
constexpr int Y_20 = 95;                      // 20 °C flow

struct Point_courbe {
  int exterieur;  // °C outdoor
  int depart;     // °C flow
};
// Where each curve starts (the coldest point drawn).
constexpr Point_courbe Extremites[Nb_courbes] = {{-30, 45}, {-30, 60}, {-30, 75}, {-30, 90},
                                                 {-15, 90}, {-8, 90},  {0, 90}};

// Maps -30 °C to x = 10 and +20 °C to x = 140, at 130 pixels per 50 °C; for example, -15 gives 10
// + int(39) = 49.
int X_exterieur(double t) { return X_gauche + int((t + 30) * (X_droite - X_gauche) / 50.0); }
// 20 °C flow sits at y = 95, and each 10 °C moves up 12 pixels, so 90 °C gives 95 - 84 = 11 and 60
// °C gives 47.
int Y_depart(double t) { return Y_20 - int((t - 20) * 12 / 10.0); }

}  // namespace

QPixmap Dessine_courbe(int courbe) {
  // Numbers outside 1 to Nb_courbes return a null pixmap, which Courbe_avec_limiteur passes on
  // unchanged.
  if (courbe < 1 || courbe > Nb_courbes) return {};
  QPixmap image(Largeur, Hauteur);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(Qt::gray);
  for (int t = 20; t <= 90; t += 10) p.drawLine(X_gauche, Y_depart(t), X_droite, Y_depart(t));
  for (int t = -30; t <= 20; t += 10)
    p.drawLine(X_exterieur(t), Y_depart(90), X_exterieur(t), Y_depart(20));
  p.setPen(Qt::black);
  p.drawLine(X_gauche, Y_depart(20), X_droite, Y_depart(20));
  p.drawLine(X_gauche, Y_depart(20), X_gauche, Y_depart(90));
  QFont f = p.font();
  f.setPixelSize(8);
  p.setFont(f);
  p.drawText(0, Hauteur - 2, QStringLiteral("-30"));
  p.drawText(X_droite - 6, Hauteur - 2, QStringLiteral("+20"));
  p.drawText(X_droite + 2, Y_depart(90) + 3, QStringLiteral("90"));
  p.drawText(X_droite + 2, Y_depart(20) + 3, QStringLiteral("20"));
  const Point_courbe& e = Extremites[courbe - 1];
  p.setPen(QPen(Qt::red, 2));
  // Curves 5-7 start warmer than -30 °C, so a flat segment at their flow temperature runs from the
  // left edge first. For curve 6 it goes from x = 10 to X_exterieur(-8) = 67 at y = 11.
  if (e.exterieur > -30)
    p.drawLine(X_gauche, Y_depart(e.depart), X_exterieur(e.exterieur), Y_depart(e.depart));
  p.drawLine(X_exterieur(e.exterieur), Y_depart(e.depart), X_exterieur(20), Y_depart(20));
  p.setPen(Qt::blue);
  f.setPixelSize(10);
  f.setBold(true);
  p.setFont(f);
  p.drawText(X_gauche + 40, 10, QStringLiteral("Courbe N° %1").arg(courbe));
  return image;
}

int Y_limiteur(int limiteur) {
  // The value is clamped to 50..207 and then halved with integer division from the top: 207 gives
  // y = 10, 50 gives 10 + 157/2 = 88, and 300 is treated as 207.
  return 10 + (Limiteur_max - std::clamp(limiteur, Limiteur_min, Limiteur_max)) / 2;
}

QPixmap Courbe_avec_limiteur(int courbe, int limiteur) {
  QPixmap image = Dessine_courbe(courbe);
  // No limiter line is drawn on a null pixmap.
  if (image.isNull()) return image;
  QPainter p(&image);
  p.setPen(Qt::blue);
  const int y = Y_limiteur(limiteur);
  p.drawLine(X_gauche, y, X_droite, y);
  return image;
}
