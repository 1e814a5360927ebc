// A scroll bar bound straight to a field, its value shown in a caption
// beside it (no panel to choose):
//
//   Barre_liee voix(Reglage_voc_Scroll, Indice_nom, Chargement, this);
//   voix.Definit(Valeur_champ(A_fiche(Fiche, 17), 4, 4, 0, 15, Texte_scenario));
//   voix.Charge();   // on loading
//
// Loading positions the bar under a guard and shows the stored value; only
// the user's moves store. A stored value outside the bar's range is shown as
// stored, the bar at its nearest end, and is never written back.
//
// Or made with a page's bindings, loaded by their Charge():
//
//   Lie_barre(l, Reglage_horl, Etal_horl, {0, 31, lit, ecrit, Texte_horloge}, apres);
#pragma once

#include <QObject>

#include "kit/Liaisons_controles.h"
#include "kit/Page.h"
#include "kit/Panneaux_valeur.h"

class QLabel;
class QScrollBar;

class Barre_liee : public QObject {
  Q_OBJECT
 public:
  Barre_liee(QScrollBar* barre, QLabel* legende, Drapeau_chargement& chargement, QObject* parent);

  // The field, its range and text. `renversee`: the bar's position is
  // max + min - value, so that on a vertical bar the value grows upwards.
  // Repositions the bar, storing nothing.
  void Definit(Valeur_panneau v, bool renversee = false);
  // Positions the bar on the stored value and shows its text, storing nothing.
  void Charge();
  // Loaded with the bindings of `l` from now on.
  void Charge_avec(Liaisons& l);

  QScrollBar* Barre() const { return barre_; }
  // Value of a bar position, and the reverse.
  int Valeur_position(int position) const;
  int Position_valeur(int valeur) const;

 signals:
  // After each store of a user's move.
  void Ecrite(int valeur);

 private:
  void Bouge(int position);
  QScrollBar* barre_;
  QLabel* legende_;
  Drapeau_chargement& chargement_;
  Drapeau_chargement positionnement_;
  Valeur_panneau v_;
  bool renversee_ = false;
};

// A bar on `v` loaded with the bindings of `l`; `apres` runs after each store.
Barre_liee* Lie_barre(Liaisons& l, QScrollBar* barre, QLabel* legende, Valeur_panneau v,
                      Liaisons::Apres apres = {});
