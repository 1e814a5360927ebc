// The still of the chosen camera on the user page, against fake cameras on
// loopback.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "Banc_util.h"
#include "app/Main.h"
#include "core/Cameras.h"
#include "kit/Pages.h"
#include "kit/Vue_camera.h"
#include "link/Etat_liaison.h"
#include "platform/Minuterie.h"
#include "supervision/Exploitation.h"
#include "support/Attente.h"
#include "support/Cameras_config.h"
#include "support/Dialogues_scriptes.h"
#include "support/Fausse_camera.h"
#include "support/Images_jpeg.h"
#include "user_pages/Util_Divers.h"

namespace {

using R = Fausse_camera::Reponse;

const QString Refus =
    QStringLiteral("Veuillez renseigner les paramètres d'authentification de la caméra");

class Apercu : public Banc_util {
 protected:
  void SetUp() override {
    Banc_util::SetUp();
    port = camera.Ecoute("127.0.0.1");
    ASSERT_NE(port, 0);
    still = Image_jpeg(160, 120);
    camera.Regle_defaut(R::Image(still));
    Etat_liaison.Action_liaison = Action_liaison_t::Exploitation;
    Etat_liaison.Avec_exploitation = 1;
    Etat_liaison.Type_liaison = Type_liaison_t::Tcp;
    // Reached at its own LAN address: the camera's LAN address is asked.
    Ip(Config_centrale.Param_IP, "127.0.0.9");
    Ip(Etat_liaison.Adresse_centrale, "127.0.0.9");
    Programme("127.0.0.1", port, 0);
  }
  void TearDown() override {
    Etat_liaison.Action_liaison = Action_liaison_t::Aucune;
    Banc_util::TearDown();
  }

  // Camera 2.
  static void Programme(const char* ip, uint16_t port_lan, uint16_t port_ext,
                        const char* utilisateur = "", const char* mot_de_passe = "") {
    Programme_camera(1, 0, ip, port_lan, port_ext, 0, utilisateur, mot_de_passe);
  }
  // The page open, camera 2 chosen, the still started.
  void Demarre() {
    Rouvre_utilisation(7);
    p = Form_Util_Divers;
    ASSERT_NE(p, nullptr);
    Choisit(p->combo_cameras_choix, 1);
    ASSERT_TRUE(p->btn_connexion_camera->isEnabled());
    p->btn_connexion_camera->click();
  }
  bool Image_montree() const { return !p->img_camera->pixmap().isNull(); }
  void Temoin() {
    QPixmap t(8, 8);
    t.fill(Qt::magenta);
    p->img_camera->setPixmap(t);
  }
  int Demandes() const { return camera.Nb_requetes(Chemin_image); }
  // `n` more stills asked.
  bool Encore(int n) {
    const int avant = Demandes();
    return Attend([&] { return Demandes() >= avant + n; });
  }
  // The still stopped as after a failure or the button.
  void Verifie_arrete() {
    EXPECT_FALSE(p->timer_actualisation->enabled());
    EXPECT_EQ(p->btn_connexion_camera->text(), QStringLiteral("Démarrer"));
    EXPECT_EQ(p->btn_connexion_camera->property("Tag").toInt(), 0);
    EXPECT_TRUE(p->txt_cameras_username->isEnabled());
    EXPECT_TRUE(p->txt_cameras_password->isEnabled());
  }

  Fausse_camera camera;
  uint16_t port = 0;
  QByteArray still;
  TForm_Util_Divers* p = nullptr;
};

}  // namespace

TEST_F(Apercu, AdresseLanOuExterieure) {
  Fausse_camera lan;
  const uint16_t port_lan = lan.Ecoute("127.0.0.2");
  const uint16_t port_ext = lan.Ecoute("127.0.0.1");
  ASSERT_TRUE(port_lan && port_ext);
  lan.Regle_defaut(R::Image(still));
  Programme("127.0.0.2", port_lan, port_ext);
  struct Cas {
    const char* nom;
    const char* adresse_centrale;
    const char* hote;
    uint16_t port;
  } cas[] = {
      {"centrale jointe à son adresse LAN", "127.0.0.9", "127.0.0.2", port_lan},
      {"centrale jointe par le routeur", "127.0.0.1", "127.0.0.1", port_ext},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Ip(Etat_liaison.Adresse_centrale, c.adresse_centrale);
    lan.Oublie_requetes();
    Demarre();
    EXPECT_EQ(p->Hote_camera, QString::fromLatin1(c.hote));
    EXPECT_EQ(p->Port_camera, c.port);
    EXPECT_EQ(p->btn_connexion_camera->text(), QStringLiteral("Stopper"));
    EXPECT_FALSE(p->txt_cameras_password->isEnabled());
    EXPECT_EQ(Camera_active[0], 1);
    ASSERT_TRUE(Attend([&] { return Image_montree(); }));
    const auto q = lan.Requetes().at(0);
    EXPECT_EQ(q.adresse_locale, QString::fromLatin1(c.hote));
    EXPECT_EQ(q.port_local, c.port);
    EXPECT_EQ(q.chemin, QStringLiteral("/jpg/image.jpg"));
    const QString instantane = QStringLiteral("%1-%2.jpg").arg(c.hote).arg(c.port);
    QFile f(instantane);
    ASSERT_TRUE(Attend([&] { return f.exists(); }));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), still);
    f.close();
    QFile::remove(instantane);
    // The button stops it.
    p->btn_connexion_camera->click();
    Verifie_arrete();
    EXPECT_FALSE(Image_montree());
  }
}

TEST_F(Apercu, IdentifiantsRefusesUneFoisPuisRepris) {
  camera.Exige(Fausse_camera::Schema::Basic, QStringLiteral("root"), QStringLiteral("secret"));
  Programme("127.0.0.1", port, 0, "root", "faux");
  Dialogues().message(Refus);
  Demarre();
  ASSERT_TRUE(Attend([] { return Dialogues().tout_consomme(); }));
  EXPECT_EQ(Camera_active[0], 0);
  Verifie_arrete();
  EXPECT_FALSE(Image_montree());
  // The challenge was answered once; nothing more is asked or said.
  const int vues = camera.Nb_requetes();
  EXPECT_LE(vues, 2);
  for (int k = 0; k < 3; ++k) p->Rafraichit_apercu_camera();
  QCoreApplication::processEvents();
  EXPECT_EQ(camera.Nb_requetes(), vues);
  EXPECT_EQ(Dialogues().vus.size(), 1);

  // Corrected, the still starts again.
  p->txt_cameras_password->selectAll();
  Tape(p->txt_cameras_password, QStringLiteral("secret"));
  p->btn_connexion_camera->click();
  EXPECT_EQ(Camera_active[0], 1);
  ASSERT_TRUE(Attend([&] { return Image_montree(); }));
}

// No answer, or one that gives no picture: no box, the still goes on, and
// the picture says why in one line until a still comes back.
TEST_F(Apercu, ReponsesAbimeesDitesDansLImage) {
  const QString illisible = QStringLiteral("La caméra envoie une image illisible");
  const QString muette = QStringLiteral("La caméra ne répond pas");
  const struct {
    R reponse;
    QString ligne;
  } abimees[] = {
      // Each line differs from the one before: the line looked for is this
      // answer's, not a late one of the answer before.
      {R::Statut(200, "pas une image", "image/jpeg"), illisible},
      {R::Coupee(still, still.size() / 2), muette},
      {R::Image(still.left(still.size() / 2)), illisible},
      {R::Fermee(), muette},  // cut after the request: asked again at the next tick
      {R::Enorme(), illisible},
  };
  Demarre();
  for (const auto& a : abimees) {
    SCOPED_TRACE(a.ligne.toStdString());
    camera.Regle_defaut(a.reponse);
    ASSERT_TRUE(Encore(1));
    Temoin();
    ASSERT_TRUE(Attend([&] { return p->img_camera->text() == a.ligne; }));
    EXPECT_FALSE(Image_montree());
    EXPECT_TRUE(p->timer_actualisation->enabled());
    EXPECT_EQ(Camera_active[0], 1);
  }
  // No message was shown (the scripted service fails on any).
  EXPECT_TRUE(Dialogues().vus.isEmpty());
  camera.Regle_defaut(R::Image(still));
  ASSERT_TRUE(Attend([&] { return Image_montree(); }));
  EXPECT_TRUE(p->img_camera->text().isEmpty());
}

TEST_F(Apercu, CameraLenteJamaisDeuxDemandes) {
  camera.Regle_defaut(R::Image(still).Lente(1500));
  Demarre();
  p->timer_actualisation->setEnabled(false);
  p->timer_actualisationTimer();
  ASSERT_TRUE(Attend([&] { return camera.Nb_connexions() == 1; }));
  for (int k = 0; k < 5; ++k) {
    p->timer_actualisationTimer();
    QCoreApplication::processEvents();
  }
  EXPECT_TRUE(p->Apercu->Occupe());
  EXPECT_EQ(camera.Nb_connexions(), 1);
  ASSERT_TRUE(Attend([&] { return Image_montree(); }));
  EXPECT_EQ(Demandes(), 1);
}

TEST_F(Apercu, RedirectionNonSuivie) {
  Fausse_camera cible;
  const uint16_t port_cible = cible.Ecoute("127.0.0.2");
  ASSERT_NE(port_cible, 0);
  Programme("127.0.0.1", port, 0, "root", "secret");
  camera.Regle_defaut(R::Redirection(
      QStringLiteral("http://127.0.0.2:%1/jpg/image.jpg").arg(port_cible).toLatin1()));
  Dialogues().message(
      QStringLiteral("La caméra renvoie vers une autre adresse : redirection refusée"));
  Demarre();
  ASSERT_TRUE(Attend([] { return Dialogues().tout_consomme(); }));
  Verifie_arrete();
  EXPECT_EQ(cible.Nb_connexions(), 0);
  EXPECT_EQ(cible.Nb_requetes(), 0);
}

TEST_F(Apercu, FinDeSupervisionOuDeprogrammation) {
  Demarre();
  ASSERT_TRUE(Attend([&] { return Image_montree(); }));
  // Live supervision ends: stopped, the button disabled, the picture kept.
  Etat_liaison.Avec_exploitation = 0;
  ASSERT_TRUE(Attend([&] { return !p->timer_actualisation->enabled(); }));
  Verifie_arrete();
  EXPECT_FALSE(p->btn_connexion_camera->isEnabled());
  EXPECT_TRUE(Image_montree());

  // Unprogramming a running camera stops its still.
  Etat_liaison.Avec_exploitation = 1;
  Choisit(p->combo_cameras_choix, 1);
  p->btn_connexion_camera->click();
  ASSERT_TRUE(Encore(1));
  p->btn_del_entree->click();
  Verifie_arrete();
  EXPECT_FALSE(p->btn_connexion_camera->isEnabled());
  EXPECT_FALSE(Image_montree());
}

namespace {

// Pixels of the button as drawn whose colour is `c` (its caption's).
int Pixels_de(QWidget* w, QColor c) {
  const QImage i = w->grab().toImage();
  int n = 0;
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x) {
      const QColor p = i.pixelColor(x, y);
      n += std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) +
               std::abs(p.blue() - c.blue()) <
           60;
    }
  return n;
}

}  // namespace

// The button and the picture agree whatever brings the page in front or
// stops the still: brought in front again while its still runs (by its tab,
// or by Ctrl+Tab from the supervision window), the page goes on asking it
// under "Stopper" in red; the cameras of the other views stop. Stopped by
// another view's failure, it says "Démarrer" in teal.
TEST_F(Apercu, LeBoutonEtLImageSAccordent) {
  f->resize(1280, 900);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  Demarre();
  ASSERT_TRUE(Attend([&] { return Image_montree(); }));
  EXPECT_GT(Pixels_de(p->btn_connexion_camera, Qt::red), 0);
  for (const bool ctrl_tab : {false, true}) {
    SCOPED_TRACE(ctrl_tab ? "Ctrl+Tab" : "onglet");
    emit f->PageControl1->tabBarClicked(8);  // the supervision window in front
    ASSERT_NE(Form_Exploitation, nullptr);
    ASSERT_EQ(f->Zone_mdi()->activeSubWindow()->widget(), Form_Exploitation);
    if (ctrl_tab) {
      QTest::keyClick(f->Zone_mdi()->activeSubWindow(), Qt::Key_Tab, Qt::ControlModifier);
      QTest::keyRelease(f->Zone_mdi()->activeSubWindow(), Qt::Key_Control);
    } else {
      emit f->PageControl1->tabBarClicked(7);
    }
    ASSERT_TRUE(Attend([&] { return f->PageControl1->currentIndex() == 7; }));
    QCoreApplication::processEvents();
    ASSERT_EQ(f->Zone_mdi()->activeSubWindow()->widget(), p);
    for (int i = 1; i < 7; ++i) EXPECT_EQ(Camera_active[i], 0) << i;
    EXPECT_EQ(Camera_active[0], 1);
    EXPECT_EQ(p->btn_connexion_camera->text(), QStringLiteral("Stopper"));
    // New stills come and show.
    Temoin();
    ASSERT_TRUE(Encore(2));
    EXPECT_TRUE(Attend([&] { return p->img_camera->pixmap().size() != QSize(8, 8); }));
  }

  // Another view's failure stops the cameras of element 0 (its zoom, this
  // still): stopped here too at the next tick, the picture cleared.
  Camera_active[0] = 0;
  ASSERT_TRUE(Attend([&] { return !p->timer_actualisation->enabled(); }));
  Verifie_arrete();
  EXPECT_FALSE(Image_montree());
  EXPECT_TRUE(p->btn_connexion_camera->isEnabled());
  EXPECT_EQ(Pixels_de(p->btn_connexion_camera, Qt::red), 0);
  EXPECT_GT(Pixels_de(p->btn_connexion_camera, QColor(0, 0x80, 0x80)), 0);
  // Started again, it runs.
  p->btn_connexion_camera->click();
  EXPECT_EQ(Camera_active[0], 1);
  ASSERT_TRUE(Attend([&] { return Image_montree(); }));
}
