#include <gtest/gtest.h>

#include <QString>

#include "core/Compteurs_impulsions.h"

TEST(Compteurs_impulsions, TexteDesCompteurs) {
  struct Cas {
    uint32_t valeur;
    uint8_t unite;
    const char* texte;
  };
  const Cas cas[] = {
      {1234, (14 << 3) | 4, "1234 kkWh"},  // prefix and unit side by side
      {3, (0 << 3) | 1, "0,3 mL"},
      {7, (12 << 3) | 2, "0,7 km3"},
      {5, (21 << 3) | 5, "10 MW"},
      {5, (22 << 3) | 1, "5L"},     // multiplier out of the table: unscaled, no prefix
      {123, (1 << 3) | 0, "61,5"},  // no unit: nothing appended
      {16777215, (19 << 3) | 3, "3355443000 kWh"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Texte_compteur(c.valeur, c.unite), QString::fromUtf8(c.texte)) << c.texte;
}
