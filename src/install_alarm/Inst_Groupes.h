// Surveillance groups page: the 8 Fiche_groupe records one at a time (delays,
// scenarios, alarm reaction, presence simulation), the strike and siren time
// of each group, the sirens common to all groups, and which loop belongs to
// which group.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "kit/Page.h"

class Barre_liee;
class Choix_crepuscule;
class Editeur_flags_riposte;
class Ensemble_reglages;
class Liaisons;
class Ligne_universelles;
class Panneaux_valeur;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QScrollBar;
class QTableWidget;
struct Triple_universelles;

class TForm_Inst_Groupes : public TPage {
  Q_OBJECT
 public:
  explicit TForm_Inst_Groupes(QWidget* parent = nullptr);
  ~TForm_Inst_Groupes() override;

  // Panels (hover bevels).
  QFrame* Selection = nullptr;
  QFrame* fen_delai = nullptr;
  QFrame* Commun = nullptr;

  // Group list and loop strip.
  QListWidget* Select_gr = nullptr;
  std::array<QLabel*, 32> Bc{};  // Bc1 .. Bc32
  QTableWidget* Grid = nullptr;

  // Value panels of the selected group and their bars.
  QLabel* Delai_Sortie = nullptr;
  QLabel* Delai_Entree = nullptr;
  QScrollBar* Reglage_Delai_G = nullptr;
  QLabel* En_Surv_Scen_im = nullptr;
  QLabel* En_Surv_Scen = nullptr;
  QLabel* Hors_Surv_Scen = nullptr;
  QScrollBar* Reglage_Scenario = nullptr;
  QLabel* Sir_Gr = nullptr;
  QLabel* Gache_Gr = nullptr;
  QScrollBar* Reglage_Sir_Gache = nullptr;
  QLabel* Rip_Scenar = nullptr;
  QScrollBar* Reglage_Rip_Scenario = nullptr;

  // Check boxes and lists of the selected group.
  QCheckBox* Renvoi_En_Hors = nullptr;
  QCheckBox* Al_gr_sir_gr = nullptr;
  Editeur_flags_riposte* Flags_gr = nullptr;  // Combo_Cycle_Tel_Al_gr, Al_gr_buzzer...
  Choix_crepuscule* AsservCell = nullptr;
  Triple_universelles* Triple_al = nullptr;  // Al_gr_aux_ON / OFF / Tempo rows
  Ligne_universelles* fen_simu = nullptr;    // Simul_aux1 .. Simul_aux24

  // Common settings.
  QLabel* Val_sir_syst_int = nullptr;
  QLabel* Val_sir_syst_ext = nullptr;
  QLabel* Val_delai_sir_ext = nullptr;
  QScrollBar* Reglage_Sir_Com = nullptr;
  QCheckBox* RAZ_sirene = nullptr;

  // Value panels by bar.
  Panneaux_valeur* Delais = nullptr;
  Panneaux_valeur* Scenarios = nullptr;
  Panneaux_valeur* Sir_gache = nullptr;
  Panneaux_valeur* Sirenes_communes = nullptr;
  Barre_liee* Scenario_alarme = nullptr;

  // Selected group: index 0-7 (-1 none), its record, its text
  // "Groupe g [name]" used in the information line.
  int Groupe_choisi = -1;
  uint8_t* Fiche = nullptr;
  QString Texte_groupe;

 public slots:
  void Select_grClick();

 private:
  QWidget* Cree_selection();
  QWidget* Cree_groupe();
  QWidget* Cree_commun();
  void Decrit_survol(QWidget* fond);
  void Remplit_boucles();
  // Information line of the arming scenarios (panel Tag 0, 1, 2) and of the
  // alarm scenario.
  void Info_scenario(int panneau, int scenario);
  void Info_scenario_alarme(int scenario);

  Liaisons* Liaisons_groupe = nullptr;
  Liaisons* Liaisons_commun = nullptr;
  Ensemble_reglages* Reglages = nullptr;
};

extern TForm_Inst_Groupes* Form_Inst_Groupes;
