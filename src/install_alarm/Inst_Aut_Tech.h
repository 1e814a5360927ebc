// Automation and technical inputs page: the 32 Fiche_aut_tech records one at
// a time: use, alarm or automation, the source of the input and its
// threshold, the operating type (switch, push-buttons, pulse counter with its
// fields), the output actions, scenarios, groups, twilight dependence, alarm
// reactions and voice name, and the enrolment of a radio detector.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "install_alarm/Regles_aut_tech.h"
#include "kit/Enregistrement.h"
#include "kit/Page.h"
#include "link/Enregistrement_radio.h"

class Barre_liee;
class Choix_crepuscule;
class Editeur_flags_riposte;
class Liaisons;
class Ligne_universelles;
class Panneaux_valeur;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
struct Triple_universelles;

class TForm_Inst_Aut_Tech : public TPage, public Page_enregistrement {
  Q_OBJECT
 public:
  explicit TForm_Inst_Aut_Tech(QWidget* parent = nullptr);
  ~TForm_Inst_Aut_Tech() override;

  // Panels (hover bevels).
  QFrame* Selection = nullptr;
  QFrame* Localisation = nullptr;
  QFrame* PanelCentre = nullptr;

  // Selection and location.
  QListWidget* Select_ent_tech = nullptr;
  QCheckBox* Valid_ent_tech = nullptr;
  QPushButton* Button_enr = nullptr;
  QLabel* Texte_enr = nullptr;
  QLabel* Type_module = nullptr;
  QLabel* Num_entree = nullptr;
  QLabel* X10 = nullptr;

  // Alarm or automation.
  QGroupBox* GroupBox_Type = nullptr;
  QRadioButton* type_al = nullptr;
  QRadioButton* Type_automat = nullptr;

  // Threshold.
  QGroupBox* GroupBox_Seuil = nullptr;
  QRadioButton* Echelle_tech = nullptr;
  QRadioButton* echelle_temp = nullptr;
  QRadioButton* Sens_seuil_sup = nullptr;
  QRadioButton* Sens_seuil_inf = nullptr;
  QLabel* Val_Seuil = nullptr;
  QScrollBar* Reglage_seuil_Scroll = nullptr;
  QPushButton* Contact_NF = nullptr;
  QPushButton* Contact_NO = nullptr;
  QLabel* Label_integration = nullptr;
  QComboBox* ComboIntegration = nullptr;
  QComboBox* ComboIntegrationOregon = nullptr;

  // Operating type and counter.
  QGroupBox* fen_type_act = nullptr;
  QRadioButton* Type_inter = nullptr;
  QRadioButton* Type_poussoir = nullptr;
  QRadioButton* Type_seq_2_etat = nullptr;
  QRadioButton* Type_compteur = nullptr;
  QCheckBox* Cp_rapide = nullptr;
  QCheckBox* RAZ_cp = nullptr;
  QLabel* Label_index_cp = nullptr;
  QLineEdit* Index_cp = nullptr;
  QLabel* Label_index_reel = nullptr;
  QLineEdit* Index_reel = nullptr;
  QLabel* lbl_unite_cp = nullptr;
  QComboBox* combo_unite_cp = nullptr;
  QLabel* Label_mult_cp = nullptr;
  QComboBox* combo_mult_cp = nullptr;

  // Outputs, scenarios, groups, reactions, voice.
  QGroupBox* GroupBox_Riposte = nullptr;
  Triple_universelles* Triple_tech = nullptr;  // GroupBox_Aux_ON / OFF / Tempo
  QCheckBox* ON_aux_maintien = nullptr;
  QCheckBox* OFF_aux_maintien = nullptr;
  QGroupBox* GroupBox_Scenario = nullptr;
  QLabel* Label_scenar1 = nullptr;
  QLabel* Scenar1 = nullptr;
  QLabel* Label_scenar2 = nullptr;
  QLabel* Scenar2 = nullptr;
  QScrollBar* Reglage_Scenario = nullptr;
  Panneaux_valeur* Scenarios = nullptr;
  std::array<QCheckBox*, 8> Groupe{};  // Groupe1 .. Groupe8
  QRadioButton* Radio_ET = nullptr;
  QRadioButton* Radio_OU = nullptr;
  Choix_crepuscule* AsservCell = nullptr;
  QGroupBox* GroupBox_Alarmes = nullptr;
  Editeur_flags_riposte* Flags_tech = nullptr;  // Combo_Cycle_Tel, Tech_fin_al...
  QComboBox* Nom_synth = nullptr;
  QScrollBar* Reglage_voc_Scroll = nullptr;
  QLabel* Indice_nom = nullptr;

  // Selected input: index 0-31 (-1 none), its record, its text
  // "Automatisme/Technique n [name]", and its source.
  int Entree_choisie = -1;
  uint8_t* Fiche = nullptr;
  QString Texte_entree;
  sources::Classe_entree Classe;
  Regles_source Regles_entree;

  // Enrolment answers of the central, while the page is open.
  bool Page_visible() const override { return isVisible(); }
  void Affiche_resultat_enregistrement(uint8_t genre, bool enregistre,
                                       const QString& texte) override;

 public slots:
  void Select_ent_techClick();
  void type_alClick();
  void Type_automatClick();
  // Operating type 0 to 3 chosen by the user.
  void Type_click(int type);
  void Bouton_NFClick();
  void Contact_NOClick();
  void Button_enrClick();
  // Double click on "Index réel du compteur :": the current counter value.
  void Index_reelDblClick();

 protected:
  void FormClose() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QWidget* Cree_selection();
  QWidget* Cree_localisation();
  QWidget* Cree_centre();
  QGroupBox* Cree_seuil();
  QGroupBox* Cree_type();
  QGroupBox* Cree_scenarios();
  QGroupBox* Cree_riposte();
  QGroupBox* Cree_divers();
  void Decrit_survol(QWidget* fond);

  // Loading: the effects the input's source and type write on purpose, the
  // bound controls, then the state of every control.
  void Applique_effets();
  void Charge_entree();
  void Affiche_source();
  // Shows, enables and captions the controls from the record and the source;
  // writes nothing.
  void Applique();
  void Applique_seuil(int type);
  void Applique_type(int type, bool connu, bool alarme);
  void Largeur_legendes_scenarios();
  void Contact(bool ferme);
  void Info_scenario(int scenario);
  void Index_cpChange(const QString& texte);
  // Operating type as stored, and whether this page knows it for the input.
  int Type_stocke() const;
  bool Type_connu() const;

  Liaisons* Liaisons_entree = nullptr;
  QButtonGroup* Types = nullptr;
  Barre_liee* Seuil = nullptr;
  Barre_liee* Voix = nullptr;
  Genre_seuil Genre_affiche = Genre_seuil::Pourcent;
  Inscription_enregistrement Inscription;
};

extern TForm_Inst_Aut_Tech* Form_Inst_Aut_Tech;
