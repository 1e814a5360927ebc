// Waiting in tests: runs the event loop until a condition holds, with a
// bounded deadline. Unlike QTest::qWaitFor it never sleeps between turns, so
// exchanges run at the pace they have in the program.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

// `regard_ms`: how often a condition changed by other threads is looked at
// again (a benchmark looks seldom, so that waiting costs its thread little).
template <typename F>
bool Attend(F fini, int ms = 30000, int regard_ms = 2) {
  QDeadlineTimer limite(ms);
  QTimer reveil;
  reveil.start(regard_ms);
  while (!fini()) {
    if (limite.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return true;
}
