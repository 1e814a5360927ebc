/*
 * Tests the calendar tab (tab 5) against the configuration image. Each command is a 13-byte record
 * holding the year past 2000, month, day, hour and minute, with other bits above them. The record
 * also holds scenario and validity, program-family bits and a user mask. Each test picks a command
 * in Select_commande, acts on the widgets, and checks bytes through Octet and Differences.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QTimeEdit>

#include "Banc_util.h"
#include "kit/Cases_utilisateurs.h"
#include "kit/Triples_programmes.h"
#include "user_pages/Util_Calend.h"
#include "user_pages/Util_Ctrl_Acces.h"

namespace {

class Calendrier : public Banc_util {
 protected:
  void SetUp() override {
    Banc_util::SetUp();
    Rouvre_utilisation(5);
    p = Form_Util_Calend;
    ASSERT_NE(p, nullptr);
  }
  TForm_Util_Calend* p = nullptr;
};

// First byte of command c, counted from 1: records of 13 bytes from 5798, e.g. command 16 starts
// at 5798 + 195 = 5993.
int Commande(int c) { return 5798 + 13 * (c - 1); }

}  // namespace

TEST_F(Calendrier, ConfigurationNeuveDateeDu1erAvril2007) {
  EXPECT_FALSE(p->Actions_cal->isEnabled());
  // Command 16 dated 01/04/2010 first, so that each load shows in the pickers.
  Octet(Commande(16)) = 10;
  Octet(Commande(16) + 3) = 12;
  Choisit(p->Select_commande, 15);
  EXPECT_EQ(p->Date_commande->date(), QDate(2010, 4, 1));
  EXPECT_EQ(p->Heure_commande->time(), QTime(12, 0));
  const auto avant = Image();
  // Loading each fresh command must show 01/04/2007 at 0:00, unchecked, and must write nothing.
  for (int c = 0; c < 15; ++c) {
    SCOPED_TRACE(c);
    Choisit(p->Select_commande, c);
    EXPECT_EQ(p->Date_commande->date(), QDate(2007, 4, 1));
    EXPECT_EQ(p->Heure_commande->time(), QTime(0, 0));
    EXPECT_FALSE(p->Valid_commande->isChecked());
  }
  EXPECT_TRUE(p->Actions_cal->isEnabled());
  EXPECT_EQ(Differences(avant), std::vector<int>{});
}

TEST_F(Calendrier, DateHeureEtAnalysesGardentLesAutresBits) {
  const int c = Commande(2);
  Octet(c + 1) = 0x10;  // bit 4 never changed
  Octet(c + 2) = 0x40;  // bit 6 likewise
  Octet(c + 3) = 0x40;
  Octet(c + 4) = 0x80;  // summer
  Choisit(p->Select_commande, 1);
  EXPECT_TRUE(p->Ete->isChecked());
  p->Date_commande->setDate(QDate(2008, 12, 25));
  p->Heure_commande->setTime(QTime(23, 59));
  p->analyse_annee->click();
  // 2008 is stored as 8, month 12 keeps bits 4 and 6, and the minute byte keeps summer bit 0x80.
  EXPECT_EQ(Octet(c), 8);
  EXPECT_EQ(Octet(c + 1), 0x10 | 0x40 | 12);
  EXPECT_EQ(Octet(c + 2), 0x40 | 25);
  EXPECT_EQ(Octet(c + 3), 0x40 | 23);
  EXPECT_EQ(Octet(c + 4), 0x80 | 59);
  p->analyse_annee->click();
  p->Invalid->click();
  p->Hors_gel->click();
  p->Valid_commande->click();
  Choisit(p->scenario_calendrier, 48);
  // After the clicks that follow, the month byte holds 0x20 in place of 0x40, the minute byte
  // gains 0x40, and byte 5 holds 0x80 with scenario 48.
  EXPECT_EQ(Octet(c + 1), 0x10 | 0x20 | 12);
  EXPECT_EQ(Octet(c + 4), 0xC0 | 59);
  EXPECT_EQ(Octet(c + 5), 0x80 | 48);
  // The last day the one-byte year holds.
  p->Date_commande->setDate(QDate(2300, 1, 1));
  // 2300 is held at 31/12/2255, year byte 255 = 2255 - 2000.
  EXPECT_EQ(p->Date_commande->date(), QDate(2255, 12, 31));
  EXPECT_EQ(Octet(c), 255);
}

TEST_F(Calendrier, DateStockeeInvalideLaisseLesSelecteurs) {
  Choisit(p->Select_commande, 0);
  // Day 31 in a 30-day month: the page shows an error, the pickers keep the previous command's
  // date, and the bad byte is not rewritten.
  Octet(Commande(3) + 2) = 31;  // 31/04/2007
  Octet(Commande(3) + 5) = 0x80;
  Choisit(p->Select_commande, 2);
  EXPECT_EQ(f->fenetre_info->text(), QStringLiteral("Erreur format date"));
  EXPECT_EQ(p->Date_commande->date(), QDate(2007, 4, 1));
  EXPECT_TRUE(p->Valid_commande->isChecked());
  EXPECT_EQ(Octet(Commande(3) + 2), 31);
}

TEST_F(Calendrier, TroisFamillesDeProgrammesSurUnePaireDeBits) {
  // Byte 6 of command 1. Family f uses bit f for processed and bit f + 4 for not processed, and a
  // bit pair at zero means unchanged. Starting at 0x88, family 0 processed sets bit 0 (0x89).
  // Family 1 not processed sets bit 5 (0xA9). Family 0 not processed then clears bit 0 and sets
  // bit 4 (0xB8).
  const int c = Commande(1) + 6;
  Octet(c) = 0x88;  // bits 3 and 7 never changed
  Choisit(p->Select_commande, 0);
  const Triple_programme* t = p->Triples->Familles.data();
  EXPECT_TRUE(t[0].inch->isChecked() && t[1].inch->isChecked() && t[2].inch->isChecked());
  const struct {
    int famille;
    QRadioButton* Triple_programme::*bouton;
    uint8_t apres;
  } cas[] = {{2, &Triple_programme::traite, 0x8C},     {2, &Triple_programme::non_traite, 0xC8},
             {2, &Triple_programme::inch, 0x88},       {0, &Triple_programme::traite, 0x89},
             {1, &Triple_programme::non_traite, 0xA9}, {0, &Triple_programme::non_traite, 0xB8}};
  for (const auto& k : cas) {
    (t[k.famille].*k.bouton)->click();
    EXPECT_EQ(Octet(c), k.apres) << k.famille;
  }
  // Processed wins when a record holds both bits.
  Octet(c) = 0x11;
  Choisit(p->Select_commande, 0);
  EXPECT_TRUE(t[0].traite->isChecked());
  EXPECT_EQ(Controle<QRadioButton>(p, "Prog_En_Hors_inch"), t[2].inch);
}

TEST_F(Calendrier, ChangerDeBanqueGardeLeMasqueSaufLeSuperUtilisateur) {
  // Only user 50 is a super user.
  for (int u = 0; u < 48; ++u) {
    Octet(1536 + 4 * u) = 0;
    Octet(1024 + 4 * u) = 0;
  }
  Octet(1024 + 4) = 0x08;
  const int c = Commande(4);
  for (int o = c + 7; o < c + 13; ++o) Octet(o) = 0xFF;
  Choisit(p->Select_commande, 3);
  Cases_utilisateurs* u = p->Usagers;
  EXPECT_TRUE(u->radio1->isChecked());
  EXPECT_TRUE(u->Util[1]->isEnabled() && u->Util[1]->isChecked());
  const auto avant = Image();
  // Only two bytes change: bank bit 0x40 in byte 5, and bit 1 of byte 12 cleared (0xFF to 0xFD).
  // Group labels move on by 48.
  u->radio2->click();
  EXPECT_EQ(Octet(c + 5), 0x40);
  EXPECT_EQ(Octet(c + 12), 0xFD);
  EXPECT_EQ(Differences(avant), (std::vector<int>{c + 5, c + 12}));
  EXPECT_FALSE(u->Util[1]->isEnabled() || u->Util[1]->isChecked());
  EXPECT_EQ(u->Label_Util[0]->text(), QStringLiteral("49 à 60 :"));
  EXPECT_EQ(u->Label_Util[3]->text(), QStringLiteral("85 à 96 :"));
  Survole(u->Util[2]);
  EXPECT_EQ(f->fenetre_info->text(), QStringLiteral("Utilisateur 51 []"));
  // Going back clears the bank bit but leaves byte 12 at 0xFD.
  u->radio1->click();
  EXPECT_EQ(Octet(c + 5), 0x00);
  EXPECT_TRUE(u->Util[1]->isEnabled());
  EXPECT_EQ(Octet(c + 12), 0xFD);
  EXPECT_EQ(u->Label_Util[1]->text(), QStringLiteral("13 à 24 :"));
}

// The two pages lead to each other through their quoted shortcut texts.
TEST_F(Calendrier, RaccourcisVersLeControleDAccesEtRetour) {
  auto* acces = Controle<QLabel>(p, "Rac_Ctrl_Acces");
  EXPECT_EQ(acces->text(), "\"Contrôle d'accès\"");
  Clic(acces);
  EXPECT_EQ(f->PageControl1->currentIndex(), 4);
  EXPECT_EQ(Page_active, 14);
  EXPECT_EQ(Form_Util_Calend, nullptr);
  ASSERT_NE(Form_Util_Ctrl_Acces, nullptr);
  auto* calendrier = Controle<QLabel>(Form_Util_Ctrl_Acces, "Rac_Calend");
  EXPECT_EQ(calendrier->text(), "\"Calendrier\"");
  Clic(calendrier);
  EXPECT_EQ(f->PageControl1->currentIndex(), 5);
  EXPECT_EQ(Page_active, 12);
  EXPECT_EQ(Form_Util_Ctrl_Acces, nullptr);
  ASSERT_NE(Form_Util_Calend, nullptr);
  // The page opened in SetUp was closed on leaving, so the fixture's pointer follows the reopened
  // one.
  p = Form_Util_Calend;
}

// The date and time typed after a click on a section, then Tab: stored as
// the command's year, month, day, hour and minute, the other bits kept; a
// year past 2255 or before 2000 is refused aloud and the date stays.
TEST_F(Calendrier, DateEtHeureTapeesApresUnClic) {
  const int c = Commande(3);
  // Year 2008, then month 12, day 25, hour 7 and minute 45, each with high bits set that must
  // stay.
  const uint8_t commande[5] = {8, 0xF0 | 12, 0xC0 | 25, 0xC0 | 7, 0xC0 | 45};
  std::copy(commande, commande + 5, Octets_config() + c);
  Choisit(p->Select_commande, 2);
  f->show();
  QApplication::setActiveWindow(f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  QDateTimeEdit* date = p->Date_commande;
  QDateTimeEdit* heure = p->Heure_commande;
  const struct {
    QDateTimeEdit* e;
    int section;
    const char* tape;
    std::vector<uint8_t> octets;
  } cas[] = {
      {date, 0, "03", {8, 0xFC, 0xC3, 0xC7, 0xED}},
      {date, 1, "02", {8, 0xF2, 0xC3, 0xC7, 0xED}},
      {date, 2, "2255", {255, 0xF2, 0xC3, 0xC7, 0xED}},
      {date, 2, "2256", {255, 0xF2, 0xC3, 0xC7, 0xED}},
      {date, 2, "1999", {255, 0xF2, 0xC3, 0xC7, 0xED}},
      {date, 2, "2000", {0, 0xF2, 0xC3, 0xC7, 0xED}},
      {heure, 0, "23", {0, 0xF2, 0xC3, 0xD7, 0xED}},
      {heure, 1, "59", {0, 0xF2, 0xC3, 0xD7, 0xFB}},
      {heure, 0, "0", {0, 0xF2, 0xC3, 0xC0, 0xFB}},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.e->objectName().toStdString() + " " + k.tape);
    const auto avant = Image();
    Clique_section(k.e, k.section);
    QTest::keyClicks(k.e, QString::fromLatin1(k.tape));
    Quitte_par_tab(k.e);
    EXPECT_EQ(std::vector<uint8_t>(Octets_config() + c, Octets_config() + c + 5), k.octets);
    // Every byte written lies within the five date and time bytes.
    for (int o : Differences(avant)) EXPECT_TRUE(o >= c && o < c + 5) << o;
  }
  // Final state of the cases above: 03/02/2000 at 0:59.
  EXPECT_EQ(date->date(), QDate(2000, 2, 3));
  EXPECT_EQ(heure->time(), QTime(0, 59));
}
