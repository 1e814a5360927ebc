/*
 * Drives the EIB/KNX installation page through its widgets and checks the image bytes that each
 * act writes. Tests open the page with Ouvre, take a snapshot with Image and compare it with
 * Differences, so each test pins both the bytes expected and that no other byte moved. Opening
 * writes nothing, except that a physical area of 0 is raised to 1. Typed addresses are clamped to
 * their field widths, a supervision range keeps its end at or above its start, and each help
 * button opens a new modal window owned by the page.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>

#include <map>

#include "core/Fichier_config.h"
#include "eib/Banc_EIB.h"
#include "eib/Info_IV.h"
#include "eib/Inst_EIB.h"
#include "support/Dialogues_scriptes.h"

namespace {

class EIB : public Banc_EIB {};

}  // namespace

// --- Opening ---

TEST_F(EIB, OuvertureMontreLImageSansRienEcrire) {
  // Known stored values are set before opening so each control can be compared with them.
  Octet(35) = 3;        // remote unit 3
  Octet(36) = 0x05;     // remote units 1 and 3 supervised
  Octet(11707) = 0x52;  // 5.2.200
  Octet(11708) = 200;
  Octet(11709) = 2;            // access control: emission only
  Octet(11710) = 20 << 3 | 6;  // main 20, written elsewhere
  Octet(11711) = 9;
  Octet(11712) = 1;         // radio: reception only
  Octet(11715) = 4;         // mode: a flag byte above 1 shows the emission
  Octet(11731) = 7;         // readable variables: allowed
  Octet(11732) = 0x7A;      // 15/2
  Octet(11737 + 4) = 0x09;  // range 2 from 1/1/3
  Octet(11737 + 5) = 3;
  Octet(6040) = 0x04;
  const auto avant = Image();
  Ouvre();
  EXPECT_EQ(Page_active, 27);
  // Opening must not change a single byte.
  EXPECT_TRUE(Differences(avant).empty());

  EXPECT_EQ(p->ChoixUnit->currentText(), "Unité Déportée n°3");
  // With a remote unit chosen, every supervision box is disabled; the boxes still show bits 0 and
  // 2 of byte 36.
  for (int i = 0; i < 8; ++i) {
    EXPECT_FALSE(p->superv_UD[i]->isEnabled()) << i;
    EXPECT_EQ(p->superv_UD[i]->isChecked(), i == 0 || i == 2) << i;
  }
  // Byte 11707 holds the area in its high nibble and the line in its low one: 0x52 gives 5 and 2,
  // and 11708 holds the device, 200.
  EXPECT_EQ(Texte("addr_phys_1") + Texte("addr_phys_2") + Texte("addr_phys_3"), "52200");
  EXPECT_FALSE(p->Chk_Rec_CA->isChecked());
  EXPECT_TRUE(p->Chk_Em_CA->isChecked());
  // The main group is read from bit 3 up of 11710, so 20 << 3 | 6 shows 20 even though typing caps
  // the edit at 15; the middle group is the low three bits.
  EXPECT_EQ(Texte("CA_addr_gr_1"), "20");
  EXPECT_EQ(Texte("CA_addr_gr_2"), "6");
  EXPECT_EQ(Texte("CA_addr_gr_3"), "9");
  EXPECT_TRUE(p->Chk_Rec_CR->isChecked());
  EXPECT_FALSE(p->Chk_Em_CR->isChecked());
  EXPECT_FALSE(p->Chk_Rec_Mode->isChecked());
  EXPECT_TRUE(p->Chk_Em_Mode->isChecked());
  EXPECT_TRUE(p->Autorisation->isChecked());
  EXPECT_FALSE(p->Auto_EmE->isChecked());
  EXPECT_EQ(Texte("IV_addr_gr_1") + "/" + Texte("IV_addr_gr_2"), "15/2");
  // Range 2 starts at 11741: 0x09 gives 1/1 and 11742 gives the 3; its end bytes are zero.
  EXPECT_EQ(Texte("Filtre2_de_P") + Texte("Filtre2_de_M") + Texte("Filtre2_de_S"), "113");
  EXPECT_EQ(Texte("Filtre2_a_P") + Texte("Filtre2_a_M") + Texte("Filtre2_a_S"), "000");
  // 0x04 in 6040 selects acknowledging all, with bit 0x08 clear, so repeats are not processed.
  EXPECT_TRUE(p->Ack_all_DT->isChecked());
  EXPECT_TRUE(p->Pas_Traiter_DT_Repeat->isChecked());
  // Reading every control back still wrote nothing.
  EXPECT_TRUE(Differences(avant).empty());
}

TEST_F(EIB, NouvelleConfigurationPrendLaZone1) {
  // Area 0 is not kept: opening shows 1 and writes 0x13, keeping the line nibble.
  Octet(11707) = 0x03;  // area 0, line 3
  const auto avant = Image();
  Ouvre();
  EXPECT_EQ(Texte("addr_phys_1"), "1");
  EXPECT_EQ(Texte("addr_phys_2"), "3");
  EXPECT_EQ(Differences(avant), std::vector<int>{11707});
  EXPECT_EQ(Octet(11707), 0x13);
}

TEST_F(EIB, ImageAleatoireOuverteEtFermeeSansChangement) {
  // Fixed seed so that failures repeat; round 0 forces area 0 to cover the one byte that opening
  // may write.
  QRandomGenerator g(25);
  for (int tour = 0; tour < 4; ++tour) {
    for (int o = 0; o < Taille_config; ++o) Octet(o) = uint8_t(g.bounded(256));
    if (tour == 0) Octet(11707) &= 0x0F;  // area 0 once
    const uint8_t phys = Octet(11707);
    const auto avant = Image();
    Ouvre();
    Ferme_page_active();
    // Deletion is deferred, so posted deletes are run before checking that the form pointer was
    // cleared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Form_Inst_EIB, nullptr);
    // A random image with a non-zero area goes through opening and closing intact; with area 0,
    // only the area nibble becomes 1.
    if (phys >> 4) {
      EXPECT_TRUE(Differences(avant).empty()) << tour;
    } else {
      EXPECT_EQ(Differences(avant), std::vector<int>{11707}) << tour;
      EXPECT_EQ(Octet(11707), 0x10 | (phys & 0x0F));
    }
  }
}

// --- Typed addresses ---

struct Cas_saisie {
  const char* nom;
  std::vector<std::pair<const char*, const char*>> saisies;  // control, typed text
  std::vector<std::pair<const char*, const char*>> montres;  // control, shown text
  std::map<int, uint8_t> octets;                             // bytes written
};

// Names each parameter in test output by its case name.
void PrintTo(const Cas_saisie& c, std::ostream* os) { *os << c.nom; }

class Saisie : public EIB, public testing::WithParamInterface<Cas_saisie> {};

TEST_P(Saisie, EcritLesOctetsDeLAdresse) {
  // Area 1 is preset so that opening writes nothing, and the snapshot taken after it sees only the
  // typed edits.
  Octet(11707) = 0x11;  // physical address 1.1.0
  Ouvre();
  const auto avant = Image();
  // Each control is typed into as a user would, replacing its whole text.
  for (auto [nom, texte] : GetParam().saisies) Saisit(nom, QString::fromUtf8(texte));
  for (auto [nom, texte] : GetParam().montres) EXPECT_EQ(Texte(nom), texte) << nom;
  std::vector<int> attendus;
  // Only listed bytes whose value actually changes are expected in Differences. A case may
  // therefore list a byte that must just keep its value, such as 11711 or 11731 at 0.
  for (auto [o, v] : GetParam().octets) {
    EXPECT_EQ(Octet(o), v) << o;
    if (avant[o] != v) attendus.push_back(o);
  }
  EXPECT_EQ(Differences(avant), attendus);
}

// Main groups cap at 15 and are stored as value << 3, with the middle group in bits 0 to 2: 15
// gives 0x78, 3/1 gives 0x19 and 15/7 gives 0x7F. Middle groups cap at 7 and sub groups at 255.
// Physical areas and lines cap at 15, and area 0 becomes 1. The main group of range 3 takes 20 and
// stores 0xA0 in both its start and its end. The last case expects no byte to change at all.
const Cas_saisie Cas_saisies[] = {
    {"principal_20_borne_a_15",
     {{"CA_addr_gr_1", "20"}},
     {{"CA_addr_gr_1", "15"}},
     {{11710, 0x78}, {11711, 0}}},
    {"principal_40_accepte_en_texte",
     {{"CA_addr_gr_1", "40"}},
     {{"CA_addr_gr_1", "15"}},
     {{11710, 0x78}}},
    {"median_8", {{"CR_addr_gr_2", "8"}}, {{"CR_addr_gr_2", "7"}}, {{11713, 0x07}}},
    {"sous_256", {{"Mode_addr_gr_3", "256"}}, {{"Mode_addr_gr_3", "255"}}, {{11717, 0xFF}}},
    {"sous_255", {{"Mode_addr_gr_3", "255"}}, {{"Mode_addr_gr_3", "255"}}, {{11717, 0xFF}}},
    {"boucles",
     {{"BS_addr_gr_1", "3"}, {"BS_addr_gr_2", "1"}, {"BS_addr_gr_3", "200"}},
     {{"BS_addr_gr_1", "3"}},
     {{11718, 0x19}, {11719, 200}}},
    {"physique_20_20_300",
     {{"addr_phys_1", "20"}, {"addr_phys_2", "20"}, {"addr_phys_3", "300"}},
     {{"addr_phys_1", "15"}, {"addr_phys_2", "15"}, {"addr_phys_3", "255"}},
     {{11707, 0xFF}, {11708, 0xFF}}},
    {"physique_zone_0", {{"addr_phys_1", "0"}}, {{"addr_phys_1", "1"}}, {{11707, 0x11}}},
    {"physique_16", {{"addr_phys_1", "16"}}, {{"addr_phys_1", "15"}}, {{11707, 0xF1}}},
    {"bloc_20_9",
     {{"IV_addr_gr_1", "20"}, {"IV_addr_gr_2", "9"}},
     {{"IV_addr_gr_1", "15"}, {"IV_addr_gr_2", "7"}},
     {{11732, 0x7F}, {11731, 0}}},
    {"bloc_emission", {{"EmE_addr_gr_1", "2"}}, {}, {{11734, 0x10}}},
    {"bloc_retours", {{"RE_addr_gr_2", "3"}}, {}, {{11736, 0x03}}},
    {"filtre_sans_limite",
     {{"Filtre3_de_P", "20"}},
     {{"Filtre3_de_P", "20"}},
     {{11745, 0xA0}, {11747, 0xA0}}},
    {"vide_n_ecrit_rien",
     {{"CA_addr_gr_3", ""}, {"CA_addr_gr_1", "5"}},
     {{"CA_addr_gr_1", "5"}},
     {}},
};
// Test names come from each case's nom.
INSTANTIATE_TEST_SUITE_P(EIB, Saisie, testing::ValuesIn(Cas_saisies),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST_F(EIB, FlechesDansLaPlageEtLimitees) {
  Ouvre();
  auto* ca = C<QSpinBox>("CA_addr_gr_1");
  ca->setValue(15);  // under no guard: stored as a typed value
  EXPECT_EQ(Octet(11710), 0x78);
  ca->stepBy(1);  // the arrows reach 16, limited to 15
  EXPECT_EQ(ca->value(), 15);
  EXPECT_EQ(Octet(11710), 0x78);
  // The middle group of a filter stays within 0 to 7, whatever the step.
  auto* filtre = C<QSpinBox>("Filtre1_de_M");
  filtre->stepBy(20);
  EXPECT_EQ(filtre->value(), 7);
  filtre->stepBy(-20);
  EXPECT_EQ(filtre->value(), 0);
}

TEST_F(EIB, PlageDeSupervisionEntraineSaFin) {
  Ouvre();
  // Setting the start of range 1 also writes the same 1/0/10 into its end: the start is at
  // 11737-11738 and the end at 11739-11740.
  Saisit("Filtre1_de_P", "1");
  Saisit("Filtre1_de_S", "10");
  EXPECT_EQ((std::vector<uint8_t>{Octet(11737), Octet(11738), Octet(11739), Octet(11740)}),
            (std::vector<uint8_t>{0x08, 0x0A, 0x08, 0x0A}));
  EXPECT_EQ(Texte("Filtre1_a_P") + "/" + Texte("Filtre1_a_M") + "/" + Texte("Filtre1_a_S"),
            "1/0/10");
  Saisit("Filtre1_a_M", "7");
  Saisit("Filtre1_a_S", "255");
  EXPECT_EQ(Octet(11739), 0x0F);
  EXPECT_EQ(Octet(11740), 0xFF);
  Saisit("Filtre1_a_P", "0");  // 0/7/255 is below 1/0/10
  // An end below the start is replaced by the start, both in the bytes and in the edits.
  EXPECT_EQ(Octet(11739), 0x08);
  EXPECT_EQ(Octet(11740), 0x0A);
  EXPECT_EQ(Texte("Filtre1_a_P") + "/" + Texte("Filtre1_a_M") + "/" + Texte("Filtre1_a_S"),
            "1/0/10");
  EXPECT_EQ(Octet(11737), 0x08);
  EXPECT_EQ(Octet(11738), 0x0A);
}

// --- Boxes and radios ---

TEST_F(EIB, OptionsAccusesEtRepetitions) {
  Ouvre();
  ASSERT_EQ(Octet(6040), 3);  // factory: neither
  EXPECT_TRUE(p->Nack_all_DT->isChecked());
  EXPECT_TRUE(p->Pas_Traiter_DT_Repeat->isChecked());
  struct Cas {
    QRadioButton* radio;
    uint8_t attendu;
  };
  // Bit 0x04 chooses acknowledging over not acknowledging, and bit 0x08 chooses processing
  // repeats; the low bits 0x03 are kept.
  for (const Cas& c : {Cas{p->Ack_all_DT, 0x07}, Cas{p->Traiter_all_DT_Repeat, 0x0F},
                       Cas{p->Nack_all_DT, 0x0B}, Cas{p->Pas_Traiter_DT_Repeat, 0x03}}) {
    c.radio->click();
    EXPECT_EQ(Octet(6040), c.attendu) << c.radio->objectName().toStdString();
  }
}

TEST_F(EIB, UniteDeporteeDesactiveLaSupervision) {
  // Byte 36 holds one supervision bit per remote unit, here units 1 and 8. Unit 0 is chosen, so
  // the boxes are enabled.
  Octet(36) = 0x81;
  Ouvre();
  for (QCheckBox* c : p->superv_UD) EXPECT_TRUE(c->isEnabled());
  // Box 3 sets bit 2: 0x81 | 0x04 = 0x85.
  p->superv_UD[2]->click();
  EXPECT_EQ(Octet(36), 0x85);
  // Choosing a remote unit disables the boxes without clearing their bits.
  Choisit(p->ChoixUnit, 2);
  EXPECT_EQ(Octet(35), 2);
  for (QCheckBox* c : p->superv_UD) EXPECT_FALSE(c->isEnabled());
  EXPECT_EQ(Octet(36), 0x85);
  Choisit(p->ChoixUnit, 0);
  EXPECT_EQ(Octet(35), 0);
  for (QCheckBox* c : p->superv_UD) EXPECT_TRUE(c->isEnabled());

  // Hovering a control shows its help text and sinks its panel; hovering another panel sinks that
  // one and sets the first back to plain.
  Survole(p->superv_UD[2]);
  EXPECT_EQ(f->fenetre_info->text(), "Supervision de l'Unité Déportée 3");
  EXPECT_EQ(p->Panel_Gen->frameShadow(), QFrame::Sunken);
  Survole(p->Panel_Sort_EIB);
  EXPECT_EQ(f->fenetre_info->text(), "");
  EXPECT_EQ(p->Panel_Sort_EIB->frameShadow(), QFrame::Sunken);
  EXPECT_EQ(p->Panel_Gen->frameShadow(), QFrame::Plain);
}

TEST_F(EIB, PartageEtAutorisations) {
  // In 11709, bit 0 is reception and bit 1 is emission, so 1 means reception only.
  Octet(11709) = 1;
  Octet(11710) = 0x0A;
  Octet(11711) = 3;
  Octet(11731) = 7;
  Octet(11732) = 0x2B;
  Ouvre();
  // Adding emission gives 3.
  p->Chk_Em_CA->click();
  EXPECT_EQ(Octet(11709), 3);
  // A cleared edit shows the stored address again after a click.
  Saisit("CA_addr_gr_3", "");
  // The click refills the cleared sub group edit from the stored 3 while removing reception.
  p->Chk_Rec_CA->click();
  EXPECT_EQ(Octet(11709), 2);
  EXPECT_EQ(Texte("CA_addr_gr_3"), "3");
  EXPECT_FALSE(p->Chk_Rec_CA->isChecked());
  EXPECT_TRUE(p->Chk_Em_CA->isChecked());
  // Checking mode reception writes 1.
  p->Chk_Rec_Mode->click();
  EXPECT_EQ(Octet(11715), 1);

  // Unchecking the permission clears 11731 and keeps the block address in 11732. Checking it again
  // writes 1, not the 7 read at opening.
  p->Autorisation->click();
  EXPECT_EQ(Octet(11731), 0);
  EXPECT_EQ(Octet(11732), 0x2B);
  p->Autorisation->click();
  EXPECT_EQ(Octet(11731), 1);
  p->Auto_RE->click();
  EXPECT_EQ(Octet(11735), 1);
}

// The settings are written to a file, the image is reset and the file read back; the reopened page
// must show the same choices.
TEST_F(EIB, ReglagesGardesApresEnregistrementEtReouverture) {
  Ouvre();
  Choisit(p->ChoixUnit, 4);
  Saisit("addr_phys_2", "7");
  Saisit("Mode_addr_gr_3", "77");
  p->Chk_Em_Mode->click();
  p->Ack_all_DT->click();
  p->Auto_EmE->click();
  Saisit("EmE_addr_gr_1", "9");
  Saisit("Filtre6_a_S", "99");
  ASSERT_TRUE(Ecrit_fichier_config("eib.fcv"));
  Reinitialise_config_centrale();
  ASSERT_TRUE(Lit_fichier_config("eib.fcv"));
  Ouvre();
  EXPECT_EQ(p->ChoixUnit->currentIndex(), 4);
  EXPECT_EQ(Texte("addr_phys_1") + "." + Texte("addr_phys_2") + "." + Texte("addr_phys_3"),
            "1.7.0");
  EXPECT_EQ(Texte("Mode_addr_gr_3"), "77");
  EXPECT_TRUE(p->Chk_Em_Mode->isChecked());
  EXPECT_FALSE(p->Chk_Rec_Mode->isChecked());
  EXPECT_TRUE(p->Ack_all_DT->isChecked());
  EXPECT_TRUE(p->Auto_EmE->isChecked());
  EXPECT_EQ(Texte("EmE_addr_gr_1"), "9");
  EXPECT_EQ(Texte("Filtre6_a_S"), "99");
}

// --- Help windows ---

TEST_F(EIB, BoutonsDAideOuvrentUneFenetreModaleParClic) {
  Ouvre();
  struct Cas {
    const char* bouton;
    const char* titre;
    const char* extrait;
  };
  const Cas cas[] = {
      {"Info_Oregon", "Informations sur le réseau EIB/KNX et les U.D.", "29 V"},
      {"Info_IV", "Informations sur la lecture des variables domotiques via le bus EIB",
       "024 : état des boucles d'auto protection des Unités Déportées 1 à 8"},
      {"Info_EmE",
       "Informations sur l'émission des états des variables domotiques de la centrale via le bus "
       "EIB",
       "031 : état de la boucle de surveillance 32"},
      {"Info_RE", "Informations sur le traitement des retours d'état du bus EIB",
       "047 : sortie universelle 48"},
  };
  // Guarded pointers to every window shown, to check later that they are distinct and deleted.
  std::vector<QPointer<QDialog>> ouverts;
  for (const Cas& c : cas) {
    // Two scripted answers per button, one for each click. Each checks the title, a text extract
    // and the page as parent, then accepts.
    for (int fois = 0; fois < 2; ++fois)
      Dialogues().dialogue([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.titre));
        EXPECT_TRUE(d.findChild<QPlainTextEdit*>("Memo1")->toPlainText().contains(
            QString::fromUtf8(c.extrait)))
            << c.bouton;
        EXPECT_EQ(d.parent(), p);
        ouverts.push_back(&d);
        return QDialog::Accepted;
      });
    C<QPushButton>(c.bouton)->click();
    C<QPushButton>(c.bouton)->click();
    // Both queued answers were used, so each click opened a modal window.
    EXPECT_TRUE(Dialogues().tout_consomme()) << c.bouton;
  }
  // Four buttons clicked twice each give eight windows.
  ASSERT_EQ(ouverts.size(), 8u);
  for (std::size_t i = 0; i < ouverts.size(); i += 2) {
    EXPECT_FALSE(ouverts[i].isNull());
    EXPECT_NE(ouverts[i], ouverts[i + 1]);  // a new window at each click
  }
  // The page's windows go with it; none went to the start-up globals.
  Ferme_page_active();
  // The windows are deleted with the page once deferred deletes run, and Form_Info_IV stays null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (const QPointer<QDialog>& d : ouverts) EXPECT_TRUE(d.isNull());
  EXPECT_EQ(Form_Info_IV, nullptr);
}
