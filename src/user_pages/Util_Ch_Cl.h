// Set-points page: the absence, presence and comfort temperatures of the 8
// zones, for heating and for cooling, set with one vertical bar for every
// selected panel (Shift-click adds a panel to the selection).
#pragma once

#include <array>

#include "kit/Page.h"

struct Image_centrale;
class Panneaux_valeur;
class QFrame;
class QGroupBox;
class QLabel;
class QScrollBar;

// Set point t (1-48) of the packed table Consignes: 10 bits, raw temperature.
int Lit_consigne(const Image_centrale& img, int t);
void Ecrit_consigne(Image_centrale& img, int t, int valeur);

class TForm_Util_Ch_Cl : public TPage {
  Q_OBJECT
 public:
  explicit TForm_Util_Ch_Cl(QWidget* parent = nullptr);

  QFrame* Chauff = nullptr;
  QFrame* Clim = nullptr;
  QFrame* Info = nullptr;
  QFrame* Visu_reglage_cons = nullptr;
  QScrollBar* Reglage_consigne_Scroll = nullptr;
  std::array<QGroupBox*, 8> Ch_Z{};
  std::array<QGroupBox*, 8> Cl_Z{};
  // Panel of set point t at t - 1 (Abs_Ch_Z1 ... Conf_Cl_Z8).
  std::array<QLabel*, 48> Consigne{};
  Panneaux_valeur* Panneaux = nullptr;

 public slots:
  void Rac_ProgClick();
};

extern TForm_Util_Ch_Cl* Form_Util_Ch_Cl;
