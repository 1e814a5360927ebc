// Waiting in tests: runs the event loop until a condition holds, with a
// bounded deadline. Unlike QTest::qWaitFor it never sleeps between turns, so
// exchanges run at the pace they have in the program.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

template <typename F>
bool Attend(F fini, int ms = 30000) {
  QDeadlineTimer limite(ms);
  QTimer reveil;  // looks again at conditions changed by other threads
  reveil.start(2);
  while (!fini()) {
    if (limite.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return true;
}
