// The floor plans during live supervision against the fake central unit:
// objects follow the blocks it answers, and a click's order reaches it.
#include <QMouseEvent>
#include <QToolButton>

#include "Plan_exemple.h"
#include "screens/Util_Dessins.h"
#include "supervision/Banc_moteur.h"
#include "support/Blocs_vivants.h"

namespace {

struct Plan_en_direct : Banc_moteur {};

}  // namespace

TEST_F(Plan_en_direct, EtatsSuivisEtOrdreRecuParLaCentrale) {
  ASSERT_TRUE(Connecte(Voie::Tcp, 0.2));
  ASSERT_TRUE(Pose_plan_exemple(2, 3));
  auto* w = new TForm_Util_Dessins;
  principale->Ajoute_fenetre(w);
  Mode_affichage = 10;

  centrale.Regle_bloc(4, Bloc_vivant(4).Item(bloc4::Ouvertes, 4, 2).octets());
  centrale.Regle_bloc(5, Bloc_vivant(5).Sortie(3, 1).octets());
  ASSERT_TRUE(Attend([] {
    return Dessins.Table_objets[1][5][0].Etat == 1 && Dessins.Table_objets[1][18][0].Etat == 1;
  }));

  // The lamp is on: a left click turns it Auto OFF.
  const QPoint p(300, 100);
  for (auto genre : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(genre, p, w->image_UtilDessins_Zone->mapToGlobal(p), Qt::LeftButton,
                  genre == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w->image_UtilDessins_Zone, &e);
  }
  ASSERT_TRUE(Attend([this] { return !centrale.Ordres(Sous_code_sorties).empty(); }));
  EXPECT_EQ(Fausse_centrale_exploitation::Decode_sorties(centrale.Ordres(Sous_code_sorties)[0])[3],
            1);
}
