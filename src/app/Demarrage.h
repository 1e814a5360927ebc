// Program start: the single-instance refusal and the windows created at start.
#pragma once

class TMainForm;

// True when a window titled "Oxlo Control Version" exists; the refusal has
// then been shown and the program must end.
bool Refuse_demarrage();

// Creates the main window and the welcome window, in that order.
TMainForm* Cree_fenetres_depart();

// Frees what Cree_fenetres_depart created.
void Detruit_fenetres_depart();
