// A tool button whose looks are drawn once each and then copied: the live
// poll changes its picture at every request, and each change repaints it
// with one copy instead of the style's whole button drawing.
#pragma once

#include <QString>
#include <QToolButton>

#include "kit/Aspects_en_cache.h"

class Bouton_en_cache : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  // Everything the style draws the button from.
  struct Cle {
    int etat = 0, options = 0, sous_controles = 0, actifs = 0, style = 0, fleche = 0;
    qint64 icone = 0;
    QSize taille_icone, taille;
    QString texte;
    qreal echelle = 1;
    bool operator==(const Cle&) const = default;
  };
  Cle Cle_courante() const;

  Aspects_en_cache<Cle> aspects_;
};
