#include "app/Bouton_en_cache.h"

#include <QPainter>
#include <QStyleOptionToolButton>

Bouton_en_cache::Cle Bouton_en_cache::Cle_courante() const {
  QStyleOptionToolButton o;
  initStyleOption(&o);
  return {int(o.state),           int(o.features),  int(o.subControls), int(o.activeSubControls),
          int(o.toolButtonStyle), int(o.arrowType), o.icon.cacheKey(),  o.iconSize,
          o.rect.size(),          o.text,           devicePixelRatioF()};
}

void Bouton_en_cache::paintEvent(QPaintEvent*) {
  // What the button's own painting draws, over its background.
  const QPixmap& image = aspects_.Aspect(this, Cle_courante(), [this](QPainter& p) {
    QStyleOptionToolButton o;
    initStyleOption(&o);
    style()->drawComplexControl(QStyle::CC_ToolButton, &o, &p, this);
  });
  QPainter(this).drawPixmap(0, 0, image);
}

void Bouton_en_cache::changeEvent(QEvent* e) {
  aspects_.Vide();  // font, palette, style: drawn again
  QToolButton::changeEvent(e);
}

void Bouton_en_cache::resizeEvent(QResizeEvent* e) {
  aspects_.Vide();
  QToolButton::resizeEvent(e);
}
