// Fields that take what is typed over them.
//
//   Masque_saisie(Code_tel, QStringLiteral("00000;_"), QStringLiteral("Cinq chiffres"));
//
// When the focus enters the field (Tab, Shift+Tab, a shortcut, the program,
// or a click while it does not have the focus) its whole text is selected,
// so that typing replaces it: a masked edit would otherwise overwrite from
// its first place and keep the rest. A further click places the cursor for
// a correction, and typing then overwrites from there (inserts there, in a
// field without a mask); a click that drags a selection keeps it. A key the
// field refuses changes nothing (a selection is not cleared by it) and is
// told beside the field with `refus`.
#pragma once

#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

// Sets the input mask of `e` and the entry rules above.
void Masque_saisie(QLineEdit* e, const QString& masque, const QString& refus);
// The entry rules above for a field without a mask, whose validator says
// what it takes.
void Saisie_par_dessus(QLineEdit* e, const QString& refus);

// Whether the masked place at `position` of a field with input mask
// `masque` (Qt's syntax) takes `c`, or the first place after it that is not
// a fixed character; false past the last place.
bool Masque_accepte(const QString& masque, int position, QChar c);

// A paste into `e` (its paste keys, or "Paste" in its context menu) calls
// `colle` with the clipboard's text instead of pasting it.
void Detourne_collage(QLineEdit* e, std::function<void(const QString&)> colle);

// Tells the user, beside `w`, why a key or an entry was not taken: a hint
// under the control for a few seconds, whatever the focus does meanwhile,
// and a beep. No box: the typing goes on.
void Signale_refus(QWidget* w, const QString& texte);
