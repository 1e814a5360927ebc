/*
 * Drives the input and output variable panels of the EIB page and checks the image bytes they
 * write. Input variable j keeps its address at 10523 + 2 * j, its function code at 10715 + j and
 * its data type at 10811 + j. Universal output k has a 5-byte record at 11047 + 5 * k, whose last
 * three bytes are the command read by Fiche_sortie; text outputs have 17-byte records from 11527.
 * Choosing a variable shows it and may store back only its shown type, command or marks, never its
 * address or function, which the tests prove on set and random images.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSpinBox>

#include <cstring>

#include "core/Fichier_config.h"
#include "core/Texte_champ.h"
#include "eib/Banc_EIB.h"
#include "eib/Inst_EIB.h"
#include "support/Dialogues_scriptes.h"

namespace {

class Variables : public Banc_EIB {
 protected:
  // Selects all text first, so the typed keys replace it.
  void Ecrit(QLineEdit* e, const QString& texte) {
    e->selectAll();
    QTest::keyClicks(e, texte);
  }
  // The user picks the entry showing `texte` (or starting with it).
  void Choisit_texte(QComboBox* c, const QString& texte,
                     Qt::MatchFlags comment = Qt::MatchExactly) {
    // Fails the test when no entry matches, rather than choosing index -1.
    const int i = c->findText(texte, comment);
    ASSERT_GE(i, 0) << texte.toStdString();
    Choisit(c, i);
  }
  // Type, Valeur_1 and Valeur_2 of universal output k; the first two bytes of the record are its
  // address.
  std::vector<uint8_t> Fiche_sortie(int k) {
    return {Octet(11047 + 5 * k + 2), Octet(11047 + 5 * k + 3), Octet(11047 + 5 * k + 4)};
  }
  // Enabled radios among `radios`, by object name.
  static QStringList Actives(std::initializer_list<QRadioButton*> radios) {
    QStringList l;
    for (QRadioButton* r : radios)
      if (r->isEnabled()) l << r->objectName();
    return l;
  }
};

// Factory state of the output records: Type_commande bit 1 set.
void Sorties_usine() {
  // Type byte 0x02 in each of the 96 universal outputs; both values are left as they are.
  for (int k = 0; k < 96; ++k) Octets_config()[11047 + 5 * k + 2] = 0x02;
}

// No wired input nor radio channel drives anything: every function is offered.
void Sans_entrees_centrale() {
  // Clears the input assignments and radio channels, and the radio bit 0x40 of all 32 automation
  // inputs and loops, so no function is hidden from the list.
  std::memset(Octets_config() + 2697, 0, 18);  // Affect_entrees
  std::memset(Octets_config() + 6849, 0, 16);  // Affect_oregon
  for (int n = 0; n < 32; ++n) {
    Octets_config()[2827 + 18 * n] &= ~0x40;  // automation input n + 1 not radio
    Octets_config()[1944 + 8 * n] &= ~0x40;   // loop n + 1 not radio
  }
}

}  // namespace

// --- Input variables ---

TEST_F(Variables, EntreeChoisieAdresseFonctionEtType) {
  Sans_entrees_centrale();
  Ouvre();
  // All 188 functions are offered, and there are 96 inputs with none selected yet.
  EXPECT_EQ(p->Liste_Fonctions_Entrees->count(), 188);
  EXPECT_EQ(p->liste_num_entree->count(), 96);
  EXPECT_EQ(p->liste_num_entree->currentIndex(), -1);
  EXPECT_EQ(p->liste_num_entree->itemText(6), "Entrée EIB n° 7 : [libre]");
  const auto avant = Image();
  // Choosing a free input stores nothing.
  Choisit(p->liste_num_entree, 6);
  EXPECT_TRUE(Differences(avant).empty());  // no function: nothing stored
  Saisit("E_addr_gr_1", "40");              // limited, not stored without a function
  EXPECT_EQ(Texte("E_addr_gr_1"), "15");
  EXPECT_TRUE(Differences(avant).empty());

  // Choosing a function stores its code 73, the type 6 and the address now shown, 15/0/0, as 0x78.
  Choisit_texte(p->Liste_Fonctions_Entrees, "Sonde temp. ext.");
  EXPECT_EQ(Octet(10715 + 6), 73);
  EXPECT_EQ(Octet(10811 + 6), 6);
  EXPECT_EQ(Octet(10523 + 12), 0x78);  // 15/0/0
  EXPECT_EQ(p->type_data_entree->currentText(), "16 bits -> température (°C)");
  // The sub group is capped at 255. The address is then stored as 0x7A (15 << 3 | 2) and 255, and
  // the list entry is built again.
  Saisit("E_addr_gr_2", "2");
  Saisit("E_addr_gr_3", "300");
  EXPECT_EQ(Texte("E_addr_gr_3"), "255");
  EXPECT_EQ(Octet(10523 + 12), 0x7A);
  EXPECT_EQ(Octet(10523 + 13), 255);
  EXPECT_EQ(p->liste_num_entree->itemText(6), "Entrée EIB n° 7 : 15/2/255 : Sonde temp. ext.");
  EXPECT_EQ(p->liste_num_entree->currentIndex(), 6);

  // An automation input: all eight types, the first stored, then the marks.
  Choisit_texte(p->Liste_Fonctions_Entrees, "Entrée Automat./Tech. 3 [", Qt::MatchStartsWith);
  // An automation input offers eight types and stores type 1 first. The °C type stores 6, and the
  // record of input 3 is left with 0x80 in byte 0 and only 0x10 of 0x90 in byte 2.
  EXPECT_EQ(p->type_data_entree->count(), 8);
  EXPECT_EQ(Octet(10715 + 6), 92);
  EXPECT_EQ(Octet(10811 + 6), 1);
  Choisit_texte(p->type_data_entree, "16 bits (°C) -> température (°C)");
  EXPECT_EQ(Octet(10811 + 6), 6);
  const int fiche_3 = 2827 + 18 * 2;
  EXPECT_EQ(Octet(fiche_3) & 0x80, 0x80);
  EXPECT_EQ(Octet(fiche_3 + 2) & 0x90, 0x10);

  // Shown again: the stored type is selected, nothing changes.
  const auto montre = Image();
  // Going away and coming back reselects the stored type and address without writing.
  Choisit(p->liste_num_entree, 0);
  Choisit(p->liste_num_entree, 6);
  EXPECT_EQ(p->type_data_entree->currentText(), "16 bits (°C) -> température (°C)");
  EXPECT_EQ(Texte("E_addr_gr_1") + "/" + Texte("E_addr_gr_2") + "/" + Texte("E_addr_gr_3"),
            "15/2/255");
  EXPECT_TRUE(Differences(montre).empty());

  // Deleting frees the variable; the marks stay.
  Dialogues().message("Voulez vous supprimer l'entrée EIB ?", dialogues::Non);
  // Answering No keeps the input. Answering Yes clears its address, function and type.
  C<QPushButton>("btn_del_entree")->click();
  EXPECT_EQ(Octet(10715 + 6), 92);
  Dialogues().message("Voulez vous supprimer l'entrée EIB ?", dialogues::Oui);
  C<QPushButton>("btn_del_entree")->click();
  EXPECT_TRUE(Dialogues().tout_consomme());
  for (int o : {10523 + 12, 10523 + 13, 10715 + 6, 10811 + 6}) EXPECT_EQ(Octet(o), 0) << o;
  // The mark on automation input 3 survives the deletion.
  EXPECT_EQ(Octet(fiche_3) & 0x80, 0x80);
  EXPECT_EQ(p->liste_num_entree->currentIndex(), -1);
  EXPECT_EQ(p->liste_num_entree->itemText(6), "Entrée EIB n° 7 : [libre]");
}

TEST_F(Variables, BoucleCableeNOffrePasSesFonctions) {
  // Loop 3 is taken by a wired input, and input 1 already holds its alarm code 124.
  Octet(2697 + 12) = 3;  // loop 3 on an on/off input
  Octet(10523) = 0x0A;   // variable 1: 1/2/3, alarm of loop 3
  Octet(10524) = 3;
  Octet(10715) = 124;
  Octet(10811) = 1;
  // Area 1, so opening writes nothing.
  Octet(11707) = 0x11;
  const auto avant = Image();
  Ouvre();
  // Both functions of loop 3 are missing from the list.
  for (const char* f : {"Boucle surv. 'Al' 3 [", "Boucle de surv. 'AP' 3 ["})
    EXPECT_EQ(p->Liste_Fonctions_Entrees->findText(f, Qt::MatchStartsWith), -1) << f;
  EXPECT_EQ(p->liste_num_entree->itemText(0), "Entrée EIB n° 1 : 1/2/3");
  // Showing input 1 selects no function, since code 124 is not in the list, and writes nothing.
  Choisit(p->liste_num_entree, 0);
  EXPECT_EQ(p->Liste_Fonctions_Entrees->currentIndex(), -1);
  EXPECT_EQ(Texte("E_addr_gr_1") + "/" + Texte("E_addr_gr_2") + "/" + Texte("E_addr_gr_3"),
            "1/2/3");
  EXPECT_EQ(p->Liste_Fonctions_Entrees->currentText(), "");
  EXPECT_TRUE(Differences(avant).empty());
}

TEST_F(Variables, ObjetsRecusEtEmis) {
  Ouvre();
  // Each box toggles its byte between 1 and 0.
  p->chk_code_acces->click();
  EXPECT_EQ(Octet(11728), 1);
  p->chk_code_acces->click();
  EXPECT_EQ(Octet(11728), 0);
  p->chk_TI_Sortie->click();
  EXPECT_EQ(Octet(11698), 1);
  Saisit("ED_addr_gr_1", "2");  // written whatever the box shows
  // Main 2 is stored as 2 << 3 = 0x10.
  EXPECT_EQ(Octet(10914), 0x10);
  // 400 is capped at 255.
  Saisit("cellule_S_addr_gr_3", "400");
  EXPECT_EQ(Octet(11697), 255);
}

// --- Output variables ---

TEST_F(Variables, SortieJamaisEditeeEtListe) {
  Sorties_usine();
  // Output 5's record starts at 11047 + 20, and its function code sits at 10919 + 4.
  Octet(11047 + 20) = 0x09;  // output 5: 1/1/10, summer mode
  Octet(11047 + 21) = 10;
  Octet(10919 + 4) = 70;
  Ouvre();
  // There are 120 outputs: 96 universal ones, then text outputs from index 96 and analog outputs
  // from index 104.
  EXPECT_EQ(p->liste_nom_sorties->count(), 120);
  EXPECT_EQ(p->liste_nom_sorties->itemText(4), "Sortie EIB n° 5 : 1/1/10 : Mode Eté");
  EXPECT_EQ(p->liste_nom_sorties->itemText(98), "Sortie Texte EIB n° 3 : [libre]");
  EXPECT_EQ(p->liste_nom_sorties->itemText(104), "Sortie Analogique EIB n° 1 : [libre]");
  EXPECT_EQ(p->liste_nom_sorties->currentIndex(), -1);
  // At opening: a universal output in the implicit mode.
  EXPECT_TRUE(p->Chk_Implicite->isChecked());
  EXPECT_TRUE(p->Cmd_ON.on->isChecked());
  EXPECT_TRUE(p->Cmd_OFF.off->isChecked());
  EXPECT_FALSE(p->Cmd_ON.barre->isEnabled());
  EXPECT_EQ(p->Cmd_ON.valeur->text(), "0");

  const auto avant = Image();
  // Showing a factory output stores the implicit ON value 1 in Valeur_1, the only byte that
  // changes.
  Choisit(p->liste_nom_sorties, 0);
  EXPECT_TRUE(p->Chk_Implicite->isChecked());
  EXPECT_EQ(Fiche_sortie(0), (std::vector<uint8_t>{0x02, 1, 0}));
  EXPECT_EQ(Differences(avant), std::vector<int>{11047 + 3});
  Choisit(p->liste_nom_sorties, 4);
  EXPECT_EQ(p->liste_fonctions_sorties->currentText(), "Mode Eté");
  EXPECT_EQ(Texte("S_addr_gr_1") + "/" + Texte("S_addr_gr_2") + "/" + Texte("S_addr_gr_3"),
            "1/1/10");
}

TEST_F(Variables, FonctionsQuiImposentUnMode) {
  Sorties_usine();
  Ouvre();
  // In both cases here, the stored code is the list index plus 1.
  Choisit(p->liste_nom_sorties, 2);
  Choisit(p->liste_fonctions_sorties, 112);  // scenario 3
  EXPECT_EQ(Octet(10919 + 2), 113);
  // A scenario forces Sur_ON and disables the other modes, and the record becomes {0x00, 1, 0}.
  EXPECT_TRUE(p->Chk_personalise_ON->isChecked());
  EXPECT_FALSE(p->Chk_Implicite->isEnabled());
  EXPECT_FALSE(p->Chk_personalise_OFF->isEnabled());
  EXPECT_TRUE(p->Cmd_ON.bits_16->isEnabled());
  EXPECT_FALSE(p->Cmd_ON.barre->isEnabled());  // a scenario: no slider
  EXPECT_EQ(Fiche_sortie(2), (std::vector<uint8_t>{0x00, 1, 0}));

  // A regulation state forces the implicit mode with every command radio disabled, and the record
  // goes back to {0x02, 1, 0}.
  Choisit(p->liste_fonctions_sorties, 191);  // regulation state 2
  EXPECT_EQ(Octet(10919 + 2), 192);
  EXPECT_TRUE(p->Chk_Implicite->isChecked());
  EXPECT_FALSE(p->Chk_personalise_ON->isEnabled());
  for (auto* f : {&p->Cmd_ON, &p->Cmd_OFF})
    EXPECT_TRUE(
        Actives({f->on, f->off, f->on_force, f->off_force, f->bits_8, f->bits_16, f->chaine})
            .isEmpty());
  EXPECT_EQ(Fiche_sortie(2), (std::vector<uint8_t>{0x02, 1, 0}));
}

TEST_F(Variables, ModesFrontsEtValeurs) {
  Sorties_usine();
  Ouvre();
  Choisit(p->liste_nom_sorties, 0);
  // Sur_OFF, with the ON radio on the OFF edge, stores type 0x01 and Valeur_1 1.
  p->Chk_personalise_OFF->click();
  EXPECT_TRUE(p->Cmd_OFF.on->isChecked());
  // The OFF slider enabled, the OFF value edit as it was (disabled).
  EXPECT_TRUE(p->Cmd_OFF.barre->isEnabled());
  EXPECT_FALSE(p->Cmd_OFF.valeur->isEnabled());
  EXPECT_FALSE(p->Cmd_ON.barre->isEnabled());
  EXPECT_EQ(Fiche_sortie(0), (std::vector<uint8_t>{0x01, 1, 0}));
  // Enabled by "8 bits", it stays enabled when the mode is chosen again.
  p->Cmd_OFF.bits_8->click();
  EXPECT_TRUE(p->Cmd_OFF.valeur->isEnabled());
  // Choosing the mode again resets the radio to ON but keeps the value edit enabled.
  p->Chk_personalise_OFF->click();
  EXPECT_TRUE(p->Cmd_OFF.on->isChecked());
  EXPECT_TRUE(p->Cmd_OFF.valeur->isEnabled());
  EXPECT_TRUE(p->Cmd_OFF.barre->isEnabled());
  EXPECT_EQ(Fiche_sortie(0), (std::vector<uint8_t>{0x01, 1, 0}));
  // A forced OFF stores code 2 and disables the value controls.
  p->Cmd_OFF.off_force->click();
  EXPECT_FALSE(p->Cmd_OFF.barre->isEnabled());
  EXPECT_FALSE(p->Cmd_OFF.valeur->isEnabled());
  EXPECT_EQ(Fiche_sortie(0), (std::vector<uint8_t>{0x01, 2, 0}));

  p->Chk_personalise_ON->click();
  // The ON slider enabled, its value edit not.
  EXPECT_TRUE(p->Cmd_ON.barre->isEnabled());
  EXPECT_FALSE(p->Cmd_ON.valeur->isEnabled());
  EXPECT_FALSE(p->Cmd_OFF.barre->isEnabled());
  EXPECT_FALSE(p->Cmd_OFF.valeur->isEnabled());
  // 16 bits starts at 32767, which is split into 127 and 255.
  p->Cmd_ON.bits_16->click();
  EXPECT_EQ(p->Cmd_ON.valeur->text(), "32767");
  EXPECT_EQ(Fiche_sortie(0), (std::vector<uint8_t>{0x08, 127, 255}));
  // Typing moves the slider, but the record waits for the next slider act.
  Ecrit(p->Cmd_ON.valeur, "1000");
  EXPECT_EQ(p->Cmd_ON.barre->value(), 1000);
  EXPECT_EQ(Fiche_sortie(0), (std::vector<uint8_t>{0x08, 127, 255}));  // stored by the next act
  // One step gives 1001 = 3 * 256 + 233 and stores it.
  p->Cmd_ON.barre->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(p->Cmd_ON.valeur->text(), "1001");
  EXPECT_EQ(Fiche_sortie(0), (std::vector<uint8_t>{0x08, 3, 233}));

  // Implicit with 8 bits on both edges gives type 0x3E, with the ON value capped at 255 and the
  // OFF value starting at 0.
  p->Chk_Implicite->click();
  p->Cmd_ON.bits_8->click();
  Ecrit(p->Cmd_ON.valeur, "300");
  EXPECT_EQ(p->Cmd_ON.valeur->text(), "255");
  p->Cmd_OFF.bits_8->click();
  EXPECT_EQ(Fiche_sortie(0), (std::vector<uint8_t>{0x3E, 255, 0}));
  Ecrit(p->Cmd_OFF.valeur, "50");
  // Typing 50 and then stepping down stores 49 in Valeur_2.
  p->Cmd_OFF.barre->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(Fiche_sortie(0), (std::vector<uint8_t>{0x3E, 255, 49}));

  // Shown again as stored.
  Choisit(p->liste_nom_sorties, 1);
  // Leaving and coming back shows the stored radios and values unchanged.
  Choisit(p->liste_nom_sorties, 0);
  EXPECT_TRUE(p->Cmd_ON.bits_8->isChecked());
  EXPECT_TRUE(p->Cmd_OFF.bits_8->isChecked());
  EXPECT_EQ(p->Cmd_ON.valeur->text(), "255");
  EXPECT_EQ(p->Cmd_OFF.valeur->text(), "49");
  EXPECT_EQ(Fiche_sortie(0), (std::vector<uint8_t>{0x3E, 255, 49}));

  // Deleting clears the address, the function, Type_commande and Valeur_1.
  Octet(11047) = 0x08;
  Octet(10919) = 5;
  Dialogues().message("Voulez vous supprimer la sortie EIB ?", dialogues::Oui);
  C<QPushButton>("btn_del_sortie")->click();
  EXPECT_EQ(Octet(11047), 0);
  EXPECT_EQ(Octet(10919), 0);
  // Valeur_2 keeps its 49 after deletion.
  EXPECT_EQ(Fiche_sortie(0), (std::vector<uint8_t>{0, 0, 49}));
  EXPECT_EQ(p->liste_nom_sorties->itemText(0), "Sortie EIB n° 1 : [libre]");
}

TEST_F(Variables, ConversionDesValeurs) {
  Sorties_usine();
  Ouvre();
  Choisit(p->liste_nom_sorties, 0);
  p->Chk_personalise_ON->click();
  p->Cmd_ON.bits_16->click();
  // The temperature unit limits the slider to 0x1800–0x9FFF.
  Choisit_texte(p->Cmd_ON.unite, "Temp.");
  EXPECT_EQ(p->Cmd_ON.barre->minimum(), 0x1800);
  EXPECT_EQ(p->Cmd_ON.barre->maximum(), 0x9FFF);
  // The typed 0x2000 falls in the gap and becomes 0x9800 (38912), the same result
  // Position_temperature_EIB gives for it.
  Ecrit(p->Cmd_ON.valeur, "8192");  // 0x2000
  EXPECT_EQ(p->Cmd_ON.barre->value(), 0x9800);
  EXPECT_EQ(p->Cmd_ON.valeur->text(), "38912");
  EXPECT_EQ(p->Cmd_ON.unite_valeur->text(), "-163,84 °C");
  // A drag to 0x5000 goes to 0x1FFF and is stored as 0x1F, 0xFF.
  p->Cmd_ON.barre->setSliderPosition(0x5000);  // dragged into the gap
  EXPECT_EQ(p->Cmd_ON.barre->value(), 0x1FFF);
  EXPECT_EQ(p->Cmd_ON.valeur->text(), "8191");
  EXPECT_EQ(Fiche_sortie(0), (std::vector<uint8_t>{0x08, 0x1F, 0xFF}));
  // Speed keeps the same range and shows m/s.
  Choisit_texte(p->Cmd_ON.unite, "Vitesse");
  EXPECT_EQ(p->Cmd_ON.barre->minimum(), 0x1800);
  EXPECT_TRUE(p->Cmd_ON.unite_valeur->text().endsWith(" m/s"));
  // No unit gives the full 16-bit range and shows the raw value.
  Choisit_texte(p->Cmd_ON.unite, "Aucune");
  EXPECT_EQ(p->Cmd_ON.barre->minimum(), 0);
  EXPECT_EQ(p->Cmd_ON.barre->maximum(), 0xFFFF);
  EXPECT_EQ(p->Cmd_ON.unite_valeur->text(), "8191");

  p->Cmd_ON.bits_8->click();
  Choisit_texte(p->Cmd_ON.unite, "0-100%");
  // 128 out of 255 shows as 50,2%.
  Ecrit(p->Cmd_ON.valeur, "128");
  EXPECT_EQ(p->Cmd_ON.unite_valeur->text(), "50,2%");
}

TEST_F(Variables, SortieTexte) {
  Octet(11544) = 0x5A;  // text output 2's record
  Ouvre();
  // Text output 1 has the implicit mode disabled. A zero front byte checks the OFF edge, with only
  // its text radio enabled.
  Choisit(p->liste_nom_sorties, 96);
  EXPECT_EQ(Actives({p->Chk_Implicite, p->Chk_personalise_ON, p->Chk_personalise_OFF}),
            (QStringList{"Chk_personalise_ON", "Chk_personalise_OFF"}));
  EXPECT_TRUE(p->Edit_Chaine->isEnabled());
  EXPECT_TRUE(p->Chk_personalise_OFF->isChecked());  // Front_envoi 0
  EXPECT_EQ(Actives({p->Cmd_ON.on, p->Cmd_ON.bits_8, p->Cmd_ON.chaine, p->Cmd_OFF.on,
                     p->Cmd_OFF.bits_8, p->Cmd_OFF.chaine}),
            QStringList{"Chk_Off_Chaine"});
  // Choosing ON writes front byte 1 at 11529 and moves the enabled text radio to ON.
  p->Chk_personalise_ON->click();
  EXPECT_EQ(Octet(11529), 1);
  EXPECT_EQ(Actives({p->Cmd_ON.chaine, p->Cmd_OFF.chaine}), QStringList{"Chk_On_Chaine"});
  p->Edit_Chaine->setFocus();
  // The edit keeps 13 characters. The text is stored at 11530 with a zero after it, and the next
  // record is left untouched.
  QTest::keyClicks(p->Edit_Chaine, "ABCDEFGHIJKLMN");
  EXPECT_EQ(p->Edit_Chaine->text(), "ABCDEFGHIJKLM");
  EXPECT_EQ(Lit_texte(Octets_config() + 11530, 14), "ABCDEFGHIJKLM");
  EXPECT_EQ(Octet(11543), 0);
  EXPECT_EQ(Octet(11544), 0x5A);
  Saisit("S_addr_gr_1", "2");
  // The function of text output 1 is stored at 11023.
  Choisit_texte(p->liste_fonctions_sorties, "Mode Hiver");
  EXPECT_EQ(Octet(11023), 69);
  EXPECT_EQ(p->liste_nom_sorties->itemText(96), "Sortie Texte EIB n° 1 : 2/0/0 : Mode Hiver");

  // Analog output: its own function list, no command controls.
  Choisit(p->liste_nom_sorties, 104);
  // Analog outputs swap in their own function list and disable the command and text controls;
  // their function goes to 11031.
  EXPECT_TRUE(p->liste_fonctions_sorties->isHidden());
  EXPECT_FALSE(p->liste_fonctions_sorties_analog->isHidden());
  EXPECT_FALSE(p->Chk_Implicite->isEnabled());
  EXPECT_FALSE(p->Edit_Chaine->isEnabled());
  Choisit_texte(p->liste_fonctions_sorties_analog, "Température sonde Ext.");
  EXPECT_EQ(Octet(11031), 207);
}

TEST_F(Variables, GardeesApresEnregistrementEtReouverture) {
  Sorties_usine();
  Ouvre();
  // Input 2 with a scene, and output 8 with its address, function and 8-bit ON value, are saved,
  // read back and shown again.
  Choisit(p->liste_num_entree, 1);
  Choisit_texte(p->Liste_Fonctions_Entrees, "Scéne EIB n°5");
  Saisit("E_addr_gr_3", "9");
  Choisit(p->liste_nom_sorties, 7);
  Saisit("S_addr_gr_3", "44");
  Choisit_texte(p->liste_fonctions_sorties, "Mode Hors Gel");
  p->Chk_personalise_ON->click();
  p->Cmd_ON.bits_8->click();
  Ecrit(p->Cmd_ON.valeur, "99");
  // The slider act stores the typed 99.
  p->Cmd_ON.barre->triggerAction(QAbstractSlider::SliderMove);
  ASSERT_TRUE(Ecrit_fichier_config("eib2.fcv"));
  Reinitialise_config_centrale();
  ASSERT_TRUE(Lit_fichier_config("eib2.fcv"));
  Ouvre();
  EXPECT_EQ(p->liste_num_entree->itemText(1), "Entrée EIB n° 2 : 0/0/9 : Scéne EIB n°5");
  EXPECT_EQ(p->liste_nom_sorties->itemText(7), "Sortie EIB n° 8 : 0/0/44 : Mode Hors Gel");
  Choisit(p->liste_nom_sorties, 7);
  EXPECT_TRUE(p->Chk_personalise_ON->isChecked());
  EXPECT_TRUE(p->Cmd_ON.bits_8->isChecked());
  EXPECT_EQ(p->Cmd_ON.valeur->text(), "99");
}

TEST_F(Variables, ImageAleatoireChaqueVariableMontree) {
  // Fixed seed; every byte of the image is random.
  QRandomGenerator g(26);
  for (int o = 0; o < Taille_config; ++o) Octet(o) = uint8_t(g.bounded(256));
  Octet(11707) |= 0x10;  // area set: opening writes nothing
  Ouvre();
  const auto avant = Image();
  // Shows every input and output in turn.
  for (int j = 0; j < 96; ++j) Choisit(p->liste_num_entree, j);
  for (int k = 0; k < 120; ++k) Choisit(p->liste_nom_sorties, k);
  const auto dans = [](int o, int de, int a) { return o >= de && o < a; };
  // Allowed changes are input types, bytes 2 to 4 of universal output records, text output
  // records, automation input records and loop records.
  for (int o : Differences(avant)) {
    // Shown values stored back: types and commands, front bytes; marks.
    const bool permis = dans(o, 10811, 10907) || (dans(o, 11047, 11527) && (o - 11047) % 5 >= 2) ||
                        dans(o, 11527, 11663) || dans(o, 2827, 3403) || dans(o, 1944, 2200);
    EXPECT_TRUE(permis) << o;
    // Addresses, function codes and texts are never changed by showing.
    EXPECT_FALSE(dans(o, 10523, 10811) || dans(o, 10919, 11047)) << o;
    // Within text records only byte 2, the front byte, may change.
    if (dans(o, 11527, 11663)) {
      EXPECT_EQ((o - 11527) % 17, 2) << o;
    }
  }
}
