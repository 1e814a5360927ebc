/*
 * Both methods fill the same tool-button style option: the key copies its state, features,
 * sub-controls, arrow, icon cache key, sizes, text and the device pixel ratio, and the drawing
 * passes that option to the style.
 */
#include "app/Bouton_en_cache.h"

#include <QPainter>
#include <QStyleOptionToolButton>

Cle_bouton Bouton_en_cache::Cle_courante() const {
  QStyleOptionToolButton o;
  initStyleOption(&o);
  return {int(o.state),           int(o.features),  int(o.subControls), int(o.activeSubControls),
          int(o.toolButtonStyle), int(o.arrowType), o.icon.cacheKey(),  o.iconSize,
          o.rect.size(),          o.text,           devicePixelRatioF()};
}

// What the button's own painting draws, over its background.
void Bouton_en_cache::Dessine(QPainter& p) {
  QStyleOptionToolButton o;
  initStyleOption(&o);
  style()->drawComplexControl(QStyle::CC_ToolButton, &o, &p, this);
}
