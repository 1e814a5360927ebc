// A plain-text label that paints every pixel of itself (so nothing behind
// it is painted again) from a picture of each look it showed lately, drawn
// as a plain-text label draws itself (frame, then the text in the contents,
// indented by half an "x" beside a frame): for labels the live poll writes
// over and over with a few texts and colours.
#pragma once

#include <QLabel>
#include <QPalette>
#include <QString>

#include "kit/Aspects_en_cache.h"

class Libelle_en_cache : public QLabel {
 public:
  explicit Libelle_en_cache(const QString& texte = {}, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  // Everything the label is drawn from beside its font, style and size,
  // which empty the cache when they change.
  struct Cle {
    QString texte;
    QPalette palette;
    int alignement = 0, cadre = 0, retrait = 0, marge = 0;
    bool actif = false, fenetre_active = false;
    qreal echelle = 1;
    bool operator==(const Cle&) const = default;
  };
  Cle Cle_courante() const;
  void Dessin(QPainter& p, const QString& t);

  Aspects_en_cache<Cle> aspects_;
};
