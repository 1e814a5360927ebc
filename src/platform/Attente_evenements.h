// The one wait that runs the event loop inside a step: the windows stay
// painted while a connection opens, a name is looked up or a search runs.
// Its limit is a timer of the current clock (Horloge_courante), so a manual
// clock ends it in tests. It never wakes on its own: `fini` is looked at
// after each batch of events, so what it reads must change through them
// (a signal, a timer, a click).
#pragma once

#include <functional>

enum class Saisie {
  Exclue,  // user input waits for the end (steps the user must not interrupt)
  Prise,   // user input taken: the caller guards what a click may start
};

// Runs the event loop until `fini` returns true or `ms` milliseconds of the
// current clock have passed (`ms` < 0: no limit). True when `fini` became
// true.
bool Attente_evenements(int ms, const std::function<bool()>& fini, Saisie saisie);
