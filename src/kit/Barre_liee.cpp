/*
 * Binds a scroll bar to a stored value: Charge reads the value into the bar and its legend, moving
 * the bar writes it back through Bouge, and Lie_barre creates a binding owned by a Liaisons that
 * reloads it.
 */
#include "kit/Barre_liee.h"

#include <QLabel>
#include <QScrollBar>

#include "kit/Liaisons_controles.h"

Barre_liee::Barre_liee(QScrollBar* barre, QLabel* legende, Drapeau_chargement& chargement,
                       QObject* parent)
    : QObject(parent), barre_(barre), legende_(legende), chargement_(chargement) {
  connect(barre_, &QScrollBar::valueChanged, this, &Barre_liee::Bouge);
}

// A reversed bar mirrors within the range: with min 0 and max 15, position 3 gives value 12, and
// Position_valeur undoes it the same way.
int Barre_liee::Valeur_position(int position) const {
  return renversee_ ? v_.max + v_.min - position : position;
}

int Barre_liee::Position_valeur(int valeur) const {
  return renversee_ ? v_.max + v_.min - valeur : valeur;
}

void Barre_liee::Definit(Valeur_panneau v, bool renversee) {
  v_ = std::move(v);
  renversee_ = renversee;
  Charge();
}

void Barre_liee::Charge() {
  if (!v_.lit) return;
  // Setting the range and value fires valueChanged; this guard makes Bouge ignore it, so loading
  // never writes back. The legend shows the stored value even when the bar clamps it.
  Garde_chargement g(positionnement_);
  const int stockee = v_.lit();
  barre_->setRange(v_.min, v_.max);
  if (v_.pas_page > 0) barre_->setPageStep(v_.pas_page);
  barre_->setValue(Position_valeur(std::clamp(stockee, v_.min, v_.max)));
  if (legende_) legende_->setText(v_.texte ? v_.texte(stockee) : QString());
}

void Barre_liee::Charge_avec(Liaisons& l) {
  l.Ajoute_chargeur([this] { Charge(); });
}

void Barre_liee::Bouge(int position) {
  // Skips while the page loads, so only moves by the user reach the writer and Ecrite.
  if (positionnement_ || chargement_ || !v_.ecrit) return;
  const int valeur = Valeur_position(position);
  v_.ecrit(valeur);
  if (legende_) legende_->setText(v_.texte ? v_.texte(valeur) : QString());
  emit Ecrite(valeur);
}

Barre_liee* Lie_barre(Liaisons& l, QScrollBar* barre, QLabel* legende, Valeur_panneau v,
                      Liaisons::Apres apres) {
  // The binding is a child of l, which deletes it, and it shares l's loading flag.
  auto* b = new Barre_liee(barre, legende, l.Chargement(), &l);
  b->Definit(std::move(v));
  b->Charge_avec(l);
  if (apres) QObject::connect(b, &Barre_liee::Ecrite, &l, [apres = std::move(apres)] { apres(); });
  return b;
}
