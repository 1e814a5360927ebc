/*
 * Declares the help window that explains the central's Syslog support.
 */
#pragma once

#include "kit/Fenetre_aide.h"

class TForm_info_Syslog : public Fenetre_aide {
  Q_OBJECT
 public:
  explicit TForm_info_Syslog(QWidget* parent = nullptr);
};

extern TForm_info_Syslog* Form_info_Syslog;
