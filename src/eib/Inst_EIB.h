// EIB/KNX page: the unit configured (central or remote unit), its place on
// the bus and its general settings; the panels of the input and output
// variables.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "kit/Liaisons_controles.h"
#include "kit/Page.h"

class Liaisons;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QPushButton;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class Saisie_adresse_EIB;
class Spin_EIB;

class TForm_Inst_EIB : public TPage {
  Q_OBJECT
 public:
  explicit TForm_Inst_EIB(QWidget* parent = nullptr);

  // Panels (hover bevels).
  QFrame* Panel_Ent_EIB = nullptr;
  QFrame* Panel_Sort_EIB = nullptr;
  QFrame* Panel_Gen = nullptr;

  // Unit and supervision of the remote units.
  QComboBox* ChoixUnit = nullptr;
  std::array<QCheckBox*, 8> superv_UD{};  // superv_UD1 .. superv_UD8, Tag 1-8

  // Physical address, remote loops.
  std::array<Spin_EIB*, 3> addr_phys{};  // addr_phys_1 .. addr_phys_3
  std::array<Spin_EIB*, 3> BS_addr_gr{};

  // Sharing between central units: reception, emission, address.
  QCheckBox* Chk_Rec_CR = nullptr;
  QCheckBox* Chk_Em_CR = nullptr;
  std::array<Spin_EIB*, 3> CR_addr_gr{};
  QCheckBox* Chk_Rec_Mode = nullptr;
  QCheckBox* Chk_Em_Mode = nullptr;
  std::array<Spin_EIB*, 3> Mode_addr_gr{};
  QCheckBox* Chk_Rec_CA = nullptr;
  QCheckBox* Chk_Em_CA = nullptr;
  std::array<Spin_EIB*, 3> CA_addr_gr{};

  // Acknowledgements and repeated datagrams (Options_centrale bits 2, 3).
  QRadioButton* Ack_all_DT = nullptr;
  QRadioButton* Nack_all_DT = nullptr;
  QRadioButton* Traiter_all_DT_Repeat = nullptr;
  QRadioButton* Pas_Traiter_DT_Repeat = nullptr;

  // Blocks of the implicit tables.
  QCheckBox* Autorisation = nullptr;
  std::array<Spin_EIB*, 2> IV_addr_gr{};
  QCheckBox* Auto_EmE = nullptr;
  std::array<Spin_EIB*, 2> EmE_addr_gr{};
  QCheckBox* Auto_RE = nullptr;
  std::array<Spin_EIB*, 2> RE_addr_gr{};

  // Supervision ranges k = 1..6: from (de) and to (a), P, M, S.
  std::array<std::array<Spin_EIB*, 3>, 6> Filtre_de{};
  std::array<std::array<Spin_EIB*, 3>, 6> Filtre_a{};

  // --- Input variables ---
  QComboBox* liste_num_entree = nullptr;
  QComboBox* Liste_Fonctions_Entrees = nullptr;
  QComboBox* type_data_entree = nullptr;
  std::array<Spin_EIB*, 3> E_addr_gr{};
  QPushButton* btn_del_entree = nullptr;
  // Received objects: flag box and address.
  QCheckBox* syncrho_ext_date = nullptr;
  QCheckBox* syncrho_ext_heure = nullptr;
  QCheckBox* chk_cellule_dediee = nullptr;
  QCheckBox* chk_TI = nullptr;
  QCheckBox* chk_code_acces = nullptr;
  std::array<Spin_EIB*, 3> ED_addr_gr{}, EH_addr_gr{}, cellule_addr_gr{}, TI_addr_gr{},
      code_addr_gr{};
  // List-order codes of the function and data-type lists.
  std::vector<int> Codes_fonctions_entrees;
  std::vector<int> Codes_types_donnees;

  // --- Output variables ---
  QComboBox* liste_nom_sorties = nullptr;
  QComboBox* liste_fonctions_sorties = nullptr;
  QComboBox* liste_fonctions_sorties_analog = nullptr;
  std::array<Spin_EIB*, 3> S_addr_gr{};
  QPushButton* btn_del_sortie = nullptr;
  QGroupBox* Mode_Fonctionnement = nullptr;
  QRadioButton* Chk_Implicite = nullptr;
  QRadioButton* Chk_personalise_ON = nullptr;
  QRadioButton* Chk_personalise_OFF = nullptr;
  // One edge (ON or OFF) of a universal or text output.
  struct Front {
    QGroupBox* groupe = nullptr;
    QRadioButton* on = nullptr;
    QRadioButton* off = nullptr;
    QRadioButton* on_force = nullptr;
    QRadioButton* off_force = nullptr;
    QRadioButton* bits_8 = nullptr;
    QRadioButton* bits_16 = nullptr;
    QRadioButton* chaine = nullptr;
    QScrollBar* barre = nullptr;
    QLineEdit* valeur = nullptr;
    QComboBox* unite = nullptr;
    QLineEdit* unite_valeur = nullptr;
  };
  Front Cmd_ON, Cmd_OFF;  // Groupe_Cmd_ON, Groupe_Cmd_OFF
  QGroupBox* GroupChaine = nullptr;
  QLineEdit* Edit_Chaine = nullptr;
  // Emitted objects.
  QCheckBox* syncrho_ext_date_sortie = nullptr;
  QCheckBox* syncrho_ext_heure_sortie = nullptr;
  QCheckBox* chk_cellule_dediee_Sortie = nullptr;
  QCheckBox* chk_TI_Sortie = nullptr;
  std::array<Spin_EIB*, 3> SD_addr_gr{}, SH_addr_gr{}, cellule_S_addr_gr{}, TI_S_addr_gr{};

  // Help buttons.
  QPushButton* Info_Oregon = nullptr;
  QPushButton* Info_IV = nullptr;
  QPushButton* Info_EmE = nullptr;
  QPushButton* Info_RE = nullptr;

 public slots:
  void liste_num_entreeChange();
  void Liste_Fonctions_EntreesChange();
  void type_data_entreeChange();
  void btn_del_entreeClick();
  void liste_nom_sortiesClick();
  void liste_fonctions_sortiesClick();
  void liste_fonctions_sorties_analogClick();
  void btn_del_sortieClick();
  void Edit_ChaineChange();
  void Affiche_conversion_unite();
  void Info_OregonClick();
  void Info_IVClick();
  void Info_EmEClick();
  void Info_REClick();

 private:
  // Input variables.
  QWidget* Cree_entrees();
  void Remplit_fonctions_entrees_EIB();
  void Remplit_liste_entrees_EIB();
  void Remplit_types_donnees(int fonction);
  void Choisit_type_stocke(int j);
  void Affiche_entree_EIB();
  void Enregistre_entree_EIB();
  uint8_t* Adresse_entree_choisie();
  // Output variables.
  QWidget* Cree_sorties();
  QGroupBox* Cree_front(Front& f, const QString& nom, const QString& cote);
  void Remplit_fonctions_sorties_EIB();
  void Remplit_liste_sorties_EIB();
  void Affiche_sortie_EIB();
  // After a show, a command of unknown form is left as stored.
  void Enregistre_sortie_EIB(bool apres_affichage = false);
  void Active_commandes_sortie();
  void Mode_change();
  void Choix_1_bit(Front& f);
  void Choix_8_bits(Front& f);
  void Choix_16_bits(Front& f, int depart);
  void Valeur_change(Front& f);
  void Barre_bouge(Front& f);
  bool Convertit(Front& f);
  void Montre_valeur(Front& f, int valeur);
  void Active_front(Front& f, bool actif);
  int Sortie_choisie() const;
  uint8_t* Adresse_sortie_choisie();
  // A received or emitted object: its flag box and its address edits.
  void Objet(QCheckBox* c, const std::array<Spin_EIB*, 3>& s, Adresse drapeau, Adresse adresse);
  std::vector<Saisie_adresse_EIB*> Objets;
  Saisie_adresse_EIB* Saisie_entree = nullptr;
  Saisie_adresse_EIB* Saisie_sortie = nullptr;
  // Stores of the output variable run only while this holds.
  bool Garde_sorties_EIB = true;

  struct Partage {
    QCheckBox* reception;
    QCheckBox* emission;
    Saisie_adresse_EIB* adresse;
    uint8_t* fiche;  // flag byte, then the address
  };
  QWidget* Cree_general();
  QWidget* Cree_filtres();
  QWidget* Cree_blocs();
  QGroupBox* Cree_partage(const QString& nom, const QString& titre, const QString& prefixe,
                          QCheckBox*& reception, QCheckBox*& emission,
                          std::array<Spin_EIB*, 3>& adresse);
  void Charge_general();
  void Charge_variables();
  // Shows a sharing group (access control, radio, mode) again from the image.
  void Affiche_partage(const Partage& p);
  // Enables the supervision boxes for the central unit only.
  void Active_superv_UD();
  // After a store of range k: a "to" below the "from" is brought to it.
  void Filtre_change(int k);
  void Decrit_survol(QWidget* fond);

  Liaisons* Liaisons_gen = nullptr;
  Saisie_adresse_EIB* Physique = nullptr;
  Saisie_adresse_EIB* Boucles = nullptr;
  std::array<Saisie_adresse_EIB*, 3> Blocs{};
  std::array<Saisie_adresse_EIB*, 6> Filtres_de{};
  std::array<Saisie_adresse_EIB*, 6> Filtres_a{};
  Partage Partage_CA{}, Partage_CR{}, Partage_mode{};
};

extern TForm_Inst_EIB* Form_Inst_EIB;
