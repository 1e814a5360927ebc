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

// Everything the label is drawn from beside its font, style and size.
struct Cle_libelle {
  QString texte;
  QPalette palette;
  int alignement = 0, cadre = 0, retrait = 0, marge = 0;
  bool actif = false, fenetre_active = false;
  qreal echelle = 1;
  bool operator==(const Cle_libelle&) const = default;
};

class Libelle_en_cache : public Controle_en_cache<QLabel, Cle_libelle> {
 public:
  explicit Libelle_en_cache(const QString& texte = {}, QWidget* parent = nullptr);

 protected:
  Cle_libelle Cle_courante() const override;
  void Dessine(QPainter& p) override;
  // The text drawn in `largeur` pixels: the whole text here.
  virtual QString Texte_dessine(int largeur) const;
  // A label whose colour alternates keeps both looks.
  bool Dans_la_cle(QEvent::Type t) const override { return t == QEvent::PaletteChange; }
};
