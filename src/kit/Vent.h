// Wind vane: a compass picture and eight compass captions, the caption of
// the wind's sector in red. The supervision window and the photo screens
// each place one.
#pragma once

#include <QFrame>
#include <array>

class QLabel;

class TGirouette : public QFrame {
  Q_OBJECT
 public:
  explicit TGirouette(QWidget* owner = nullptr);

  // Shows direction byte v (the direction in degrees is 2v); 192 and more
  // change nothing.
  void Affiche_direction(int v);

  QFrame* Panel1 = nullptr;
  QLabel* Image = nullptr;
  QLabel* N = nullptr;
  QLabel* NE = nullptr;
  QLabel* E = nullptr;
  QLabel* SE = nullptr;
  QLabel* S = nullptr;
  QLabel* SO = nullptr;
  QLabel* O = nullptr;
  QLabel* NO = nullptr;
  // The captions in compass order, north first.
  std::array<QLabel*, 8> Points{};
};
