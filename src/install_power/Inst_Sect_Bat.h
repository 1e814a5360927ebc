// Mains, battery, clock and power page: the reactions to a mains failure
// (with its delay) and to a battery fault, the clock correction and the
// summer time change, and the declared power of the heating and cooling
// zones and the water heaters.
#pragma once

#include <array>

#include "kit/Page.h"

class Editeur_flags_riposte;
class Liaisons;
class Panneaux_valeur;
class QCheckBox;
class QFrame;
class QLabel;
class QScrollBar;
struct Triple_universelles;

// Clock correction of a byte (bits 0-4): "+ 0s".."+ 15s" with bit 4 set,
// else "- 15s".."- 0s".
QString Texte_horloge(int valeur);
// A power in watts: "1500W" up to 10000 W, then "10.01kW".
QString Texte_puissance(int watts);
// Power of a Puissances entry in units of 10 W (13 bits: bits 15-13 are
// other data), and its write keeping those bits.
int Lit_puissance(const uint8_t* entree);
void Ecrit_puissance(uint8_t* entree, int unites);

class TForm_Inst_Sect_Bat : public TPage {
  Q_OBJECT
 public:
  explicit TForm_Inst_Sect_Bat(QWidget* parent = nullptr);
  ~TForm_Inst_Sect_Bat() override;

  QFrame* Secteur = nullptr;
  QFrame* Batterie = nullptr;
  QFrame* Horloge = nullptr;
  QFrame* Consommation = nullptr;
  Triple_universelles* Sect = nullptr;
  Triple_universelles* Bat = nullptr;
  Editeur_flags_riposte* Flags_sect = nullptr;
  Editeur_flags_riposte* Flags_bat = nullptr;
  QScrollBar* Reglage_sect_Scroll = nullptr;
  QLabel* Val_manq_sect = nullptr;
  QScrollBar* Reglage_horl = nullptr;
  QLabel* Etal_horl = nullptr;
  QCheckBox* chk_heureEte = nullptr;
  std::array<QLabel*, 8> pnl_Conso_Ch{};
  std::array<QLabel*, 8> pnl_Conso_Cl{};
  std::array<QLabel*, 4> pnl_Conso_ECS{};
  std::array<QLabel*, 8> lbl_Z{};
  std::array<QLabel*, 4> lbl_ECS{};
  QScrollBar* scroll_Conso = nullptr;
  // The 20 power panels (heating, cooling, water heaters) on scroll_Conso.
  Panneaux_valeur* Puissances = nullptr;

 public slots:
  void chk_heureEteClick();

 private:
  QWidget* Cree_consommation();
  Liaisons* Liaisons_ = nullptr;
};

extern TForm_Inst_Sect_Bat* Form_Inst_Sect_Bat;
