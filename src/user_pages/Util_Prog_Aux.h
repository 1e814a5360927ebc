// Universal-output programs page: the 16 weekly programs that switch
// universal outputs over a time slot, optionally under the twilight cell or a
// technical input, with the week chart of the 24 outputs of one bank.
#pragma once

#include <array>
#include <cstdint>

#include "kit/Cases_programmes.h"
#include "kit/Page.h"

class Graphe_semaine;
class Liaisons;
class Ligne_universelles;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QRadioButton;
class QTimeEdit;

class TForm_Util_Prog_Aux : public TPage {
  Q_OBJECT
 public:
  explicit TForm_Util_Prog_Aux(QWidget* parent = nullptr);

  QFrame* Panel4 = nullptr;  // settings of the selected program
  // Program choice Select_Pas, days, time slot, Fin_tranche.
  Controles_programme Prog;
  // Panel2: program-use boxes and display buttons.
  Panneau_programmes Programmes;
  QGroupBox* GroupBox_Reglage = nullptr;
  Ligne_universelles* GroupBox_Aux_ON = nullptr;  // boxes Prg_aux_ON_1 .. 24
  QRadioButton* Etat_ON = nullptr;
  QRadioButton* Etat_OFF = nullptr;
  QComboBox* AsservCell = nullptr;
  QComboBox* AsservTech = nullptr;
  QRadioButton* Aff_1_24 = nullptr;
  QRadioButton* Aff_25_48 = nullptr;
  Graphe_semaine* Graphe = nullptr;  // row titles Nom_1 .. Nom_24

  // Record of the selected program (null until one is chosen); bank on
  // display (0: outputs 1-24, 1: 25-48).
  uint8_t* Fiche = nullptr;
  int Banque_affichee = 0;

  void Affiche_prog_hebdo_aux();

 public slots:
  void Select_PasClick(int index);
  // Twilight condition: the combo's text takes the chart colour; the
  // choice is stored only when the user makes it.
  void AsservCellChange(int index);
  void Aff_1_24Click();
  void Aff_25_48Click();

 private:
  void Fin_trancheClick();
  void Titre_lignes(bool espace);
  Liaisons* Liaisons_ = nullptr;
};

extern TForm_Util_Prog_Aux* Form_Util_Prog_Aux;
