// Masked fields: what is typed replaces what the field shows.
//
//   Masque_saisie(Code_tel, QStringLiteral("00000;_"), QStringLiteral("Cinq chiffres"));
//
// When the focus enters the field (Tab, Shift+Tab, a shortcut, the program,
// or a click while it does not have the focus) its whole text is selected,
// so that typing replaces it: a masked edit would otherwise overwrite from
// its first place and keep the rest. A further click places the cursor for
// a correction, and typing then overwrites from there; a click that drags a
// selection keeps it. A key the field refuses changes nothing (a selection
// is not cleared by it) and is told beside the field with `refus`.
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// Sets the input mask of `e` and the entry rules above.
void Masque_saisie(QLineEdit* e, const QString& masque, const QString& refus);

// Whether the masked place at `position` of a field with input mask
// `masque` (Qt's syntax) takes `c`, or the first place after it that is not
// a fixed character; false past the last place.
bool Masque_accepte(const QString& masque, int position, QChar c);

// Tells the user, beside `w`, why a key was not taken: a hint under the
// control and a beep. No box: the typing goes on.
void Signale_refus(QWidget* w, const QString& texte);
