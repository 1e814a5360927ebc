// Date and time editors take typing the way masked fields do:
// - a click (not a drag) selects the section under it (day, month, year,
//   hour, minute), so that digits typed then replace it; Tab and Shift+Tab
//   still enter on the first and the last section;
// - a key the editor refuses changes nothing and is told beside it;
// - leaving it (another section, another control, Enter) with a value it
//   cannot take as typed (a year past its range) shows the value it had
//   again and tells it beside it, rather than taking the nearest value.
#pragma once

#include <QString>

class QDateTimeEdit;

// Applies the rules to every date and time editor of the application, from
// now on and to those already made: installed once by the program at start
// (later calls do nothing).
void Installe_saisie_dates();

// Applies the rules to `e` (done by the installed rule when it is shown).
void Saisie_par_sections(QDateTimeEdit* e);

// The hint told beside `e` when it refuses a key: its range.
QString Texte_refus_date(const QDateTimeEdit* e);

// Whether an editor takes `texte`, its text when left, as typed: valid
// (`valable`), or made valid by its correction (`corrige`, same numbers
// written in full: "2:20" as "02:20").
bool Pris_tel_que_tape(const QString& texte, bool valable, const QString& corrige,
                       bool corrige_valable);
// Whether the value `texte` writes in the format of `e` lies within its
// range (true when it is no full value).
bool Dans_les_bornes(const QDateTimeEdit* e, const QString& texte);
