// The rule of every control that edits a value (combo and spin boxes, date
// and time editors, sliders, scroll bars other than a scroll area's own, and
// the controls given to Protege_molette):
// - a wheel turn over it while it has no keyboard focus goes to the widgets
//   under it (the page's scroll area scrolls) and never changes its value;
// - it takes focus by a click or the tab key, never by the wheel; once it
//   has the focus, the wheel changes it like a key;
// - a scroll bar that has the focus moves its thumb the way the key points:
//   Left and Up one step towards its left or top end, Right and Down towards
//   its right or bottom end, Page Up and Page Down a page, Home and End to
//   its left or top end and to its right or bottom end (a bar drawn upside
//   down goes the way it is drawn). A key move is a move like a drag: the
//   bar's handlers store it.
#pragma once

class QScrollBar;
class QWidget;

// Applies the rule to the whole application, from now on: installed once by
// the program at start (later calls do nothing).
void Installe_regle_molette();

// Whether the rule covers `w`.
bool Edite_une_valeur(const QWidget* w);

// Puts `controle` under the rule whatever its kind (a control of our own that
// takes the wheel), and installs the rule.
void Protege_molette(QWidget* controle);

// The move of scroll bar `b` for key `touche` under the rule, as a
// QAbstractSlider::SliderAction; SliderNoAction for a key it leaves alone.
int Action_touche_barre(const QScrollBar* b, int touche);
