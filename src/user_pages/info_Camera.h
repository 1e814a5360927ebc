// Help window of the camera panel: how network cameras are set up, with
// pictures of four camera models.
#pragma once

#include "kit/Fenetre_aide.h"

class TForm_info_Camera : public Fenetre_aide {
  Q_OBJECT
 public:
  explicit TForm_info_Camera(QWidget* parent = nullptr);
};
