// Twilight cell page: for each of the two thresholds, day or night, the
// threshold and its hysteresis, five rows of the 48 universal outputs and the
// scenarios launched at the crossing and at the return.
#pragma once

#include <array>

#include "kit/Page.h"

class Ensemble_reglages;
class Liaisons;
class Panneaux_valeur;
class QCheckBox;
class QFrame;
class QLabel;
class QRadioButton;
class QScrollBar;

class TForm_Inst_Cell : public TPage {
  Q_OBJECT
 public:
  explicit TForm_Inst_Cell(QWidget* parent = nullptr);

  // Output rows of a threshold, in this order.
  enum Rangee { ON, OFF, Tempo, OFF_RON, ET, Nb_rangees };

  struct Seuil {
    QFrame* panneau = nullptr;  // Panel1, Panel2
    QRadioButton* nuit = nullptr;
    QRadioButton* jour = nullptr;
    QLabel* val_seuil = nullptr;
    QLabel* val_hyst = nullptr;
    QScrollBar* reglage = nullptr;
    QLabel* scenar_passage = nullptr;  // Scenar1_Sn
    QLabel* scenar_retour = nullptr;   // Scenar2_Sn
    QScrollBar* reglage_scenario = nullptr;
    Panneaux_valeur* valeurs = nullptr;
    Panneaux_valeur* scenarios = nullptr;
    std::array<std::array<QCheckBox*, 48>, Nb_rangees> cases{};  // [row][output - 1]
  };
  std::array<Seuil, 2> Seuils;

 private:
  QFrame* Cree_seuil(int s);
  QWidget* Cree_rangee(int s, Rangee r);
  // A ticked box of an exclusive row unticks the same output in the three
  // other exclusive rows of its threshold.
  void Exclut(int s, Rangee r, int sortie);
  void Decrit_survol(QWidget* fond);

  Liaisons* Liaisons_page = nullptr;
  Ensemble_reglages* Reglages = nullptr;
};

extern TForm_Inst_Cell* Form_Inst_Cell;
