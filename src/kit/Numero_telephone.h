// A telephone number field bound to a Numero_tel of the image (8 bytes, 16
// BCD positions, right-aligned):
//
//   Lie_numero_tel(l, Num_tel_1, A_fiche(Fiche, cycle::Numero(1)));
//   Lie_numero_tel(l, Appel_serveur_SMS,
//                  A_champ(&Image_centrale::Param_telephone, param_tel::Serveur_SMS));
//
// Sixteen positions of digits, "+" and "-"; "." shows an empty position and
// any other character cannot be typed. Each edit stores the number
// (Texte_vers_tel: blanks dropped, digits right-aligned); the end of the
// edit shows the stored number again. Loading writes nothing; a field whose
// address is null (no record chosen) is neither loaded nor written.
#pragma once

#include "kit/Liaisons_controles.h"

class QLineEdit;

// What a number field's text may hold: up to 16 digits, "+", "-", "." or
// blanks.
bool Texte_numero_valide(const QString& texte);

// Returns what shows the stored number.
std::function<void()> Lie_numero_tel(Liaisons& l, QLineEdit* e, Adresse a,
                                     Liaisons::Apres apres = {});
