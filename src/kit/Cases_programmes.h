// Controls shared by the weekly program pages: the program choice, its days
// and time slot, the " Programmes utilisés " boxes (one "Prog. n" box per
// program on bit 7 of byte 0 of its record, and Prog_Tout for all 16), and
// the chart's display buttons "1" to "16" and "Tous".
//
//   Controles_programme c = Cree_controles_programme("ComboBox1", l, Fiche, redessine, Panel2);
//   Panneau_programmes u = Cree_panneau_programmes("Panel1", Fiche_de, Chargement,
//                                                  Survol_page(), redessine, this);
//   u.utilises->Charge();
#pragma once

#include <QGroupBox>
#include <array>
#include <cstdint>
#include <functional>

class Drapeau_chargement;
class Liaisons;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QFrame;
class QHBoxLayout;
class QRadioButton;
class QTimeEdit;
class QVBoxLayout;
class Survol;

// " Jours " with the boxes Lun .. Dim ("Lundi" .. "Dimanche", Tag 1-7).
QGroupBox* Cadre_jours(std::array<QCheckBox*, 7>& jours, QWidget* parent = nullptr);
// Hint of the panel that holds the program-use boxes.
QString Bulle_programmes_utilises();

class Cases_programmes : public QGroupBox {
  Q_OBJECT
 public:
  // `fiche(p)`: the record of program p (1-16).
  Cases_programmes(std::function<uint8_t*(int)> fiche, Drapeau_chargement& chargement,
                   QWidget* parent = nullptr);

  QCheckBox* OK_pas(int p) const { return OK_pas_[p - 1]; }
  QCheckBox* Prog_Tout = nullptr;

  // Ticks each box from its program's used bit; Prog_Tout starts unticked.
  void Charge();
  // Box of program p clicked: its used bit follows it; unticking it also
  // unticks Prog_Tout.
  void OK_pas_1Click(int p);
  // Prog_Tout clicked: every box and used bit follow it.
  void Prog_ToutClick();

  // After any used bit was written.
  std::function<void()> apres_changement;

 private:
  std::function<uint8_t*(int)> fiche_;
  Drapeau_chargement& chargement_;
  std::array<QCheckBox*, 16> OK_pas_{};
};

class Choix_affichage : public QGroupBox {
  Q_OBJECT
 public:
  explicit Choix_affichage(Drapeau_chargement& chargement, QWidget* parent = nullptr);

  QRadioButton* Aff_Pas(int p) const { return Aff_Pas_[p - 1]; }
  QRadioButton* Aff_Pas_Tous = nullptr;
  // Program shown alone (1-16), or 0 for all.
  int Affichage() const;
  // Hover texts of the buttons, with `panneau`'s bevel.
  void Decrit(Survol& survol, QFrame* panneau);

  // After the user picked a button, unless the page is loading.
  std::function<void()> apres_changement;

 private:
  Drapeau_chargement& chargement_;
  std::array<QRadioButton*, 16> Aff_Pas_{};
};

// The settings of the program chosen in a combo "1" to "16" (named `nom`):
// its days (bits 0-6 of +0) and its time slot (start hour and minute in +1
// and +2, end in +3 and +4), bound through `l` to the record `fiche` points
// to. `Fin_tranche` ("Non traitement en fin de tranche : ", bit 7 of +2) is
// made only when `apres_fin_tranche` is given, and runs it after its write.
struct Controles_programme {
  QComboBox* choix = nullptr;
  QHBoxLayout* ligne_choix = nullptr;  // "Programme :" and the combo
  QGroupBox* Jours = nullptr;
  std::array<QCheckBox*, 7> jour{};  // Lun .. Dim
  QGroupBox* Tranche_horaire = nullptr;
  QFormLayout* tranche = nullptr;
  QTimeEdit* from_time_aux = nullptr;
  QTimeEdit* to_time_aux = nullptr;
  QCheckBox* Fin_tranche = nullptr;
};
Controles_programme Cree_controles_programme(const QString& nom, Liaisons& l, uint8_t* const& fiche,
                                             std::function<void()> apres,
                                             std::function<void()> apres_fin_tranche,
                                             QWidget* parent);

// The panel `nom` that holds the program-use boxes and the display buttons,
// with its hint and hover texts; `apres` runs after a used bit or the display
// changed.
struct Panneau_programmes {
  QFrame* panneau = nullptr;
  QVBoxLayout* colonne = nullptr;
  Cases_programmes* utilises = nullptr;
  Choix_affichage* affichage = nullptr;
};
Panneau_programmes Cree_panneau_programmes(const QString& nom, std::function<uint8_t*(int)> fiche,
                                           Drapeau_chargement& chargement, Survol& survol,
                                           std::function<void()> apres, QWidget* parent);
