// X10 page: implicit modules of the universal outputs, the 32 custom
// commands, the addresses that launch scenarios and trigger automation
// inputs, and the list of the addresses in use with a searched one in red.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "kit/Page.h"

class Ensemble_reglages;
class Liaisons;
class Panneaux_valeur;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollBar;

// The controls of one command group (" Commande X10 sur l'état ON/OFF ").
struct Groupe_commande_X10 {
  QGroupBox* cadre = nullptr;
  // In kind order: on, off, seuil, seuil_bis, seuil_seul, all_on, all_off.
  std::array<QRadioButton*, 7> radios{};
  QLabel* val_seuil = nullptr;
  QScrollBar* varia = nullptr;
};

class TForm_Inst_X10 : public TPage {
  Q_OBJECT
 public:
  explicit TForm_Inst_X10(QWidget* parent = nullptr);

  QFrame* Commande = nullptr;
  QFrame* Entree = nullptr;
  QFrame* Liste = nullptr;

  // Implicit modules: output n at index n - 1, group g at index g - 1.
  QGroupBox* Fen_aux_X10 = nullptr;
  std::array<QCheckBox*, 48> X10_aux{};
  std::array<QLabel*, 3> House_X10_aux{};
  QScrollBar* Reglage_X10_Aux = nullptr;

  // Custom commands.
  QComboBox* Select_comm_X10 = nullptr;
  QComboBox* Select_sorties_X10 = nullptr;
  QGroupBox* Mode = nullptr;
  QRadioButton* Mode_implicite = nullptr;
  QRadioButton* Mode_perso = nullptr;
  QGroupBox* Etat = nullptr;
  QRadioButton* Etat_OFF = nullptr;
  QRadioButton* Etat_ON = nullptr;
  Groupe_commande_X10 X10_OFF;
  Groupe_commande_X10 X10_ON;
  QGroupBox* Adressage = nullptr;
  QLabel* Code_house = nullptr;
  QLabel* Code_adresse = nullptr;
  QScrollBar* Reglage_X10 = nullptr;

  // Entries: scenarios 1-32 then automation inputs 1-32.
  QComboBox* Select_entrees_X10 = nullptr;
  QCheckBox* Valid_X10_ent = nullptr;
  QCheckBox* Valid_X10_ent_rad = nullptr;
  QGroupBox* Adressage_Ent = nullptr;
  QLabel* Code_house_ent = nullptr;
  QLabel* Code_adresse_ent = nullptr;
  QScrollBar* Reglage_X10_ent = nullptr;
  QCheckBox* TM13 = nullptr;

  // The list, item n at index n - 1, and the search.
  std::array<QLabel*, 32> Scenario{};
  std::array<QLabel*, 32> Auto_Tech{};
  std::array<QLabel*, 32> Commande_perso{};
  QLabel* Code_House_Search = nullptr;
  QLabel* Code_Unit_Search = nullptr;
  QScrollBar* Search_ScrollBar = nullptr;

  // Selected command 0-31 and entry 0-63, -1 for none.
  int Numero_commande = -1;
  int Entree_courante = -1;
  // Searched address codes (0 is M and 13).
  int House_recherche = 0;
  int Unite_recherche = 0;

  // The four areas of code panels, one bar each; selecting a panel of one
  // clears the others.
  Panneaux_valeur* Adresse_commande = nullptr;
  Panneaux_valeur* Adresse_entree = nullptr;
  Panneaux_valeur* Maisons_aux = nullptr;
  Panneaux_valeur* Recherche = nullptr;

  void Affiche_liste_X10(int house, int unite);
  void Efface_selection_X10();
  void Affiche_commande_X10();
  void Remplit_liste_commandes_X10();

 public slots:
  void Select_comm_X10Click(int item);
  void Select_sorties_X10Click(int item);
  void Mode_impliciteClick();
  void Mode_persoClick();
  void Etat_OFFClick();
  void Etat_ONClick();
  // A command radio of either group: `genre` is its kind byte.
  void Genre_commandeClick(uint8_t genre);
  void Reglage_variaScroll(int niveau);
  void Select_entrees_X10Click(int item);
  void TM13Click(bool coche);

 private:
  QWidget* Cree_commande();
  QWidget* Cree_entree();
  QWidget* Cree_liste();
  // An address group: house and unit panels of one byte on their bar.
  Panneaux_valeur* Cree_adressage(const QString& nom, const QString& suffixe, QWidget* parent,
                                  QGroupBox*& cadre, QLabel*& house, QLabel*& unite,
                                  QScrollBar*& barre, std::function<uint8_t*()> octet);
  void Cree_groupe(Groupe_commande_X10& g, const QString& prefixe, const QString& titre);
  void Affiche_groupe(Groupe_commande_X10& actif, Groupe_commande_X10& inactif);
  void Montre_commandes_X10();
  // Record of the selected command, nullptr when none.
  uint8_t* Fiche() const;
  // Address byte of the selected entry, nullptr when none.
  uint8_t* Adresse_entree_courante() const;
  // Validity set of the selected entry (power line or radio), nullptr when none.
  uint8_t* Ensemble_validite(bool radio) const;
  Liaisons* Liaisons_ = nullptr;
  Ensemble_reglages* Reglages = nullptr;
};

extern TForm_Inst_X10* Form_Inst_X10;
