// Output assignment page: the function of each direct output of the central
// unit and of each relay of the eight K7M blocks (Affect_sorties), and the
// release of the K7M relays on mains failure.
#pragma once

#include <array>

#include "kit/Page.h"

class QCheckBox;
class QFrame;
class QListWidget;
class QPushButton;
class Selection_listes;

class TForm_Inst_Sorties : public TPage {
  Q_OBJECT
 public:
  explicit TForm_Inst_Sorties(QWidget* parent = nullptr);

  // Kinds of output list: the direct outputs, then K7M block b as b.
  static constexpr int Directe = 100;

  QFrame* Panel3 = nullptr;  // outputs
  QFrame* Panel_raz = nullptr;
  QListWidget* Sortie_directe = nullptr;
  std::array<QListWidget*, 8> Sortie_K7M{};  // Sortie_K7M1 .. Sortie_K7M8
  QListWidget* Select_fonct_sort = nullptr;
  QPushButton* Raz1 = nullptr;
  QPushButton* Raz = nullptr;
  QCheckBox* K7M_secteur = nullptr;
  Selection_listes* Selection = nullptr;

  void Select_fonct_sortDblClick();
  void Raz1Click();
  void RazClick();
  void K7M_secteurClick();

 private:
  void Affiche_sorties();
  // Byte of Affect_sorties of the recorded output, -1 when none.
  int Octet_choisi() const;
};

extern TForm_Inst_Sorties* Form_Inst_Sorties;
