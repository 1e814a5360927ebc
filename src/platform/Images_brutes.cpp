/*
 * Looks a picture up by name in the table built into the program, wrapping its pixels without
 * copying them, and reads a PNG file only when the name is not in the table.
 */
#include "platform/Images_brutes.h"

#include <QImageReader>

QImage Image_gardee(QAnyStringView cle) {
  for (int i = 0; i < Nombre_images_brutes; ++i) {
    const Image_brute& b = Images_brutes[i];
    if (QAnyStringView::equal(cle, QLatin1String(b.cle)))
      return QImage(b.pixels, b.largeur, b.hauteur, qsizetype(b.largeur) * 4,
                    QImage::Format(b.format));
  }
  return {};
}

QImage Image_png(QAnyStringView cle, const QString& chemin) {
  if (QImage gardee = Image_gardee(cle); !gardee.isNull()) return gardee;
  QImageReader lecteur(chemin, "png");
  // Only the PNG handler is asked to read the file; no other format is tried.
  lecteur.setAutoDetectImageFormat(false);
  return lecteur.read();
}
