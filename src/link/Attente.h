// Waits inside a step of the link: the windows stay painted; user input is
// taken only where the step says so (the opening of a connection, which
// "Annuler" may end), never for the steps the user must not interrupt.
#pragma once

#include <functional>

// Runs the event loop without user input until `fini` returns true or `ms`
// milliseconds have passed (scaled like the timers, Minuterie::Echelle).
// True when `fini` became true.
bool Attente_locale(int ms, const std::function<bool()>& fini = {});
// The same wait, taking user input: the caller guards what a click may start
// and ends the wait through `fini`.
bool Attente_interactive(int ms, const std::function<bool()>& fini);
// A pause of `ms` milliseconds (scaled by Minuterie::Echelle_pauses), taking
// user input, ended early when `fini` returns true.
bool Pause_interactive(int ms, const std::function<bool()>& fini);
