// Waits that keep the windows painted but take no user input, for the steps
// of the link that the user must not interrupt (pause after opening, TCP
// connect, discovery, end of the connection).
#pragma once

#include <functional>

// Runs the event loop without user input until `fini` returns true or `ms`
// milliseconds have passed (scaled like the timers, Minuterie::Echelle).
// True when `fini` became true.
bool Attente_locale(int ms, const std::function<bool()>& fini = {});
// A plain pause of `ms` milliseconds, the same way (scaled by
// Minuterie::Echelle_pauses).
void Pause_locale(int ms);
