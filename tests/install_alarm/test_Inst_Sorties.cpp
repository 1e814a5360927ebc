/*
 * Tests of the output-assignment page, driven through the page's own list signals. The Sorties
 * fixture opens the page and exposes it as p. Its helpers stand in for a click on an output row
 * and a double-click on a function row. Most tests take an Image() snapshot and then use
 * Differences to check which config offsets a gesture changed. Expected refusal dialogs are
 * scripted with Dialogues() before the gesture that raises them, and tout_consomme then confirms
 * each one was shown.
 */
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

#include "core/Noms_points.h"
#include "install_alarm/Inst_Sorties.h"
#include "support/Banc_pages.h"
#include "support/Dialogues_scriptes.h"

namespace {

// The 40 output bytes start here. Bytes +0 to +7 hold direct rows 0 to 7, and K7M block b, row r,
// sits at +8 + 4*(b-1) + r. For example, block 8, row 3 is 2715+8+28+3 = 2754.
constexpr int Affect_sorties = 2715;
// Bit 0 of this byte follows the K7M_secteur box.
constexpr int Options_signalisation = 6042;

class Sorties : public Banc_page<TForm_Inst_Sorties, 2, Form_Inst_Sorties> {
 protected:
  // The user clicks row `r` of output list `l`.
  static void Clique(QListWidget* l, int r) {
    // setCurrentRow does not emit itemClicked, which Qt sends only for real mouse clicks. The
    // signal is emitted by hand so the page's click handler runs.
    l->setCurrentRow(r);
    emit l->itemClicked(l->item(r));
  }
  // Output list: 0 the direct outputs, b the K7M block b.
  QListWidget* Liste(int b) { return b == 0 ? p->Sortie_directe : p->Sortie_K7M[b - 1]; }
  // Function code c sits at row c-1, so code 154 selects row 153. Assignment happens on the
  // double-click signal, which is emitted explicitly for the same reason as in Clique.
  void Affecte(int code) {
    p->Select_fonct_sort->setCurrentRow(code - 1);
    emit p->Select_fonct_sort->itemDoubleClicked(p->Select_fonct_sort->currentItem());
  }
};

struct Cas_affectation {
  int bloc, ligne, code;
  // Worked from the tables: bloc 0, ligne 4 gives 2715+4 = 2719, and bloc 3, ligne 2 gives
  // 2715+8+8+2 = 2733.
  int octet;          // offset written, -1 when refused
  const char* refus;  // message of the refusal
  // Expected title of the refusal dialog, matched together with its text.
  const char* titre;
};

const Cas_affectation Cas[] = {
    {0, 4, 154, 2719, nullptr, nullptr},
    {2, 1, 154, -1, "Cette fonction de sortie n'est affectable qu'aux sorties directes",
     "Oxlo Control"},
    {0, 0, 160, -1,
     "Cette fonction de sortie n'est affectable qu'aux sorties directes des unités déportées",
     "Brivane"},
    {1, 0, 161, -1,
     "Cette fonction de sortie n'est affectable qu'aux sorties directes des unités déportées",
     "Brivane"},
    {0, 0, 92, 2715, nullptr, nullptr},
    {1, 0, 92, 2723, nullptr, nullptr},
    {8, 3, 151, 2754, nullptr, nullptr},
    {3, 2, 1, 2733, nullptr, nullptr},
};

}  // namespace

TEST_F(Sorties, AffectationEcritLOctetOuRefuse) {
  for (const Cas_affectation& c : Cas) {
    SCOPED_TRACE("bloc " + std::to_string(c.bloc) + " code " + std::to_string(c.code));
    // Fills 41 bytes, one past the outputs, with code 7. A refused case can then be checked by its
    // row still showing Nom_sortie(7).
    for (int o = Affect_sorties; o < Affect_sorties + 41; ++o) Octet(o) = 7;
    Ouvre();
    const auto avant = Image();
    Clique(Liste(c.bloc), c.ligne);
    // The refusal is scripted before Affecte, because the dialog opens inside the double-click
    // handler and is answered with Ok.
    if (c.refus) Dialogues().message(c.refus, dialogues::Ok, c.titre);
    Affecte(c.code);
    EXPECT_TRUE(Dialogues().tout_consomme());
    const auto d = Differences(avant);
    if (c.octet < 0) {
      EXPECT_EQ(d, std::vector<int>{});
      EXPECT_EQ(Liste(c.bloc)->item(c.ligne)->text(), Nom_sortie(7));
    } else {
      EXPECT_EQ(d, std::vector<int>{c.octet});
      EXPECT_EQ(Octet(c.octet), c.code);
      EXPECT_EQ(Liste(c.bloc)->item(c.ligne)->text(), Nom_sortie(c.code));
    }
    // The choice is spent: a second double-click writes nothing.
    EXPECT_TRUE(Liste(c.bloc)->selectedItems().isEmpty());
    const auto apres = Image();
    // Code 3 is double-clicked with no output selected, so the snapshot taken after the first
    // assignment must stay unchanged.
    Affecte(3);
    EXPECT_EQ(Differences(apres), std::vector<int>{});
  }
}

TEST_F(Sorties, UnClicDansUneListeDeselectionneLesAutres) {
  // Selecting a row in a K7M list clears the direct list. Code 10 therefore lands on block 5, row
  // 1 (offset 2715+8+16+1 = 2740), and direct row 2 is left untouched.
  Clique(p->Sortie_directe, 2);
  Clique(p->Sortie_K7M[4], 1);
  EXPECT_TRUE(p->Sortie_directe->selectedItems().isEmpty());
  Affecte(10);
  EXPECT_EQ(Octet(Affect_sorties + 8 + 16 + 1), 10);
  EXPECT_EQ(Octet(Affect_sorties + 2), 0);
}

// By keyboard: a click on an output, an arrow to the next, Tab to the
// functions, the arrows to one and Enter assign it there.
TEST_F(Sorties, AffectationAuClavier) {
  f->show();
  // Key clicks reach the focused widget only once the window is active.
  QApplication::setActiveWindow(f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  Clique_ligne_liste(p->Sortie_K7M[1], 0);
  // Down moves from row 0 to row 1 of block 2, so the target is 2715+8+4+1.
  QTest::keyClick(p->Sortie_K7M[1], Qt::Key_Down);
  Tab_jusqua(p->Select_fonct_sort);
  // Nine Down presses from row 0 reach row 9, which is function code 10.
  for (int i = 0; i < 9; ++i) QTest::keyClick(p->Select_fonct_sort, Qt::Key_Down);
  ASSERT_EQ(p->Select_fonct_sort->currentRow(), 9);
  const auto avant = Image();
  QTest::keyClick(p->Select_fonct_sort, Qt::Key_Enter);
  EXPECT_EQ(Differences(avant), std::vector<int>{Affect_sorties + 8 + 4 + 1});
  EXPECT_EQ(Octet(Affect_sorties + 8 + 4 + 1), 10);
}

TEST_F(Sorties, RetirerUneAffectationVideLOctetChoisi) {
  Octet(Affect_sorties + 8 + 5) = 40;
  Octet(Affect_sorties + 8 + 6) = 41;
  Ouvre();
  // With no output selected, Raz1 leaves the byte alone.
  p->Raz1->click();  // nothing chosen
  EXPECT_EQ(Octet(Affect_sorties + 8 + 5), 40);
  // Block 2, row 1 is offset 2715+8+5. Its neighbour at +6 must keep 41, and the row text must
  // become empty.
  Clique(p->Sortie_K7M[1], 1);
  p->Raz1->click();
  EXPECT_EQ(Octet(Affect_sorties + 8 + 5), 0);
  EXPECT_EQ(Octet(Affect_sorties + 8 + 6), 41);
  EXPECT_EQ(p->Sortie_K7M[1]->item(1)->text(), "");
}

TEST_F(Sorties, RetirerToutesSelonLaReponse) {
  const QString question =
      "Etes vous sûr de vouloir annuler toutes les fonctions des sorties physiques ?";
  for (dialogues::Bouton r : {dialogues::Non, dialogues::Annuler, dialogues::Oui}) {
    for (int o = Affect_sorties; o < Affect_sorties + 41; ++o) Octet(o) = 9;
    Ouvre();
    const auto avant = Image();
    // Each answer is scripted in turn. Only Oui clears the 40 output bytes, 2715 to 2754, while
    // byte 2755, just past them, keeps 9 in every case.
    Dialogues().message(question, r, "Brivane");
    p->Raz->click();
    std::vector<int> attendu;
    if (r == dialogues::Oui)
      for (int o = Affect_sorties; o < Affect_sorties + 40; ++o) attendu.push_back(o);
    EXPECT_EQ(Differences(avant), attendu);
    EXPECT_EQ(Octet(2755), 9);
  }
}

TEST_F(Sorties, CaseK7MNeChangeQueLeBit0) {
  // Starting from 0xFF shows that the box toggles only bit 0 (0xFF to 0xFE and back) and leaves
  // the other seven bits alone.
  Octet(Options_signalisation) = 0xFF;
  Ouvre();
  EXPECT_TRUE(p->K7M_secteur->isChecked());
  p->K7M_secteur->click();
  EXPECT_EQ(Octet(Options_signalisation), 0xFE);
  p->K7M_secteur->click();
  EXPECT_EQ(Octet(Options_signalisation), 0xFF);
}

TEST_F(Sorties, ParcoursSansEcriture) {
  Verifie_parcours(
      [&] {
        Ouvre();
        if (Octet(Affect_sorties) == 250)
          EXPECT_EQ(p->Sortie_directe->item(0)->text(), "Erreur nom");
        // b runs from 0 to 8, covering the direct list and K7M blocks 1 to 8.
        for (int b = 0; b <= 8; ++b)
          for (int r = 0; r < Liste(b)->count(); ++r) Clique(Liste(b), r);
        Survole(p->Select_fonct_sort);
        EXPECT_EQ(Info(), "Liste des fonctions disponibles pour les sorties");
      },
      [] { Octet(Affect_sorties) = 250; });
}

// The asterisks of direct outputs 1 and 2 stand beside those rows.
TEST_F(Sorties, LesEtoilesSontACoteDesSortiesDirectes1Et2) {
  // The window is given a size, shown and allowed to process its events, so layout geometry exists
  // before the label positions are compared.
  f->resize(1280, 720);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  QCoreApplication::processEvents();
  EXPECT_TRUE(A_cote_de_la_ligne(C<QLabel>("Etoile_1"), p->Sortie_directe, 0));
  EXPECT_TRUE(A_cote_de_la_ligne(C<QLabel>("Etoile_2"), p->Sortie_directe, 1));
}
