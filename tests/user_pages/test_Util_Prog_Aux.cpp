/*
 * Tests user page 2 and its output programs. Program k has an 8-byte record at 3403 + 8×(k−1), so
 * program 3 is at 3419. Each test chooses a program with `Prog.choix` so that the page loads its
 * record, acts on a control, then checks through `Differences` which bytes moved. Other tests
 * check the bank of outputs 25–48, the hover text, the chart, the "all programs" box, and a save
 * and reload of the configuration file.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimeEdit>

#include "Banc_util.h"
#include "core/Fichier_config.h"
#include "kit/Cases_programmes.h"
#include "kit/Graphe_semaine.h"
#include "kit/Riposte.h"
#include "user_pages/Util_Prog_Aux.h"

namespace {

class Prog_sorties : public Banc_util {
 protected:
  void SetUp() override {
    Banc_util::SetUp();
    Ouvre();
  }
  void Ouvre() {
    Rouvre_utilisation(2);
    p = Form_Util_Prog_Aux;
    ASSERT_NE(p, nullptr);
  }
  // Looks a control up by object name on the page, as a button unless another type is given.
  template <class T = QAbstractButton>
  T* C(const QString& nom) {
    return Controle<T>(p, nom);
  }
  TForm_Util_Prog_Aux* p = nullptr;
};

// Program 3 at 3419: every flag set around the fields the controls write.
constexpr int P3 = 3403 + 16;

}  // namespace

TEST_F(Prog_sorties, ChaqueControleEcritSesBitsEtRienDAutre) {
  // Flag bits are already set beside the time fields: 0x20 with hour 6 in byte 1 and 0x40 with
  // minute 15 in byte 4. A write must keep them.
  const uint8_t fiche[8] = {0x00, 0x20 | 6, 0x00 | 30, 0x00 | 7, 0x40 | 15, 0, 0, 0};
  std::memcpy(Octets_config() + P3, fiche, 8);
  // Each row lists (offset, new value) pairs in ascending order, and `Differences` must equal
  // exactly those offsets. For example, start 07:45 turns 0x26 into 0x27 and 30 into 45. Output 1
  // is bit 0 of byte 7, and output 24 is bit 7 of byte 5.
  const struct {
    const char* nom;
    std::function<void(TForm_Util_Prog_Aux*)> action;
    std::vector<std::pair<int, uint8_t>> octets;  // offset in the record, new value
  } cas[] = {
      {"début 07:45",
       [](auto* p) { p->Prog.from_time_aux->setTime(QTime(7, 45)); },
       {{1, 0x20 | 7}, {2, 45}}},
      {"fin 23:05",
       [](auto* p) { p->Prog.to_time_aux->setTime(QTime(23, 5)); },
       {{3, 23}, {4, 0x40 | 5}}},
      {"mercredi", [](auto* p) { p->Prog.jour[2]->click(); }, {{0, 0x04}}},
      {"dimanche", [](auto* p) { p->Prog.jour[6]->click(); }, {{0, 0x40}}},
      {"sans traitement de fin", [](auto* p) { p->Prog.Fin_tranche->click(); }, {{2, 0x80 | 30}}},
      {"seuil 2", [](auto* p) { Choisit(p->AsservCell, 2); }, {{1, 0xA0 | 6}}},
      {"entrée technique 7", [](auto* p) { Choisit(p->AsservTech, 7); }, {{3, 0xE0 | 7}}},
      {"sortie 24", [](auto* p) { p->GroupBox_Aux_ON->Case(24)->click(); }, {{5, 0x80}}},
      {"sortie 1", [](auto* p) { p->GroupBox_Aux_ON->Case(1)->click(); }, {{7, 0x01}}},
      {"banque 25-48",
       [](auto* p) { p->GroupBox_Aux_ON->Bouton_25_48->click(); },
       {{4, 0xC0 | 15}}},
      {"programme utilisé",
       [](auto* p) { p->Programmes.utilises->OK_pas(3)->click(); },
       {{0, 0x80}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // The record is restored and program 3 (row 2) is chosen again for each row, so every action
    // starts from the same loaded bytes.
    std::memcpy(Octets_config() + P3, fiche, 8);
    Choisit(p->Prog.choix, 2);
    const auto avant = Image();
    c.action(p);
    std::vector<int> attendues;
    for (auto [o, v] : c.octets) {
      EXPECT_EQ(Octet(P3 + o), v) << o;
      attendues.push_back(P3 + o);
    }
    EXPECT_EQ(Differences(avant), attendues);
  }
}

TEST_F(Prog_sorties, EtatsSansTraitementDeFin) {
  Choisit(p->Prog.choix, 0);
  EXPECT_FALSE(p->Etat_ON->isEnabled());
  EXPECT_TRUE(p->Prog.to_time_aux->isEnabled());
  // Checking `Fin_tranche` enables the ON/OFF choice and disables the end time.
  p->Prog.Fin_tranche->click();
  EXPECT_TRUE(p->Etat_ON->isEnabled());
  EXPECT_FALSE(p->Prog.to_time_aux->isEnabled());
  p->Etat_OFF->click();
  // OFF adds 0x40 to the 0x80 that `Fin_tranche` set in byte 2, and ON takes it away again.
  EXPECT_EQ(Octet(3403 + 2), 0xC0);
  p->Etat_ON->click();
  EXPECT_EQ(Octet(3403 + 2), 0x80);
}

TEST_F(Prog_sorties, BanqueDesSortiesEtSurvol) {
  // Output names are 13 bytes apiece from 7697, so output 29 starts at 7697+364.
  std::memcpy(Octets_config() + 7697 + 13 * 28, "Portail", 8);  // output 29
  // Before a program is chosen the boxes are disabled, their texts shown all the same.
  Survole(p->GroupBox_Aux_ON->Case(29 - 24));
  EXPECT_EQ(f->fenetre_info->text(), "Programmation -> Universelle ON N° 5 []");
  Choisit(p->Prog.choix, 4);  // program 5 at 3435
  const auto avant = Image();
  // Switching to bank 25–48 sets 0x80 in byte 4, and box 5 then stands for output 29 at bit 4 of
  // byte 7.
  p->GroupBox_Aux_ON->Bouton_25_48->click();
  p->GroupBox_Aux_ON->Case(5)->click();
  EXPECT_EQ(Octet(3435 + 4), 0x80);
  EXPECT_EQ(Octet(3435 + 7), 0x10);
  EXPECT_EQ(Differences(avant), (std::vector<int>{3435 + 4, 3435 + 7}));
  EXPECT_EQ(C<QLabel>("Label_Prg_aux_ON_1_12")->text(), "25 à 36 :");
  Survole(p->GroupBox_Aux_ON->Case(5));
  EXPECT_EQ(f->fenetre_info->text(), "Programmation -> Universelle ON N° 29 [Portail]");

  // The chart shows bank 25-48 only once asked.
  Octet(3435) = 0xFF;
  Octet(3435 + 1) = 8;
  Octet(3435 + 3) = 9;
  auto barres = [&] { return p->Graphe->Barres(); };
  EXPECT_EQ(barres().size(), 24u);
  C<QRadioButton>("Aff_25_48")->click();
  EXPECT_EQ(barres().size(), 24u + 7u);
  EXPECT_EQ(p->Graphe->Titre(4)->text(), "29 :");
  Survole(p->Graphe->Titre(4));
  EXPECT_EQ(f->fenetre_info->text(), "Sortie Universelle 29 [Portail]");
  C<QRadioButton>("Aff_Pas_4")->click();
  EXPECT_EQ(barres().size(), 24u);
  C<QRadioButton>("Aff_Pas_5")->click();
  EXPECT_EQ(barres().size(), 24u + 7u);
}

TEST_F(Prog_sorties, SeuilCrepusculaireAuChargement) {
  // Both bits load as "Seuil 2" in blue, and loading writes nothing. Choosing row 1 then keeps
  // only 0x40.
  Octet(3403 + 1) = 0xC0 | 5;  // both twilight bits
  const auto avant = Image();
  Choisit(p->Prog.choix, 0);
  EXPECT_EQ(p->AsservCell->currentText(), "Seuil 2");
  EXPECT_EQ(p->AsservCell->palette().color(QPalette::Text), QColor(0, 0, 255));
  EXPECT_EQ(Differences(avant), std::vector<int>{});
  Choisit(p->AsservCell, 1);
  EXPECT_EQ(Octet(3403 + 1), 0x40 | 5);
  EXPECT_EQ(p->AsservCell->palette().color(QPalette::Text), QColor(0, 255, 255));
}

TEST_F(Prog_sorties, ProgrammesUtilisesEtTous) {
  // Program 7 is at 3451, and it is loaded checked after the reopen.
  Octet(3403 + 8 * 6) = 0x85;
  Ouvre();
  EXPECT_TRUE(p->Programmes.utilises->OK_pas(7)->isChecked());
  EXPECT_FALSE(p->Programmes.utilises->Prog_Tout->isChecked());
  // "All" sets bit 7 in all 16 records and keeps their other bits, so 0x85 stays 0x85.
  p->Programmes.utilises->Prog_Tout->click();
  for (int q = 0; q < 16; ++q) EXPECT_EQ(Octet(3403 + 8 * q) & 0x80, 0x80) << q;
  EXPECT_EQ(Octet(3403 + 8 * 6), 0x85);
  const auto avant = Image();
  p->Programmes.utilises->OK_pas(2)->click();
  EXPECT_FALSE(p->Programmes.utilises->Prog_Tout->isChecked());
  EXPECT_EQ(Differences(avant), std::vector<int>{3403 + 8});
  // The first click checks every program again, and the second clears bit 7 in all 16 records.
  p->Programmes.utilises->Prog_Tout->click();
  p->Programmes.utilises->Prog_Tout->click();
  for (int q = 0; q < 16; ++q) EXPECT_EQ(Octet(3403 + 8 * q) & 0x80, 0) << q;
}

TEST_F(Prog_sorties, UnProgrammeResteApresEnregistrementEtReouverture) {
  Choisit(p->Prog.choix, 15);
  p->Prog.from_time_aux->setTime(QTime(21, 30));
  p->Prog.jour[4]->click();
  p->GroupBox_Aux_ON->Case(12)->click();
  // Writing the file, resetting the configuration and reading the file back must restore program
  // 16's start time, day and output 12.
  ASSERT_TRUE(Ecrit_fichier_config("programmes.fcv"));
  Reinitialise_config_centrale();
  ASSERT_TRUE(Lit_fichier_config("programmes.fcv"));
  Ouvre();
  Choisit(p->Prog.choix, 15);
  EXPECT_EQ(p->Prog.from_time_aux->time(), QTime(21, 30));
  EXPECT_TRUE(p->Prog.jour[4]->isChecked());
  EXPECT_TRUE(p->GroupBox_Aux_ON->Case(12)->isChecked());
}
