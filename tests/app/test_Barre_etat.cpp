// The status bar at 1280 x 720: every text shows whole, panel 1 as wide as
// its text; a text longer than the bar ends in "…" with the whole text as
// the panel's hover text.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include "app/Main.h"
#include "app/Panneaux_etat.h"
#include "link/Liaison.h"

namespace {

// The width a plain label needs to show `p`'s text whole.
int Largeur_entiere(const QLabel* p) {
  QLabel temoin(p->text());
  temoin.setFont(p->font());
  temoin.setFrameShape(p->frameShape());
  temoin.setFrameShadow(p->frameShadow());
  return temoin.sizeHint().width();
}

bool Entier(const QLabel* p) { return p->width() >= Largeur_entiere(p); }

QImage Image(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

TEST(Barre_etat, PartageDesPanneaux) {
  struct Cas {
    int largeur, voulu1, voulu2;
    Largeurs_panneaux attendu;
  };
  for (const Cas& c : {
           Cas{1100, 300, 200, {520, 580}},   // short texts: panel 1 at its usual width
           Cas{1100, 700, 200, {700, 400}},   // panel 1 as wide as its text
           Cas{1100, 900, 200, {900, 200}},   // both whole, to the pixel
           Cas{1100, 901, 200, {900, 200}},   // one more: panel 1 gives it up
           Cas{1100, 2000, 580, {520, 580}},  // panel 1 back to its usual width
           Cas{1100, 2000, 581, {520, 580}},  // then panel 2 cut too
           Cas{400, 300, 200, {400, 0}},      // a narrow window: panel 1 first
           Cas{-5, 300, 200, {0, 0}},
       }) {
    SCOPED_TRACE(testing::Message() << c.largeur << " " << c.voulu1 << " " << c.voulu2);
    EXPECT_EQ(Partage_panneaux(c.largeur, c.voulu1, c.voulu2, 520), c.attendu);
  }
}

class Barre_etat_1280 : public testing::Test {
 protected:
  void SetUp() override {
    f.resize(1280, 720);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  }
  void Ecrit(int panneau, const QString& t) {
    f.Ecrit_statut(panneau, t);
    QCoreApplication::processEvents();
  }
  TMainForm f;
};

// Each panel shows its text whole, or, when the bar has no room for both
// texts, ends it in "…" (drawn as a plain label showing the text so cut, in
// the room a framed label leaves its text) with the whole text as its hover
// text.
void Verifie_panneaux(TMainForm& f) {
  QLabel* p[2] = {f.Panneaux[1], f.Panneaux[2]};
  const bool place = Largeur_entiere(p[0]) + Largeur_entiere(p[1]) <= p[0]->width() + p[1]->width();
  for (QLabel* l : p) {
    SCOPED_TRACE(l->objectName().toStdString());
    QString vu = l->text();
    if (Entier(l)) {
      EXPECT_TRUE(l->toolTip().isEmpty());
    } else {
      EXPECT_FALSE(place) << l->width() << " < " << Largeur_entiere(l);
      EXPECT_EQ(l->toolTip(), l->text());
      const int room = l->contentsRect().width() - l->fontMetrics().horizontalAdvance(u'x') / 2;
      vu = l->fontMetrics().elidedText(l->text(), Qt::ElideRight, room);
      EXPECT_TRUE(vu.endsWith(QChar(0x2026)));
    }
    QLabel temoin(vu, l->parentWidget());
    temoin.setFrameShape(l->frameShape());
    temoin.setFrameShadow(l->frameShadow());
    temoin.setGeometry(l->geometry());
    EXPECT_TRUE(Image(l) == Image(&temoin));
  }
  // Side by side, within the window.
  EXPECT_LT(p[0]->geometry().right(), p[1]->geometry().left());
  EXPECT_LE(p[1]->mapTo(&f, QPoint(p[1]->width(), 0)).x(), f.width());
}

TEST_F(Barre_etat_1280, LesTextesDeLiaisonSeLisentEntiers) {
  EXPECT_TRUE(Entier(f.Panneaux[0]));
  const QString heure = QStringLiteral("23:59:58 ");
  struct Cas {
    QString texte;
    bool entier;
  };
  const Cas p1[] = {
      {QStringLiteral("Bienvenue dans le logiciel Brivane, lecture fichier de paramètrage "
                      "logiciel correcte"),
       true},
      {heure + QStringLiteral("Impossibilité d'ouvrir une connexion : Défaut d'ouverture de la "
                              "communication"),
       true},
      {heure + QStringLiteral("Impossibilité d'ouvrir une connexion : Défaut d'ouverture du "
                              "port : COM18: /dev/ttyUSB17 (Permission denied)"),
       true},
      {heure + QStringLiteral("Impossible de communiquer avec le système (timeout) ; "
                              "Raccrochage du modem : pas de réponse"),
       true},
      // Longer than the bar: read in its hover text.
      {QStringLiteral("Bienvenue dans le logiciel Brivane, défaut de lecture fichier de "
                      "paramètrage logiciel : \"soft.log\" est déjà ouvert par une autre copie "
                      "du programme dans ce dossier, les réglages ne seront pas enregistrés"),
       false},
  };
  const QString p2[] = {
      QStringLiteral("Ordinateur non connecté au système"),
      QStringLiteral("Connexion distante via ethernet en cours"),
      QStringLiteral("Arrêt de la communication (liaison perdue)"),
      QStringLiteral("Veuillez patienter, déconnexion en cours"),
      QStringLiteral("Erreur de communication, pas connecté"),
  };
  for (const Cas& c : p1)
    for (const QString& t2 : p2) {
      Ecrit(1, c.texte);
      Ecrit(2, t2);
      SCOPED_TRACE((c.texte + u'|' + t2).toStdString());
      EXPECT_EQ(f.Texte_statut(1), c.texte);
      EXPECT_EQ(f.Texte_statut(2), t2);
      EXPECT_EQ(Entier(f.Panneaux[1]), c.entier) << f.Panneaux[1]->width();
      EXPECT_TRUE(Entier(f.Panneaux[2]));
      Verifie_panneaux(f);
    }
}

TEST_F(Barre_etat_1280, UnTexteTropLongSeLitDansSaBulle) {
  const QString chemin = QStringLiteral("/home/installateur/") +
                         QStringLiteral("Clients/Résidence des Tilleuls/").repeated(8) +
                         QStringLiteral("villa.fcv");
  const QString t1 = QStringLiteral("Succès de la lecture du fichier [") + chemin + u']';
  const QString t2 = QStringLiteral("Connexion distante via ethernet en cours");
  Ecrit(1, t1);
  Ecrit(2, t2);
  QLabel* p1 = f.Panneaux[1];
  EXPECT_EQ(p1->text(), t1);
  EXPECT_FALSE(Entier(p1));
  EXPECT_EQ(p1->toolTip(), t1);
  Verifie_panneaux(f);
  // The rest of the bar for panel 2, whole.
  EXPECT_TRUE(Entier(f.Panneaux[2]));

  // A short text again: whole, and the hover text goes.
  Ecrit(1, QStringLiteral("Nomination général"));
  EXPECT_TRUE(Entier(p1));
  EXPECT_TRUE(p1->toolTip().isEmpty());
  EXPECT_EQ(p1->width(), 520);
}

}  // namespace
