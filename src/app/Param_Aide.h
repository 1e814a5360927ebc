// Help settings: the pause before a hint shows and the time it stays, in
// seconds, edited with one scroll bar. Changes apply at once; "Ok" writes
// "soft.log", "Annuler" brings back the values found at opening.
#pragma once

#include <QDialog>
#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

class TForm_Param_Aide : public QDialog {
  Q_OBJECT
 public:
  explicit TForm_Param_Aide(QWidget* parent = nullptr);

  QFrame* Panel_bulles = nullptr;
  QLabel* Delai_aide = nullptr;
  QLabel* Temps_aide = nullptr;
  QScrollBar* Reglage_aide = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Annuler = nullptr;

 public slots:
  void Delai_aideClick();
  void Temps_aideClick();
  void Reglage_aideChange(int position);
  void OkClick();

 protected:
  bool eventFilter(QObject* objet, QEvent* ev) override;
  void done(int r) override;

 private:
  void Choisit(QLabel* panneau);
  QLabel* Edite_ = nullptr;  // value moved by the scroll bar
  bool Positionnement_ = false;
  uint8_t Delai_initial_;
  uint8_t Duree_initiale_;
  int Delai_initial_ms_;
  int Duree_initiale_ms_;
};
