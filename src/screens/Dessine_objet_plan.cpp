/*
 * Turns the renderers' white-background pictures into premultiplied ARGB with white see-through,
 * records each row's runs of opaque pixels, and caches the results for a plan redrawn pass after
 * pass. Cle_image builds a byte key from the object fields read by the renderer for its type, so
 * objects that would draw alike share one picture. Images_plan keeps two generations:
 * Nouvelle_passe starts a pass, and Image reuses a picture from the current or previous pass
 * before drawing a new one through Dessine_objet and Transparente.
 */
#include "screens/Dessine_objet_plan.h"

#include <cmath>
#include <cstring>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "screens/Dessine_objet.h"

namespace {

// The runs of row y whose pixels are not wholly transparent.
void Ajoute_opaques(Passages& p, int y, const QRgb* ligne, int l) {
  // A pixel counts as transparent only when all 32 bits are zero, as Transparente leaves them.
  int x = 0;
  while (x < l) {
    // Transparent pixels are skipped four at a time.
    while (x + 4 <= l && !(ligne[x] | ligne[x + 1] | ligne[x + 2] | ligne[x + 3])) x += 4;
    while (x < l && !ligne[x]) ++x;
    if (x == l) break;
    const int debut = x;
    while (x < l && ligne[x]) ++x;
    p.push_back({y, debut, x});
  }
}

}  // namespace

// Reinterpreting needs a 32-bit format, so other formats are converted first. Every pixel whose
// colour bits are exactly white becomes 0; every other gets alpha 255 whatever alpha it had, so
// its premultiplied and straight values agree.
QImage Transparente(QImage im, Passages* opaques) {
  if (im.format() != QImage::Format_RGB32 && im.format() != QImage::Format_ARGB32)
    im = im.convertToFormat(QImage::Format_RGB32);
  // The same 32-bit pixels: the picture is turned in place (copied only when
  // shared).
  im.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
  const int l = im.width();
  for (int y = 0; y < im.height(); ++y) {
    auto* d = reinterpret_cast<QRgb*>(im.scanLine(y));
    int x = 0;
#ifdef __SSE2__
    // Four pixels at a time: colour bits compared with white give an all-ones lane for white
    // pixels, and andnot clears those lanes while the others get alpha set.
    const __m128i rgb = _mm_set1_epi32(0x00FFFFFF), opaque = _mm_set1_epi32(int(0xFF000000u));
    for (; x + 4 <= l; x += 4) {
      const __m128i p =
          _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x)), rgb);
      const __m128i blanc = _mm_cmpeq_epi32(p, rgb);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x),
                       _mm_andnot_si128(blanc, _mm_or_si128(p, opaque)));
    }
#endif
    // The remaining pixels, or all of them without SSE2.
    for (; x < l; ++x) {
      const QRgb p = d[x] & 0xFFFFFFu;
      d[x] = p == 0xFFFFFFu ? 0 : p | 0xFF000000u;
    }
    // Runs are taken from the finished row.
    if (opaques) Ajoute_opaques(*opaques, y, d, l);
  }
  return im;
}

QImage Grisee(QImage im) {
  for (int y = 0; y < im.height(); ++y) {
    auto* d = reinterpret_cast<QRgb*>(im.scanLine(y));
    for (int x = 0; x < im.width(); ++x) {
      if (qAlpha(d[x]) == 0) continue;
      // Grey is lifted into 96-255: grey 0 gives 96 and 255 stays 255; alpha is kept, and
      // transparent pixels are skipped.
      const int g = 96 + qGray(d[x]) * 5 / 8;
      d[x] = qRgba(g, g, g, qAlpha(d[x]));
    }
  }
  return im;
}

Passages Opaques(const QImage& im) {
  Passages p;
  for (int y = 0; y < im.height(); ++y)
    Ajoute_opaques(p, y, reinterpret_cast<const QRgb*>(im.constScanLine(y)), im.width());
  return p;
}

// The fields each renderer of Dessine_objet reads, and nothing else.
QByteArray Cle_image(const TObjet& o, double zoom) {
  struct {
    uint8_t type, etat, angle, logique;
    float valeur;
    double zoom;
    int16_t dx, dy;
    char texte[13];
  } c;
  // Every byte set, padding included: the key is compared whole.
  std::memset(&c, 0, sizeof c);
  c.type = o.Type_objet;
  c.etat = o.Etat;
  // Value is read by types 7 to 15 and angle by the turned types; the other fields stay zero, so
  // unused fields never split the key.
  const bool valeur = (o.Type_objet >= 7 && o.Type_objet <= 15);
  const bool angle = o.Type_objet == 5 || o.Type_objet == 6 || o.Type_objet == 12 ||
                     o.Type_objet == 19 || o.Type_objet == 22 || o.Type_objet == 23 ||
                     o.Type_objet == 31;
  if (valeur) c.valeur = o.Valeur;
  if (angle) c.angle = o.Angle;
  switch (o.Type_objet) {
    case 1:
    case 2:
    case 3:
      // Beyond Etat, only whether Logique is 0 changes these outlines, and the zoom is truncated
      // as their renderers truncate it.
      c.logique = o.Logique != 0;
      c.zoom = std::trunc(zoom);
      c.dx = int16_t(o.Coin_x - o.Pos_x);
      c.dy = int16_t(o.Coin_y - o.Pos_y);
      // Rectangles and ellipses order their corners, so only the extent counts; a line keeps the
      // signs for its direction.
      if (o.Type_objet != 3) {
        c.dx = int16_t(std::abs(c.dx));
        c.dy = int16_t(std::abs(c.dy));
      }
      break;
    case 4:
      // The first 13 bytes of Texte; Etat is cleared since the text picture ignores it.
      std::memcpy(c.texte, o.Texte, sizeof c.texte);
      c.etat = 0;
      break;
    case 10:
    case 19:
    case 21:
      // Only bit 7 of Logique changes these pictures.
      c.logique = o.Logique & 0x80;
      break;
    case 15:
    case 16:
    case 24:
      // The whole number is drawn, so all of Logique counts.
      c.logique = o.Logique;
      break;
    case 22:
    case 23:
      c.logique = o.Logique != 0;
      // Doors and windows use the exact zoom.
      c.zoom = zoom;
      break;
    case 31:
      c.etat = 0;
      break;
    default:
      break;
  }
  return QByteArray(reinterpret_cast<const char*>(&c), sizeof c);
}

void Images_plan::Nouvelle_passe() {
  // The last pass's pictures become the fallback, and clear() makes sure courantes_ is empty after
  // the move. Pictures not asked for during a pass are dropped at the next call.
  precedentes_ = std::move(courantes_);
  courantes_.clear();
  dessinees_ = 0;
}

// Types 1 and 2 have their corners ordered first, as Dessine_objet does, so the key matches. A hit
// in this pass is returned and a hit in the previous pass is promoted to this one. Otherwise the
// picture is drawn, made transparent with its runs, counted in dessinees_ and stored.
Image_plan Images_plan::Image(TObjet& o, double zoom) {
  if (o.Type_objet == 1 || o.Type_objet == 2) {
    if (o.Coin_x < o.Pos_x) std::swap(o.Coin_x, o.Pos_x);
    if (o.Coin_y < o.Pos_y) std::swap(o.Coin_y, o.Pos_y);
  }
  const QByteArray cle = Cle_image(o, zoom);
  auto it = courantes_.constFind(cle);
  if (it != courantes_.constEnd()) return *it;
  auto p = precedentes_.constFind(cle);
  if (p != precedentes_.constEnd()) return *courantes_.insert(cle, *p);
  ++dessinees_;
  Image_plan i;
  auto opaques = std::make_shared<Passages>();
  i.image = Transparente(Dessine_objet(o, zoom), opaques.get());
  i.opaques = std::move(opaques);
  return *courantes_.insert(cle, std::move(i));
}
