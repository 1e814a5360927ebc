// Energy management page.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "core/Codecs.h"
#include "install_power/Courbes_energie.h"
#include "install_power/Inst_Energie.h"
#include "kit/Riposte.h"
#include "support/Banc_pages.h"

namespace {

constexpr int Onglet_energie = 9;

class Energie : public Banc_pages {
 protected:
  TForm_Inst_Energie* Ouvre() {
    Rouvre_onglet(Onglet_energie);
    EXPECT_NE(Form_Inst_Energie, nullptr);
    return Form_Inst_Energie;
  }
};

}  // namespace

// Per the cases, the limiter line's y is clamped: values of 50 or below give 88, 207 or above give
// 10, and 120 gives 53. Curves 1 to 7 draw a 160x110 image, while 0, 8 and 15 give a null one.
TEST(Courbes_energie, LigneDuLimiteurEtImages) {
  const struct {
    int limiteur, y;
  } cas[] = {{207, 10}, {50, 88}, {120, 53}, {208, 10}, {49, 88}, {0, 88}};
  for (const auto& c : cas) EXPECT_EQ(Y_limiteur(c.limiteur), c.y) << c.limiteur;
  for (int c : {0, 8, 15}) EXPECT_TRUE(Dessine_courbe(c).isNull()) << c;
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(Dessine_courbe(c).size(), QSize(160, 110));
  // The line is blue across the chart at its height.
  const QImage i = Courbe_avec_limiteur(3, 120).toImage();
  EXPECT_EQ(i.pixelColor(75, 53), QColor(Qt::blue));
  EXPECT_EQ(i.pixelColor(139, 53), QColor(Qt::blue));
}

TEST_F(Energie, ConfigurationNeuveEtBarres) {
  Valeurs_usine();
  auto* p = Ouvre();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->THG->text(), Texte_temperature(168 + 256));
  EXPECT_EQ(p->Val_calibre->text(), "60 A");
  EXPECT_EQ(p->Val_temps_climat->text(), "0H05");
  EXPECT_EQ(p->Courbe_Scroll->value(), 20);
  EXPECT_EQ(p->Limiteur_Scroll->value(), 185);
  EXPECT_TRUE(p->Bout_pas_tarif->isChecked());
  EXPECT_FALSE(p->Cumulus->isVisibleTo(p));
  const auto avant = Image();

  // Threshold down to 0: "Non", bit 7 of 4254 kept.
  p->Reglage_Cal_Scroll->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(p->Val_calibre->text(), "Non");
  EXPECT_EQ(Octet(4254), 0x80);
  // Frost set point.
  const struct {
    int octet;
    const char* texte;
  } gel[] = {{98, "+0,0 °"}, {0, "-9,8 °"}};
  for (const auto& g : gel) {
    // Each value is set one above the target and then stepped down by a slider action, ending on
    // g.octet. Byte 98 shows "+0,0 °" and byte 0 shows "-9,8 °".
    p->Reglage_THG->setValue(g.octet + 1);
    p->Reglage_THG->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(Octet(3648), g.octet);
    EXPECT_EQ(p->THG->text(), QString::fromUtf8(g.texte));
  }
  // Curve position 20 -> 5; the limiter at 120 draws its line at 53.
  p->Courbe_Scroll->setValue(24);
  // Position 24 stepped down to 23 stores 5 in the low nibble of 3659.
  p->Courbe_Scroll->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(Octet(3659) & 0x0F, 5);
  p->Limiteur_Scroll->setValue(121);
  p->Limiteur_Scroll->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(Octet(3660), 120);
  EXPECT_EQ(p->Y_ligne_limiteur, 53);
  // Only three offsets change: frost 3648, limiter 3660 and threshold 4254.
  EXPECT_EQ(Differences(avant), (std::vector<int>{3648, 3660, 4254}));
}

// Output 1 of each row of the frost mode and of the tariff contact: each row
// in its own three bytes (outputs 24 to 1 from the first).
TEST_F(Energie, ChaqueRangeeDeSortiesEcritSesOctets) {
  // Each gesture ticks the output-1 box of one row, and the expected result is bit 0 of the row's
  // third byte, base+2: 0x80 becomes 0x81.
  const Cas_ecriture cas[] = {
      {"Gel_aux_ON_1", Geste::Coche, 0, 3650 + 2, {0x80}, {0x81}},
      {"Gel_aux_OFF_1", Geste::Coche, 0, 3653 + 2, {0x80}, {0x81}},
      {"Gel_aux_Tempo_1", Geste::Coche, 0, 3656 + 2, {0x80}, {0x81}},
      {"Tarif_aux_ON_1", Geste::Coche, 0, 3634 + 2, {0x80}, {0x81}},
      {"Tarif_aux_OFF_1", Geste::Coche, 0, 3637 + 2, {0x80}, {0x81}},
      {"Tarif_aux_Tempo_1", Geste::Coche, 0, 3640 + 2, {0x80}, {0x81}},
      {"Tarif_aux_ET_1", Geste::Coche, 0, 3643 + 2, {0x80}, {0x81}},
  };
  Verifie_ecritures(cas, [this](const Cas_ecriture&) -> QWidget* { return Ouvre(); });
}

// Each bar that holds the low bits of a byte keeps its high bits.
TEST_F(Energie, LesBarresDesBitsBasGardentLesBitsHauts) {
  const struct {
    const char* barre;
    int octet;
    uint8_t avant;
    int position;
    uint8_t apres;
  } cas[] = {
      {"Courbe_Scroll", 3659, 0x85, 28, 0x87},  // the managed valve kept
      {"Reglage_Cal_Scroll", 4254, 0x85, 100, 0xE4},
      {"Reglage_temps_climat_Scroll", 4253, 0xC5, 10, 0xCA},
      {"Reglage_ch_univ", 2757, 0xC5, 48, 0xF0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.barre);
    // The config is reset per bar, so only the byte under test carries a seeded value.
    Reinitialise_config_centrale();
    Octet(c.octet) = c.avant;
    auto* p = Ouvre();
    ASSERT_NE(p, nullptr);
    const auto avant = Image();
    Controle<QScrollBar>(p, c.barre)->setValue(c.position);
    EXPECT_EQ(Octet(c.octet), c.apres);
    EXPECT_EQ(Differences(avant), std::vector<int>{c.octet});
  }
}

TEST_F(Energie, TarifVanneEtDelestage) {
  Octet(3633) = 0xF0;
  Octet(3646) = 0x80;  // zone 8 forced to absence by the tariff
  Octet(3659) = 0x05;
  auto* p = Ouvre();
  ASSERT_NE(p, nullptr);
  const struct {
    QRadioButton* b;
    int octet;
    const char *texte, *texte2, *contact;
  } tarifs[] = {
      {p->Bout_tempo, 0xF3, "Pas d'action", "Commande des cumulus à la fermeture du contact",
       " Action sur ouverture du contact tarif EDF 1 "},
      {p->Bout_EJP, 0xF2, "Commande implicite des cumulus de 01H00 à 06H00", "Pas d'action",
       " Action sur fermeture du contact tarif EDF 1 "},
      {p->Bout_nuit, 0xF1, "Commande des cumulus à la fermeture du contact", "Pas d'action",
       " Action sur fermeture du contact tarif EDF 1 "},
  };
  for (const auto& t : tarifs) {
    t.b->click();
    EXPECT_EQ(Octet(3633), t.octet);
    EXPECT_TRUE(p->Cumulus->isVisibleTo(p));
    EXPECT_EQ(p->Text_cumulus->text(), QString::fromUtf8(t.texte));
    EXPECT_EQ(p->Text_cumulus_2->text(), QString::fromUtf8(t.texte2));
    EXPECT_EQ(p->contact_1->title(), QString::fromUtf8(t.contact));
  }
  p->Bout_pas_tarif->click();
  EXPECT_EQ(Octet(3633), 0xF0);
  EXPECT_FALSE(p->contact_1->isVisibleTo(p));

  // The managed valve takes zone 8 out of the tariff's absences.
  p->Bout_3V_oui->click();
  // Turning the valve on sets bit 7 of 3659 (0x05 to 0x85). It also clears bit 7 of 3646, zone 8,
  // and disables that zone's box until the valve is turned off again.
  EXPECT_EQ(Octet(3659), 0x85);
  EXPECT_EQ(Octet(3646), 0x00);
  EXPECT_FALSE(p->Tarif_ABS_ch[7]->isChecked());
  EXPECT_FALSE(p->Tarif_ABS_ch[7]->isEnabled());
  p->Bout_3V_non->click();
  EXPECT_TRUE(p->Tarif_ABS_ch[7]->isEnabled());
  EXPECT_EQ(Octet(3659), 0x05);

  // Anti-seizure off greys the zones and keeps their bits.
  Octet(3661) = 0x85;
  p = Ouvre();
  EXPECT_FALSE(p->degrip_Z[0]->isEnabled());
  EXPECT_TRUE(p->degrip_Z[0]->isChecked());
  p->Bout_degrip_oui->click();
  EXPECT_TRUE(p->degrip_Z[0]->isEnabled());
  p->degrip_Z[6]->click();
  EXPECT_EQ(Octet(3661), 0xC5);

  // Shedding boxes 48 and 1.
  p->Delest_aux[47]->click();
  p->Delest_aux[0]->click();
  EXPECT_EQ(Octet(4256), 0x80);
  EXPECT_EQ(Octet(4261), 0x01);
}

TEST_F(Energie, SortieDesChauffages) {
  // The low bits of 2757 are 0, so the display reads "Non". Hovering must write nothing. Moving to
  // the maximum stores 48 under the kept 0xC0 bits.
  Octet(2757) = 0xC0;
  auto* p = Ouvre();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Val_ch_univ->text(), "Non");
  const auto avant = Image();
  Survole(p->Val_ch_univ);
  EXPECT_EQ(f->fenetre_info->text(), "Sorties chauffages ON -> sortie universelle : aucunne");
  EXPECT_TRUE(Differences(avant).empty());
  p->Reglage_ch_univ->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(Octet(2757), 0xC0 | 48);
  EXPECT_EQ(p->Val_ch_univ->text(), "48");
  EXPECT_TRUE(
      f->fenetre_info->text().startsWith("Sorties chauffages ON -> sortie universelle 48 ["));
  // ch[7] sets bit 7 of 2756.
  p->ch[7]->click();
  EXPECT_EQ(Octet(2756), 0x80);
}

TEST_F(Energie, UneImageQuelconqueOuverteNeChangeAucunOctet) {
  // Three random seeds are used. Opening the page and hovering its controls must leave every byte
  // unchanged.
  for (uint32_t graine : {31u, 32u, 33u}) {
    SCOPED_TRACE(graine);
    Image_aleatoire(graine);
    const auto avant = Image();
    auto* p = Ouvre();
    ASSERT_NE(p, nullptr);
    Survole(p->Val_ch_univ);
    for (QCheckBox* c : p->Delest_aux) Survole(c);
    Ferme_page_active();
    EXPECT_EQ(Differences(avant), std::vector<int>{});
  }
}
