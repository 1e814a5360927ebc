// Alarm loops page: the 32 Fiche_boucle records one at a time, where the
// selected loop is connected, its radio enrolment, and the settings common to
// all loops (tamper and radio supervision reactions, prolonged opening).
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "kit/Enregistrement.h"
#include "kit/Page.h"
#include "link/Enregistrement_radio.h"

class Choix_crepuscule;
class Editeur_flags_riposte;
class Liaisons;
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
struct Triple_universelles;

class TForm_Inst_Boucle : public TPage, public Page_enregistrement {
  Q_OBJECT
 public:
  explicit TForm_Inst_Boucle(QWidget* parent = nullptr);
  ~TForm_Inst_Boucle() override;

  // Panels (hover bevels).
  QFrame* Selection = nullptr;
  QFrame* Localisation = nullptr;
  QFrame* Panel_boucle = nullptr;
  QFrame* Panel_AP = nullptr;
  QFrame* Panel_sup = nullptr;
  QFrame* Panel_ouverture = nullptr;

  // Selection and location of the loop.
  QComboBox* Indice_bc = nullptr;
  QLabel* Type = nullptr;
  QLabel* Num = nullptr;
  QPushButton* Button_enr = nullptr;
  QLabel* Texte_enr = nullptr;

  // Settings of the selected loop.
  QCheckBox* Valid_bc = nullptr;
  QCheckBox* bc_ouv_prolongee = nullptr;
  QGroupBox* DiversGroupBox = nullptr;
  QComboBox* ComboGroupe = nullptr;
  QLabel* Label_integration = nullptr;
  QComboBox* ComboIntegration = nullptr;
  QComboBox* ComboEjection = nullptr;
  QCheckBox* bc_On_Off = nullptr;
  QGroupBox* Double_equil = nullptr;
  QCheckBox* Bc_equil = nullptr;
  QCheckBox* Valid_AP = nullptr;
  QGroupBox* SirenesGroupBox = nullptr;
  QCheckBox* Bc_eject = nullptr;
  QCheckBox* Bc_sir_gr_int = nullptr;
  QCheckBox* Bc_sir_syst_int = nullptr;
  QCheckBox* Bc_buz = nullptr;
  QGroupBox* fen_gache = nullptr;
  QCheckBox* Bc_gache_gr = nullptr;
  QGroupBox* cadre_voc = nullptr;
  QCheckBox* Voc_surv = nullptr;
  Ligne_universelles* fen_aux_tempo = nullptr;  // timed row bcf1_aux1..24
  Choix_crepuscule* AsservCell = nullptr;       // timed outputs under the twilight thresholds
  QGroupBox* fen_anti = nullptr;
  QComboBox* Anti_Conf = nullptr;
  std::array<QCheckBox*, 8> Bc_A_G{};  // Bc_A_G_1 .. Bc_A_G_8
  QRadioButton* Der_Conf_10 = nullptr;
  QRadioButton* Der_Conf_30 = nullptr;
  QGroupBox* Action_Ent_Aut = nullptr;
  QComboBox* Action_Auto_Tech = nullptr;
  QGroupBox* Fen_EIB = nullptr;
  QCheckBox* Chk_Rec_BS_EIB = nullptr;
  QCheckBox* Chk_Em_BS_EIB = nullptr;

  // Common settings: tamper, radio supervision, prolonged opening.
  Triple_universelles* Triple_AP = nullptr;
  Triple_universelles* Triple_sup = nullptr;
  Editeur_flags_riposte* Flags_AP = nullptr;
  Editeur_flags_riposte* Flags_sup = nullptr;
  QCheckBox* A_P_sir_gr_int = nullptr;
  QCheckBox* AP_UC = nullptr;
  QLineEdit* Code_Tel = nullptr;
  QLineEdit* Code_Tel_sup = nullptr;
  QLabel* Delai_1_bc = nullptr;
  QLabel* Scen_1_delai = nullptr;
  QLabel* Delai_2_bc = nullptr;
  QLabel* Scen_2_delai = nullptr;
  QScrollBar* Reglage_action_bc = nullptr;
  QCheckBox* buzzer_delai_1 = nullptr;
  QCheckBox* buzzer_delai_2 = nullptr;
  Panneaux_valeur* Valeurs_ouverture = nullptr;

  // Selected loop: index 0-31 (-1 none), its record, its description
  // "Boucle de surveillance n [name]" (prefix of the hover texts).
  int Boucle_choisie = -1;
  uint8_t* Fiche = nullptr;
  QString Description;
  // Loading guard of the common controls (Chargement guards the loop's).
  Drapeau_chargement Chargement_commun;

  // Enrolment answers of the central, while the page is open.
  bool Page_visible() const override { return isVisible(); }
  void Affiche_resultat_enregistrement(uint8_t genre, bool enregistre,
                                       const QString& texte) override;

 public slots:
  // Loads the loop chosen in Indice_bc.
  void Indice_bcClick();
  void Button_enrClick();
  void Rac_DetClick();

 protected:
  void FormClose() override;

 private:
  QWidget* Cree_selection();
  QWidget* Cree_boucle();
  QWidget* Cree_commun_AP();
  QWidget* Cree_commun_sup();
  QWidget* Cree_ouverture();
  void Decrit_survol(QWidget* fond);
  void Charge_commun();
  void Charge_ouverture();
  void Localise(int n);
  void Charge_boucle(int n);
  // Hints and derogation radios of the zone function (0 anti-waste, 1 comfort).
  void Affiche_anti_conf(int index);

  Liaisons* Liaisons_boucle = nullptr;
  Liaisons* Liaisons_commun = nullptr;
  bool Tamper_EIB = false;
  Inscription_enregistrement Inscription;
};

extern TForm_Inst_Boucle* Form_Inst_Boucle;
