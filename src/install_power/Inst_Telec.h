// SNMP and Syslog page: the eight SNMP managers (address, inhibition time,
// authentication, permission), the communities, the access code and its
// port, the Syslog switch, facility and servers, and the switch of the
// QUARVEL protocol, which excludes SNMP and Syslog.
#pragma once

#include <array>

#include "kit/Page.h"

class Liaisons;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class TForm_info_SNMP;
class TForm_info_Syslog;

// Inhibition time of a manager: "Jamais inhibé" for 0, else hours, "h" and
// minutes on two digits ("0h05", "4h15").
QString Texte_inhibition(int minutes);

class TForm_Inst_Telec : public TPage {
  Q_OBJECT
 public:
  explicit TForm_Inst_Telec(QWidget* parent = nullptr);

  QFrame* SNMP = nullptr;
  QFrame* Panel1 = nullptr;
  // Manager n at index n - 1: octet k of its address at [n - 1][k - 1].
  std::array<std::array<QLineEdit*, 4>, 8> ip{};
  std::array<QScrollBar*, 8> Reglage_timer{};
  std::array<QLabel*, 8> timer{};
  std::array<QCheckBox*, 8> authentification{};
  std::array<QCheckBox*, 8> Utilisation{};
  QLineEdit* read_community = nullptr;
  QLineEdit* read_write_community = nullptr;
  QLineEdit* SNMPCodeAccess = nullptr;
  QLineEdit* SNMPPortAuthentification = nullptr;
  QCheckBox* Lect_en_clair = nullptr;
  QCheckBox* Ecrit_en_clair = nullptr;
  QCheckBox* CodeAccess_en_clair = nullptr;
  QCheckBox* Valid_SNMP = nullptr;
  QCheckBox* valid_quarvel = nullptr;
  QPushButton* Info_SNMP = nullptr;
  QCheckBox* syslog_enable = nullptr;
  QComboBox* Combo_Facilite = nullptr;
  std::array<QLineEdit*, 4> syslog_ip{};
  std::array<QLineEdit*, 4> syslog2_ip{};
  QPushButton* Info_Syslog = nullptr;

  // The help windows of the last "?" clicks (owned by the page).
  TForm_info_SNMP* Aide_SNMP = nullptr;
  TForm_info_Syslog* Aide_Syslog = nullptr;

  // Enables the controls as SNMP validation and the Syslog switch say.
  void Applique_validation();

 public slots:
  void Valid_SNMPClick();
  void Info_SNMPClick();
  void Info_SyslogClick();

 private:
  Liaisons* Liaisons_ = nullptr;
};

extern TForm_Inst_Telec* Form_Inst_Telec;
