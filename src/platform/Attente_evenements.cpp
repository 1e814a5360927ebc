/*
 * Checks `fini` first, then runs the event loop in blocking batches until `fini` holds or a
 * one-shot timer on the current clock sets `echu`.
 */
#include "platform/Attente_evenements.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <memory>

#include "platform/Horloge.h"

bool Attente_evenements(int ms, const std::function<bool()>& fini, Saisie saisie) {
  if (fini && fini()) return true;
  // `ms` == 0 allows no wait: only the first check counts.
  if (ms == 0) return false;
  bool echu = false;
  std::unique_ptr<Minuteur> limite;
  if (ms > 0) {
    limite = Horloge_courante().Cree_minuteur(Source_temps::Mode::Unique, [&echu] { echu = true; });
    limite->Arme(ms);
  }
  const QEventLoop::ProcessEventsFlags drapeaux =
      saisie == Saisie::Prise ? QEventLoop::WaitForMoreEvents
                              : QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents;
  for (;;) {
    QCoreApplication::processEvents(drapeaux);
    // `fini` is tested before `echu`, so a condition met in the same batch as the limit still
    // returns true.
    if (fini && fini()) return true;
    if (echu) return false;
  }
}
