// Heating programs page: the 8 daily cycles (up to 8 slots of absence,
// presence or comfort each) and, per zone, the cycle of each day of the
// week, with the week chart of the zones.
#pragma once

#include <array>
#include <cstdint>

#include "kit/Page.h"

class Graphe_semaine;
class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTimeEdit;

class TForm_Util_Prog_Ch : public TPage {
  Q_OBJECT
 public:
  explicit TForm_Util_Prog_Ch(QWidget* parent = nullptr);

  QFrame* cyclejour = nullptr;
  QFrame* ProgHebd = nullptr;
  QComboBox* Select_cycle_jour = nullptr;
  std::array<QGroupBox*, 8> T{};          // T_1 .. T_8
  std::array<QLabel*, 8> T_debut{};       // T1_debut .. T8_debut
  std::array<QTimeEdit*, 7> T_fin{};      // T1_fin .. T7_fin
  std::array<QRadioButton*, 8> T_abs{};   // T1_abs .. T8_abs
  std::array<QRadioButton*, 8> T_pre{};   // T1_pre .. T8_pre
  std::array<QRadioButton*, 8> T_conf{};  // T1_conf .. T8_conf
  QComboBox* Select_zone_heb = nullptr;
  std::array<QComboBox*, 7> Select_jour{};  // Select_lun .. Select_dim
  QComboBox* Select_Sem = nullptr;
  Graphe_semaine* Graphe = nullptr;

  // Cycle shown (0-10), its record while it is a daily cycle, the zone's
  // 4 bytes of the weekly program.
  int Cycle_choisi = 0;
  uint8_t* Fiche_cycle = nullptr;
  uint8_t* Fiche_zone = nullptr;

  // Brings the slot ends in order, shows the slots up to the one ending at
  // 23:59 with their starts and, with `ecrit`, stores the daily cycle shown.
  void Enregistre_cycle_jour(bool ecrit = true);
  void Affiche_prog_hebdo_chauffage();

 public slots:
  void Select_cycle_jourClick(int i);
  void T1_finChange();
  // Mode button of slot s (0-7): 0 absence, 1 presence, 2 comfort.
  void T1_modeClick(int s, int mode);
  void Select_zone_hebClick(int z);
  // Day d (0 Monday) of the zone shown takes cycle i.
  void Select_lunClick(int d, int i);
  void Select_SemClick(int i);
  void Rac_TempClick();

 private:
  std::array<QButtonGroup*, 8> Modes_{};
};

extern TForm_Util_Prog_Ch* Form_Util_Prog_Ch;
