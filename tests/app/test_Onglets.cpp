// The page menus on a screen 1366 pixels wide: every tab in sight, and a click
// on the chosen tab bringing its window to the front.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cstring>
#include <functional>
#include <ostream>
#include <vector>

#include "app/Accueil.h"
#include "app/Demarrage.h"
#include "app/Main.h"
#include "kit/Pages.h"
#include "screens/Ecran_Perso.h"
#include "screens/Ecrans_exemple.h"
#include "screens/Exploit_Perso.h"
#include "screens/Util_Dessins.h"
#include "supervision/Exploitation.h"
#include "support/Dialogues_scriptes.h"

namespace {

class Onglets : public testing::Test {
 protected:
  void SetUp() override {
    f = Cree_fenetres_depart();
    f->resize(1366, 768);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  }
  void TearDown() override { Detruit_fenetres_depart(); }
  // Another window in front: Ctrl+Tab at the first `tour` (it goes to the
  // window active before), the area's next window after.
  void Fenetre_suivante(int tour) {
    if (tour == 0) {
      QTest::keyClick(f->Zone_mdi()->currentSubWindow(), Qt::Key_Tab, Qt::ControlModifier);
      QTest::keyRelease(f->Zone_mdi()->currentSubWindow(), Qt::Key_Control);
    } else {
      f->Zone_mdi()->activateNextSubWindow();
    }
    QCoreApplication::processEvents();
  }
  // The sub-window in front of the others.
  QWidget* Devant() const {
    const auto l = f->Zone_mdi()->subWindowList(QMdiArea::StackingOrder);
    return l.isEmpty() ? nullptr : l.last()->widget();
  }
  // Tab (or Shift+Tab) from the focus on until it is on `repere`: the
  // controls met on the way. Every step leaves `devant` in front and the
  // chosen tabs as they were, the focus in sight: on the main window's own
  // controls or in `devant`.
  std::vector<QWidget*> Tour(Qt::Key touche, QWidget* devant, QWidget* repere) {
    const int installation = f->PageControl2->currentIndex();
    const int utilisation = f->PageControl1->currentIndex();
    std::vector<QWidget*> l;
    for (int i = 0; i < 300; ++i) {
      QTest::keyClick(QApplication::focusWidget(), touche);
      QWidget* w = QApplication::focusWidget();
      EXPECT_NE(w, nullptr);
      if (!w) break;
      EXPECT_EQ(Devant(), devant) << i;
      EXPECT_EQ(f->PageControl2->currentIndex(), installation);
      EXPECT_EQ(f->PageControl1->currentIndex(), utilisation);
      EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
      EXPECT_TRUE(f->isAncestorOf(w));
      EXPECT_TRUE(!f->Zone_mdi()->isAncestorOf(w) || devant->isAncestorOf(w))
          << w->objectName().toStdString();
      if (w == repere) return l;
      l.push_back(w);
    }
    ADD_FAILURE() << "Tab ne revient pas à " << repere->objectName().toStdString();
    return l;
  }
  // How often a round from a control of the main window's own goes between
  // those and the controls of `devant`: 2 when they come in one run.
  static int Passages(const std::vector<QWidget*>& tour, QWidget* devant) {
    std::vector<bool> dedans = {false};  // where the round starts
    for (QWidget* w : tour) dedans.push_back(devant->isAncestorOf(w));
    int n = 0;
    for (size_t i = 0; i < dedans.size(); ++i) n += dedans[i] != dedans[(i + 1) % dedans.size()];
    return n;
  }
  TMainForm* f = nullptr;
};

}  // namespace

TEST_F(Onglets, ChaqueOngletEnVueA1366PixelsSansFleches) {
  for (QRadioButton* menu : {f->RadioButton_Inst, f->RadioButton_Util}) {
    menu->click();
    QTabBar* b = menu == f->RadioButton_Inst ? f->PageControl2 : f->PageControl1;
    SCOPED_TRACE(menu->text().toStdString());
    QCoreApplication::processEvents();
    EXPECT_EQ(f->width(), 1366);
    EXPECT_EQ(b->count(), menu == f->RadioButton_Inst ? 16 : 11);
    for (QToolButton* fleche : b->findChildren<QToolButton*>()) EXPECT_FALSE(fleche->isVisible());
    // Room to spare for a display whose font runs a tenth wider than here.
    EXPECT_LE(b->tabRect(b->count() - 1).right() * 11 / 10, b->width());
    for (int i = 0; i < b->count(); ++i) {
      const QRect r = b->tabRect(i);
      EXPECT_TRUE(b->rect().contains(r)) << b->tabText(i).toStdString();
      EXPECT_GE(r.width(), b->fontMetrics().horizontalAdvance(b->tabText(i)))
          << b->tabText(i).toStdString();
    }
    // The tabs are a row of their own under the buttons, across the window.
    EXPECT_GE(b->width(), f->width() - 16);
    EXPECT_GE(f->SpeedBar->height(), b->height() + f->Changer_util->height());
  }
}

TEST_F(Onglets, UnClicSurLOngletChoisiRameneSaFenetreDevant) {
  f->RadioButton_Util->click();
  emit f->PageControl1->tabBarClicked(8);  // "Exploitation"
  ASSERT_NE(Form_Exploitation, nullptr);
  EXPECT_EQ(Devant(), Form_Exploitation);
  // The connection puts the welcome window in front.
  Form_Accueil->Maximise();
  f->Zone_mdi()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(Form_Accueil->parentWidget()));
  ASSERT_EQ(Devant(), Form_Accueil);
  emit f->PageControl1->tabBarClicked(8);
  EXPECT_EQ(Devant(), Form_Exploitation);
  ASSERT_NE(f->Zone_mdi()->activeSubWindow(), nullptr);
  EXPECT_EQ(f->Zone_mdi()->activeSubWindow()->widget(), Form_Exploitation);
  EXPECT_EQ(f->Texte_statut(1), QStringLiteral("Visualisation et exploitation générale de toute "
                                               "l'installation domotique"));

  // A page whose window was closed while its tab stayed chosen comes back.
  f->RadioButton_Inst->click();
  ASSERT_EQ(Page_active, 4);
  Ferme_page_active();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(Page_active, 0);
  emit f->PageControl2->tabBarClicked(0);
  EXPECT_EQ(Page_active, 4);
}

// While the welcome window is in front no tab is highlighted; a click on the
// tab last chosen shows its page again, whichever way the welcome came.
struct Cas_accueil {
  const char* nom;
  bool installation;
  int onglet;
  std::function<void(TMainForm&)> accueil_devant;
};

class Accueil_devant : public Onglets, public testing::WithParamInterface<Cas_accueil> {};

TEST_P(Accueil_devant, UnClicSurLOngletChoisiMontreSaPage) {
  const Cas_accueil& c = GetParam();
  (c.installation ? f->RadioButton_Inst : f->RadioButton_Util)->click();
  QTabBar* b = c.installation ? f->PageControl2 : f->PageControl1;
  emit b->tabBarClicked(c.onglet);
  QWidget* page = Devant();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page, Form_Accueil);
  c.accueil_devant(*f);
  ASSERT_EQ(Devant(), Form_Accueil);
  QCoreApplication::processEvents();
  EXPECT_EQ(f->Onglet_surligne(c.installation), -1);
  ASSERT_EQ(b->currentIndex(), c.onglet);
  emit b->tabBarClicked(b->currentIndex());
  ASSERT_NE(Devant(), nullptr);
  EXPECT_NE(Devant(), Form_Accueil);
  EXPECT_EQ(Devant()->objectName(), page->objectName());
  EXPECT_EQ(f->Zone_mdi()->currentSubWindow()->widget(), Devant());
  EXPECT_EQ(f->Onglet_surligne(c.installation), c.onglet);
}

INSTANTIATE_TEST_SUITE_P(
    Onglets, Accueil_devant,
    testing::Values(Cas_accueil{"Nouveau", true, 3,
                                [](TMainForm& m) {
                                  Dialogues().message(
                                      QStringLiteral(
                                          "La configuration actuelle sera perdue confirmez-vous ?"),
                                      dialogues::Oui);
                                  m.Nouveau1Click();
                                }},
                    Cas_accueil{"Deconnexion", false, 8,
                                [](TMainForm& m) {
                                  m.Connexion->setProperty("Tag", 1);
                                  Dialogues().message(
                                      QStringLiteral("Etes-vous sûr de vouloir vous déconnecter ?"),
                                      dialogues::Oui);
                                  m.ConnexionClick();
                                }},
                    Cas_accueil{"PageFermee", true, 5, [](TMainForm&) { Ferme_page_active(); }}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST_F(Onglets, NonALaQuestionDeDeconnexionGardeLaFenetreDevant) {
  f->RadioButton_Util->click();
  emit f->PageControl1->tabBarClicked(8);
  ASSERT_EQ(Devant(), Form_Exploitation);
  f->Connexion->setProperty("Tag", 1);
  Dialogues().message(QStringLiteral("Etes-vous sûr de vouloir vous déconnecter ?"),
                      dialogues::Non);
  f->ConnexionClick();
  EXPECT_EQ(Devant(), Form_Exploitation);
  EXPECT_EQ(f->Connexion->property("Tag").toInt(), 1);
}

// Ctrl+Tab brings another window in front: the chosen tab follows it, in
// its own menu (the welcome window, named by none, leaves the menu shown).
TEST_F(Onglets, LOngletChoisiSuitLaFenetreDevant) {
  f->RadioButton_Util->click();
  emit f->PageControl1->tabBarClicked(8);  // the supervision window
  f->RadioButton_Inst->click();
  emit f->PageControl2->tabBarClicked(8);  // "Sondes T°"
  ASSERT_EQ(Page_active, 8);
  QCoreApplication::processEvents();
  bool exploitation_vue = false, page_vue = false;
  for (int tour = 0; tour < 6; ++tour) {
    QWidget* avant = Devant();
    Fenetre_suivante(tour);
    QWidget* w = Devant();
    ASSERT_NE(w, avant) << tour;
    if (w == Form_Exploitation) {
      exploitation_vue = true;
      EXPECT_TRUE(f->RadioButton_Util->isChecked());
      EXPECT_FALSE(f->RadioButton_Inst->isChecked());
      EXPECT_TRUE(f->PageControl1->isVisible());
      EXPECT_FALSE(f->PageControl2->isVisible());
      EXPECT_EQ(f->PageControl1->currentIndex(), 8);
    } else if (w != Form_Accueil) {
      page_vue = true;
      EXPECT_EQ(Page_active, 8);
      EXPECT_TRUE(f->RadioButton_Inst->isChecked());
      EXPECT_TRUE(f->PageControl2->isVisible());
      EXPECT_EQ(f->PageControl2->currentIndex(), 8);
    }
  }
  EXPECT_TRUE(exploitation_vue);
  EXPECT_TRUE(page_vue);
}

// Brought in front by Ctrl+Tab, a view does what its tab does: the live
// data go to the window in front, its status text shows.
TEST_F(Onglets, CtrlTabFaitCeQueFaitLOnglet) {
  f->RadioButton_Util->click();
  emit f->PageControl1->tabBarClicked(8);  // the supervision window
  emit f->PageControl1->tabBarClicked(9);  // the photo screens' gallery
  ASSERT_EQ(Devant(), Form_Exploit_Perso);
  ASSERT_EQ(Mode_affichage, Mode_affichage_t::Ecrans_perso);
  QCoreApplication::processEvents();
  bool exploitation_vue = false, galerie_vue = false;
  for (int tour = 0; tour < 6; ++tour) {
    Fenetre_suivante(tour);
    if (Devant() == Form_Exploitation) {
      exploitation_vue = true;
      EXPECT_EQ(Mode_affichage, Mode_affichage_t::Exploitation);
      EXPECT_EQ(f->Texte_statut(1), QStringLiteral("Visualisation et exploitation générale de "
                                                   "toute l'installation domotique"));
    } else if (Devant() == Form_Exploit_Perso) {
      galerie_vue = true;
      EXPECT_EQ(Mode_affichage, Mode_affichage_t::Ecrans_perso);
      EXPECT_EQ(f->Texte_statut(1), QStringLiteral("Visualisation et exploitation du système "
                                                   "via les écrans personnalisables"));
    }
  }
  EXPECT_TRUE(exploitation_vue);
  EXPECT_TRUE(galerie_vue);
}

// The highlighted tab names the window in front, whichever way it came
// there: the user menu's tab of that window (the gallery's for a photo
// screen), none in the other menu, none at all for the welcome window.
TEST_F(Onglets, LOngletSurligneNommeLaFenetreDevant) {
  for (Fiche_ecran& e : Ecrans_perso) std::memset(&e, 0, sizeof e);
  Pose_ecran(0);
  f->RadioButton_Util->click();
  auto nomme = [this](const char* quand) {
    SCOPED_TRACE(quand);
    QCoreApplication::processEvents();
    QWidget* w = Devant();
    ASSERT_NE(w, nullptr);
    const int onglet = w == Form_Exploitation                                           ? 8
                       : w == Form_Exploit_Perso || qobject_cast<TForm_Ecran_Perso*>(w) ? 9
                       : w == Form_Util_Dessins                                         ? 10
                       : w == Form_Accueil                                              ? -1
                                                                                        : 0;
    if (onglet == 0) ASSERT_EQ(Page_active, 17) << w->objectName().toStdString();
    EXPECT_EQ(f->Onglet_surligne(false), onglet) << w->objectName().toStdString();
    EXPECT_EQ(f->Onglet_surligne(true), -1);
  };
  emit f->PageControl1->tabBarClicked(8);
  nomme("Exploitation");
  emit f->PageControl1->tabBarClicked(9);
  QTest::mouseClick(Form_Exploit_Perso->Font[0], Qt::LeftButton);
  ASSERT_NE(Fenetres_ecrans[0], nullptr);
  ASSERT_EQ(Devant(), Fenetres_ecrans[0]);
  nomme("écran ouvert");
  for (int tour = 0; tour < 4; ++tour) {
    Fenetre_suivante(tour);
    nomme("Ctrl+Tab");
  }
  emit f->PageControl1->tabBarClicked(9);
  QTest::mouseClick(Form_Exploit_Perso->Font[0], Qt::LeftButton);
  ASSERT_EQ(Devant(), Fenetres_ecrans[0]);
  qobject_cast<QMdiSubWindow*>(Fenetres_ecrans[0]->parentWidget())->close();
  nomme("case de fermeture");
  emit f->PageControl1->tabBarClicked(0);
  nomme("Prog. Chauff/Clim");
  ASSERT_FALSE(f->Texte_statut(1).isEmpty());
  Ferme_page_active();
  ASSERT_EQ(Devant(), Form_Accueil);
  nomme("page fermée");
  EXPECT_EQ(f->Texte_statut(1), QString()) << "the closed page's status text";
  Fenetre_suivante(0);
  ASSERT_NE(Devant(), Form_Accueil);
  nomme("Ctrl+Tab depuis l'accueil");
  // The code dialog: no menu chosen any longer, the welcome window in front.
  Dialogues().dialogue([](QDialog&) { return int(QDialog::Rejected); });
  QTest::mouseClick(f->Changer_util, Qt::LeftButton);
  nomme("Changer");
}

// Without the mouse: Alt+I chooses the "Installation" menu, whose tabs then
// take the arrows; each tab reached opens its page.
TEST_F(Onglets, AuClavierUnePageDInstallationSOuvre) {
  QTest::keyClick(f, Qt::Key_I, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([this] { return f->RadioButton_Inst->isChecked(); }, 5000));
  ASSERT_EQ(Page_active, 4);  // "Noms"
  ASSERT_TRUE(QTest::qWaitFor([this] { return f->PageControl2->hasFocus(); }, 5000));
  for (int i = 0; i < 8; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(f->PageControl2->currentIndex(), 8);
  EXPECT_EQ(Page_active, 8);  // "Sondes T°"
  EXPECT_EQ(Devant(), Fenetre_page(8));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  EXPECT_EQ(Page_active, 25);  // "X10"
  // Alt+U: the "Utilisation" menu, its first page.
  QTest::keyClick(f, Qt::Key_U, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([this] { return f->RadioButton_Util->isChecked(); }, 5000));
  EXPECT_EQ(Page_active, 17);
}

TEST_F(Onglets, LesMenusDePagesSeFontAuPremierChoix) {
  // Hidden at start, they are not made before.
  EXPECT_EQ(f->findChild<QTabBar*>(QStringLiteral("PageControl2")), nullptr);
  EXPECT_EQ(f->findChild<QTabBar*>(QStringLiteral("PageControl1")), nullptr);
  f->RadioButton_Util->click();
  QCoreApplication::processEvents();
  QTabBar* utilisation = f->findChild<QTabBar*>(QStringLiteral("PageControl1"));
  ASSERT_NE(utilisation, nullptr);
  EXPECT_EQ(utilisation, static_cast<QTabBar*>(f->PageControl1));
  EXPECT_TRUE(utilisation->isVisible());
  EXPECT_FALSE(f->PageControl2->isVisible());
  // From the keyboard: "Changer", then the tabs of the menus.
  EXPECT_EQ(f->Changer_util->nextInFocusChain(), static_cast<QTabBar*>(f->PageControl2));
  EXPECT_EQ(f->PageControl2->nextInFocusChain(), utilisation);
}

// Tab goes through the main window's own controls, then into the page in
// front, and round again; Shift+Tab the same way back. No Tab brings another
// window in front, neither the welcome window nor the supervision window
// behind the page.
TEST_F(Onglets, TabParcourtLaFenetrePuisLaPageDevant) {
  f->RadioButton_Util->click();
  emit f->PageControl1->tabBarClicked(8);  // the supervision window, behind
  QTest::keyClick(f, Qt::Key_I, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([this] { return f->PageControl2->hasFocus(); }, 5000));
  QWidget* page = Fenetre_page(4);  // "Noms"
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(Devant(), page);
  // A loop chosen: its name edit and "OK" take part in the round.
  page->findChild<QListWidget*>(QStringLiteral("bc_filaire"))->setCurrentRow(0);

  // One round from the tabs of the menu back to them.
  const std::vector<QWidget*> avant = Tour(Qt::Key_Tab, page, f->PageControl2);
  auto rang = [&avant](QWidget* w) {
    return int(std::find(avant.begin(), avant.end(), w) - avant.begin());
  };
  const int n = int(avant.size());
  QWidget* edit_nom = page->findChild<QWidget*>(QStringLiteral("Edit_nom"));
  QWidget* ok = page->findChild<QWidget*>(QStringLiteral("BitBtn1"));
  ASSERT_NE(edit_nom, nullptr);
  for (QWidget* w :
       {static_cast<QWidget*>(f->RadioButton_Inst), static_cast<QWidget*>(f->RadioButton_Util),
        static_cast<QWidget*>(f->Changer_util), edit_nom, ok})
    EXPECT_LT(rang(w), n) << w->objectName().toStdString();
  // The page's controls come in one run, after the main window's own.
  EXPECT_EQ(Passages(avant, page), 2);
  const int premier_page = 1 + int(std::count_if(avant.begin(), avant.end(), [page](QWidget* w) {
                             return !page->isAncestorOf(w);
                           }));

  // Shift+Tab: the same round backwards.
  std::vector<QWidget*> arriere = Tour(Qt::Key_Backtab, page, f->PageControl2);
  std::reverse(arriere.begin(), arriere.end());
  EXPECT_EQ(arriere, avant);

  // With the welcome window in front, Tab stays on the main window's own
  // controls and the welcome window stays in front.
  Ferme_page_active();
  QCoreApplication::processEvents();
  ASSERT_EQ(Devant(), Form_Accueil);
  f->PageControl2->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 2 * premier_page + 2; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(Devant(), Form_Accueil) << i;
    EXPECT_FALSE(f->Zone_mdi()->isAncestorOf(QApplication::focusWidget())) << i;
  }
}

// The views shown in the MDI area besides the pages: with one in front, Tab
// goes the same way, through the main window's own controls, then the view's,
// and round again.
struct Cas_vue_devant {
  const char* nom;
  // Opens the view as the user does; the view in front.
  std::function<QWidget*(TMainForm&)> ouvre;
  // Controls of the view the round reaches.
  std::vector<const char*> controles;
  friend void PrintTo(const Cas_vue_devant& c, std::ostream* os) { *os << c.nom; }
};

class Vue_devant : public Onglets, public testing::WithParamInterface<Cas_vue_devant> {};

TEST_P(Vue_devant, TabParcourtLaFenetrePuisLaVue) {
  const Cas_vue_devant& c = GetParam();
  QWidget* vue = c.ouvre(*f);
  ASSERT_NE(vue, nullptr);
  QCoreApplication::processEvents();
  ASSERT_EQ(Devant(), vue);

  // From where the opening left the focus to "Changer", then one round.
  Tour(Qt::Key_Tab, vue, f->Changer_util);
  const std::vector<QWidget*> avant = Tour(Qt::Key_Tab, vue, f->Changer_util);
  auto atteint = [&avant](QWidget* c) {
    return std::any_of(avant.begin(), avant.end(),
                       [c](QWidget* w) { return w == c || c->isAncestorOf(w); });
  };
  EXPECT_TRUE(atteint(f->RadioButton_Inst));
  EXPECT_TRUE(atteint(f->RadioButton_Util));
  for (const char* nom : c.controles) {
    QWidget* w = vue->findChild<QWidget*>(QString::fromLatin1(nom));
    ASSERT_NE(w, nullptr) << nom;
    EXPECT_TRUE(atteint(w)) << nom;
  }
  EXPECT_EQ(Passages(avant, vue), 2);

  std::vector<QWidget*> arriere = Tour(Qt::Key_Backtab, vue, f->Changer_util);
  std::reverse(arriere.begin(), arriere.end());
  EXPECT_EQ(arriere, avant);
}

INSTANTIATE_TEST_SUITE_P(Onglets, Vue_devant,
                         testing::Values(
                             // A photo screen opened from the gallery, which stays behind it.
                             Cas_vue_devant{"EcranPhoto",
                                            [](TMainForm& m) -> QWidget* {
                                              for (Fiche_ecran& e : Ecrans_perso)
                                                std::memset(&e, 0, sizeof e);
                                              Pose_ecran(0);
                                              m.RadioButton_Util->click();
                                              emit m.PageControl1->tabBarClicked(9);
                                              if (!Form_Exploit_Perso) return nullptr;
                                              QTest::mouseClick(Form_Exploit_Perso->Font[0],
                                                                Qt::LeftButton);
                                              return Fenetres_ecrans[0];
                                            },
                                            {"NomPage", "Ver"}},
                             Cas_vue_devant{"Dessins",
                                            [](TMainForm& m) -> QWidget* {
                                              m.RadioButton_Util->click();
                                              emit m.PageControl1->tabBarClicked(10);
                                              return Form_Util_Dessins;
                                            },
                                            {"chk_UtilDessins_Verrouiller"}},
                             Cas_vue_devant{"Supervision",
                                            [](TMainForm& m) -> QWidget* {
                                              m.RadioButton_Util->click();
                                              emit m.PageControl1->tabBarClicked(8);
                                              return Form_Exploitation;
                                            },
                                            {"PageExploitation"}}),
                         [](const auto& i) { return std::string(i.param.nom); });
