/*
 * Drives the automation/technical input page through the bench fixture: it fills configuration
 * bytes, opens the page, selects an input in the list and checks widgets together with the exact
 * bytes written. Each input owns an 18-byte record at Fiche(n). Loading an input can itself write
 * a few bits, such as the scale or holds, and the tests pin down which ones. Reloading by
 * selecting another input and coming back shows what was actually stored. Dialogs are scripted in
 * advance and must all be consumed.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <functional>

#include "core/Codecs.h"
#include "core/Fichier_config.h"
#include "core/Texte_champ.h"
#include "install_alarm/Inst_Aut_Tech.h"
#include "kit/Riposte.h"
#include "link/Etat_liaison.h"
#include "support/Banc_pages.h"
#include "support/Dialogues_scriptes.h"

namespace {

// Fiche(32) = 2827 + 31 * 18 = 3385, so the 32 records end at 3403, the bound used by the browsing
// test.
int Fiche(int n) { return 2827 + 18 * (n - 1); }
constexpr int Affect_entrees = 2697;
constexpr int Affect_oregon = 6849;
constexpr int Fonctions_EIB = 10715;
constexpr int Types_EIB = 10811;

class Aut_tech : public Banc_page<TForm_Inst_Aut_Tech, 5, Form_Inst_Aut_Tech> {
 protected:
  // List rows start at 0, so input n is row n - 1.
  void Choisit_entree(int n) { p->Select_ent_tech->setCurrentRow(n - 1); }
  // Leaving and reselecting forces a load from the bytes; input 1 uses input 2 as the detour.
  void Recharge(int n) {
    Choisit_entree(n == 1 ? 2 : 1);
    Choisit_entree(n);
  }
  // Ten-bit threshold built from bits 1-0 of byte 0 as the high bits and byte 1 as the low bits:
  // 0x01 and 0x62 give 256 + 98 = 354.
  int Seuil_brut(int n) const {
    return ((Octets_config()[Fiche(n)] & 3) << 8) | Octets_config()[Fiche(n) + 1];
  }
};

// --- Sources and thresholds ---

struct Cas_source {
  const char* nom;
  int entree;
  // Receives the case's input number, so it writes into the record and slot of that input.
  std::function<void(int n)> prepare;
  const char* type_module;
  const char* num;
  bool technique;  // scale shown once loaded
  bool technique_active, temperature_active;
  int maximum;         // of the threshold bar, 0 when no value is shown
  const char* valeur;  // text of Val_Seuil
  int integration;     // 0 none, 1 time list, 2 radio-frame list
  bool contacts, poussoirs;
};

// The tests tie a slot to input n by storing 32 + n in an Affect_entrees slot, n in an Oregon
// channel, or 89 + n in a bus function entry. The module number shown is the slot, channel or
// entry plus one.
const Cas_source Cas_sources[] = {
    {"analogique 2, température", 3,
     [](int n) {
       Octets_config()[Affect_entrees + 1] = uint8_t(32 + n);
       Octets_config()[Fiche(n)] = 0x01;
       Octets_config()[Fiche(n) + 1] = 0x62;  // 354
       Octets_config()[Fiche(n) + 2] = 0x20;
     },
     "Entrée Analogique UC", "2", false, true, true, 1023, "+0,0 °", 1, false, false},
    {"analogique 1, technique", 4,
     [](int n) {
       Octets_config()[Affect_entrees] = uint8_t(32 + n);
       Octets_config()[Fiche(n)] = 0x02;  // 512
       Octets_config()[Fiche(n) + 2] = 0xA0;
     },
     "Entrée Analogique UC", "1", true, true, true, 1023, "50,0 %", 1, true, true},
    {"tout ou rien 3", 5, [](int n) { Octets_config()[Affect_entrees + 10] = uint8_t(32 + n); },
     "Entrée Tout ou Rien UC", "3", true, true, false, 0, "", 1, true, true},
    {"non affectée", 6, [](int) {}, "Entrée non affectée", "", true, true, false, 0, "", 1, true,
     true},
    {"canal 1, THR", 7, [](int n) { Octets_config()[Affect_oregon] = uint8_t(n); }, "Oregon THR",
     "1", false, false, true, 1023, "-35,4 °", 2, false, false},
    {"canal 8, THGR-T", 7, [](int n) { Octets_config()[Affect_oregon + 7] = uint8_t(n); },
     "Oregon THGR-T", "5", false, false, true, 1023, "-35,4 °", 2, false, false},
    {"canal 10, THGR-H", 8,
     [](int n) {
       Octets_config()[Affect_oregon + 9] = uint8_t(n);
       Octets_config()[Fiche(n)] = 0x03;  // bits 9-8 ignored by an 8-bit kind
       Octets_config()[Fiche(n) + 1] = 40;
     },
     "Oregon THGR-H", "2", true, true, false, 100, "40%", 2, true, true},
    {"canal 14, UV", 9,
     [](int n) {
       Octets_config()[Affect_oregon + 13] = uint8_t(n);
       Octets_config()[Fiche(n) + 1] = 13;
     },
     "Sonde U-V", "1", true, true, false, 25, "13", 2, true, true},
    {"canal 16, anémomètre", 10,
     [](int n) {
       Octets_config()[Affect_oregon + 15] = uint8_t(n);
       Octets_config()[Fiche(n) + 1] = 100;
     },
     "Anémomètre Seuil 2", "1", true, true, false, 1023, "36,0 km/h", 2, true, true},
    {"filaire et EIB 0-255", 11,
     [](int n) {
       Octets_config()[Affect_entrees + 2] = uint8_t(32 + n);
       Octets_config()[Fonctions_EIB + 6] = uint8_t(89 + n);
       Octets_config()[Types_EIB + 6] = 2;
       Octets_config()[Fiche(n) + 1] = 200;
     },
     "Entrée EIB", "7", true, true, false, 255, "200", 0, false, false},
    {"EIB température", 12,
     [](int n) {
       Octets_config()[Fonctions_EIB + 95] = uint8_t(89 + n);
       Octets_config()[Types_EIB + 95] = 6;
       Octets_config()[Fiche(n) + 2] = 0xA0;
     },
     "Entrée EIB", "96", false, false, true, 1023, "-35,4 °", 0, false, false},
    {"EIB un bit", 13,
     [](int n) {
       Octets_config()[Fonctions_EIB] = uint8_t(89 + n);
       Octets_config()[Types_EIB] = 1;
     },
     "Entrée EIB", "1", false, true, true, 1023, "", 0, true, true},
    {"EIB type inconnu", 14,
     [](int n) {
       Octets_config()[Fonctions_EIB + 3] = uint8_t(89 + n);
       Octets_config()[Types_EIB + 3] = 77;
       Octets_config()[Fiche(n) + 2] = 0xA0;
     },
     "Entrée EIB", "4", true, true, true, 1023, "", 0, true, true},
};

}  // namespace

TEST_F(Aut_tech, SourcesEtSeuils) {
  for (const Cas_source& c : Cas_sources) {
    SCOPED_TRACE(c.nom);
    // Each case starts from a reset configuration, so earlier cases leave no bytes behind.
    Reinitialise_config_centrale();
    c.prepare(c.entree);
    Ouvre();
    Choisit_entree(c.entree);
    EXPECT_EQ(p->Type_module->text(), c.type_module);
    EXPECT_EQ(p->Num_entree->text(), c.num);
    EXPECT_TRUE(Visible("GroupBox_Seuil"));
    EXPECT_EQ(p->Echelle_tech->isChecked(), c.technique);
    EXPECT_EQ(p->echelle_temp->isChecked(), !c.technique);
    // Loading may write the scale bit 0x80 of byte 2, and it must agree with the checked box.
    EXPECT_EQ((Octet(Fiche(c.entree) + 2) & 0x80) != 0, c.technique);
    EXPECT_EQ(p->Echelle_tech->isEnabled(), c.technique_active);
    EXPECT_EQ(p->echelle_temp->isEnabled(), c.temperature_active);
    // A bus source shows Val_Seuil even when it has no bar value to show.
    EXPECT_EQ(Visible("Val_Seuil"), c.maximum > 0 || std::string(c.type_module) == "Entrée EIB");
    if (c.maximum > 0) {
      EXPECT_EQ(p->Reglage_seuil_Scroll->maximum(), c.maximum);
      EXPECT_EQ(p->Val_Seuil->text(), c.valeur);
    }
    EXPECT_EQ(Visible("ComboIntegration"), c.integration == 1);
    EXPECT_EQ(Visible("ComboIntegrationOregon"), c.integration == 2);
    EXPECT_EQ(Visible("Label_integration"), c.integration != 0);
    EXPECT_EQ(p->Contact_NF->isEnabled(), c.contacts);
    EXPECT_EQ(p->Type_poussoir->isEnabled(), c.poussoirs);
    EXPECT_EQ(p->Type_seq_2_etat->isEnabled(), c.poussoirs);
    EXPECT_TRUE(Visible("Sens_seuil_sup"));
  }
}

TEST_F(Aut_tech, DetecteurRadioEtX10) {
  // 0xE0 marks input 2 as radio and enrolled; this wins over the Oregon channel set below.
  Octet(Fiche(2)) = 0xE0;  // used, radio, enrolled
  Octet(Fiche(2) + 2) = 0x20;
  Octet(Affect_oregon) = 2;  // a channel too: the radio detector wins
  Octet(2516 + 3) = 0x02;    // X10 power line, input 2
  Octet(2524 + 3) = 0x02;    // and radio
  Octet(2524 + 3) |= 0x04;   // input 3: radio only
  Ouvre();
  Choisit_entree(2);
  EXPECT_EQ(p->Type_module->text(), "Entrée Radio Pelso");
  EXPECT_EQ(p->Num_entree->text(), "");
  EXPECT_FALSE(Visible("GroupBox_Seuil"));
  // Loading a radio detector applies the technical scale, turning 0x20 into 0xA0.
  EXPECT_EQ(Octet(Fiche(2) + 2), 0xA0);  // technical scale applied
  EXPECT_TRUE(p->Button_enr->isEnabled());
  EXPECT_EQ(p->Texte_enr->text(), "(Détecteur radio enregistré)");
  // An enrolled detector is shown in green (0, 176, 0).
  EXPECT_EQ(p->Texte_enr->palette().color(QPalette::WindowText), QColor(0, 176, 0));
  EXPECT_EQ(p->X10->text(), "Entrée validée en courant porteur et radio X10");
  Choisit_entree(3);
  EXPECT_FALSE(p->Button_enr->isEnabled());
  EXPECT_FALSE(Visible("Texte_enr"));
  EXPECT_EQ(p->X10->text(), "Entrée validée en radio X10");
  Choisit_entree(4);
  // Input 4 has no X10 bit in either byte, so the label is hidden.
  EXPECT_FALSE(Visible("X10"));
}

TEST_F(Aut_tech, BarreDeSeuilEtContacts) {
  // Humidity: 8 bits in byte 1, bits 1-0 of byte 0 cleared; the bar grows upwards.
  Octet(Affect_oregon + 9) = 8;
  // 0x87 holds used and other flags with bits 1-0 set; an 8-bit kind clears those two bits, giving
  // 0x84.
  Octet(Fiche(8)) = 0x87;
  Ouvre();
  Choisit_entree(8);
  QScrollBar* b = p->Reglage_seuil_Scroll;
  // The bar runs inverted against the value, so position 60 stores 100 - 60 = 40.
  b->setValue(100 - 40);
  EXPECT_EQ(Octet(Fiche(8)), 0x84);
  EXPECT_EQ(Octet(Fiche(8) + 1), 40);
  EXPECT_EQ(p->Val_Seuil->text(), "40%");
  p->Contact_NF->click();
  // "Contact NF" stores 50, sets the direction bit 0x40 and checks Sens_seuil_sup.
  EXPECT_EQ(Octet(Fiche(8) + 1), 50);
  EXPECT_NE(Octet(Fiche(8) + 2) & 0x40, 0);
  EXPECT_TRUE(p->Sens_seuil_sup->isChecked());
  EXPECT_EQ(b->value(), 50);

  // UV: "Contact NO" stores 13 and chooses "<".
  Octet(Affect_oregon + 13) = 9;
  Octet(Fiche(9) + 2) = 0xC0;
  Ouvre();
  Choisit_entree(9);
  p->Contact_NO->click();
  EXPECT_EQ(Octet(Fiche(9) + 1), 13);
  EXPECT_EQ(Octet(Fiche(9) + 2) & 0x40, 0);
  EXPECT_EQ(p->Val_Seuil->text(), "13");

  // An analog input: "Contact NO" stores 512 on ten bits.
  Octet(Affect_entrees + 4) = 32 + 1;
  Octet(Fiche(1)) = 0x9C;  // used, "ET", twilight bits
  Octet(Fiche(1) + 1) = 0x33;
  Octet(Fiche(1) + 2) = 0xE0;
  Ouvre();
  Choisit_entree(1);
  p->Contact_NO->click();
  // 512 on ten bits puts 2 in bits 1-0 (0x9C becomes 0x9E) and 0 in byte 1, while the direction
  // bit 0x40 of byte 2 is cleared (0xE0 becomes 0xA0).
  EXPECT_EQ(Octet(Fiche(1)), 0x9E);
  EXPECT_EQ(Octet(Fiche(1) + 1), 0x00);
  EXPECT_EQ(Octet(Fiche(1) + 2), 0xA0);
  EXPECT_EQ(p->Val_Seuil->text(), "50,0 %");
  b = p->Reglage_seuil_Scroll;
  // Bar position 0 is the top of the inverted range: raw 1023, shown as 100,0 %.
  b->setValue(0);
  EXPECT_EQ(Seuil_brut(1), 1023);
  EXPECT_EQ(p->Val_Seuil->text(), "100,0 %");
}

TEST_F(Aut_tech, ChangementDEchelleSurUneEntreeAnalogique) {
  Octet(Affect_entrees + 1) = 32 + 3;
  Octet(Fiche(3)) = 0x01;
  Octet(Fiche(3) + 1) = 0x62;  // 354
  Octet(Fiche(3) + 2) = 0x20;
  Ouvre();
  Choisit_entree(3);
  EXPECT_EQ(p->Val_Seuil->text(), "+0,0 °");
  EXPECT_FALSE(p->Type_poussoir->isEnabled());
  const auto avant = Image();
  p->Echelle_tech->click();
  // Changing scale writes only byte 2; the raw threshold 354 is kept and redisplayed as a
  // percentage.
  EXPECT_EQ(Differences(avant), std::vector<int>{Fiche(3) + 2});
  EXPECT_EQ(Octet(Fiche(3) + 2), 0xA0);
  EXPECT_EQ(Seuil_brut(3), 354);
  EXPECT_EQ(p->Val_Seuil->text(), Texte_pourcent(354));
  EXPECT_EQ(p->Val_Seuil->toolTip(), "Seuil technique de 0 à 100%");
  EXPECT_TRUE(p->Type_poussoir->isEnabled());
  EXPECT_TRUE(p->Contact_NF->isEnabled());

  // A two-state push-button keeps the technical scale.
  p->Type_seq_2_etat->click();
  EXPECT_FALSE(p->echelle_temp->isEnabled());
  p->Type_inter->click();
  EXPECT_TRUE(p->echelle_temp->isEnabled());
  p->echelle_temp->click();
  EXPECT_EQ(Octet(Fiche(3) + 2), 0x20);
  EXPECT_FALSE(p->Contact_NO->isEnabled());
}

// --- Alarm or automation, operating types ---

TEST_F(Aut_tech, AlarmeAutomatismeEtMaintien) {
  Octet(Fiche(4) + 2) = 0xA0;  // alarm, technical
  Octet(Fiche(4) + 4) = 0xC0;  // switch, both holds
  Ouvre();
  Choisit_entree(4);
  EXPECT_TRUE(p->ON_aux_maintien->isEnabled());
  EXPECT_TRUE(p->ON_aux_maintien->isChecked());
  EXPECT_EQ(p->Triple_tech->on->title(), " Forçage Universelles ON ");
  EXPECT_TRUE(Visible("GroupBox_Alarmes"));
  p->OFF_aux_maintien->click();
  // Unchecking the OFF hold clears bit 0x40 of byte 4, leaving 0x80.
  EXPECT_EQ(Octet(Fiche(4) + 4), 0x80);
  EXPECT_EQ(p->Triple_tech->off->title(), " Action Universelles OFF ");

  // A timer push-button hides the rows and the second scenario, bytes kept.
  Octet(Fiche(4) + 7) = 0x12;
  const auto avant = Image();
  p->Type_poussoir->click();
  EXPECT_EQ(Differences(avant), std::vector<int>{Fiche(4) + 4});
  // The push-button type goes into the low bits of byte 4 (0x80 becomes 0x81), and hiding the rows
  // leaves their bytes unchanged.
  EXPECT_EQ(Octet(Fiche(4) + 4), 0x81);
  EXPECT_FALSE(Visible("GroupBox_Aux_ON"));
  EXPECT_FALSE(Visible("GroupBox_Aux_OFF"));
  EXPECT_TRUE(Visible("GroupBox_Aux_Tempo"));
  EXPECT_FALSE(Visible("Scenar2"));
  EXPECT_EQ(p->Label_scenar1->text(), "Scénario sur appui : ");
  EXPECT_FALSE(p->ON_aux_maintien->isEnabled());
  // Loaded again, a push-button loses the holds it cannot use.
  Recharge(4);
  // On reload, the holds a push-button cannot use are dropped: 0x81 becomes 0x01.
  EXPECT_EQ(Octet(Fiche(4) + 4), 0x01);

  // "Automatisme" clears the holds and hides the alarm reactions.
  p->Type_inter->click();
  p->ON_aux_maintien->click();
  EXPECT_EQ(Octet(Fiche(4) + 4), 0x80);
  p->Type_automat->click();
  // Automation clears both holds in byte 4 and the alarm bit 0x20 of byte 2 (0xA0 becomes 0x80).
  EXPECT_EQ(Octet(Fiche(4) + 4), 0x00);
  EXPECT_EQ(Octet(Fiche(4) + 2), 0x80);
  EXPECT_FALSE(Visible("GroupBox_Alarmes"));
  EXPECT_FALSE(p->ON_aux_maintien->isChecked());
  EXPECT_FALSE(p->ON_aux_maintien->isEnabled());
  p->type_al->click();
  EXPECT_TRUE(p->ON_aux_maintien->isEnabled());
}

// The type sits in bits 1-0 of byte 4: switch 0, push-button 1, two-state 2, counter 3. From 0x1F,
// a click writes 0x18 plus the type, keeping bits 3-4.
TEST_F(Aut_tech, TypesDeFonctionnement) {
  struct {
    int entree;
    const char* type;
    uint8_t octet4_apres;
    bool lignes, second, compteur;
    const char* scenario1;
    const char* titre_on;
  } const cas[] = {
      {2, "Type_inter", 0x18, true, true, false,
       "Scénario sur Fermeture : ", " Action Universelles ON "},
      {2, "Type_poussoir", 0x19, false, false, false, "Scénario sur appui : ", nullptr},
      {2, "Type_seq_2_etat", 0x1A, true, true, false,
       "Scénario sur premier appui : ", " Action Universelles ON (1er appui) "},
      {8, "Type_compteur", 0x1B, false, false, true, "Scénario sur index : ", nullptr},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.type);
    Reinitialise_config_centrale();
    Octet(Fiche(c.entree) + 2) = 0xA0;
    Octet(Fiche(c.entree) + 4) = 0x1F;  // an unknown type 7, bits 3-4 set
    Ouvre();
    Choisit_entree(c.entree);
    for (const char* r : {"Type_inter", "Type_poussoir", "Type_seq_2_etat", "Type_compteur"})
      EXPECT_FALSE(C<QAbstractButton>(r)->isChecked()) << r;
    // Loading an unknown type checks no button and writes nothing.
    EXPECT_EQ(Octet(Fiche(c.entree) + 4), 0x1F);
    C<QAbstractButton>(c.type)->click();
    EXPECT_EQ(Octet(Fiche(c.entree) + 4), c.octet4_apres);
    EXPECT_EQ(Visible("GroupBox_Aux_ON"), c.lignes);
    EXPECT_EQ(Visible("GroupBox_Aux_OFF"), c.lignes);
    EXPECT_EQ(Visible("Scenar2"), c.second);
    EXPECT_EQ(Visible("Index_cp"), c.compteur);
    EXPECT_EQ(Visible("RAZ_cp"), c.compteur);
    EXPECT_EQ(p->Label_scenar1->text(), c.scenario1);
    if (c.titre_on) EXPECT_EQ(p->Triple_tech->on->title(), c.titre_on);
    // After reloading, the stored type must check its own button.
    Recharge(c.entree);
    EXPECT_TRUE(C<QAbstractButton>(c.type)->isChecked());
  }
  // Inputs 9 to 32 never count; a stored counter type there shows nothing.
  Octet(Fiche(9) + 4) = 0x03;
  Ouvre();
  Choisit_entree(9);
  EXPECT_FALSE(Visible("Type_compteur"));
  EXPECT_FALSE(p->Type_compteur->isChecked());
  EXPECT_FALSE(Visible("Index_cp"));
  EXPECT_EQ(Octet(Fiche(9) + 4), 0x03);
}

TEST_F(Aut_tech, PoussoirDeuxEtatsEtExclusion) {
  // On an analog input on the temperature scale, the two-state push-button
  // (stored) imposes the technical scale when loaded.
  Octet(Affect_entrees + 3) = 32 + 6;
  Octet(Fiche(6) + 2) = 0x20;
  // Byte 4 holds 0x02, the two-state push-button, on an analog input set to the temperature scale.
  Octet(Fiche(6) + 4) = 0x02;
  Octet(Fiche(6) + 12) = 0x04;  // OFF item 3, 1-24
  Ouvre();
  Choisit_entree(6);
  // The stored two-state type forces the technical scale on load: 0x20 becomes 0xA0.
  EXPECT_EQ(Octet(Fiche(6) + 2), 0xA0);
  EXPECT_FALSE(p->echelle_temp->isEnabled());
  C<QAbstractButton>("Tech_aux_ON_3")->click();
  EXPECT_FALSE(C<QCheckBox>("Tech_aux_OFF_3")->isChecked());
  // ON and OFF for the same item exclude each other. Checking ON 3 clears OFF 3 in byte 12 and
  // sets bit 0x04 in byte 9.
  EXPECT_EQ(Octet(Fiche(6) + 12), 0x00);
  EXPECT_EQ(Octet(Fiche(6) + 9), 0x04);
  // A source that imposes the temperature scale keeps it.
  Octet(Affect_entrees + 3) = 0;
  Octet(Affect_oregon + 2) = 6;
  Octet(Fiche(6) + 2) = 0x20;
  Ouvre();
  Choisit_entree(6);
  // An Oregon channel source keeps the temperature scale even with the two-state type still
  // stored.
  EXPECT_EQ(Octet(Fiche(6) + 2), 0x20);
}

// --- Pulse counters ---

TEST_F(Aut_tech, IndexDuCompteur) {
  Octet(Fiche(3) + 4) = 0x03;
  Octet(Fiche(3) + 10) = 0x40;             // factor index 8, unit 0
  Octet(Affect_entrees + 8 + 2) = 32 + 3;  // on/off input 3 carries input 3
  Ouvre();
  Choisit_entree(3);
  EXPECT_TRUE(Visible("Cp_rapide"));
  p->Cp_rapide->click();
  // Fast counting for input 3 is bit 2 of byte 34.
  EXPECT_EQ(Octet(34), 0x04);
  Choisit(p->combo_unite_cp, 4);
  // The unit is in bits 2-0 of byte 10, so unit 4 turns 0x40 into 0x44.
  EXPECT_EQ(Octet(Fiche(3) + 10), 0x44);
  Choisit(p->combo_mult_cp, 21);
  // The factor is in bits 7-3, so 21 << 3 = 0xA8, plus unit 4, gives 0xAC.
  EXPECT_EQ(Octet(Fiche(3) + 10), 0xAC);

  // The index is stored big-endian in bytes 7-9 and clamped to 24 bits. For example, 100000 =
  // 0x0186A0, anything above 16777215 stores FF FF FF, and non-numbers or negatives store 0.
  struct {
    const char* saisie;
    uint8_t octets[3];
    const char* affiche;
  } const saisies[] = {{"100000", {0x01, 0x86, 0xA0}, "100000"},
                       {"abc", {0, 0, 0}, "0"},
                       {"20000000", {0xFF, 0xFF, 0xFF}, "16777215"},
                       {"16777215", {0xFF, 0xFF, 0xFF}, "16777215"},
                       {"16777216", {0xFF, 0xFF, 0xFF}, "16777215"},
                       {"-5", {0, 0, 0}, "0"},
                       {"99999999999999999999999", {0xFF, 0xFF, 0xFF}, "16777215"}};
  for (const auto& s : saisies) {
    SCOPED_TRACE(s.saisie);
    const auto avant = Image();
    // The whole text at once, as pasted over a selection.
    p->Index_cp->setText(s.saisie);
    emit p->Index_cp->textEdited(s.saisie);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Octet(Fiche(3) + 7 + i), s.octets[i]);
    EXPECT_EQ(p->Index_cp->text(), s.affiche);
    // An index edit may only touch bytes 7 to 9 of the record.
    for (int o : Differences(avant)) EXPECT_TRUE(o >= Fiche(3) + 7 && o <= Fiche(3) + 9) << o;
  }

  // Typed key by key, the edit shows the stored number at each key.
  p->Index_cp->clear();
  // Typed key by key, the non-digit is dropped and 12 lands in byte 9.
  Tape(p->Index_cp, "x12");
  EXPECT_EQ(p->Index_cp->text(), "12");
  EXPECT_EQ(Octet(Fiche(3) + 9), 12);

  // A timed output of a counter clears nothing in the action index.
  auto colle = [this](const QString& texte) {
    p->Index_cp->setText(texte);
    emit p->Index_cp->textEdited(texte);
  };
  // "16" puts 0x10 in byte 9, which a mask reading would take as ON item 5.
  colle("16");  // ON item 5 if read as a mask
  Recharge(3);
  const auto avant = Image();
  C<QAbstractButton>("Tech_aux_Tempo_5")->click();
  C<QAbstractButton>("Tech_aux_Tempo_25_48")->click();
  C<QAbstractButton>("Tech_aux_Tempo_1_24")->click();
  // The three timer clicks change byte 15 only; the index bytes shared with the ON rows stay as
  // the counter wrote them.
  EXPECT_EQ(Differences(avant), std::vector<int>{Fiche(3) + 15});
  // Shown again as a switch, the ON row reads what the counter wrote.
  colle("8388624");  // 80 00 10
  p->Type_inter->click();
  EXPECT_TRUE(C<QCheckBox>("Tech_aux_ON_5")->isChecked());
  EXPECT_TRUE(C<QCheckBox>("Tech_aux_ON_24")->isChecked());
  EXPECT_FALSE(C<QCheckBox>("Tech_aux_ON_9")->isChecked());
}

TEST_F(Aut_tech, ValeurCouranteDuCompteur) {
  Octet(Fiche(5) + 4) = 0x03;
  // Input 5's current value occupies three bytes from 65 + 3 * 4 = 77; only the low one is set
  // here, giving 7.
  Octet(65 + 3 * 4 + 2) = 7;
  Ouvre();
  Choisit_entree(5);
  EXPECT_EQ(p->Index_reel->text(), "7");
  // Queues a scripted answer for the next input dialog, checking its prompt and title before
  // setting the text.
  auto saisit = [](const QString& texte, bool ok) {
    Dialogues().dialogue([texte, ok](QDialog& d) {
      auto& boite = dynamic_cast<QInputDialog&>(d);
      EXPECT_EQ(boite.labelText(), "Nouvelle valeur de l'index");
      EXPECT_EQ(boite.windowTitle(), "Brivane");
      boite.setTextValue(texte);
      return ok ? QDialog::Accepted : QDialog::Rejected;
    });
  };
  auto double_clic = [this] { QTest::mouseDClick(p->Label_index_reel, Qt::LeftButton); };

  // Cancelled, or not a whole number of the range: nothing.
  const auto avant = Image();
  // Each attempt consumes one scripted dialog. A cancel, a non-number, a value above 16777215 or a
  // negative all leave the bytes and the label unchanged.
  for (auto [texte, ok] : {std::pair{"100000", false}, std::pair{"abc", true},
                           std::pair{"16777216", true}, std::pair{"-1", true}}) {
    saisit(texte, ok);
    double_clic();
  }
  EXPECT_TRUE(Dialogues().tout_consomme());
  EXPECT_TRUE(Differences(avant).empty());
  EXPECT_EQ(p->Index_reel->text(), "7");

  saisit("100000", true);
  double_clic();
  // A valid value writes the three bytes at 77-79 big-endian, and also writes 0x10 into byte 64.
  EXPECT_EQ(Differences(avant), (std::vector<int>{64, 65 + 12, 65 + 13, 65 + 14}));
  EXPECT_EQ(Octet(65 + 12), 0x01);
  EXPECT_EQ(Octet(65 + 13), 0x86);
  EXPECT_EQ(Octet(65 + 14), 0xA0);
  EXPECT_EQ(Octet(64), 0x10);
  EXPECT_EQ(p->Index_reel->text(), "100000");
  saisit("16777215", true);
  double_clic();
  EXPECT_EQ(Octet(65 + 12), 0xFF);
  // An accepted empty text is taken as 0.
  saisit("", true);
  double_clic();
  EXPECT_EQ(p->Index_reel->text(), "0");
  EXPECT_EQ(Octet(65 + 12), 0x00);
  EXPECT_TRUE(Dialogues().tout_consomme());
}

// --- Scenarios, voice, groups and reactions ---

TEST_F(Aut_tech, ScenariosEtVoix) {
  // Scenario names are 13 bytes each, so offset 13 * 11 names scenario 12.
  Ecrit_texte(Config_centrale.Noms_scenarios + 13 * 11, 13, "Volets");
  // The low six bits hold the scenario (0xFC & 0x3F = 60), and bits 6-7 are separate flags.
  Octet(Fiche(7) + 5) = 0xFC;  // banks, scenario 60 from a file
  Octet(Fiche(7) + 17) = 0x23;
  Ouvre();
  Choisit_entree(7);
  EXPECT_EQ(p->Scenar1->text(), "60");
  EXPECT_EQ(p->Indice_nom->text(), "2");
  EXPECT_EQ(p->Nom_synth->currentText(), "Congélateur");
  const auto avant = Image();
  // A click runs the bar's handler once: 60 is beyond the bar, which takes
  // 48, and 48 is stored, bits 6-7 kept.
  QTest::mouseClick(p->Scenar1, Qt::LeftButton);
  EXPECT_EQ(p->Reglage_Scenario->value(), 48);
  // 60 is beyond the bar's maximum, so the click stores 48 with bits 6-7 kept: 0xC0 | 48 = 0xF0.
  EXPECT_EQ(Octet(Fiche(7) + 5), 0xF0);
  EXPECT_EQ(p->Scenar1->text(), "48");
  EXPECT_EQ(Info(), "Traitement du scénario N°48 []");
  EXPECT_EQ(Differences(avant), std::vector<int>{Fiche(7) + 5});
  p->Reglage_Scenario->setValue(12);
  // 0xC0 | 12 = 0xCC.
  EXPECT_EQ(Octet(Fiche(7) + 5), 0xCC);
  EXPECT_EQ(Info(), "Traitement du scénario N°12 [Volets]");
  p->Reglage_Scenario->setValue(0);
  EXPECT_EQ(p->Scenar1->text(), "Non");
  EXPECT_EQ(Info(), "Pas de traitement de scénario");
  QTest::mouseClick(p->Scenar2, Qt::LeftButton);
  EXPECT_EQ(Info(), "Pas de traitement de scénario");
  p->Reglage_voc_Scroll->setValue(0);
  // The high nibble of byte 17 is the voice index and the low nibble the name: setting the index
  // to 0 leaves 0x03.
  EXPECT_EQ(Octet(Fiche(7) + 17), 0x03);
  EXPECT_EQ(p->Indice_nom->text(), "Non");
  p->Reglage_voc_Scroll->setValue(15);
  EXPECT_EQ(Octet(Fiche(7) + 17), 0xF3);
  Choisit(p->Nom_synth, 8);
  // Choosing name 8 replaces only the low nibble: 0xF3 becomes 0xF8.
  EXPECT_EQ(Octet(Fiche(7) + 17), 0xF8);
}

namespace {

// Every case on input 2, whose record is alarm, technical (nothing applied
// on loading).
const Cas_ecriture Cas_octets[] = {
    {"Valid_ent_tech", Geste::Coche, 2, Fiche(2), {0x00}, {0x80}},
    {"Groupe3", Geste::Coche, 2, Fiche(2) + 3, {0x81}, {0x85}},
    {"Groupe8", Geste::Coche, 2, Fiche(2) + 3, {0x81}, {0x01}},
    {"Radio_ET", Geste::Coche, 2, Fiche(2), {0x83}, {0x93}},
    {"Radio_OU", Geste::Coche, 2, Fiche(2), {0x93}, {0x83}},
    {"AsservCell_1", Geste::Coche, 2, Fiche(2), {0x8B}, {0x87}},
    {"AsservCell_0", Geste::Coche, 2, Fiche(2), {0x8F}, {0x83}},
    {"Sens_seuil_sup", Geste::Coche, 2, Fiche(2) + 2, {0xA0}, {0xE0}},
    {"ComboIntegration", Geste::Choix, 2, Fiche(2) + 2, {0xB0}, {0xBF}, 15},
    {"Combo_Cycle_Tel", Geste::Choix, 2, Fiche(2) + 16, {0xF0}, {0xF4}, 4},
    {"Tech_fin_al", Geste::Coche, 2, Fiche(2) + 16, {0x03}, {0x13}},
    {"Tech_buzzer", Geste::Coche, 2, Fiche(2) + 16, {0x00}, {0x20}},
    {"Tech_sir_syst_ext", Geste::Coche, 2, Fiche(2) + 16, {0x00}, {0x40}},
    {"Tech_sir_syst_int", Geste::Coche, 2, Fiche(2) + 16, {0xFF}, {0x7F}},
    {"Tech_aux_ON_24", Geste::Coche, 2, Fiche(2) + 7, {0x01}, {0x81}},
    {"Tech_aux_OFF_9", Geste::Coche, 2, Fiche(2) + 11, {0x00}, {0x01}},
    {"Tech_aux_Tempo_1", Geste::Coche, 2, Fiche(2) + 15, {0x80}, {0x81}},
    {"Tech_aux_ON_25_48", Geste::Coche, 2, Fiche(2) + 5, {0x05}, {0x85}},
    {"Tech_aux_OFF_25_48", Geste::Coche, 2, Fiche(2) + 5, {0x05}, {0x45}},
    {"Tech_aux_Tempo_25_48", Geste::Coche, 2, Fiche(2) + 6, {0x41}, {0xC1}},
};

}  // namespace

TEST_F(Aut_tech, ChaqueControleEcritSonOctet) {
  // The page opened on input 2; after the gesture, input 2 reloaded through
  // another one.
  bool apres_geste = true;
  // The flag flips on each call. The first call of each pair restores the technical alarm byte,
  // unless the case itself tests that byte, and reopens the page; the second call only reloads
  // input 2.
  Verifie_ecritures(Cas_octets, [&](const Cas_ecriture& c) -> QWidget* {
    apres_geste = !apres_geste;
    if (!apres_geste) {
      if (c.octet != Fiche(2) + 2) Octet(Fiche(2) + 2) = 0xA0;
      Ouvre();
    }
    Recharge(2);  // the scale applied to input 1 too
    return p;
  });
}

// --- Enrolment ---

TEST_F(Aut_tech, EnregistrementDuDetecteurRadio) {
  Octet(Fiche(5)) = 0xC0;
  Octet(Fiche(6)) = 0xC0;
  Ouvre();
  Choisit_entree(5);
  // Opening on an unenrolled radio detector sets bit 4 in Pages_enregistrement.
  EXPECT_EQ(Etat_liaison.Pages_enregistrement & 4, 4);
  EXPECT_EQ(p->Texte_enr->text(), "(Attention : Détecteur radio non enregistré)");
  const auto avant = Image();
  // Without a link, the click must raise this message and queue no request.
  Dialogues().message("Enregistrement impossible : vous n'êtes pas connecté à votre système !",
                      dialogues::Ok, "Brivane");
  p->Button_enr->click();
  EXPECT_TRUE(Dialogues().tout_consomme());
  EXPECT_EQ(p->Texte_enr->text(), "Enregistrement impossible : vous n'êtes pas connecté!");
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0);
  EXPECT_EQ(Enregistrement_radio, 0);

  Etat_liaison.Action_liaison = Action_liaison_t::Exploitation;
  p->Button_enr->click();
  // In exploitation mode, the click queues request 0x65 with argument 4 and writes no
  // configuration byte.
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0x65);
  EXPECT_EQ(Etat_liaison.Arg_requete, 4);
  EXPECT_EQ(Enregistrement_radio, 1);
  EXPECT_TRUE(Differences(avant).empty());

  f->show();
  Etat_liaison.Enregistrement_envoye = 5;
  // Answer 0x15 for the sent detector sets the enrolled bit: 0xC0 becomes 0xE0.
  EXPECT_TRUE(Resultat_enregistrement_radio(0x15));
  EXPECT_EQ(p->Texte_enr->text(), "(Détecteur radio enregistré.)");
  EXPECT_EQ(Octet(Fiche(5)), 0xE0);
  // Input 6 shown: the answer for input 5 is written, not shown.
  Choisit_entree(6);
  Etat_liaison.Enregistrement_envoye = 5;
  // While input 6 is shown, answer 0x05 clears input 5's bit, and the label keeps describing input
  // 6.
  EXPECT_TRUE(Resultat_enregistrement_radio(0x05));
  EXPECT_EQ(Octet(Fiche(5)), 0xC0);
  EXPECT_EQ(p->Texte_enr->text(), "(Attention : Détecteur radio non enregistré)");

  Ferme_page_active();
  // Closing the page drops its registration bit and its lookup entry.
  EXPECT_EQ(Etat_liaison.Pages_enregistrement & 4, 0);
  EXPECT_EQ(Page_enregistrement_de(4), nullptr);
}

// --- Hover texts ---

TEST_F(Aut_tech, TextesDeSurvol) {
  Ecrit_texte(Config_centrale.Noms_aut_tech + 13 * 3, 13, "Pluie");
  Ecrit_texte(Config_centrale.Noms_groupes + 13, 13, "Etage");
  Ecrit_texte(Config_centrale.Noms_universelles + 13 * 26, 13, "Store");
  // Bit 0x80 of byte 5 moves the ON row to items 25-48, so checkbox 3 is universal 27.
  Octet(Fiche(4) + 5) = 0x80;  // ON row in 25-48
  Octet(Fiche(4) + 4) = 0x03;
  Ouvre();
  EXPECT_EQ(p->Select_ent_tech->item(3)->text(), "Automatisme/Technique N° 4 : Pluie");
  Choisit_entree(4);
  Survole(C("Tech_aux_ON_3"));
  EXPECT_EQ(Info(), "Automatisme/Technique 4 [Pluie] -> Universelle ON N° 27 [Store]");
  Survole(p->Groupe[1]);
  EXPECT_EQ(Info(), "Automatisme/Technique 4 [Pluie] : Asservissement Groupe 2 [Etage]");
  Survole(p->Scenar1);
  EXPECT_EQ(Info(), "Scénario à lancer à l'index du compteur atteint");
  // Hovering the scenario panel sinks PanelCentre, and hovering elsewhere flattens it again.
  EXPECT_EQ(p->PanelCentre->frameShadow(), QFrame::Sunken);
  p->Type_poussoir->click();
  Survole(p->Scenar1);
  EXPECT_EQ(Info(), "Scénario à lancer au premier appui sur le poussoir");
  Survole(p->Localisation);
  EXPECT_EQ(p->PanelCentre->frameShadow(), QFrame::Plain);
  Survole(p);
  EXPECT_EQ(Info(), "");
}

// --- What opening and browsing write ---

TEST_F(Aut_tech, ParcourirNEcritQueLesEffetsVoulus) {
  // A fixed seed makes the random image the same on every run.
  QRandomGenerator graine(20261214);  // the same image every run
  auto* g = &graine;
  // Fills the input records, the assignment slots, the Oregon channels, the bus tables and other
  // ranges with random bytes, so loading meets arbitrary values.
  for (int o = 2827; o < 3403; ++o) Octet(o) = uint8_t(g->bounded(256));
  for (int o = 2697; o < 2715; ++o) Octet(o) = uint8_t(g->bounded(70));
  for (int o = 6849; o < 6865; ++o) Octet(o) = uint8_t(g->bounded(40));
  for (int o = 10715; o < 10907; ++o) Octet(o) = uint8_t(g->bounded(256));
  for (int o = 2512; o < 2697; ++o) Octet(o) = uint8_t(g->bounded(256));
  for (int o = 34; o < 89; ++o) Octet(o) = uint8_t(g->bounded(256));
  const auto avant = Image();
  auto parcourt = [this] {
    Ouvre();
    for (int n = 1; n <= 32; ++n) {
      Choisit_entree(n);
      QTest::mouseClick(p->Scenar1, Qt::LeftButton);
      QTest::mouseClick(p->Scenar2, Qt::LeftButton);
    }
    Ferme_page_active();
  };
  parcourt();
  // Only the scale bit, the hold bits, and a scenario above 48 stored as 48
  // by the click on its panel.
  for (int o : Differences(avant)) {
    // Position of the changed byte within its 18-byte record.
    const int i = (o - 2827) % 18;
    ASSERT_TRUE(o >= 2827 && o < 3403 && (i == 2 || i == 4 || i == 5 || i == 6)) << o;
    if (i == 5 || i == 6) {
      EXPECT_GT(avant[o] & 0x3F, 48) << o;
      // A scenario above 48 becomes 48, with bits 6-7 kept.
      EXPECT_EQ(Octet(o), (avant[o] & 0xC0) | 48) << o;
      continue;
    }
    // Byte 2 may differ only in the scale bit 0x80, and byte 4 only in the hold bits 0xC0.
    EXPECT_EQ((avant[o] ^ Octet(o)) & ~(i == 2 ? 0x80 : 0xC0), 0) << o;
  }
  const auto apres = Image();
  parcourt();
  // A second pass over the same bytes must write nothing, so loading reaches a fixed point after
  // one pass.
  EXPECT_EQ(Differences(apres), std::vector<int>{});
}

TEST_F(Aut_tech, UnReglageResteApresEnregistrementEtReouverture) {
  // Input 20 is set through several controls, then saved to a file and read back into a reset
  // configuration.
  Choisit_entree(20);
  p->type_al->click();
  p->Type_automat->click();
  C<QAbstractButton>("Groupe5")->click();
  C<QAbstractButton>("Tech_aux_Tempo_7")->click();
  p->Reglage_voc_Scroll->setValue(9);
  ASSERT_TRUE(Ecrit_fichier_config("aut_tech.fcv"));
  Reinitialise_config_centrale();
  ASSERT_TRUE(Lit_fichier_config("aut_tech.fcv"));
  Ouvre();
  Choisit_entree(20);
  EXPECT_TRUE(p->Type_automat->isChecked());
  EXPECT_TRUE(p->Groupe[4]->isChecked());
  EXPECT_TRUE(C<QCheckBox>("Tech_aux_Tempo_7")->isChecked());
  EXPECT_EQ(p->Indice_nom->text(), "9");
}

// The last input's setting comes back from a file, and stays its own.
TEST_F(Aut_tech, LaDerniereEntreeRevientDuFichier) {
  // The first function sets the cycle on input 32. The second, run after the file round trip,
  // checks that the setting comes back on input 32 and not on input 31.
  Verifie_enregistrement(
      [this] {
        Choisit_entree(32);
        Choisit(C<QComboBox>("Combo_Cycle_Tel"), 4);
      },
      [this] {
        Ouvre();
        Choisit_entree(32);
        EXPECT_EQ(C<QComboBox>("Combo_Cycle_Tel")->currentIndex(), 4);
        Choisit_entree(31);
        EXPECT_NE(C<QComboBox>("Combo_Cycle_Tel")->currentIndex(), 4);
      });
}
