// Which window is in front once Connexion has engaged live supervision,
// through the real windows against the live fake central unit over loopback
// TCP: the live view the blocks go to, not the welcome window that stood in
// front while the dialog was open; and that view shows its data at once
// (its cameras asked, stand-in cameras on loopback).
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cstddef>
#include <cstring>
#include <functional>
#include <ostream>

#include "app/Accueil.h"
#include "app/Demarrage.h"
#include "app/Lance_Comm.h"
#include "app/Main.h"
#include "core/Droits.h"
#include "core/Image_centrale.h"
#include "core/Param_logiciel.h"
#include "kit/Pages.h"
#include "kit/Vue_camera.h"
#include "link/Etat_liaison.h"
#include "link/Liaison.h"
#include "screens/Ecrans_exemple.h"
#include "screens/Exploit_Perso.h"
#include "screens/Plan_exemple.h"
#include "screens/Util_Dessins.h"
#include "supervision/Exploitation.h"
#include "support/Attente.h"
#include "support/Banc_fenetres_centrale.h"
#include "support/Cameras_config.h"
#include "support/Dialogues_scriptes.h"
#include "support/Fausse_camera.h"
#include "support/Fausse_centrale_exploitation.h"
#include "support/Liaison_tcp_locale.h"
#include "support/Pilote_temps.h"

namespace {

struct Cas_vue {
  const char* nom;
  // What the user opened before Connexion.
  std::function<void(TMainForm&)> avant;
  // The window expected in front afterwards, and the tab of the user menu
  // highlighted, which names it (-1 none).
  std::function<QWidget*()> devant;
  int onglet;
  bool code_refuse = false;
  friend void PrintTo(const Cas_vue& c, std::ostream* os) { *os << c.nom; }
};

// Connexion driven as the user does for "Exploitation".
class Banc_connexion : public Banc_fenetres_centrale {
 protected:
  QWidget* Devant() const {
    const auto l = f->Zone_mdi()->subWindowList(QMdiArea::StackingOrder);
    return l.isEmpty() ? nullptr : l.last()->widget();
  }
  // Connexion, then the dialog for "Exploitation"; the window in front
  // while the dialog was open.
  QWidget* Connexion_exploitation() {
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
    return pendant;
  }
};

class Vue_apres_connexion : public Banc_connexion, public testing::WithParamInterface<Cas_vue> {};

TEST_P(Vue_apres_connexion, LaVueEnDirectDevant) {
  const Cas_vue& c = GetParam();
  if (c.code_refuse) centrale.Regle_code(QStringLiteral("27182"));
  // The image acquired lets the user without code see the photo screens and
  // the floor plans, as the program's own does.
  QByteArray image = centrale.Image();
  image[qsizetype(offsetof(Image_centrale, Profils_utilisateurs)) + Droits_inconnu + 3] |= 0x02;
  centrale.Ecrit_image(image);
  c.avant(*f);
  QCoreApplication::processEvents();
  // While the dialog is open the welcome window stands in front.
  EXPECT_EQ(Connexion_exploitation(), Form_Accueil);
  QCoreApplication::processEvents();
  QWidget* attendu = c.devant();
  ASSERT_NE(attendu, nullptr);
  EXPECT_EQ(Devant(), attendu) << (Devant() ? Devant()->objectName().toStdString() : "");
  ASSERT_NE(f->Zone_mdi()->activeSubWindow(), nullptr);
  EXPECT_EQ(f->Zone_mdi()->activeSubWindow()->widget(), attendu);
  EXPECT_EQ(f->Onglet_surligne(false), c.onglet);
  EXPECT_EQ(f->Onglet_surligne(true), -1);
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
                                     [] { return static_cast<QWidget*>(Form_Exploitation); }, 8},
                             // An installation page open: the supervision window comes, live.
                             Cas_vue{"PageNoms",
                                     [](TMainForm& m) {
                                       m.RadioButton_Util->click();
                                       emit m.PageControl1->tabBarClicked(7);  // cameras stopped
                                       m.RadioButton_Inst->click();
                                     },
                                     [] { return static_cast<QWidget*>(Form_Exploitation); }, 8},
                             // The drawings are the live view: they stay in front.
                             Cas_vue{"Dessins",
                                     [](TMainForm& m) {
                                       m.RadioButton_Util->click();
                                       emit m.PageControl1->tabBarClicked(10);
                                     },
                                     [] { return static_cast<QWidget*>(Form_Util_Dessins); }, 10},
                             // A photo screen, then a user page in front: the screen comes.
                             Cas_vue{"EcranPhoto",
                                     [](TMainForm& m) {
                                       for (Fiche_ecran& e : Ecrans_perso)
                                         std::memset(&e, 0, sizeof e);
                                       Pose_ecran(0);
                                       m.RadioButton_Util->click();
                                       emit m.PageControl1->tabBarClicked(9);
                                       QTest::mouseClick(Form_Exploit_Perso->Font[0],
                                                         Qt::LeftButton);
                                       emit m.PageControl1->tabBarClicked(0);
                                     },
                                     [] { return static_cast<QWidget*>(Fenetres_ecrans[0]); }, 9},
                             // No connection: the welcome window stays.
                             Cas_vue{"CodeRefuse",
                                     [](TMainForm& m) {
                                       m.RadioButton_Util->click();
                                       emit m.PageControl1->tabBarClicked(8);
                                     },
                                     [] { return static_cast<QWidget*>(Form_Accueil); }, -1, true}),
                         [](const auto& i) { return std::string(i.param.nom); });

// A view that shows a camera, left on it before connecting: once Connexion
// brings it in front live, its camera is asked at once, without the user
// choosing anything again.
struct Cas_camera {
  const char* nom;
  // Opens the view on camera 1 as the user does, not connected.
  std::function<void(TMainForm&)> ouvre;
  // The view's request for camera 1's still.
  std::function<Vue_camera*()> vue;
  friend void PrintTo(const Cas_camera& c, std::ostream* os) { *os << c.nom; }
};

class Camera_apres_connexion : public Banc_connexion,
                               public testing::WithParamInterface<Cas_camera> {};

TEST_P(Camera_apres_connexion, LaCameraEstDemandeeAussitot) {
  const Cas_camera& c = GetParam();
  Fausse_camera camera;
  const uint16_t port = camera.Ecoute("127.0.0.1");
  ASSERT_NE(port, 0);
  // Camera 1 and a floor plan with its camera object, in the image an
  // earlier acquisition brought and in the central's; reached on the LAN or
  // through the router, the same stand-in.
  Programme_camera(0, 0, "127.0.0.1", port, port);
  ASSERT_TRUE(Pose_plan_exemple(2, 3, 1));
  Memorise_image_acquise();
  QByteArray image = centrale.Image();
  auto copie = [&image](size_t debut, size_t n) {
    std::memcpy(image.data() + debut, Octets_config() + debut, n);
  };
  copie(offsetof(Image_centrale, Fiches_cameras), sizeof Config_centrale.Fiches_cameras);
  copie(offsetof(Image_centrale, Zone_dessins), sizeof Config_centrale.Zone_dessins);
  // Rights that show the "Caméras" tab to the user without code.
  image[qsizetype(offsetof(Image_centrale, Profils_utilisateurs)) + Droits_inconnu + 6] |= 0x40;
  centrale.Ecrit_image(image);

  c.ouvre(*f);
  QCoreApplication::processEvents();
  ASSERT_NE(c.vue(), nullptr);
  // Offline nothing is asked.
  EXPECT_FALSE(c.vue()->Occupe());
  Connexion_exploitation();
  ASSERT_TRUE(f->Texte_statut(2).startsWith(QStringLiteral("Exploitation en cours")))
      << f->Texte_statut(2).toStdString();
  EXPECT_TRUE(c.vue()->Occupe());
  EXPECT_TRUE(Attend([&] { return camera.Nb_requetes(Chemin_image) > 0; }));
}

INSTANTIATE_TEST_SUITE_P(
    Connexion, Camera_apres_connexion,
    testing::Values(
        // The supervision window on its "Caméras" tab, clicked.
        Cas_camera{"Supervision",
                   [](TMainForm& m) {
                     m.RadioButton_Util->click();
                     emit m.PageControl1->tabBarClicked(8);
                     QTabBar* onglets = Form_Exploitation->PageExploitation->tabBar();
                     QTest::mouseClick(onglets, Qt::LeftButton, {},
                                       onglets->tabRect(Onglet_cameras).center());
                     ASSERT_EQ(Form_Exploitation->PageExploitation->currentIndex(), Onglet_cameras);
                   },
                   [] { return Form_Exploitation ? Form_Exploitation->Vue_cameras[0] : nullptr; }},
        // The floor plans, locked, their camera object clicked.
        Cas_camera{"Dessins",
                   [](TMainForm& m) {
                     m.RadioButton_Util->click();
                     emit m.PageControl1->tabBarClicked(10);
                     TForm_Util_Dessins* d = Form_Util_Dessins;
                     if (!d->chk_UtilDessins_Verrouiller->isChecked())
                       d->chk_UtilDessins_Verrouiller->click();
                     ASSERT_TRUE(d->chk_UtilDessins_Verrouiller->isChecked());
                     for (auto genre : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                       const QPoint p(500, 100);
                       QMouseEvent e(
                           genre, p, d->image_UtilDessins_Zone->mapToGlobal(p), Qt::LeftButton,
                           genre == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                           Qt::NoModifier);
                       QCoreApplication::sendEvent(d->image_UtilDessins_Zone, &e);
                     }
                     ASSERT_FALSE(d->img_camera->isHidden());
                   },
                   [] { return Form_Util_Dessins ? Form_Util_Dessins->Nmhttp_1 : nullptr; }}),
    [](const auto& i) { return std::string(i.param.nom); });

}  // namespace
