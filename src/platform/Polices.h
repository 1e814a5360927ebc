// The system's font configuration (fontconfig) read on a thread of its own
// while the application starts: the first text of the first window then finds
// it ready instead of reading every configuration file on the window thread.
#pragma once

void Lance_chargement_polices();
// Waits for the reading when it was started and is not over. Called before the
// first text is laid out, so that the window thread does not read a second
// configuration beside it.
void Attends_chargement_polices();
