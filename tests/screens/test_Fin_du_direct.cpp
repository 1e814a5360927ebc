// Every way live supervision ends, against the fake central unit over
// loopback TCP, does the same to every live view open: a photo screen, the
// floor plans and the supervision window say their states are no longer
// followed (in words of their own for the end the user asked for, with the
// cause for the others), the screen's icons and the plan's pictures greyed;
// views made afterwards say it too, and the next engagement takes it away.
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QTime>
#include <QToolButton>
#include <algorithm>
#include <ostream>

#include "Ecrans_exemple.h"
#include "Plan_exemple.h"
#include "core/Droits.h"
#include "link/Blocs_etat.h"
#include "screens/Exploit_Perso.h"
#include "screens/Util_Dessins.h"
#include "supervision/Banc_moteur.h"
#include "support/Blocs_vivants.h"
#include "support/Dialogues_scriptes.h"

namespace {

const QString Fin_normale = QStringLiteral("Communication arrêtée : les états ne sont plus suivis");

// The line of a view for an end with `cause`: its time, then the cause.
bool Ligne_avec_cause(const QString& ligne, const QString& cause) {
  const QString debut = QStringLiteral("Les états ne sont plus suivis : ");
  return ligne.startsWith(debut) && ligne.endsWith(u' ' + cause) &&
         ligne.size() == debut.size() + 9 + cause.size() &&
         QTime::fromString(ligne.mid(debut.size(), 8), QStringLiteral("HH:mm:ss")).isValid();
}

// Pixels of `w` as drawn that are coloured (not a grey).
int Pixels_colores(QWidget* w) {
  const QImage i = w->grab().toImage();
  int n = 0;
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x) {
      const QColor p = i.pixelColor(x, y);
      n += std::max({p.red(), p.green(), p.blue()}) - std::min({p.red(), p.green(), p.blue()}) > 40;
    }
  return n;
}

struct Fin_du_direct : Banc_moteur {
  void TearDown() override {
    if (Form_Exploit_Perso) delete Form_Exploit_Perso->parentWidget();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Banc_moteur::TearDown();
  }
  // Opened live, output 3 on and zone 2 at 21,5 °: locked screen 0 with a
  // lamp on output 3 and a zone 2 icon, and the floor plans (locked while
  // live) with a detector and a lamp on output 3.
  void Ouvre_vues() {
    centrale.Regle_bloc(1, Bloc_vivant(1).Mot(bloc1::Zone(2), 569).octets());
    centrale.Regle_bloc(5, Bloc_vivant(5).Sortie(3, 1).octets());
    ASSERT_TRUE(Attend([] { return blocs::Sortie_active(3); }));
    Droits_courants.Droits_utilisation[0] |= 0x01;
    Pose_ecran(0, QString(), true);
    Pose_icone(0, 0, Genre_icone::Lampe, -1, 195);
    Pose_icone(0, 1, Genre_icone::Zone, 110, -1);
    auto* g = new TForm_Exploit_Perso;
    principale->Ajoute_fenetre(g);
    g->Ouvre_ecran_perso(0);
    ecran = Fenetres_ecrans[0];
    ASSERT_TRUE(Pose_plan_exemple(2, 3));
    plan = new TForm_Util_Dessins;
    principale->Ajoute_fenetre(plan);
    Mode_affichage = Mode_affichage_t::Ecrans_perso;
    ASSERT_TRUE(
        Attend([this] { return ecran->LabelTemp[1]->text() == QStringLiteral("+21,5 °"); }));
  }
  static bool En_direct(TForm_Ecran_Perso* e, TForm_Util_Dessins* p) {
    return e->Plus_en_direct->isHidden() && e->Image[0]->isEnabled() &&
           e->LabelTemp[1]->isEnabled() && p->lbl_UtilDessins_Hors_direct->isHidden() &&
           Pixels_colores(p->image_UtilDessins_Zone) > 0;
  }
  // What every view shows once live supervision ended: normally (`cause`
  // empty) or for `cause`.
  void Verifie_fin(const QString& cause) {
    SCOPED_TRACE(cause.toStdString());
    auto ligne_juste = [&cause](const QString& l) {
      return cause.isEmpty() ? l == Fin_normale : Ligne_avec_cause(l, cause);
    };
    EXPECT_FALSE(ecran->Plus_en_direct->isHidden());
    EXPECT_TRUE(ligne_juste(ecran->Plus_en_direct->text()))
        << ecran->Plus_en_direct->text().toStdString();
    for (QWidget* w :
         {static_cast<QWidget*>(ecran->Image[0]), static_cast<QWidget*>(ecran->Image[1]),
          static_cast<QWidget*>(ecran->LabelTemp[1])})
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Closing the supervision window opens the first user page, which
    // closes the floor plans.
    if (plan) {
      EXPECT_FALSE(plan->lbl_UtilDessins_Hors_direct->isHidden());
      EXPECT_TRUE(ligne_juste(plan->lbl_UtilDessins_Hors_direct->text()))
          << plan->lbl_UtilDessins_Hors_direct->text().toStdString();
      EXPECT_EQ(Pixels_colores(plan->image_UtilDessins_Zone), 0);
    }
    if (f) {
      EXPECT_TRUE(f->Hors_direct->isVisibleTo(f));
      EXPECT_TRUE(f->Hors_direct->text().startsWith(
          cause.isEmpty() ? QStringLiteral("Communication arrêtée : valeurs de la dernière réponse")
                          : QStringLiteral("Plus en direct : valeurs de la dernière réponse")))
          << f->Hors_direct->text().toStdString();
    }
  }
  QPointer<TForm_Ecran_Perso> ecran;
  QPointer<TForm_Util_Dessins> plan;
};

// The ways live supervision ends.
enum class Fin { Deconnexion, Fermeture_supervision, Arret_centrale, Liaison_perdue };

struct Cas_fin {
  const char* nom;
  Fin fin;
  const char* cause;  // empty: the end the user asked for
  friend void PrintTo(const Cas_fin& c, std::ostream* os) { *os << c.nom; }
};

class Fins : public Fin_du_direct, public testing::WithParamInterface<Cas_fin> {
 protected:
  void Termine(Fin fin) {
    switch (fin) {
      case Fin::Deconnexion:
        Dialogues().message(QStringLiteral("Etes-vous sûr de vouloir vous déconnecter ?"),
                            dialogues::Oui);
        principale->ConnexionClick();
        break;
      case Fin::Fermeture_supervision:
        f->close();
        break;
      case Fin::Arret_centrale:
        centrale.Octet_a_la_place(0x0A);
        break;
      case Fin::Liaison_perdue:
        centrale.Coupe();
        break;
    }
  }
};

}  // namespace

TEST_P(Fins, ChaqueVueDitQuElleNeSuitPlus) {
  const Cas_fin& c = GetParam();
  ASSERT_TRUE(Connecte(Voie::Tcp));
  Ouvre_vues();
  ASSERT_NE(ecran, nullptr);
  ASSERT_TRUE(En_direct(ecran, plan));
  EXPECT_FALSE(f->Hors_direct->isVisibleTo(f));

  Termine(c.fin);
  ASSERT_TRUE(Attend_temps([this] { return !ecran->Plus_en_direct->isHidden(); }));
  Verifie_fin(QString::fromUtf8(c.cause));
  // Still so once the link is closed.
  ASSERT_TRUE(Attend_fermeture());
  Verifie_fin(QString::fromUtf8(c.cause));
}

INSTANTIATE_TEST_SUITE_P(Fins_du_direct, Fins,
                         testing::Values(Cas_fin{"Deconnexion", Fin::Deconnexion, ""},
                                         Cas_fin{"FermetureSupervision", Fin::Fermeture_supervision,
                                                 ""},
                                         Cas_fin{"ArretCentrale", Fin::Arret_centrale,
                                                 "Le système a stoppé la communication"},
                                         Cas_fin{"LiaisonPerdue", Fin::Liaison_perdue,
                                                 "Arrêt de la communication (liaison perdue)"}),
                         [](const auto& i) { return std::string(i.param.nom); });

// Made once live supervision ended, the supervision window and the floor
// plans (which show the states last received) say so; the screen can be
// unlocked and edited meanwhile; the next engagement takes it all away.
TEST_F(Fin_du_direct, VuesFaitesApresLaFinPuisNouvelEngagement) {
  ASSERT_TRUE(Connecte(Voie::Tcp));
  Ouvre_vues();
  ASSERT_NE(ecran, nullptr);
  Dialogues().message(QStringLiteral("Etes-vous sûr de vouloir vous déconnecter ?"),
                      dialogues::Oui);
  principale->ConnexionClick();
  ASSERT_TRUE(Attend_fermeture());

  // Unlocked, the icons are the editor's again; locked, greyed again.
  QTest::mouseClick(ecran->Ver, Qt::LeftButton);
  ASSERT_EQ(Ecrans_perso[0].Verrouille, 0);
  EXPECT_TRUE(ecran->Image[0]->isEnabled());
  EXPECT_FALSE(ecran->Plus_en_direct->isHidden());
  QTest::mouseClick(ecran->Ver, Qt::LeftButton);
  ASSERT_EQ(Ecrans_perso[0].Verrouille, 1);
  EXPECT_FALSE(ecran->Image[0]->isEnabled());

  // Made again: the supervision window after closing it, the floor plans
  // (locked: a user who may not edit them).
  delete f.data();
  f = new TForm_Exploitation;
  principale->Ajoute_fenetre(f);
  Droits_courants.Droits_utilisation[0] &= uint8_t(~0x01);
  plan = new TForm_Util_Dessins;
  principale->Ajoute_fenetre(plan);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(plan->chk_UtilDessins_Verrouiller->isChecked());
  Verifie_fin(QString());

  ASSERT_TRUE(Connecte(Voie::Tcp));
  ASSERT_TRUE(Attend_requetes(2));
  EXPECT_TRUE(En_direct(ecran, plan));
  EXPECT_FALSE(f->Hors_direct->isVisibleTo(f));
}

// The floor plans follow the link: plans unlocked before live supervision
// are locked when it starts, greyed, and may be unlocked once it ends.
TEST_F(Fin_du_direct, LesPlansSontVerrouillesLeTempsDuDirect) {
  Droits_courants.Droits_utilisation[0] |= 0x01;
  ASSERT_TRUE(Pose_plan_exemple(2, 3));
  plan = new TForm_Util_Dessins;
  principale->Ajoute_fenetre(plan);
  QCheckBox* verrou = plan->chk_UtilDessins_Verrouiller;
  ASSERT_FALSE(verrou->isChecked());
  ASSERT_TRUE(plan->Mode_edition);

  ASSERT_TRUE(Connecte(Voie::Tcp));
  EXPECT_TRUE(verrou->isChecked());
  EXPECT_FALSE(verrou->isEnabled());
  EXPECT_FALSE(plan->Mode_edition);
  // The rights of the image acquired.
  Droits_courants.Droits_utilisation[0] |= 0x01;

  Dialogues().message(QStringLiteral("Etes-vous sûr de vouloir vous déconnecter ?"),
                      dialogues::Oui);
  principale->ConnexionClick();
  ASSERT_TRUE(Attend_fermeture());
  EXPECT_TRUE(verrou->isEnabled());
  EXPECT_TRUE(verrou->toolTip().isEmpty());
  QTest::mouseClick(verrou, Qt::LeftButton);
  EXPECT_TRUE(plan->Mode_edition);
}

// The words, from the way it ended and the last answer.
TEST(Textes_fin_du_direct, SelonLaFin) {
  const Fin_direct normale{QStringLiteral("Arrêt manuel de la communication"), true,
                           QTime(14, 2, 11), QTime(14, 2, 10)};
  const Fin_direct perdue{QStringLiteral("Arrêt de la communication (liaison perdue)"), false,
                          QTime(9, 5, 0), QTime()};
  EXPECT_EQ(Texte_etats_non_suivis(normale), Fin_normale);
  EXPECT_EQ(Texte_etats_non_suivis(perdue),
            QStringLiteral("Les états ne sont plus suivis : 09:05:00 Arrêt de la communication "
                           "(liaison perdue)"));
  EXPECT_EQ(Texte_hors_direct(normale),
            QStringLiteral("Communication arrêtée : valeurs de la dernière réponse de la "
                           "centrale, à 14:02:10"));
  EXPECT_EQ(Texte_hors_direct(perdue),
            QStringLiteral("Plus en direct : aucune réponse de la centrale"));
}
