// Profiles dialog: names, codes and rights of the ten users of the program
// and of the built-in web server, and the rights of the unidentified user,
// edited in place in Profils_utilisateurs.
#pragma once

#include <QDialog>
#include <array>

#include "kit/Page.h"

class Liaisons;
class QCheckBox;
class QLineEdit;
class QPushButton;

class TForm_Param_Filtrage : public QDialog {
  Q_OBJECT
 public:
  explicit TForm_Param_Filtrage(QWidget* parent = nullptr);

  // Row i = 0..9 is user i + 1, row 10 the unidentified user (no name,
  // code or "Code en clair" box).
  static constexpr int Ligne_inconnu = 10;
  struct Ligne {
    QLineEdit* Nom = nullptr;          // Nom_n
    QLineEdit* Code = nullptr;         // Code_n
    QCheckBox* Clair = nullptr;        // CheckBoxn
    QCheckBox* PF = nullptr;           // PF_n, PF_dem
    QCheckBox* Trans = nullptr;        // Un_Trans, Ini_Trans
    std::array<QCheckBox*, 16> Ins{};  // Un_Ins1..16, Ini_Ins1..16
    std::array<QCheckBox*, 11> Uti{};  // Un_Uti1..11 (11 hidden)
    std::array<QCheckBox*, 10> Web{};  // Un_web1..10 (8 hidden)
    QCheckBox* Tout = nullptr;         // Un_tout, Ini_tout
  };
  std::array<Ligne, 11> Lignes;
  QPushButton* LMDButton1 = nullptr;

  // Handlers; `tag` is the box number from 1.
  void Nom_1Change(int ligne);
  void U1_Ins1Click(int ligne, int tag);
  void U1_Uti1Click(int ligne, int tag);
  void U1_web1Click(int ligne, int tag);
  void PF_1Click(int ligne);
  void TransClick(int ligne);
  void U1_toutClick(int ligne);
  void Maj_case_tout_cocher(int ligne);
  void LMDButton1Click();

  // Closing by the title bar or Escape makes the same check as "Ok".
  void reject() override;

 private:
  void FormCreate();
  void Cree_controles();
  // True when at least one row keeps the right to open this dialog; else
  // shows the error.
  bool Verifie_filtrage();
  Drapeau_chargement Chargement;
  // The codes of the ten rows, and their "Code en clair" boxes.
  Liaisons* Codes_ = nullptr;
};
