/*
 * Turns pulse counters into text. A display unit byte selects a multiplier and prefix from one
 * table and a unit from another. Counter values sit big-endian, three bytes per input, from
 * Index_compteurs. The record that sources::Fiche_aut_tech gives for an input supplies both its
 * operating type (byte 4) and its unit byte (byte 10).
 */
#include "core/Compteurs_impulsions.h"

#include "core/Octets.h"
#include "core/Sources_entrees.h"

namespace {

// Pulse value of one counter step: mantissa and prefix by multiplier index.
struct Multiplicateur {
  double mantisse;
  const char* prefixe;
};
constexpr Multiplicateur Multiplicateurs[22] = {
    {0.1, " m"}, {0.5, " m"}, {1, " m"}, {5, " m"}, {10, " m"}, {50, " m"},
    {0.1, " "},  {0.5, " "},  {1, " "},  {2, " "},  {10, " "},  {20, " "},
    {0.1, " k"}, {0.2, " k"}, {1, " k"}, {2, " k"}, {10, " k"}, {20, " k"},
    {100, " k"}, {200, " k"}, {1, " M"}, {2, " M"}};
// Indexes 0, 6 and 7 are empty strings, so those units add neither prefix nor unit.
const char* const Unites[8] = {"", "L", "m3", "Wh", "kWh", "W", "", ""};

constexpr int Type_comptage = 3;

}  // namespace

QString Texte_compteur(uint32_t valeur, uint8_t unite) {
  // E.g. 0x72: multiplier 14 ({1, " k"}) and unit 2 ("m3"), so 1234 -> "1234 km3".
  const int mult = unite >> 3;
  const int u = unite & 7;
  double v = valeur;
  QString prefixe;
  // The index has 5 bits, up to 31; entries 22 to 31 leave the value unscaled.
  if (mult <= 21) {
    v *= Multiplicateurs[mult].mantisse;
    prefixe = QString::fromLatin1(Multiplicateurs[mult].prefixe);
  }
  // Fifteen significant digits hide binary error: 3 x 0.1 prints "0,3".
  QString t = QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
  if (*Unites[u]) t += prefixe + QString::fromLatin1(Unites[u]);
  return t;
}

bool Entree_de_comptage(const Image_centrale& c, int n) {
  // An input above 8 has no counter whatever its type.
  const uint8_t* fiche = n <= Nb_compteurs ? sources::Fiche_aut_tech(c, n) : nullptr;
  return fiche && (fiche[4] & 7) == Type_comptage;
}

uint32_t Valeur_compteur(const Image_centrale& c, int n) {
  if (n < 1 || n > Nb_compteurs) return 0;
  return octets::lit_be24(c.Index_compteurs + 3 * (n - 1));
}

QString Texte_compteur_entree(const Image_centrale& c, int n) {
  const uint8_t* fiche = n <= Nb_compteurs ? sources::Fiche_aut_tech(c, n) : nullptr;
  return fiche ? Texte_compteur(Valeur_compteur(c, n), fiche[10]) : QString();
}
