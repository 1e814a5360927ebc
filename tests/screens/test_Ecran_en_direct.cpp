// A photo screen during live supervision against the fake central unit over
// loopback TCP: its icon follows the output the central reports, a click's
// order reaches the central, a screen opened before connecting goes live and
// back, and a lost link shows the screen is no longer live.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <cstddef>

#include "Ecrans_exemple.h"
#include "core/Droits.h"
#include "core/Image_centrale.h"
#include "kit/Images.h"
#include "screens/Exploit_Perso.h"
#include "screens/biblio_perso2.h"
#include "supervision/Banc_moteur.h"
#include "support/Blocs_vivants.h"
#include "support/Dialogues_scriptes.h"

namespace {

struct Ecran_en_direct : Banc_moteur {
  void TearDown() override {
    if (Form_Exploit_Perso) delete Form_Exploit_Perso->parentWidget();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Banc_moteur::TearDown();
  }
  // Locked screen 0 with a lamp on output 3 and a zone 2 icon whose
  // temperature caption is red, opened from the gallery.
  TForm_Ecran_Perso* Ouvre_ecran() {
    Droits_courants.Droits_utilisation[0] |= 0x01;
    Config_centrale.Type_universelles[2] = 1;  // output 3 lights, in the image acquired
    Fiche_ecran& e = Pose_ecran(0, QString(), true);
    Pose_icone(0, 0, Genre_icone::Lampe, -1, 195);  // output 3
    Pose_icone(0, 1, Genre_icone::Zone, 110, -1);   // zone 2
    e.Couleurs_textes[32 + 1][0] = 0xFF;            // red, 0x0000FF
    auto* g = new TForm_Exploit_Perso;
    principale->Ajoute_fenetre(g);
    g->Ouvre_ecran_perso(0);
    return Fenetres_ecrans[0];
  }
  static bool Listes_montrees(const TForm_Ecran_Perso* w) {
    return !w->Select_Scenario->isHidden() && !w->Commande_X10->isHidden() &&
           !w->Label_Scenario->isHidden() && !w->Label_X10->isHidden();
  }
  static bool Listes_cachees(const TForm_Ecran_Perso* w) {
    return w->Select_Scenario->isHidden() && w->Commande_X10->isHidden() &&
           w->Label_Scenario->isHidden() && w->Label_X10->isHidden();
  }
  // The pixels of `w` as drawn whose colour is near `c`.
  static int Pixels_de(QWidget* w, QColor c) {
    const QImage i = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < i.height(); ++y)
      for (int x = 0; x < i.width(); ++x) {
        const QColor p = i.pixelColor(x, y);
        if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) +
                std::abs(p.blue() - c.blue()) <
            60)
          ++n;
      }
    return n;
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

// A locked screen opened offline: connecting puts it in its live layout at
// once (lists shown, no check box, its icons send orders); disconnecting puts
// it back offline, where it can be unlocked and locked again.
TEST_F(Ecran_en_direct, OuvertAvantLaConnexionPasseEnDirectEtRevient) {
  TForm_Ecran_Perso* w = Ouvre_ecran();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(Listes_cachees(w));
  EXPECT_FALSE(w->Ver->isHidden());
  EXPECT_TRUE(w->Ver->isChecked());

  // The central's image, which the connection acquires, lights output 3 and
  // lets the user (unidentified) change the screens.
  QByteArray image = centrale.Image();
  image[qsizetype(offsetof(Image_centrale, Type_universelles)) + 2] = 1;
  image[qsizetype(offsetof(Image_centrale, Profils_utilisateurs)) + Droits_inconnu + 3] |= 0x01;
  centrale.Ecrit_image(image);
  ASSERT_TRUE(Connecte(Voie::Tcp));
  EXPECT_TRUE(Listes_montrees(w));
  EXPECT_TRUE(w->Ver->isHidden());
  EXPECT_FALSE(w->TextDeroulant->isHidden());
  EXPECT_TRUE(w->biblio1->isHidden());
  EXPECT_EQ(Ecrans_perso[0].Verrouille, 1);
  // The X10 list drops 20 rows.
  principale->resize(1280, 900);
  principale->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(principale.get()));
  w->Commande_X10->showPopup();
  QAbstractItemView* vue = w->Commande_X10->view();
  ASSERT_TRUE(Attend([vue] { return vue->isVisible(); }));
  EXPECT_EQ(vue->viewport()->height() / vue->sizeHintForRow(0), 20);
  w->Commande_X10->hidePopup();

  centrale.Regle_bloc(5, Bloc_vivant(5).Sortie(3, 1).octets());
  ASSERT_TRUE(Attend([w] { return Image_de(w->Image[0]) == QStringLiteral("IMG_PP_LAMPE_ON"); }));
  Clic_icone(w, 0);
  ASSERT_TRUE(Attend([this] { return !centrale.Ordres(Sous_code_sorties).empty(); }));

  Dialogues().message(QStringLiteral("Etes-vous sûr de vouloir vous déconnecter ?"),
                      dialogues::Oui);
  principale->ConnexionClick();
  ASSERT_TRUE(Attend_fermeture());
  ASSERT_TRUE(Attend([w] { return Listes_cachees(w); }));
  EXPECT_FALSE(w->Ver->isHidden());
  EXPECT_TRUE(w->Ver->isEnabled());
  EXPECT_TRUE(w->Ver->isChecked());
  QTest::mouseClick(w->Ver, Qt::LeftButton);
  EXPECT_EQ(Ecrans_perso[0].Verrouille, 0);
  EXPECT_FALSE(w->biblio1->isHidden());
  EXPECT_FALSE(w->Ver->isHidden());
  QTest::mouseClick(w->Ver, Qt::LeftButton);
  EXPECT_EQ(Ecrans_perso[0].Verrouille, 1);
  EXPECT_TRUE(w->biblio1->isHidden());
}

// The link lost: icons and values greyed, the lists hidden.
TEST_F(Ecran_en_direct, LiaisonPerdueLEcranNeSuitPlus) {
  ASSERT_TRUE(Connecte(Voie::Tcp));
  TForm_Ecran_Perso* w = Ouvre_ecran();
  ASSERT_NE(w, nullptr);
  centrale.Regle_bloc(1, Bloc_vivant(1).Mot(bloc1::Zone(2), 575).octets());
  ASSERT_TRUE(Attend([w] { return w->LabelTemp[1]->text() == QStringLiteral("+22,1 °"); }));
  QLabel* temperature = w->LabelTemp[1];
  EXPECT_GT(Pixels_de(temperature, Qt::red), 0);
  EXPECT_TRUE(w->Plus_en_direct->isHidden());
  EXPECT_TRUE(Listes_montrees(w));

  centrale.Coupe();
  ASSERT_TRUE(Attend([w] { return !w->Plus_en_direct->isHidden(); }));
  EXPECT_TRUE(w->Plus_en_direct->text().endsWith(
      QStringLiteral("Arrêt de la communication (liaison perdue)")));
  EXPECT_FALSE(w->Image[0]->isEnabled());
  EXPECT_FALSE(temperature->isEnabled());
  EXPECT_EQ(Pixels_de(temperature, Qt::red), 0);
  EXPECT_GT(Pixels_de(temperature, Qt::gray), 0);
  EXPECT_TRUE(Listes_cachees(w));
  // Once the link is closed as well.
  ASSERT_TRUE(Attend_fermeture());
  ASSERT_TRUE(Attend([this] { return Etat_liaison.Action_liaison == Action_liaison_t::Aucune; }));
  EXPECT_TRUE(Listes_cachees(w));
  EXPECT_FALSE(temperature->isEnabled());
}
