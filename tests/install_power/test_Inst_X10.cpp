// X10 page.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

#include "core/Noms_points.h"
#include "install_power/Inst_X10.h"
#include "install_power/Textes_X10.h"
#include "support/Banc_pages.h"

namespace {

// Tab index handed to Banc_page along with the form type and the form instance.
constexpr int Onglet_X10 = 7;
// Options byte: the factory image holds 0x03, and the TM13 box toggles only bit 6, so 0x03 becomes
// 0x43 and back.
constexpr int Options = 6040;
// Two bit sets, eight bytes apart, followed by address bytes. Entry 33 (automation input 1) uses
// bit 0 of byte +3 in both sets and address byte 2560.
constexpr int Val_cpl_entrees = 2516, Val_radio_entrees = 2524, Adr_entrees = 2560;
// Three house bytes (groups A-C), the implicit-output bits, then 32 commands of three bytes each:
// object with the ON bit 7, kind and level, address.
constexpr int Maisons = 2592, Implicites = 2595, Commandes = 2601;

class Page_X10 : public Banc_page<TForm_Inst_X10, Onglet_X10, Form_Inst_X10> {
 protected:
  static void Clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // Labels signal matches by their WindowText colour: red or black.
  static QColor Couleur(QLabel* l) { return l->palette().color(QPalette::WindowText); }
  // Command n (1-32) chosen in the list.
  void Commande(int n) { Choisit(p->Select_comm_X10, n - 1); }
  // Byte k of command n, for n from 1. For example, command 10, k=1 gives 2601 + 27 + 1 = 2629.
  static int Octet_commande(int n, int k) { return Octet(Commandes + 3 * (n - 1) + k); }
};

}  // namespace

// Covers the pure text and byte helpers without opening the page.
TEST(Textes_X10, NiveauxAdressesEtGenres) {
  const struct {
    int niveau;
    const char* texte;
  } niveaux[] = {{15, "100%"}, {1, "6%"}, {0, "0%"}, {8, "53%"}};
  // A level of 0-15 becomes a truncated percentage of 15: 8 gives 800/15 = 53.3, shown as 53%, and
  // 1 gives 6%.
  for (const auto& c : niveaux) EXPECT_EQ(Texte_niveau_X10(c.niveau), c.texte) << c.niveau;
  // An all-zero address byte reads as the factory address M-13.
  EXPECT_EQ(Texte_adresse_X10(0x00), "M-13");
  // An address byte puts the house code in the high nibble and the unit code in the low nibble.
  const uint8_t a1 = uint8_t(Index_vers_X10(1) << 4 | Index_vers_X10(1));
  const uint8_t p16 = uint8_t(Index_vers_X10(16) << 4 | Index_vers_X10(16));
  EXPECT_EQ(Texte_adresse_X10(a1), "A-1");
  EXPECT_EQ(Texte_adresse_X10(p16), "P-16");
  EXPECT_EQ(Nom_objet_X10(0), "Libre");
  EXPECT_EQ(Objets_X10, 0);

  // Choosing an object: implicit up to 51, ON at level 0 above; bit 4 kept.
  const struct {
    uint8_t avant;
    int objet;
    uint8_t apres;
  } genres[] = {{0xFF, 0, 0x10}, {0xEF, 51, 0x00}, {0x0F, 52, 0x20}, {0x1F, 113, 0x30}};
  for (const auto& c : genres)
    EXPECT_EQ(Octet_genre_objet_X10(c.avant, c.objet), c.apres) << c.objet;
  // The kind fills the high nibble and the level in the low nibble is kept.
  EXPECT_EQ(Avec_genre_X10(0x1F, X10_variation_seule), 0xFF);
  // The level takes only the low nibble.
  EXPECT_EQ(Avec_niveau_X10(0xF0, 15), 0xFF);
  EXPECT_EQ(Avec_niveau_X10(0xFF, 0), 0xF0);
}

// With factory values every label shows M-13, which equals the search address, so all are red.
TEST_F(Page_X10, ConfigurationNeuveListeRougeEtRecherche) {
  Valeurs_usine();
  Ouvre();
  for (int i = 0; i < 32; ++i) {
    for (QLabel* l : {p->Scenario[i], p->Auto_Tech[i], p->Commande_perso[i]}) {
      EXPECT_EQ(l->text(), QStringLiteral("%1 : M-13").arg(i + 1));
      EXPECT_EQ(Couleur(l), QColor(Qt::red)) << l->objectName().toStdString();
    }
    EXPECT_EQ(p->Select_comm_X10->itemText(i), QStringLiteral("Commande %1 : Libre").arg(i + 1));
  }
  EXPECT_EQ(p->Code_House_Search->text(), "M");
  EXPECT_EQ(p->Code_Unit_Search->text(), "13");
  EXPECT_EQ(p->House_X10_aux[0]->text(), "A");
  EXPECT_EQ(p->House_X10_aux[1]->text(), "B");
  EXPECT_EQ(p->House_X10_aux[2]->text(), "C");
  EXPECT_TRUE(p->X10_aux[7]->isChecked());
  EXPECT_FALSE(p->X10_aux[8]->isChecked());
  // 114 outputs cover objects 0 to 113, and there are 64 inputs.
  EXPECT_EQ(p->Select_sorties_X10->count(), 114);
  EXPECT_EQ(p->Select_entrees_X10->count(), 64);
  // Bars stay disabled until an address label is clicked.
  EXPECT_FALSE(p->Search_ScrollBar->isEnabled());
  EXPECT_FALSE(p->Select_sorties_X10->isEnabled());
  EXPECT_FALSE(p->Valid_X10_ent->isEnabled());

  // Searching A-13 paints the list black; nothing is written.
  const auto avant = Image();
  Clic(p->Code_House_Search);
  EXPECT_TRUE(p->Search_ScrollBar->isEnabled());
  // Bar value 1 is house A.
  p->Search_ScrollBar->setValue(1);
  EXPECT_EQ(p->Code_House_Search->text(), "A");
  // Once the search address differs from theirs, the labels turn black.
  EXPECT_EQ(Couleur(p->Scenario[0]), QColor(Qt::black));
  EXPECT_EQ(Couleur(p->Commande_perso[31]), QColor(Qt::black));
  EXPECT_EQ(Differences(avant), std::vector<int>{});

  // TM13 shows bit 6 inverted and changes it alone.
  EXPECT_TRUE(p->TM13->isChecked());
  p->TM13->click();
  EXPECT_EQ(Octet(Options), 0x43);
  p->TM13->click();
  EXPECT_EQ(Octet(Options), 0x03);
}

TEST_F(Page_X10, ObjetDUneCommandeEtSonGenre) {
  // Byte 1 of command 10 starts with bit 4 and level 15, so the test can check which parts
  // survive.
  Octet(Commandes + 3 * 9 + 1) = 0x1F;  // command 10: bit 4 and a level set
  Ouvre();
  // Nothing selected: the handlers write nothing.
  const auto vide = Image();
  // The handlers are called directly while no command is chosen.
  p->Select_sorties_X10Click(10);
  p->Mode_persoClick();
  p->Etat_ONClick();
  p->Genre_commandeClick(X10_off);
  EXPECT_EQ(Differences(vide), std::vector<int>{});

  Commande(10);
  EXPECT_TRUE(p->Select_sorties_X10->isEnabled());
  const auto avant = Image();
  Choisit(p->Select_sorties_X10, 10);
  // 0x80 | 10: object 10 with the ON bit set.
  EXPECT_EQ(Octet_commande(10, 0), 0x8A);
  // Object 10 is at most 51, so the kind is implicit. 0x1F keeps only bit 4, giving 0x10.
  EXPECT_EQ(Octet_commande(10, 1), 0x10);
  EXPECT_TRUE(p->Mode_implicite->isChecked());
  EXPECT_FALSE(p->Etat->isVisibleTo(p));
  EXPECT_TRUE(p->X10_OFF.radios[1]->isChecked());
  EXPECT_FALSE(p->X10_ON.varia->isVisibleTo(p));
  EXPECT_EQ(p->Select_comm_X10->itemText(9), "Commande 10 : " + Nom_objet_X10(10));
  EXPECT_EQ(p->Select_comm_X10->currentIndex(), 9);

  // Object 52: a custom ON at level 0 on the change to ON.
  Choisit(p->Select_sorties_X10, 52);
  // Object 52 stores 0xB4, and byte 1 becomes the custom kind at level 0.
  EXPECT_EQ(Octet_commande(10, 0), 0x80 | 52);
  EXPECT_EQ(Octet_commande(10, 1), 0x30);
  EXPECT_TRUE(p->Mode_perso->isChecked());
  EXPECT_TRUE(p->Etat_ON->isChecked());
  EXPECT_TRUE(p->X10_ON.radios[0]->isChecked());
  EXPECT_TRUE(p->X10_ON.cadre->isEnabled());
  EXPECT_FALSE(p->X10_OFF.cadre->isEnabled());

  // A dim radio and the level: kind and level change, bit 4 stays.
  p->X10_ON.radios[4]->click();  // "En variation (seul) :"
  // The dim radio sets the high nibble to 0xF, which contains bit 4; the level is still 0.
  EXPECT_EQ(Octet_commande(10, 1), 0xF0);
  p->X10_ON.varia->setValue(15);
  EXPECT_EQ(Octet_commande(10, 1), 0xFF);
  EXPECT_EQ(p->X10_ON.val_seuil->text(), "100%");
  p->X10_ON.varia->setValue(1);
  EXPECT_EQ(p->X10_ON.val_seuil->text(), "6%");

  // The change to OFF: bit 7 cleared, the OFF group takes over.
  p->Etat_OFF->click();
  // Clearing bit 7 of 0xB4 leaves 52.
  EXPECT_EQ(Octet_commande(10, 0), 52);
  EXPECT_TRUE(p->X10_OFF.cadre->isEnabled());
  EXPECT_TRUE(p->X10_OFF.radios[4]->isChecked());
  EXPECT_EQ(p->X10_OFF.val_seuil->text(), "6%");
  p->X10_OFF.radios[6]->click();  // "All Units OFF"
  // The high nibble becomes 0xD and the level 1 set earlier stays.
  EXPECT_EQ(Octet_commande(10, 1), 0xD1);
  p->Mode_implicite->click();
  // Implicit mode resets byte 1 to 0x10.
  EXPECT_EQ(Octet_commande(10, 1), 0x10);
  p->Mode_perso->click();
  // Returning to custom mode also restores the ON state and level 0.
  EXPECT_EQ(Octet_commande(10, 0), 0x80 | 52);
  EXPECT_EQ(Octet_commande(10, 1), 0x30);

  // Free, then a scenario: the ON group alone, retitled.
  Choisit(p->Select_sorties_X10, 0);
  // Object 0 with the ON bit left set.
  EXPECT_EQ(Octet_commande(10, 0), 0x80);
  EXPECT_EQ(p->Select_comm_X10->itemText(9), "Commande 10 : Libre");
  EXPECT_FALSE(p->Mode->isVisibleTo(p));
  EXPECT_EQ(p->X10_ON.cadre->title(), " Commande X10 envoyée manuellement du PC ");
  Choisit(p->Select_sorties_X10, 82);
  EXPECT_EQ(p->X10_ON.cadre->title(), " Commande X10 sur traitement du scénario ");
  EXPECT_FALSE(p->Etat->isVisibleTo(p));
  // Only bytes 0 and 1 of command 10 change; its address byte is untouched.
  for (int o : Differences(avant)) EXPECT_TRUE(o == Commandes + 27 || o == Commandes + 28) << o;
}

TEST_F(Page_X10, AdressesDesCommandesEtDesEntrees) {
  Valeurs_usine();
  Ouvre();
  const auto avant = Image();
  Commande(3);
  EXPECT_FALSE(p->Reglage_X10->isEnabled());
  EXPECT_EQ(p->Code_house->text(), "M");
  Clic(p->Code_house);
  EXPECT_TRUE(p->Reglage_X10->isEnabled());
  p->Reglage_X10->setValue(1);
  Clic(p->Code_adresse);
  p->Reglage_X10->setValue(16);
  // House A in the high nibble and unit 16 in the low nibble of command 3's address byte.
  EXPECT_EQ(Octet_commande(3, 2), Index_vers_X10(1) << 4 | Index_vers_X10(16));
  EXPECT_EQ(p->Code_house->text(), "A");
  EXPECT_EQ(p->Code_adresse->text(), "16");
  EXPECT_EQ(p->Commande_perso[2]->text(), "3 : A-16");
  EXPECT_EQ(Couleur(p->Commande_perso[2]), QColor(Qt::black));
  // Command 2 is still at M-13, the search address, so it stays red.
  EXPECT_EQ(Couleur(p->Commande_perso[1]), QColor(Qt::red));

  // Entry 33 is automation input 1: bit 0 of 2516 and 2524, address 2560.
  Choisit(p->Select_entrees_X10, 32);
  EXPECT_FALSE(p->Reglage_X10_ent->isEnabled());
  EXPECT_TRUE(p->Valid_X10_ent->isEnabled());
  p->Valid_X10_ent->click();
  p->Valid_X10_ent_rad->click();
  EXPECT_EQ(Octet(Val_cpl_entrees + 3), 0x01);
  EXPECT_EQ(Octet(Val_radio_entrees + 3), 0x01);
  Clic(p->Code_adresse_ent);
  // Clicking an input label disables the command bar, so only one bar is live at a time.
  EXPECT_FALSE(p->Reglage_X10->isEnabled());  // one bar at a time
  p->Reglage_X10_ent->setValue(2);
  EXPECT_EQ(Octet(Adr_entrees), Index_vers_X10(2));
  EXPECT_EQ(p->Auto_Tech[0]->text(), "1 : M-2");
  // Scenario 1 reads different bits, so the boxes set for entry 33 show unchecked.
  Choisit(p->Select_entrees_X10, 0);  // scenario 1 reads its own bits
  EXPECT_FALSE(p->Valid_X10_ent->isChecked());
  Choisit(p->Select_entrees_X10, 32);
  EXPECT_TRUE(p->Valid_X10_ent_rad->isChecked());

  // Implicit modules: house of group 2, output 9's box, the hover text.
  Clic(p->House_X10_aux[1]);
  EXPECT_FALSE(p->Reglage_X10_ent->isEnabled());
  p->Reglage_X10_Aux->setValue(3);
  EXPECT_EQ(Octet(Maisons + 1), Index_vers_X10(3));
  EXPECT_EQ(p->House_X10_aux[1]->text(), "C");
  p->X10_aux[8]->click();
  EXPECT_EQ(Octet(Implicites + 4), 0x01);
  Survole(p->X10_aux[16]);
  EXPECT_TRUE(Info().startsWith("Universelle 17 ["));
  EXPECT_TRUE(Info().endsWith("] -> commande X10 à l'adresse C 1"));
  // Exactly six bytes changed; Commandes + 8 is command 3's address byte.
  EXPECT_EQ(Differences(avant),
            (std::vector<int>{Val_cpl_entrees + 3, Val_radio_entrees + 3, Adr_entrees, Maisons + 1,
                              Implicites + 4, Commandes + 8}));
}

// Each half of an address byte, set alone, keeps the other half.
TEST_F(Page_X10, UneMoitieDAdresseGardeLAutre) {
  const struct {
    const char *panneau, *barre;
    bool entree, house;
  } cas[] = {
      {"Code_house", "Reglage_X10", false, true},
      {"Code_adresse", "Reglage_X10", false, false},
      {"Code_house_ent", "Reglage_X10_ent", true, true},
      {"Code_adresse_ent", "Reglage_X10_ent", true, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.panneau);
    Reinitialise_config_centrale();
    // Command 3's address byte is 2601 + 6 + 2 = 2609.
    const int o = c.entree ? Adr_entrees : Commandes + 3 * 2 + 2;  // input 33 or command 3
    // 0xA5 gives both halves distinct non-zero values, so a lost half would show.
    Octet(o) = 0xA5;
    Ouvre();
    if (c.entree)
      Choisit(p->Select_entrees_X10, 32);
    else
      Commande(3);
    const auto avant = Image();
    Clic(C(c.panneau));
    C<QScrollBar>(c.barre)->setValue(c.house ? 1 : 16);
    const int code = Index_vers_X10(c.house ? 1 : 16);
    // Setting the house to A gives (A's code << 4) | 0x05; setting the unit to 16 gives 0xA0 |
    // (16's code).
    EXPECT_EQ(Octet(o), c.house ? (code << 4 | 0x05) : (0xA0 | code));
    EXPECT_EQ(Differences(avant), std::vector<int>{o});
  }
}

// Clicks every address label of every command and input, the three house labels and both search
// labels without moving a bar; Verifie_parcours checks that no byte changed.
TEST_F(Page_X10, UneImageQuelconqueParcourueNeChangeAucunOctet) {
  Verifie_parcours([this] {
    Ouvre();
    for (int n = 1; n <= 32; ++n) {
      Commande(n);
      Clic(p->Code_house);
      Clic(p->Code_adresse);
    }
    for (int e = 0; e < 64; ++e) {
      Choisit(p->Select_entrees_X10, e);
      Clic(p->Code_house_ent);
      Clic(p->Code_adresse_ent);
    }
    for (QLabel* l : p->House_X10_aux) Clic(l);
    Clic(p->Code_House_Search);
    Clic(p->Code_Unit_Search);
  });
}

TEST_F(Page_X10, UnReglageSurvitALEnregistrement) {
  Verifie_enregistrement(
      [this] {
        Commande(5);
        Choisit(p->Select_sorties_X10, 60);
        p->X10_ON.radios[2]->click();
        // 9 * 100 / 15 = 60, which the reopened page must show as 60%.
        p->X10_ON.varia->setValue(9);
      },
      [this] {
        Ouvre();
        Commande(5);
        EXPECT_EQ(p->Select_sorties_X10->currentIndex(), 60);
        EXPECT_TRUE(p->X10_ON.radios[2]->isChecked());
        EXPECT_EQ(p->X10_ON.val_seuil->text(), "60%");
        EXPECT_EQ(p->X10_ON.varia->value(), 9);
      });
}

// The last command's object comes back from a file, and stays its own.
TEST_F(Page_X10, LaDerniereCommandeRevientDuFichier) {
  Verifie_enregistrement(
      [this] {
        Commande(32);
        Choisit(p->Select_sorties_X10, 60);
      },
      [this] {
        Ouvre();
        // The reloaded list still holds 32 commands.
        ASSERT_EQ(p->Select_comm_X10->count(), 32);
        Commande(32);
        EXPECT_EQ(p->Select_sorties_X10->currentIndex(), 60);
        Commande(31);
        // Command 31 must not inherit command 32's object.
        EXPECT_NE(p->Select_sorties_X10->currentIndex(), 60);
      });
}
