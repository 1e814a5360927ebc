// Texts of raw values shown in the controls, their parsers, and single-item
// operations on big-endian bit masks. No state, no messages, no failure.
#pragma once

#include <QString>
#include <cstdint>

// --- Value to text (comma as decimal separator, except Texte_reel) ---

// Step count v of 0,25 s: (v + 1) x 0,25 s, e.g. 3 -> "1,0 s", 0 -> "0,25 s".
QString Texte_temps_cs(uint16_t v);
// Seconds as minutes, "'  " and seconds, then '"': 125 -> 2'  5".
QString Texte_min_sec(uint16_t secondes);
// Minutes as hours "H" minutes on two digits: 65 -> "1H05".
QString Texte_heure_min(uint16_t minutes);
// Two upper-case hexadecimal digits: 11 -> "0B".
QString Texte_hexa(uint8_t octet);
// Code_5_chiffres (3 bytes) to its five digits.
QString Code_vers_texte(const uint8_t* code);
// Numero_tel (8 bytes) to 16 characters; an empty position shows ".".
QString Tel_vers_texte(const uint8_t* tel);
// Numero_tel as its field shows it: Tel_vers_texte without the empty
// positions before the number ("" when it has none); one within it, as a
// number from a file may hold, still shows ".".
QString Tel_vers_numero(const uint8_t* tel);
// Wind in tenths of m/s to km/h with one decimal: 100 -> "36,0 km/h".
QString Texte_kmh(uint16_t vent);
// Analog value 0-1023 as percent with one decimal: 512 -> "50,0 %".
QString Texte_pourcent(uint16_t valeur);
// Temperature raw value (tenths of a degree, 354 = 0,0): 544 -> "+19,0 °".
QString Texte_temperature(uint16_t brut);
// Decimal text with "." and 0 to 3 truncated decimals: 21.25, 2 -> "21.25";
// -0.5, 2 -> "-0.50". Decimals outside 0-3 are brought into that range; a
// value that is not finite or not within +/-2^31 is written as 0.
QString Texte_reel(float valeur, int decimales);

// --- Text to value. Texts shorter than expected read as if padded with
// blanks; characters beyond the expected length are ignored. ---

// Two hexadecimal characters to a byte; a character that is not 0-9, A-F
// or a-f counts as 0.
uint8_t Hexa_vers_octet(const QString& texte);
// Five digits (blank = 0) into a 3-byte Code_5_chiffres; any character
// other than a digit counts as 0.
void Texte_vers_code(const QString& texte, uint8_t* code);
// Sixteen characters (digit, "+", "-", blank) into an 8-byte Numero_tel,
// right-aligned; any other character counts as a blank.
void Texte_vers_tel(const QString& texte, uint8_t* tel);
// A number as people write it into an 8-byte Numero_tel: its digits, "+"
// and "-" in order, right-aligned, with no empty position between them;
// blanks and "." are separators ("06 12 34 56 78", "+33 6.12"). False, and
// `tel` unchanged, when the text holds another character or more than 16
// once the separators are dropped.
bool Numero_vers_tel(const QString& texte, uint8_t* tel);
// Three digits (blank = 0) to 0-999; any other character counts as 0.
int Texte3_vers_nombre(const QString& texte);
// Decimal text zero-padded to 3 or 5 digits: "7" -> "007", "80" -> "00080".
QString Complete_3_chiffres(const QString& texte);
QString Complete_5_chiffres(const QString& texte);

// --- Big-endian bit masks: item 0 is the lowest bit of the LAST byte.
// Test/Pose/Efface number items from 0; an index outside the mask reads as
// clear and changes nothing. Ecrit numbers items from 1 (a check box's tag):
// item index - 1 is set when the flag is non-zero, else cleared; an index of
// 0 or beyond the width changes nothing. ---

int Test_bit8(int index, const uint8_t* masque);
int Test_bit16(int index, const uint8_t* masque);
int Test_bit24(int index, const uint8_t* masque);
int Test_bit32(int index, const uint8_t* masque);
int Test_bit48(int index, const uint8_t* masque);

void Pose_bit8(int index, uint8_t* masque);
void Pose_bit16(int index, uint8_t* masque);
void Pose_bit32(int index, uint8_t* masque);
void Pose_bit48(int index, uint8_t* masque);

void Efface_bit8(int index, uint8_t* masque);
void Efface_bit16(int index, uint8_t* masque);
void Efface_bit32(int index, uint8_t* masque);
void Efface_bit48(int index, uint8_t* masque);

void Ecrit_bit8(int drapeau, int index, uint8_t* masque);
void Ecrit_bit16(int drapeau, int index, uint8_t* masque);
void Ecrit_bit24(int drapeau, int index, uint8_t* masque);
void Ecrit_bit32(int drapeau, int index, uint8_t* masque);
void Ecrit_bit48(int drapeau, int index, uint8_t* masque);
