#include "app/Panneaux_etat.h"

#include <QFontMetrics>
#include <algorithm>

namespace {
// Between panels 1 and 2, as between the status bar's own widgets.
constexpr int Espace = 6;
}  // namespace

Largeurs_panneaux Partage_panneaux(int largeur, int voulu1, int voulu2, int min1) {
  largeur = std::max(largeur, 0);
  const int p1 = std::max(min1, voulu1);
  if (largeur - p1 >= voulu2) return {p1, largeur - p1};
  // Panel 1 gives up what it asks beyond its usual width.
  if (largeur - min1 >= voulu2) return {largeur - voulu2, voulu2};
  const int reste = std::min(min1, largeur);
  return {reste, largeur - reste};
}

void Panneau_etat::Ecrit(const QString& texte) {
  if (texte == text()) return;
  setText(texte);
  Bulle();
}

QString Panneau_etat::Texte_dessine(int largeur) const {
  return fontMetrics().elidedText(text(), Qt::ElideRight, largeur);
}

void Panneau_etat::resizeEvent(QResizeEvent* e) {
  Libelle_en_cache::resizeEvent(e);
  Bulle();
}

void Panneau_etat::Bulle() {
  // Uncut, the status bar's own hover text shows.
  const QString bulle = Coupe() ? text() : QString();
  if (toolTip() != bulle) setToolTip(bulle);
}

Zone_panneaux::Zone_panneaux(Panneau_etat* p1, Panneau_etat* p2, int min1, QWidget* parent)
    : QWidget(parent),
      p_{p1, p2},
      min1_(min1),
      indication_(min1 + Espace + p2->Largeur_voulue(), p1->sizeHint().height()) {
  for (Panneau_etat* p : p_) p->setParent(this);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize Zone_panneaux::sizeHint() const { return indication_; }

QSize Zone_panneaux::minimumSizeHint() const { return {0, indication_.height()}; }

void Zone_panneaux::Ecrit(int panneau, const QString& texte) {
  p_[panneau]->Ecrit(texte);
  Place();
}

void Zone_panneaux::Place() {
  const Largeurs_panneaux l =
      Partage_panneaux(width() - Espace, p_[0]->Largeur_voulue(), p_[1]->Largeur_voulue(), min1_);
  // Placed by hand: a new text asks no new layout of the window, and a
  // panel whose place stays is not repainted.
  const QRect r[2] = {{0, 0, l.p1, height()}, {l.p1 + Espace, 0, l.p2, height()}};
  for (int i = 0; i < 2; ++i)
    if (p_[i]->geometry() != r[i]) p_[i]->setGeometry(r[i]);
}
