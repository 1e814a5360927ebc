/*
 * Help window class with only a constructor; everything else comes from Fenetre_aide.
 */
#pragma once

#include "kit/Fenetre_aide.h"

class TForm_Info_EIB : public Fenetre_aide {
  Q_OBJECT
 public:
  explicit TForm_Info_EIB(QWidget* parent = nullptr);
};
