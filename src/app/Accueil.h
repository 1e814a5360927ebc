// Welcome window: one picture, shown maximised behind the pages.
#pragma once

#include <QWidget>

class TForm_Accueil : public QWidget {
  Q_OBJECT
 public:
  explicit TForm_Accueil(QWidget* parent = nullptr);
  ~TForm_Accueil() override;
  void Maximise();

 protected:
  void closeEvent(QCloseEvent* e) override;
};

extern TForm_Accueil* Form_Accueil;
