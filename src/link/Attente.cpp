/*
 * Runs the Qt event loop until a condition holds or a scaled deadline passes. The three public
 * waits differ only in the scale applied to `ms` and in whether user input events are processed.
 */
#include "link/Attente.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/Minuterie.h"

namespace {

bool Attente(qint64 duree, const std::function<bool()>& fini, bool saisie = false) {
  QDeadlineTimer limite(duree, Qt::PreciseTimer);
  // Wakes the loop at the deadline when nothing else happens.
  QTimer reveil;
  reveil.setSingleShot(true);
  reveil.setTimerType(Qt::PreciseTimer);
  // Posts an event at the deadline so the blocking processEvents call returns even when nothing
  // else arrives.
  reveil.start(int(duree));
  for (;;) {
    if (fini && fini()) return true;
    if (limite.hasExpired()) return false;
    QCoreApplication::processEvents(saisie ? QEventLoop::WaitForMoreEvents
                                           : QEventLoop::ExcludeUserInputEvents |
                                                 QEventLoop::WaitForMoreEvents);
  }
}

}  // namespace

bool Attente_locale(int ms, const std::function<bool()>& fini) {
  // Example: 200 ms at scale 1.5 waits 300 ms; a negative result becomes 0, so `fini` is checked
  // once and the wait returns.
  return Attente(std::max<qint64>(0, std::llround(ms * Minuterie::Echelle())), fini);
}

bool Attente_interactive(int ms, const std::function<bool()>& fini) {
  return Attente(std::max<qint64>(0, std::llround(ms * Minuterie::Echelle())), fini, true);
}

bool Pause_interactive(int ms, const std::function<bool()>& fini) {
  return Attente(std::max<qint64>(0, std::llround(ms * Minuterie::Echelle_pauses())), fini, true);
}
