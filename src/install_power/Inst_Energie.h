// Energy management page: frost mode, load shedding, cooling outputs, the
// electricity tariff contacts, the 3-way valve (curve, limiter, anti-seizure)
// and the universal output driven by the heating outputs.
#pragma once

#include <array>

#include "kit/Page.h"

class Liaisons;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollBar;
struct Triple_universelles;
class Ligne_universelles;

// "Non" for 0, else the number and " A".
QString Texte_calibre(int amperes);
// "Non" for 0, else the number.
QString Texte_sortie_chauffages(int sortie);
// Information text of the output that the heating outputs drive.
QString Info_sortie_chauffages(int sortie);

class TForm_Inst_Energie : public TPage {
  Q_OBJECT
 public:
  explicit TForm_Inst_Energie(QWidget* parent = nullptr);
  ~TForm_Inst_Energie() override;

  QFrame* Hors_Gel = nullptr;
  QFrame* Delestage = nullptr;
  QFrame* Sorties_Clim = nullptr;
  QFrame* Tarif = nullptr;
  QFrame* Vanne = nullptr;
  QFrame* Sort_univ = nullptr;

  std::array<QCheckBox*, 4> ECS_H_G{};
  QScrollBar* Reglage_THG = nullptr;
  QLabel* THG = nullptr;
  Triple_universelles* Gel = nullptr;

  std::array<QCheckBox*, 48> Delest_aux{};
  std::array<QCheckBox*, 4> Delest_1_ECS{};
  QScrollBar* Reglage_Cal_Scroll = nullptr;
  QLabel* Val_calibre = nullptr;

  QScrollBar* Reglage_temps_climat_Scroll = nullptr;
  QLabel* Val_temps_climat = nullptr;

  QRadioButton* Bout_pas_tarif = nullptr;
  QRadioButton* Bout_nuit = nullptr;
  QRadioButton* Bout_EJP = nullptr;
  QRadioButton* Bout_tempo = nullptr;
  QGroupBox* contact_1 = nullptr;
  QGroupBox* Contact_2 = nullptr;
  QLabel* Text_cumulus = nullptr;
  QLabel* Text_cumulus_2 = nullptr;
  Triple_universelles* Tarif_rangs = nullptr;
  Ligne_universelles* Tarif_ET = nullptr;
  std::array<QCheckBox*, 8> Tarif_ABS_ch{};
  QGroupBox* Cumulus = nullptr;
  std::array<QCheckBox*, 4> Tarif_Cumulus{};

  QRadioButton* Bout_3V_non = nullptr;
  QRadioButton* Bout_3V_oui = nullptr;
  QRadioButton* Bout_degrip_non = nullptr;
  QRadioButton* Bout_degrip_oui = nullptr;
  std::array<QCheckBox*, 7> degrip_Z{};
  QScrollBar* Courbe_Scroll = nullptr;
  QScrollBar* Limiteur_Scroll = nullptr;
  QLabel* Courbe = nullptr;
  // Height of the limiter line drawn on Courbe (-1: none drawn).
  int Y_ligne_limiteur = -1;

  std::array<QCheckBox*, 8> ch{};
  QScrollBar* Reglage_ch_univ = nullptr;
  QLabel* Val_ch_univ = nullptr;

  // Shows the tariff kind (0-3): radio, captions and texts.
  void Affiche_tarif(int genre);
  // Draws the stored curve and its limiter line.
  void Affiche_courbe();

 public slots:
  void Bout_tarifClick(int genre);

 private:
  QWidget* Cree_hors_gel();
  QWidget* Cree_delestage();
  QWidget* Cree_clim();
  QWidget* Cree_tarif();
  QWidget* Cree_vanne();
  QWidget* Cree_sort_univ();
  Liaisons* Liaisons_ = nullptr;
};

extern TForm_Inst_Energie* Form_Inst_Energie;
