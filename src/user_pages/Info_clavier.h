// Help window of the access control page: how the remote keypads work.
#pragma once

#include "kit/Fenetre_aide.h"

class TForm_Info_clavier : public Fenetre_aide {
  Q_OBJECT
 public:
  explicit TForm_Info_clavier(QWidget* parent = nullptr);
};
