// Telephone number fields (a Numero_tel: 16 positions, right-aligned):
//
//   Lie_numero_tel(l, Num_tel_1, A_fiche(Fiche, cycle::Numero(1)));
//   Lie_numero_tel(l, Appel_serveur_SMS,
//                  A_champ(&Image_centrale::Param_telephone, param_tel::Serveur_SMS));
//
// A number is typed or pasted as people write it: digits, "+" (pause) and
// "-" (second dial tone), with blanks or dots between groups as separators
// ("06 12 34 56 78", "+33 6 12 34 56 78"), at most 16 of them. The field has
// no mask: typing inserts at the cursor, Backspace and Delete close the gap,
// and entering it selects its text (kit/Saisie_masquee.h). A key or a paste
// that would make anything else is refused whole and told beside the field;
// a paste is never cut. Each edit stores the number (Numero_vers_tel: its
// characters in order, right-aligned); the end of the edit shows the stored
// number again (Tel_vers_numero). Loading writes nothing, nor does passing
// through the field without a change, so a number read from a file or the
// unit (empty positions within it show ".") is kept byte for byte. A field
// whose address is null (no record chosen) is neither loaded nor written.
#pragma once

#include "kit/Liaisons_controles.h"

class QLineEdit;

// Makes `e` a number field, bound to nothing: its text always reads with
// Numero_vers_tel.
void Saisie_numero_tel(QLineEdit* e);
// Whether `e` was made one.
bool Champ_numero_tel(const QLineEdit* e);

// A number field storing at `a`. Returns what shows the stored number.
std::function<void()> Lie_numero_tel(Liaisons& l, QLineEdit* e, Adresse a,
                                     Liaisons::Apres apres = {});
