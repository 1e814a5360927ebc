// Code dialog: the user types a 5-digit access code, which selects the
// rights in force.
#pragma once

#include <QDialog>

class QFrame;
class QLineEdit;
class QPushButton;

class TForm_Saisie_Code : public QDialog {
  Q_OBJECT
 public:
  explicit TForm_Saisie_Code(QWidget* parent = nullptr);

  QFrame* Panel1 = nullptr;
  QLineEdit* Saisie_code = nullptr;
  QPushButton* button_OK = nullptr;

 public slots:
  void Saisie_codeChange();
  void button_OKClick();
};
