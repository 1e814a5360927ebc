#include <gtest/gtest.h>

#include <string>

#include "platform/Horloge.h"
#include "support/Attente.h"

namespace {

using Mode = Source_temps::Mode;

}  // namespace

// Due timers fire in the order of their times, each at its own time; ties
// go in the order they were armed; a periodic timer keeps its pace.
TEST(Horloge_manuelle, LesEcheancesPassentDansLOrdreChacuneASonHeure) {
  Horloge_manuelle h;
  std::string journal;
  auto note = [&](char c) { journal += c + std::to_string(h.Maintenant_ms()) + ' '; };
  auto a = h.Cree_minuteur(Mode::Unique, [&] { note('a'); });
  auto b = h.Cree_minuteur(Mode::Periodique, [&] { note('b'); });
  auto c = h.Cree_minuteur(Mode::Unique, [&] { note('c'); });
  c->Arme(30);
  b->Arme(20);
  a->Arme(30);
  h.Avance(29);
  EXPECT_EQ(journal, "b20 ");
  h.Avance(41);
  EXPECT_EQ(journal, "b20 c30 a30 b40 b60 ");
  EXPECT_EQ(h.Maintenant_ms(), 70);
  EXPECT_FALSE(a->Actif());
  EXPECT_TRUE(b->Actif());
  EXPECT_EQ(h.Prochain_dans(), 10);
}

// What a callback does counts from its own time: a timer re-armed, stopped
// or destroyed by another; a due timer stopped before its turn never fires.
TEST(Horloge_manuelle, CeQuUnRappelFaitCompteDeSonHeure) {
  Horloge_manuelle h;
  std::string journal;
  std::unique_ptr<Minuteur> b, c;
  auto a = h.Cree_minuteur(Mode::Unique, [&] {
    journal += "a";
    b->Arme(5);  // from 10: fires at 15
    c.reset();   // due at 10 too: never fires
  });
  b = h.Cree_minuteur(Mode::Unique, [&] { journal += "b" + std::to_string(h.Maintenant_ms()); });
  c = h.Cree_minuteur(Mode::Unique, [&] { journal += "c"; });
  a->Arme(10);
  b->Arme(10);
  c->Arme(10);
  h.Avance(100);
  EXPECT_EQ(journal, "ab15");

  // A periodic timer that stops itself fires once.
  int n = 0;
  std::unique_ptr<Minuteur> p;
  p = h.Cree_minuteur(Mode::Periodique, [&] {
    if (++n == 3) p->Arrete();
  });
  p->Arme(1);
  h.Avance(1000);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(h.Prochain_dans(), -1);
  EXPECT_FALSE(h.Avance_au_prochain());
  EXPECT_EQ(h.Maintenant_ms(), 1100);
}

// The program's clock: the same contract over Qt's timers.
TEST(Horloge_programme, UnMinuteurUniqueAppelleUneFoisUnArreteJamais) {
  Source_temps& h = Horloge_programme();
  int uniques = 0, arretes = 0;
  auto u = h.Cree_minuteur(Mode::Unique, [&] { ++uniques; });
  auto a = h.Cree_minuteur(Mode::Periodique, [&] { ++arretes; });
  const int64_t debut = h.Maintenant_ms();
  u->Arme(5);
  a->Arme(5);
  a->Arrete();
  EXPECT_TRUE(u->Actif());
  EXPECT_EQ(u->Periode(), 5);
  ASSERT_TRUE(Attend([&] { return uniques == 1; }, 10000));
  EXPECT_GE(h.Maintenant_ms() - debut, 5);
  EXPECT_FALSE(u->Actif());
  EXPECT_EQ(arretes, 0);
}
