// The camera view of the floor plans against a fake camera on loopback: the
// camera object's click, the still, the pan, tilt and zoom commands, the
// choice of address, refused credentials and silence; and the hand over the
// objects that act.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QThreadPool>
#include <QToolButton>
#include <algorithm>
#include <memory>

#include "Plan_exemple.h"
#include "core/Cameras.h"
#include "core/Config_centrale.h"
#include "core/Dessins.h"
#include "kit/Pages.h"
#include "kit/Vue_camera.h"
#include "link/Etat_liaison.h"
#include "platform/Client_camera.h"
#include "platform/Minuterie.h"
#include "screens/Commandes_dessins.h"
#include "screens/Util_Dessins.h"
#include "support/Attente.h"
#include "support/Cameras_config.h"
#include "support/Dialogues_scriptes.h"
#include "support/Fausse_camera.h"
#include "support/Images_jpeg.h"
#include "support/Pilote_temps.h"

namespace {

using R = Fausse_camera::Reponse;
const QString Ptz = QStringLiteral("/axis-cgi/com/ptz.cgi");
const QString Refus =
    QStringLiteral("Veuillez renseigner les paramètres d'authentification de la caméra");

// Screen 1 with camera objects bound to `logiques`, at x = 100, 200... on y = 100.
bool Pose_cameras(std::initializer_list<int> logiques) {
  Modele_dessins m;
  m.En_tetes[1].Pos_x = 1;
  m.En_tetes[1].Pos_y = 10;
  int x = 100;
  for (int l : logiques) {
    TObjet o;
    o.Positionne(x, 100, 4, 31, 180, 0, 0);
    o.Logique = uint8_t(l);
    m.Table_objets[1][31].push_back(o);
    x += 100;
  }
  return Sauve_dessins(m, Config_centrale.Zone_dessins);
}

void Souris(QWidget* w, QEvent::Type genre, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
  QMouseEvent e(genre, p, w->mapToGlobal(p), genre == QEvent::MouseMove ? Qt::NoButton : b,
                genre == QEvent::MouseButtonPress ? b : Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

void Clic(QWidget* w, QPoint p) {
  Souris(w, QEvent::MouseButtonPress, p);
  Souris(w, QEvent::MouseButtonRelease, p);
}

struct Vue_camera_plan : testing::Test {
  Fausse_camera camera;
  uint16_t port_lan = 0, port_ext = 0;
  std::unique_ptr<TForm_Util_Dessins> w;

  void SetUp() override {
    port_lan = camera.Ecoute("127.0.0.1");
    port_ext = camera.Ecoute("127.0.0.2");
    ASSERT_NE(port_lan, 0);
    ASSERT_NE(port_ext, 0);
    camera.Regle_defaut(R::Image(Image_jpeg(64, 48)));
    auto& e = Etat_liaison;
    e.Action_liaison = Action_liaison_t::Exploitation;
    e.Avec_exploitation = 1;
    e.Type_liaison = Type_liaison_t::Tcp;
    Ip(Config_centrale.Param_IP, "127.0.0.9");
    Ip(e.Adresse_centrale, "127.0.0.9");
    Camera_active[0] = 1;
    Mode_affichage = Mode_affichage_t::Dessins;
  }
  void TearDown() override { w.reset(); }

  void Ouvre(std::initializer_list<int> logiques = {1}) {
    ASSERT_TRUE(Pose_cameras(logiques));
    w = std::make_unique<TForm_Util_Dessins>();
    ASSERT_FALSE(w->Mode_edition);
  }
  bool Vue_ouverte() const {
    return !w->img_camera->isHidden() && w->pnl_UtilDessins_ZoneDessin->isHidden();
  }
  bool A_une_image() const { return !w->img_camera->pixmap().isNull(); }
  // Queries of the commands that came with the right credentials, sorted:
  // each command goes on a client of its own, so their order is not kept.
  std::vector<QString> Commandes() const {
    std::vector<QString> r;
    for (const auto& q : camera.Requetes())
      if (q.chemin == Ptz && q.identifiants_corrects) r.push_back(q.requete);
    std::sort(r.begin(), r.end());
    return r;
  }
  int Stills() const { return camera.Nb_requetes(Chemin_image); }
  // Camera 1's view opened, then its failure told: element 0 and no picture.
  void Ouvre_jusqu_a_l_echec(const QString& message = Refus) {
    Ouvre();
    Dialogues().message(message);
    w->Affiche_vue_camera(1);
    ASSERT_TRUE(Attend([] { return Dialogues().tout_consomme(); }));
    EXPECT_EQ(Camera_active[0], 0);
    EXPECT_FALSE(A_une_image());
  }
};

}  // namespace

TEST(Chemin_pan_tilt_plan, DixiemesDuDecalageEnSimplePrecision) {
  struct Cas {
    int x, y;
    const char* requete;
  };
  const Cas cas[] = {
      {320, 240, "rpan=0&rtilt=0"},
      {0, 0, "rpan=-32&rtilt=-24"},
      {640, 480, "rpan=32&rtilt=24"},
      {321, 241, "rpan=0.100000001490116&rtilt=0.100000001490116"},
      {317, 245, "rpan=-0.300000011920929&rtilt=0.5"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Chemin_pan_tilt_plan(c.x, c.y, 640, 480),
              Ptz + QLatin1Char('?') + QLatin1String(c.requete))
        << c.x << "," << c.y;
}

TEST_F(Vue_camera_plan, ObjetCameraMotoriseeCommandesPuisFermer) {
  Programme_camera(1, 1, "127.0.0.1", port_lan, port_ext, 0, "root", "pass");
  camera.Exige(Fausse_camera::Schema::Digest, QStringLiteral("root"), QStringLiteral("pass"));
  Ouvre({7, 2});
  Clic(w->image_UtilDessins_Zone, {100, 100});  // camera 7 does not exist
  EXPECT_FALSE(Vue_ouverte());
  Clic(w->image_UtilDessins_Zone, {200, 100});
  ASSERT_TRUE(Vue_ouverte());
  EXPECT_EQ(Camera_vue, 1);
  EXPECT_FALSE(w->btn_FermerCamera->isHidden());
  EXPECT_FALSE(w->group_control_ptz->isHidden());
  ASSERT_TRUE(Attend([&] { return A_une_image(); }));
  const auto premiere = camera.Requetes().front();
  EXPECT_EQ(premiere.adresse_locale, QStringLiteral("127.0.0.1"));
  EXPECT_EQ(premiere.port_local, port_lan);

  for (QToolButton* b :
       {w->LMDSpeedButton2, w->LMDSpeedButton3, w->LMDSpeedButton4, w->LMDSpeedButton5,
        w->LMDSpeedButton6, w->LMDSpeedButton7, w->LMDSpeedButton8})
    b->click();
  Clic(w->img_camera, {0, 0});
  Clic(w->img_camera, {320, 240});
  std::vector<QString> attendu;
  for (const char* q : {"move=down", "move=home", "move=left", "move=right", "move=up",
                        "rpan=-32&rtilt=-24", "rpan=0&rtilt=0", "rzoom=-100", "rzoom=100"})
    attendu.push_back(QString::fromLatin1(q));
  ASSERT_TRUE(Attend([&] { return Commandes().size() >= attendu.size(); }));
  EXPECT_EQ(Commandes(), attendu);

  w->btn_FermerCamera->click();
  EXPECT_FALSE(Vue_ouverte());
  EXPECT_FALSE(w->pnl_UtilDessins_ZoneDessin->isHidden());
  EXPECT_TRUE(w->group_control_ptz->isHidden());
  EXPECT_FALSE(w->timer_actualisationCamera->enabled());

  // A camera that is not motorised: no controls, and a click on its picture
  // sends nothing (the next command seen is the "H" sent afterwards).
  Programme_camera(2, 0, "127.0.0.1", port_lan, port_ext, 0, "root", "pass");
  w->Affiche_vue_camera(3);
  ASSERT_TRUE(Vue_ouverte());
  EXPECT_TRUE(w->group_control_ptz->isHidden());
  Clic(w->img_camera, {10, 10});
  w->btn_FermerCamera->click();
  w->Affiche_vue_camera(2);
  w->LMDSpeedButton3->click();
  attendu.insert(attendu.begin() + 1, QStringLiteral("move=home"));
  ASSERT_TRUE(Attend([&] { return Commandes().size() >= attendu.size(); }));
  EXPECT_EQ(Commandes(), attendu);
}

TEST_F(Vue_camera_plan, AdresseExterieureEtCamerasSansAdresse) {
  Programme_camera(0, 0, "127.0.0.1", port_lan, port_ext);
  Ip(Etat_liaison.Adresse_centrale, "127.0.0.2");  // reached through the router
  Ouvre();
  for (int n : {0, 2, 7}) {  // out of range, or no address
    w->Affiche_vue_camera(n);
    EXPECT_FALSE(Vue_ouverte()) << n;
  }
  w->Affiche_vue_camera(1);
  ASSERT_TRUE(Vue_ouverte());
  ASSERT_TRUE(Attend([&] { return A_une_image(); }));
  for (const auto& q : camera.Requetes()) {
    EXPECT_EQ(q.adresse_locale, QStringLiteral("127.0.0.2"));
    EXPECT_EQ(q.port_local, port_ext);
  }
}

TEST_F(Vue_camera_plan, IdentifiantsRefusesPlusRienJusquAFermer) {
  camera.Exige(Fausse_camera::Schema::Basic, QStringLiteral("root"), QStringLiteral("pass"));
  Programme_camera(0, 1, "127.0.0.1", port_lan, 0, 0, "root", "faux");
  ASSERT_NO_FATAL_FAILURE(Ouvre_jusqu_a_l_echec());
  // The timer runs on but asks nothing, nor do the commands.
  EXPECT_TRUE(w->timer_actualisationCamera->enabled());
  w->timer_actualisationCameraTimer();
  w->LMDSpeedButton2->click();
  EXPECT_FALSE(w->Nmhttp_1->Occupe());

  // "Fermer" lifts the block: the right password gives a still.
  w->btn_FermerCamera->click();
  EXPECT_EQ(Camera_active[0], 1);
  Programme_camera(0, 1, "127.0.0.1", port_lan, 0, 0, "root", "pass");
  w->Affiche_vue_camera(1);
  ASSERT_TRUE(Attend([&] { return A_une_image(); }));
  for (const auto& q : camera.Requetes()) EXPECT_NE(q.chemin, Ptz);
}

// A silent camera: no box; the picture says so once the delay is over, the
// next ticks ask again, and the line goes when a still comes back.
TEST_F(Vue_camera_plan, SilenceDitDansLImageEtRedemande) {
  // Time moves while no still is under way, or once the silent camera has
  // the request (noted with the time it left: the clock waits for it).
  const Horloge_manuelle* h = nullptr;
  int64_t demande = -1;
  Pilote_temps pilote([&] {
    if (Stills() > 0 && demande < 0 && h) demande = h->Maintenant_ms();
    return !w || !w->Nmhttp_1->Occupe() || Stills() > 0;
  });
  h = &pilote.horloge;
  camera.Regle_defaut(R::Muette());
  Programme_camera(0, 0, "127.0.0.1", port_lan);
  Ouvre();
  w->Affiche_vue_camera(1);
  ASSERT_TRUE(
      Attend([&] { return w->img_camera->text() == QStringLiteral("La caméra ne répond pas"); }));
  ASSERT_GE(demande, 0);
  EXPECT_GE(pilote.horloge.Maintenant_ms() - demande, Client_camera::Delai_ms);
  EXPECT_EQ(Camera_active[0], 1);
  EXPECT_FALSE(A_une_image());
  // The camera comes back: a request it still holds fails at once, the next
  // ones get stills. The clock now waits for each still under way and for
  // its decoding (a still decoded after the next one came is not shown).
  camera.Regle_defaut(R::Image(Image_jpeg(64, 48)));
  camera.Ferme_muettes();
  pilote.Regle_calme([&] {
    return !w ||
           (!w->Nmhttp_1->Occupe() && QThreadPool::globalInstance()->activeThreadCount() == 0);
  });
  ASSERT_TRUE(Attend([&] { return A_une_image(); }));
  EXPECT_GE(Stills(), 2);
  EXPECT_TRUE(w->img_camera->text().isEmpty());
  // No box was shown (the scripted service fails on any).
  EXPECT_TRUE(Dialogues().vus.isEmpty());
}

TEST_F(Vue_camera_plan, PasUnJpegEffaceSansMessageEtFinDExploitationGardeLImage) {
  Programme_camera(0, 0, "127.0.0.1", port_lan);
  Ouvre();
  w->Affiche_vue_camera(1);
  ASSERT_TRUE(Attend([&] { return A_une_image(); }));
  camera.Regle_defaut(R::Statut(200, "<html>pas une image</html>", "text/html"));
  ASSERT_TRUE(Attend([&] { return !A_une_image(); }));
  EXPECT_EQ(w->img_camera->text(), QStringLiteral("La caméra envoie une image illisible"));
  EXPECT_EQ(Camera_active[0], 1);  // no box either: none was scripted
  camera.Regle_defaut(R::Image(Image_jpeg(64, 48)));
  ASSERT_TRUE(Attend([&] { return A_une_image(); }));

  // Live supervision over: the refresh stops, the view and its still stay.
  Etat_liaison.Avec_exploitation = 0;
  ASSERT_TRUE(Attend([&] { return !w->timer_actualisationCamera->enabled(); }));
  EXPECT_TRUE(Vue_ouverte());
  EXPECT_TRUE(A_une_image());
}

TEST_F(Vue_camera_plan, MainAuDessusDesObjetsQuiAgissentEnModeVerrouille) {
  ASSERT_TRUE(Pose_plan_exemple(1, 1));  // a detector at (100, 100), a lamp at (300, 100)
  w = std::make_unique<TForm_Util_Dessins>();
  w->chk_UtilDessins_Verrouiller->setChecked(true);
  w->chk_UtilDessins_VerrouillerClick();
  Plan_dessins* plan = w->image_UtilDessins_Zone;
  const struct {
    QPoint p;
    bool main;
  } cas[] = {{{300, 100}, true}, {{100, 100}, false}, {{600, 600}, false}, {{300, 100}, true}};
  for (const auto& c : cas) {
    Souris(plan, QEvent::MouseMove, c.p);
    EXPECT_EQ(plan->cursor().shape() == Qt::PointingHandCursor, c.main) << c.p.x();
  }
  // Editing: no hand.
  w->chk_UtilDessins_Verrouiller->setChecked(false);
  w->chk_UtilDessins_VerrouillerClick();
  EXPECT_NE(plan->cursor().shape(), Qt::PointingHandCursor);
  Souris(plan, QEvent::MouseMove, {300, 100});
  EXPECT_NE(plan->cursor().shape(), Qt::PointingHandCursor);
}
