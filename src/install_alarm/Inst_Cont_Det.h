// Remote controls, distress and duress page: the remotes, the maker's remote,
// the distress pendants and the scenario commands (left column), the distress
// reaction with its radars (middle) and the duress reaction (right).
#pragma once

#include <array>
#include <cstdint>

#include "kit/Enregistrement.h"
#include "kit/Page.h"
#include "link/Enregistrement_radio.h"

class Barre_liee;
class Editeur_flags_riposte;
class Liaisons;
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

class TForm_Inst_Cont_Det : public TPage, public Page_enregistrement {
  Q_OBJECT
 public:
  explicit TForm_Inst_Cont_Det(QWidget* parent = nullptr);
  ~TForm_Inst_Cont_Det() override;

  bool Page_visible() const override { return isVisible(); }
  void Affiche_resultat_enregistrement(uint8_t genre, bool enregistre,
                                       const QString& texte) override;

  // Column panels (hover bevels).
  QFrame* Telec = nullptr;
  QFrame* Detresse = nullptr;
  QFrame* Contrainte = nullptr;

  // Remotes.
  QComboBox* ComboNice = nullptr;
  QCheckBox* pelso_util = nullptr;
  QLabel* Enr_Nice = nullptr;
  QPushButton* bouton_enr_nice = nullptr;
  QGroupBox* Affectation = nullptr;
  std::array<QComboBox*, 4> ComboScenario{};  // channels 1-4
  std::array<QCheckBox*, 4> Canal_S{};        // Canal1_S .. Canal4_S
  std::array<QCheckBox*, 4> Canal_C{};        // Canal1_C .. Canal4_C
  QLabel* num_aux_nice = nullptr;
  QScrollBar* Reglage_aux_nice = nullptr;
  // The maker's remote.
  QCheckBox* talven_util = nullptr;
  QLabel* Enr_Talven = nullptr;
  QPushButton* bouton_enr_talven = nullptr;
  // Pendants.
  QComboBox* ComboDet = nullptr;
  QCheckBox* detr_util = nullptr;
  QLabel* Enr_Det = nullptr;
  QPushButton* bouton_enr_det = nullptr;
  // Scenario commands.
  QLabel* Scenario_limit = nullptr;
  QScrollBar* Reglage_Scenario_dtmf = nullptr;
  QLabel* Carillon_Scenar = nullptr;
  QScrollBar* Reglage_Carillon_Scenario = nullptr;

  // Distress.
  std::array<QCheckBox*, 32> Det_radar{};
  QScrollBar* Reglage_delai_radar_Scroll = nullptr;
  QLabel* Edit_Valeur_delai_radar = nullptr;
  QLabel* Edit_Scenario = nullptr;
  QScrollBar* Reglage_Scenario = nullptr;
  std::array<QCheckBox*, 8> det_gache{};
  Triple_universelles* Triple_det = nullptr;
  Editeur_flags_riposte* Flags_det = nullptr;
  QLineEdit* Code_tel_Det = nullptr;

  // Duress.
  QRadioButton* Cont_al = nullptr;
  QRadioButton* Cont_autom = nullptr;
  Triple_universelles* Triple_cont = nullptr;
  Editeur_flags_riposte* Flags_cont = nullptr;
  QLineEdit* Code_tel_Cont = nullptr;

  // Selected remote (0-11) and pendant (0-79), -1 none; their records.
  int Telec_choisie = -1;
  uint8_t* Fiche_telec = nullptr;
  int Pendentif_choisi = -1;
  uint8_t* Fiche_pendentif = nullptr;

 public slots:
  void ComboNiceChange();
  void ComboDetChange();
  void bouton_enr_niceClick();
  void bouton_enr_talvenClick();
  void bouton_enr_detClick();

 protected:
  void FormClose() override;

 private:
  // A read-only value caption (sunken white panel) named `nom`.
  static QLabel* Champ_lecture(const char* nom);
  QFrame* Cree_telec();
  QWidget* Cree_telecommandes();
  QWidget* Cree_talven();
  QWidget* Cree_pendentifs();
  QWidget* Cree_commandes_scenarios();
  QFrame* Cree_detresse();
  QFrame* Cree_contrainte();
  void Decrit_survol(QWidget* fond);
  // The confirmation output as loaded: "aucune" for none.
  void Affiche_sortie_confirmation();

  Liaisons* Liaisons_page = nullptr;
  Liaisons* Liaisons_telec = nullptr;
  Liaisons* Liaisons_pendentif = nullptr;
  Barre_liee* Sortie_confirmation = nullptr;
  Inscription_enregistrement Inscription;
};

extern TForm_Inst_Cont_Det* Form_Inst_Cont_Det;
