// Communication settings: the local serial port ("Com 1" to "Com 18") and the
// telephone modem. Choices apply to Param_logiciel at once; "Ok" writes
// "soft.log", "Annuler" brings back the settings found at opening.
#pragma once

#include <QDialog>
#include <QList>

#include "core/Param_logiciel.h"
#include "platform/Ports_serie.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class TForm_Param_Comm : public QDialog {
  Q_OBJECT
 public:
  explicit TForm_Param_Comm(QWidget* parent = nullptr);

  QFrame* Port_local = nullptr;
  QRadioButton* Local_Com[Nb_ports_com] = {};  // Local_Com_1 to Local_Com_18
  QLabel* Note_port_local = nullptr;
  QFrame* Port_modem = nullptr;
  QListWidget* MyListBox = nullptr;
  QLabel* Note_modem = nullptr;
  QLabel* Dernier_modem = nullptr;
  QLabel* Vitesse_modem = nullptr;
  QLabel* Info_comm = nullptr;
  QFrame* Panel_adresses = nullptr;  // hidden, without effect
  QLineEdit* Adresse[4] = {};
  QPushButton* Ok = nullptr;
  QPushButton* Annuler = nullptr;
  QList<int> Vitesses_max;  // maximum rate of each listed modem line

  void BuildDeviceList();

 public slots:
  void Local_Com_1Click(int port);
  void MyListBoxClick();
  void OkClick();

 protected:
  void done(int r) override;

 private:
  // Settings found at opening, brought back by "Annuler".
  uint8_t Port_com_initial_;
  int32_t Num_modem_initial_;
};
