// The floor plans during live supervision against the fake central unit:
// objects follow the blocks it answers, a click's order reaches it, and a
// camera object shows a fake camera's still.
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include "Plan_exemple.h"
#include "screens/Util_Dessins.h"
#include "supervision/Banc_moteur.h"
#include "support/Blocs_vivants.h"
#include "support/Cameras_config.h"
#include "support/Fausse_camera.h"
#include "support/Images_jpeg.h"

namespace {

struct Plan_en_direct : Banc_moteur {};

void Clic_plan(TForm_Util_Dessins* w, QPoint p) {
  for (auto genre : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(genre, p, w->image_UtilDessins_Zone->mapToGlobal(p), Qt::LeftButton,
                  genre == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w->image_UtilDessins_Zone, &e);
  }
}

}  // namespace

TEST_F(Plan_en_direct, EtatsSuivisEtOrdreRecuParLaCentrale) {
  ASSERT_TRUE(Connecte(Voie::Tcp));
  ASSERT_TRUE(Pose_plan_exemple(2, 3));
  auto* w = new TForm_Util_Dessins;
  principale->Ajoute_fenetre(w);
  Mode_affichage = Mode_affichage_t::Dessins;

  centrale.Regle_bloc(4, Bloc_vivant(4).Item(bloc4::Ouvertes, 4, 2).octets());
  centrale.Regle_bloc(5, Bloc_vivant(5).Sortie(3, 1).octets());
  ASSERT_TRUE(Attend([] {
    return Dessins.Table_objets[1][5][0].Etat == 1 && Dessins.Table_objets[1][18][0].Etat == 1;
  }));

  // The lamp is on: a left click turns it Auto OFF.
  Clic_plan(w, {300, 100});
  ASSERT_TRUE(Attend([this] { return !centrale.Ordres(Sous_code_sorties).empty(); }));
  EXPECT_EQ(Fausse_centrale_exploitation::Decode_sorties(centrale.Ordres(Sous_code_sorties)[0])[3],
            1);
}

TEST_F(Plan_en_direct, ObjetCameraMontreLaCameraEtLaCommande) {
  Fausse_camera camera;
  const uint16_t port = camera.Ecoute("127.0.0.1");
  ASSERT_NE(port, 0);
  camera.Regle_defaut(Fausse_camera::Reponse::Image(Image_jpeg(64, 48)));
  // Periods unscaled: the camera's time-out stays 5 s on a loaded machine.
  ASSERT_TRUE(Connecte(Voie::Tcp));
  // Reached on the LAN or through the router: the same fake camera.
  Programme_camera(0, 1, "127.0.0.1", port, port);
  ASSERT_TRUE(Pose_plan_exemple(2, 3, 1));
  auto* w = new TForm_Util_Dessins;
  principale->Ajoute_fenetre(w);
  Mode_affichage = Mode_affichage_t::Dessins;
  Camera_active[0] = 1;

  Clic_plan(w, {500, 100});
  ASSERT_FALSE(w->img_camera->isHidden());
  ASSERT_TRUE(Attend([w] { return !w->img_camera->pixmap().isNull(); }));
  w->LMDSpeedButton3->click();
  ASSERT_TRUE(Attend([&] {
    for (const auto& q : camera.Requetes())
      if (q.chemin == QStringLiteral("/axis-cgi/com/ptz.cgi") &&
          q.requete == QStringLiteral("move=home"))
        return true;
    return false;
  }));
  w->btn_FermerCamera->click();  // no request left for the camera that goes
  EXPECT_FALSE(w->pnl_UtilDessins_ZoneDessin->isHidden());
}
