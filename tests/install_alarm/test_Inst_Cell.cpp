/*
 * Tests the twilight-cell threshold page through its widgets and the configuration bytes behind
 * them. Each threshold owns a 34-byte record found by Fiche. It holds five 6-byte output masks at
 * +0 to +29 (ON, OFF, Tempo, ET, OFF_RON), the crossing and return scenarios at +30 and +31, and
 * threshold, hysteresis and day/night packed into +32 and +33. Tests seed bytes with Octet, reopen
 * with Ouvre, drive a control, then compare an Image snapshot through Differences, so any write
 * outside the expected bytes fails.
 */
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

#include "core/Fichier_config.h"
#include "core/Texte_champ.h"
#include "install_alarm/Inst_Cell.h"
#include "support/Banc_pages.h"

namespace {

// Start of threshold s's record, s being 1 or 2: 2759 for threshold 1, 2759 + 34 = 2793 for
// threshold 2.
int Fiche(int s) { return 2759 + 34 * (s - 1); }

class Cellule : public Banc_page<TForm_Inst_Cell, 10, Form_Inst_Cell> {
 protected:
  // Finds an output box by threshold, row and output: Boite(2, "OFF_RON", 5) looks up
  // S2_aux_OFF_RON_5.
  QCheckBox* Boite(int s, const char* rangee, int m) {
    return C<QCheckBox>(QStringLiteral("S%1_aux_%2_%3").arg(s).arg(rangee).arg(m));
  }
};

}  // namespace

TEST_F(Cellule, UneConfigurationNeuve) {
  for (int s : {1, 2}) {
    SCOPED_TRACE(s);
    const QString n = QString::number(s);
    EXPECT_TRUE(C<QRadioButton>("Seuil_" + n + "_nuit")->isChecked());
    EXPECT_EQ(C<QLabel>("Val_seuil_" + n)->text(), s == 1 ? "75,0 %" : "87,5 %");
    EXPECT_EQ(C<QLabel>("Val_hyst_" + n)->text(), "5,0 %");
    EXPECT_EQ(C<QLabel>("Scenar1_S" + n)->text(), "Non");
    EXPECT_EQ(C<QLabel>("Scenar2_S" + n)->text(), "Non");
  }
  // No panel is chosen yet, so all four bars stay disabled.
  for (const char* b : {"Reglage_Seuil_Scroll", "Reglage_Seuil_2_Scroll", "Reglage_Scenario_S1",
                        "Reglage_Scenario_S2"})
    EXPECT_FALSE(C(b)->isEnabled()) << b;
  for (auto& t : p->Seuils)
    for (auto& r : t.cases)
      for (QCheckBox* b : r) EXPECT_FALSE(b->isChecked());
}

// --- Threshold and hysteresis on one bar ---

namespace {

// One bar move: the panel to click, its bar, the threshold, bytes +32 and +33 before, the bar's
// expected maximum and page step, the position set, then both bytes and the panel text after.
struct Cas_reglage {
  const char* panneau;
  const char* barre;
  int seuil;
  uint8_t avant32, avant33;
  int max, pas_page;
  int position;
  uint8_t apres32, apres33;
  const char* texte;
};

// The threshold is 10 bits, the low two bits of +32 above the eight of +33: position 256 gives
// 0x01, 0x00, and 1023 sets both fully. Hysteresis is bits 2-6 of +32, max 31: from 0x83, position
// 31 fills them to 0xFF.
const Cas_reglage Cas_reglages[] = {
    // Bit 7 and the hysteresis step kept.
    {"Val_seuil_1", "Reglage_Seuil_Scroll", 1, 0xB4, 0x00, 1023, 51, 1023, 0xB7, 0xFF, "100,0 %"},
    {"Val_seuil_2", "Reglage_Seuil_2_Scroll", 2, 0xB7, 0x80, 1023, 51, 0, 0xB4, 0x00, "0,0 %"},
    {"Val_seuil_1", "Reglage_Seuil_Scroll", 1, 0x00, 0x00, 1023, 51, 256, 0x01, 0x00, "25,0 %"},
    // Bit 7 and the threshold bits kept.
    {"Val_hyst_1", "Reglage_Seuil_Scroll", 1, 0x83, 0x12, 31, 10, 31, 0xFF, 0x12, "12,1 %"},
    {"Val_hyst_2", "Reglage_Seuil_2_Scroll", 2, 0xFF, 0x34, 31, 10, 0, 0x83, 0x34, "0,0 %"},
};

}  // namespace

TEST_F(Cellule, SeuilEtHysteresis) {
  for (const Cas_reglage& c : Cas_reglages) {
    SCOPED_TRACE(std::string(c.panneau) + " " + std::to_string(c.position));
    const int o = Fiche(c.seuil) + 32;
    Octet(o) = c.avant32;
    Octet(o + 1) = c.avant33;
    Ouvre();
    auto* barre = C<QScrollBar>(c.barre);
    auto* panneau = C<QLabel>(c.panneau);
    const auto avant = Image();
    // The click selects the panel, shown green, and points the shared bar at it without writing.
    QTest::mouseClick(panneau, Qt::LeftButton);
    EXPECT_TRUE(barre->isEnabled());
    EXPECT_EQ(barre->maximum(), c.max);
    EXPECT_EQ(barre->pageStep(), c.pas_page);
    EXPECT_EQ(panneau->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_TRUE(Differences(avant).empty());
    // QScrollBar clamps to its maximum, so one past the range reads back as max; when the position
    // equals max, as in the first case, the bytes checked next come from this clamped move.
    barre->setValue(c.max + 1);
    EXPECT_EQ(barre->value(), c.max);
    barre->setValue(c.position);
    EXPECT_EQ(Octet(o), c.apres32);
    EXPECT_EQ(Octet(o + 1), c.apres33);
    EXPECT_EQ(panneau->text(), c.texte);
    // Only the two packed bytes may differ from the snapshot.
    for (int d : Differences(avant)) EXPECT_TRUE(d == o || d == o + 1) << d;
    // Reset so the next case meets the fresh bytes of both records.
    Reinitialise_config_centrale();
  }
}

TEST_F(Cellule, UnSeulPanneauChoisiSurLaPage) {
  const auto avant = Image();
  QTest::mouseClick(C("Val_seuil_1"), Qt::LeftButton);
  QTest::mouseClick(C("Val_hyst_1"), Qt::LeftButton);
  // The same bar, now over the hysteresis: nothing written.
  EXPECT_EQ(p->Seuils[0].reglage->maximum(), 31);
  // 13 is the fresh hysteresis step, loaded without a write.
  EXPECT_EQ(p->Seuils[0].reglage->value(), 13);
  EXPECT_TRUE(Differences(avant).empty());
  // Choosing a scenario panel of threshold 2 releases threshold 1's bar and panel: one panel is
  // chosen per page.
  QTest::mouseClick(C("Scenar2_S2"), Qt::LeftButton);
  EXPECT_FALSE(p->Seuils[0].reglage->isEnabled());
  EXPECT_NE(C<QLabel>("Val_hyst_1")->palette().color(QPalette::Window), QColor(0, 255, 0));
  EXPECT_TRUE(p->Seuils[1].reglage_scenario->isEnabled());
  // Choosing a threshold panel releases that scenario bar in turn.
  QTest::mouseClick(C("Val_seuil_2"), Qt::LeftButton);
  EXPECT_FALSE(p->Seuils[1].reglage_scenario->isEnabled());
  EXPECT_TRUE(Differences(avant).empty());
}

TEST_F(Cellule, JourOuNuit) {
  auto avant = Image();
  // Day is bit 7 of +32: from the fresh night state only that bit is added, giving 0xB7.
  C<QAbstractButton>("Seuil_2_jour")->click();
  EXPECT_EQ(Octet(Fiche(2) + 32), 0xB7);
  EXPECT_EQ(Differences(avant), std::vector<int>{Fiche(2) + 32});
  Octet(Fiche(1) + 32) = 0xFF;
  Ouvre();
  EXPECT_TRUE(C<QRadioButton>("Seuil_1_jour")->isChecked());
  avant = Image();
  // Night clears bit 7 and keeps the rest: 0xFF becomes 0x7F.
  C<QAbstractButton>("Seuil_1_nuit")->click();
  EXPECT_EQ(Octet(Fiche(1) + 32), 0x7F);
  EXPECT_EQ(Differences(avant), std::vector<int>{Fiche(1) + 32});
}

// --- Output rows ---

namespace {

struct Cas_sortie {
  const char* rangee;
  int seuil, sortie;
  // octet is the row's offset (ON 0, OFF 6, Tempo 12, ET 18, OFF_RON 24) plus the mask byte, so
  // output 9 in OFF is 6 + 4.
  int octet;  // in the record
  uint8_t bit;
};

// Output 48 is bit 7 of the first byte of a mask, output 1 bit 0 of its last.
const Cas_sortie Cas_sorties[] = {
    {"ON", 1, 48, 0, 0x80},         {"ON", 1, 1, 5, 0x01},       {"OFF", 2, 9, 6 + 4, 0x01},
    {"Tempo", 1, 16, 12 + 4, 0x80}, {"ET", 2, 33, 18 + 1, 0x01}, {"OFF_RON", 2, 40, 24 + 1, 0x80},
};

}  // namespace

TEST_F(Cellule, OrdreDesOctetsDesMasques) {
  for (const Cas_sortie& c : Cas_sorties) {
    SCOPED_TRACE(std::string(c.rangee) + " " + std::to_string(c.sortie));
    const int o = Fiche(c.seuil) + c.octet;
    const auto avant = Image();
    // Ticking sets just that bit in a clear byte; the second click must restore the snapshot.
    Boite(c.seuil, c.rangee, c.sortie)->click();
    EXPECT_EQ(Octet(o), c.bit);
    EXPECT_EQ(Differences(avant), std::vector<int>{o});
    Boite(c.seuil, c.rangee, c.sortie)->click();
    EXPECT_TRUE(Differences(avant).empty());
    // Loading ticks the box from the mask.
    Octet(o) = c.bit;
    Ouvre();
    EXPECT_TRUE(Boite(c.seuil, c.rangee, c.sortie)->isChecked());
    // Reset and reopen so the next case meets fresh bytes and unticked boxes.
    Reinitialise_config_centrale();
    Ouvre();
  }
}

TEST_F(Cellule, ExclusionDesRangeesParSortie) {
  // Output 7 (bit 6 of byte +5) in OFF, timed, OFF-return-ON and AND of
  // threshold 1, and in every row of threshold 2.
  for (int m : {6, 12, 24, 18}) Octet(Fiche(1) + m + 5) = 0x40;
  for (int m : {0, 6, 12, 18, 24}) Octet(Fiche(2) + m + 5) = 0x40;
  Ouvre();
  auto avant = Image();
  // Ticking ON clears output 7 in OFF, Tempo and OFF_RON of threshold 1 (+11, +17, +29), and
  // leaves AND at +23 and all of threshold 2.
  Boite(1, "ON", 7)->click();
  EXPECT_EQ(Octet(Fiche(1) + 5), 0x40);
  for (const char* r : {"OFF", "Tempo", "OFF_RON"}) EXPECT_FALSE(Boite(1, r, 7)->isChecked()) << r;
  EXPECT_TRUE(Boite(1, "ET", 7)->isChecked());
  EXPECT_EQ(Differences(avant),
            (std::vector<int>{Fiche(1) + 5, Fiche(1) + 11, Fiche(1) + 17, Fiche(1) + 29}));

  // Unticking clears only its own bit; the AND row excludes nothing.
  avant = Image();
  Boite(1, "ET", 7)->click();
  Boite(1, "ET", 7)->click();
  EXPECT_TRUE(Differences(avant).empty());
  Boite(1, "ON", 7)->click();
  EXPECT_EQ(Differences(avant), std::vector<int>{Fiche(1) + 5});

  // The timed row of threshold 2 unticks the others of threshold 2 only.
  avant = Image();
  Boite(2, "Tempo", 7)->click();  // untick
  Boite(2, "Tempo", 7)->click();  // tick again
  // Re-ticking Tempo clears ON (+5), OFF (+11) and OFF_RON (+29); Tempo's own +17 ends back at
  // 0x40, so it is not listed, and AND keeps +23.
  EXPECT_EQ(Differences(avant), (std::vector<int>{Fiche(2) + 5, Fiche(2) + 11, Fiche(2) + 29}));
  EXPECT_EQ(Octet(Fiche(2) + 17), 0x40);
  EXPECT_EQ(Octet(Fiche(2) + 23), 0x40);
}

// --- Scenarios ---

TEST_F(Cellule, ScenariosEtLigneDInformation) {
  // Scenario names are 13-byte fields, so field 4 names scenario 5.
  Ecrit_texte(Config_centrale.Noms_scenarios + 13 * 4, 13, "Volets");
  Octet(Fiche(1) + 31) = 0xC5;  // return: scenario 5, bits 6-7 set
  Octet(Fiche(2) + 30) = 0x7C;  // crossing: 60, beyond the bar
  Ouvre();
  EXPECT_EQ(C<QLabel>("Scenar2_S1")->text(), "5");
  // Scenar1 shows the crossing byte +30 and Scenar2 the return byte +31, each as its low six bits;
  // 60 shows as stored.
  EXPECT_EQ(C<QLabel>("Scenar1_S2")->text(), "60");
  const auto avant = Image();
  // A click runs the bar's step once: it shows the choice and stores it
  // again, bits 6-7 kept.
  QTest::mouseClick(C("Scenar2_S1"), Qt::LeftButton);
  EXPECT_EQ(Info(), "Scénario au retour du seuil 1 -> Scénario N°5 [Volets]");
  EXPECT_TRUE(Differences(avant).empty());
  // Beyond the bar: the bar at 48, and 48 stored.
  QTest::mouseClick(C("Scenar1_S2"), Qt::LeftButton);
  EXPECT_EQ(p->Seuils[1].reglage_scenario->value(), 48);
  // Bit 6 kept, 48 in the low six bits: 0x40 | 0x30 = 0x70.
  EXPECT_EQ(Octet(Fiche(2) + 30), 0x70);
  EXPECT_EQ(C<QLabel>("Scenar1_S2")->text(), "48");
  EXPECT_EQ(Info(), "Scénario au passage du seuil 2 -> Scénario N°48 []");
  EXPECT_EQ(Differences(avant), std::vector<int>{Fiche(2) + 30});
  // A move stores, bits 6-7 kept.
  p->Seuils[1].reglage_scenario->setValue(0);
  EXPECT_EQ(Octet(Fiche(2) + 30), 0x40);
  EXPECT_EQ(C<QLabel>("Scenar1_S2")->text(), "Non");
  EXPECT_EQ(Info(), "Scénario au passage du seuil 2 -> Non");
  QTest::mouseClick(C("Scenar2_S1"), Qt::LeftButton);
  p->Seuils[0].reglage_scenario->setValue(48);
  // Bits 6-7 kept: 0xC0 | 0x30 = 0xF0.
  EXPECT_EQ(Octet(Fiche(1) + 31), 0xF0);
  EXPECT_EQ(Info(), "Scénario au retour du seuil 1 -> Scénario N°48 []");
  // Only the two bytes moved by bars differ.
  EXPECT_EQ(Differences(avant), (std::vector<int>{Fiche(1) + 31, Fiche(2) + 30}));
}

// --- Hover texts ---

TEST_F(Cellule, TextesDeSurvol) {
  // Output names are 13-byte fields too; field 4 names output 5.
  Ecrit_texte(Config_centrale.Noms_universelles + 13 * 4, 13, "Douze_lettre");
  Ouvre();
  Survole(Boite(2, "OFF_RON", 5));
  EXPECT_EQ(Info(),
            "Seuil 2 cellule crépusculaire -> Universelle OFF avec retour ON N° 5 [Douze_lettre]");
  // Hovering a box sinks its threshold's panel frame; hovering one of threshold 1 returns
  // threshold 2's frame to plain.
  EXPECT_EQ(p->Seuils[1].panneau->frameShadow(), QFrame::Sunken);
  Survole(Boite(1, "ET", 48));
  EXPECT_EQ(Info(), "Seuil 1 cellule crépusculaire -> Conditionne l'auxiliaire N° 48 []");
  EXPECT_EQ(p->Seuils[1].panneau->frameShadow(), QFrame::Plain);
  Survole(C("Scenar2_S2"));
  EXPECT_EQ(Info(), "Scénario à lancer au retour du seuil 2 de la cellule crépusculaire");
  Survole(p);
  EXPECT_EQ(Info(), "");
}

// --- Browsing and saving ---

// (A click on a scenario panel stores its scenario again: the random image
// keeps its scenarios within the bar, a number beyond it is stored as 48.)
TEST_F(Cellule, OuvrirEtParcourirNeChangeAucunOctet) {
  Verifie_parcours(
      [this] {
        Ouvre();
        for (const char* n : {"Val_seuil_1", "Val_hyst_1", "Scenar1_S1", "Scenar2_S1",
                              "Val_seuil_2", "Val_hyst_2", "Scenar1_S2", "Scenar2_S2"})
          QTest::mouseClick(C(n), Qt::LeftButton);
      },
      [] {
        // 2789, 2790, 2823 and 2824 are +30 and +31 of both records: bits 6-7 are kept and the
        // scenario is brought into 0-48, e.g. 0x3F gives 63 % 49 = 14, so the panel clicks store
        // back what is there.
        for (int o : {2789, 2790, 2823, 2824})
          Octet(o) = uint8_t((Octet(o) & 0xC0) | ((Octet(o) & 0x3F) % 49));
      });
}

TEST_F(Cellule, UnReglageResteApresEnregistrementEtReouverture) {
  Verifie_enregistrement(
      [this] {
        QTest::mouseClick(C("Val_hyst_2"), Qt::LeftButton);
        p->Seuils[1].reglage->setValue(31);
        Boite(2, "OFF_RON", 30)->click();
        C<QAbstractButton>("Seuil_1_jour")->click();
      },
      [this] {
        Ouvre();
        // 31 reads 12,1 %, as in the move table.
        EXPECT_EQ(C<QLabel>("Val_hyst_2")->text(), "12,1 %");
        EXPECT_TRUE(Boite(2, "OFF_RON", 30)->isChecked());
        EXPECT_TRUE(C<QRadioButton>("Seuil_1_jour")->isChecked());
      });
}
