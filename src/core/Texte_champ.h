// Text fields of the records: single-byte Windows-1252, zero-terminated
// within their size. Every read and write of such a field goes through here.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// Decodes the field up to its first zero, never past `taille` bytes.
QString Lit_texte(const uint8_t* champ, std::size_t taille);

// Encodes to Windows-1252; `ok` is false when a character has no code there.
QByteArray Vers_cp1252(const QString& texte, bool* ok = nullptr);
QString De_cp1252(const QByteArray& octets);
bool Encodable_cp1252(const QString& texte);

enum class Ecriture_texte { Ok, Trop_long, Caractere_invalide };

// Writes the characters then one zero; the bytes after the zero keep their
// content. The text must fit in `taille - 1` encoded bytes: a text too long or
// with a character Windows-1252 lacks is refused and nothing is written.
Ecriture_texte Ecrit_texte(uint8_t* champ, std::size_t taille, const QString& texte);

// Same, but cuts the encoded text to `taille - 1` bytes instead of refusing
// it; a character Windows-1252 lacks is still refused.
Ecriture_texte Ecrit_texte_tronque(uint8_t* champ, std::size_t taille, const QString& texte);
