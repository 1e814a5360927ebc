/*
 * Drives the input-assignment page through its lists and buttons and checks the configuration
 * bytes it writes. A row is chosen in one of the input lists, then a function is double-clicked in
 * the free-function list, Select_fonct_ent, whose items carry the function number under
 * Qt::UserRole. The page then stores the assignment and takes the function out of that list. Tests
 * snapshot the image with Image() before a gesture and compare it with Differences(), to show that
 * refusals, spent choices and cancelled answers write nothing. Scripted dialogue answers are
 * queued before the gesture that raises the dialogue.
 */
#include <QDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "core/Fichier_config.h"
#include "core/Noms_points.h"
#include "install_alarm/Inst_Entrees.h"
#include "support/Banc_pages.h"
#include "support/Dialogues_scriptes.h"

namespace {

// Byte offsets into the configuration image, read and written through Octet(); the tests index
// from them by row or input.
constexpr int Comptage_rapide = 34;
constexpr int Boucles = 1944;
constexpr int Affect_entrees = 2697;
constexpr int Aut_tech = 2827;
constexpr int Affect_oregon = 6849;

// The helpers below act on p, the page under test, which the fixture base provides.
class Entrees : public Banc_page<TForm_Inst_Entrees, 1, Form_Inst_Entrees> {
 protected:
  // setCurrentRow alone does not emit itemClicked in Qt, so the signal is emitted by hand to run
  // the page's click handler without a mouse event.
  static void Clique(QListWidget* l, int r) {
    l->setCurrentRow(r);
    emit l->itemClicked(l->item(r));
  }
  // Double-clicks function f in the free list; false when it is not there.
  bool Affecte(int f) {
    // Matched on the number stored under Qt::UserRole, not on the row, because rows shift as
    // functions leave and return to the list.
    for (int i = 0; i < p->Select_fonct_ent->count(); ++i)
      if (p->Select_fonct_ent->item(i)->data(Qt::UserRole).toInt() == f) {
        p->Select_fonct_ent->setCurrentRow(i);
        emit p->Select_fonct_ent->itemDoubleClicked(p->Select_fonct_ent->item(i));
        return true;
      }
    return false;
  }
  // True while function f is still offered in the free list, that is, not assigned to any input.
  bool Libre(int f) {
    for (int i = 0; i < p->Select_fonct_ent->count(); ++i)
      if (p->Select_fonct_ent->item(i)->data(Qt::UserRole).toInt() == f) return true;
    return false;
  }
  // Must match the message text exactly, trailing space included, for the queued answer to be
  // consumed.
  const QString refus =
      "Cette fonction d'entrée n'est pas affectable à l'entrée physique ou radio sélectionnée ";
};

}  // namespace

TEST_F(Entrees, AffectationPuisRetraitParLaFenetre) {
  // A fresh configuration offers 116 free functions.
  EXPECT_EQ(p->Select_fonct_ent->count(), 116);
  Clique(p->Ent_TOR, 2);
  ASSERT_TRUE(Affecte(74));
  // Row 2 of the on/off list is stored at Affect_entrees + 10, and the stored value is not the
  // function number itself: 74 gives 65.
  EXPECT_EQ(Octet(Affect_entrees + 10), 65);
  EXPECT_EQ(p->Ent_TOR->item(2)->text(), Nom_entree(74));
  EXPECT_FALSE(Libre(74));
  EXPECT_TRUE(p->Ent_TOR->selectedItems().isEmpty());
  // The choice is spent by the double-click.
  const auto avant = Image();
  // No input is chosen any more, so this double-click must leave every byte as it was.
  ASSERT_TRUE(Affecte(75));
  EXPECT_EQ(Differences(avant), std::vector<int>{});

  Clique(p->Ent_radio, 11);
  ASSERT_TRUE(Affecte(5));
  // The name is expected on row 4 although row 11 was clicked, so the shown row and the clicked
  // row differ in this list.
  EXPECT_EQ(p->Ent_radio->item(4)->text(), Nom_entree(5));
  // A radio assignment also sets the high nibble at Boucles + 32; the low nibble is masked because
  // it is not under test.
  EXPECT_EQ(Octet(Boucles + 32) & 0xF0, 0xD0);

  // All bits set, so the removal shows as a single bit cleared: 0xFF becomes 0xFB, bit 2 cleared.
  Octet(Comptage_rapide) = 0xFF;
  Clique(p->Ent_TOR, 2);
  p->RAZ_1_fonction->click();
  EXPECT_EQ(Octet(Affect_entrees + 10), 0);
  EXPECT_EQ(Octet(Comptage_rapide), 0xFB);
  EXPECT_TRUE(Libre(74));
  EXPECT_EQ(p->Ent_TOR->item(2)->text(), "");

  // The first callable is empty because the changes were made above; the second reopens the page
  // and expects the radio assignment kept and the removed one gone.
  Verifie_enregistrement([] {},
                         [&] {
                           Ouvre();
                           EXPECT_EQ(p->Ent_radio->item(4)->text(), Nom_entree(5));
                           EXPECT_FALSE(Libre(5));
                         });
}

// By keyboard: a click on an input, the arrows to the next ones, Tab through
// the other lists (which choose nothing) to the free functions, the arrows
// to a function and Enter assign it to the input chosen by the arrows.
TEST_F(Entrees, AffectationAuClavier) {
  // The window must be shown and active, or key clicks do not reach the focused list.
  f->show();
  QApplication::setActiveWindow(f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  Clique_ligne_liste(p->Ent_TOR, 0);
  // Two Down presses move from row 0 to row 2, so the same byte as in the first test,
  // Affect_entrees + 10, is expected to change.
  QTest::keyClick(p->Ent_TOR, Qt::Key_Down);
  QTest::keyClick(p->Ent_TOR, Qt::Key_Down);
  Tab_jusqua(p->Select_fonct_ent);
  QListWidget* l = p->Select_fonct_ent;
  // Bounded by count so the loop ends even if function 74 is absent. The QVariant in UserRole is
  // compared directly with 74.
  for (int i = 0;
       i < l->count() && !(l->currentItem() && l->currentItem()->data(Qt::UserRole) == 74); ++i)
    QTest::keyClick(l, Qt::Key_Down);
  const auto avant = Image();
  QTest::keyClick(l, Qt::Key_Return);
  // Exactly one byte changes; moving through the other lists with Tab chose nothing.
  EXPECT_EQ(Differences(avant), std::vector<int>{Affect_entrees + 10});
  EXPECT_EQ(Octet(Affect_entrees + 10), 65);
  EXPECT_EQ(p->Ent_TOR->item(2)->text(), Nom_entree(74));
  // The choice is spent: Enter again writes nothing.
  const auto apres = Image();
  QTest::keyClick(l, Qt::Key_Return);
  EXPECT_EQ(Differences(apres), std::vector<int>{});
}

TEST_F(Entrees, UnRefusNeChangeRienEtEffaceLaSelection) {
  // Row 9 of the Oregon list refuses function 65; the answer is queued before the double-click
  // that shows the refusal.
  Clique(p->Ent_OREGON, 9);
  const auto avant = Image();
  Dialogues().message(refus, dialogues::Ok, "Brivane");
  ASSERT_TRUE(Affecte(65));
  EXPECT_EQ(Differences(avant), std::vector<int>{});
  EXPECT_TRUE(p->Ent_OREGON->selectedItems().isEmpty());
  // Row 1 accepts the same function and stores 33 at Affect_oregon + 1.
  Clique(p->Ent_OREGON, 1);
  ASSERT_TRUE(Affecte(65));
  EXPECT_EQ(Octet(Affect_oregon + 1), 33);
}

TEST_F(Entrees, UnClicDansUneListeDeselectionneLesAutres) {
  Clique(p->Ent_anal, 1);
  // Clicking a second list clears the first list's selection. The function therefore goes to Pelso
  // row 2: the analogue byte stays 0 and both top bits are set at Aut_tech + 36.
  Clique(p->Ent_Pelso, 2);
  EXPECT_TRUE(p->Ent_anal->selectedItems().isEmpty());
  ASSERT_TRUE(Affecte(35));
  EXPECT_EQ(Octet(Affect_entrees + 1), 0);
  EXPECT_EQ(Octet(Aut_tech + 36) & 0xC0, 0xC0);
}

TEST_F(Entrees, RetirerToutesSelonLaReponse) {
  const QString question =
      "Etes vous sûr de vouloir annuler toutes les fonctions des entrées physiques ?";
  // Each answer starts from the same planted bytes, and the page is reopened so that it reads them
  // before the button is clicked.
  for (dialogues::Bouton r : {dialogues::Non, dialogues::Annuler, dialogues::Oui}) {
    Octet(Affect_entrees + 3) = 9;
    Octet(Boucles + 64) = 0x91;
    Octet(Comptage_rapide) = 0x10;
    Ouvre();
    const auto avant = Image();
    Dialogues().message(question, r, "Brivane");
    p->RAZ_toute_fonction->click();
    if (r == dialogues::Oui) {
      EXPECT_EQ(Octet(Affect_entrees + 3), 0);
      // Only the high nibble is cleared on Oui: 0x91 becomes 0x01.
      EXPECT_EQ(Octet(Boucles + 64), 0x01);
      EXPECT_EQ(Octet(Comptage_rapide), 0);
      EXPECT_EQ(p->Ent_anal->item(3)->text(), "");
      EXPECT_TRUE(Libre(9));
    } else {
      // Non and Annuler must both leave the image untouched.
      EXPECT_EQ(Differences(avant), std::vector<int>{});
    }
  }
}

TEST_F(Entrees, AideOregonEtTextesDeSurvol) {
  // The callback checks the help dialogue's content and closes it as accepted. It is queued before
  // the click that opens it.
  Dialogues().dialogue([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Informations sur les produits Oregon");
    EXPECT_TRUE(d.findChild<QPlainTextEdit*>("Memo1")->toPlainText().contains("WGR918"));
    return int(QDialog::Accepted);
  });
  p->Info_Oregon->click();
  Survole(p->Ent_Pelso);
  EXPECT_EQ(Info(), "Fonction des 16 voies détecteurs radio (Entrées Automatismes/Techniques) ");
  Survole(p->Select_fonct_ent);
  EXPECT_EQ(Info(), "Liste des fonctions d'entrée non affectées");
}

TEST_F(Entrees, ParcoursSansEcriture) {
  Verifie_parcours(
      [&] {
        Ouvre();
        // These checks only apply when the second callable has planted the values that cannot be
        // read as names.
        if (Octet(Affect_entrees + 17) == 250) EXPECT_EQ(p->Ent_TOR->item(9)->text(), "Erreur nom");
        if (Octet(Affect_oregon + 1) == 200)
          EXPECT_EQ(p->Ent_OREGON->item(1)->text(), "Erreur nom");
        for (QListWidget* l : {p->Ent_anal, p->Ent_TOR, p->Ent_radio, p->Ent_OREGON, p->Ent_Pelso})
          for (int r = 0; r < l->count(); ++r) {
            // Every row of every input list is clicked and hovered, and none of this may write a
            // byte.
            Clique(l, r);
            Survole(l);
          }
        Survole(p->Select_fonct_ent);
      },
      [] {
        Octet(Affect_entrees + 17) = 250;  // read back as 259
        Octet(Affect_oregon + 1) = 200;    // read back as 232
      });
}

// The asterisk of on/off input 1 stands beside that row.
TEST_F(Entrees, LEtoileEstACoteDeLEntreeTOR1) {
  // A fixed size and processEvents let the layout settle before the label's position is compared
  // with the row.
  f->resize(1280, 720);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  QCoreApplication::processEvents();
  auto* etoile = C<QLabel>("Etoile_TOR");
  EXPECT_TRUE(A_cote_de_la_ligne(etoile, p->Ent_TOR, 0));
  EXPECT_FALSE(etoile->toolTip().isEmpty());
}
