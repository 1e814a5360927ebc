// Draws the program's pictures and writes them, with the resource file that
// lists them, into a resources folder:
//   dessine_images <resources folder>
// writes <folder>/images/<name>.png and <folder>/images.qrc. The pictures are
// committed with this program; run it again (make images) after changing a
// drawing or adding a name.
//
// Most pictures are drawn on a 100 x 100 canvas scaled to their size, so the
// small state pictures and the larger photo-screen icons share one drawing.
// Three kinds of background:
//  - transparent (state pictures and icons shown on labels and buttons);
//  - white (pictures laid over a floor plan, where white is the transparent
//    colour), drawn without smoothing so every pixel is a plain colour;
//  - magenta 0xFF00FF (symbols copied onto another picture without their
//    magenta pixels), drawn without smoothing so no edge pixel is a blend.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QtMath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Chooses the image format and fill in Dessine. Transparent gives an ARGB32 image cleared to
// transparent and drawn with smoothing. Blanc and Magenta give an RGB32 image filled with that
// colour and drawn without smoothing, except IMG_ACCUEIL.
enum class Fond { Transparent, Blanc, Magenta };

// One output picture. nom becomes both the file <nom>.png and its images.qrc entry, so it must be
// unique: main stops at the first repeated name. taille is the size in pixels.
struct Dessin {
  QString nom;
  QSize taille;
  Fond fond;
  // Called once by Dessine on a painter that already has its render hints set and, for toile_100,
  // its scale.
  std::function<void(QPainter&)> trace;
  // When false, trace draws directly in the pixel grid of taille, as the magenta and white keyed
  // pictures need for exact pixels.
  bool toile_100 = true;  // drawn on the 100 x 100 canvas
};

// Colours.
const QColor Noir(0x22, 0x22, 0x22);
// Each colour is fixed here, so the same state gets the same colour in every size of its picture.
const QColor Rouge(0xd3, 0x2f, 0x2f);
const QColor Rouge_fonce(0x8e, 0x1b, 0x1b);
const QColor Vert(0x2e, 0x9d, 0x3a);
const QColor Vert_fonce(0x1b, 0x5e, 0x20);
const QColor Bleu(0x1e, 0x63, 0xc8);
const QColor Bleu_clair(0x8c, 0xc8, 0xf0);
const QColor Sarcelle(0x00, 0x90, 0x90);
const QColor Aqua(0x00, 0xc8, 0xc8);
const QColor Jaune(0xf5, 0xc5, 0x18);
const QColor Orange(0xf0, 0x8c, 0x00);
const QColor Violet(0x8e, 0x44, 0xad);
const QColor Gris(0x8a, 0x8f, 0x96);
const QColor Gris_fonce(0x50, 0x55, 0x5c);
const QColor Gris_clair(0xd0, 0xd3, 0xd8);
const QColor Blanc(0xff, 0xff, 0xff);
// Also the fill of Fond::Magenta pictures. Any pixel of exactly this colour in such a picture is
// dropped when the symbol is copied, so a drawing on it must not use this colour.
const QColor Magenta(0xff, 0x00, 0xff);

// Round joins and caps give thick strokes rounded tips. The width is in canvas units and scales
// with the picture: width 5 on a 24-pixel icon is about 1.2 pixels.
QPen Trait(const QColor& c, qreal largeur) {
  QPen p(c, largeur);
  p.setJoinStyle(Qt::RoundJoin);
  p.setCapStyle(Qt::RoundCap);
  return p;
}

// Disc of radius r centred on c. A width l of 0 or less draws no outline and ignores bord, as for
// the solid black keyhole in Cadenas.
void Disque(QPainter& p, QPointF c, qreal r, const QColor& fond, const QColor& bord, qreal l) {
  p.setPen(l > 0 ? Trait(bord, l) : Qt::NoPen);
  p.setBrush(fond);
  p.drawEllipse(c, r, r);
}

// Arrow from a to b with a head of size t.
void Fleche(QPainter& p, QPointF a, QPointF b, const QColor& c, qreal l, qreal t) {
  p.setPen(Trait(c, l));
  // u is the unit vector from a to b and v is perpendicular to it. These two axes place the head
  // whatever the arrow's direction.
  const QPointF d = b - a;
  const qreal n = std::hypot(d.x(), d.y());
  const QPointF u = d / n, v(-u.y(), u.x());
  // The shaft stops 0.6·t short of b so that its round cap is hidden under the head. For the
  // idle-to-central arrow, a=(8,84), b=(94,84), t=22: the shaft ends at x 80.8, and the head's
  // base lies at x 72, spanning y 70.8 to 97.2.
  p.drawLine(a, b - u * t * 0.6);
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  // Head triangle: tip at b, base t back along the shaft, half-width 0.6·t on each side.
  p.drawPolygon(QPolygonF({b, b - u * t + v * t * 0.6, b - u * t - v * t * 0.6}));
}

// --- Lights -----------------------------------------------------------------

void Led(QPainter& p, const QColor& c) {
  // The gradient is centred up and to the left of the disc and runs from lighter to darker, so the
  // light looks lit from the top left. The translucent white ellipse at the end adds the
  // reflection.
  QRadialGradient g(QPointF(40, 38), 48);
  g.setColorAt(0, c.lighter(170));
  g.setColorAt(0.5, c);
  g.setColorAt(1, c.darker(160));
  p.setPen(Trait(c.darker(250), 6));
  p.setBrush(g);
  p.drawEllipse(QPointF(50, 50), 42, 42);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawEllipse(QPointF(38, 34), 12, 9);
}

// --- Communication ------------------------------------------------------------

void Ordinateur(QPainter& p) {
  // Occupies the left half of the canvas (x 3 to 49) and stops at y 64. Centrale takes x 60 to 96,
  // which leaves the band near y 84 free for the link line or arrow.
  p.setPen(Trait(Noir, 5));
  p.setBrush(Gris_clair);
  p.drawRoundedRect(QRectF(3, 16, 46, 36), 4, 4);
  p.setBrush(Bleu_clair);
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(10, 23, 32, 22));
  p.setPen(Trait(Noir, 5));
  p.drawLine(QPointF(26, 52), QPointF(26, 62));
  p.drawLine(QPointF(14, 64), QPointF(38, 64));
}

// A white box with a grey display and two status dots, green then red, placed beside Ordinateur.
void Centrale(QPainter& p) {
  p.setPen(Trait(Noir, 5));
  p.setBrush(Blanc);
  p.drawRoundedRect(QRectF(60, 10, 36, 56), 5, 5);
  p.setBrush(Gris_clair);
  p.drawRect(QRectF(67, 18, 22, 12));
  p.setPen(Qt::NoPen);
  p.setBrush(Vert);
  p.drawEllipse(QPointF(72, 44), 4, 4);
  p.setBrush(Rouge);
  p.drawEllipse(QPointF(84, 44), 4, 4);
}

// sens: 0 idle, 1 PC to central, -1 central to PC.
void Communication(QPainter& p, int sens) {
  Ordinateur(p);
  Centrale(p);
  // The dash pattern is in units of the pen width, so with a width of 6 the dashes are 7.2 on and
  // 9.6 off in canvas units.
  if (sens == 0) {
    QPen t = Trait(Gris, 6);
    t.setDashPattern({1.2, 1.6});
    p.setPen(t);
    p.drawLine(QPointF(14, 84), QPointF(86, 84));
  } else if (sens > 0) {
    Fleche(p, QPointF(8, 84), QPointF(94, 84), Vert, 9, 22);
  } else {
    Fleche(p, QPointF(92, 84), QPointF(6, 84), Bleu, 9, 22);
  }
}

// --- Tool bar -----------------------------------------------------------------

// A blank page with its corner folded.
void Page_blanche(QPainter& p) {
  // The body's top right corner is cut from (60,6) to (80,26). The grey fold triangle is drawn
  // second so it sits over that cut.
  p.setPen(Trait(Noir, 5));
  p.setBrush(Blanc);
  p.drawPolygon(QPolygonF(
      {QPointF(20, 6), QPointF(60, 6), QPointF(80, 26), QPointF(80, 94), QPointF(20, 94)}));
  p.setBrush(Gris_clair);
  p.drawPolygon(QPolygonF({QPointF(60, 6), QPointF(60, 26), QPointF(80, 26)}));
}

// The back of the folder is drawn first, in a darker yellow. The front flap is drawn over it and
// skewed to the right so the folder looks open.
void Dossier(QPainter& p) {
  p.setPen(Trait(Noir, 5));
  p.setBrush(Jaune.darker(115));
  p.drawPolygon(QPolygonF({QPointF(6, 22), QPointF(36, 22), QPointF(44, 30), QPointF(86, 30),
                           QPointF(86, 84), QPointF(6, 84)}));
  p.setBrush(Jaune);
  p.drawPolygon(QPolygonF({QPointF(6, 84), QPointF(18, 44), QPointF(96, 44), QPointF(86, 84)}));
}

// Blue body with one corner cut, a white shutter at the top, a grey label area at the bottom, and
// a black slot painted last over the shutter.
void Disquette(QPainter& p) {
  p.setPen(Trait(Noir, 5));
  p.setBrush(Bleu);
  p.drawPolygon(
      QPolygonF({QPointF(8, 8), QPointF(80, 8), QPointF(92, 20), QPointF(92, 92), QPointF(8, 92)}));
  p.setBrush(Blanc);
  p.drawRect(QRectF(22, 8, 50, 30));
  p.setBrush(Gris_clair);
  p.drawRect(QRectF(20, 56, 60, 36));
  p.setPen(Qt::NoPen);
  p.setBrush(Noir);
  p.drawRect(QRectF(54, 14, 10, 18));
}

// --- Loops --------------------------------------------------------------------

enum class Boucle { Non, Fermee, Ouverte, Ejectee_fermee, Ejectee_ouverte, Court_circuit };

// Boucle::Non breaks out of the switch and falls to the light grey return, which also covers any
// value outside the enum.
QColor Couleur_boucle(Boucle b) {
  switch (b) {
    case Boucle::Fermee:
      return Vert;
    case Boucle::Ouverte:
      return Rouge;
    case Boucle::Ejectee_fermee:
      return Gris;
    case Boucle::Ejectee_ouverte:
      return Orange;
    case Boucle::Court_circuit:
      return Violet;
    case Boucle::Non:
      break;
  }
  return Gris_clair;
}

// Drawn on the 100 canvas with a thin black outline. Callers that want it smaller scale the
// painter first: Detecteur uses 0.38 and Legende 0.17.
void Eclair(QPainter& p, const QColor& c) {
  p.setPen(Trait(Noir, 3));
  p.setBrush(c);
  p.drawPolygon(QPolygonF({QPointF(58, 12), QPointF(30, 54), QPointF(48, 54), QPointF(40, 88),
                           QPointF(72, 42), QPointF(53, 42)}));
}

// Marks common to the loop pictures: a bar across a bypassed loop, a bolt on
// a short-circuit.
void Marque_boucle(QPainter& p, Boucle b) {
  // Both bypassed states get the same black bar; only the fill colour tells closed (grey) from
  // open (orange).
  if (b == Boucle::Ejectee_fermee || b == Boucle::Ejectee_ouverte) {
    p.setPen(Trait(Noir, 12));
    p.drawLine(QPointF(22, 78), QPointF(78, 22));
  } else if (b == Boucle::Court_circuit) {
    Eclair(p, Jaune);
  }
}

// A loop's state in the colour of the state: a square (General tab) or a
// disc (Surveillance tab); dashed and empty for a loop that does not exist.
void Boucle_forme(QPainter& p, Boucle b, bool rond) {
  // Builds the outline inset by marge on every side. A margin of 8 gives an 84 x 84 shape and a
  // margin of 14 gives 72 x 72.
  auto forme = [rond](qreal marge) {
    QPainterPath c;
    const QRectF r(marge, marge, 100 - 2 * marge, 100 - 2 * marge);
    if (rond)
      c.addEllipse(r);
    else
      c.addRoundedRect(r, 14, 14);
    return c;
  };
  // An absent loop takes the smaller outline, so its 6-wide dashed pen stays well inside the
  // canvas. It returns before any fill or mark.
  if (b == Boucle::Non) {
    QPen t = Trait(Gris, 6);
    t.setDashPattern({2, 2});
    p.setPen(t);
    p.setBrush(Qt::NoBrush);
    p.drawPath(forme(14));
    return;
  }
  // The outline is the state colour at half brightness, so each state keeps one hue.
  p.setPen(Trait(Couleur_boucle(b).darker(200), 7));
  p.setBrush(Couleur_boucle(b));
  p.drawPath(forme(8));
  Marque_boucle(p, b);
}

// These two wrappers give Famille the two-argument drawing it needs for each form.
void Boucle_carre(QPainter& p, Boucle b) { Boucle_forme(p, b, false); }
void Boucle_rond(QPainter& p, Boucle b) { Boucle_forme(p, b, true); }

// Photo screens: a motion detector whose lens shows the state.
void Detecteur(QPainter& p, Boucle b) {
  // The body is a square top whose lower half is closed by two quadratic curves meeting at
  // (50,92).
  p.setPen(Trait(Noir, 4));
  p.setBrush(Blanc);
  QPainterPath corps;
  corps.moveTo(20, 8);
  corps.lineTo(80, 8);
  corps.lineTo(80, 56);
  corps.quadTo(80, 92, 50, 92);
  corps.quadTo(20, 92, 20, 56);
  corps.closeSubpath();
  p.drawPath(corps);
  const QColor c = Couleur_boucle(b);
  // The lens shows the loop state. An absent loop keeps the light grey fill from Couleur_boucle
  // but gets a plain grey rim instead of a darker shade.
  Disque(p, QPointF(50, 58), 22, c, b == Boucle::Non ? Gris : c.darker(200), 4);
  if (b == Boucle::Ejectee_fermee || b == Boucle::Ejectee_ouverte) {
    p.setPen(Trait(Noir, 8));
    p.drawLine(QPointF(32, 76), QPointF(68, 40));
  } else if (b == Boucle::Court_circuit) {
    // Shrinks the bolt onto the lens. After translating to the lens centre, scaling by 0.38 and
    // shifting by -50,-50, the bolt's canvas centre (50,50) lands on (50,58). save and restore
    // undo the transform for the lines that follow.
    p.save();
    p.translate(50, 58);
    p.scale(0.38, 0.38);
    p.translate(-50, -50);
    Eclair(p, Jaune);
    p.restore();
  }
  // Three grey grille lines near the top, drawn last over the body.
  p.setPen(Trait(Gris, 3));
  for (int i = 0; i < 3; ++i) p.drawLine(QPointF(30, 18 + 7 * i), QPointF(70, 18 + 7 * i));
}

// --- Groups and strikes ---------------------------------------------------------

// A padlock: closed and green when armed, open and red when not; a pending
// toggle adds a round-arrow badge.
void Cadenas(QPainter& p, bool arme, bool en_attente) {
  // The fill is green when armed and red when not. The body and keyhole are the same in both
  // states; only the shackle moves.
  const QColor c = arme ? Vert : Rouge;
  p.setPen(Trait(Gris_fonce, 10));
  p.setBrush(Qt::NoBrush);
  if (arme) {
    // Arcs are in sixteenths of a degree, so 180*16 is a half circle opening downward. When armed,
    // the shackle spans x 28 to 72 with both legs down into the body.
    p.drawArc(QRectF(28, 8, 44, 50), 0, 180 * 16);
    p.drawLine(QPointF(28, 33), QPointF(28, 46));
    p.drawLine(QPointF(72, 33), QPointF(72, 46));
  } else {
    // When not armed, the shackle is raised and shifted right with only its right leg, as if swung
    // open.
    p.drawArc(QRectF(48, 2, 44, 50), 0, 180 * 16);
    p.drawLine(QPointF(92, 27), QPointF(92, 40));
  }
  p.setPen(Trait(c.darker(200), 5));
  p.setBrush(c);
  p.drawRoundedRect(QRectF(16, 44, 68, 50), 8, 8);
  Disque(p, QPointF(50, 64), 7, Noir, Noir, 0);
  p.setPen(Trait(Noir, 6));
  p.drawLine(QPointF(50, 66), QPointF(50, 82));
  // The pending badge: a white disc at the lower right, a 270-degree arc starting at 30 degrees,
  // and a triangle head near the arc's upper end.
  if (en_attente) {
    Disque(p, QPointF(78, 78), 20, Blanc, Gris_fonce, 4);
    p.setPen(Trait(Bleu, 6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(66, 66, 24, 24), 30 * 16, 270 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Bleu);
    p.drawPolygon(QPolygonF({QPointF(86, 60), QPointF(94, 74), QPointF(80, 74)}));
  }
}

// Strike of the drawings' doors (15 x 8, magenta key): a plate with its
// bolt out (closed, red) or drawn back (open, green).
void Gache_petite(QPainter& p, bool ouverte) {
  // Drawn in raw pixels of the 15 x 8 picture (toile_100 is false). The whole picture is magenta
  // first, so only the plate and bolt survive when the symbol is copied.
  p.fillRect(QRect(0, 0, 15, 8), Magenta);
  p.fillRect(QRect(0, 1, 11, 6), Noir);
  p.fillRect(QRect(1, 2, 9, 4), ouverte ? Vert : Rouge);
  // Open: a 3-pixel bolt at x 7 to 9, inside the plate. Closed: a 5-pixel bolt at x 10 to 14,
  // sticking out past the plate's right edge into the magenta margin.
  if (ouverte)
    p.fillRect(QRect(7, 3, 3, 2), Noir);
  else
    p.fillRect(QRect(10, 3, 5, 2), Noir);
}

// Strike buttons and photo-screen strikes: a key, green when the strike is
// open.
void Cle(QPainter& p, bool ouverte) {
  // The ring of the key's bow is centred at (30,50) with a white hole. The shank runs to x 94, and
  // two teeth of different lengths hang below it.
  const QColor c = ouverte ? Vert : Gris_fonce;
  p.setPen(Trait(c.darker(160), 5));
  p.setBrush(c);
  p.drawEllipse(QPointF(30, 50), 22, 22);
  p.setBrush(Blanc);
  p.drawEllipse(QPointF(26, 50), 8, 8);
  p.setBrush(c);
  p.drawRect(QRectF(50, 44, 44, 12));
  p.drawRect(QRectF(72, 56, 8, 14));
  p.drawRect(QRectF(86, 56, 8, 18));
}

// --- Heating, water heaters, outputs ------------------------------------------

// Thermometer; niveau 0 to 1 of mercury in colour c.
void Thermometre(QPainter& p, qreal niveau, const QColor& c, qreal x = 50) {
  // Tube and bulb are joined with simplified() so the outline is one stroke with no seam where
  // they meet. x moves the whole thermometer sideways; Thermostat uses 40 to leave room on the
  // right.
  p.setPen(Trait(Noir, 5));
  p.setBrush(Blanc);
  QPainterPath tube;
  tube.addRoundedRect(QRectF(x - 10, 6, 20, 70), 10, 10);
  tube.addEllipse(QPointF(x, 78), 17, 17);
  p.drawPath(tube.simplified());
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawEllipse(QPointF(x, 78), 11, 11);
  // Top of the mercury column, which runs down to the bulb centre at y 78. A level of 0 gives 70,
  // just above the bulb, and a level of 1 gives 14; for example, 0.55 gives 39.2.
  const qreal haut = 70 - 56 * niveau;
  p.drawRect(QRectF(x - 5, haut, 10, 78 - haut));
  // Four scale ticks to the right of the tube, 13 units apart from y 20.
  p.setPen(Trait(Noir, 3));
  for (int i = 0; i < 4; ++i)
    p.drawLine(QPointF(x + 10, 20 + 13 * i), QPointF(x + 16, 20 + 13 * i));
}

// Three lines through the centre at 90, 150 and 210 degrees give six arms. The pen is 0.22·r wide,
// so the flake keeps its proportions at any size.
void Flocon(QPainter& p, QPointF c, qreal r, const QColor& col) {
  p.setPen(Trait(col, r * 0.22));
  for (int i = 0; i < 3; ++i) {
    const qreal a = qDegreesToRadians(60.0 * i + 90);
    const QPointF d(std::cos(a) * r, std::sin(a) * r);
    p.drawLine(c - d, c + d);
  }
}

// Two quadratic curves join the lower left corner to the upper right corner of a 2r square and
// bulge to opposite sides. The line drawn at the end is the midrib, running 70% of the way across.
void Feuille(QPainter& p, QPointF c, qreal r, const QColor& col) {
  QPainterPath f;
  f.moveTo(c + QPointF(-r, r));
  f.quadTo(c + QPointF(-r, -r), c + QPointF(r, -r));
  f.quadTo(c + QPointF(r, r), c + QPointF(-r, r));
  p.setPen(Trait(col.darker(180), r * 0.15));
  p.setBrush(col);
  p.drawPath(f);
  p.drawLine(c + QPointF(-r, r), c + QPointF(r * 0.4, -r * 0.4));
}

// The eight rays run between 1.35·r and 1.8·r, leaving a gap around the disc, which is drawn last
// over their inner ends.
void Soleil(QPainter& p, QPointF c, qreal r, const QColor& col) {
  p.setPen(Trait(col.darker(130), r * 0.22));
  for (int i = 0; i < 8; ++i) {
    const qreal a = qDegreesToRadians(45.0 * i);
    const QPointF d(std::cos(a), std::sin(a));
    p.drawLine(c + d * r * 1.35, c + d * r * 1.8);
  }
  Disque(p, c, r, col, col.darker(140), r * 0.12);
}

// The zone modes drawn by Thermostat.
enum class Regime { Absence, Presence, Confort, Hors_gel, Anti_gaspi };

// The three comfort levels break out of the switch to get level bars. Frost-free and anti-waste
// return early with a flake or a leaf in that place instead.
void Thermostat(QPainter& p, Regime r) {
  switch (r) {
    case Regime::Absence:
      Thermometre(p, 0.2, Bleu, 40);
      break;
    case Regime::Presence:
      Thermometre(p, 0.55, Sarcelle, 40);
      break;
    case Regime::Confort:
      Thermometre(p, 0.9, Rouge, 40);
      break;
    case Regime::Hors_gel:
      Thermometre(p, 0.1, Bleu_clair, 40);
      Flocon(p, QPointF(76, 30), 18, Bleu);
      return;
    case Regime::Anti_gaspi:
      Thermometre(p, 0.4, Aqua, 40);
      Feuille(p, QPointF(76, 32), 16, Vert);
      return;
  }
  // A mark for the level: one to three bars.
  const int n = r == Regime::Absence ? 1 : r == Regime::Presence ? 2 : 3;
  // The bars stack upward from y 76 in steps of 16. Confort has n = 3, giving bars at y 76, 60 and
  // 44.
  p.setPen(Qt::NoPen);
  p.setBrush(Noir);
  for (int i = 0; i < n; ++i) p.drawRect(QRectF(68, 76 - 16 * i, 22, 9));
}

// The outside probe: a half-filled thermometer at x 36, a small sun at the top right and a small
// house below it.
void Sonde_exterieure(QPainter& p) {
  Thermometre(p, 0.5, Rouge, 36);
  Soleil(p, QPointF(76, 28), 10, Jaune);
  p.setPen(Trait(Noir, 4));
  p.setBrush(Gris_clair);
  p.drawPolygon(QPolygonF(
      {QPointF(60, 92), QPointF(60, 70), QPointF(76, 56), QPointF(92, 70), QPointF(92, 92)}));
}

// Water heater: a tank, with heating waves when on.
void Cumulus(QPainter& p, bool marche) {
  // The tank has a warm tint when on. The legs are two lines under the tank.
  p.setPen(Trait(Noir, 5));
  p.setBrush(marche ? QColor(0xff, 0xe0, 0xd0) : Gris_clair);
  p.drawRoundedRect(QRectF(24, 6, 52, 78), 20, 12);
  p.drawLine(QPointF(38, 84), QPointF(38, 96));
  p.drawLine(QPointF(62, 84), QPointF(62, 96));
  // Three S-shaped cubic waves rise from y 70 to 32, at x 36, 50 and 64. When off, a single grey
  // level line is drawn instead.
  if (marche) {
    p.setPen(Trait(Rouge, 6));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
      QPainterPath o;
      const qreal x = 36 + 14 * i;
      o.moveTo(x, 70);
      o.cubicTo(x - 8, 58, x + 8, 46, x, 32);
      p.drawPath(o);
    }
  } else {
    p.setPen(Trait(Gris_fonce, 4));
    p.drawLine(QPointF(36, 62), QPointF(64, 62));
  }
}

// On/off switch.
void Interrupteur(QPainter& p, bool marche) {
  // A rounded track with the white knob at x 72 when on and x 28 when off. The track is green or
  // grey.
  const QColor c = marche ? Vert : Gris;
  p.setPen(Trait(c.darker(200), 5));
  p.setBrush(c);
  p.drawRoundedRect(QRectF(6, 28, 88, 44), 22, 22);
  Disque(p, QPointF(marche ? 72 : 28, 50), 17, Blanc, Gris_fonce, 4);
}

void Ampoule(QPainter& p, bool allumee) {
  // Seven rays at 180 to 360 degrees in steps of 30. Because y grows downward, these fan over the
  // upper half of the bulb, 36 to 46 units from (50,40).
  if (allumee) {
    p.setPen(Trait(Orange, 6));
    for (int i = 0; i < 7; ++i) {
      const qreal a = qDegreesToRadians(180.0 + 30.0 * i);
      const QPointF d(std::cos(a), std::sin(a));
      p.drawLine(QPointF(50, 40) + d * 36, QPointF(50, 40) + d * 46);
    }
  }
  // The glass is four cubic curves from the left of the base, round over the top, down to the
  // right of the base.
  QPainterPath b;
  b.moveTo(38, 66);
  b.cubicTo(38, 56, 24, 52, 24, 38);
  b.cubicTo(24, 22, 36, 12, 50, 12);
  b.cubicTo(64, 12, 76, 22, 76, 38);
  b.cubicTo(76, 52, 62, 56, 62, 66);
  b.closeSubpath();
  p.setPen(Trait(Noir, 5));
  p.setBrush(allumee ? Jaune : Gris_clair);
  p.drawPath(b);
  // A grey cap under the glass, with two thread lines and a contact line beneath it.
  p.setBrush(Gris);
  p.drawRoundedRect(QRectF(38, 66, 24, 18), 3, 3);
  p.drawLine(QPointF(38, 72), QPointF(62, 72));
  p.drawLine(QPointF(38, 78), QPointF(62, 78));
  p.drawLine(QPointF(44, 88), QPointF(56, 88));
}

// Shutter: raised with an arrow up (on), lowered with an arrow down (off).
void Persienne(QPainter& p, bool haut) {
  // The window pane is drawn first, then the slats over it.
  p.setPen(Trait(Noir, 5));
  p.setBrush(Bleu_clair);
  p.drawRect(QRectF(8, 8, 60, 84));
  // 3 slats when raised and 9 when lowered; 9 slats of 9.33 cover the 84-unit height. The frame is
  // drawn again afterwards so the slat edges don't hide it.
  const int lames = haut ? 3 : 9;
  p.setBrush(Gris_clair);
  p.setPen(Trait(Gris_fonce, 3));
  for (int i = 0; i < lames; ++i) p.drawRect(QRectF(8, 8 + 9.33 * i, 60, 9.33));
  p.setPen(Trait(Noir, 5));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(8, 8, 60, 84));
  // The arrow beside the window points up in green when raised and down in blue when lowered.
  if (haut)
    Fleche(p, QPointF(84, 84), QPointF(84, 14), Vert, 9, 22);
  else
    Fleche(p, QPointF(84, 16), QPointF(84, 86), Bleu, 9, 22);
}

// A play triangle on a disc, green when active and grey otherwise.
void Scenario(QPainter& p, bool actif) {
  const QColor c = actif ? Vert : Gris;
  Disque(p, QPointF(50, 50), 42, c, c.darker(200), 6);
  p.setPen(Qt::NoPen);
  p.setBrush(Blanc);
  p.drawPolygon(QPolygonF({QPointF(38, 28), QPointF(74, 50), QPointF(38, 72)}));
}

// --- Weather ------------------------------------------------------------------

void Girouette(QPainter& p, int secteur) {
  // The dial is a pale disc with a grey rim.
  Disque(p, QPointF(50, 50), 44, QColor(0xf4, 0xf6, 0xf8), Gris, 4);
  p.save();
  p.translate(50, 50);
  // Before rotation, the red tip points up (0,-40). Qt rotates clockwise on screen, so sector 0
  // points up, 2 points right and 4 points down, matching the order of the names in Dessins.
  p.rotate(45.0 * secteur);
  p.setPen(Trait(Noir, 3));
  p.setBrush(Gris_fonce);
  p.drawPolygon(QPolygonF({QPointF(0, 40), QPointF(9, 0), QPointF(-9, 0)}));
  p.setBrush(Rouge);
  p.drawPolygon(QPolygonF({QPointF(0, -40), QPointF(9, 0), QPointF(-9, 0)}));
  p.restore();
  // The hub disc is drawn after restore, unrotated, over the needle's centre.
  Disque(p, QPointF(50, 50), 5, Noir, Noir, 0);
}

// seuil 0 is a full sun and 1 is a setting sun. Any other value draws night.
void Cellule(QPainter& p, int seuil) {
  if (seuil == 0) {
    Soleil(p, QPointF(50, 50), 22, Jaune);
  } else if (seuil == 1) {
    // The clip keeps only the part of the sun above y 66, so it appears to sink behind the horizon
    // line drawn next.
    p.save();
    p.setClipRect(QRectF(0, 0, 100, 66));
    Soleil(p, QPointF(50, 66), 24, Orange);
    p.restore();
    p.setPen(Trait(Gris_fonce, 6));
    p.drawLine(QPointF(6, 68), QPointF(94, 68));
    p.setPen(Trait(Orange.darker(150), 4));
    p.drawLine(QPointF(26, 82), QPointF(74, 82));
  } else {
    Disque(p, QPointF(50, 50), 44, QColor(0x1a, 0x23, 0x5a), QColor(0x0d, 0x12, 0x30), 4);
    // The crescent is a disc minus an offset disc. The two small white dots are stars.
    QPainterPath lune;
    lune.addEllipse(QPointF(50, 50), 24, 24);
    QPainterPath ombre;
    ombre.addEllipse(QPointF(62, 42), 22, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf5, 0xe6, 0x8c));
    p.drawPath(lune.subtracted(ombre));
    p.setBrush(Blanc);
    p.drawEllipse(QPointF(72, 66), 3, 3);
    p.drawEllipse(QPointF(30, 26), 2.5, 2.5);
  }
}

// The sun is violet for strong UV and yellow otherwise. The label follows the same choice, in a
// darker violet or dark grey.
void Ultraviolet(QPainter& p, bool fort) {
  Soleil(p, QPointF(50, 42), 22, fort ? Violet : Jaune);
  QFont f(QStringLiteral("DejaVu Sans"));
  // The pixel size is in canvas units. On a 40-pixel picture the 0.4 scale makes the text about 11
  // pixels high.
  f.setPixelSize(28);
  f.setBold(true);
  p.setFont(f);
  p.setPen(fort ? Violet.darker(150) : Gris_fonce);
  p.drawText(QRectF(0, 70, 100, 30), Qt::AlignCenter, QStringLiteral("UV"));
}

// A house: back to the gallery of the photo screens.
void Maison(QPainter& p) {
  // The roof is drawn before the walls, so the walls' top edge covers the roof's base line. The
  // blue door is drawn last.
  QPainterPath toit;
  toit.moveTo(50, 8);
  toit.lineTo(94, 48);
  toit.lineTo(6, 48);
  toit.closeSubpath();
  p.setPen(Trait(Rouge_fonce, 4));
  p.setBrush(Rouge);
  p.drawPath(toit);
  p.setPen(Trait(Gris_fonce, 4));
  p.setBrush(Jaune.lighter(130));
  p.drawRect(QRectF(18, 48, 64, 44));
  p.setBrush(Bleu);
  p.drawRect(QRectF(42, 64, 16, 28));
}

// A mast on a foot, with three arms 120 degrees apart starting straight up.
void Anemometre(QPainter& p, bool vent) {
  p.setPen(Trait(Noir, 6));
  p.drawLine(QPointF(50, 42), QPointF(50, 94));
  p.drawLine(QPointF(36, 94), QPointF(64, 94));
  for (int i = 0; i < 3; ++i) {
    const qreal a = qDegreesToRadians(120.0 * i - 90);
    // The arm ends lie on a flattened ellipse, 30 across and 14 high, which tilts the cups in
    // perspective.
    const QPointF bout = QPointF(50, 34) + QPointF(std::cos(a) * 30, std::sin(a) * 14);
    p.setPen(Trait(Noir, 4));
    p.drawLine(QPointF(50, 34), bout);
    Disque(p, bout, 9, vent ? Bleu : Gris, Noir, 3);
  }
  // With wind, the cups turn blue and three speed lines are added on either side.
  if (vent) {
    p.setPen(Trait(Bleu, 5));
    p.drawLine(QPointF(4, 62), QPointF(34, 62));
    p.drawLine(QPointF(10, 74), QPointF(40, 74));
    p.drawLine(QPointF(66, 62), QPointF(96, 62));
  }
}

// --- Heating curves (160 x 110, plain colours) --------------------------------

// Flow temperature of curve c for the outdoor temperature t: a straight line
// through 20 °C / 20 °C, capped at 90 °C.
double Depart(int c, double t) {
  // Slope per curve number; index 0 gives a flat line. Curve 3 at -10 °C gives 20 + 1.2·30 = 56
  // °C. Curve 7 at -30 °C would give 195 and is capped at 90. At 20 °C every curve gives 20.
  static const double pentes[8] = {0, 0.5, 0.8, 1.2, 1.6, 2.0, 2.7, 3.5};
  return std::min(90.0, 20.0 + pentes[c] * (20.0 - t));
}

// Drawn in pixels (toile_100 is false) on a white picture. The lambdas map the axes, so the curve
// and grid share one scale.
void Courbe_chauffe(QPainter& p, int c) {
  p.fillRect(QRect(0, 0, 160, 110), Blanc);
  auto x = [](double t) { return 10.0 + (t + 30.0) * 2.6; };  // -30..20 -> 10..140
  auto y = [](double d) { return 95.0 - (d - 20.0) * 1.2; };  // 20..90 -> 95..11
  p.setPen(QColor(0xc0, 0xc0, 0xc0));
  // Light grid lines: flow temperatures every 10 °C from 30 to 90, and outdoor temperatures -20 to
  // 10. The black axes at -30 °C and 20 °C are drawn over them.
  for (int d = 30; d <= 90; d += 10) p.drawLine(QPointF(x(-30), y(d)), QPointF(x(20), y(d)));
  for (int t = -20; t <= 10; t += 10) p.drawLine(QPointF(x(t), y(20)), QPointF(x(t), y(90)));
  p.setPen(Qt::black);
  p.drawLine(QPointF(x(-30), y(20)), QPointF(x(20), y(20)));
  p.drawLine(QPointF(x(-30), y(20)), QPointF(x(-30), y(90)));
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(8);
  // Text smoothing is switched off so the labels keep plain colours on the white-keyed picture.
  f.setStyleStrategy(QFont::NoAntialias);
  p.setFont(f);
  for (int t = -30; t <= 20; t += 10)
    p.drawText(QRectF(x(t) - 12, 97, 24, 10), Qt::AlignCenter, QString::number(t));
  for (int d = 20; d <= 90; d += 20)
    p.drawText(QRectF(142, y(d) - 5, 18, 10), Qt::AlignLeft | Qt::AlignVCenter, QString::number(d));
  // The curve is a 2-pixel red polyline.
  p.setPen(QPen(QColor(0xff, 0, 0), 2));
  QPolygonF courbe;
  // Sampled every 0.5 °C from -30, giving 101 points. The small slack above 20 keeps the last
  // sample at exactly 20 inside the loop.
  for (double t = -30; t <= 20.0001; t += 0.5) courbe << QPointF(x(t), y(Depart(c, t)));
  p.drawPolyline(courbe);
  // The title in the lower left corner, which no curve crosses.
  f.setPixelSize(10);
  // The title reuses the label font at 10 pixels, bold and blue.
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(0, 0, 0xff));
  p.drawText(QRectF(13, 82, 80, 12), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Courbe N° %1").arg(c));
}

// --- Legends of the drawings (65 x 17 and 65 x 81) ----------------------------

void Legende(QPainter& p, const std::function<void(QPainter&)>& symbole, const QColor& fond) {
  // White fill, then a frame drawn as 64 x 16 so that, with its one-pixel pen, it fits the 65 x 17
  // picture.
  p.fillRect(QRect(0, 0, 65, 17), Blanc);
  p.setPen(Gris_fonce);
  p.setBrush(fond);
  p.drawRect(QRect(0, 0, 64, 16));
  p.save();
  // The symbol is a 100-canvas drawing scaled by 0.17 to about 17 pixels and shifted 24 pixels
  // right, so it covers about x 24 to 41 inside the frame.
  p.translate(24, 0);
  p.scale(0.17, 0.17);
  symbole(p);
  p.restore();
}

// Three thermometers stacked in a 65 x 81 picture, drawn without smoothing.
void Legende_sonde(QPainter& p) {
  p.fillRect(QRect(0, 0, 65, 81), Blanc);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QColor niveaux[3] = {Bleu, Sarcelle, Rouge};
  for (int i = 0; i < 3; ++i) {
    // y = 4 + 26·(2-i) puts i = 0 at the bottom (y 56) and i = 2 at the top (y 4). Thermometer i
    // holds i+1 level blocks from its base, so the top one shows blue, teal and red.
    const int y = 4 + 26 * (2 - i);
    p.setPen(Noir);
    p.setBrush(Blanc);
    p.drawRect(QRect(26, y, 12, 22));
    p.setPen(Qt::NoPen);
    for (int k = 0; k <= i; ++k) {
      p.setBrush(niveaux[k]);
      p.drawRect(QRect(29, y + 15 - 6 * k, 7, 5));
    }
  }
}

// --- Drawings' symbols (30 x 30, magenta key) and pictures (white key) --------

// Background: a disc of the state colour.
void Fond_dessin(QPainter& p, const QColor& c) {
  // A 30 x 30 white square with a disc 27 pixels across in the state colour and a darker rim.
  p.fillRect(QRect(0, 0, 30, 30), Blanc);
  p.setPen(c.darker(160));
  p.setBrush(c);
  p.drawEllipse(QRect(1, 1, 27, 27));
}

enum class Symbole { Gaz, Incendie, Inondation, Humidite, Ultraviolet, Crepuscule };

// A detector's or probe's symbol, black on white.
void Symbole_point(QPainter& p, Symbole genre) {
  // The magenta fill is the key. The symbol uses only pure black and white, and Dessine turns
  // smoothing off for magenta pictures, so no edge pixel is a blend.
  p.fillRect(QRect(0, 0, 30, 30), Magenta);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  switch (genre) {
    // Each case draws its symbol in the 30 x 30 pixel grid; the comment on each case names the
    // shape.
    case Symbole::Gaz:  // a bottle
      p.drawRect(QRect(10, 9, 10, 15));
      p.drawRect(QRect(13, 5, 4, 4));
      p.setBrush(Qt::black);
      p.drawRect(QRect(12, 14, 6, 2));
      break;
    case Symbole::Incendie:  // a flame
      p.drawPolygon(QPolygon({QPoint(15, 4), QPoint(21, 14), QPoint(21, 21), QPoint(17, 25),
                              QPoint(13, 25), QPoint(9, 21), QPoint(9, 14), QPoint(12, 17)}));
      break;
    case Symbole::Inondation:  // a drop over waves
      p.drawPolygon(QPolygon({QPoint(15, 4), QPoint(20, 12), QPoint(20, 16), QPoint(17, 19),
                              QPoint(13, 19), QPoint(10, 16), QPoint(10, 12)}));
      p.drawLine(QPoint(6, 23), QPoint(24, 23));
      p.drawLine(QPoint(6, 26), QPoint(24, 26));
      break;
    case Symbole::Humidite:  // a drop with "%"
      p.drawPolygon(QPolygon({QPoint(15, 3), QPoint(22, 13), QPoint(22, 19), QPoint(18, 24),
                              QPoint(12, 24), QPoint(8, 19), QPoint(8, 13)}));
      p.drawPoint(12, 14);
      p.drawPoint(18, 20);
      p.drawLine(QPoint(18, 13), QPoint(12, 21));
      break;
    case Symbole::Ultraviolet:  // a sun
      p.drawEllipse(QRect(10, 10, 10, 10));
      for (const QLine& rayon :
           {QLine(15, 3, 15, 7), QLine(15, 23, 15, 27), QLine(3, 15, 7, 15), QLine(23, 15, 27, 15),
            QLine(6, 6, 8, 8), QLine(24, 6, 22, 8), QLine(6, 24, 8, 22), QLine(24, 24, 22, 22)})
        p.drawLine(rayon);
      break;
    case Symbole::Crepuscule:  // half a sun on the horizon
      p.drawChord(QRect(7, 9, 16, 16), 0, 180 * 16);
      p.drawLine(QPoint(4, 17), QPoint(26, 17));
      p.drawLine(QPoint(15, 3), QPoint(15, 6));
      p.drawLine(QPoint(5, 8), QPoint(7, 10));
      p.drawLine(QPoint(25, 8), QPoint(23, 10));
      break;
  }
}

// Thermometer outline around the level rectangles that the renderer fills
// (tube x 13-16, y 4-20; bulb x 10-19, y 21-26).
void Symbole_sonde_t(QPainter& p) {
  // Only the outline is drawn; the inside stays magenta so the level rectangles can be filled
  // there. Segment by segment, the tube (x 12 to 17) widens into the bulb (x 9 to 20) and closes
  // at y 27.
  p.fillRect(QRect(0, 0, 30, 30), Magenta);
  p.setPen(Qt::black);
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPoint(12, 3), QPoint(17, 3));
  p.drawLine(QPoint(12, 3), QPoint(12, 20));
  p.drawLine(QPoint(17, 3), QPoint(17, 20));
  p.drawLine(QPoint(12, 20), QPoint(9, 22));
  p.drawLine(QPoint(17, 20), QPoint(20, 22));
  p.drawLine(QPoint(9, 22), QPoint(9, 26));
  p.drawLine(QPoint(20, 22), QPoint(20, 26));
  p.drawLine(QPoint(9, 26), QPoint(11, 27));
  p.drawLine(QPoint(20, 26), QPoint(18, 27));
  p.drawLine(QPoint(11, 27), QPoint(18, 27));
  // Scale ticks at y 6, 10, 14 and 18, on the right of the tube.
  for (int y = 6; y <= 18; y += 4) p.drawLine(QPoint(19, y), QPoint(21, y));
}

// Water heater: the renderer draws the round tank and its waves above; the
// symbol adds the pipes and the tap below.
void Symbole_cumulus(QPainter& p) {
  // Two black pipes down from y 18, two feet at y 24, and a one-pixel bar across at y 17, all on
  // the magenta key.
  p.fillRect(QRect(0, 0, 30, 30), Magenta);
  p.setPen(Qt::black);
  p.setBrush(Qt::black);
  p.drawRect(QRect(10, 18, 2, 7));
  p.drawRect(QRect(18, 18, 2, 7));
  p.drawRect(QRect(8, 24, 6, 2));
  p.drawRect(QRect(16, 24, 6, 2));
  p.fillRect(QRect(7, 17, 16, 1), Qt::black);
}

// A 25 x 25 plain picture: a green or grey socket face with two pin holes and an earth slot.
void Prise(QPainter& p, bool marche) {
  p.fillRect(QRect(0, 0, 25, 25), Blanc);
  p.setPen(Qt::black);
  p.setBrush(marche ? QColor(0, 0xc0, 0) : QColor(0xc0, 0xc0, 0xc0));
  p.drawEllipse(QRect(1, 1, 22, 22));
  p.setBrush(Qt::black);
  p.drawEllipse(QRect(6, 10, 4, 4));
  p.drawEllipse(QRect(15, 10, 4, 4));
  p.drawRect(QRect(11, 3, 2, 3));
}

// A 30 x 30 bulb on a grey base. When lit, the bulb is yellow and has four orange rays.
void Eclairage(QPainter& p, bool allume) {
  p.fillRect(QRect(0, 0, 30, 30), Blanc);
  p.setPen(Qt::black);
  p.setBrush(allume ? QColor(0xff, 0xff, 0) : QColor(0xc0, 0xc0, 0xc0));
  p.drawEllipse(QRect(7, 3, 16, 16));
  p.setBrush(QColor(0x80, 0x80, 0x80));
  p.drawRect(QRect(11, 19, 8, 6));
  if (allume) {
    p.setPen(QColor(0xff, 0x80, 0));
    p.drawLine(QPoint(2, 11), QPoint(5, 11));
    p.drawLine(QPoint(25, 11), QPoint(28, 11));
    p.drawLine(QPoint(4, 3), QPoint(6, 5));
    p.drawLine(QPoint(26, 3), QPoint(24, 5));
  }
}

// --- Welcome picture and logo -------------------------------------------------

void Maison(QPainter& p, const QColor& mur, const QColor& toit, const QColor& trait, qreal l) {
  // A house outline with the wall, roof and line colours and the line width chosen by the caller.
  // Logo and Accueil use it; the wall is drawn first and the roof over it.
  p.setPen(Trait(trait, l));
  p.setBrush(mur);
  p.drawRect(QRectF(22, 46, 56, 44));
  p.setBrush(toit);
  p.drawPolygon(QPolygonF({QPointF(12, 50), QPointF(50, 14), QPointF(88, 50)}));
}

// Access: a remote keypad (12 keys and 'A'), a badge reader with its badge,
// a fingerprint reader.
void Boitier(QPainter& p) {
  // The shared reader casing: a grey rounded box taking most of the canvas, drawn under each
  // access device.
  p.setPen(Trait(Gris_fonce, 2));
  p.setBrush(Gris_clair);
  p.drawRoundedRect(QRectF(14, 4, 72, 92), 8, 8);
}

// The green band near the top is the display. The keys form a 4 x 3 grid of 14 x 12 keys, 18 apart
// across and 16 apart down from (24,30); for example the 'A' key sits at (60,78).
void Clavier(QPainter& p) {
  Boitier(p);
  p.setBrush(QColor(0x30, 0x60, 0x30));
  p.drawRect(QRectF(22, 10, 56, 14));
  static const char* const touches[4][3] = {
      {"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"*", "0", "A"}};
  // The 8-pixel font is in canvas units. On the 168 x 240 picture the scale is 1.68 across and 2.4
  // down, so the key labels come out stretched vertically.
  QFont f = p.font();
  f.setPixelSize(8);
  f.setBold(true);
  p.setFont(f);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) {
      const QRectF t(24 + 18 * c, 30 + 16 * r, 14, 12);
      p.setPen(Trait(Gris_fonce, 1));
      p.setBrush(Blanc);
      p.drawRoundedRect(t, 2, 2);
      p.setPen(Noir);
      p.drawText(t, Qt::AlignCenter, QString::fromLatin1(touches[r][c]));
    }
}

// Three arcs of radius 10, 16 and 22 from 30 to 150 degrees spread upward from the reader dot at
// (50,40). The badge card sits below, and a small green light sits at the top.
void Lecteur_badge(QPainter& p) {
  Boitier(p);
  p.setPen(Trait(Gris, 2));
  p.setBrush(Qt::NoBrush);
  for (int r = 10; r <= 22; r += 6)
    p.drawArc(QRectF(50 - r, 40 - r, 2 * r, 2 * r), 30 * 16, 120 * 16);
  Disque(p, QPointF(50, 40), 4, Gris_fonce, Gris_fonce, 1);
  p.setPen(Trait(Bleu, 2));
  p.setBrush(Bleu_clair);
  p.drawRoundedRect(QRectF(28, 60, 44, 28), 4, 4);
  Disque(p, QPointF(40, 74), 5, Blanc, Bleu, 1.5);
  Disque(p, QPointF(50, 18), 3, Vert, Vert_fonce, 1);
}

// A dark sensor window holding four concentric ellipses, radius 4 to 16 in steps of 4. Each
// ellipse is 1.6·r wide and 2·r tall, centred at (50,57).
void Lecteur_empreinte(QPainter& p) {
  Boitier(p);
  p.setPen(Trait(Gris_fonce, 2));
  p.setBrush(QColor(0x40, 0x48, 0x50));
  p.drawRoundedRect(QRectF(28, 30, 44, 54), 10, 10);
  p.setPen(Trait(Aqua, 1.5));
  p.setBrush(Qt::NoBrush);
  for (int r = 4; r <= 18; r += 4) p.drawEllipse(QRectF(50 - r * 0.8, 57 - r, 1.6 * r, 2 * r));
  Disque(p, QPointF(50, 18), 3, Vert, Vert_fonce, 1);
}

// Network cameras of the camera help window: a fixed box camera, a small
// fixed camera, a fixed dome and a motorised dome.
void Objectif(QPainter& p, QPointF c, qreal r) {
  // A lens of three discs: the barrel, the darker glass at 0.6·r, and a pale highlight offset up
  // and to the left.
  Disque(p, c, r, Gris_fonce, Noir, 2);
  Disque(p, c, r * 0.6, QColor(0x20, 0x30, 0x48), Noir, 1);
  Disque(p, c + QPointF(-r * 0.2, -r * 0.2), r * 0.18, Bleu_clair, Bleu_clair, 1);
}

// modele 0 to 2 are the box, small and fixed-dome cameras. Any other value draws the motorised
// dome.
void Camera_modele(QPainter& p, int modele) {
  p.setPen(Trait(Gris_fonce, 2));
  switch (modele) {
    case 0:  // box camera on its arm
      p.setBrush(Gris_clair);
      p.drawRect(QRectF(44, 60, 12, 30));
      p.drawRect(QRectF(30, 86, 40, 8));
      p.setBrush(Blanc);
      p.drawRoundedRect(QRectF(16, 24, 68, 38), 6, 6);
      Objectif(p, QPointF(38, 43), 13);
      Disque(p, QPointF(70, 32), 3, Vert, Vert_fonce, 1);
      break;
    case 1:  // small fixed camera
      p.setBrush(Gris_clair);
      p.drawRoundedRect(QRectF(26, 14, 48, 72), 10, 10);
      Objectif(p, QPointF(50, 44), 15);
      Disque(p, QPointF(50, 74), 3, Vert, Vert_fonce, 1);
      break;
    case 2:  // fixed dome on the ceiling
      p.setBrush(Gris_clair);
      p.drawRect(QRectF(12, 30, 76, 10));
      p.setBrush(QColor(0x40, 0x48, 0x58, 0xc0));
      // The dome is the lower half of an ellipse: the chord runs from 180 degrees through a
      // further 180, under its ceiling plate. Its fill is semi-transparent.
      p.drawChord(QRectF(22, 14, 56, 60), 180 * 16, 180 * 16);
      Objectif(p, QPointF(50, 52), 10);
      break;
    default:  // motorised dome with its arrows
      p.setBrush(Gris_clair);
      p.drawRect(QRectF(20, 14, 60, 14));
      p.setBrush(QColor(0x30, 0x38, 0x48, 0xd0));
      p.drawEllipse(QRectF(24, 22, 52, 52));
      Objectif(p, QPointF(50, 52), 11);
      // Three small orange arrows at the bottom show that the dome can move left, right and tilt.
      Fleche(p, QPointF(14, 84), QPointF(4, 84), Orange, 2, 4);
      Fleche(p, QPointF(86, 84), QPointF(96, 84), Orange, 2, 4);
      Fleche(p, QPointF(50, 84), QPointF(50, 96), Orange, 2, 4);
      break;
  }
}

void Logo(QPainter& p) {
  // A vertical blue gradient fills the rounded square.
  QLinearGradient g(0, 0, 0, 100);
  g.setColorAt(0, QColor(0x2a, 0x7a, 0xd8));
  g.setColorAt(1, QColor(0x12, 0x3e, 0x80));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(QRectF(2, 2, 96, 96), 18, 18);
  // The whole house is white.
  Maison(p, Blanc, Blanc, Blanc, 2);
  // The door is painted in the gradient's bottom colour, so it reads as a cut-out in the house. A
  // green dot sits at the upper right.
  p.setBrush(QColor(0x12, 0x3e, 0x80));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(42, 64, 16, 26));
  Disque(p, QPointF(72, 34), 7, QColor(0x5c, 0xe0, 0x6a), Blanc, 2);
}

void Accueil(QPainter& p) {
  // Drawn on a 640 x 400 layout in pixels. Dessins shifts it so only the part holding the drawing
  // and text is kept.
  const QRectF r(0, 0, 640, 400);
  p.fillRect(r, QColor(0xd8, 0xe9, 0xec));  // the pages' window colour
  p.save();
  // The house is drawn at 2.6 times its canvas size, starting at (40,70). The windows, door,
  // central box and arcs after it share that scale until restore.
  p.translate(40, 70);
  p.scale(2.6, 2.6);
  Maison(p, Blanc, QColor(0xc6, 0x4b, 0x3a), Gris_fonce, 2.5);
  p.setPen(Trait(Gris_fonce, 2));
  p.setBrush(Bleu_clair);
  p.drawRect(QRectF(30, 56, 14, 12));
  p.drawRect(QRectF(56, 56, 14, 12));
  p.setBrush(QColor(0x7a, 0x52, 0x34));
  p.drawRect(QRectF(44, 70, 12, 20));
  // The central unit on the wall, its links to the house.
  p.setBrush(Gris_clair);
  p.drawRoundedRect(QRectF(92, 58, 14, 20), 2, 2);
  Disque(p, QPointF(99, 65), 2, Vert, Vert, 0);
  p.setPen(Trait(Bleu, 1.6));
  p.setBrush(Qt::NoBrush);
  // Three arcs around the central's light, of radius 6, 12 and 18, from 40 to 140 degrees, as
  // signals rising from it.
  for (int i = 1; i <= 3; ++i)
    p.drawArc(QRectF(99 - 6 * i, 56 - 6 * i, 12 * i, 12 * i), 40 * 16, 100 * 16);
  p.restore();
  // The title and welcome lines are drawn after restore, in unscaled pixels to the right of the
  // house.
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(54);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(0x20, 0x30, 0x40));
  p.drawText(QRectF(330, 120, 300, 70), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Brivane"));
  f.setPixelSize(24);
  f.setBold(false);
  p.setFont(f);
  p.setPen(QColor(0x40, 0x55, 0x6a));
  p.drawText(QRectF(332, 190, 300, 40), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Bienvenue"));
}

// --- The list ---------------------------------------------------------------------

// State pictures come in families: each state (a name suffix) drawn in each
// form (a name prefix and a size), e.g. IMG_LED_ON and IMG_PP_LED_ON.
template <class Etat>
struct Forme {
  // Prepended to each state's suffix to form the picture name.
  const char* prefixe;
  // Width and height in pixels; every family picture is square.
  int taille;
  // Draws one state on the 100 canvas.
  std::function<void(QPainter&, Etat)> trace;
};

// The outer loop runs over forms and the inner one over states, so names come out grouped by form.
// For example, form "IMG_PP_LED_" with state "ON" gives IMG_PP_LED_ON at 40 x 40.
template <class Etat>
void Famille(std::vector<Dessin>& d, std::initializer_list<std::pair<const char*, Etat>> etats,
             std::initializer_list<Forme<Etat>> formes) {
  for (const Forme<Etat>& f : formes)
    for (const auto& [suffixe, etat] : etats) {
      // The drawing and the state are copied into the lambda. The initializer lists end with the
      // call, while the Dessin stored in d lives on.
      auto trace = f.trace;
      const Etat e = etat;
      d.push_back({QString::fromLatin1(f.prefixe) + QString::fromLatin1(suffixe),
                   QSize(f.taille, f.taille), Fond::Transparent,
                   [trace, e](QPainter& p) { trace(p, e); }, true});
    }
}

// Builds the list in one place. The order here is the order the files are written; the resource
// file is sorted separately in main.
std::vector<Dessin> Dessins() {
  std::vector<Dessin> d;
  // Unless a caller passes toile = false, the picture is drawn on the 100 canvas.
  auto ajoute = [&d](const QString& nom, int l, int h, Fond fond,
                     std::function<void(QPainter&)> trace, bool toile = true) {
    d.push_back({nom, QSize(l, h), fond, std::move(trace), toile});
  };
  const auto T = Fond::Transparent;

  // Tool bar link button.
  ajoute("IMG_COMM_REPOS", 24, 24, T, [](QPainter& p) { Communication(p, 0); });
  // The three link states differ only in the sens passed to Communication.
  ajoute("IMG_COMM_PC_OXLO", 24, 24, T, [](QPainter& p) { Communication(p, 1); });
  ajoute("IMG_COMM_OXLO_PC", 24, 24, T, [](QPainter& p) { Communication(p, -1); });

  // Tool bar file buttons and the two transmit buttons.
  ajoute("IMG_OUTIL_NOUVEAU", 24, 24, T, [](QPainter& p) { Page_blanche(p); });
  ajoute("IMG_OUTIL_OUVRIR", 24, 24, T, [](QPainter& p) { Dossier(p); });
  ajoute("IMG_OUTIL_ENREGISTRER", 24, 24, T, [](QPainter& p) { Disquette(p); });
  // Transmit is a single upward green arrow on the 100 canvas.
  ajoute("IMG_OUTIL_TRANSMETTRE", 24, 24, T,
         [](QPainter& p) { Fleche(p, QPointF(50, 92), QPointF(50, 8), Vert, 12, 40); });

  using Lampe = std::function<void(QPainter&, bool)>;

  // Lights: red (on, heating), blue (off, cooling), dark (inactive).
  Famille<QColor>(d, {{"ON", Rouge}, {"OFF", Bleu}, {"INV", Gris_fonce}},
                  {{"IMG_LED_", 16, Led}, {"IMG_PP_LED_", 40, Led}});

  // Loops: open, closed, bypassed, absent, short-circuited tamper.
  using B = Boucle;
  // Note that "ON" maps to an open loop (red) and "OFF" to a closed one (green). Five states in
  // three forms give 15 pictures.
  Famille<B>(d,
             {{"ON", B::Ouverte},
              {"OFF", B::Fermee},
              {"EJECT_ON", B::Ejectee_ouverte},
              {"EJECT_OFF", B::Ejectee_fermee},
              {"NON", B::Non}},
             {{"IMG_BC_", 16, Boucle_carre},
              {"IMG_BC_SURV_", 16, Boucle_rond},
              {"IMG_PP_BC_", 40, Detecteur}});
  // The short-circuit state is added separately because its suffix differs by form: AP_CC for the
  // two 16-pixel forms and CC for the 40-pixel detector.
  Famille<B>(d, {{"AP_CC", B::Court_circuit}},
             {{"IMG_BC_", 16, Boucle_carre}, {"IMG_BC_SURV_", 16, Boucle_rond}});
  Famille<B>(d, {{"CC", B::Court_circuit}}, {{"IMG_PP_BC_", 40, Detecteur}});

  // Groups: armed or not, and the same while a toggle awaits the central.
  const auto cadenas = [](QPainter& p, std::pair<bool, bool> e) { Cadenas(p, e.first, e.second); };
  // Four states in two sizes give eight padlocks. The _BIS names are the pending-toggle variants
  // with the badge.
  Famille<std::pair<bool, bool>>(d,
                                 {{"EN_SURV", {true, false}},
                                  {"HORS_SURV", {false, false}},
                                  {"EN_SURV_BIS", {true, true}},
                                  {"HORS_SURV_BIS", {false, true}}},
                                 {{"IMG_GRP_", 24, cadenas}, {"IMG_PP_GRP_", 40, cadenas}});

  // Strikes.
  ajoute(
      "IMG_GACHE_ON", 15, 8, Fond::Magenta, [](QPainter& p) { Gache_petite(p, true); }, false);
  ajoute(
      "IMG_GACHE_OFF", 15, 8, Fond::Magenta, [](QPainter& p) { Gache_petite(p, false); }, false);
  // The ON/OFF pair is shared by the strike, water-heater, output and scenario families that
  // follow.
  const std::initializer_list<std::pair<const char*, bool>> marche = {{"ON", true}, {"OFF", false}};
  Famille<bool>(d, marche, {{"IMG_GACHE_SURV_", 16, Cle}, {"IMG_PP_GACHE_", 40, Cle}});

  // Zones.
  using R = Regime;
  // Five modes in two sizes give ten thermostat pictures.
  Famille<R>(d,
             {{"ABS", R::Absence},
              {"PRE", R::Presence},
              {"CONF", R::Confort},
              {"HG", R::Hors_gel},
              {"ANTI_GASPI", R::Anti_gaspi}},
             {{"IMG_THERM_", 32, Thermostat}, {"IMG_PP_THERM_", 40, Thermostat}});
  // A single picture for the outside probe, with no smaller form.
  ajoute("IMG_PP_THERM_11", 40, 40, T, [](QPainter& p) { Sonde_exterieure(p); });

  // Water heaters and outputs.
  Famille<bool>(d, marche,
                {{"IMG_ECS_", 32, Lampe(Cumulus)},
                 {"IMG_PP_ECS_", 40, Lampe(Cumulus)},
                 {"IMG_", 24, Lampe(Interrupteur)},
                 {"IMG_PP_", 40, Lampe(Interrupteur)},
                 {"IMG_LAMPE_", 24, Lampe(Ampoule)},
                 {"IMG_PP_LAMPE_", 40, Lampe(Ampoule)},
                 {"IMG_PERSIENNE_", 24, Lampe(Persienne)},
                 {"IMG_PP_PERSIENNE_", 40, Lampe(Persienne)}});
  // The scenario family has only the 40-pixel form.
  Famille<bool>(d, marche, {{"IMG_PP_SCENAR_", 40, Scenario}});

  // Weather.
  const char* secteurs[8] = {"NORD", "NORDEST",  "EST",   "SUDEST",
                             "SUD",  "SUDOUEST", "OUEST", "NORDOUEST"};
  // The index s is both the name's position in secteurs and the rotation passed to Girouette, so
  // IMG_VENT_EST points right.
  for (int s = 0; s < 8; ++s)
    ajoute(QStringLiteral("IMG_VENT_%1").arg(secteurs[s]), 30, 30, T,
           [s](QPainter& p) { Girouette(p, s); });
  // The three seuil values 0, 1 and 2 give day, dusk and night.
  ajoute("IMG_CELLULE", 40, 40, T, [](QPainter& p) { Cellule(p, 0); });
  ajoute("IMG_CELLULE_S1", 40, 40, T, [](QPainter& p) { Cellule(p, 1); });
  ajoute("IMG_CELLULE_S2", 40, 40, T, [](QPainter& p) { Cellule(p, 2); });
  // The UV pictures have only two states.
  ajoute("IMG_PP_UV_0", 40, 40, T, [](QPainter& p) { Ultraviolet(p, false); });
  ajoute("IMG_PP_UV_25", 40, 40, T, [](QPainter& p) { Ultraviolet(p, true); });
  ajoute("IMG_PP_ANEMO_N", 40, 40, T, [](QPainter& p) { Anemometre(p, false); });
  ajoute("IMG_PP_ANEMO_S", 40, 40, T, [](QPainter& p) { Anemometre(p, true); });

  // Photo screens: back to the gallery; the thumbnail of the screen shown.
  ajoute("IMG_PP_RETOUR", 28, 28, T, [](QPainter& p) { Maison(p); });
  // A plain red 40 x 30 thumbnail drawn in pixels. The frame is drawn 39 x 29 so its one-pixel pen
  // stays inside the picture.
  ajoute(
      "IMG_ROUGE", 40, 30, Fond::Blanc,
      [](QPainter& p) {
        p.fillRect(QRect(0, 0, 40, 30), Rouge);
        p.setPen(Rouge_fonce);
        p.drawRect(QRect(0, 0, 39, 29));
      },
      false);

  // Heating curves.
  for (int c = 1; c <= 7; ++c)
    ajoute(
        QStringLiteral("IMG_ENERGIE_COURBE_%1").arg(c), 160, 110, Fond::Blanc,
        [c](QPainter& p) { Courbe_chauffe(p, c); }, false);

  // Legends of the drawings: a symbol on the colour it stands for.
  struct Legende_dessin {
    // Suffix after IMG_LEGENDE_.
    const char* nom;
    // Drawn on the 100 canvas and shrunk into the legend box by Legende.
    std::function<void(QPainter&)> symbole;
    // Fill of the legend frame.
    QColor fond;
  };
  // The shared pale fill for the two shutter legends.
  const QColor pale(0xf4, 0xf6, 0xf8);
  // Each entry becomes one 65 x 17 white-keyed legend. The symbol is shown on the colour it stands
  // for.
  const Legende_dessin legendes[] = {
      {"PERSIENNE_HAUT", [](QPainter& q) { Persienne(q, true); }, pale},
      {"PERSIENNE_BAS", [](QPainter& q) { Persienne(q, false); }, pale},
      {"GROUPE_EN", [](QPainter& q) { Cadenas(q, true, false); }, QColor(0x00, 0xff, 0x00)},
      {"GROUPE_HORS", [](QPainter& q) { Cadenas(q, false, false); }, QColor(0xff, 0x60, 0x60)},
      {"ANTIGASPI", [](QPainter& q) { Feuille(q, QPointF(50, 50), 36, Vert); }, Aqua},
      {"DELESTE", [](QPainter& q) { Eclair(q, Blanc); }, Jaune},
  };
  // Each lambda captures the entry by value, so it does not depend on the local array after
  // Dessins returns.
  for (const Legende_dessin& l : legendes)
    ajoute(
        QStringLiteral("IMG_LEGENDE_") + QString::fromLatin1(l.nom), 65, 17, Fond::Blanc,
        [l](QPainter& p) { Legende(p, l.symbole, l.fond); }, false);
  // The temperature probe legend is taller (65 x 81) and has its own drawing.
  ajoute(
      "IMG_LEGENDE_SONDE_T", 65, 81, Fond::Blanc, [](QPainter& p) { Legende_sonde(p); }, false);

  // Drawings: backgrounds, symbols, pictures.
  const struct {
    // Suffix after IMG_DESSINS_FOND_.
    const char* suffixe;
    // Disc colour for that background.
    QColor c;
  } fonds[] = {{"0", QColor(0, 0xc0, 0)},
               {"1", QColor(0xff, 0, 0)},
               {"2", QColor(0, 0x60, 0xff)},
               {"N", QColor(0xa0, 0xa0, 0xa0)}};
  // Four 30 x 30 disc backgrounds: suffixes 0, 1, 2 and N.
  for (const auto& f : fonds) {
    const QColor c = f.c;
    ajoute(
        QStringLiteral("IMG_DESSINS_FOND_%1").arg(f.suffixe), 30, 30, Fond::Blanc,
        [c](QPainter& p) { Fond_dessin(p, c); }, false);
  }
  // The symbols from here on are keyed with magenta.
  const auto M = Fond::Magenta;
  // Each name is paired with the Symbole case that draws it.
  const std::pair<const char*, Symbole> symboles[] = {{"DET_GAZ", Symbole::Gaz},
                                                      {"DET_INCENDIE", Symbole::Incendie},
                                                      {"DET_INONDATION", Symbole::Inondation},
                                                      {"SONDE_H", Symbole::Humidite},
                                                      {"SONDE_UV", Symbole::Ultraviolet},
                                                      {"SONDE_C", Symbole::Crepuscule}};
  // The state is copied into a local so that the lambda captures a plain value, not a structured
  // binding.
  for (const auto& [nom, genre] : symboles) {
    const Symbole g = genre;
    ajoute(
        QStringLiteral("IMG_DESSINS_") + QString::fromLatin1(nom), 30, 30, M,
        [g](QPainter& p) { Symbole_point(p, g); }, false);
  }
  // These two symbols have their own outlines that leave room for what is drawn over them.
  ajoute(
      "IMG_DESSINS_SONDE_T", 30, 30, M, [](QPainter& p) { Symbole_sonde_t(p); }, false);
  ajoute(
      "IMG_DESSINS_CUMULUS", 30, 30, M, [](QPainter& p) { Symbole_cumulus(p); }, false);
  // Socket and light pictures are keyed white rather than magenta.
  ajoute(
      "IMG_DESSINS_PRISE_ON", 25, 25, Fond::Blanc, [](QPainter& p) { Prise(p, true); }, false);
  ajoute(
      "IMG_DESSINS_PRISE_OFF", 25, 25, Fond::Blanc, [](QPainter& p) { Prise(p, false); }, false);
  ajoute(
      "IMG_DESSINS_ECLAIRAGE_ON", 30, 30, Fond::Blanc, [](QPainter& p) { Eclairage(p, true); },
      false);
  ajoute(
      "IMG_DESSINS_ECLAIRAGE_OFF", 30, 30, Fond::Blanc, [](QPainter& p) { Eclairage(p, false); },
      false);

  // Help windows of the access control page.
  ajoute("IMG_CLAVIER", 168, 240, Fond::Blanc, [](QPainter& p) { Clavier(p); });
  // Like IMG_CLAVIER, these two use the 100 canvas stretched to a picture that is not square.
  ajoute("IMG_LECTEUR_BADGE", 168, 200, Fond::Blanc, [](QPainter& p) { Lecteur_badge(p); });
  ajoute("IMG_LECTEUR_EMPREINTE", 168, 200, Fond::Blanc, [](QPainter& p) { Lecteur_empreinte(p); });

  // Camera help window.
  const char* const cameras[] = {"IMG_CAMERA_207", "IMG_CAMERA_209", "IMG_CAMERA_210",
                                 "IMG_CAMERA_214"};
  // The m-th name goes with Camera_modele(m), so the order of cameras fixes which drawing each
  // name gets.
  for (int m = 0; m < 4; ++m)
    ajoute(cameras[m], 150, 130, Fond::Blanc, [m](QPainter& p) { Camera_modele(p, m); });

  // Welcome window and About box.
  // The welcome picture is kept without the plain margins of its 640 x 400
  // drawing; the welcome window paints them (Accueil.cpp: Origine_image).
  ajoute(
      "IMG_ACCUEIL", 496, 206, Fond::Blanc,
      [](QPainter& p) {
        // The picture is 496 x 206, so shifting by (-66,-102) keeps the region from x 66 to 562
        // and y 102 to 308 of the 640 x 400 layout. This is the only white-keyed picture that
        // Dessine draws with smoothing.
        p.translate(-66, -102);
        Accueil(p);
      },
      false);
  // The logo is 64 x 64 on the 100 canvas, so its scale is 0.64.
  ajoute("IMG_LOGO", 64, 64, T, [](QPainter& p) { Logo(p); });
  return d;
}

QImage Dessine(const Dessin& d) {
  // Only transparent pictures need an alpha channel. Keyed pictures are opaque RGB32, filled with
  // their key colour just below.
  QImage img(d.taille, d.fond == Fond::Transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  img.fill(d.fond == Fond::Transparent ? QColor(Qt::transparent)
           : d.fond == Fond::Magenta   ? Magenta
                                       : Blanc);
  QPainter p(&img);
  // Keyed pictures stay plain: a smoothed edge would blend into the key.
  const bool lisse = d.fond == Fond::Transparent || d.nom == "IMG_ACCUEIL";
  p.setRenderHint(QPainter::Antialiasing, lisse);
  p.setRenderHint(QPainter::TextAntialiasing, lisse);
  // Maps the 100 canvas onto the picture, with each axis scaled on its own: 24 x 24 gives 0.24,
  // and 168 x 240 gives 1.68 and 2.4.
  if (d.toile_100) p.scale(d.taille.width() / 100.0, d.taille.height() / 100.0);
  d.trace(p);
  // Painting is ended before the image is returned and saved.
  p.end();
  return img;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Uses the offscreen platform so drawing and fonts work without a display, unless the caller
  // already chose a platform.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // The resources folder is the single required argument.
  if (argc != 2) {
    std::fprintf(stderr, "usage: dessine_images <resources folder>\n");
    return 2;
  }
  // The folder is taken from the command line in the local 8-bit encoding.
  const QDir racine(QString::fromLocal8Bit(argv[1]));
  // mkpath creates the folder and its images subfolder as needed. It fails only when they cannot
  // be made.
  if (!racine.mkpath(QStringLiteral("images"))) {
    std::fprintf(stderr, "cannot create %s/images\n", argv[1]);
    return 1;
  }
  // Pictures no longer drawn go away.
  QDir dossier(racine.filePath(QStringLiteral("images")));
  // Every existing PNG is deleted first, so a renamed or dropped picture does not linger next to
  // the new set.
  for (const QString& f : dossier.entryList({QStringLiteral("*.png")}, QDir::Files))
    dossier.remove(f);

  QStringList noms;
  // Dessins is built once and walked in order, and each picture is drawn and saved as it comes.
  for (const Dessin& d : Dessins()) {
    // A repeated name would silently overwrite the earlier file. The run stops with status 1
    // instead, leaving the pictures already written and no images.qrc.
    if (noms.contains(d.nom)) {
      std::fprintf(stderr, "picture drawn twice: %s\n", qPrintable(d.nom));
      return 1;
    }
    // A failed save also stops the run with status 1.
    if (!Dessine(d).save(dossier.filePath(d.nom + QStringLiteral(".png")), "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(d.nom));
      return 1;
    }
    // A name is recorded only after its file is written, so the list matches the files on disk.
    noms << d.nom;
  }
  // Sorting gives images.qrc a stable order, whatever the order of Dessins.
  noms.sort();
  QFile qrc(racine.filePath(QStringLiteral("images.qrc")));
  // The resource file is rewritten from scratch on every run.
  if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
    std::fprintf(stderr, "cannot write images.qrc\n");
    return 1;
  }
  QTextStream s(&qrc);
  // Every picture is listed under the root prefix as images/<name>.png, relative to the folder
  // that holds images.qrc.
  s << "<!-- Written by tools/dessine_images. -->\n<RCC>\n  <qresource prefix=\"/\">\n";
  for (const QString& n : noms) s << "    <file>images/" << n << ".png</file>\n";
  s << "  </qresource>\n</RCC>\n";
  // Reports how many pictures were written.
  std::printf("%lld pictures\n", static_cast<long long>(noms.size()));
  return 0;
}
