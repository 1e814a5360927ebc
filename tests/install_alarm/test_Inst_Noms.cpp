/*
 * Tests the names page. Selecting a row in one of its lists loads that name into Edit_nom, and
 * Enter there, Enter in the list or BitBtn1 stores it. Each name is a 13-byte slot in the image,
 * one byte per character (é is 0xE9), ended by a zero. Slot reads those bytes raw, so the tests
 * check both the stored layout and the list text. Form_Inst_Noms is null once another menu's page
 * is opened, so the fixture's p is fetched again after each reopen.
 */
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/Fichier_config.h"
#include "core/Noms_points.h"
#include "core/Texte_champ.h"
#include "install_alarm/Inst_Noms.h"
#include "kit/Pages.h"
#include "support/Banc_pages.h"
#include "support/Dialogues_scriptes.h"

namespace {

class Noms : public Banc_pages {
 protected:
  // Tab 0 must be opened before Form_Inst_Noms points at the page.
  void SetUp() override {
    Banc_pages::SetUp();
    Ouvre_onglet(0);
    p = Form_Inst_Noms;
    ASSERT_NE(p, nullptr);
  }
  // Finds a list on the page by its object name.
  QListWidget* Liste(const char* nom) { return Controle<QListWidget>(p, nom); }
  // Selects line `ligne` of a list, types `texte` over the entry box.
  void Saisit(const char* liste, int ligne, const QString& texte) {
    Liste(liste)->setCurrentRow(ligne);
    p->Edit_nom->selectAll();
    Tape(p->Edit_nom, texte);
  }
  // All 13 bytes are read, zeros and any old tail included. Latin-1 maps each byte to one
  // character, so é stays one character.
  QString Slot(int offset) {
    return QString::fromLatin1(reinterpret_cast<const char*>(Octets_config() + offset), 13);
  }
  // Must be refetched after Rouvre_onglet, which replaces the form.
  TForm_Inst_Noms* p = nullptr;
};

// "Salon été", "é" one byte, and its zero.
const std::vector<uint8_t> Salon = {'S', 'a', 'l', 'o', 'n', ' ', 0xE9, 't', 0xE9, 0};
// What the list row should show once the Salon bytes are stored.
const QString Salon_texte = QStringLiteral("Salon été");

// Typed in the entry box, stored by Enter there, Enter in the list or "OK".
const Cas_ecriture Cas_noms[] = {
    {"Edit_nom", Geste::Saisie, 0, 6865, {}, Salon, 0, Salon_texte, nullptr, "bc_filaire"},
    {"Edit_nom",
     Geste::Saisie,
     31,
     6865 + 13 * 31,
     {},
     Salon,
     0,
     Salon_texte,
     "BitBtn1",
     "bc_filaire"},
    {"Edit_nom",
     Geste::Saisie,
     31,
     7281 + 13 * 31,
     {},
     Salon,
     0,
     Salon_texte,
     "tech_autom",
     "tech_autom"},
    {"Edit_nom", Geste::Saisie, 23, 7697 + 13 * 23, {}, Salon, 0, Salon_texte, nullptr, "Aux"},
    {"Edit_nom",
     Geste::Saisie,
     5,
     7697 + 13 * 29,
     {},
     Salon,
     0,
     Salon_texte,
     nullptr,
     "Aux2"},  // output 30
    {"Edit_nom",
     Geste::Saisie,
     7,
     8321 + 13 * 7,
     {},
     Salon,
     0,
     Salon_texte,
     "BitBtn1",
     "sonde_temp"},
    {"Edit_nom", Geste::Saisie, 2, 8425 + 13 * 2, {}, Salon, 0, Salon_texte, "groupe", "groupe"},
    {"Edit_nom", Geste::Saisie, 3, 8529 + 13 * 3, {}, Salon, 0, Salon_texte, nullptr, "cumulus"},
};

}  // namespace

TEST_F(Noms, ChaqueListeEcritSonLibelleEtSaLigne) {
  Verifie_ecritures(
      Cas_noms,
      [this](const Cas_ecriture& c) {
        // c.fiche is the row to select in the list named by c.selection.
        Liste(c.selection)->setCurrentRow(c.fiche);
        return p;
      },
      [this](QWidget*, const Cas_ecriture& c) {
        // After the write, the chosen row shows the new name.
        EXPECT_EQ(Liste(c.selection)->item(c.fiche)->text(), c.texte);
      });
}

TEST_F(Noms, LongueurEtCaracteresDesNoms) {
  // Twelve characters fill bytes 0-11 and put the zero in byte 12.
  Saisit("Aux2", 5, "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(p->Edit_nom->text(), "ABCDEFGHIJKL");
  QTest::keyClick(p->Edit_nom, Qt::Key_Return);
  // The explicit length 13 keeps the trailing zero in the compared string.
  EXPECT_EQ(Slot(7697 + 13 * 29), QString::fromLatin1("ABCDEFGHIJKL\0", 13));

  // A shorter name keeps the old tail after its zero and reads as the shorter one.
  Saisit("Aux2", 5, "xy");
  QTest::keyClick(p->Edit_nom, Qt::Key_Return);
  // Only "xy" and a zero are written, so DEFGHIJKL from the longer name stays in bytes 3 to 11.
  EXPECT_EQ(Slot(7697 + 13 * 29), QString::fromLatin1("xy\0DEFGHIJKL\0", 13));
  // Libelle stops at the first zero. Row 5 of the second output list is output 30 (24 + 5 + 1).
  EXPECT_EQ(Libelle(Config_centrale.Noms_universelles, 30), "xy");

  // A character the code page lacks cannot be typed, nor stored.
  const auto avant = Image();
  Saisit("bc_filaire", 0, "Ω");
  EXPECT_EQ(p->Edit_nom->text(), "");
  // setText skips the typing filter; the button must still refuse to store the character.
  p->Edit_nom->setText("AΩ");
  p->BitBtn1->click();
  EXPECT_TRUE(Differences(avant).empty());
  EXPECT_EQ(p->bc_filaire->item(0)->text(), "");
}

TEST_F(Noms, RienNEstEcritSansSelectionNiPourLesUnitesDeportees) {
  const auto avant = Image();
  // With no row selected the entry box is disabled, and neither the button nor Enter in a list may
  // store the text set below.
  EXPECT_FALSE(p->Edit_nom->isEnabled());
  p->Edit_nom->setText("Cuisine");
  p->BitBtn1->click();
  QTest::keyClick(p->Aux, Qt::Key_Return);
  EXPECT_TRUE(Differences(avant).empty());
  EXPECT_TRUE(p->UD->isHidden());
  EXPECT_EQ(p->UD->count(), 0);
  EXPECT_EQ(Controle<QListWidget>(p, "Num_UD")->count(), 0);
}

TEST_F(Noms, OuvrirEtParcourirNeChangeRienEtMontreLesNoms) {
  Ecrit_texte(Config_centrale.Noms_universelles + 13 * 29, 13, "Portail");
  Ecrit_texte(Config_centrale.Noms_boucles, 13, "Entrée");
  // The page is reopened so that it reads the planted names.
  Rouvre_onglet(0);
  p = Form_Inst_Noms;
  const auto avant = Image();
  EXPECT_EQ(p->Aux2->item(5)->text(), "Portail");
  EXPECT_EQ(p->bc_filaire->item(0)->text(), "Entrée");

  for (const char* nom :
       {"bc_filaire", "tech_autom", "Aux", "Aux2", "sonde_temp", "groupe", "cumulus"}) {
    QListWidget* l = Liste(nom);
    for (int i = 0; i < l->count(); ++i) l->setCurrentRow(i);
    // Clicking then Enter without typing stores the same name again.
    QTest::keyClick(l, Qt::Key_Return);
    EXPECT_EQ(p->Edit_nom->text(), l->item(l->count() - 1)->text());
  }
  EXPECT_TRUE(Differences(avant).empty());
  // Selecting an item clears the other lists and colours the entry box.
  EXPECT_EQ(p->Aux2->currentRow(), -1);
  // The entry box takes its colour from the last list selected.
  EXPECT_EQ(p->Edit_nom->palette().color(QPalette::Base),
            p->cumulus->palette().color(QPalette::Base));
}

TEST_F(Noms, ParcourirLesListesNEcritRien) {
  Verifie_parcours([this] {
    Rouvre_onglet(0);
    p = Form_Inst_Noms;
    ASSERT_NE(p, nullptr);
    for (const char* nom :
         {"bc_filaire", "tech_autom", "Aux", "Aux2", "sonde_temp", "groupe", "cumulus"}) {
      QListWidget* l = Liste(nom);
      for (int i = 0; i < l->count(); ++i) l->setCurrentRow(i);
    }
  });
}

TEST_F(Noms, ColonnesDeNumeros) {
  struct {
    const char* liste;
    int lignes;
    const char* premier;
    const char* dernier;
  } const cas[] = {{"bc_filaire", 32, "1 :", "32 :"}, {"tech_autom", 32, "1 :", "32 :"},
                   {"Aux", 24, "1 :", "24 :"},        {"Aux2", 24, "25 :", "48 :"},
                   {"sonde_temp", 8, "1 :", "8 :"},   {"groupe", 8, "1 :", "8 :"},
                   {"cumulus", 4, "1 :", "4 :"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.liste);
    // Each list has a number column named "Num_" plus its own name; the second output list counts
    // from 25 to 48.
    auto* n = Controle<QListWidget>(p, QStringLiteral("Num_") + c.liste);
    EXPECT_EQ(Liste(c.liste)->count(), c.lignes);
    ASSERT_EQ(n->count(), c.lignes);
    EXPECT_EQ(n->item(0)->text(), c.premier);
    EXPECT_EQ(n->item(c.lignes - 1)->text(), c.dernier);
  }
}

TEST_F(Noms, TextesDeSurvolEtBiseaux) {
  Survole(p->Aux2);
  // Hover text is shown in the main window's information line, and the frame under the pointer
  // turns sunken.
  EXPECT_EQ(f->fenetre_info->text(), "Nom des 48 sorties universelles sur 12 caractères");
  EXPECT_EQ(p->Liste->frameShadow(), QFrame::Sunken);
  Survole(p->tech_autom);
  EXPECT_EQ(f->fenetre_info->text(), "Nom des 32 entrées d'automatisme/surveillance technique");
  Survole(p->Saisie);
  EXPECT_EQ(f->fenetre_info->text(), "Taper le nom sélectionné sur 12 caractères puis ENTER");
  EXPECT_EQ(p->Saisie->frameShadow(), QFrame::Sunken);
  EXPECT_EQ(p->Liste->frameShadow(), QFrame::Plain);
  Survole(p);
  EXPECT_EQ(f->fenetre_info->text(), "");
  EXPECT_EQ(p->Saisie->frameShadow(), QFrame::Plain);
}

TEST_F(Noms, LesLiensOuvrentLesPagesDuMenuUtilisation) {
  QTest::mouseClick(Controle(p, "Rac_Scenario"), Qt::LeftButton);
  // The link switches to the Utilisation menu and opens another page, after which the names form
  // no longer exists.
  EXPECT_TRUE(f->RadioButton_Util->isChecked());
  EXPECT_EQ(f->PageControl1->currentIndex(), 6);
  EXPECT_EQ(Page_active, 19);
  EXPECT_EQ(Form_Inst_Noms, nullptr);

  f->RadioButton_Inst->click();
  // Going back to the installation menu creates the form again, so it is looked up afresh.
  ASSERT_NE(Form_Inst_Noms, nullptr);
  QTest::mouseClick(Controle(Form_Inst_Noms, "Rac_Ctrl_Acces"), Qt::LeftButton);
  EXPECT_EQ(f->PageControl1->currentIndex(), 4);
  EXPECT_EQ(Page_active, 14);
}

TEST_F(Noms, UnNomResteApresEnregistrementEtReouverture) {
  Verifie_enregistrement(
      [this] {
        Saisit("Aux2", 5, "Portail");
        QTest::keyClick(p->Edit_nom, Qt::Key_Return);
      },
      [this] {
        EXPECT_EQ(Libelle(Config_centrale.Noms_universelles, 30), "Portail");
        Rouvre_onglet(0);
        EXPECT_EQ(Form_Inst_Noms->Aux2->item(5)->text(), "Portail");
      });
}

// A name typed without Enter is not lost when the main window closes: the
// prompt offers to save and the file holds it.
TEST_F(Noms, UnNomTapeSansEntreeEstGardeALaFermeture) {
  // The temporary directory and the file in it are removed when the test ends.
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("noms.fcv"));
  Liste("Aux2")->setCurrentRow(5);
  p->Edit_nom->setFocus();
  p->Edit_nom->selectAll();
  Tape(p->Edit_nom, "Portail");
  // Without Enter the typed name is not stored yet.
  EXPECT_EQ(Libelle(Config_centrale.Noms_universelles, 30), "");
  // The save prompt is answered Oui, and the save dialogue then receives the path.
  Dialogues()
      .message("Voulez vous sauvegarder avant la fermeture ?", dialogues::Oui)
      .enregistrer(chemin);
  EXPECT_TRUE(f->close());
  // Every scripted answer must have been used, which proves that the prompt appeared.
  EXPECT_TRUE(Dialogues().tout_consomme());
  Reinitialise_config_centrale();
  ASSERT_TRUE(Lit_fichier_config(chemin));
  EXPECT_EQ(Libelle(Config_centrale.Noms_universelles, 30), "Portail");
}
