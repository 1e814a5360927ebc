// Mains, battery, clock and power page.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <cstring>
#include <functional>

#include "core/Octets.h"
#include "install_power/Inst_Sect_Bat.h"
#include "kit/Panneaux_valeur.h"
#include "kit/Riposte.h"
#include "support/Banc_pages.h"

namespace {

// Tab index given to Rouvre_onglet; every Ouvre reopens this tab, so the page's controls reload
// from the configuration bytes.
constexpr int Onglet_sect_bat = 11;

// Banc_pages supplies the configuration image (Octet, Image, Differences, Valeurs_usine) and the
// page helpers. Ouvre hands back the form built by the reopening, so a pointer taken before a
// later Ouvre must be replaced, as the tests do with p = Ouvre().
class Sect_bat : public Banc_pages {
 protected:
  TForm_Inst_Sect_Bat* Ouvre() {
    Rouvre_onglet(Onglet_sect_bat);
    EXPECT_NE(Form_Inst_Sect_Bat, nullptr);
    return Form_Inst_Sect_Bat;
  }
  static void Clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // A chosen power panel is painted pure green (0, 255, 0); this compares the panel's Window
  // colour with exactly that value.
  static bool Lime(QWidget* w) { return w->palette().color(QPalette::Window) == QColor(0, 255, 0); }
};

}  // namespace

// Clock values run 0-31 and pass zero twice: 15 is "- 0s" and 16 is "+ 0s", so 13 gives "- 2s" and
// 31 gives "+ 15s". Powers up to 10000 W are shown in watts; above that, in kilowatts with two
// decimals, so 10010 gives "10.01kW".
TEST(Textes_sect_bat, HorlogeEtPuissance) {
  const struct {
    int v;
    const char* texte;
  } horloge[] = {{0, "- 15s"}, {13, "- 2s"}, {15, "- 0s"}, {16, "+ 0s"}, {31, "+ 15s"}};
  for (const auto& c : horloge) EXPECT_EQ(Texte_horloge(c.v), c.texte) << c.v;
  const struct {
    int w;
    const char* texte;
  } puissances[] = {{0, "0W"},          {1500, "1500W"},    {10000, "10000W"}, {10010, "10.01kW"},
                    {10070, "10.07kW"}, {50000, "50.00kW"}, {81910, "81.91kW"}};
  for (const auto& c : puissances) EXPECT_EQ(Texte_puissance(c.w), c.texte) << c.w;
}

// Factory values give a 0H30 mains delay, the clock at 13, summer time ticked, both cycles "Non",
// bank 1-24 shown and all cooling panels at 0W. No power panel is chosen yet, so the power bar
// stays disabled.
TEST_F(Sect_bat, ConfigurationNeuve) {
  Valeurs_usine();
  auto* p = Ouvre();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Val_manq_sect->text(), "0H30");
  EXPECT_EQ(p->Etal_horl->text(), "- 2s");
  EXPECT_EQ(p->Reglage_horl->value(), 13);
  EXPECT_TRUE(p->chk_heureEte->isChecked());
  EXPECT_EQ(p->Flags_sect->Cycle->currentText(), "Non");
  EXPECT_EQ(p->Flags_bat->Cycle->currentText(), "Non");
  EXPECT_TRUE(p->Sect->on->Bouton_1_24->isChecked());
  for (QLabel* l : p->pnl_Conso_Cl) EXPECT_EQ(l->text(), "0W");
  EXPECT_FALSE(p->scroll_Conso->isEnabled());
}

TEST_F(Sect_bat, BarresDuRetardEtDeLHorloge) {
  auto* p = Ouvre();
  ASSERT_NE(p, nullptr);
  // Byte 6040 is preset before the snapshot so that the summer-time box can be shown to flip bit 7
  // alone without the preset counting as a difference.
  Octet(6040) = 0x13;
  const auto avant = Image();
  // The delay bar's bottom stores 0 ("0H00") and its top 255, shown as "21H15": 255 steps of 5
  // minutes make 1275 minutes. The clock bar's top stores 31 ("+ 15s").
  const struct {
    QScrollBar* b;
    QAbstractSlider::SliderAction action;
    int offset, octet;
    QLabel* panneau;
    const char* texte;
  } cas[] = {
      {p->Reglage_sect_Scroll, QAbstractSlider::SliderToMinimum, 6006, 0, p->Val_manq_sect, "0H00"},
      {p->Reglage_sect_Scroll, QAbstractSlider::SliderToMaximum, 6006, 255, p->Val_manq_sect,
       "21H15"},
      {p->Reglage_horl, QAbstractSlider::SliderToMaximum, 32, 31, p->Etal_horl, "+ 15s"},
  };
  for (const auto& c : cas) {
    c.b->triggerAction(c.action);
    EXPECT_EQ(Octet(c.offset), c.octet);
    EXPECT_EQ(c.panneau->text(), c.texte);
  }
  // Stepping across 15/16 checks the sign change: one step down from 16 stores 15 ("- 0s"), one
  // step up stores 16 ("+ 0s").
  p->Reglage_horl->setValue(16);
  p->Reglage_horl->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(Octet(32), 15);
  EXPECT_EQ(p->Etal_horl->text(), "- 0s");
  p->Reglage_horl->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(Octet(32), 16);
  EXPECT_EQ(p->Etal_horl->text(), "+ 0s");

  p->chk_heureEte->click();  // unchecked: automatic change off, bit 7 set alone
  EXPECT_EQ(Octet(6040), 0x93);
  p->chk_heureEte->click();
  EXPECT_EQ(Octet(6040), 0x13);
  // Byte 6040 is back at 0x13 after the two clicks, so only the two bars' bytes differ from the
  // snapshot.
  EXPECT_EQ(Differences(avant), (std::vector<int>{32, 6006}));
}

TEST_F(Sect_bat, DrapeauxEtLignesDesAlarmes) {
  auto* p = Ouvre();
  ASSERT_NE(p, nullptr);
  // Cycle index 3, internal siren and buzzer all share byte 6027, and together they give 0xA3.
  Choisit(p->Flags_bat->Cycle, 3);
  p->Flags_bat->Sirene_int->click();
  p->Flags_bat->Buzzer->click();
  EXPECT_EQ(Octet(6027), 0xA3);

  // The mains ON box takes output 5 from the timed row of the same bank.
  Octet(6017) = 0x1F;  // bits 0-4 are other data
  // Output 5 is set in the third byte of the timed row (6013 + 2, 0x10); reopening loads it into
  // the timed box before the ON box is clicked.
  Octet(6013 + 2) = 0x10;
  p = Ouvre();
  EXPECT_TRUE(p->Sect->tempo->Case(5)->isChecked());
  // Ticking the same output on the ON row sets it in 6007 + 2 and clears it from the timed row, so
  // the output ends up in only one of those rows.
  p->Sect->on->Case(5)->click();
  EXPECT_FALSE(p->Sect->tempo->Case(5)->isChecked());
  EXPECT_EQ(Octet(6007 + 2), 0x10);
  EXPECT_EQ(Octet(6013 + 2), 0x00);

  // Hover over timed box 2 on bank 25-48.
  const char nom[] = "Volet salon";
  // Names are 13-byte records starting at 7697. Record 25 is output 26, which timed box 2 of bank
  // 25-48 shows in its hint. The record is zeroed first so that the name ends within it.
  std::memset(Octets_config() + 7697 + 13 * 25, 0, 13);
  std::memcpy(Octets_config() + 7697 + 13 * 25, nom, sizeof nom - 1);
  p->Sect->tempo->Bouton_25_48->click();
  // Choosing bank 25-48 sets bit 5 of 6017 and keeps the preset bits 0-4: 0x1F becomes 0x3F.
  EXPECT_EQ(Octet(6017), 0x3F);
  Survole(p->Sect->tempo->Case(2));
  EXPECT_EQ(f->fenetre_info->text(),
            "Manque secteur -> Universelle Temporisées N° 26 [Volet salon]");
  EXPECT_EQ(p->Sect->tempo->title(), " Forçage Auxiliaires Temporisées ");
}

TEST_F(Sect_bat, PuissanceChoisieSurLaBarre) {
  Octet(14028) = 0xA0;  // bits 15-13 of cooling zone 3 are other data
  Octet(14040) = 0x1F;  // water heater 1 holds 8191 units
  Octet(14041) = 0xFF;
  auto* p = Ouvre();
  ASSERT_NE(p, nullptr);
  // Cooling zone 3 shows 0W because only its masked high bits were set. The water heater's 8191
  // units of 10 W make 81910 W, shown as "81.91kW".
  EXPECT_EQ(p->pnl_Conso_Cl[2]->text(), "0W");
  EXPECT_EQ(p->pnl_Conso_ECS[0]->text(), "81.91kW");
  const auto avant = Image();

  // A click only selects the panel: it turns lime, the heating panel of the same index stays
  // unpainted, the bar becomes enabled, and no byte is written.
  Clic(p->pnl_Conso_Cl[2]);
  EXPECT_TRUE(p->scroll_Conso->isEnabled());
  EXPECT_TRUE(Lime(p->pnl_Conso_Cl[2]));
  EXPECT_FALSE(Lime(p->pnl_Conso_Ch[2]));
  EXPECT_TRUE(Differences(avant).empty());
  const struct {
    int unites;
    const char* texte;
    uint8_t haut, bas;
  } cas[] = {
      {150, "1500W", 0xA0, 0x96}, {1001, "10.01kW", 0xA3, 0xE9}, {5000, "50.00kW", 0xB3, 0x88}};
  // The bar's top is 50 000 W: its position is 5000 less the units.
  for (const auto& c : cas) {
    // Units are 10 W and the low 13 bits hold them while bits 15-13 (0xA0) are kept. For example,
    // 150 is 0x0096, giving A0 96; 1001 is 0x03E9, giving A3 E9; 5000 is 0x1388, giving B3 88.
    p->scroll_Conso->setValue(5000 - c.unites);
    EXPECT_EQ(p->pnl_Conso_Cl[2]->text(), c.texte);
    EXPECT_EQ(Octet(14028), c.haut);
    EXPECT_EQ(Octet(14029), c.bas);
  }
  EXPECT_EQ(Differences(avant), (std::vector<int>{14028, 14029}));

  // Too much power stored: shown in full, the bar at its top, nothing written.
  Clic(p->pnl_Conso_ECS[0]);
  // 8191 units exceed the bar's range of 5000, so the bar sits at position 0 (its top) while the
  // text keeps the stored value and byte 14040 is not rewritten.
  EXPECT_TRUE(Lime(p->pnl_Conso_ECS[0]));
  EXPECT_FALSE(Lime(p->pnl_Conso_Cl[2]));
  EXPECT_EQ(p->scroll_Conso->value(), 0);
  EXPECT_EQ(p->pnl_Conso_ECS[0]->text(), "81.91kW");
  EXPECT_EQ(Octet(14040), 0x1F);

  p = Ouvre();
  // Reopening shows the last value written for cooling zone 3, 5000 units.
  EXPECT_EQ(p->pnl_Conso_Cl[2]->text(), "50.00kW");
}

// With random images from two seeds, selecting every power panel and hovering over row boxes must
// not write, even when stored powers lie outside the bar's range.
TEST_F(Sect_bat, UneImageQuelconqueParcourueNeChangeAucunOctet) {
  for (uint32_t graine : {11u, 12u}) {
    SCOPED_TRACE(graine);
    Image_aleatoire(graine);
    const auto avant = Image();
    auto* p = Ouvre();
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 8; ++i) {
      Clic(p->pnl_Conso_Ch[i]);
      Clic(p->pnl_Conso_Cl[i]);
    }
    for (QLabel* l : p->pnl_Conso_ECS) Clic(l);
    for (Ligne_universelles* r : {p->Sect->on, p->Bat->tempo}) Survole(r->Case(24));
    // The page is closed before the comparison, so that any byte written on closing also counts as
    // a difference.
    Ferme_page_active();
    EXPECT_EQ(Differences(avant), std::vector<int>{});
  }
}

// The power bar's top stands for 50 000 W: its upper arrow, the track above
// its thumb, Up and PageUp raise the power; the lower arrow and Down lower
// it, never below 0 W.
TEST_F(Sect_bat, LaBarreDePuissanceMonteVersSonHaut) {
  // The window is given a real size and must be exposed so that clicks 3 px from either end land
  // on the arrows and a third of the way down lands on the track. The height check keeps these
  // regions apart.
  f->resize(1280, 720);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  auto* p = Ouvre();
  ASSERT_NE(p, nullptr);
  QScrollBar* b = p->scroll_Conso;
  Clic(p->pnl_Conso_Ch[0]);
  QCoreApplication::processEvents();
  ASSERT_GE(b->height(), 100);
  // Heating zone 1's power is the low 13 bits of the big-endian word at 14008, in units of 10 W.
  auto puissance = [&] { return octets::lit_be16(Octets_config() + 14008) & 0x1FFF; };
  const int x = b->width() / 2;
  const struct {
    const char* geste;
    std::function<void()> fait;
    int unites;
  } cas[] = {
      {"flèche du bas à 0 W",
       [&] {
         QTest::mouseClick(b, Qt::LeftButton, {}, {x, b->height() - 3});
       },
       0},
      {"Bas à 0 W", [&] { QTest::keyClick(b, Qt::Key_Down); }, 0},
      {"flèche du haut",
       [&] {
         QTest::mouseClick(b, Qt::LeftButton, {}, {x, 3});
       },
       1},
      {"Haut", [&] { QTest::keyClick(b, Qt::Key_Up); }, 2},
      {"PageHaut", [&] { QTest::keyClick(b, Qt::Key_PageUp); }, 12},
      {"piste au-dessus du curseur",
       [&] {
         QTest::mouseClick(b, Qt::LeftButton, {}, {x, b->height() / 3});
       },
       22},
      {"Bas", [&] { QTest::keyClick(b, Qt::Key_Down); }, 21},
      {"flèche du bas",
       [&] {
         QTest::mouseClick(b, Qt::LeftButton, {}, {x, b->height() - 3});
       },
       20},
  };
  // The cases run in order, each from the previous value. The lower arrow and Down stop at 0; an
  // arrow or key step moves 1 unit; PageUp and the track move 10 (2 to 12 to 22).
  for (const auto& c : cas) {
    c.fait();
    EXPECT_EQ(puissance(), c.unites) << c.geste;
  }
  // 20 units of 10 W are shown as "200W".
  EXPECT_EQ(p->pnl_Conso_Ch[0]->text(), "200W");
}

// The hints the rows and the power panels give on hover.
TEST_F(Sect_bat, BullesDesLignesEtDesPuissances) {
  // Battery rows mention the 10,7 V threshold, timed rows the 1s to 4H15 range, and every power
  // panel shows the same watts hint.
  auto* p = Ouvre();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Sect->on->toolTip(),
            "Forçage en marche des sorties universelles cochées jusqu'au retour du secteur");
  EXPECT_EQ(p->Sect->off->toolTip(),
            "Forçage à l'arrêt des sorties universelles cochées au moment de l'alarme manque "
            "secteur");
  for (Ligne_universelles* l : {p->Bat->on, p->Bat->off, p->Bat->tempo})
    EXPECT_TRUE(l->toolTip().contains("(< à 10,7 V)")) << l->title().toStdString();
  for (Ligne_universelles* l : {p->Sect->tempo, p->Bat->tempo})
    EXPECT_TRUE(l->toolTip().contains("\"Universelles\" (de 1s à 4H15)"));
  for (auto* panneaux : {&p->pnl_Conso_Ch, &p->pnl_Conso_Cl})
    for (QLabel* l : *panneaux) EXPECT_EQ(l->toolTip(), "Consommation électrique en Watts");
  for (QLabel* l : p->pnl_Conso_ECS) EXPECT_EQ(l->toolTip(), "Consommation électrique en Watts");
  EXPECT_TRUE(p->findChild<QWidget*>("Cumulus")->toolTip().contains("Statistiques"));
}

// The mains delay and clock bars by keyboard: Tab reaches them; the arrows,
// Page Up/Down, Home and End move them as far as their ends and store each
// move in the bar's byte alone.
TEST_F(Sect_bat, BarresDuRetardEtDeLHorlogeAuClavier) {
  auto* p = Ouvre();
  ASSERT_NE(p, nullptr);
  f->show();
  // The window must be active so that Atteint_par_tab can move focus with Tab and key clicks reach
  // the focused bar.
  QApplication::setActiveWindow(f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  const struct {
    QScrollBar* b;
    Qt::Key touche;
    int offset, octet;
    QLabel* panneau;
    const char* texte;
  } cas[] = {
      {p->Reglage_sect_Scroll, Qt::Key_End, 6006, 255, p->Val_manq_sect, "21H15"},
      {p->Reglage_sect_Scroll, Qt::Key_Right, 6006, 255, p->Val_manq_sect, "21H15"},
      {p->Reglage_sect_Scroll, Qt::Key_Home, 6006, 0, p->Val_manq_sect, "0H00"},
      {p->Reglage_sect_Scroll, Qt::Key_Left, 6006, 0, p->Val_manq_sect, "0H00"},
      {p->Reglage_sect_Scroll, Qt::Key_Right, 6006, 1, p->Val_manq_sect, "0H05"},
      {p->Reglage_sect_Scroll, Qt::Key_PageDown, 6006, 11, p->Val_manq_sect, "0H55"},
      {p->Reglage_horl, Qt::Key_End, 32, 31, p->Etal_horl, "+ 15s"},
      {p->Reglage_horl, Qt::Key_Right, 32, 31, p->Etal_horl, "+ 15s"},
      {p->Reglage_horl, Qt::Key_Left, 32, 30, p->Etal_horl, "+ 14s"},
      {p->Reglage_horl, Qt::Key_PageUp, 32, 20, p->Etal_horl, "+ 4s"},
      {p->Reglage_horl, Qt::Key_Home, 32, 0, p->Etal_horl, "- 15s"},
  };
  // Remembers which bar already holds focus, so that Tab is walked only when the bar changes
  // between cases.
  QScrollBar* atteinte = nullptr;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.b->objectName().toStdString() + " " +
                 QKeySequence(c.touche).toString().toStdString());
    if (c.b != atteinte) ASSERT_TRUE(Atteint_par_tab(c.b));
    atteinte = c.b;
    const auto avant = Image();
    // Right at 255 and Left at 0 leave the byte at its end. PageDown moves 10 (1 to 11, shown as
    // "0H55", that is 11 × 5 min), and PageUp on the clock moves 30 to 20.
    QTest::keyClick(c.b, c.touche);
    EXPECT_EQ(Octet(c.offset), c.octet);
    EXPECT_EQ(c.panneau->text(), c.texte);
    // Any byte that changed must be the bar's own byte.
    for (int o : Differences(avant)) EXPECT_EQ(o, c.offset);
  }
}
