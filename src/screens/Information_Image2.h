// Relation frame of the photo-screen editor: the points the icon being
// placed may be bound to, and the pictures of its states 1 to 5.
#pragma once

#include <QFrame>
#include <array>

class QLabel;
class QListWidget;

class Tinfo_image2 : public QFrame {
  Q_OBJECT
 public:
  explicit Tinfo_image2(QWidget* owner = nullptr);
  QLabel* StaticText1 = nullptr;
  QListWidget* ListBox1 = nullptr;  // each row carries its relation code (Qt::UserRole)
  QLabel* Label1 = nullptr;
  std::array<QLabel*, 5> ImageAss{};  // ImageAss1 .. ImageAss5
  // The list and the five pictures emptied.
  void Vide();
};
