#include "app/Bouton_en_cache.h"

#include <QPainter>
#include <QStyleOptionToolButton>
#include <algorithm>

Bouton_en_cache::Cle Bouton_en_cache::Cle_courante() const {
  QStyleOptionToolButton o;
  initStyleOption(&o);
  return {int(o.state),           int(o.features),  int(o.subControls), int(o.activeSubControls),
          int(o.toolButtonStyle), int(o.arrowType), o.icon.cacheKey(),  o.iconSize,
          o.rect.size(),          o.text,           devicePixelRatioF()};
}

void Bouton_en_cache::paintEvent(QPaintEvent*) {
  const Cle cle = Cle_courante();
  auto it =
      std::find_if(aspects_.begin(), aspects_.end(), [&](const Aspect& a) { return a.cle == cle; });
  if (it == aspects_.end()) {
    if (aspects_.size() >= Nb_aspects) aspects_.erase(aspects_.begin());
    const qreal echelle = devicePixelRatioF();
    QPixmap image(size() * echelle);
    image.setDevicePixelRatio(echelle);
    // Its own background, then what the button's own painting draws.
    QPainter p(&image);
    p.fillRect(rect(), palette().brush(backgroundRole()));
    p.setFont(font());
    QStyleOptionToolButton o;
    initStyleOption(&o);
    style()->drawComplexControl(QStyle::CC_ToolButton, &o, &p, this);
    p.end();
    aspects_.push_back({cle, image});
    it = std::prev(aspects_.end());
  }
  QPainter(this).drawPixmap(0, 0, it->image);
}

void Bouton_en_cache::changeEvent(QEvent* e) {
  aspects_.clear();  // font, palette, style: drawn again
  QToolButton::changeEvent(e);
}

void Bouton_en_cache::resizeEvent(QResizeEvent* e) {
  aspects_.clear();
  QToolButton::resizeEvent(e);
}
