/*
 * Declares the help window that explains the central's SNMP support.
 */
#pragma once

#include "kit/Fenetre_aide.h"

class TForm_info_SNMP : public Fenetre_aide {
  Q_OBJECT
 public:
  explicit TForm_info_SNMP(QWidget* parent = nullptr);
};

extern TForm_info_SNMP* Form_info_SNMP;
