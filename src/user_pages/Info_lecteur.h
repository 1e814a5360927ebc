// Help window of the access control page: how the badge and fingerprint
// readers work.
#pragma once

#include "kit/Fenetre_aide.h"

class TForm_info_lecteur : public Fenetre_aide {
  Q_OBJECT
 public:
  explicit TForm_info_lecteur(QWidget* parent = nullptr);
};
