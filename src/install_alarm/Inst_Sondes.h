// Temperature probes page: for each of the 9 probes (zones 1-8 and the
// outside probe) its calibration, where it is connected, and its low and
// high thresholds (Fiche_seuil_sonde): use, type, 10-bit temperature, output
// reactions, sirens and buzzer, call cycle and scenario.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "kit/Page.h"

class Barre_liee;
class Editeur_flags_riposte;
class Liaisons;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;
struct Triple_universelles;

class TForm_Inst_Sondes : public TPage {
  Q_OBJECT
 public:
  explicit TForm_Inst_Sondes(QWidget* parent = nullptr);
  ~TForm_Inst_Sondes() override;

  // One threshold: index 0 low (S1), 1 high (S2).
  struct Seuil {
    QFrame* fen = nullptr;     // fen_S1 / fen_S2
    uint8_t* fiche = nullptr;  // its Fiche_seuil_sonde, null until a probe is chosen
    QScrollBar* Reglage_seuil = nullptr;
    QLabel* Valeur_seuil = nullptr;
    Barre_liee* seuil = nullptr;
    QCheckBox* seuil_val = nullptr;
    QRadioButton* type_al = nullptr;
    QRadioButton* type_automat = nullptr;
    Triple_universelles* triple = nullptr;
    Editeur_flags_riposte* flags = nullptr;
    QScrollBar* Reglage_Scenario = nullptr;
    QLabel* Valeur_scenario = nullptr;
    Barre_liee* scenario = nullptr;
  };

  QFrame* Panel1 = nullptr;  // selection
  QFrame* Panel2 = nullptr;  // localisation
  QComboBox* Select_ent_sonde = nullptr;
  QScrollBar* Reglage_decal_Scroll = nullptr;
  QLabel* Valeur_decal = nullptr;
  Barre_liee* Decalage = nullptr;
  QLineEdit* Type_module = nullptr;
  QLineEdit* Num_entree = nullptr;
  std::array<Seuil, 2> Seuils;

  void Select_ent_sondeClick(int i);

 private:
  void Cree_seuil(int s);
  void Info_scenario(int s, int scenario);
  void Type_change(int s);
  QString Texte_seuil(int brut) const;
  bool Sonde_vanne() const;

  Liaisons* Liaisons_sonde = nullptr;
  int Sonde = -1;  // 0-8, -1 none
  uint8_t* Calibrage = nullptr;
  QString Texte_sonde;
};

extern TForm_Inst_Sondes* Form_Inst_Sondes;
