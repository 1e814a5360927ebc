/*
 * Converts between the raw forms held in the configuration and their display texts, and reads or
 * writes single items of big-endian masks of 1 to 6 bytes. Those raw forms are nibble-packed codes
 * and telephone numbers, and scaled integers. Parsing never fails except in Numero_vers_tel: Car
 * pads short texts with blanks, and Chiffre and Valeur_hexa read any other character as 0. The
 * mask templates share Dans_masque, so an index outside the mask is harmless everywhere. Nothing
 * here keeps state between calls.
 */
#include "core/Codecs.h"

#include <algorithm>
#include <cmath>

namespace {

// Character i of the text, a blank when the text is shorter.
QChar Car(const QString& texte, int i) { return i < texte.size() ? texte.at(i) : QChar(u' '); }

int Chiffre(QChar c) { return (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0; }

int Valeur_hexa(QChar c) {
  char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  return 0;
}

// Blanks are trimmed first, then zeros pad on the left; a text already longer than `chiffres` is
// kept whole, since rightJustified does not truncate by default.
QString Complete(const QString& texte, int chiffres) {
  return texte.trimmed().rightJustified(chiffres, u'0');
}

// Byte and bit of item i in a big-endian mask of N bytes.
template <int N>
bool Dans_masque(int index) {
  // A mask of N bytes holds 8*N items, e.g. 0-47 for N = 6.
  return index >= 0 && index < 8 * N;
}

template <int N>
int Test(int index, const uint8_t* masque) {
  if (!Dans_masque<N>(index)) return 0;
  // Big-endian: for N = 2, item 9 is byte 1 - 1 = 0, bit 1.
  return (masque[N - 1 - index / 8] >> (index % 8)) & 1;
}

template <int N>
void Pose(int index, uint8_t* masque) {
  if (Dans_masque<N>(index)) masque[N - 1 - index / 8] |= uint8_t(1u << (index % 8));
}

template <int N>
void Efface(int index, uint8_t* masque) {
  if (Dans_masque<N>(index)) masque[N - 1 - index / 8] &= uint8_t(~(1u << (index % 8)));
}

template <int N>
void Ecrit(int drapeau, int index, uint8_t* masque) {
  // Ecrit numbers items from 1, so tag 1 writes item 0 and tag 0 writes nothing.
  if (index < 1) return;
  if (drapeau)
    Pose<N>(index - 1, masque);
  else
    Efface<N>(index - 1, masque);
}

}  // namespace

QString Texte_temps_cs(uint16_t v) {
  // c is in hundredths: v = 3 gives 100, printed "1,0 s" because the remainder is not zero-padded;
  // v = 0 gives 25, "0,25 s".
  int c = (int(v) + 1) * 25;
  return QStringLiteral("%1,%2 s").arg(c / 100).arg(c % 100);
}

QString Texte_min_sec(uint16_t secondes) {
  return QStringLiteral("%1'  %2\"").arg(secondes / 60).arg(secondes % 60);
}

QString Texte_heure_min(uint16_t minutes) {
  return QStringLiteral("%1H%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar(u'0'));
}

QString Texte_hexa(uint8_t octet) {
  return QStringLiteral("%1").arg(uint(octet), 2, 16, QChar(u'0')).toUpper();
}

QString Code_vers_texte(const uint8_t* code) {
  // The high nibble of code[0] is ignored; each following byte holds two digits, high nibble
  // first.
  const int chiffres[5] = {code[0] & 0x0F, code[1] >> 4, code[1] & 0x0F, code[2] >> 4,
                           code[2] & 0x0F};
  QString s;
  for (int c : chiffres) s += QChar(char16_t(u'0' + c));
  return s;
}

QString Tel_vers_texte(const uint8_t* tel) {
  QString s;
  for (int i = 0; i < 16; ++i) {
    // Even positions take the high nibble: position 0 is tel[0] >> 4, position 1 is tel[0] & 0x0F.
    int q = (i % 2 == 0) ? tel[i / 2] >> 4 : tel[i / 2] & 0x0F;
    if (q <= 9)
      s += QChar(char16_t(u'0' + q));
    else if (q == 0xE)
      s += u'+';
    else if (q == 0xD)
      s += u'-';
    else
      s += u'.';  // empty position, and 0xA-0xC which are never written
  }
  return s;
}

QString Tel_vers_numero(const uint8_t* tel) {
  const QString t = Tel_vers_texte(tel);
  // Only the leading empty positions are dropped; a "." further on stays.
  qsizetype debut = 0;
  while (debut < t.size() && t[debut] == u'.') ++debut;
  return t.mid(debut);
}

QString Texte_kmh(uint16_t vent) {
  // Tenths of m/s times 3.6 gives tenths of km/h: 100 -> 360 -> "36,0 km/h".
  uint32_t k = uint32_t(vent) * 3600 / 1000;
  return QStringLiteral("%1,%2 km/h").arg(k / 10).arg(k % 10);
}

QString Texte_pourcent(uint16_t valeur) {
  uint32_t r = uint32_t(valeur) * 1000;
  // r / 10230 is the whole percent and (r / 1023) % 10 the tenth: 512 -> 512000 / 10230 = 50,
  // 512000 / 1023 = 500, last digit 0.
  return QStringLiteral("%1,%2 %").arg(r / 10230).arg((r / 1023) % 10);
}

QString Texte_temperature(uint16_t brut) {
  // Raw 354 is 0,0 and counts as "+"; 344 gives "-1,0 °".
  QChar signe = brut >= 354 ? u'+' : u'-';
  int d = brut >= 354 ? brut - 354 : 354 - brut;
  return QStringLiteral("%1%2,%3 °").arg(signe).arg(d / 10).arg(d % 10);
}

QString Texte_reel(float valeur, int decimales) {
  if (!std::isfinite(valeur) || std::fabs(valeur) >= 2147483648.0f) valeur = 0;
  decimales = std::clamp(decimales, 0, 3);
  const float entier = std::trunc(valeur);
  QString s = QString::number(qint64(entier));
  if (decimales == 0) return s;
  // trunc(-0.5) is 0 and prints "0", so the sign is put back by hand.
  if (valeur < 0 && entier == 0) s.prepend(u'-');
  static constexpr int puissance[] = {1, 10, 100, 1000};
  const float fraction = std::fabs(valeur - entier) * float(puissance[decimales]);
  // The cap keeps the fraction below 10^decimales, so it never gains an extra digit.
  const int f = std::min(int(fraction), puissance[decimales] - 1);
  return s + u'.' + QString::number(f).rightJustified(decimales, u'0');
}

uint8_t Hexa_vers_octet(const QString& texte) {
  // A one-character text "B" reads its second character as a blank (0), giving 0xB0.
  return uint8_t(Valeur_hexa(Car(texte, 0)) * 16 + Valeur_hexa(Car(texte, 1)));
}

void Texte_vers_code(const QString& texte, uint8_t* code) {
  int d[5];
  for (int i = 0; i < 5; ++i) d[i] = Chiffre(Car(texte, i));
  code[0] = uint8_t(d[0]);
  // "12345" packs as {0x01, 0x23, 0x45}, the layout Code_vers_texte reads back.
  code[1] = uint8_t(d[1] << 4 | d[2]);
  code[2] = uint8_t(d[3] << 4 | d[4]);
}

void Texte_vers_tel(const QString& texte, uint8_t* tel) {
  uint8_t q[16];
  for (int i = 0; i < 16; ++i) {
    QChar c = Car(texte, i);
    if (c >= u'0' && c <= u'9')
      q[i] = uint8_t(c.unicode() - u'0');
    else if (c == u'+')
      q[i] = 0xE;
    else if (c == u'-')
      q[i] = 0xD;
    else
      q[i] = 0xF;
  }
  // Right-aligns by shifting while the last nibble is empty; the count bound ends an all-blank
  // text. "0612" gives F x 12 then 0,6,1,2, i.e. bytes FF ... FF 06 12.
  for (int n = 0; n < 16 && q[15] == 0xF; ++n) {
    std::copy_backward(q, q + 15, q + 16);
    q[0] = 0xF;
  }
  for (int i = 0; i < 8; ++i) tel[i] = uint8_t(q[2 * i] << 4 | q[2 * i + 1]);
}

bool Numero_vers_tel(const QString& texte, uint8_t* tel) {
  uint8_t q[16];
  int n = 0;
  for (QChar c : texte) {
    if (c.isSpace() || c == u'.') continue;
    uint8_t v;
    if (c >= u'0' && c <= u'9')
      v = uint8_t(c.unicode() - u'0');
    else if (c == u'+')
      v = 0xE;
    else if (c == u'-')
      v = 0xD;
    else
      return false;
    // Checked before storing, so a 17th character stops the parse with `tel` untouched.
    if (n == 16) return false;
    q[n++] = v;
  }
  // Only reached on success, so `tel` changes only when true is returned.
  std::fill_n(tel, 8, uint8_t(0xFF));
  for (int i = 0; i < n; ++i) {
    // The n nibbles take the last n places: n = 4 fills places 12 to 15, i.e. bytes 6 and 7.
    const int place = 16 - n + i;
    uint8_t& o = tel[place / 2];
    o = place % 2 == 0 ? uint8_t((o & 0x0F) | (q[i] << 4)) : uint8_t((o & 0xF0) | q[i]);
  }
  return true;
}

int Texte3_vers_nombre(const QString& texte) {
  // A short text pads with blanks: "12" reads as 120.
  return 100 * Chiffre(Car(texte, 0)) + 10 * Chiffre(Car(texte, 1)) + Chiffre(Car(texte, 2));
}

QString Complete_3_chiffres(const QString& texte) { return Complete(texte, 3); }
QString Complete_5_chiffres(const QString& texte) { return Complete(texte, 5); }

int Test_bit8(int index, const uint8_t* masque) { return Test<1>(index, masque); }
int Test_bit16(int index, const uint8_t* masque) { return Test<2>(index, masque); }
int Test_bit24(int index, const uint8_t* masque) { return Test<3>(index, masque); }
int Test_bit32(int index, const uint8_t* masque) { return Test<4>(index, masque); }
int Test_bit48(int index, const uint8_t* masque) { return Test<6>(index, masque); }

// Pose and Efface have no 24-bit form; a 3-byte mask is written through Ecrit_bit24.
void Pose_bit8(int index, uint8_t* masque) { Pose<1>(index, masque); }
void Pose_bit16(int index, uint8_t* masque) { Pose<2>(index, masque); }
void Pose_bit32(int index, uint8_t* masque) { Pose<4>(index, masque); }
void Pose_bit48(int index, uint8_t* masque) { Pose<6>(index, masque); }

void Efface_bit8(int index, uint8_t* masque) { Efface<1>(index, masque); }
void Efface_bit16(int index, uint8_t* masque) { Efface<2>(index, masque); }
void Efface_bit32(int index, uint8_t* masque) { Efface<4>(index, masque); }
void Efface_bit48(int index, uint8_t* masque) { Efface<6>(index, masque); }

void Ecrit_bit8(int drapeau, int index, uint8_t* masque) { Ecrit<1>(drapeau, index, masque); }
void Ecrit_bit16(int drapeau, int index, uint8_t* masque) { Ecrit<2>(drapeau, index, masque); }
void Ecrit_bit24(int drapeau, int index, uint8_t* masque) { Ecrit<3>(drapeau, index, masque); }
void Ecrit_bit32(int drapeau, int index, uint8_t* masque) { Ecrit<4>(drapeau, index, masque); }
void Ecrit_bit48(int drapeau, int index, uint8_t* masque) { Ecrit<6>(drapeau, index, masque); }
