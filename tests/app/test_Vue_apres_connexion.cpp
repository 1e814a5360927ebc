// Which window is in front once Connexion has engaged live supervision,
// through the real windows against the live fake central unit over loopback
// TCP: the live view the blocks go to, not the welcome window that stood in
// front while the dialog was open.
#include <gtest/gtest.h>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <ostream>

#include "app/Accueil.h"
#include "app/Demarrage.h"
#include "app/Lance_Comm.h"
#include "app/Main.h"
#include "core/Param_logiciel.h"
#include "kit/Pages.h"
#include "link/Etat_liaison.h"
#include "link/Liaison.h"
#include "screens/Util_Dessins.h"
#include "supervision/Exploitation.h"
#include "support/Attente.h"
#include "support/Dialogues_scriptes.h"
#include "support/Fausse_centrale_exploitation.h"
#include "support/Liaison_tcp_locale.h"
#include "support/Pilote_temps.h"

namespace {

struct Cas_vue {
  const char* nom;
  // What the user opened before Connexion.
  std::function<void(TMainForm&)> avant;
  // The window expected in front afterwards.
  std::function<QWidget*()> devant;
  bool code_refuse = false;
  friend void PrintTo(const Cas_vue& c, std::ostream* os) { *os << c.nom; }
};

class Vue_apres_connexion : public testing::TestWithParam<Cas_vue> {
 protected:
  void SetUp() override {
    f = Cree_fenetres_depart();
    f->resize(1280, 720);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    ASSERT_TRUE(centrale.Ecoute_tcp());
    Regle_tcp_locale(centrale.Port());
  }
  void TearDown() override {
    Detruit_fenetres_depart();
    Ferme_transport();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QWidget* Devant() const {
    const auto l = f->Zone_mdi()->subWindowList(QMdiArea::StackingOrder);
    return l.isEmpty() ? nullptr : l.last()->widget();
  }

  Fausse_centrale_exploitation centrale;
  Pilote_temps pilote{Liaison_au_repos};
  TMainForm* f = nullptr;
};

TEST_P(Vue_apres_connexion, LaVueEnDirectDevant) {
  const Cas_vue& c = GetParam();
  if (c.code_refuse) centrale.Regle_code(QStringLiteral("27182"));
  c.avant(*f);
  QCoreApplication::processEvents();
  // The dialog as the user drives it for "Exploitation"; while it is open
  // the welcome window stands in front.
  QWidget* pendant = nullptr;
  Dialogues().dialogue([this, &pendant](QDialog& d) {
    auto& l = static_cast<TForm_Lance_Comm&>(d);
    pendant = Devant();
    l.open();
    l.exploit->click();
    l.Connexion->click();
    Attend([&l] { return !l.isVisible(); });
    return l.result();
  });
  QTest::mouseClick(f->Connexion, Qt::LeftButton);
  EXPECT_EQ(pendant, Form_Accueil);
  QCoreApplication::processEvents();
  QWidget* attendu = c.devant();
  ASSERT_NE(attendu, nullptr);
  EXPECT_EQ(Devant(), attendu) << (Devant() ? Devant()->objectName().toStdString() : "");
  ASSERT_NE(f->Zone_mdi()->activeSubWindow(), nullptr);
  EXPECT_EQ(f->Zone_mdi()->activeSubWindow()->widget(), attendu);
  if (c.code_refuse) {
    EXPECT_EQ(f->Texte_statut(2), QStringLiteral("Pas connecté au système"));
    return;
  }
  ASSERT_TRUE(f->Texte_statut(2).startsWith(QStringLiteral("Exploitation en cours")))
      << f->Texte_statut(2).toStdString();
  // The view in front is the one the live blocks go to.
  if (attendu == Form_Exploitation) {
    EXPECT_EQ(Mode_affichage, Mode_affichage_t::Exploitation);
    EXPECT_TRUE(f->PageControl1->isVisible());
    EXPECT_EQ(f->PageControl1->currentIndex(), 8);
    for (int camera : Camera_active) EXPECT_EQ(camera, 1);
  } else if (attendu == Form_Util_Dessins) {
    EXPECT_EQ(Mode_affichage, Mode_affichage_t::Dessins);
  }
  // The poll goes on with that window in front.
  const int n = centrale.Nb_requetes();
  EXPECT_TRUE(Attend([&] { return centrale.Nb_requetes() >= n + 2; }));
  EXPECT_EQ(Devant(), attendu);
}

INSTANTIATE_TEST_SUITE_P(Connexion, Vue_apres_connexion,
                         testing::Values(
                             // Utilisation, Exploitation (not connected), then Connexion.
                             Cas_vue{"Exploitation",
                                     [](TMainForm& m) {
                                       m.RadioButton_Util->click();
                                       emit m.PageControl1->tabBarClicked(8);
                                     },
                                     [] { return static_cast<QWidget*>(Form_Exploitation); }},
                             // An installation page open: the supervision window comes, live.
                             Cas_vue{"PageNoms",
                                     [](TMainForm& m) {
                                       m.RadioButton_Util->click();
                                       emit m.PageControl1->tabBarClicked(7);  // cameras stopped
                                       m.RadioButton_Inst->click();
                                     },
                                     [] { return static_cast<QWidget*>(Form_Exploitation); }},
                             // The drawings are the live view: they stay in front.
                             Cas_vue{"Dessins",
                                     [](TMainForm& m) {
                                       m.RadioButton_Util->click();
                                       emit m.PageControl1->tabBarClicked(10);
                                     },
                                     [] { return static_cast<QWidget*>(Form_Util_Dessins); }},
                             // No connection: the welcome window stays.
                             Cas_vue{"CodeRefuse",
                                     [](TMainForm& m) {
                                       m.RadioButton_Util->click();
                                       emit m.PageControl1->tabBarClicked(8);
                                     },
                                     [] { return static_cast<QWidget*>(Form_Accueil); }, true}),
                         [](const auto& i) { return std::string(i.param.nom); });

}  // namespace
