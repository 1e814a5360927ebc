// Icon library of the photo-screen editor: the fourteen icons a screen can
// carry, each a picture whose Tag names its kind.
#pragma once

#include <QFrame>
#include <vector>

class QLabel;

class Tbiblio : public QFrame {
  Q_OBJECT
 public:
  explicit Tbiblio(QWidget* owner = nullptr);
  // The pictures in the library's order; each carries its Tag (property
  // "Tag") and its hint (property "bulle").
  std::vector<QLabel*> Icones;
  QLabel* Icone(int tag) const;

 signals:
  // A click on the picture of Tag `tag`.
  void Choix(int tag);
};
