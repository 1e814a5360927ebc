#include "install_power/info_Syslog.h"

TForm_info_Syslog* Form_info_Syslog = nullptr;

TForm_info_Syslog::TForm_info_Syslog(QWidget* parent)
    : Fenetre_aide(QStringLiteral("Form_info_Syslog"), QStringLiteral("Form_info_Syslog"),
                   {{805, 254}, {48, 24, 721, 161}, {368, 208}}, parent) {}
