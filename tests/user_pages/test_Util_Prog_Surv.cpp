/*
 * Checks the surveillance-program page, opened as usage page 3, against the configuration bytes it
 * edits. Each group has three boxes (unchanged, out of, in surveillance) backed by one bit in each
 * of two bytes of the program record. Tests set bytes first, choose a program so the page loads
 * them, act on a control, then read bytes back. They compare snapshots from Image with Differences
 * so that any write outside the expected offsets fails. Further tests check that the last program
 * stays inside its record, and check the chart bars and hover texts.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimeEdit>

#include "Banc_util.h"
#include "kit/Cases_programmes.h"
#include "kit/Graphe_semaine.h"
#include "user_pages/Util_Prog_Surv.h"

namespace {

// SetUp reopens the page fresh for every test, so byte edits made by one test never reach another
// test's loaded controls.
class Prog_surveillance : public Banc_util {
 protected:
  void SetUp() override {
    Banc_util::SetUp();
    Rouvre_utilisation(3);
    p = Form_Util_Prog_Surv;
    ASSERT_NE(p, nullptr);
  }
  // Ticks of the group's three boxes: unchanged, out of, in surveillance.
  std::array<bool, 3> Cases(int g) {
    return {p->Inch[g - 1]->isChecked(), p->Hors[g - 1]->isChecked(), p->En[g - 1]->isChecked()};
  }
  TForm_Util_Prog_Surv* p = nullptr;
};

// Program records are 7 bytes from 2400, so program n starts at 2400 + 7*(n-1): program 2 at 2407,
// program 16 at 2505.
constexpr int P2 = 2400 + 7;

}  // namespace

TEST_F(Prog_surveillance, TroisCasesParGroupe) {
  enum Boite { Inch, Hors, En };
  const struct {
    const char* nom;
    uint8_t hors, en;  // +5 and +6 before, group 3 only
    Boite boite;
    uint8_t hors_apres, en_apres;
    std::array<bool, 3> cases;
  } cas[] = {
      {"en -> hors", 0x00, 0x04, Hors, 0x04, 0x00, {false, true, false}},
      {"hors -> en", 0x04, 0x00, En, 0x00, 0x04, {false, false, true}},
      {"en décoché -> inchangé", 0x00, 0x04, En, 0x00, 0x00, {true, false, false}},
      {"hors décoché -> inchangé", 0x04, 0x00, Hors, 0x00, 0x00, {true, false, false}},
      {"inchangé coché", 0x04, 0x00, Inch, 0x00, 0x00, {true, false, false}},
      {"inchangé décoché : rien", 0x00, 0x00, Inch, 0x00, 0x00, {false, false, false}},
      {"les deux bits stockés : hors l'emporte", 0x04, 0x04, En, 0x00, 0x04, {false, false, true}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // The extra bits 0xA0 and 0x11 belong to other groups. The expected values keep them, which
    // shows that only group 3's bit 0x04 is touched.
    Octet(P2 + 5) = uint8_t(0xA0 | c.hors);
    Octet(P2 + 6) = uint8_t(0x11 | c.en);
    // Row 1 is program 2. It must be chosen after the bytes are written so the boxes show them.
    Choisit(p->Prog.choix, 1);
    const auto avant = Image();
    // Index 2 is group 3, which matches bit 0x04 in both bytes.
    QCheckBox* b = (c.boite == Inch ? p->Inch : c.boite == Hors ? p->Hors : p->En)[2];
    b->click();
    EXPECT_EQ(Octet(P2 + 5), 0xA0 | c.hors_apres);
    EXPECT_EQ(Octet(P2 + 6), 0x11 | c.en_apres);
    EXPECT_EQ(Cases(3), c.cases);
    for (int o : Differences(avant)) EXPECT_TRUE(o == P2 + 5 || o == P2 + 6) << o;
  }
}

TEST_F(Prog_surveillance, LeProgramme16ResteDansSaFiche) {
  // Program 16 at 2505-2511; 2512 starts the X10 settings.
  for (int o = 2505; o <= 2513; ++o) Octet(o) = 0x55;
  // Row 15 is program 16, the last record, at 2505-2511. Every control is then driven to its
  // extreme to see whether anything spills into 2512.
  Choisit(p->Prog.choix, 15);
  p->Prog.from_time_aux->setTime(QTime(6, 0));
  p->Prog.to_time_aux->setTime(QTime(22, 59));
  for (QCheckBox* j : p->Prog.jour) j->click();
  p->Prog.Fin_tranche->click();
  for (int g = 0; g < 8; ++g) {
    p->Hors[g]->click();
    p->En[g]->click();
  }
  // The program is marked used and then everything is programmed. Afterwards 2512 and 2513 must
  // still hold the 0x55 filler.
  p->Programmes.utilises->OK_pas(16)->click();
  p->Programmes.utilises->Prog_Tout->click();
  EXPECT_EQ(Octet(2512), 0x55);
  EXPECT_EQ(Octet(2513), 0x55);
  EXPECT_EQ(Octet(2505), 0x80 | 0x2A);
  EXPECT_EQ(Octet(2506), 0x40 | 6);
  EXPECT_EQ(Octet(2507), 0xC0);
  EXPECT_EQ(Octet(2510), 0x00);
  EXPECT_EQ(Octet(2511), 0xFF);
}

TEST_F(Prog_surveillance, GrapheEtSurvols) {
  std::memcpy(Octets_config() + 8425 + 13, "Garage", 7);  // group 2
  Octet(P2) = 0x81;                                       // used, Monday
  Octet(P2 + 1) = 8;
  Octet(P2 + 3) = 9;
  Octet(P2 + 6) = 0x02;
  // Before a program is chosen the boxes are disabled, their texts shown all the same.
  Survole(p->Hors[1]);
  EXPECT_EQ(f->fenetre_info->text(), "Mise HORS surveillance du groupe 2 [Garage]");
  Choisit(p->Prog.choix, 1);
  const std::vector<Barre_graphe> barres = p->Graphe->Barres();
  // Program 2 yields 9 bars. The last one is red and comes from the stored times. The Aff_Pas_1
  // option then drops it, leaving 8.
  ASSERT_EQ(barres.size(), 9u);
  EXPECT_EQ(barres.back(), (Barre_graphe{93, 280, 102, 285, couleur_graphe::Rouge}));
  Controle<QRadioButton>(p, "Aff_Pas_1")->click();
  EXPECT_EQ(p->Graphe->Barres().size(), 8u);

  Survole(p->Graphe->Titre(1));
  EXPECT_EQ(f->fenetre_info->text(), "Groupe 2 [Garage]");
  Survole(p->En[1]);
  EXPECT_EQ(f->fenetre_info->text(), "Mise EN surveillance du groupe 2 [Garage]");
  Survole(Controle<QRadioButton>(p, "Aff_Pas_Tous"));
  EXPECT_EQ(f->fenetre_info->text(), "Affichage de tous les programmes ");
  // Fin_tranche toggles whether the end time can be edited.
  EXPECT_TRUE(p->Prog.to_time_aux->isEnabled());
  p->Prog.Fin_tranche->click();
  EXPECT_FALSE(p->Prog.to_time_aux->isEnabled());
}
