// A photo screen during live supervision against the fake central unit over
// loopback TCP: its icon follows the output the central reports, a click's
// order reaches the central, and a lost link shows the screen is no longer
// live.
#include <QToolButton>

#include "Ecrans_exemple.h"
#include "core/Droits.h"
#include "kit/Images.h"
#include "screens/Exploit_Perso.h"
#include "supervision/Banc_moteur.h"
#include "support/Blocs_vivants.h"

namespace {

struct Ecran_en_direct : Banc_moteur {
  TForm_Ecran_Perso* Ouvre_ecran() {
    Droits_courants.Droits_utilisation[0] |= 0x01;
    Config_centrale.Type_universelles[2] = 1;  // output 3 lights, in the image acquired
    Pose_ecran(0, QString(), true);
    Pose_icone(0, 0, Genre_icone::Lampe, -1, 195);  // output 3
    auto* g = new TForm_Exploit_Perso;
    principale->Ajoute_fenetre(g);
    g->Ouvre_ecran_perso(0);
    return Fenetres_ecrans[0];
  }
};

}  // namespace

TEST_F(Ecran_en_direct, LIconeSuitSaSortieEtSonOrdreArriveALaCentrale) {
  ASSERT_TRUE(Connecte(Voie::Tcp));
  TForm_Ecran_Perso* w = Ouvre_ecran();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Mode_affichage, Mode_affichage_t::Ecrans_perso);
  EXPECT_EQ(Ecrans_perso[0].Verrouille, 1);

  centrale.Regle_bloc(5, Bloc_vivant(5).Sortie(3, 1).octets());
  ASSERT_TRUE(Attend([w] { return Image_de(w->Image[0]) == QStringLiteral("IMG_PP_LAMPE_ON"); }));

  // The lamp is on: a click turns it Auto OFF.
  Clic_icone(w, 0);
  ASSERT_TRUE(Attend([this] { return !centrale.Ordres(Sous_code_sorties).empty(); }));
  EXPECT_EQ(Fausse_centrale_exploitation::Decode_sorties(centrale.Ordres(Sous_code_sorties)[0])[3],
            1);

  centrale.Regle_bloc(5, Bloc_vivant(5).octets());
  ASSERT_TRUE(Attend([w] { return Image_de(w->Image[0]) == QStringLiteral("IMG_PP_LAMPE_OFF"); }));
}

TEST_F(Ecran_en_direct, LiaisonPerdueLEcranNeSuitPlus) {
  ASSERT_TRUE(Connecte(Voie::Tcp));
  TForm_Ecran_Perso* w = Ouvre_ecran();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(Attend_requetes(2));
  EXPECT_TRUE(w->Plus_en_direct->isHidden());
  centrale.Coupe();
  ASSERT_TRUE(Attend([w] { return !w->Plus_en_direct->isHidden(); }));
  EXPECT_TRUE(w->Plus_en_direct->text().endsWith(
      QStringLiteral("Arrêt de la communication (liaison perdue)")));
  EXPECT_FALSE(w->Image[0]->isEnabled());
}
