#include <gtest/gtest.h>

#include <utility>

#include "core/Fonctions_entrees.h"

using namespace fonction_entree;

// Each range of EIB/KNX input function codes at its bounds and one past them.
TEST(Fonctions_entrees, FonctionCacheeParUnCodeEIB) {
  const std::pair<int, int> cas[] = {
      {0, 0},     {64, 0},    {65, 65},   {73, 73},  {74, 0},  {89, 0},
      {90, 33},   {121, 64},  {122, 1},   {153, 32}, {154, 1}, {185, 32},
      {186, 114}, {187, 115}, {188, 116}, {189, 0},  {255, 0},
  };
  for (auto [code, f] : cas) EXPECT_EQ(Fonction_EIB(code), f) << code;
}

// On/off bytes hold codes from 74 on shifted by 9, analog bytes the code
// itself; weather channels the code - 32. A byte from a file may decode
// beyond 116.
TEST(Fonctions_entrees, OctetsDesTables) {
  struct Cas {
    int entree, octet, fonction;
  };
  const Cas cas[] = {
      {0, 0, 0},   {0, 73, 73}, {7, 250, 250},  {8, 0, 0},
      {8, 64, 64}, {8, 65, 74}, {17, 107, 116}, {17, 250, 259},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.entree);
    EXPECT_EQ(Decode_cablee(c.entree, uint8_t(c.octet)), c.fonction);
    if (c.fonction <= Nombre) EXPECT_EQ(Code_cablee(c.entree, c.fonction), c.octet);
  }
  EXPECT_EQ(Decode_oregon(0), 0);
  EXPECT_EQ(Decode_oregon(41), 73);
  EXPECT_EQ(Decode_oregon(200), 232);
}
