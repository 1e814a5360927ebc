// The Caméras tab of the supervision window against fake cameras on
// loopback: one fake per camera, so each camera's answers are its own.
#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <memory>

#include "core/Cameras.h"
#include "core/Config_centrale.h"
#include "kit/Pages.h"
#include "kit/Vue_camera.h"
#include "link/Etat_liaison.h"
#include "platform/Client_camera.h"
#include "platform/Minuterie.h"
#include "supervision/Exploitation.h"
#include "support/Attente.h"
#include "support/Cameras_config.h"
#include "support/Dialogues_scriptes.h"
#include "support/Fausse_camera.h"
#include "support/Images_jpeg.h"
#include "support/Pilote_temps.h"

namespace {

using R = Fausse_camera::Reponse;

// Output n (1-48) of block 5, 2 bits each from the last byte of 12: 1 Auto ON.
void Sortie(int n, bool on) {
  uint8_t& o = Etat_liaison.Bloc_etat_5[11 - (n - 1) / 4];
  const int decalage = 2 * ((n - 1) % 4);
  o = uint8_t((o & ~(3 << decalage)) | ((on ? 1 : 0) << decalage));
}

bool A_une_image(const QLabel* l) { return !l->pixmap().isNull(); }

QPixmap Temoin() {
  QPixmap p(8, 8);
  p.fill(Qt::magenta);
  return p;
}

struct Cameras_test : testing::Test {
  void SetUp() override {
    Mode_affichage = Mode_affichage_t::Exploitation;
    Etat_liaison.Avec_exploitation = 1;
    Etat_liaison.Type_liaison = Type_liaison_t::Serie;
    for (int i = 0; i < Nb_cameras; ++i) {
      cameras[size_t(i)] = std::make_unique<Fausse_camera>();
      ports[size_t(i)] = cameras[size_t(i)]->Ecoute("127.0.0.1");
      ASSERT_NE(ports[size_t(i)], 0);
      stills[size_t(i)] = Image_jpeg(160, 120, {.graine = unsigned(i + 1)});
      cameras[size_t(i)]->Regle_defaut(R::Image(stills[size_t(i)]));
    }
  }
  void TearDown() override { f.reset(); }

  // The window on its Caméras tab, the six stills being asked.
  void Ouvre() {
    f = std::make_unique<TForm_Exploitation>();
    f->PageExploitation->setCurrentIndex(Onglet_cameras);
  }
  Fausse_camera& Cam(int i) { return *cameras[size_t(i)]; }
  int Demandes(int i) { return Cam(i).Nb_requetes(Chemin_image); }
  // Waits for every camera of `actives` to be asked `n` more stills.
  bool Encore(std::initializer_list<int> actives, int n) {
    std::array<int, Nb_cameras> avant{};
    for (int i : actives) avant[size_t(i)] = Demandes(i);
    return Attend([&] {
      for (int i : actives)
        if (Demandes(i) < avant[size_t(i)] + n) return false;
      return true;
    });
  }
  int Commandes(int i) { return Cam(i).Nb_requetes(QStringLiteral("/axis-cgi/com/ptz.cgi")); }

  std::array<std::unique_ptr<Fausse_camera>, Nb_cameras> cameras;
  std::array<uint16_t, Nb_cameras> ports{};
  std::array<QByteArray, Nb_cameras> stills;
  std::unique_ptr<TForm_Exploitation> f;
};

}  // namespace

TEST_F(Cameras_test, six_stills_rafraichis_et_enregistres) {
  for (int i = 0; i < 5; ++i) Programme_camera(i, 0, "127.0.0.1", ports[size_t(i)]);
  Cam(1).Exige(Fausse_camera::Schema::Digest, QStringLiteral("root"), QStringLiteral("pass"));
  Programme_camera(1, 0, "127.0.0.1", ports[1], 0, 0, "root", "pass");
  Ouvre();
  f->img_Camera[5]->setPixmap(Temoin());  // camera 6 has no address
  EXPECT_TRUE(f->timer_actualisationCameras->enabled());
  ASSERT_TRUE(Attend([&] {
    for (int i = 0; i < 5; ++i)
      if (!A_une_image(f->img_Camera[size_t(i)])) return false;
    return true;
  }));
  ASSERT_TRUE(Encore({0, 1, 2, 3, 4}, 2));
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    QFile instantane(QStringLiteral("127.0.0.1-%1.jpg").arg(ports[size_t(i)]));
    ASSERT_TRUE(instantane.open(QIODevice::ReadOnly));
    EXPECT_EQ(instantane.readAll(), stills[size_t(i)]);
    EXPECT_EQ(Camera_active[i + 1], 1);
  }
  // Camera 2 answered its challenge with its own credentials.
  bool digest_juste = false;
  for (const auto& q : Cam(1).Requetes()) digest_juste |= q.identifiants_corrects;
  EXPECT_TRUE(digest_juste);
  EXPECT_EQ(Cam(5).Nb_requetes(), 0);
  EXPECT_EQ(f->img_Camera[5]->pixmap().size(), QSize(8, 8));  // kept
}

TEST_F(Cameras_test, adresse_selon_la_liaison) {
  // Camera 2 on the LAN at 127.0.0.2; the router forwards 127.0.0.1:port_ext
  // to it.
  Fausse_camera camera;
  const uint16_t port_lan = camera.Ecoute("127.0.0.2");
  const uint16_t port_ext = camera.Ecoute("127.0.0.1");
  ASSERT_TRUE(port_lan && port_ext);
  Programme_camera(1, 0, "127.0.0.2", port_lan, port_ext);
  Ip(Config_centrale.Param_IP, "127.0.0.9");
  struct Cas {
    const char* nom;
    Type_liaison_t type_liaison;
    const char* adresse_centrale;
    const char* hote;
    uint16_t port;
  } cas[] = {
      {"TCP vers l'adresse LAN de la centrale", Type_liaison_t::Tcp, "127.0.0.9", "127.0.0.2",
       port_lan},
      {"TCP par une autre adresse", Type_liaison_t::Tcp, "127.0.0.1", "127.0.0.1", port_ext},
      {"liaison série", Type_liaison_t::Serie, "127.0.0.1", "127.0.0.2", port_lan},
  };
  Ouvre();
  f->timer_actualisationCameras->setEnabled(false);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Etat_liaison.Type_liaison = c.type_liaison;
    Ip(Etat_liaison.Adresse_centrale, c.adresse_centrale);
    f->img_Camera[1]->clear();
    const int avant = camera.Nb_requetes();
    f->Rafraichit_cameras();
    EXPECT_EQ(f->Hote_camera, QString::fromLatin1(c.hote));
    EXPECT_EQ(f->Port_camera, c.port);
    ASSERT_TRUE(Attend([&] { return A_une_image(f->img_Camera[1]); }));
    const auto q = camera.Requetes().at(size_t(avant));
    EXPECT_EQ(q.adresse_locale, QString::fromLatin1(c.hote));
    EXPECT_EQ(q.port_local, c.port);
    EXPECT_EQ(q.chemin, QStringLiteral("/jpg/image.jpg"));
    EXPECT_TRUE(QFile::exists(QStringLiteral("%1-%2.jpg").arg(c.hote).arg(c.port)));
  }
  // Nothing is asked of a camera without address, nor at 0.0.0.0.
  Programme_camera(2, 0, "0.0.0.0", ports[2]);
  EXPECT_FALSE(f->Adresse_camera(2));
  Etat_liaison.Type_liaison = Type_liaison_t::Tcp;
  Ip(Etat_liaison.Adresse_centrale, "0.0.0.0");
  EXPECT_FALSE(f->Adresse_camera(1));
  EXPECT_EQ(f->Hote_camera, QStringLiteral("127.0.0.2"));  // unchanged
}

TEST_F(Cameras_test, echec_http_annonce_une_fois_puis_camera_arretee) {
  struct Cas {
    const char* nom;
    R reponse;
    bool identifiants;
    const char* message;
  } cas[] = {
      {"identifiants refusés", R::Image({}), true,
       "Veuillez renseigner les paramètres d'authentification de la caméra 3"},
      {"statut d'erreur", R::Statut(404), false,
       "La caméra 3 a envoyé une réponse invalide (HTTP 404)"},
      {"redirection", R::Redirection("http://127.0.0.2/jpg/image.jpg"), false,
       "La caméra 3 renvoie vers une autre adresse : redirection refusée"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Camera_active[3] = 1;
    Cam(2).Oublie_requetes();
    Cam(2).Regle_defaut(c.reponse);
    Cam(2).Exige(c.identifiants ? Fausse_camera::Schema::Basic : Fausse_camera::Schema::Aucun,
                 QStringLiteral("root"), QStringLiteral("secret"));
    Programme_camera(2, 0, "127.0.0.1", ports[2], 0, 0, "root", "faux");
    Dialogues().message(QString::fromUtf8(c.message));
    Ouvre();
    f->img_Camera[2]->setPixmap(Temoin());
    ASSERT_TRUE(Attend([] { return Dialogues().tout_consomme(); }));
    EXPECT_EQ(Camera_active[3], 0);
    EXPECT_FALSE(A_une_image(f->img_Camera[2]));
    EXPECT_TRUE(f->img_Camera[2]->text().isEmpty());
    // Camera 3 is asked nothing more, and says nothing more...
    const int vues = Cam(2).Nb_requetes();
    for (int k = 0; k < 3; ++k) {
      f->Rafraichit_cameras();
      EXPECT_FALSE(f->Vue_cameras[2]->Occupe());
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(Cam(2).Nb_requetes(), vues);
    // ...until the page menu sets its element back.
    Cam(2).Exige(Fausse_camera::Schema::Aucun, {}, {});
    Cam(2).Regle_defaut(R::Image(stills[2]));
    Camera_active[3] = 1;
    ASSERT_TRUE(Attend([&] { return A_une_image(f->img_Camera[2]); }));
    f.reset();
  }
}

// No answer, or one that gives no picture: the picture says why in one
// line, the camera is asked again at the next ticks, nothing is shown in a
// box; the line goes when a still comes back.
TEST_F(Cameras_test, echecs_passagers_dits_dans_l_image_et_redemandes) {
  const QByteArray still = stills[0];
  const R abimees[] = {
      R::Statut(200, "pas une image", "image/jpeg"),
      R::Coupee(still, still.size() / 2),
      R::Image(still.left(still.size() / 2)),
      R::Enorme(),
      R::Fermee(),  // off or rebooting
      R::Brute("ordure\r\n\r\n"),
  };
  const char* const lignes[] = {
      "envoie une image illisible", "ne répond pas", "envoie une image illisible",
      "envoie une image illisible", "ne répond pas", "envoie une réponse illisible"};
  for (int i = 0; i < Nb_cameras; ++i) {
    Programme_camera(i, 0, "127.0.0.1", ports[size_t(i)]);
    Cam(i).Regle_defaut(abimees[i]);
  }
  Ouvre();
  for (QLabel* l : f->img_Camera) l->setPixmap(Temoin());
  ASSERT_TRUE(Encore({0, 1, 2, 3, 4, 5}, 3));
  for (int i = 0; i < Nb_cameras; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(Attend([&] { return !f->img_Camera[size_t(i)]->text().isEmpty(); }));
    EXPECT_EQ(f->img_Camera[size_t(i)]->text(),
              QStringLiteral("La caméra %1 ").arg(i + 1) + QString::fromUtf8(lignes[i]));
    EXPECT_FALSE(A_une_image(f->img_Camera[size_t(i)]));
    EXPECT_EQ(Camera_active[i + 1], 1);
  }
  // The cameras come back: their stills show, and the lines go.
  for (int i = 0; i < Nb_cameras; ++i) Cam(i).Regle_defaut(R::Image(stills[size_t(i)]));
  ASSERT_TRUE(Attend([&] {
    for (QLabel* l : f->img_Camera)
      if (!A_une_image(l) || l->pixmap().size() == QSize(8, 8)) return false;
    return true;
  }));
  for (QLabel* l : f->img_Camera) EXPECT_TRUE(l->text().isEmpty());
  // No message was shown (the scripted service fails on any).
  EXPECT_TRUE(Dialogues().vus.isEmpty());
}

TEST_F(Cameras_test, camera_lente_les_autres_continuent) {
  // Camera 6 answers after 2 s: the others go on meanwhile.
  for (int i = 0; i < Nb_cameras; ++i) Programme_camera(i, 0, "127.0.0.1", ports[size_t(i)]);
  Cam(5).Regle_defaut(R::Image(stills[5]).Lente(2000));
  Ouvre();
  ASSERT_TRUE(Encore({0, 1, 2, 3, 4}, 3));
  EXPECT_LE(Demandes(5), 1);
  ASSERT_TRUE(Attend([&] { return A_une_image(f->img_Camera[5]); }));
}

// The HTTP failures of several cameras: one box at a time, never one over
// another; those that came while a box was shown go together in the next.
TEST_F(Cameras_test, echecs_de_plusieurs_cameras_une_boite_a_la_fois) {
  // The first box stays until the three cameras have failed, and serves
  // what they posted meanwhile.
  Dialogues()
      .message(QString())
      .tenu([] { return !Camera_active[1] && !Camera_active[2] && !Camera_active[4]; })
      .message(QString());
  Cam(0).Regle_defaut(R::Statut(404));
  Cam(1).Regle_defaut(R::Redirection("http://127.0.0.2/"));
  // Camera 4 answers later, while the first box is shown.
  Cam(3).Regle_defaut(R::Statut(500).Lente(300));
  for (int i : {0, 1, 3}) Programme_camera(i, 0, "127.0.0.1", ports[size_t(i)]);
  Ouvre();
  ASSERT_TRUE(Attend([] { return Dialogues().tout_consomme(); }));
  QCoreApplication::processEvents();
  ASSERT_EQ(Dialogues().vus.size(), 2);
  QStringList dits = Dialogues().vus.join(u'\n').split(u'\n');
  dits.sort();
  EXPECT_EQ(dits, (QStringList{
                      QStringLiteral("La caméra 1 a envoyé une réponse invalide (HTTP 404)"),
                      QStringLiteral("La caméra 2 renvoie vers une autre adresse : redirection "
                                     "refusée"),
                      QStringLiteral("La caméra 4 a envoyé une réponse invalide (HTTP 500)"),
                  }));
}

TEST_F(Cameras_test, zoom_commandes_et_recentrage) {
  Programme_camera(0, 1, "127.0.0.1", ports[0], 0, 0, "admin", "mdp");  // motorised
  Programme_camera(1, 0, "127.0.0.1", ports[1]);                        // fixed
  Ouvre();
  f->resize(1102, 736);
  f->show();
  QTest::mouseClick(f->img_Camera[0], Qt::LeftButton);
  EXPECT_EQ(f->Zoom_ouvert, 1);
  EXPECT_EQ(f->Camera_zoom, 0);
  EXPECT_FALSE(f->img_zoom->isHidden());
  EXPECT_FALSE(f->btn_fermerZoom->isHidden());
  EXPECT_FALSE(f->group_control_ptz->isHidden());
  for (QLabel* l : f->img_Camera) EXPECT_TRUE(l->isHidden());
  EXPECT_FALSE(f->timer_actualisationCameras->enabled());
  EXPECT_TRUE(f->timer_actualisationZoom->enabled());
  ASSERT_TRUE(Attend([&] { return A_une_image(f->img_zoom); }));
  // The grid rests while the zoom is open (its request in flight was
  // dropped when the zoom opened).
  const int grille = Demandes(1);
  ASSERT_TRUE(Encore({0}, 3));
  EXPECT_EQ(Demandes(1), grille);

  for (QToolButton* b : f->LMDSpeedButton) QTest::mouseClick(b, Qt::LeftButton);
  const QPoint centre(f->img_zoom->width() / 2, f->img_zoom->height() / 2);
  QTest::mouseClick(f->img_zoom, Qt::LeftButton, {}, centre + QPoint(30, -20));
  ASSERT_TRUE(Attend([&] { return Commandes(0) == 8; }));
  QSet<QString> recues;
  for (const auto& q : Cam(0).Requetes())
    if (q.chemin == QStringLiteral("/axis-cgi/com/ptz.cgi")) recues.insert(q.requete);
  EXPECT_EQ(recues, (QSet<QString>{"move=up", "move=home", "move=down", "move=right", "move=left",
                                   "rzoom=100", "rzoom=-100", "rpan=3&rtilt=2"}));

  QTest::mouseClick(f->btn_fermerZoom, Qt::LeftButton);
  EXPECT_EQ(f->Zoom_ouvert, 0);
  EXPECT_TRUE(f->img_zoom->isHidden());
  EXPECT_TRUE(f->group_control_ptz->isHidden());
  for (QLabel* l : f->img_Camera) EXPECT_FALSE(l->isHidden());
  EXPECT_TRUE(f->timer_actualisationCameras->enabled());
  EXPECT_FALSE(f->timer_actualisationZoom->enabled());

  // A fixed camera: no command group, and a click on the picture sends
  // nothing (no client is made for it).
  QTest::mouseClick(f->img_Camera[1], Qt::LeftButton);
  EXPECT_EQ(f->Camera_zoom, 1);
  EXPECT_TRUE(f->group_control_ptz->isHidden());
  const auto clients = f->findChildren<Client_camera*>().size();
  QTest::mouseClick(f->img_zoom, Qt::LeftButton, {}, centre);
  EXPECT_EQ(f->findChildren<Client_camera*>().size(), clients);

  // A camera without address opens nothing.
  QTest::mouseClick(f->btn_fermerZoom, Qt::LeftButton);
  QTest::mouseClick(f->img_Camera[3], Qt::LeftButton);
  EXPECT_EQ(f->Zoom_ouvert, 0);
  EXPECT_TRUE(f->img_zoom->isHidden());
  EXPECT_EQ(Cam(3).Nb_requetes(), 0);
}

TEST_F(Cameras_test, zoom_refuse_annonce_sans_numero) {
  Programme_camera(0, 0, "127.0.0.1", ports[0]);
  Ouvre();
  ASSERT_TRUE(Attend([&] { return A_une_image(f->img_Camera[0]); }));
  Cam(0).Regle_defaut(R::Statut(403));
  Dialogues().message(QStringLiteral("La caméra a envoyé une réponse invalide (HTTP 403)"));
  f->img_Camera4Click(0);
  ASSERT_TRUE(Attend([] { return Dialogues().tout_consomme(); }));
  EXPECT_EQ(Camera_active[0], 0);
  EXPECT_EQ(Camera_active[1], 1);
  // No further still is asked for the zoom.
  const int vues = Demandes(0);
  for (int k = 0; k < 3; ++k) f->timer_actualisationZoomTimer();
  EXPECT_FALSE(f->Vue_zoom->Occupe());
  EXPECT_EQ(Demandes(0), vues);
}

TEST_F(Cameras_test, zoom_automatique_une_fois_par_periode_on) {
  Programme_camera(2, 0, "127.0.0.1", ports[2], 0, 5);
  Programme_camera(4, 0, "127.0.0.1", ports[4], 0, 7);
  Ouvre();
  Sortie(5, true);
  Sortie(7, true);
  f->Recoit_bloc(5);
  EXPECT_EQ(f->Zoom_ouvert, 1);
  EXPECT_EQ(f->Camera_zoom, 2);  // the first of the two
  f->btn_fermerZoomClick();
  f->Recoit_bloc(5);
  EXPECT_EQ(f->Camera_zoom, 4);  // camera 5 had not been looked at
  f->btn_fermerZoomClick();
  f->Recoit_bloc(5);
  EXPECT_EQ(f->Zoom_ouvert, 0);  // both still ON: nothing again
  Sortie(5, false);
  f->Recoit_bloc(5);
  Sortie(5, true);
  f->Recoit_bloc(5);
  EXPECT_EQ(f->Zoom_ouvert, 1);
  EXPECT_EQ(f->Camera_zoom, 2);
  // Shown anew, the tab opens it again; not while the zoom is open.
  f->btn_fermerZoomClick();
  f->PageExploitation->setCurrentIndex(Onglet_general);
  f->Recoit_bloc(5);
  EXPECT_EQ(f->Zoom_ouvert, 0);  // another tab
  f->PageExploitation->setCurrentIndex(Onglet_cameras);
  f->Recoit_bloc(5);
  EXPECT_EQ(f->Camera_zoom, 2);
  f->Zoom_auto_fait.fill(0);
  f->Recoit_bloc(5);
  EXPECT_EQ(f->Zoom_auto_fait, (std::array<uint8_t, 6>{}));
}

TEST_F(Cameras_test, fin_de_liaison_les_minuteries_s_arretent) {
  Programme_camera(0, 0, "127.0.0.1", ports[0]);
  // Time moves while no still is under way.
  Pilote_temps pilote([this] {
    if (!f) return true;
    for (const Vue_camera* v : f->Vue_cameras)
      if (v && v->Occupe()) return false;
    return !f->Vue_zoom || !f->Vue_zoom->Occupe();
  });
  Ouvre();
  f->img_Camera4Click(0);
  f->timer_actualisationCameras->setEnabled(true);
  Etat_liaison.Avec_exploitation = 0;
  ASSERT_TRUE(Attend([&] {
    return !f->timer_actualisationCameras->enabled() && !f->timer_actualisationZoom->enabled();
  }));
}
