/*
 * Converts between QString and single-byte Windows-1252 for zero-terminated record fields. Bytes
 * 0x00-0x7F and 0xA0-0xFF map to the same code points, and only 0x80-0x9F go through kHaut.
 * Lit_texte stops at the first zero. The writers encode first, then check the length, and only
 * then copy, so a refused text leaves the field untouched.
 */
#include "core/Texte_champ.h"

#include <cstring>

namespace {

// Code points of bytes 0x80-0x9F; 0 where the code page has no character.
constexpr char16_t kHaut[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Latin-1 ranges map to themselves; anything else is looked up in kHaut, so U+20AC gives 0x80. The
// c != 0 test keeps a search from matching a hole in the table. Any other code point, such as
// U+0081, gives -1.
int Code_cp1252(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (int i = 0; i < 32; ++i)
    if (kHaut[i] == c && c != 0) return 0x80 + i;
  return -1;
}

}  // namespace

QString De_cp1252(const QByteArray& octets) {
  QString s;
  s.reserve(octets.size());
  for (char ch : octets) {
    auto b = uint8_t(ch);
    if (b >= 0x80 && b < 0xA0)
      s.append(QChar(kHaut[b - 0x80] ? kHaut[b - 0x80] : u'?'));
    else
      s.append(QChar(char16_t(b)));
  }
  return s;
}

QByteArray Vers_cp1252(const QString& texte, bool* ok) {
  QByteArray r;
  r.reserve(texte.size());
  bool bon = true;
  for (QChar c : texte) {
    int code = Code_cp1252(c.unicode());
    if (code < 0) {
      bon = false;
      // A '?' is still appended so the output keeps one byte per character, but ok reports the
      // failure.
      r.append('?');
    } else {
      r.append(char(code));
    }
  }
  if (ok) *ok = bon;
  return r;
}

bool Encodable_cp1252(const QString& texte) {
  bool ok = false;
  Vers_cp1252(texte, &ok);
  return ok;
}

QString Lit_texte(const uint8_t* champ, std::size_t taille) {
  std::size_t n = 0;
  while (n < taille && champ[n] != 0) ++n;
  return De_cp1252(QByteArray(reinterpret_cast<const char*>(champ), qsizetype(n)));
}

static Ecriture_texte Ecrit(uint8_t* champ, std::size_t taille, const QString& texte, bool tronque) {
  // A field of size 0 cannot even hold the terminating zero.
  if (taille == 0) return Ecriture_texte::Trop_long;
  bool ok = false;
  QByteArray b = Vers_cp1252(texte, &ok);
  if (!ok) return Ecriture_texte::Caractere_invalide;
  // One byte is kept for the zero: a 14-byte field holds at most 13 characters.
  if (std::size_t(b.size()) > taille - 1) {
    if (!tronque) return Ecriture_texte::Trop_long;
    // Each character is one byte in this encoding, so cutting bytes never splits a character.
    b.truncate(qsizetype(taille - 1));
  }
  std::memcpy(champ, b.constData(), std::size_t(b.size()));
  champ[b.size()] = 0;
  return Ecriture_texte::Ok;
}

Ecriture_texte Ecrit_texte(uint8_t* champ, std::size_t taille, const QString& texte) {
  return Ecrit(champ, taille, texte, false);
}

Ecriture_texte Ecrit_texte_tronque(uint8_t* champ, std::size_t taille, const QString& texte) {
  return Ecrit(champ, taille, texte, true);
}
