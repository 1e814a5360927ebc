// Clicks on a widget that has no click signal of its own (a picture, a
// panel): the gesture runs when the mouse button is released over it.
#pragma once

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>
#include <functional>

class Clic : public QObject {
 public:
  // Left button only.
  Clic(QWidget* cible, std::function<void()> geste)
      : Clic(cible, [g = std::move(geste)](QMouseEvent* e) {
          if (e->button() == Qt::LeftButton) g();
        }) {}
  // Any button, with the point in the widget's coordinates.
  Clic(QWidget* cible, std::function<void(QMouseEvent*)> geste)
      : QObject(cible), geste_(std::move(geste)) {
    cible->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* ev) override {
    if (ev->type() == QEvent::MouseButtonRelease) geste_(static_cast<QMouseEvent*>(ev));
    return false;
  }

 private:
  std::function<void(QMouseEvent*)> geste_;
};
