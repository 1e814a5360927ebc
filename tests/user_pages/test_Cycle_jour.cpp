/*
 * Checks the day-cycle helpers. Normalise_tranches turns up to seven typed slot ends into ordered
 * ends, the count of slots shown and the slot starts. Ecrit_tranches stores the ends in a 16-byte
 * record, two bytes per slot, keeping the mode bits already there. Fin_tranche_stockee reads one
 * stored end back, bounded to the day.
 */
#include <gtest/gtest.h>

#include <vector>

#include "user_pages/Cycle_jour.h"

namespace {

// Lets gtest print Heure_min values in failure messages.
std::ostream& operator<<(std::ostream& o, const Heure_min& t) { return o << t.h << ":" << t.m; }

}  // namespace

TEST(Cycle_jour, NormalisationDesFins) {
  struct Cas {
    const char* nom;
    std::array<Heure_min, 7> saisies;
    std::vector<Heure_min> fins;  // the slots shown, the last one excluded when 8 are shown
    int visibles;
    std::vector<Heure_min> debuts;
  };
  // Each start is the previous end plus one minute, and the first start is 0:00. An end not after
  // the one before is raised to one minute past it: 9:00 after 10:00 becomes 10:01, and 7:00 after
  // 7:59 becomes 8:00 as the minute carries into the hour. Slots after a 23:59 end are hidden, so
  // visibles stops there.
  const std::vector<Cas> cas = {
      {"dans l'ordre",
       {{{6, 0}, {8, 30}, {12, 0}, {14, 0}, {18, 0}, {22, 0}, {23, 0}}},
       {{6, 0}, {8, 30}, {12, 0}, {14, 0}, {18, 0}, {22, 0}, {23, 0}},
       8,
       {{0, 0}, {6, 1}, {8, 31}, {12, 1}, {14, 1}, {18, 1}, {22, 1}, {23, 1}}},
      {"09:00 après 10:00 devient 10:01",
       {{{10, 0}, {9, 0}, {12, 0}, {23, 59}, {0, 0}, {0, 0}, {0, 0}}},
       {{10, 0}, {10, 1}, {12, 0}, {23, 59}},
       4,
       {{0, 0}, {10, 1}, {10, 2}, {12, 1}}},
      {"la retenue passe l'heure",
       {{{7, 59}, {7, 0}, {23, 59}}},
       {{7, 59}, {8, 0}, {23, 59}},
       3,
       {{0, 0}, {8, 0}, {8, 1}}},
      {"23:59 en tranche 2 cache les suivantes",
       {{{8, 0}, {23, 59}, {9, 0}}},
       {{8, 0}, {23, 59}},
       2,
       {{0, 0}, {8, 1}}},
      {"23:59 en tranche 1", {{{23, 59}, {5, 0}}}, {{23, 59}}, 1, {{0, 0}}},
      {"relevée à 23:59 : dernière tranche",
       {{{23, 58}, {1, 0}, {2, 0}}},
       {{23, 58}, {23, 59}},
       2,
       {{0, 0}, {23, 59}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const Tranches_jour t = Normalise_tranches(c.saisies);
    EXPECT_EQ(t.visibles, c.visibles);
    for (std::size_t s = 0; s < c.fins.size(); ++s) EXPECT_EQ(t.fins[s], c.fins[s]) << s;
    for (std::size_t s = 0; s < c.debuts.size(); ++s) EXPECT_EQ(t.debuts[s], c.debuts[s]) << s;
  }
}

TEST(Cycle_jour, EcritureGardeLesModes) {
  uint8_t fiche[16];
  for (int s = 0; s < 8; ++s) {
    // Even byte: mode s % 3 in bits 5-6 over hour 5. Odd byte: minute 7. The modes run 0x00, 0x20,
    // 0x40, 0x00, and so on.
    fiche[2 * s] = uint8_t((s % 3) << 5 | 5);
    fiche[2 * s + 1] = 7;
  }
  // Slots 1 and 2 shown up to 23:59: slots 3 to 8 stored at 23:59.
  Ecrit_tranches(fiche, Normalise_tranches({{{9, 15}, {23, 59}, {10, 0}}}));
  // Each even byte keeps its slot's mode bits and carries the hour in its low five bits.
  const uint8_t attendu[16] = {0x00 | 9,  15, 0x20 | 23, 59, 0x40 | 23, 59, 0x00 | 23, 59,
                               0x20 | 23, 59, 0x40 | 23, 59, 0x00 | 23, 59, 0x20 | 23, 59};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(fiche[i], attendu[i]) << i;

  // Stored values out of range are shown as 23:59 at most.
  const uint8_t hors[4] = {0xFF, 0xFF, 0x1F, 30};
  EXPECT_EQ(Fin_tranche_stockee(hors, 0), Fin_de_journee);
  EXPECT_EQ(Fin_tranche_stockee(hors, 1), (Heure_min{23, 30}));
}
