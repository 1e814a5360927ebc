// Calendar page: the 16 dated commands of the central unit, each firing at a
// date and time (any part of which may be ignored) to launch a scenario,
// force the heating season, validate or invalidate access users and switch
// the three families of weekly programs.
#pragma once

#include <QDate>
#include <QTime>
#include <array>
#include <cstdint>

#include "kit/Page.h"

class Cases_utilisateurs;
class Liaisons;
class Lien;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QRadioButton;
class QTimeEdit;
class Triples_programmes;

// Date and time stored in a command (year - 2000, month, day, hour, minute);
// false when they make no valid date or time.
bool Date_commande_stockee(const uint8_t* fiche, QDate* date, QTime* heure);

class TForm_Util_Calend : public TPage {
  Q_OBJECT
 public:
  explicit TForm_Util_Calend(QWidget* parent = nullptr);

  QFrame* Panel1 = nullptr;
  QComboBox* Select_commande = nullptr;
  QCheckBox* Valid_commande = nullptr;
  QFrame* Date_Heure_commande = nullptr;
  QDateEdit* Date_commande = nullptr;
  QTimeEdit* Heure_commande = nullptr;
  QCheckBox* analyse_annee = nullptr;
  QCheckBox* analyse_mois = nullptr;
  QCheckBox* analyse_jour = nullptr;
  QCheckBox* analyse_heure = nullptr;
  QFrame* Actions_cal = nullptr;
  QComboBox* scenario_calendrier = nullptr;
  QRadioButton* Non_mode = nullptr;
  QRadioButton* Hiver = nullptr;
  QRadioButton* Ete = nullptr;
  QRadioButton* Hors_gel = nullptr;
  QRadioButton* Valid = nullptr;
  QRadioButton* Invalid = nullptr;
  Cases_utilisateurs* Usagers = nullptr;  // radio1, radio2, Util_1 .. Util_48
  Triples_programmes* Triples = nullptr;  // Prog_aux_*, Prog_util_*, Prog_En_Hors_*
  Lien* Rac_Ctrl_Acces = nullptr;

  // The selected command's record, null until one is chosen.
  uint8_t* Fiche = nullptr;

 public slots:
  void Select_commandeClick(int index);
  void Date_commandeChange(const QDate& date);
  void Heure_commandeChange(const QTime& heure);
  void Rac_Ctrl_AccesClick();

 private:
  QFrame* Cree_date_heure();
  QFrame* Cree_actions();
  Liaisons* Liaisons_ = nullptr;
};

extern TForm_Util_Calend* Form_Util_Calend;
