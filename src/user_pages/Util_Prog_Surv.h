// Surveillance programs page: the 16 weekly programs that put the 8 groups
// out of or in surveillance over a time slot, with the week chart of the
// groups.
#pragma once

#include <array>
#include <cstdint>

#include "kit/Cases_programmes.h"
#include "kit/Page.h"

class Graphe_semaine;
class Liaisons;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QTimeEdit;

class TForm_Util_Prog_Surv : public TPage {
  Q_OBJECT
 public:
  explicit TForm_Util_Prog_Surv(QWidget* parent = nullptr);

  QFrame* Panel2 = nullptr;  // settings of the selected program
  // Program choice ComboBox1, days, time slot, Fin_tranche.
  Controles_programme Prog;
  // Panel1: program-use boxes and display buttons.
  Panneau_programmes Programmes;
  QGroupBox* Etat_Groupes = nullptr;
  std::array<QCheckBox*, 8> Inch{};
  std::array<QCheckBox*, 8> Hors{};
  std::array<QCheckBox*, 8> En{};
  Graphe_semaine* Graphe = nullptr;

  // Record of the selected program, null until one is chosen.
  uint8_t* Fiche = nullptr;

  void Affiche_prog_hebdo_surv();
  // Group g (0-7): state 0 unchanged, 1 out of, 2 in surveillance.
  void Coche_etat_groupe(int etat, int g);

 public slots:
  void ComboBox1Click(int index);
  void Hors_G1Click(int g);
  void En_G1Click(int g);
  void inch_G1Click(int g);

 private:
  Liaisons* Liaisons_ = nullptr;
};

extern TForm_Util_Prog_Surv* Form_Util_Prog_Surv;
