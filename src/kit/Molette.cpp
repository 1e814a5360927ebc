#include "kit/Molette.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>

namespace {

class Filtre_molette : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objet, QEvent* ev) override {
    if (ev->type() != QEvent::Wheel) return false;
    auto* w = static_cast<QWidget*>(objet);
    if (w->hasFocus()) return false;
    // The control never sees the turn: its parents get it, the nearest
    // that takes it first (the page's scroll area).
    const auto* e = static_cast<QWheelEvent*>(ev);
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
      const QPointF position = w->mapTo(p, e->position());
      QWheelEvent copie(position, e->globalPosition(), e->pixelDelta(), e->angleDelta(),
                        e->buttons(), e->modifiers(), e->phase(), e->inverted(), e->source(),
                        e->pointingDevice());
      copie.ignore();
      QCoreApplication::sendEvent(p, &copie);
      if (copie.isAccepted() || p->isWindow()) break;
    }
    ev->accept();
    return true;
  }
};

}  // namespace

void Protege_molette(QWidget* controle) {
  if (!controle || controle->property("protege_molette").toBool()) return;
  controle->setProperty("protege_molette", true);
  controle->setFocusPolicy(Qt::StrongFocus);
  controle->installEventFilter(new Filtre_molette(controle));
}
