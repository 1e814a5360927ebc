// The program's time on a manual clock for one test, moved on by the test
// itself: while the pilot lives its clock is the current one (timers and
// waits take it), and whenever `calme` holds, a turn of the event loop moves
// it to its next due timer. `calme` says that nothing the program awaits is
// under way in real time (an answer of a fake, a connection), so that a
// delay runs out only where it would in the program. Works inside the
// program's own waits, since it runs from the event loop.
#pragma once

#include <QTimer>
#include <functional>

#include "platform/Horloge.h"

class Pilote_temps {
 public:
  explicit Pilote_temps(std::function<bool()> calme = [] { return true; })
      : calme_(std::move(calme)) {
    Installe_horloge(&horloge);
    // Timer events come after the sockets' in a turn of the loop: bytes
    // already there are read before the clock moves.
    tour_.setInterval(1);
    QObject::connect(&tour_, &QTimer::timeout, [this] {
      if (calme_()) horloge.Avance_au_prochain();
    });
    tour_.start();
  }
  ~Pilote_temps() {
    tour_.stop();
    Installe_horloge(nullptr);
  }
  Pilote_temps(const Pilote_temps&) = delete;
  Pilote_temps& operator=(const Pilote_temps&) = delete;

  // The clock moves only by hand from now on (or again by itself).
  void Suspend() { tour_.stop(); }
  void Reprend() { tour_.start(); }
  void Regle_calme(std::function<bool()> calme) { calme_ = std::move(calme); }

  Horloge_manuelle horloge;

 private:
  std::function<bool()> calme_;
  QTimer tour_;
};

// Calm for a session against a fake central: no answer is awaited.
bool Sans_reponse_attendue();
// Calm for a bench whose fakes may stay silent on purpose: no answer is
// awaited, or every fake central is at rest.
bool Liaison_au_repos();
