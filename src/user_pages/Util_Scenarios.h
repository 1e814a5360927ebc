// Scenarios page: the 48 scenarios of the central unit (outputs switched,
// groups armed or disarmed, strikes, heating mode and zone derogations, water
// heaters, alarm acknowledgement and responses, weekly-program switches,
// counter reset, deferred launch) with the conditions of their processing.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "kit/Liaisons_controles.h"
#include "kit/Page.h"

class Ligne_universelles;
class Panneaux_valeur;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class Liaisons;
class Triples_programmes;
struct Triple_universelles;

// Zone derogation byte (bits 0-2 kind, 3-6 cycle, bit 7 kept) and the row of
// its list ("Inchangée" .. "Confort", "Cycle 1" .. "Cycle 8"): the row shown
// for a stored byte (-1 when outside the list), the byte stored for a row.
int Ligne_derogation(uint8_t octet);
uint8_t Octet_derogation(uint8_t octet, int ligne);

class TForm_Util_Scenarios : public TPage {
  Q_OBJECT
 public:
  explicit TForm_Util_Scenarios(QWidget* parent = nullptr);
  ~TForm_Util_Scenarios() override;

  // Panel2: the scenario choice and its name.
  QFrame* Panel2 = nullptr;
  QComboBox* indice_scenario = nullptr;
  QLineEdit* Edit_nom = nullptr;
  QPushButton* valid_nom_scenario = nullptr;
  QCheckBox* memo_evts = nullptr;

  // PanelAuto: outputs, timed outputs, deferred launch, resets.
  QFrame* PanelAuto = nullptr;
  QGroupBox* action_aux = nullptr;
  Ligne_universelles* Ligne_ON = nullptr;
  Ligne_universelles* Ligne_OFF = nullptr;
  Ligne_universelles* Ligne_Tempo = nullptr;
  Ligne_universelles* Ligne_DEV = nullptr;
  QCheckBox* ON_aux_maintien = nullptr;
  QCheckBox* OFF_aux_maintien = nullptr;
  QFrame* Panel_Tempo = nullptr;
  QRadioButton* Aux_Tempo_Scenar = nullptr;
  QRadioButton* Aux_Tempo_Aux = nullptr;
  QLabel* Tempo_Aux_Min = nullptr;
  QLabel* Tempo_Aux_Sec = nullptr;
  QScrollBar* Reglage_Tempo_Aux = nullptr;
  QGroupBox* scen_diff = nullptr;
  QLabel* Tempo_scen = nullptr;
  QLabel* Num_scen = nullptr;
  QRadioButton* scen_mn = nullptr;
  QRadioButton* scen_s = nullptr;
  QScrollBar* Reglage_Scenario = nullptr;
  QCheckBox* asserv_dif = nullptr;
  QCheckBox* RAZ_cp = nullptr;
  QCheckBox* RAZ_sce_1 = nullptr;
  QCheckBox* RAZ_sce_2 = nullptr;

  // PanelSurv: arming, disarming, strikes, acknowledgement.
  QFrame* PanelSurv = nullptr;
  std::array<QCheckBox*, 8> Cases_en_surv{};
  std::array<QCheckBox*, 8> Cases_hors_surv{};
  std::array<QCheckBox*, 8> Cases_gaches{};
  QRadioButton* Surv_Tempo = nullptr;
  QRadioButton* Surv_Imm = nullptr;
  QCheckBox* Asserv_gache = nullptr;
  QCheckBox* Acquitt = nullptr;

  // PanelChauf: heating mode, zone derogations, water heaters.
  QFrame* PanelChauf = nullptr;
  QRadioButton* mode_non = nullptr;
  QRadioButton* mode_hiver = nullptr;
  QRadioButton* mode_ete = nullptr;
  QRadioButton* mode_H_G = nullptr;
  std::array<QComboBox*, 8> Combos_zones{};
  std::array<QLabel*, 8> Textes_zones{};
  std::array<QCheckBox*, 4> ECS{};

  // PanelAsserv: conditions.
  QFrame* PanelAsserv = nullptr;
  QComboBox* AsservCell = nullptr;
  std::array<QCheckBox*, 8> Cases_asserv_en{};
  std::array<QCheckBox*, 8> Cases_asserv_hors{};
  QRadioButton* En_Surv_ET = nullptr;
  QRadioButton* En_Surv_OU = nullptr;
  QRadioButton* Hors_Surv_ET = nullptr;
  QRadioButton* Hors_Surv_OU = nullptr;
  QRadioButton* asserv_mode_non = nullptr;
  QRadioButton* asserv_hiver = nullptr;
  QRadioButton* asserv_ete = nullptr;
  QRadioButton* asserv_H_G = nullptr;

  // PanelRipostes and PanelProg.
  QFrame* PanelRipostes = nullptr;
  QComboBox* Select_Ripostes = nullptr;
  QRadioButton* Rip_al_avec_memo = nullptr;
  QRadioButton* Rip_al_sans_memo = nullptr;
  QFrame* PanelProg = nullptr;
  Triples_programmes* Triples = nullptr;

  // Selected scenario (0-47, 255 none) and its record.
  int Scenario_courant = 255;
  uint8_t* Fiche_courante = nullptr;
  QString Texte_scenario;

  void Remplit_liste_scenarios();
  // Stores the typed name ("OK"; Enter in the edit, and leaving it changed,
  // store it too).
  void Valide_nom_scenario();
  void Colore_tempo_minutes();

 public slots:
  void indice_scenarioClick(int index);
  void Aux_Tempo_ScenarClick();
  void Aux_Tempo_AuxClick();
  void Reglage_Tempo_AuxScroll(int position);
  void scen_sClick();
  void scen_mnClick();
  void Combo_Z1Click(int zone, int ligne);
  void AsservCellChange(int index);

 private:
  QFrame* Cree_panel2();
  QFrame* Cree_panel_auto();
  QFrame* Cree_panel_surv();
  QFrame* Cree_panel_chauf();
  QFrame* Cree_panel_asserv();
  QFrame* Cree_panel_ripostes();
  QFrame* Cree_panel_prog();
  QGroupBox* Cadre_modes(const char* nom, const QString& bulle, const QString& legende,
                         const std::array<const char*, 4>& noms,
                         const std::array<QRadioButton**, 4>& radios, Adresse a, QWidget* parent);
  void Titre_maintien();
  void Affiche_tempo_aux();
  void Affiche_tempo_scen();
  // Group rule: ticking box g of one row unticks box g of its twin row.
  void Groupe_exclusif(std::array<QCheckBox*, 8>& cases, int octet,
                       std::array<QCheckBox*, 8>& jumelles, int octet_jumeau, int g);

  Liaisons* Liaisons_ = nullptr;
  Triple_universelles* Triple_ = nullptr;
  Panneaux_valeur* Differe_ = nullptr;
  bool Reglage_init = false;
};

extern TForm_Util_Scenarios* Form_Util_Scenarios;
