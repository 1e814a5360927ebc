#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimeEdit>

#include "Banc_util.h"
#include "kit/Graphe_semaine.h"
#include "user_pages/Util_Prog_Ch.h"

namespace {

class Prog_chauffage : public Banc_util {
 protected:
  void SetUp() override {
    Banc_util::SetUp();
    Ouvre();
  }
  void Ouvre() {
    Rouvre_utilisation(0);
    p = Form_Util_Prog_Ch;
    ASSERT_NE(p, nullptr);
  }
  // The user sets the end of slot n (1-7) and confirms it.
  void Fin(int n, int h, int m) {
    QTimeEdit* t = p->T_fin[n - 1];
    t->setTime(QTime(h, m));
  }
  TForm_Util_Prog_Ch* p = nullptr;
};

}  // namespace

TEST_F(Prog_chauffage, LesFinsDeTranchesSeSuiventDUneMinute) {
  Choisit(p->Select_cycle_jour, 1);  // cycle 2 at 3678
  const auto avant = Image();
  Fin(1, 10, 0);
  Fin(2, 9, 0);
  Fin(3, 23, 59);
  EXPECT_EQ(p->T_fin[1]->time(), QTime(10, 1));
  EXPECT_EQ(p->T_debut[1]->text(), "10:01");
  EXPECT_EQ(p->T_debut[2]->text(), "10:02");
  EXPECT_FALSE(p->T[2]->isHidden());
  EXPECT_TRUE(p->T[3]->isHidden());
  const uint8_t attendu[16] = {10, 0, 10, 1, 23, 59, 23, 59, 23, 59, 23, 59, 23, 59, 23, 59};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Octet(3678 + i), attendu[i]) << i;
  for (int o : Differences(avant)) EXPECT_TRUE(o >= 3678 && o < 3694) << o;

  // 23:59 in slot 2 hides slots 3 to 8; an earlier time shows slot 3 again
  // with its picker's value.
  Fin(2, 23, 59);
  for (int s = 2; s < 8; ++s) EXPECT_TRUE(p->T[s]->isHidden()) << s;
  Fin(2, 12, 0);
  EXPECT_FALSE(p->T[2]->isHidden());
  EXPECT_EQ(p->T_fin[2]->time(), QTime(23, 59));
  EXPECT_EQ(Octet(3678 + 2), 12);
}

TEST_F(Prog_chauffage, ModesDesTranchesEtCyclesFixes) {
  Choisit(p->Select_cycle_jour, 7);  // cycle 8 at 3774
  Octet(3774 + 4) = 0x40 | 17;
  Choisit(p->Select_cycle_jour, 7);
  EXPECT_TRUE(p->T_conf[2]->isChecked());
  const auto avant = Image();
  p->T_pre[2]->click();
  EXPECT_EQ(Octet(3774 + 4), 0x20 | 17);
  EXPECT_EQ(Differences(avant), std::vector<int>{3774 + 4});

  // A fixed cycle shows slot 1 all day in its mode and writes nothing.
  const auto avant_fixe = Image();
  Choisit(p->Select_cycle_jour, 9);  // "Cycle 10 (présence)"
  EXPECT_TRUE(p->T_pre[0]->isChecked());
  EXPECT_FALSE(p->T_fin[0]->isEnabled());
  EXPECT_EQ(p->T_fin[0]->time(), QTime(23, 59));
  EXPECT_TRUE(p->T[1]->isHidden());
  EXPECT_EQ(Differences(avant_fixe), std::vector<int>{});
  Choisit(p->Select_cycle_jour, 0);
  EXPECT_TRUE(p->T_fin[0]->isEnabled());
}

TEST_F(Prog_chauffage, CyclesDesJoursDUneZone) {
  Octet(3922 + 3) = 0x50;  // zone 2, unused high nibble of Sunday's byte
  Choisit(p->Select_zone_heb, 1);
  EXPECT_TRUE(p->Select_Sem->isEnabled());
  const auto avant = Image();
  Choisit(p->Select_Sem, 9);
  EXPECT_EQ(Octet(3922), 0x99);
  EXPECT_EQ(Octet(3923), 0x99);
  EXPECT_EQ(Octet(3924), 0x99);
  EXPECT_EQ(Octet(3925), 0x59);
  Choisit(p->Select_jour[1], 3);  // Tuesday: high nibble of byte 0
  EXPECT_EQ(Octet(3922), 0x39);
  Choisit(p->Select_jour[6], 10);  // Sunday
  EXPECT_EQ(Octet(3925), 0x5A);
  for (int o : Differences(avant)) EXPECT_TRUE(o >= 3922 && o < 3926) << o;
  for (int d = 0; d < 7; ++d)
    EXPECT_EQ(p->Select_jour[d]->currentIndex(), d == 1 ? 3 : d == 6 ? 10 : 9);

  // The chart follows: zone 2, Tuesday in daily cycle 4 (factory: absence all day).
  const auto b = p->Graphe->Barres();
  EXPECT_NE(std::find(b.begin(), b.end(),
                      Barre_graphe{56 + 135, 448, 56 + 270 - 1, 453, couleur_graphe::Absence}),
            b.end());
  EXPECT_NE(
      std::find(b.begin(), b.end(), Barre_graphe{56, 448, 56 + 134, 453, couleur_graphe::Presence}),
      b.end());
}

TEST_F(Prog_chauffage, LaVanneRetireLaZone8) {
  Octet(3659) |= 0x80;
  Ouvre();
  EXPECT_EQ(p->Select_zone_heb->count(), 7);
  EXPECT_TRUE(p->Graphe->Titre(7)->isHidden());
  EXPECT_EQ(p->Graphe->Barres().size(), 49u);
  std::memcpy(Octets_config() + 8321 + 13 * 6, "Cuisine", 8);
  Survole(p->Graphe->Titre(6));
  EXPECT_EQ(f->fenetre_info->text(), "Zone Chauffage/Climatisation 7 [Cuisine]");
}

// Slot ends typed after a click on their hour or minute, then Tab: each is
// stored as typed (the slots after one ending at 23:59 with it), the modes
// kept; 24 is refused at its 4.
TEST_F(Prog_chauffage, FinsTapeesApresUnClic) {
  constexpr int Cycle_2 = 3678;
  for (int s = 0; s < 8; ++s) {
    Octet(Cycle_2 + 2 * s) = uint8_t((s % 3) << 5 | 23);
    Octet(Cycle_2 + 2 * s + 1) = 59;
  }
  Ouvre();
  f->show();
  QApplication::setActiveWindow(f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  Choisit(p->Select_cycle_jour, 1);
  const struct {
    int tranche, section;
    const char* tape;
    std::array<const char*, 8> fins;
    int visibles;
  } cas[] = {
      {1, 0, "0830", {"08:30", "23:59", "23:59", "23:59", "23:59", "23:59", "23:59", "23:59"}, 2},
      {2, 0, "12", {"08:30", "12:59", "23:59", "23:59", "23:59", "23:59", "23:59", "23:59"}, 3},
      {3, 1, "05", {"08:30", "12:59", "23:05", "23:59", "23:59", "23:59", "23:59", "23:59"}, 4},
      {1, 0, "2359", {"23:59", "23:59", "23:59", "23:59", "23:59", "23:59", "23:59", "23:59"}, 1},
      // Slot 1 earlier again: slots 2 and 3 come back with what they showed.
      {1, 0, "24", {"02:59", "12:59", "23:05", "23:59", "23:59", "23:59", "23:59", "23:59"}, 4},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.tranche) + " " + c.tape);
    QTimeEdit* t = p->T_fin[c.tranche - 1];
    Clique_section(t, c.section);
    QTest::keyClicks(t, QString::fromLatin1(c.tape));
    Quitte_par_tab(t);
    for (int s = 0; s < 8; ++s) {
      const uint8_t h = Octet(Cycle_2 + 2 * s), m = Octet(Cycle_2 + 2 * s + 1);
      EXPECT_EQ(QTime(h & 0x1F, m).toString("HH:mm").toStdString(), c.fins[size_t(s)]) << s + 1;
      EXPECT_EQ(h >> 5, s % 3) << s + 1;
    }
    for (int s = 1; s < 8; ++s) EXPECT_EQ(p->T[s]->isVisible(), s < c.visibles) << s + 1;
  }
}
