// About box: program name and version.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TForm_A_propos : public QDialog {
  Q_OBJECT
 public:
  explicit TForm_A_propos(QWidget* parent = nullptr);

  // Labels created and parented to the dialog by the constructor; null before it runs.
  QLabel* ProgramIcon = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Version = nullptr;
  QLabel* Comments = nullptr;
  QPushButton* OKButton = nullptr;
};
