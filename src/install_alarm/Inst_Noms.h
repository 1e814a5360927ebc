// Names page: the Libelle of every loop, automation input, universal output,
// probe, group and water heater.
#pragma once

#include <array>

#include "kit/Page.h"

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
  // A click on an item of list `l` (bc_filaireClick, select_tech, Select_Aux,
  // Select_Aux2, sonde_tempClick, groupeClick, cumulusClick, UDClick).
  void Select_liste(int l);
  // Double click on a list: the entry box takes the focus.
  void AuxDblClick();
  // Stores the typed name (Enter in a list or the entry box, "OK").
  void BitBtn1Click();
  void Rac_ScenarioClick();
  void Rac_Ctrl_AccesClick();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Start_noms();
  std::array<QListWidget*, 8> Listes_{};
};

extern TForm_Inst_Noms* Form_Inst_Noms;
