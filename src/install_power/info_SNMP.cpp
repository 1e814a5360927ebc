#include "install_power/info_SNMP.h"

TForm_info_SNMP* Form_info_SNMP = nullptr;

TForm_info_SNMP::TForm_info_SNMP(QWidget* parent)
    : Fenetre_aide(QStringLiteral("Form_info_SNMP"), QStringLiteral("Form_info_SNMP"),
                   {{865, 613}, {48, 24, 769, 537}, {408, 576}}, parent) {}
