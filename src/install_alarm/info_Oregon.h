// Help window of the radio weather sensors usable with the central unit.
#pragma once

#include "kit/Fenetre_aide.h"

class TForm_info_Oregon : public Fenetre_aide {
  Q_OBJECT
 public:
  explicit TForm_info_Oregon(QWidget* parent = nullptr);
};
