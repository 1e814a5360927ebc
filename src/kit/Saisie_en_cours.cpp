#include "kit/Saisie_en_cours.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

void Confirme_saisie(QWidget* zone) {
  if (!zone) return;
  QWidget* w = zone->window()->focusWidget();
  if (!w || (w != zone && !zone->isAncestorOf(w)) || !w->isEnabled()) return;
  // The edit inside a spin box is confirmed through its box.
  if (auto* boite = qobject_cast<QAbstractSpinBox*>(w->parentWidget())) w = boite;
  auto* edit = qobject_cast<QLineEdit*>(w);
  if (edit ? edit->isReadOnly() || !edit->isModified() : !qobject_cast<QAbstractSpinBox*>(w))
    return;
  QPointer<QWidget> garde(w);
  QKeyEvent appui(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &appui);
  if (!garde) return;
  QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &relache);
  // Confirmed once: a later save or close does not confirm it again.
  if (edit && garde) edit->setModified(false);
}
