// Input assignment page: the function of each wired input of the central unit
// (Affect_entrees), of each radio loop channel and PELSO channel (marks in
// the loop and automation-input records) and of each radio weather channel
// (Affect_oregon).
#pragma once

#include "kit/Page.h"

class QFrame;
class QListWidget;
class QPushButton;
class Selection_listes;

class TForm_Inst_Entrees : public TPage {
  Q_OBJECT
 public:
  explicit TForm_Inst_Entrees(QWidget* parent = nullptr);

  QFrame* Panel1 = nullptr;  // wired inputs
  QFrame* Panel2 = nullptr;  // radio inputs
  QFrame* Panel3 = nullptr;  // removal buttons
  QListWidget* Ent_anal = nullptr;
  QListWidget* Ent_TOR = nullptr;
  QListWidget* Ent_radio = nullptr;
  QListWidget* Ent_OREGON = nullptr;
  QListWidget* Ent_Pelso = nullptr;
  QListWidget* Select_fonct_ent = nullptr;
  QPushButton* RAZ_1_fonction = nullptr;
  QPushButton* RAZ_toute_fonction = nullptr;
  QPushButton* Info_Oregon = nullptr;
  Selection_listes* Selection = nullptr;

  void Select_fonct_entDblClick();
  void RAZ_1_fonctionClick();
  void RAZ_toute_fonctionClick();
  void Info_OregonClick();
  // The functions no input holds.
  void Liste_fonctions_libres();
  void Affiche_entrees();

 protected:
  void changeEvent(QEvent* e) override;

 private:
  QListWidget* Liste(int genre) const;
};

extern TForm_Inst_Entrees* Form_Inst_Entrees;
