// "Statistiques" tab: hours and energy texts, banks of universal outputs,
// and the resets into the command mailbox; the input counter resets.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cstring>
#include <memory>

#include "core/Config_centrale.h"
#include "core/Statistiques.h"
#include "core/Texte_champ.h"
#include "kit/Pages.h"
#include "link/Commandes.h"
#include "link/Etat_liaison.h"
#include "supervision/Exploitation.h"
#include "support/Dialogues_scriptes.h"

namespace {

uint8_t* C() { return Octets_config(); }
// Stores `v` big-endian: the high byte at `offset`, the low byte at `offset + 1`, so that
// `Mot(14024, 0x00FA)` leaves 0x00 then 0xFA.
void Mot(int offset, uint16_t v) {
  C()[offset] = uint8_t(v >> 8);
  C()[offset + 1] = uint8_t(v);
}
// Names are 13-byte slots, so record `n` of a table starts at `table + 13 * (n - 1)`; record 3 of
// the table at 8321 starts at 8347.
void Nomme(int table, int n, const char* nom) {
  ASSERT_EQ(Ecrit_texte(C() + table + 13 * (n - 1), 13, QString::fromUtf8(nom)),
            Ecriture_texte::Ok);
}

// Each test gets a fresh exploitation window after the tab's globals are reset, and writes its
// bytes into the shared image before opening the tab.
struct Stats : testing::Test {
  void SetUp() override {
    Mode_affichage = Mode_affichage_t::Exploitation;
    // The tab's choices outlive its windows: each test starts from hours
    // and the first bank.
    Mode_energie = 0;
    Banque_stats = 1;
    f = std::make_unique<TForm_Exploitation>();
  }
  // Every statistics counter of the image, day then night.
  static QByteArray Compteurs() {
    // The 272 bytes run from 14048: the day counters, then the night ones from 14184 (14048 +
    // 136).
    return QByteArray(reinterpret_cast<const char*>(C() + 14048), 272);
  }
  std::unique_ptr<TForm_Exploitation> f;
};

}  // namespace

// Energy is hours times power in hundredths of a kWh: 10 h × 250 = 2500, shown as 25.00kWh. The
// largest case, 65535 × 8191 = 536797185, shows as 5367971.85kWh.
TEST(Statistiques, TextesEtLectures) {
  const struct {
    uint16_t heures;
    int puissance;
    const char* texte;
  } cas[] = {{10, 250, "25.00kWh"},
             {1, 5, "0.05kWh"},
             {0, 8191, "0.00kWh"},
             {65535, 8191, "5367971.85kWh"},
             {3, 1, "0.03kWh"}};
  for (const auto& c : cas)
    EXPECT_EQ(Texte_energie_stats(c.heures, c.puissance), QString::fromUtf8(c.texte)) << c.texte;
  EXPECT_EQ(Texte_heures_stats(125), QStringLiteral("125h"));

  // Powers are 13 bits; counters at their raw offsets.
  Mot(14040 + 6, 0xFFFF);  // water heater 4
  // The top three bits of the word are dropped: 0xFFFF reads as 8191. Water heater index 3 sits at
  // 14040 + 2 × 3.
  EXPECT_EQ(Puissance_stats(Config_centrale, Stats_cumulus, 3), 8191);
  Mot(14024, 0x00FA);  // cooling of zone 1
  EXPECT_EQ(Puissance_stats(Config_centrale, Stats_climatisation, 0), 250);
  // Universal day counters start 40 bytes into the day block, so output 48 (index 47) is at 14088
  // + 94.
  Mot(14088 + 2 * 47, 0x1234);       // output 48, day
  Mot(14184 + 40 + 2 * 47, 0x0102);  // output 48, night
  EXPECT_EQ(Compteur_stats(Config_centrale, Stats_universelle, 47, false), 0x1234);
  EXPECT_EQ(Compteur_stats(Config_centrale, Stats_universelle, 47, true), 0x0102);
  // Index 48 was never written, so it reads 0. The power check below shows that universal outputs
  // have no power word.
  EXPECT_EQ(Compteur_stats(Config_centrale, Stats_universelle, 48, false), 0);
  EXPECT_EQ(Puissance_stats(Config_centrale, Stats_universelle, 0), 0);
}

TEST_F(Stats, HeuresPuisEnergieLesUniversellesRestentEnHeures) {
  // Heating powers start at 14008, one word per zone, so zone 3 is at +4. Its day counter is at
  // 14048 + 4 and its night counter at 14184 + 4.
  Mot(14008 + 4, 250);  // zone 3 heating power
  Mot(14048 + 4, 10);   // zone 3 heating, day
  Mot(14184 + 4, 4);    // zone 3 heating, night
  Mot(14088, 7);        // output 1, day
  Nomme(8321, 3, "Salon");
  Nomme(8529, 1, "Ballon");
  // Selecting the statistics tab fills its labels and counter panels from the image.
  f->PageExploitation->setCurrentIndex(Onglet_stats);
  EXPECT_EQ(f->lbl_Stats_Z[2]->text(), QStringLiteral("Z3 : Salon"));
  EXPECT_EQ(f->lbl_Stats_ECS[0]->text(), QStringLiteral("1 : Ballon"));
  EXPECT_EQ(f->pnl_Stats_J_Ch_Z[2]->text(), QStringLiteral("10h"));
  EXPECT_EQ(f->pnl_Stats_N_Ch_Z[2]->text(), QStringLiteral("4h"));
  f->radio_ModeEnergie->click();
  EXPECT_EQ(Mode_energie, 1);
  EXPECT_EQ(f->pnl_Stats_J_Ch_Z[2]->text(), QStringLiteral("25.00kWh"));
  // The night figure is 4 h × 250 = 1000 hundredths, so it shows 10.00kWh.
  EXPECT_EQ(f->pnl_Stats_N_Ch_Z[2]->text(), QStringLiteral("10.00kWh"));
  EXPECT_EQ(f->pnl_Stats_J_Cl_Z[2]->text(), QStringLiteral("0.00kWh"));
  // Universal outputs have no power, so they keep showing hours even in energy mode.
  EXPECT_EQ(f->pnl_Stats_J_U[0]->text(), QStringLiteral("7h"));
  f->radio_ModeTemps->click();
  EXPECT_EQ(f->pnl_Stats_J_Ch_Z[2]->text(), QStringLiteral("10h"));

  // A new window takes the application's choices.
  f->radio_ModeEnergie->click();
  f->radio_Stats_SelectUniv[2]->click();
  // Replacing the window destroys the old one. `Mode_energie` and `Banque_stats` keep the choices,
  // so the new window must show them checked.
  f = std::make_unique<TForm_Exploitation>();
  EXPECT_TRUE(f->radio_ModeEnergie->isChecked());
  EXPECT_TRUE(f->radio_Stats_SelectUniv[2]->isChecked());
}

TEST_F(Stats, BanqueEtRemiseAZeroDUneSortie) {
  Nomme(7697, 25, "Arrosage");
  // Output 25 is index 24: its day word is at 14088 + 48 and its night word at 14224 + 48 = 14272.
  Mot(14088 + 2 * 24, 9);  // output 25, day: 14136
  Mot(14272, 3);           // output 25, night
  // Banks hold 12 outputs, so the third button selects outputs 25 to 36. That is why
  // `lbl_Stats_U[11]` reads 36, with an empty name.
  f->radio_Stats_SelectUniv[2]->click();
  EXPECT_EQ(Banque_stats, 25);
  EXPECT_EQ(f->lbl_Stats_U[0]->text(), QStringLiteral("25 : Arrosage"));
  EXPECT_EQ(f->lbl_Stats_U[11]->text(), QStringLiteral("36 : "));
  EXPECT_EQ(f->pnl_Stats_J_U[0]->text(), QStringLiteral("9h"));
  EXPECT_EQ(f->pnl_Stats_N_U[0]->text(), QStringLiteral("3h"));

  // Outside live supervision: the warning, nothing changes.
  Dialogues().message(
      QStringLiteral("Vous devez être connecté pour pouvoir remettre à zéro les statistiques"));
  // Each scripted message must be queued before the click that shows it. Here the link is not
  // live, so only the warning is shown.
  f->btn_Stats_RaZ_U[0]->click();
  EXPECT_EQ(f->pnl_Stats_J_U[0]->text(), QStringLiteral("9h"));

  Etat_liaison.Action_liaison = Action_liaison_t::Exploitation;
  const QString question = QStringLiteral(
      "Etes-vous sûr de vouloir remettre à zéro les statistiques pour la sortie universelle 25 "
      "[Arrosage] ?");
  // The answer is Annuler, so the click leaves no request pending.
  Dialogues().message(question, dialogues::Annuler, QStringLiteral("Brivane"));
  f->btn_Stats_RaZ_U[0]->click();
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0);
  Dialogues().message(question, dialogues::Ok, QStringLiteral("Brivane"));
  f->btn_Stats_RaZ_U[0]->click();
  // Output 25 is bit 24 counted from bit 0 of the last of the 6 bytes. That is byte 5 − 24 / 8 =
  // 2, bit 0.
  const uint8_t attendu[6] = {0, 0, 0x01, 0, 0, 0};  // bit 24 from the last byte
  EXPECT_EQ(std::memcmp(Etat_liaison.Commandes_en_attente.Raz_stats_universelles, attendu, 6), 0);
  EXPECT_EQ(Etat_liaison.Requete_en_attente, Requete_commandes);
  // Confirming clears both the day and the night counters of output 25 in the image, and the panel
  // then shows 0h.
  EXPECT_EQ(C()[14136] | C()[14137] | C()[14272] | C()[14273], 0);
  EXPECT_EQ(f->pnl_Stats_J_U[0]->text(), QStringLiteral("0h"));
  EXPECT_TRUE(Dialogues().tout_consomme());
}

TEST_F(Stats, RemiseAZeroGenerale) {
  // Every counter byte gets a pattern, so any clearing shows up in `Compteurs()`.
  for (int o = 14048; o < 14048 + 272; ++o) C()[o] = uint8_t(o);
  Etat_liaison.Action_liaison = Action_liaison_t::Exploitation;
  const QString question =
      QStringLiteral("Etes-vous sûr de vouloir remettre à zéro TOUTES les statistiques ?");
  Dialogues().message(question, dialogues::Annuler, QStringLiteral("Brivane"));
  f->btn_Stats_RaZ_Totale->click();
  // Not confirmed: only the commands frame is due.
  EXPECT_EQ(Etat_liaison.Requete_en_attente, Requete_commandes);
  EXPECT_EQ(Etat_liaison.Commandes_en_attente.Raz_stats[0], 0);
  EXPECT_NE(Compteurs(), QByteArray(272, 0));

  Dialogues().message(question, dialogues::Ok, QStringLiteral("Brivane"));
  f->btn_Stats_RaZ_Totale->click();
  const auto& c = Etat_liaison.Commandes_en_attente;
  EXPECT_EQ(c.Raz_stats[0], 0xFF);
  EXPECT_EQ(c.Raz_stats[1], 0xFF);
  // Only 20 bits of `Raz_stats` are used: 0xFF, 0xFF, then 0x0F.
  EXPECT_EQ(c.Raz_stats[2], 0x0F);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(c.Raz_stats_universelles), 6),
            QByteArray(6, char(0xFF)));
  EXPECT_EQ(Compteurs(), QByteArray(272, 0));
  // The frame carries them at bytes 16-24, then the mailbox is empty.
  uint8_t d[Donnees_commandes];
  // Building the frame copies the 3 + 6 reset bytes to bytes 16-24 and then clears the mailbox, as
  // the check on `Raz_stats[0]` after it shows.
  Trame_commandes(d);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(d + 16), 9),
            QByteArray("\xFF\xFF\x0F\xFF\xFF\xFF\xFF\xFF\xFF", 9));
  EXPECT_EQ(c.Raz_stats[0], 0);
}

TEST_F(Stats, RemiseAZeroDuCompteurDUneEntree) {
  Nomme(7281, 1, "Eau");
  // The counter of input 1 is the 3 bytes from 65. Byte 68 is set as well, to show that it is left
  // alone.
  C()[65] = 1;
  C()[66] = 2;
  C()[67] = 3;
  C()[68] = 4;
  Dialogues().message(
      QStringLiteral("Vous devez être connecté pour pouvoir remettre à zéro les compteurs"));
  f->btn_Raz[0]->click();
  EXPECT_EQ(C()[65], 1);

  Etat_liaison.Action_liaison = Action_liaison_t::Exploitation;
  Dialogues().message(
      QStringLiteral(
          "Etes-vous sûr de vouloir remettre à zéro le compteur pour l'entrée 1 [Eau] ?"),
      dialogues::Ok, QStringLiteral("Brivane"));
  f->btn_Raz[0]->click();
  // Input 1 is bit 0 of `Raz_compteurs`.
  EXPECT_EQ(Etat_liaison.Commandes_en_attente.Raz_compteurs, 0x01);
  EXPECT_EQ(Etat_liaison.Requete_en_attente, Requete_commandes);
  EXPECT_EQ(C()[65] | C()[66] | C()[67], 0);
  EXPECT_EQ(C()[68], 4);
}
