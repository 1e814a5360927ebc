/*
 * Help window class with only a constructor, plus a global pointer to one instance.
 */
#pragma once

#include "kit/Fenetre_aide.h"

class TForm_Info_RE : public Fenetre_aide {
  Q_OBJECT
 public:
  explicit TForm_Info_RE(QWidget* parent = nullptr);
};

extern TForm_Info_RE* Form_Info_RE;
