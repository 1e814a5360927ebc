// The picture of a camera still: a label that shows its picture stretched to
// its contents and paints every pixel of itself, so that nothing behind it
// is painted again at every still. A picture already of the contents' size
// (Vue_camera scales it so) is drawn as it is, without a copy.
#pragma once

#include <QLabel>

class Image_camera : public QLabel {
 public:
  explicit Image_camera(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* e) override;
};
