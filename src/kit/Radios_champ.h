// Radio buttons on the values of a bit field of one byte: each button stands
// for one value of bits bas..bas+largeur-1; the other bits are kept. A stored
// value no button stands for ticks none.
//
//   auto* m = new Radios_champ(Chargement, A_fiche(Fiche, 4), 6, 2,
//                              {{Non_mode, 0}, {Hiver, 1}, {Ete, 2}, {Hors_gel, 3}}, this);
//   m->Charge();
#pragma once

#include <QObject>
#include <functional>
#include <utility>
#include <vector>

#include "kit/Liaisons_controles.h"

class Drapeau_chargement;
class QRadioButton;

class Radios_champ : public QObject {
  Q_OBJECT
 public:
  Radios_champ(Drapeau_chargement& chargement, Adresse octet, int bas, int largeur,
               std::vector<std::pair<QRadioButton*, int>> boutons, QObject* parent);

  // Ticks the button of the stored value, under the guard.
  void Charge();
  // The button of `valeur` picked: the field takes it.
  void Choisit(int valeur);

  std::function<void()> apres_changement;

 private:
  Drapeau_chargement& chargement_;
  Adresse octet_;
  int bas_;
  uint8_t masque_;
  std::vector<std::pair<QRadioButton*, int>> boutons_;
};
