/*
 * Tests the set-point tab (tab 1). Its 48 panels each show a 10-bit value, packed as two bits in a
 * high-bits byte shared by four set points, plus a low byte of its own. The scroll bar runs
 * inverted, position = 1023 - value. Tests click panels to select them, drag the bar, and check
 * the panel text, its colour and the image bytes.
 */
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

#include "Banc_util.h"
#include "core/Codecs.h"
#include "core/Fichier_config.h"
#include "kit/Panneaux_valeur.h"
#include "user_pages/Util_Ch_Cl.h"
#include "user_pages/Util_Prog_Ch.h"

namespace {

class Consignes : public Banc_util {
 protected:
  void Ouvre() {
    Rouvre_utilisation(1);
    p = Form_Util_Ch_Cl;
    ASSERT_NE(p, nullptr);
  }
  QLabel* Panneau(const QString& nom) { return Controle<QLabel>(p, nom); }
  // The user drags the bar to `position` (0 at the top: the highest value).
  void Glisse(int position) { p->Reglage_consigne_Scroll->setValue(position); }
  // A selected panel is painted with a pure green window colour.
  bool Lime(QLabel* l) { return l->palette().color(QPalette::Window) == QColor(0, 255, 0); }
  TForm_Util_Ch_Cl* p = nullptr;
};

}  // namespace

TEST_F(Consignes, ValeursUsineEtLegendes) {
  // Zone names are 13 bytes apart from 8321, so zone 3 starts at 8321 + 26. The six bytes copied
  // include the terminating NUL.
  std::memcpy(Octets_config() + 8321 + 13 * 2, "Salon", 6);  // zone 3
  Ouvre();
  EXPECT_EQ(Page_active, 13);
  const char* const usine[6] = {"+15,0 °", "+19,0 °", "+21,0 °", "+27,0 °", "+23,0 °", "+20,0 °"};
  for (int t = 1; t <= 48; ++t)
    EXPECT_EQ(p->Consigne[t - 1]->text(), QString::fromUtf8(usine[(t - 1) / 8])) << t;
  EXPECT_EQ(Panneau("Conf_Cl_Z8"), p->Consigne[47]);
  EXPECT_EQ(p->Ch_Z[2]->title(), " Zone 3 [Salon] ");
  EXPECT_EQ(p->Cl_Z[2]->title(), " Zone 3 [Salon] ");
  EXPECT_FALSE(p->Visu_reglage_cons->isVisibleTo(p));

  Survole(Panneau("Pre_Cl_Z3"));
  EXPECT_EQ(f->fenetre_info->text(), "Consigne de présence climatisation de la zone 3 [Salon]");
  EXPECT_EQ(p->Clim->frameShadow(), QFrame::Sunken);
  EXPECT_EQ(p->Chauff->frameShadow(), QFrame::Plain);
}

TEST_F(Consignes, LaBarreEcritLesDixBitsDuSeulPointChoisi) {
  // Set point t: the high bits in byte 3950 + 5g (bits 2k+1..2k), the low
  // byte at 3950 + 5g + 1 + k, g = (t - 1) / 4, k = (t - 1) % 4.
  const struct {
    const char* panneau;
    int t, haut, masque, bas;
  } cas[] = {{"Abs_Ch_Z5", 5, 3955, 0x03, 3956},
             {"Abs_Ch_Z4", 4, 3950, 0xC0, 3954},
             {"Abs_Ch_Z6", 6, 3955, 0x0C, 3957},
             {"Conf_Cl_Z8", 48, 4005, 0xC0, 4009}};
  Ouvre();
  for (const auto& c : cas) {
    SCOPED_TRACE(c.panneau);
    const auto avant = Image();
    Clic(Panneau(c.panneau));
    EXPECT_TRUE(p->Visu_reglage_cons->isVisibleTo(p));
    EXPECT_EQ(p->Reglage_consigne_Scroll->value(), 1023 - Lit_consigne(Config_centrale, c.t));
    Glisse(0);  // top: 1023
    // Value 1023 shows as +66,9 ° and value 0 as -35,4 °. Only the chosen set point's two bytes
    // change.
    EXPECT_EQ(Panneau(c.panneau)->text(), "+66,9 °");
    EXPECT_EQ(Octet(c.haut), avant[c.haut] | c.masque);
    EXPECT_EQ(Octet(c.bas), 0xFF);
    EXPECT_EQ(Differences(avant), (std::vector<int>{c.haut, c.bas}));
    Glisse(1023);  // bottom: 0
    EXPECT_EQ(Panneau(c.panneau)->text(), "-35,4 °");
    EXPECT_EQ(Octet(c.haut), avant[c.haut] & ~c.masque);
    EXPECT_EQ(Octet(c.bas), 0);
  }
}

TEST_F(Consignes, MajClicAjouteALaSelection) {
  Ouvre();
  Clic(Panneau("Abs_Ch_Z3"));
  Clic(Panneau("Pre_Ch_Z3"), Qt::ShiftModifier);
  Clic(Panneau("Conf_Cl_Z1"), Qt::ShiftModifier);
  const auto avant = Image();
  Glisse(1023 - 600);
  for (const char* n : {"Abs_Ch_Z3", "Pre_Ch_Z3", "Conf_Cl_Z1"}) {
    EXPECT_EQ(Panneau(n)->text(), "+24,6 °") << n;
    EXPECT_TRUE(Lime(Panneau(n))) << n;
  }
  // Panels map to set points 3, 11 and 41. Their low bytes are 3950 + 5g + 1 + k: 3953, 3963 and
  // 4001.
  for (int t : {3, 11, 41}) EXPECT_EQ(Lit_consigne(Config_centrale, t), 600) << t;
  // Low bytes and the high bits of set point 3 (those of 11 and 41 were
  // already 10).
  EXPECT_EQ(Differences(avant), (std::vector<int>{3950, 3953, 3963, 4001}));
  // A panel left out of the selection keeps its factory value.
  EXPECT_EQ(Panneau("Abs_Ch_Z4")->text(), "+15,0 °");

  // A plain click keeps only the panel clicked.
  Clic(Panneau("Abs_Cl_Z2"));
  EXPECT_FALSE(Lime(Panneau("Abs_Ch_Z3")));
  EXPECT_TRUE(Lime(Panneau("Abs_Cl_Z2")));
  Glisse(1023 - 700);
  EXPECT_EQ(Lit_consigne(Config_centrale, 3), 600);
  EXPECT_EQ(Lit_consigne(Config_centrale, 26), 700);
}

TEST_F(Consignes, LaVanneCacheLaZone8) {
  // Bit 7 of byte 3659 hides zone 8 in both the heating and the cooling groups. Opening the page
  // writes nothing.
  Octet(3659) |= 0x80;
  const auto avant = Image();
  Ouvre();
  EXPECT_TRUE(p->Ch_Z[7]->isHidden());
  EXPECT_TRUE(p->Cl_Z[7]->isHidden());
  EXPECT_FALSE(p->Ch_Z[6]->isHidden());
  EXPECT_EQ(Differences(avant), std::vector<int>{});
}

TEST_F(Consignes, UneConsigneResteApresEnregistrementEtReouverture) {
  Ouvre();
  Clic(Panneau("Pre_Cl_Z6"));
  Glisse(1023 - 777);
  // The value must survive a file write, a reset of the image and a read. It comes back both as
  // panel text and as bar position.
  ASSERT_TRUE(Ecrit_fichier_config("consignes.fcv"));
  Reinitialise_config_centrale();
  ASSERT_TRUE(Lit_fichier_config("consignes.fcv"));
  Ouvre();
  EXPECT_EQ(Panneau("Pre_Cl_Z6")->text(), Texte_temperature(777));
  Clic(Panneau("Pre_Cl_Z6"));
  EXPECT_EQ(p->Reglage_consigne_Scroll->value(), 1023 - 777);
}

TEST_F(Consignes, LesLiensOuvrentLesProgrammesEtRevenir) {
  Ouvre();
  // Each link closes its page and opens the other tab's page.
  QTest::mouseClick(Controle(p, "Rac_Prog"), Qt::LeftButton);
  EXPECT_EQ(f->PageControl1->currentIndex(), 0);
  EXPECT_EQ(Page_active, 17);
  EXPECT_EQ(Form_Util_Ch_Cl, nullptr);
  ASSERT_NE(Form_Util_Prog_Ch, nullptr);
  QTest::mouseClick(Controle(Form_Util_Prog_Ch, "Rac_Temp"), Qt::LeftButton);
  EXPECT_EQ(f->PageControl1->currentIndex(), 1);
  EXPECT_EQ(Page_active, 13);
  EXPECT_EQ(Form_Util_Prog_Ch, nullptr);
}
