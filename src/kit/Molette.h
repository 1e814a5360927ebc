// Wheel-safe controls: a combo or spin box takes focus only by a click or
// the tab key, and a wheel turn over it while it has no focus goes to the
// widgets under it (a scroll area scrolls) and never changes its value.
#pragma once

class QWidget;

// Applies the rule to `controle` (once; later calls do nothing).
void Protege_molette(QWidget* controle);
