/*
 * Draws each floor-plan object as a white-background picture, chosen by Dessine_objet from the
 * object's type and state bits. Pictures come from a pool of reused memory blocks
 * (Reserve_images). Turned symbols go through Repere, and their wide strokes are rasterised once
 * into cached runs (Masque) that Pose fills in the state's colour. Resource symbols are cached
 * once as RGB32 by Image_rgb and laid over backgrounds with magenta as their see-through colour.
 * Texts are laid out once per font and string by Ecrit.
 */
#include "screens/Dessine_objet.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kit/Images.h"
#include "screens/Dessine_objet_plan.h"

namespace {

constexpr QRgb Blanc = 0xFFFFFF;
// Near-white colours one unit from Blanc: they look white but stay opaque after Transparente,
// which clears only exact white.
constexpr QRgb Fond_texte = 0xFEFFFF;  // hides what lies under a text
constexpr QRgb Trou_mur = 0xFFFFFE;    // the gap a door or window cuts in a wall
constexpr QRgb Magenta = 0xFF00FF;

const QColor Vert(0x00, 0x80, 0x00);
const QColor Teal(0x00, 0x80, 0x80);

bool Bit(const TObjet& o, int n) { return (o.Etat >> n) & 1; }

// Memory of the pictures, kept for the next ones: a plan rebuilt at every
// poll draws hundreds of pictures of a few sizes, and memory handed back to
// the system and asked for again costs more than the drawing itself.
class Reserve_images {
 public:
  static Reserve_images& Instance() {
    // Never freed: pictures may outlive the program's statics.
    static auto* r = new Reserve_images;
    return *r;
  }

  // A 32-bit picture of l by h over a pooled block. A free block of exactly the same pixel size is
  // reused; otherwise one is allocated with a 64-byte head holding that size, and Rend gets the
  // block back when the picture's data is released. Larger pictures, or a failed allocation, get a
  // picture Qt allocates itself. Example: 30 x 30 needs 3600 bytes, a block of 3664.
  QImage Nouvelle(int l, int h) {
    const size_t taille = size_t(l) * size_t(h) * sizeof(QRgb);
    if (taille > Plus_grande) return QImage(l, h, QImage::Format_RGB32);
    void* bloc = nullptr;
    {
      std::lock_guard<std::mutex> v(verrou_);
      auto it = libres_.find(taille);
      if (it != libres_.end() && !it->second.empty()) {
        bloc = it->second.back();
        it->second.pop_back();
        gardee_ -= taille;
      }
    }
    if (!bloc) bloc = std::malloc(Entete + taille);
    if (!bloc) return QImage(l, h, QImage::Format_RGB32);
    *static_cast<size_t*>(bloc) = taille;
    // Rows are packed, so the stride is l * 4; Rend is the cleanup function and receives the
    // block's start, not the pixels.
    return QImage(static_cast<uchar*>(bloc) + Entete, l, h, qsizetype(l) * 4, QImage::Format_RGB32,
                  &Reserve_images::Rend, bloc);
  }

 private:
  static constexpr size_t Entete = 64;  // the size, and the pixels aligned
  // 256 KiB, for example 256 by 256 pixels; larger pictures are not pooled.
  static constexpr size_t Plus_grande = 256 * 1024;
  // Total pixel bytes kept free across all sizes; past it, returned blocks are freed.
  static constexpr size_t Max_gardee = 32 * 1024 * 1024;

  // Reads the size from the head and keeps the block in the free list of that size if the total
  // stays within Max_gardee, otherwise frees it. The stored size excludes the 64 head bytes, so
  // gardee_ counts pixel bytes only.
  static void Rend(void* bloc) {
    Reserve_images& r = Instance();
    const size_t taille = *static_cast<size_t*>(bloc);
    {
      std::lock_guard<std::mutex> v(r.verrou_);
      if (r.gardee_ + taille <= Max_gardee) {
        r.libres_[taille].push_back(bloc);
        r.gardee_ += taille;
        return;
      }
    }
    std::free(bloc);
  }

  std::mutex verrou_;
  // Free blocks by pixel byte size, each starting with its head.
  std::unordered_map<size_t, std::vector<void*>> libres_;
  // Pixel bytes of all blocks in libres_, guarded by verrou_.
  size_t gardee_ = 0;
};

// A null picture for a zero or negative side, which callers test with isNull; otherwise a pooled
// picture filled white, the colour made transparent later.
QImage Image_blanche(int l, int h) {
  if (l <= 0 || h <= 0) return {};
  QImage im = Reserve_images::Instance().Nouvelle(l, h);
  im.fill(Blanc);
  return im;
}

QPen Stylo(const QColor& c, int largeur) {
  QPen p(c, largeur);
  p.setCapStyle(Qt::SquareCap);
  p.setJoinStyle(Qt::MiterJoin);
  return p;
}

// Local coordinates turned about a centre, truncated toward zero.
struct Repere {
  // Each angle unit turns by 2 degrees, and 90 is upright. Angle 90 gives t = 0, cos 1, sin 0, the
  // identity; 135 turns a quarter. Points are scaled by echelle first, then turned, then moved to
  // (cx, cy).
  double cx, cy, c, s, echelle = 1;
  Repere(double cx_, double cy_, int angle, double e = 1) : cx(cx_), cy(cy_), echelle(e) {
    const double t = (angle - 90) * 2 * M_PI / 180;
    c = std::cos(t);
    s = std::sin(t);
  }
  QPoint operator()(double px, double py) const {
    px *= echelle;
    py *= echelle;
    return QPoint(int(cx + px * c - py * s), int(cy + px * s + py * c));
  }
};

// Closed outline through the turned points, never filled.
void Contour(QPainter& p, const Repere& r, std::initializer_list<std::pair<int, int>> pts) {
  QPolygon poly;
  for (auto [x, y] : pts) poly << r(x, y);
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(poly);
}

void Ligne(QPainter& p, const Repere& r, double x1, double y1, double x2, double y2) {
  p.drawLine(r(x1, y1), r(x2, y2));
}

// Cubic curve through 4 points, or two sharing the 4th of 7.
void Courbe(QPainter& p, const Repere& r, std::initializer_list<std::pair<int, int>> pts) {
  // Needs at least 4 points: v[0] starts the path and each next 3 add a cubic. With 7 points, v1
  // to v3 and v4 to v6 make two cubics, the second starting where the first ends; leftover points
  // are ignored.
  std::vector<QPoint> v;
  for (auto [x, y] : pts) v.push_back(r(x, y));
  QPainterPath ch(v[0]);
  for (size_t i = 1; i + 2 < v.size(); i += 3) ch.cubicTo(v[i], v[i + 1], v[i + 2]);
  p.setBrush(Qt::NoBrush);
  p.drawPath(ch);
}

// Strokes are not antialiased: a shape covers the same pixels whatever its
// colour. The wide strokes of the turned symbols, the costly part of their
// pictures, are rasterised once per symbol, part, angle and zoom as the runs
// of pixels they cover, then laid in the colour the state gives them.
using Masque_trace = Passages;

// Looks the mask up by a 64-bit key: type in bits 0-7, partie in 8-15, the low 16 bits of angle in
// 16-31, and zoom in thousandths from bit 32. taille is not in the key, so a type must use one
// size per zoom. On a miss, dessin paints into an 8-bit alpha picture and every nonzero pixel
// joins a run.
const Masque_trace& Masque(int type, int partie, int angle, double zoom, QSize taille,
                           const std::function<void(QPainter&)>& dessin) {
  static QHash<quint64, Masque_trace> masques;
  static size_t passages = 0;
  const quint64 cle = quint64(type) | quint64(partie) << 8 | quint64(angle & 0xFFFF) << 16 |
                      quint64(std::llround(zoom * 1000)) << 32;
  auto it = masques.constFind(cle);
  if (it != masques.constEnd()) return *it;
  // The cache is bounded by the runs it holds: past a million in total it is emptied before the
  // new mask is added.
  if (passages > 1000000) {
    masques.clear();
    passages = 0;
  }
  // Alpha8 keeps only coverage, so the pen colour dessin uses doesn't matter, only its alpha.
  QImage m(taille, QImage::Format_Alpha8);
  m.fill(0);
  {
    QPainter p(&m);
    dessin(p);
  }
  Masque_trace trace;
  const int largeur = m.width();
  for (int y = 0; y < m.height(); ++y) {
    const uchar* l = m.constScanLine(y);
    for (int x = 0; x < largeur;) {
      if (!l[x]) {
        ++x;
        continue;
      }
      const int debut = x;
      while (x < largeur && l[x]) ++x;
      // Each run covers [debut, x) on row y, end excluded.
      trace.push_back({y, debut, x});
    }
  }
  passages += trace.size();
  return *masques.insert(cle, std::move(trace));
}

// The pixels of `masque` painted `couleur` on `im`, as a stroke of that colour.
void Pose(QImage& im, const Masque_trace& masque, const QColor& couleur) {
  // Precondition: im is 32-bit and at least as large as the mask's picture, since runs are not
  // clipped.
  const QRgb c = couleur.rgb() | 0xFF000000u;
  for (const Passage& p : masque) {
    auto* d = reinterpret_cast<QRgb*>(im.scanLine(p.y));
    std::fill(d + p.x, d + p.fin, c);
  }
}

// A resource picture as 32-bit pixels, converted once.
const QImage& Image_rgb(const char* nom) {
  // Cached by name for the program's life; RGB32 lets callers copy rows with memcpy and compare
  // pixels as QRgb.
  static QHash<QString, QImage> images;
  const QString n = QString::fromLatin1(nom);
  auto it = images.find(n);
  if (it == images.end())
    it = images.insert(n, Image_ressource(n).toImage().convertToFormat(QImage::Format_RGB32));
  return *it;
}

// Background picture with every non-magenta pixel of the symbol copied on it.
QImage Compose(const char* fond, const char* symbole = nullptr) {
  const QImage& f = Image_rgb(fond);
  // A null background gives a white 30 x 30 picture, with no rows copied.
  QImage im = Image_blanche(f.isNull() ? 30 : f.width(), f.isNull() ? 30 : f.height());
  for (int y = 0; y < f.height(); ++y)
    std::memcpy(im.scanLine(y), f.constScanLine(y), size_t(f.width()) * sizeof(QRgb));
  if (!symbole) return im;
  const QImage& s = Image_rgb(symbole);
  // The symbol is clipped to the background's size; magenta marks its see-through pixels, with
  // alpha ignored in the test.
  for (int y = 0; y < std::min(s.height(), im.height()); ++y) {
    const auto* ls = reinterpret_cast<const QRgb*>(s.constScanLine(y));
    auto* l = reinterpret_cast<QRgb*>(im.scanLine(y));
    for (int x = 0; x < std::min(s.width(), im.width()); ++x)
      if ((ls[x] & 0xFFFFFF) != Magenta) l[x] = ls[x];
  }
  return im;
}

void Copie_sans_magenta(QImage& im, const char* nom, int x0, int y0) {
  const QImage& s = Image_rgb(nom);
  // Bounds in symbol coordinates, clipped so x0 + x and y0 + y stay inside im; a negative x0 skips
  // the symbol's first -x0 columns.
  const int x_debut = std::max(0, -x0), x_fin = std::min(s.width(), im.width() - x0);
  const int y_debut = std::max(0, -y0), y_fin = std::min(s.height(), im.height() - y0);
  for (int y = y_debut; y < y_fin; ++y) {
    const auto* ls = reinterpret_cast<const QRgb*>(s.constScanLine(y));
    auto* l = reinterpret_cast<QRgb*>(im.scanLine(y0 + y)) + x0;
    for (int x = x_debut; x < x_fin; ++x)
      if ((ls[x] & 0xFFFFFF) != Magenta) l[x] = ls[x];
  }
}

// The symbol widened to 80 pixels with white.
QImage Elargie(const QImage& symbole) {
  QImage im = Image_blanche(80, 30);
  // Converted only when not already RGB32, so rows can be copied raw.
  const QImage s = symbole.format() == QImage::Format_RGB32
                       ? symbole
                       : symbole.convertToFormat(QImage::Format_RGB32);
  // Cropped to 80 x 30 at the top left.
  const int l = std::min(s.width(), 80);
  for (int y = 0; y < std::min(s.height(), 30); ++y)
    std::memcpy(im.scanLine(y), s.constScanLine(y), size_t(l) * sizeof(QRgb));
  return im;
}

// Text at (x, y), its top left, in the painter's font and pen. The compass
// letters, values and marks come back at every rebuild of a plan: each text
// is laid out once.
void Ecrit(QPainter& p, int x, int y, const QString& texte) {
  // By font and text: the font hashes and compares as it is, no key written.
  static QHash<std::pair<QFont, QString>, QStaticText> textes;
  const std::pair<QFont, QString> cle(p.font(), texte);
  auto it = textes.constFind(cle);
  if (it == textes.constEnd()) {
    // Bounded by emptying the whole cache past 2000 texts.
    if (textes.size() > 2000) textes.clear();
    QStaticText s(texte);
    s.setTextFormat(Qt::PlainText);
    s.prepare(QTransform(), p.font());
    it = textes.insert(cle, s);
  }
  // The pen is not in the key: the painter's pen at drawing time gives the colour, so one entry
  // serves every colour.
  p.drawStaticText(QPoint(x, y), *it);
}

void Ecrit(QImage& im, int x, int y, const QString& texte, const QFont* police = nullptr,
           const QColor& couleur = Qt::black) {
  // Opens its own painter, closed on return, so the caller must have no painter open on im.
  QPainter p(&im);
  if (police) p.setFont(*police);
  p.setPen(couleur);
  Ecrit(p, x, y, texte);
}

QString Unite(const TObjet& o) {
  // From 20 up there is no unit. Below that, the low two bits are masked off: Etat 4-7 gives %,
  // 8-11 °C, 12-15 km/h, 16-19 °, and 0-3 nothing.
  if (o.Etat >= 20) return {};
  switch (o.Etat & 0xFC) {
    case 4:
      return QStringLiteral("%");
    case 8:
      return QStringLiteral("°C");
    case 12:
      return QStringLiteral("km/h");
    case 16:
      return QStringLiteral("°");
    default:
      return {};
  }
}

// The symbol widened with white, with `texte` at (32, 15): 80 by 30
// pixels, or more when the text needs it, so that it shows whole.
QImage Avec_texte(const QImage& symbole, const QString& texte) {
  QImage im = Elargie(symbole);
  const QFontMetrics m(QFont(), &im);
  // Example: a text 60 pixels wide needs 32 + 60 + 1 = 93, so the picture grows from 80 to 93
  // wide.
  const int largeur = std::max(im.width(), 32 + m.horizontalAdvance(texte) + 1);
  const int hauteur = std::max(im.height(), 15 + m.height());
  // Grown by copying onto a larger white picture, so the symbol keeps its place.
  if (largeur > im.width() || hauteur > im.height()) {
    QImage grande = Image_blanche(largeur, hauteur);
    QPainter p(&grande);
    p.drawImage(0, 0, im);
    p.end();
    im = grande;
  }
  Ecrit(im, 32, 15, texte);
  return im;
}

// Symbol on the left, value text at (32, 15) when bit 1 is set.
QImage Avec_valeur(const QImage& symbole, const TObjet& o) {
  if (!Bit(o, 1)) return Elargie(symbole);
  // Two decimals, then the unit Etat selects.
  return Avec_texte(symbole, Texte_valeur(o.Valeur, 2) + Unite(o));
}

// Unbound objects (Logique 0) are black. Bound ones are green at Etat 0, red at 1, and white
// otherwise, which Transparente turns transparent so the outline disappears.
QColor Couleur_contour(const TObjet& o) {
  if (o.Logique == 0) return Qt::black;
  if (o.Etat == 0) return Vert;
  if (o.Etat == 1) return Qt::red;
  return Qt::white;
}

// Swaps corners so Pos is the top left and Coin the bottom right; the object itself is changed.
void Ordonne(TObjet& o) {
  if (o.Coin_x < o.Pos_x) std::swap(o.Coin_x, o.Pos_x);
  if (o.Coin_y < o.Pos_y) std::swap(o.Coin_y, o.Pos_y);
}

QImage Dessine_rectangle_ou_ellipse(TObjet& o, double zoom, bool ellipse) {
  // The zoom is truncated: 1.9 draws at 1, and below 1 both sides are zero, giving a null picture.
  const int f = int(zoom);
  Ordonne(o);
  QImage im = Image_blanche((o.Coin_x - o.Pos_x) * f, (o.Coin_y - o.Pos_y) * f);
  if (im.isNull()) return im;
  {
    QPainter p(&im);
    p.setPen(Stylo(Couleur_contour(o), 3));
    p.setBrush(Qt::white);
    if (ellipse)
      p.drawEllipse(QRect(0, 0, im.width(), im.height()));
    else
      p.drawRect(QRect(2, 2, im.width() - 2, im.height() - 2));
  }
  if (!ellipse) im.setPixel(0, 0, Blanc);
  return im;
}

QImage Dessine_rectangle(TObjet& o, double z) { return Dessine_rectangle_ou_ellipse(o, z, false); }
QImage Dessine_ellipse(TObjet& o, double z) { return Dessine_rectangle_ou_ellipse(o, z, true); }

QImage Dessine_trait(const TObjet& o, double zoom) {
  const int f = int(zoom);
  const int dx = o.Coin_x - o.Pos_x, dy = o.Coin_y - o.Pos_y;
  // 3 pixels of margin on each side leave room for the 3-pixel pen.
  QImage im = Image_blanche(f * std::abs(dx) + 6, f * std::abs(dy) + 6);
  const int W = im.width(), H = im.height();
  QPainter p(&im);
  p.setPen(Stylo(Couleur_contour(o), 3));
  // Ends are chosen by the signs of dx and dy, so the line keeps its direction. Example: dx -10,
  // dy 5 at zoom 1 give a 16 x 11 picture and a line from (13, 3) to (3, 8).
  const int x1 = dx >= 0 ? 3 : W - 3, x2 = dx >= 0 ? W - 3 : 3;
  const int y1 = dy >= 0 ? 3 : H - 3, y2 = dy >= 0 ? H - 3 : 3;
  p.drawLine(x1, y1, x2, y2);
  return im;
}

QImage Dessine_texte(const TObjet& o) {
  QImage im = Image_blanche(100, 20);
  QPainter p(&im);
  p.fillRect(0, 0, 60, 20, Qt::white);
  const QString t = o.Lit_texte();
  const QRect r = p.fontMetrics().boundingRect(t);
  // Background only under the text, in Fond_texte, so the text hides the plan below while the rest
  // of the 100 x 20 picture stays transparent.
  p.fillRect(QRect(0, 0, r.width(), p.fontMetrics().height()), QColor::fromRgb(Fond_texte));
  p.setPen(Qt::black);
  Ecrit(p, 0, 0, t);
  return im;
}

void Croix_bleue(QPainter& p, int a, int b) {
  p.setPen(Stylo(Qt::blue, 1));
  // The two diagonals of the square from (a, a) to (b, b).
  p.drawLine(a, a, b, b);
  p.drawLine(b, a, a, b);
}

QImage Dessine_volumetrique(const TObjet& o) {
  QImage im = Image_blanche(30, 30);
  // Angle turns the symbol about the picture's centre; each part is a cached mask laid in its
  // colour.
  const Repere r(15, 15, o.Angle);
  Pose(im,
       Masque(5, 0, o.Angle, 1, im.size(),
              [&](QPainter& p) {
                p.setPen(Stylo(Qt::black, 2));
                Contour(p, r, {{-4, -12}, {3, -12}, {3, -6}, {-4, -6}});
              }),
       Qt::black);
  Pose(im,
       Masque(5, 1, o.Angle, 1, im.size(),
              [&](QPainter& p) {
                p.setPen(Stylo(Qt::black, 2));
                Courbe(p, r, {{-12, 3}, {-5, 15}, {5, 15}, {11, 3}});
                Courbe(p, r, {{-9, 0}, {-5, 10}, {5, 10}, {8, 0}});
                Courbe(p, r, {{-6, -3}, {-5, 5}, {5, 5}, {5, -3}});
              }),
       Bit(o, 0) ? Qt::red : Qt::black);
  // Bit 1 crosses the symbol out in blue; bit 2 writes A-P over it.
  if (Bit(o, 1) || Bit(o, 2)) {
    QPainter p(&im);
    if (Bit(o, 1)) Croix_bleue(p, 5, 25);
    if (Bit(o, 2)) {
      p.setPen(Qt::black);
      Ecrit(p, 7, 10, QStringLiteral("A-P"));
    }
  }
  return im;
}

QImage Dessine_perimetrique(const TObjet& o) {
  QImage im = Image_blanche(8, 8);
  QPainter p(&im);
  const Repere r(4, 4, o.Angle);
  // Drawn directly without a mask, with a 1-pixel pen on an 8 x 8 picture.
  p.setPen(Stylo(Bit(o, 0) ? Qt::red : Qt::black, 1));
  Contour(p, r, {{-2, -4}, {2, -4}, {2, 3}, {-2, 3}});
  if (Bit(o, 1)) Croix_bleue(p, 0, 8);
  return im;
}

QImage Dessine_detecteur(const TObjet& o) {
  // Types 7 and 8 pick their own symbols; any other type reaching here (9 from Dessine_objet) gets
  // the last one.
  const char* symbole = o.Type_objet == 7   ? "IMG_DESSINS_DET_GAZ"
                        : o.Type_objet == 8 ? "IMG_DESSINS_DET_INCENDIE"
                                            : "IMG_DESSINS_DET_INONDATION";
  return Avec_valeur(Compose(Bit(o, 0) ? "IMG_DESSINS_FOND_1" : "IMG_DESSINS_FOND_0", symbole), o);
}

QImage Dessine_sonde_temperature(const TObjet& o) {
  // With Logique bit 7 set, the value is shown with the unit Etat selects, and only when bit 1 is
  // set.
  if (o.Logique & 0x80)
    return Avec_valeur(
        Compose(Bit(o, 0) ? "IMG_DESSINS_FOND_1" : "IMG_DESSINS_FOND_N", "IMG_DESSINS_SONDE_T"), o);
  // Otherwise the background tests bit 0 before bit 1, and the value is always shown.
  QImage s = Compose(Bit(o, 0)   ? "IMG_DESSINS_FOND_1"
                     : Bit(o, 1) ? "IMG_DESSINS_FOND_2"
                                 : "IMG_DESSINS_FOND_N",
                     "IMG_DESSINS_SONDE_T");
  {
    QPainter p(&s);
    // Rectangle from (l, t) to (r, b), right and bottom excluded.
    auto Plein = [&](const QColor& c, int l, int t, int r, int b) {
      p.fillRect(QRect(l, t, r - l, b - t), c);
    };
    // Etat thresholds fill the thermometer: above 3 the bulb turns blue, above 7 the middle also
    // turns teal, above 11 the top also turns red.
    if (o.Etat > 3) {
      Plein(Qt::blue, 13, 21, 16, 26);
      Plein(Qt::blue, 10, 23, 19, 25);
      Plein(Qt::blue, 12, 22, 17, 26);
    }
    if (o.Etat > 7) Plein(Teal, 13, 13, 16, 20);
    if (o.Etat > 11) Plein(Qt::red, 13, 4, 16, 12);
  }
  // Valeur is in tenths of a degree: 215 shows as 21,50°C after the leading blank.
  return Avec_texte(s, Texte_valeur(o.Valeur * 0.1f, 2) + QStringLiteral("°C"));
}

QImage Dessine_sonde_hygrometrique(const TObjet& o) {
  return Avec_valeur(
      Compose(Bit(o, 0) ? "IMG_DESSINS_FOND_1" : "IMG_DESSINS_FOND_N", "IMG_DESSINS_SONDE_H"), o);
}

QImage Dessine_anemometre(const TObjet& o) {
  QImage im = Image_blanche(120, 60);
  // The rose is centred at (30, 30); the right half of the 120 x 60 picture holds the speed text.
  const Repere r(30, 30, o.Angle);
  // The marks of the compass rose, north in red.
  Pose(im,
       Masque(12, 0, o.Angle, 1, im.size(),
              [&](QPainter& p) {
                p.setPen(Stylo(Qt::black, 3));
                Ligne(p, r, 0, -20, 0, -15);
              }),
       Qt::red);
  Pose(im,
       Masque(12, 1, o.Angle, 1, im.size(),
              [&](QPainter& p) {
                p.setPen(Stylo(Qt::black, 3));
                Ligne(p, r, 0, 20, 0, 15);
                Ligne(p, r, -25, 0, -20, 0);
                Ligne(p, r, 25, 0, 20, 0);
              }),
       Qt::black);
  // The wind's arrow, inside the rose: it crosses none of the letters.
  const int cap = o.Angle + o.Etat;
  Pose(im,
       Masque(12, 2, cap, 1, im.size(),
              [cap](QPainter& p) {
                const Repere vent(30, 30, cap);
                p.setPen(Stylo(Qt::black, 1));
                Ligne(p, vent, 0, -13, 0, 13);
                Ligne(p, vent, 0, -13, -3, -3);
                Ligne(p, vent, 0, -13, 3, -3);
              }),
       Qt::black);
  QPainter p(&im);
  const QFont normale = p.font();
  // Built once from the font of the first painter seen here; later calls reuse it.
  static const QFont petite = [](QFont f) {
    f.setPointSize(5);
    return f;
  }(normale);
  p.setFont(petite);
  auto Lettre = [&](const QColor& c, const char* lettre, int lx, int ly) {
    p.setPen(c);
    // Letters turn with the rose; each point is the text's top left.
    const QPoint coin = r(lx, ly);
    Ecrit(p, coin.x(), coin.y(), QString::fromUtf8(lettre));
  };
  Lettre(Qt::red, "N", -3, -30);
  Lettre(Qt::black, "S", -3, 18);
  Lettre(Qt::black, "O", -30, -5);
  Lettre(Qt::black, "E", 23, -5);
  p.setFont(normale);
  p.setPen(Qt::black);
  Ecrit(p, 60, 48, Texte_valeur(o.Valeur * 0.36f, 2) + QStringLiteral("km/h"));
  return im;
}

QImage Dessine_sonde_uv(const TObjet& o) {
  QImage im = Elargie(
      Compose(Bit(o, 0) ? "IMG_DESSINS_FOND_1" : "IMG_DESSINS_FOND_N", "IMG_DESSINS_SONDE_UV"));
  // No unit after the value.
  Ecrit(im, 32, 15, Texte_valeur(o.Valeur, 2));
  return im;
}

QImage Dessine_sonde_crepusculaire(const TObjet& o) {
  QImage im = Elargie(Compose("IMG_DESSINS_FOND_N", "IMG_DESSINS_SONDE_C"));
  // Written before the painter below opens on im, since this Ecrit opens its own painter on the
  // picture.
  Ecrit(im, 32, 18, Texte_valeur(o.Valeur, 2) + QStringLiteral("%"));
  QPainter p(&im);
  p.setPen(Stylo(Qt::black, 1));
  // Two indicator dots, red when bit 0 or bit 1 is set.
  p.setBrush(Bit(o, 0) ? Qt::red : Qt::white);
  p.drawEllipse(QRect(35, 0, 7, 7));
  p.setBrush(Bit(o, 1) ? Qt::red : Qt::white);
  p.drawEllipse(QRect(35, 10, 7, 7));
  return im;
}

// Other input, scenario, other output: a mark and the point number.
QImage Dessine_marque(const TObjet& o, const QString& marque, int x_marque) {
  QImage im = Compose(Bit(o, 0) ? "IMG_DESSINS_FOND_1" : "IMG_DESSINS_FOND_N");
  {
    static const QFont petite = [] {
      QFont f;
      f.setPixelSize(8);
      return f;
    }();
    static const QFont grande = [] {
      QFont f;
      f.setPointSize(10);
      f.setBold(true);
      return f;
    }();
    QPainter p(&im);
    p.setFont(petite);
    // Each text is drawn white, then black 1 pixel right and up, a light edge that keeps it
    // readable on the background.
    p.setPen(Qt::white);
    Ecrit(p, x_marque, 3, marque);
    p.setPen(Qt::black);
    Ecrit(p, x_marque + 1, 2, marque);
    // A one-digit number starts further right, at 11 instead of 6.
    const int x = o.Logique < 10 ? 11 : 6;
    const QString numero = QString::number(o.Logique);
    p.setFont(grande);
    p.setPen(Qt::white);
    Ecrit(p, x, 13, numero);
    p.setPen(Qt::black);
    Ecrit(p, x + 1, 12, numero);
  }
  // Only type 15 adds its value, and only when bit 1 is set.
  return o.Type_objet == 15 ? Avec_valeur(im, o) : im;
}

QImage Dessine_autre_entree(const TObjet& o) { return Dessine_marque(o, QStringLiteral("Ent"), 6); }
QImage Dessine_scenario(const TObjet& o) { return Dessine_marque(o, QStringLiteral("Scé"), 5); }
QImage Dessine_autre_sortie(const TObjet& o) { return Dessine_marque(o, QStringLiteral("Uni"), 6); }

QImage Image_nommee(const char* nom) { return Image_rgb(nom); }

QImage Dessine_prise(const TObjet& o) {
  return Image_nommee(Bit(o, 0) ? "IMG_DESSINS_PRISE_ON" : "IMG_DESSINS_PRISE_OFF");
}
QImage Dessine_eclairage(const TObjet& o) {
  return Image_nommee(Bit(o, 0) ? "IMG_DESSINS_ECLAIRAGE_ON" : "IMG_DESSINS_ECLAIRAGE_OFF");
}

QImage Dessine_chauffage(const TObjet& o) {
  QImage im = Image_blanche(30, 30);
  const Repere r(15, 15, o.Angle);
  // With Logique bit 7 clear and bit 1 or 2 set, a 12-pixel band is laid behind the top: yellow
  // for bit 1, cyan for bit 2 alone.
  if (!(o.Logique & 0x80) && (Bit(o, 1) || Bit(o, 2)))
    Pose(im,
         Masque(19, 0, o.Angle, 1, im.size(),
                [&](QPainter& p) {
                  p.setPen(Stylo(Qt::black, 12));
                  Ligne(p, r, -5, -5, 5, -5);
                }),
         Bit(o, 1) ? Qt::yellow : Qt::cyan);
  // Bit 0 draws the outline red and adds three waves.
  const QColor c = Bit(o, 0) ? Qt::red : Qt::black;
  Pose(im,
       Masque(19, 1, o.Angle, 1, im.size(),
              [&](QPainter& p) {
                p.setPen(Stylo(Qt::black, 2));
                Contour(p, r, {{-10, -10}, {10, -10}, {10, 0}, {-10, 0}});
              }),
       c);
  Pose(im,
       Masque(19, 2, o.Angle, 1, im.size(),
              [&](QPainter& p) {
                p.setPen(Stylo(Qt::black, 1));
                Ligne(p, r, -7, -7, 7, -7);
                Ligne(p, r, -7, -4, 7, -4);
              }),
       c);
  if (Bit(o, 0))
    Pose(im,
         Masque(
             19, 3, o.Angle, 1, im.size(),
             [&](QPainter& p) {
               p.setPen(Stylo(Qt::black, 1));
               // Seven points each: two cubics per wave.
               Courbe(p, r, {{-10, 2}, {-6, 5}, {-6, 5}, {-8, 8}, {-10, 11}, {-10, 11}, {-6, 13}});
               Courbe(p, r, {{-2, 2}, {2, 5}, {2, 5}, {0, 8}, {-2, 11}, {-2, 11}, {2, 13}});
               Courbe(p, r, {{6, 2}, {10, 5}, {10, 5}, {8, 8}, {5, 11}, {5, 11}, {10, 13}});
             }),
         c);
  return im;
}

void Flocon(QPainter& p, const QColor& c) {
  p.setPen(Stylo(c, 2));
  p.drawLine(15, 0, 15, 30);
  p.drawLine(2, 7, 28, 23);
  p.drawLine(28, 7, 3, 23);
  // Three-point branches at the tips of the three strokes, in picture pixels; the flake is never
  // turned.
  const int l[6][6] = {{10, 2, 15, 7, 20, 2}, {10, 28, 15, 23, 20, 28}, {8, 4, 8, 10, 1, 13},
                       {8, 26, 8, 19, 1, 16}, {22, 4, 22, 10, 29, 13},  {22, 26, 22, 19, 29, 16}};
  for (const auto& v : l)
    p.drawPolyline(QPolygon({QPoint(v[0], v[1]), QPoint(v[2], v[3]), QPoint(v[4], v[5])}));
}

QImage Dessine_climatisation(const TObjet& o) {
  QImage im = Image_blanche(30, 30);
  {
    QPainter p(&im);
    Flocon(p, QColor(0xC0, 0xC0, 0xC0));
  }
  // The grey flake is copied and laid 2 pixels right and down, white included, which leaves a grey
  // shadow beside where the coloured flake is drawn.
  const QImage ombre = im.copy();
  QPainter p(&im);
  p.drawImage(2, 2, ombre);
  Flocon(p, Bit(o, 0) ? Qt::cyan : Qt::black);
  return im;
}

QImage Dessine_cumulus(const TObjet& o) {
  QImage im = Image_blanche(30, 30);
  // Bit 0 or bit 2 draws the outline red and adds the heat waves.
  const bool chauffe = Bit(o, 0) || Bit(o, 2);
  {
    QPainter p(&im);
    p.setPen(Stylo(chauffe ? Qt::red : Qt::black, 2));
    // Yellow fill for bit 1 only while Logique bit 7 is clear; grey otherwise.
    p.setBrush(!(o.Logique & 0x80) && Bit(o, 1) ? QColor(Qt::yellow) : QColor(0xC0, 0xC0, 0xC0));
    p.drawEllipse(QRect(0, 0, 30, 30));
    p.setPen(Stylo(Qt::black, 1));
    // Angle 90 is the identity and there is no offset, so these points are picture pixels.
    const Repere r(0, 0, 90);
    Courbe(p, r, {{1, 10}, {5, 2}, {25, 2}, {28, 10}});
  }
  // The resource's non-magenta pixels are laid over the drawing.
  Copie_sans_magenta(im, "IMG_DESSINS_CUMULUS", 0, 0);
  if (chauffe) {
    QPainter p(&im);
    p.setPen(Stylo(Qt::red, 1));
    const Repere r(0, 0, 90);
    for (int i = 0; i < 3; ++i) {
      // Waves start at x 9, 13 and 17.
      const int a = 9 + 4 * i, b = 13 + 4 * i, c = 11 + 4 * i;
      Courbe(p, r, {{a, 3}, {b, 5}, {b, 5}, {c, 8}, {a, 11}, {a, 11}, {b, 14}});
    }
  }
  return im;
}

QImage Dessine_persienne(const TObjet& o, double z) {
  // Size and coordinates scale by zoom without truncation, but pen widths don't; a zoom under 1/30
  // gives a null picture.
  QImage im = Image_blanche(int(30 * z), int(30 * z));
  if (im.isNull()) return im;
  const Repere r(15 * z, 15 * z, o.Angle, z);
  // Order matters: the 6-pixel gap in Trou_mur first, then the black wall ends over it, then the
  // glass.
  Pose(im,
       Masque(22, 0, o.Angle, z, im.size(),
              [&](QPainter& p) {
                p.setPen(Stylo(Qt::black, 6));
                // ±35 reaches past the 30-unit picture and is clipped, so the gap crosses it
                // whole.
                Ligne(p, r, 0, -35, 0, 35);
              }),
       QColor::fromRgb(Trou_mur));
  Pose(im,
       Masque(22, 1, o.Angle, z, im.size(),
              [&](QPainter& p) {
                p.setPen(Stylo(Qt::black, 3));
                Ligne(p, r, 0, -35, 0, -10);
                Ligne(p, r, 0, 10, 0, 35);
              }),
       Qt::black);
  Pose(im,
       Masque(22, 2, o.Angle, z, im.size(),
              [&](QPainter& p) {
                p.setPen(Stylo(Qt::black, 1));
                const Repere vitre(15 * z, 15 * z, o.Angle);  // the glass offsets are in pixels
                for (int dx : {-2, 1}) p.drawLine(vitre(dx, -10 * z), vitre(dx, 10 * z));
              }),
       o.Logique == 0 ? QColor(Qt::black)
       : Bit(o, 0)    ? Vert
                      : QColor(Qt::red));
  return im;
}

QImage Dessine_porte(const TObjet& o, double z) {
  QImage im = Image_blanche(int(30 * z), int(30 * z));
  if (im.isNull()) return im;
  // L takes points in a 0-30 frame with 15 at the centre; t scales them by z and turns them by
  // Angle.
  const Repere t(15 * z, 15 * z, o.Angle, z);
  auto L = [&](QPainter& p, int x1, int y1, int x2, int y2) {
    Ligne(p, t, x1 - 15, y1 - 15, x2 - 15, y2 - 15);
  };
  Pose(im,
       Masque(23, 0, o.Angle, z, im.size(),
              [&](QPainter& p) {
                p.setPen(Stylo(Qt::black, 6));
                L(p, -10, 20, 40, 20);
              }),
       QColor::fromRgb(Trou_mur));
  Pose(im,
       Masque(23, 1, o.Angle, z, im.size(),
              [&](QPainter& p) {
                p.setPen(Stylo(Qt::black, 3));
                L(p, -10, 20, 10, 20);
                L(p, 24, 20, 40, 20);
              }),
       Qt::black);
  // The leaf: open (black when bound to nothing, green), or closed (red).
  const bool ouverte = o.Logique == 0 || Bit(o, 0);
  Pose(im,
       Masque(23, ouverte ? 2 : 3, o.Angle, z, im.size(),
              [&](QPainter& p) {
                p.setPen(Stylo(Qt::black, 2));
                if (ouverte)
                  L(p, 10, 5, 10, 20);
                else
                  L(p, 24, 20, 10, 20);
              }),
       o.Logique == 0 ? QColor(Qt::black)
       : ouverte      ? Vert
                      : QColor(Qt::red));
  Pose(im,
       Masque(23, 4, o.Angle, z, im.size(),
              [&](QPainter& p) {
                p.setPen(Stylo(Qt::black, 1));
                Courbe(
                    p, t,
                    {{10 - 15, 5 - 15}, {20 - 15, 5 - 15}, {25 - 15, 10 - 15}, {25 - 15, 20 - 15}});
                L(p, 10, 20, 25, 20);
              }),
       Qt::black);
  // A bound door gets the strike picture at (7, 11) scaled by zoom, on or off by bit 0.
  if (o.Logique != 0)
    Copie_sans_magenta(im, Bit(o, 0) ? "IMG_GACHE_ON" : "IMG_GACHE_OFF", int(7 * z), int(11 * z));
  return im;
}

QImage Dessine_webcam(const TObjet& o) {
  QImage im = Image_blanche(30, 30);
  QPainter p(&im);
  // Drawn directly with 1-pixel lines; Cle_image leaves Etat out for this type.
  const Repere r(15, 15, o.Angle);
  p.setPen(Stylo(Qt::black, 1));
  Contour(p, r, {{-12, -5}, {2, -5}, {2, 5}, {-12, 5}});
  Contour(p, r, {{9, -5}, {12, -5}, {12, 5}, {9, 5}});
  Ligne(p, r, 2, -3, 9, -3);
  Ligne(p, r, 2, 3, 9, 3);
  return im;
}

}  // namespace

// Sign and magnitude are handled apart, so -0.5 gives -0,50. The fraction is truncated from the
// float: 2.05f is stored just below 2.05 and shows as 2,04. rightJustified pads leading zeros, so
// 0.05 gives 0,05.
QString Texte_valeur(float valeur, int decimales) {
  const float a = std::fabs(valeur);
  const float entier = std::trunc(a);
  float puissance = 1;
  // 10 to the power decimales, as a float.
  for (int i = 0; i < decimales; ++i) puissance *= 10;
  const long fraction = long((a - entier) * puissance);
  // A blank takes the sign's place for non-negative values.
  QString t = valeur < 0 ? QStringLiteral("-") : QStringLiteral(" ");
  t += QString::number(static_cast<long long>(entier));
  if (decimales > 0)
    t += QLatin1Char(',') + QString::number(fraction).rightJustified(decimales, QLatin1Char('0'));
  return t;
}

// Dispatches on Type_objet. Type 24 draws like 15 and 16 with its own mark, and unknown types give
// a 1 x 1 white picture that is transparent once laid.
QImage Dessine_objet(TObjet& o, double zoom) {
  switch (o.Type_objet) {
    case 1:
      return Dessine_rectangle(o, zoom);
    case 2:
      return Dessine_ellipse(o, zoom);
    case 3:
      return Dessine_trait(o, zoom);
    case 4:
      return Dessine_texte(o);
    case 5:
      return Dessine_volumetrique(o);
    case 6:
      return Dessine_perimetrique(o);
    case 7:
    case 8:
    case 9:
      return Dessine_detecteur(o);
    case 10:
      return Dessine_sonde_temperature(o);
    case 11:
      return Dessine_sonde_hygrometrique(o);
    case 12:
      return Dessine_anemometre(o);
    case 13:
      return Dessine_sonde_uv(o);
    case 14:
      return Dessine_sonde_crepusculaire(o);
    case 15:
      return Dessine_autre_entree(o);
    case 16:
      return Dessine_scenario(o);
    case 24:
      return Dessine_autre_sortie(o);
    case 17:
      return Dessine_prise(o);
    case 18:
      return Dessine_eclairage(o);
    case 19:
      return Dessine_chauffage(o);
    case 20:
      return Dessine_climatisation(o);
    case 21:
      return Dessine_cumulus(o);
    case 22:
      return Dessine_persienne(o, zoom);
    case 23:
      return Dessine_porte(o, zoom);
    case 31:
      return Dessine_webcam(o);
    default:
      return Image_blanche(1, 1);
  }
}
