// Names page: the Libelle of every loop, automation input, universal output,
// probe, group and water heater.
#pragma once

#include <array>
#include <cstdint>

#include "kit/Page.h"

class Liaisons;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TForm_Inst_Noms : public TPage {
  Q_OBJECT
 public:
  explicit TForm_Inst_Noms(QWidget* parent = nullptr);

  // The lists, in the order of Listes_noms (Inst_Noms.cpp).
  QListWidget* bc_filaire = nullptr;
  QListWidget* tech_autom = nullptr;
  QListWidget* Aux = nullptr;
  QListWidget* Aux2 = nullptr;
  QListWidget* sonde_temp = nullptr;
  QListWidget* groupe = nullptr;
  QListWidget* cumulus = nullptr;
  QListWidget* UD = nullptr;
  QFrame* Liste = nullptr;
  QFrame* Saisie = nullptr;
  QLineEdit* Edit_nom = nullptr;
  QPushButton* BitBtn1 = nullptr;

  // Kind of the selected list, -1 before any selection; index in it.
  int Genre_choisi = -1;
  int Index_choisi = -1;

 public slots:
  // An item of list `l` chosen by a click or the keys (bc_filaireClick,
  // select_tech, Select_Aux, Select_Aux2, sonde_tempClick, groupeClick,
  // cumulusClick, UDClick); the entry box then follows the list in the Tab
  // order.
  void Select_liste(int l);
  // Double click on a list: the entry box takes the focus.
  void AuxDblClick();
  // Stores the typed name (Enter in a list or the entry box, "OK"); leaving
  // the entry box changed stores it too, Escape gives back the stored one.
  void BitBtn1Click();
  void Rac_ScenarioClick();
  void Rac_Ctrl_AccesClick();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Start_noms();
  // The list of the chosen kind (-1 none), the chosen item's list when it
  // has a name table, and its name slot (null: nothing to store).
  int Liste_du_genre() const;
  QListWidget* Liste_choisie() const;
  uint8_t* Slot_choisi() const;
  std::array<QListWidget*, 8> Listes_{};
  Liaisons* Liaisons_ = nullptr;
};

extern TForm_Inst_Noms* Form_Inst_Noms;
