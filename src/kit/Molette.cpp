#include "kit/Molette.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

namespace {

const char* const Propriete_protege = "protege_molette";

// A scroll bar of a scroll area moves its view: the wheel is meant for it.
bool Barre_de_defilement(const QWidget* w) {
  const QWidget* conteneur = w->parentWidget();
  const auto* zone =
      qobject_cast<const QAbstractScrollArea*>(conteneur ? conteneur->parentWidget() : nullptr);
  return zone && (zone->verticalScrollBar() == w || zone->horizontalScrollBar() == w);
}

// The wheel must never give the focus: the focus is decided before any
// filter sees the turn. A click or Tab gives it, also to a bar or slider,
// which takes none of its own.
void Regle_focus(QWidget* w) {
  if ((w->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus ||
      (qobject_cast<QAbstractSlider*>(w) && w->focusPolicy() != Qt::StrongFocus))
    w->setFocusPolicy(Qt::StrongFocus);
}

// Moves a bar that has the focus for a key: Qt's own scroll bar moves the
// wrong way for Left and Right, and ignores a bar drawn upside down.
bool Touche_barre(QScrollBar* b, QKeyEvent* e) {
  if (e->modifiers() & ~Qt::KeypadModifier) return false;
  const int action = Action_touche_barre(b, e->key());
  if (action == QAbstractSlider::SliderNoAction) return false;
  b->triggerAction(QAbstractSlider::SliderAction(action));
  e->accept();
  return true;
}

class Regle_molette : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objet, QEvent* ev) override {
    if (ev->type() == QEvent::Polish) {
      if (objet->isWidgetType() && Edite_une_valeur(static_cast<QWidget*>(objet)))
        Regle_focus(static_cast<QWidget*>(objet));
      return false;
    }
    if (ev->type() == QEvent::KeyPress) {
      auto* b = qobject_cast<QScrollBar*>(objet);
      return b && b->hasFocus() && Edite_une_valeur(b) &&
             Touche_barre(b, static_cast<QKeyEvent*>(ev));
    }
    if (ev->type() != QEvent::Wheel || !objet->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(objet);
    if (w->hasFocus() || !Edite_une_valeur(w)) return false;
    // The control never sees the turn: its parents get it, the nearest that
    // takes it first (the page's scroll area).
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

Regle_molette* Regle = nullptr;

}  // namespace

bool Edite_une_valeur(const QWidget* w) {
  if (!w) return false;
  if (w->property(Propriete_protege).toBool()) return true;
  if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)) return true;
  return qobject_cast<const QAbstractSlider*>(w) && !Barre_de_defilement(w);
}

void Installe_regle_molette() {
  if (Regle || !qApp) return;
  Regle = new Regle_molette(qApp);
  qApp->installEventFilter(Regle);
  // Controls polished before.
  for (QWidget* w : QApplication::allWidgets())
    if (Edite_une_valeur(w)) Regle_focus(w);
}

int Action_touche_barre(const QScrollBar* b, int touche) {
  // Towards the left or top end: -1; towards the right or bottom end: +1.
  int sens = 0;
  bool page = false, bout = false;
  switch (touche) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      sens = -1;
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      sens = 1;
      break;
    case Qt::Key_PageUp:
      sens = -1;
      page = true;
      break;
    case Qt::Key_PageDown:
      sens = 1;
      page = true;
      break;
    case Qt::Key_Home:
      sens = -1;
      bout = true;
      break;
    case Qt::Key_End:
      sens = 1;
      bout = true;
      break;
    default:
      return QAbstractSlider::SliderNoAction;
  }
  // A horizontal bar of a right-to-left layout and a bar drawn upside down
  // put their maximum at the left or top end.
  const bool renverse =
      b->invertedAppearance() != (b->orientation() == Qt::Horizontal && b->isRightToLeft());
  if (renverse) sens = -sens;
  if (bout) return sens < 0 ? QAbstractSlider::SliderToMinimum : QAbstractSlider::SliderToMaximum;
  if (page)
    return sens < 0 ? QAbstractSlider::SliderPageStepSub : QAbstractSlider::SliderPageStepAdd;
  return sens < 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
}

void Protege_molette(QWidget* controle) {
  Installe_regle_molette();
  if (!controle) return;
  controle->setProperty(Propriete_protege, true);
  controle->setFocusPolicy(Qt::StrongFocus);
}
