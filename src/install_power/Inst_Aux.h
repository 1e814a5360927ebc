// Universal-output delays and pictures page: the delay and its unit of each
// of the 48 universal outputs, their kinds (on/off, lighting, shutters) with
// the picture of the kind chosen, and whether an 'Auto ON' from a supervisor
// starts the delay.
#pragma once

#include <array>

#include "kit/Page.h"

class Liaisons;
class Panneaux_valeur;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollBar;

// The 35 kinds of an output: "On/Off", "Eclairage", "Persienne X10 / KNX",
// then "Persienne k haut" (2k + 1) and "Persienne k bas" (2k + 2), k = 1..16.
constexpr int Nb_genres_sortie = 35;
QString Texte_genre_sortie(int genre);
// Picture of a kind ("IMG_OFF", "IMG_LAMPE_ON", "IMG_PERSIENNE_ON" / "_OFF");
// nullptr outside 0..34.
const char* Image_genre_sortie(int genre);
// Delay text in its unit: minutes "1H30", seconds "1'  30\"".
QString Texte_delai_sortie(int delai, bool minutes);

class TForm_Inst_Aux : public TPage {
  Q_OBJECT
 public:
  explicit TForm_Inst_Aux(QWidget* parent = nullptr);

  QFrame* Panel1 = nullptr;
  // Output n at index n - 1.
  std::array<QLabel*, 48> Nom_aux{};
  std::array<QLabel*, 48> Val_temp_aux{};
  std::array<QComboBox*, 48> Image_S{};
  QRadioButton* aux_sec = nullptr;
  QRadioButton* aux_min = nullptr;
  QScrollBar* Reglage_tempo_aux = nullptr;
  QLabel* Image = nullptr;
  QRadioButton* Ack_all_DT = nullptr;
  QRadioButton* Nack_all_DT = nullptr;
  // The delay panels on Reglage_tempo_aux (Shift-click adds to the selection).
  Panneaux_valeur* Delais = nullptr;

 public slots:
  void aux_secClick();
  void aux_minClick();
  // The user chose a kind for output `tag` + 1.
  void Image_S1Change(int tag);
  // The kind list `tag` drops down: it turns lime, the others white.
  void Image_S1Click(int tag);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Ecrit_unite(bool minutes);
  Liaisons* Liaisons_ = nullptr;
};

extern TForm_Inst_Aux* Form_Inst_Aux;
