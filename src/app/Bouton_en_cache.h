// A tool button whose looks are drawn once each and then copied: the live
// poll changes its picture at every request, and each change repaints it
// with one copy instead of the style's whole button drawing.
#pragma once

#include <QSize>
#include <QString>
#include <QToolButton>

#include "kit/Aspects_en_cache.h"

// Everything the style draws the button from.
struct Cle_bouton {
  int etat = 0, options = 0, sous_controles = 0, actifs = 0, style = 0, fleche = 0;
  qint64 icone = 0;
  QSize taille_icone, taille;
  QString texte;
  qreal echelle = 1;
  bool operator==(const Cle_bouton&) const = default;
};

class Bouton_en_cache : public Controle_en_cache<QToolButton, Cle_bouton> {
 public:
  using Controle_en_cache::Controle_en_cache;

 protected:
  Cle_bouton Cle_courante() const override;
  void Dessine(QPainter& p) override;
};
