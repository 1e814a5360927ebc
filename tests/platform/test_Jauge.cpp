#include <gtest/gtest.h>

#include <QProgressBar>

#include "platform/Jauge.h"

// A value outside the range shows at the nearest end; Qt alone would keep
// the previous position.
TEST(Jauge, ValeurHorsBornesAuBoutLePlusProche) {
  QProgressBar j;
  j.setRange(0, 100);
  struct Cas {
    int valeur, position;
  };
  const Cas cas[] = {{40, 40}, {100, 100}, {101, 100}, {1023, 100}, {0, 0}, {-1, 0}};
  for (const Cas& c : cas) {
    Pose_jauge(&j, c.valeur);
    EXPECT_EQ(j.value(), c.position) << c.valeur;
  }
  Regle_jauge(&j, 1023, 1023);
  EXPECT_EQ(j.maximum(), 1023);
  EXPECT_EQ(j.value(), 1023);
  Regle_jauge(&j, 100, 500);
  EXPECT_EQ(j.maximum(), 100);
  EXPECT_EQ(j.value(), 100);
  Pose_jauge(nullptr, 3);
}
