// Access control page: the 96 access users (name, code, groups, badge
// settings, alarm conditions for users 41 to 48), the 16 weekly programs that
// validate users, one user's validity on the week chart, and badge enrolment
// during live supervision.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "core/Graphe_hebdo.h"
#include "kit/Cases_programmes.h"
#include "kit/Page.h"
#include "link/Enregistrement_radio.h"

class Cases_utilisateurs;
class Graphe_semaine;
class Liaisons;
class Lien;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The summary line of user n's validity: "Utilisateur n : name" and how the
// user is validated (super user, no program, the covering programs).
QString Texte_info_validite(int n, const QString& nom, const Validite_utilisateur& v);

class TForm_Util_Ctrl_Acces : public TPage, public Page_enregistrement {
  Q_OBJECT
 public:
  explicit TForm_Util_Ctrl_Acces(QWidget* parent = nullptr);
  ~TForm_Util_Ctrl_Acces() override;

  // Panel_Gen: the selected user.
  QFrame* Panel_Gen = nullptr;
  QComboBox* Select_Util = nullptr;
  QLineEdit* Edit_nom = nullptr;
  QPushButton* Valid_nom_bouton = nullptr;
  QGroupBox* General = nullptr;
  QLineEdit* Code_acces = nullptr;
  QCheckBox* Code_en_clair = nullptr;
  QRadioButton* tous_gr = nullptr;
  QRadioButton* indiv_gr = nullptr;
  std::array<QCheckBox*, 8> Gr{};
  QCheckBox* Root = nullptr;
  QComboBox* badge_scenario = nullptr;
  QGroupBox* Asser_al = nullptr;
  QLabel* Titre_ass_al_gr = nullptr;
  std::array<QCheckBox*, 8> Ass_al{};
  std::array<QCheckBox*, 8> Ass_al_Gr{};
  QGroupBox* Badges = nullptr;
  QRadioButton* Action_1_badge = nullptr;
  QRadioButton* Action_2_badge = nullptr;
  QRadioButton* Scenario = nullptr;
  QRadioButton* Action_3_badge = nullptr;
  QCheckBox* Action_lecteur_sec = nullptr;
  std::array<QCheckBox*, 8> Confirm{};
  QCheckBox* Valid_badge = nullptr;
  QCheckBox* Uniquement_g1 = nullptr;
  QPushButton* Enr_badge = nullptr;
  QLabel* Texte_enr = nullptr;
  QLabel* num_badge = nullptr;
  QPushButton* Bouton_info_clavier = nullptr;
  QPushButton* Bouton_info_le = nullptr;

  // ProgInv: the validity programs.
  QFrame* ProgInv = nullptr;
  Controles_programme Prog;  // Select_Pas, Jours, Tranche_horaire
  QGroupBox* Utilisateur = nullptr;
  Cases_utilisateurs* Usagers = nullptr;   // radio1, radio2, Util_1 .. Util_48
  Cases_programmes* Programmes = nullptr;  // OK_pas_1 .. OK_pas_16, Prog_Tout
  QComboBox* Aff_Util = nullptr;
  QLabel* Info = nullptr;
  Lien* Rac_Calend = nullptr;
  Graphe_semaine* Graphe = nullptr;

  // The selected user (index 0-95, -1 none) and its places; the alarm
  // conditions only for users 41 to 48.
  int Util_choisi = -1;
  uint8_t* Fiche = nullptr;
  uint8_t* Code = nullptr;
  uint8_t* Nom = nullptr;
  uint8_t* Validation = nullptr;
  // The selected validity program's record, null until one is chosen.
  uint8_t* Fiche_prog = nullptr;
  // The user shown on the chart (index 0-95).
  int Util_affiche = 0;

  void Remplit_listes_utilisateurs();
  void Maj_cases_groupes();
  void Affiche_prog_validite_utilisateur();
  void Affiche_info_validite_utilisateur(const Validite_utilisateur& v);

  // Page_enregistrement
  bool Page_visible() const override { return isVisible(); }
  void Affiche_resultat_enregistrement(uint8_t genre, bool enregistre,
                                       const QString& texte) override;
  void Badge_enregistre(int index) override;
  void Affiche_dernier_badge(int n) override;

 public slots:
  void Select_UtilClick(int index);
  // Stores the typed name ("Ok"; Enter in the edit, and leaving it changed,
  // store it too).
  void Valide_nom_utilisateur();
  void RootClick();
  void Enr_badgeClick();
  void Select_PasClick(int index);
  void Aff_UtilClick(int index);
  void Bouton_info_clavierClick();
  void Bouton_info_leClick();
  void Rac_CalendClick();

 protected:
  void FormClose() override;

 private:
  void Cree_utilisateur();
  void Cree_badges(QWidget* parent);
  void Cree_programmes();
  QString Texte_survol() const;
  // After a name is stored: the lists show it, the user is shown again.
  void Nom_utilisateur_stocke();
  Liaisons* Liaisons_util_ = nullptr;
  Liaisons* Liaisons_prog_ = nullptr;
};

extern TForm_Util_Ctrl_Acces* Form_Util_Ctrl_Acces;
