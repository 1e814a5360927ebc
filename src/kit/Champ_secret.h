// Secret fields: a text slot or a five-digit code shown as "#" characters,
// with an "En clair" box that shows the characters in clear (or hides them
// again) and shows the stored value again; the box stores nothing.
//
//   Lie_texte_secret(l, read_community, Lect_en_clair,
//                    A_champ(&Image_centrale::Communautes_SNMP), 10);
//   Lie_code_secret(l, SNMPCodeAccess, CodeAccess_en_clair, A_champ(&Image_centrale::Code_SNMP));
//
// A text slot stores at every edit (the characters, a zero, the bytes after
// it kept); a text too long for the slot or with a character Windows-1252
// lacks cannot be typed. A code stores at every edit that leaves five digits
// in its five places (a half-typed code is never written: the code held when
// the typing began stays); the end of an edit shows the stored code again,
// and says beside the field, when it ends half-typed, that the code did not
// change.
#pragma once

#include "kit/Liaisons_controles.h"

class QCheckBox;
class QLineEdit;

// Text slot of `taille` bytes stored at every edit (no echo change).
// Returns what shows the stored text.
std::function<void()> Lie_texte_immediat(Liaisons& l, QLineEdit* e, Adresse a, int taille,
                                         Liaisons::Apres apres = {});
// A Code_5_chiffres (3 bytes) in a five-place masked edit (no echo change).
// Returns what shows the stored code.
std::function<void()> Lie_code(Liaisons& l, QLineEdit* e, Adresse a, Liaisons::Apres apres = {});
// What a code field's text stores: five digits, else refused.
bool Lit_code_champ(const QString& texte, uint8_t code[3]);

// "#" for every character of `e`, or its characters in clear.
void Montre_secret(QLineEdit* e, bool en_clair);
// `e` hides its characters behind "#" (Montre_secret shows them), in the
// look of the fields around it.
void Masque_diese(QLineEdit* e);
// The "En clair" box of `e`: unchecked at start; a click, whatever the
// loading guard, shows or hides the characters, then runs `recharge` (the
// stored value shown again), which stores nothing.
void Lie_en_clair(QCheckBox* en_clair, QLineEdit* e, std::function<void()> recharge);

// The two together: a secret text slot, and a secret code.
void Lie_texte_secret(Liaisons& l, QLineEdit* e, QCheckBox* en_clair, Adresse a, int taille,
                      Liaisons::Apres apres = {});
void Lie_code_secret(Liaisons& l, QLineEdit* e, QCheckBox* en_clair, Adresse a,
                     Liaisons::Apres apres = {});
