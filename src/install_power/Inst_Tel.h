// Telephone and IP transmitter page: the four call cycles (numbers, modes,
// e-mail recipients, validity), answering of incoming calls, dialling,
// modem speaker and type, the system number, the SMS text service, the
// remote access code, the acknowledgement scenario and the network block.
#pragma once

#include <array>

#include "kit/Page.h"

class Bloc_reseau;
class Editeur_cycles;
class Liaisons;
class Panneaux_valeur;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;

// Text of a ring count: "Jamais" for 0.
QString Texte_sonneries(int n);

class TForm_Inst_Tel : public TPage {
  Q_OBJECT
 public:
  explicit TForm_Inst_Tel(QWidget* parent = nullptr);

  QFrame* Cycles = nullptr;
  QFrame* Codes = nullptr;
  QFrame* SMS = nullptr;
  QFrame* General = nullptr;
  QFrame* Acquitt = nullptr;

  // Cycle choice, numbers Num_tel_1..4 and recipients email_dest_1..2.
  Editeur_cycles* Cycles_tel = nullptr;
  QComboBox* Combo_Cycle_Tel = nullptr;
  QGroupBox* Retrans = nullptr;
  QGroupBox* Numeros = nullptr;
  QRadioButton* Retrans_toujours = nullptr;
  QRadioButton* Retrans_groupes = nullptr;
  std::array<QCheckBox*, 8> Groupe{};
  std::array<QCheckBox*, 6> Aut_modif{};
  std::array<QComboBox*, 4> Mode_num{};
  std::array<QCheckBox*, 4> Acquit_num{};
  std::array<QCheckBox*, 4> Phonie{};

  QLineEdit* Code_tel = nullptr;
  QCheckBox* code_tel_util = nullptr;
  QCheckBox* CheckBox1 = nullptr;

  QLineEdit* Service_SMS = nullptr;
  QLineEdit* Appel_serveur_SMS = nullptr;
  QLineEdit* Code_envoi = nullptr;

  QScrollBar* Reglage_sonnerie_Scroll = nullptr;
  QCheckBox* D_appel_aut = nullptr;
  QCheckBox* D_appel_non_aut = nullptr;
  QLabel* Sonneries_aut = nullptr;
  QLabel* Sonneries_non_aut = nullptr;
  QRadioButton* valide_toujours = nullptr;
  QRadioButton* valide_gr = nullptr;
  std::array<QCheckBox*, 8> Aut_decro_gr{};
  QRadioButton* Num_DTMF = nullptr;
  QRadioButton* Num_dec = nullptr;
  QRadioButton* HP_HS = nullptr;
  QRadioButton* HP_OK = nullptr;
  QLineEdit* Num_syst = nullptr;
  QComboBox* Type_modem = nullptr;
  Bloc_reseau* Reseau = nullptr;

  QLabel* Scenario = nullptr;
  QScrollBar* Reglage_Scenario = nullptr;

  void D_appel_autClick();
  void D_appel_non_autClick();
  // After the answer authorisation was stored ("Toujours autorisé" or
  // "Autorisé sur groupes surveillés :").
  void Autorisation_change();

 private:
  QFrame* Cree_cycles();
  QFrame* Cree_codes();
  QFrame* Cree_sms();
  QFrame* Cree_general();
  QFrame* Cree_acquittement();
  void Decrit_survols();
  // The double-call box `c` of ring panel `p` and byte `octet` (ring count
  // in `masque`): ticked, the panel is disabled and grey and bit 7 set;
  // clear, the panel shows the count, is enabled and white, bit 7 cleared.
  void Double_appel(QCheckBox* c, QLabel* p, uint8_t* octet, uint8_t masque);
  Liaisons* Liaisons_ = nullptr;
  Panneaux_valeur* Sonneries_ = nullptr;
};

extern TForm_Inst_Tel* Form_Inst_Tel;
