#include "kit/Libelle_en_cache.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

Libelle_en_cache::Libelle_en_cache(const QString& texte, QWidget* parent) : QLabel(texte, parent) {
  setTextFormat(Qt::PlainText);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

Libelle_en_cache::Cle Libelle_en_cache::Cle_courante() const {
  return {text(),   palette(),   int(alignment()), frameStyle(),       indent(),
          margin(), isEnabled(), isActiveWindow(), devicePixelRatioF()};
}

void Libelle_en_cache::paintEvent(QPaintEvent*) {
  const QString t = text();
  QPainter(this).drawPixmap(
      0, 0, aspects_.Aspect(this, Cle_courante(), [&](QPainter& p) { Dessin(p, t); }));
}

void Libelle_en_cache::changeEvent(QEvent* e) {
  // A palette is part of the key: a label whose colour alternates keeps
  // both looks.
  if (e->type() != QEvent::PaletteChange) aspects_.Vide();  // font, style: drawn again
  QLabel::changeEvent(e);
}

void Libelle_en_cache::resizeEvent(QResizeEvent* e) {
  aspects_.Vide();
  QLabel::resizeEvent(e);
}

void Libelle_en_cache::Dessin(QPainter& p, const QString& t) {
  drawFrame(&p);
  QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  const Qt::LayoutDirection sens = t.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  const int alignement = int(QStyle::visualAlignment(sens, alignment()));
  int retrait = indent();
  if (retrait < 0 && frameWidth()) retrait = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
  if (retrait > 0) {
    if (alignement & Qt::AlignLeft) r.setLeft(r.left() + retrait);
    if (alignement & Qt::AlignRight) r.setRight(r.right() - retrait);
    if (alignement & Qt::AlignTop) r.setTop(r.top() + retrait);
    if (alignement & Qt::AlignBottom) r.setBottom(r.bottom() - retrait);
  }
  QStyleOption o;
  o.initFrom(this);
  style()->drawItemText(
      &p, r,
      alignement | (sens == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft),
      o.palette, isEnabled(), t, foregroundRole());
}
