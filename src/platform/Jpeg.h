// JPEG stills decoded from memory with libjpeg (in the devices module). Whatever the bytes, the
// decoder returns: a bad still never ends the program.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace jpeg {

// Refused before anything is decompressed.
constexpr int Cote_max = 8192;
constexpr qint64 Pixels_max = qint64(32) * 1024 * 1024;
// Scans of a progressive still (real ones have about ten).
constexpr int Balayages_max = 100;

// Decodes a whole JPEG still: RGB32, or Grayscale8 for a grey still. Refused
// (null image, reason in `erreur`): no JPEG start, a side above Cote_max or
// more than Pixels_max pixels, more than Balayages_max scans, CMYK or YCCK,
// and anything libjpeg reports, warnings on corrupt or missing data included.
// `cible`, when valid, lets libjpeg decode at 1/2, 1/4 or 1/8 scale as long
// as the picture still covers it (the picture is stretched to its control).
QImage Decode(const QByteArray& donnees, QSize cible = QSize(), QString* erreur = nullptr);
QImage Decode(const uchar* donnees, qsizetype taille, QSize cible = QSize(),
              QString* erreur = nullptr);

// As Decode, into `image`: its memory is reused when it already has the
// size and format of the result and shares its data with no other picture
// (a decoder decoding still after still allocates nothing then). False, and
// `image` null, on refusal.
bool Decode_dans(QImage& image, const QByteArray& donnees, QSize cible = QSize(),
                 QString* erreur = nullptr);

// Scale denominator (1, 2, 4 or 8) chosen for a still of `taille` shown in
// `cible`.
inline int Echelle(QSize taille, QSize cible) {
  if (cible.width() <= 0 || cible.height() <= 0) return 1;
  for (int d : {8, 4, 2})
    if ((taille.width() + d - 1) / d >= cible.width() &&
        (taille.height() + d - 1) / d >= cible.height())
      return d;
  return 1;
}

}  // namespace jpeg
