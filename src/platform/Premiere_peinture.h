// Start-up measure: with BRIVANE_PREMIERE_PEINTURE set in its environment, a
// process writes "peint" on its standard output once `fenetre` has been
// painted for the first time, and ends there. The start-up bench starts the
// program and an empty window this way. Only Qt here: the empty window uses
// it without the program.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace premiere_peinture {

class Guet : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o == parent()) {
      o->removeEventFilter(this);
      // After the paint under way, its children and the flush to the screen.
      QTimer::singleShot(0, [] {
        std::fputs("peint\n", stdout);
        std::fflush(stdout);
        std::_Exit(0);
      });
    }
    return false;
  }
};

}  // namespace premiere_peinture

inline void Fin_apres_premiere_peinture(QWidget* fenetre) {
  if (!qEnvironmentVariableIsSet("BRIVANE_PREMIERE_PEINTURE")) return;
  fenetre->installEventFilter(new premiere_peinture::Guet(fenetre));
}
