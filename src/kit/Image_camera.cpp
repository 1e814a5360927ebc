#include "kit/Image_camera.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>

Image_camera::Image_camera(QWidget* parent) : QLabel(parent) {
  setScaledContents(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Image_camera::paintEvent(QPaintEvent* e) {
  const QPixmap image = pixmap();
  const QRect contenu = contentsRect();
  QPainter p(this);
  const QBrush fond = palette().brush(backgroundRole());
  if (image.isNull() || image.deviceIndependentSize() != QSizeF(contenu.size())) {
    // No picture, or one of another size: the background, then the label's
    // own drawing (its scaled copy kept).
    p.fillRect(rect(), fond);
    p.end();
    QLabel::paintEvent(e);
    return;
  }
  p.drawPixmap(contenu.topLeft(), image);
  // A new still repaints its contents only: the frame around is left as is.
  if (contenu.contains(e->rect())) return;
  p.setClipRegion(QRegion(rect()).subtracted(contenu));
  p.fillRect(rect(), fond);
  drawFrame(&p);  // inside the same ring
}
