// The wheel rule of every control that edits a value (combo and spin boxes,
// date and time editors, sliders, scroll bars other than a scroll area's
// own, and the controls given to Protege_molette): a wheel turn over it while
// it has no keyboard focus goes to the widgets under it (the page's scroll
// area scrolls) and never changes its value. Such a control takes focus only
// by a click or the tab key, never by the wheel; once it has the focus, the
// wheel changes it like a key.
#pragma once

class QWidget;

// Applies the rule to the whole application, from now on: installed once by
// the program at start (later calls do nothing).
void Installe_regle_molette();

// Whether the rule covers `w`.
bool Edite_une_valeur(const QWidget* w);

// Puts `controle` under the rule whatever its kind (a control of our own that
// takes the wheel), and installs the rule.
void Protege_molette(QWidget* controle);
