// A name typed beside a list is kept however the edit is left but Escape,
// in the record that was chosen while typing, and the edit is reached by
// Tab from its list: on the names page, the access users and the scenarios.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "core/Config_centrale.h"
#include "core/Fichier_config.h"
#include "core/Texte_champ.h"
#include "install_alarm/Inst_Noms.h"
#include "kit/Pages.h"
#include "support/Banc_pages.h"
#include "support/Dialogues_scriptes.h"

namespace {

// A list or combo box whose chosen item is named in `Edit_nom` beside it:
// item `ligne` is named, item `ligne` + 1 is chosen afterwards.
struct Cas_nom {
  const char* nom;
  bool installation;
  int onglet;
  const char* liste;
  int ligne;
  int libelle;          // offset of the Libelle of item `ligne`
  int libelle_suivant;  // and of item `ligne` + 1
};

const Cas_nom Cas_noms[] = {
    {"boucle 3", true, 0, "bc_filaire", 2, 6865 + 13 * 2, 6865 + 13 * 3},
    {"sortie 30", true, 0, "Aux2", 5, 7697 + 13 * 29, 7697 + 13 * 30},
    {"groupe 7", true, 0, "groupe", 6, 8425 + 13 * 6, 8425 + 13 * 7},
    {"cumulus 3", true, 0, "cumulus", 2, 8529 + 13 * 2, 8529 + 13 * 3},
    // The last user of the first table, then the first of the second.
    {"utilisateur 48", false, 4, "Select_Util", 47, 8581 + 13 * 47, 96},
    {"utilisateur 60", false, 4, "Select_Util", 59, 96 + 13 * 11, 96 + 13 * 12},
    {"scénario 47", false, 6, "indice_scenario", 46, 9205 + 13 * 46, 9205 + 13 * 47},
};

// How the edit is left once the name is typed.
enum class Sortie {
  Clic_autre,   // a click on the next item
  Fleche,       // Shift+Tab back to the list, then the Down key
  Tab,          // Tab to the next control
  Onglet_menu,  // a click on another tab of the page's menu
  Autre_menu,   // a click on the other menu's button
  Fermeture,    // the page's window closed
  Enregistrer,  // the tool bar's save button
  Nouveau,      // the tool bar's "new" button, saving first
  Echap,        // Escape, then Tab: nothing stored
};

const char* Nom_sortie(Sortie s) {
  switch (s) {
    case Sortie::Clic_autre:
      return "ClicAutre";
    case Sortie::Fleche:
      return "Fleche";
    case Sortie::Tab:
      return "Tab";
    case Sortie::Onglet_menu:
      return "OngletMenu";
    case Sortie::Autre_menu:
      return "AutreMenu";
    case Sortie::Fermeture:
      return "Fermeture";
    case Sortie::Enregistrer:
      return "Enregistrer";
    case Sortie::Nouveau:
      return "Nouveau";
    case Sortie::Echap:
      return "Echap";
  }
  return "";
}

// The main window shown and active: the focus moves as a user's keys and
// clicks move it.
class Noms_clavier : public Banc_pages {
 protected:
  void SetUp() override {
    Banc_pages::SetUp();
    f->resize(1366, 768);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  }

  // Item `ligne` of a list chosen by a click on it.
  static void Clique_ligne(QListWidget* l, int ligne) { Clique_ligne_liste(l, ligne); }
  // Item `ligne` of a combo box chosen as with the mouse: a click opens its
  // list, which picks the item.
  static void Clique_ligne(QComboBox* c, int ligne) {
    QTest::mouseClick(c, Qt::LeftButton);
    QAbstractItemView* vue = c->view();
    ASSERT_TRUE(vue->isVisible());
    vue->setCurrentIndex(c->model()->index(ligne, 0));
    QTest::keyClick(vue, Qt::Key_Return);
    ASSERT_FALSE(vue->isVisible());
  }
  static void Clique(QWidget* liste, int ligne) {
    if (auto* l = qobject_cast<QListWidget*>(liste)) Clique_ligne(l, ligne);
    if (auto* c = qobject_cast<QComboBox*>(liste)) Clique_ligne(c, ligne);
  }
};

class Noms_saisis : public Noms_clavier, public testing::WithParamInterface<Sortie> {
 protected:
  // The page opened by a click on its tab, as a user opens it again.
  QWidget* Ouvre(const Cas_nom& c) {
    QAbstractButton* menu = c.installation ? f->RadioButton_Inst : f->RadioButton_Util;
    QTabBar* onglets = c.installation ? f->PageControl2 : f->PageControl1;
    if (!menu->isChecked()) menu->click();
    QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(c.onglet).center());
    Mises_en_page_faites();
    return Fenetre_page(Page_active);
  }

  // What item `ligne` of the list shows.
  static QString Texte_ligne(QWidget* liste, int ligne) {
    if (auto* l = qobject_cast<QListWidget*>(liste)) return l->item(ligne)->text();
    if (auto* c = qobject_cast<QComboBox*>(liste)) return c->itemText(ligne);
    return {};
  }
};

}  // namespace

TEST_P(Noms_saisis, LeNomTapeVaAuBonEnregistrement) {
  const Sortie s = GetParam();
  QTemporaryDir dossier;
  for (const Cas_nom& c : Cas_noms) {
    SCOPED_TRACE(c.nom);
    Ferme_page_active();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Reinitialise_config_centrale();
    // A longer name before: the new one keeps the tail after its zero.
    Ecrit_texte(Octets_config() + c.libelle, 13, "Ancien nom");
    Ecrit_texte(Octets_config() + c.libelle_suivant, 13, "Voisin");
    Memorise_somme_config();  // unchanged until the name is stored
    const auto avant = Image();

    QWidget* page = Ouvre(c);
    ASSERT_NE(page, nullptr);
    QWidget* liste = Controle(page, c.liste);
    auto* edit = Controle<QLineEdit>(page, "Edit_nom");
    ASSERT_TRUE(liste && edit);
    Clique(liste, c.ligne);
    // Tab from the list reaches the name of the item chosen, all selected.
    ASSERT_TRUE(liste->hasFocus());
    QTest::keyClick(liste, Qt::Key_Tab);
    ASSERT_TRUE(edit->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
    EXPECT_EQ(edit->text(), "Ancien nom");
    EXPECT_EQ(edit->selectedText(), "Ancien nom");
    QTest::keyClicks(edit, "Cuisine");
    EXPECT_EQ(Lit_texte(Octets_config() + c.libelle, 13), "Ancien nom");

    const QString chemin = dossier.filePath(QStringLiteral("noms.fcv"));
    switch (s) {
      case Sortie::Clic_autre:
        Clique(liste, c.ligne + 1);
        EXPECT_EQ(edit->text(), "Voisin");
        break;
      case Sortie::Fleche:
        QTest::keyClick(edit, Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_TRUE(liste->hasFocus());
        QTest::keyClick(liste, Qt::Key_Down);
        EXPECT_EQ(edit->text(), "Voisin");
        break;
      case Sortie::Tab:
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_FALSE(edit->hasFocus());
        break;
      case Sortie::Onglet_menu: {
        QTabBar* b = c.installation ? f->PageControl2 : f->PageControl1;
        const int autre = c.installation ? 3 : 8;  // the loops; the supervision window
        QTest::mouseClick(b, Qt::LeftButton, {}, b->tabRect(autre).center());
        ASSERT_EQ(b->currentIndex(), autre);
        break;
      }
      case Sortie::Autre_menu:
        QTest::mouseClick(c.installation ? f->RadioButton_Util : f->RadioButton_Inst,
                          Qt::LeftButton);
        break;
      case Sortie::Fermeture:
        qobject_cast<QMdiSubWindow*>(page->parentWidget())->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Fenetre_page(Page_active), nullptr);
        break;
      case Sortie::Enregistrer:
        Config_sans_nom = 1;  // the save asks where
        Dialogues().enregistrer(chemin);
        QTest::mouseClick(f->FileSaveBtn, Qt::LeftButton);
        EXPECT_TRUE(Dialogues().tout_consomme());
        EXPECT_TRUE(edit->hasFocus());
        Reinitialise_config_centrale();
        ASSERT_TRUE(Lit_fichier_config(chemin));
        break;
      case Sortie::Nouveau:
        Config_sans_nom = 1;
        Dialogues()
            .message("Voulez-vous sauvegarder la configuration actuelle?", dialogues::Oui)
            .enregistrer(chemin);
        QTest::mouseClick(f->FileNewBtn, Qt::LeftButton);
        EXPECT_TRUE(Dialogues().tout_consomme());
        ASSERT_TRUE(Lit_fichier_config(chemin));
        break;
      case Sortie::Echap:
        QTest::keyClick(edit, Qt::Key_Escape);
        EXPECT_EQ(edit->text(), "Ancien nom");
        QTest::keyClick(edit, Qt::Key_Tab);
        break;
    }

    // Only the name of the item chosen while typing changed.
    if (s == Sortie::Echap) {
      EXPECT_EQ(Differences(avant), std::vector<int>{});
    } else {
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(Octets_config() + c.libelle), 13),
                std::string("Cuisine\0om\0\0\0", 13));
      for (int o : Differences(avant)) EXPECT_TRUE(o >= c.libelle && o < c.libelle + 13) << o;
    }
    EXPECT_EQ(Lit_texte(Octets_config() + c.libelle_suivant, 13), "Voisin");

    // The page opened again shows it.
    Ferme_page_active();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    page = Ouvre(c);
    ASSERT_NE(page, nullptr);
    const QString nom = s == Sortie::Echap ? "Ancien nom" : "Cuisine";
    EXPECT_TRUE(Texte_ligne(Controle(page, c.liste), c.ligne).endsWith(nom))
        << Texte_ligne(Controle(page, c.liste), c.ligne).toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Sorties, Noms_saisis,
                         testing::Values(Sortie::Clic_autre, Sortie::Fleche, Sortie::Tab,
                                         Sortie::Onglet_menu, Sortie::Autre_menu, Sortie::Fermeture,
                                         Sortie::Enregistrer, Sortie::Nouveau, Sortie::Echap),
                         [](const testing::TestParamInfo<Sortie>& i) {
                           return std::string(Nom_sortie(i.param));
                         });

// Tab through the names page's lists before any choice goes from list to
// list and chooses nothing; once an item is chosen, Tab from its list goes
// to the name, Tab from the name on to "OK" and the next list, and Shift+Tab
// from the name back to its list.
TEST_F(Noms_clavier, LaTabulationVaDeLaListeChoisieAuNom) {
  f->RadioButton_Inst->click();
  emit f->PageControl2->tabBarClicked(0);
  TForm_Inst_Noms* p = Form_Inst_Noms;
  ASSERT_NE(p, nullptr);
  const auto avant = Image();

  p->bc_filaire->setFocus(Qt::TabFocusReason);
  for (QListWidget* l : {p->tech_autom, p->Aux, p->Aux2}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), l);
    EXPECT_TRUE(l->selectedItems().isEmpty());
  }
  EXPECT_EQ(p->Genre_choisi, -1);
  EXPECT_FALSE(p->Edit_nom->isEnabled());

  // Space chooses the item the keys start from: output 25.
  QTest::keyClick(p->Aux2, Qt::Key_Space);
  EXPECT_EQ(p->Index_choisi, 0);
  EXPECT_TRUE(p->Edit_nom->isEnabled());
  QTest::keyClick(p->Aux2, Qt::Key_Tab);
  EXPECT_TRUE(p->Edit_nom->hasFocus());
  QTest::keyClick(p->Edit_nom, Qt::Key_Tab);
  EXPECT_TRUE(p->BitBtn1->hasFocus());
  QTest::keyClick(p->BitBtn1, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), p->sonde_temp);
  QTest::keyClick(p->sonde_temp, Qt::Key_Tab, Qt::ShiftModifier);
  QTest::keyClick(p->BitBtn1, Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_TRUE(p->Edit_nom->hasFocus());
  QTest::keyClick(p->Edit_nom, Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), p->Aux2);
  // Browsing by the keys wrote nothing.
  EXPECT_EQ(Differences(avant), std::vector<int>{});
}

// Choosing an item of another list keeps the name typed for the item of the
// first one, and shows the other's name.
TEST_F(Noms_clavier, UnNomGardeEnChoisissantUneAutreListe) {
  f->RadioButton_Inst->click();
  emit f->PageControl2->tabBarClicked(0);
  TForm_Inst_Noms* p = Form_Inst_Noms;
  ASSERT_NE(p, nullptr);
  Ecrit_texte(Config_centrale.Noms_aut_tech + 13 * 3, 13, "Arrosage");
  p->Aux2->setCurrentRow(5);  // output 30
  p->Aux2->setFocus();
  QTest::keyClick(p->Aux2, Qt::Key_Tab);
  QTest::keyClicks(p->Edit_nom, "Portail");
  const auto avant = Image();
  Clique_ligne(p->tech_autom, 3);
  EXPECT_EQ(Lit_texte(Config_centrale.Noms_universelles + 13 * 29, 13), "Portail");
  EXPECT_EQ(p->Aux2->item(5)->text(), "Portail");
  for (int o : Differences(avant)) EXPECT_TRUE(o >= 7697 + 13 * 29 && o < 7697 + 13 * 30) << o;
  EXPECT_EQ(p->Edit_nom->text(), "Arrosage");
  EXPECT_TRUE(p->Aux2->selectedItems().isEmpty());
}
