/*
 * Keeps the sets in the order they were added. Each set's Selection_faite deselects every other
 * set, and Deselectionne clears all of them.
 */
#include "kit/Ensemble_reglages.h"

#include "kit/Panneaux_valeur.h"

void Ensemble_reglages::Ajoute(Panneaux_valeur* panneaux) {
  ensembles_.push_back(panneaux);
  connect(panneaux, &Panneaux_valeur::Selection_faite, this, [this, panneaux] {
    for (Panneaux_valeur* autre : ensembles_)
      if (autre != panneaux) autre->Deselectionne();
  });
}

void Ensemble_reglages::Deselectionne() {
  for (Panneaux_valeur* p : ensembles_) p->Deselectionne();
}
