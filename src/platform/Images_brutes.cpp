#include "platform/Images_brutes.h"

QImage Image_gardee(QAnyStringView cle) {
  for (int i = 0; i < Nombre_images_brutes; ++i) {
    const Image_brute& b = Images_brutes[i];
    if (QAnyStringView::equal(cle, QLatin1String(b.cle)))
      return QImage(b.pixels, b.largeur, b.hauteur, qsizetype(b.largeur) * 4,
                    QImage::Format(b.format));
  }
  return {};
}
