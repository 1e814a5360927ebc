// EIB/KNX page: the unit configured (central or remote unit), its place on
// the bus and its general settings; the panels of the input and output
// variables.
#pragma once

#include <array>
#include <cstdint>

#include "kit/Page.h"

class Liaisons;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;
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

  // Help buttons.
  QPushButton* Info_Oregon = nullptr;
  QPushButton* Info_IV = nullptr;
  QPushButton* Info_EmE = nullptr;
  QPushButton* Info_RE = nullptr;

 public slots:
  void Info_OregonClick();
  void Info_IVClick();
  void Info_EmEClick();
  void Info_REClick();

 private:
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
