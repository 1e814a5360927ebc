/*
 * Tests the probe page, where nine probes each have a 13-byte low-threshold and high-threshold
 * record plus one calibration byte. Choosing a probe in Select_ent_sonde enables the two threshold
 * panels, Seuils[0] and Seuils[1], and the offset bar. Moving a bar writes its record and redraws
 * its text. Tests plant bytes, reopen the page so it reads them, choose a probe, and compare image
 * snapshots to see which bytes each gesture touches. The probe's location is read from the same
 * input-assignment areas the input page writes.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "core/Fichier_config.h"
#include "install_alarm/Inst_Sondes.h"
#include "kit/Riposte.h"
#include "support/Banc_pages.h"

namespace {

constexpr int Seuils_bas = 4010;
constexpr int Seuils_hauts = 4127;
constexpr int Calibrage = 4244;
constexpr int Regulation_vanne = 3659;
constexpr int Affect_entrees = 2697;
constexpr int Affect_oregon = 6849;
constexpr int Entrees_EIB = 10715;

class Sondes : public Banc_page<TForm_Inst_Sondes, 8, Form_Inst_Sondes> {
 protected:
  void Choisit_sonde(int i) { Choisit(p->Select_ent_sonde, i); }
  // Record of the low (s 0) or high (s 1) threshold of probe i.
  static int Fiche(int s, int i) { return (s == 0 ? Seuils_bas : Seuils_hauts) + 13 * i; }
};

}  // namespace

TEST_F(Sondes, SeuilDixBitsEtSesTextes) {
  struct Cas {
    int sonde, s, position;
    bool vanne;
    const char* texte;
  };
  const Cas cas[] = {
      {0, 0, 0, false, "-35,4 °"},    {0, 0, 1023, false, "+66,9 °"}, {7, 1, 0, true, "+8,6 °"},
      {7, 1, 1023, true, "+110,9 °"}, {7, 0, 354, false, "+0,0 °"},   {6, 1, 354, true, "+0,0 °"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.sonde) + " " + std::to_string(c.position));
    const int f = Fiche(c.s, c.sonde);
    // Planted bits 0xE0 must survive. The value is stored over 10 bits: the low two bits of the
    // first byte, then the whole second byte.
    Octet(f) = 0xE2;
    Octet(f + 1) = 0x11;
    // The cases show the 0x80 bit raising the scale of probe 7's high threshold (0 reads +8,6
    // instead of -35,4) but not probe 6's.
    Octet(Regulation_vanne) = c.vanne ? 0x80 : 0x7F;
    Ouvre();
    Choisit_sonde(c.sonde);
    const auto avant = Image();
    p->Seuils[c.s].Reglage_seuil->setValue(c.position);
    EXPECT_EQ(p->Seuils[c.s].Valeur_seuil->text(), c.texte);
    // For example, 1023 gives 0xE3 and 0xFF.
    EXPECT_EQ(Octet(f), 0xE0 | (c.position >> 8));
    EXPECT_EQ(Octet(f + 1), c.position & 0xFF);
    // One of the two bytes may keep its value, so only membership in the pair is checked.
    for (int o : Differences(avant)) EXPECT_TRUE(o == f || o == f + 1) << o;
  }
}

TEST_F(Sondes, CalibrageAuxBornes) {
  // Before a probe is chosen: no offset shown, the bar at 0,0 and disabled.
  EXPECT_EQ(p->Valeur_decal->text(), QString());
  // 354 is the offset-bar position for +0,0 °.
  EXPECT_EQ(p->Reglage_decal_Scroll->value(), 354);
  EXPECT_FALSE(p->Reglage_decal_Scroll->isEnabled());
  Choisit_sonde(4);
  // The byte is position - 226 and the text is (byte - 128) tenths of a degree: 226 gives 0, 354
  // gives 128, 481 gives 255.
  for (auto [position, octet, texte] :
       {std::tuple{226, 0, "-12,8 °"}, std::tuple{354, 128, "+0,0 °"},
        std::tuple{481, 255, "+12,7 °"}}) {
    p->Reglage_decal_Scroll->setValue(position);
    EXPECT_EQ(Octet(Calibrage + 4), octet);
    EXPECT_EQ(p->Valeur_decal->text(), texte);
  }
  Octet(Calibrage + 8) = 40;
  // 40 puts the bar at 226 + 40, which is 266, and reading it writes nothing back.
  Choisit_sonde(8);
  EXPECT_EQ(p->Reglage_decal_Scroll->value(), 266);
  EXPECT_EQ(Octet(Calibrage + 8), 40);
}

TEST_F(Sondes, LocalisationDeLaSonde) {
  struct Cas {
    std::vector<std::pair<int, int>> octets;
    int sonde;
    const char *type, *numero;
  };
  const Cas cas[] = {
      {{}, 0, "Sonde non affectée", ""},
      {{{Affect_entrees + 2, 67}}, 2, "Entrée analogique UC", "3"},
      {{{Affect_entrees + 2, 67}, {Affect_oregon + 4, 35}}, 2, "Oregon THGR-T", "2"},
      {{{Affect_oregon + 1, 41}}, 8, "Oregon THR", "2"},
      {{{Affect_oregon + 2, 41}}, 8, "Oregon THR", "3"},
      {{{Affect_oregon + 3, 41}}, 8, "Oregon THGR-T", "1"},
      {{{Affect_oregon + 7, 41}}, 8, "Oregon THGR-T", "5"},
      {{{Affect_oregon + 8, 41}}, 8, "Sonde non affectée", ""},  // not a temperature channel
      {{{Affect_oregon + 9, 41}}, 8, "Sonde non affectée", ""},
      {{{Affect_oregon, 34}, {Entrees_EIB + 20, 66}, {Entrees_EIB + 30, 66}},
       1,
       "Entrée EIB",
       "21"},
      {{{Affect_entrees + 9, 67}}, 2, "Sonde non affectée", ""},  // an on/off byte is no probe
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    // Resets the image so that no case's bytes carry into the next one.
    Reinitialise_config_centrale();
    for (auto [o, v] : c.octets) Octet(o) = uint8_t(v);
    Ouvre();
    Choisit_sonde(c.sonde);
    EXPECT_EQ(p->Type_module->text(), c.type);
    EXPECT_EQ(p->Num_entree->text(), c.numero);
  }
}

TEST_F(Sondes, TypeScenarioEtCases) {
  const int f = Fiche(1, 8);
  Octet(f) = 0x40;
  Octet(f + 11) = 0xF2;
  Octet(f + 12) = 0xC5;
  Ouvre();
  Choisit_sonde(8);
  auto& s = p->Seuils[1];
  EXPECT_TRUE(s.type_al->isChecked());
  EXPECT_TRUE(s.flags->Sirenes->isVisibleTo(p));
  // Switching to automatism clears the 0x40 type bit and hides the siren and return boxes, while f
  // + 11 stays as it was.
  s.type_automat->click();
  EXPECT_EQ(Octet(f), 0x00);
  EXPECT_EQ(Octet(f + 11), 0xF2);
  EXPECT_FALSE(s.flags->Sirenes->isVisibleTo(p));
  EXPECT_FALSE(s.flags->Renvoi->isVisibleTo(p));

  EXPECT_EQ(s.Valeur_scenario->text(), "5");
  // Scenario 0 clears the low six bits and keeps the top two: 0xC5 becomes 0xC0.
  s.Reglage_Scenario->setValue(0);
  EXPECT_EQ(Octet(f + 12), 0xC0);
  EXPECT_EQ(s.Valeur_scenario->text(), "Non");
  EXPECT_EQ(Info(), "Aucun traitement de scénario sur seuil haut");

  C<QCheckBox>("seuil_val_2")->click();
  EXPECT_EQ(Octet(f), 0x80);
  // The buzzer box clears 0x20 in f + 11: 0xF2 becomes 0xD2.
  C<QCheckBox>("Sonde_S2_buzzer")->click();
  EXPECT_EQ(Octet(f + 11), 0xD2);
  C<QAbstractButton>("S2_aux_Tempo_25_48")->click();
  EXPECT_EQ(Octet(f), 0xA0);
  C<QAbstractButton>("S2_aux_ON_24")->click();
  EXPECT_EQ(Octet(f + 2), 0x80);
  // Combo index 3 sets the low bits of f + 11: 0xD2 becomes 0xD3.
  Choisit(C<QComboBox>("Combo_Cycle_Tel_S2"), 3);
  EXPECT_EQ(Octet(f + 11), 0xD3);
}

namespace {

// Byte k of threshold s of probe i.
int Octet_seuil(int s, int i, int k) { return (s == 0 ? Seuils_bas : Seuils_hauts) + 13 * i + k; }

// The ON, OFF and timed rows of output boxes: each in its own three bytes
// (outputs 24 to 1 from the first), its bank bit apart. `fiche` is the probe.
const Cas_ecriture Cas_rangees[] = {
    {"S1_aux_ON_1", Geste::Coche, 0, Octet_seuil(0, 0, 4), {0x80}, {0x81}},
    {"S1_aux_ON_24", Geste::Coche, 0, Octet_seuil(0, 0, 2), {0x01}, {0x81}},
    {"S1_aux_ON_25_48", Geste::Coche, 0, Octet_seuil(0, 0, 12), {0x45}, {0xC5}},
    {"S1_aux_OFF_1", Geste::Coche, 0, Octet_seuil(0, 0, 7), {0x80}, {0x81}},
    {"S1_aux_OFF_24", Geste::Coche, 0, Octet_seuil(0, 0, 5), {0x01}, {0x81}},
    {"S1_aux_OFF_25_48", Geste::Coche, 0, Octet_seuil(0, 0, 12), {0x85}, {0xC5}},
    {"S1_aux_Tempo_1", Geste::Coche, 0, Octet_seuil(0, 0, 10), {0x80}, {0x81}},
    {"S1_aux_Tempo_24", Geste::Coche, 0, Octet_seuil(0, 0, 8), {0x01}, {0x81}},
    {"S1_aux_Tempo_25_48", Geste::Coche, 0, Octet_seuil(0, 0, 0), {0x80}, {0xA0}},
    {"S2_aux_OFF_1", Geste::Coche, 8, Octet_seuil(1, 8, 7), {0x80}, {0x81}},
    {"S2_aux_OFF_24", Geste::Coche, 8, Octet_seuil(1, 8, 5), {0x01}, {0x81}},
    {"S2_aux_OFF_25_48", Geste::Coche, 8, Octet_seuil(1, 8, 12), {0x85}, {0xC5}},
};

}  // namespace

TEST_F(Sondes, ChaqueRangeeDeSortiesEcritSesOctets) {
  Verifie_ecritures(Cas_rangees, [this](const Cas_ecriture& c) -> QWidget* {
    Ouvre();
    // The probe must be chosen before its rows are live.
    Choisit_sonde(c.fiche);
    return p;
  });
}

TEST_F(Sondes, PanneauxInactifsAvantLeChoix) {
  EXPECT_FALSE(p->Seuils[0].fen->isEnabled());
  EXPECT_FALSE(p->Seuils[1].fen->isEnabled());
  EXPECT_FALSE(p->Reglage_decal_Scroll->isEnabled());
  Choisit_sonde(0);
  EXPECT_TRUE(p->Seuils[0].fen->isEnabled());
  EXPECT_TRUE(p->Reglage_decal_Scroll->isEnabled());
}

TEST_F(Sondes, ParcoursSansEcriture) {
  Verifie_parcours(
      [&] {
        Ouvre();
        for (int i = 0; i < 9; ++i) {
          Choisit_sonde(i);
          Survole(p->Seuils[0].fen);
        }
      },
      [] { Octet(Regulation_vanne) = 0xFF; });
}

TEST_F(Sondes, UnReglageResteApresEnregistrementEtReouverture) {
  Verifie_enregistrement(
      [&] {
        Choisit_sonde(6);
        p->Seuils[0].Reglage_seuil->setValue(500);
        p->Reglage_decal_Scroll->setValue(300);
      },
      [&] {
        Ouvre();
        Choisit_sonde(6);
        EXPECT_EQ(p->Seuils[0].Reglage_seuil->value(), 500);
        EXPECT_EQ(p->Reglage_decal_Scroll->value(), 300);
      });
}

// Choosing "Automatisme" hides the alarm groups of that threshold but keeps
// their room: both threshold panels stay in line, their scenario groups level.
TEST_F(Sondes, AutomatismeGardeLesPanneauxAlignes) {
  f->resize(1366, 768);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  Choisit_sonde(0);
  // processEvents lets the layout settle, and mapTo gives each frame's position in page
  // coordinates, so frames can be compared across clicks.
  auto geometrie = [this] {
    QCoreApplication::processEvents();
    std::vector<QRect> g;
    for (const char* nom : {"fen_S1", "fen_S2", "Scenario_S1", "Scenario_S2"})
      g.emplace_back(C(nom)->mapTo(p, QPoint(0, 0)), C(nom)->size());
    return g;
  };
  const auto avant = geometrie();
  // The two scenario groups start on the same line; each click must keep all four rectangles
  // unchanged.
  EXPECT_EQ(avant[2].top(), avant[3].top());
  for (const char* automat : {"Type_automat_S1", "Type_automat_S2"}) {
    C<QRadioButton>(automat)->click();
    EXPECT_EQ(geometrie(), avant) << automat;
  }
}
