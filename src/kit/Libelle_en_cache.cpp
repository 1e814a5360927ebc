/*
 * Draws a plain-text label the way QLabel does: the frame first, then the text inside the contents
 * rectangle less the margin and the indent. Cle_courante gathers every value the drawing reads
 * apart from font, style and size. Dessine paints through the given painter for Controle_en_cache,
 * and Texte_dessine lets a subclass replace the text once the available width is known.
 */
#include "kit/Libelle_en_cache.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

Libelle_en_cache::Libelle_en_cache(const QString& texte, QWidget* parent)
    : Controle_en_cache(texte, parent) {
  setTextFormat(Qt::PlainText);
  // The widget tells Qt it covers its whole rectangle, so Qt does not clear the background before
  // each paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

Cle_libelle Libelle_en_cache::Cle_courante() const {
  // isActiveWindow is part of the key because it picks the palette group that drawItemText uses.
  return {text(),   palette(),   int(alignment()), frameStyle(),       indent(),
          margin(), isEnabled(), isActiveWindow(), devicePixelRatioF()};
}

QString Libelle_en_cache::Texte_dessine(int) const { return text(); }

void Libelle_en_cache::Dessine(QPainter& p) {
  drawFrame(&p);
  QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  // Right-to-left text mirrors the alignment: visualAlignment turns AlignLeading into AlignRight.
  const Qt::LayoutDirection sens = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  const int alignement = int(QStyle::visualAlignment(sens, alignment()));
  int retrait = indent();
  // A negative indent beside a frame means the default indent, which is half an 'x' less the
  // margin. For example, an 'x' 8 px wide and a margin of 1 give an indent of 3.
  if (retrait < 0 && frameWidth()) retrait = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
  if (retrait > 0) {
    if (alignement & Qt::AlignLeft) r.setLeft(r.left() + retrait);
    if (alignement & Qt::AlignRight) r.setRight(r.right() - retrait);
    if (alignement & Qt::AlignTop) r.setTop(r.top() + retrait);
    if (alignement & Qt::AlignBottom) r.setBottom(r.bottom() - retrait);
  }
  // The width passed is the width left after the margin and the indent are taken off.
  const QString t = Texte_dessine(r.width());
  QStyleOption o;
  o.initFrom(this);
  style()->drawItemText(
      &p, r,
      alignement | (sens == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft),
      o.palette, isEnabled(), t, foregroundRole());
}
