// The call-cycle editor: the cycle choice, the four telephone numbers and the
// two e-mail recipients of the chosen cycle. It makes the controls; the page
// lays them out and binds its own controls of the cycle to Liaisons_cycle(),
// at the chosen record, so that choosing a cycle loads them all:
//
//   Cycles = new Editeur_cycles(Chargement, Editeur_cycles::Installateur, this);
//   grille->addWidget(Cycles->Combo_Cycle_Tel); ... Cycles->Num_tel[k] ...
//   Cycles->Liaisons_cycle().Bit(Phonie_1, A_fiche(Cycles->Fiche, cycle::Mode(1)), 6);
//   connect(Cycles, &Editeur_cycles::Cycle_charge, this, [this] { Numeros->setEnabled(true); });
//
// No cycle is chosen at first: the fields then load and store nothing. The
// numbers are number fields (kit/Numero_telephone.h); each recipient stores
// at every edit, and then its cycle's "holds an address" bit (at least 6
// characters and an "@"). The user variant enables number k only while the
// installer's bit k - 1 of the cycle's flag byte is set, recipient r while
// bit 3 + r is (none before a cycle is chosen).
#pragma once

#include <QObject>
#include <array>
#include <cstdint>

#include "kit/Liaisons_controles.h"

class Drapeau_chargement;
class QComboBox;
class QLineEdit;
class QWidget;

class Editeur_cycles : public QObject {
  Q_OBJECT
 public:
  enum Variante { Installateur, Utilisateur };
  // The controls are children of `parent` until the page lays them out.
  Editeur_cycles(Drapeau_chargement& chargement, Variante variante, QWidget* parent);

  QComboBox* Combo_Cycle_Tel = nullptr;
  std::array<QLineEdit*, 4> Num_tel{};
  std::array<QLineEdit*, 2> email_dest{};

  // The chosen cycle (1 to 4, 0 none) and its record (null when none).
  int Cycle = 0;
  uint8_t* Fiche = nullptr;

  // Bindings that follow the chosen cycle, loaded when one is chosen.
  Liaisons& Liaisons_cycle() { return *Liaisons_; }

  // Loads the cycle of the combo's current item (the user's choice).
  void Combo_Cycle_TelChange();

 signals:
  // A cycle was chosen and its controls loaded.
  void Cycle_charge(int cycle);

 private:
  Liaisons* Liaisons_ = nullptr;
};
