// Without the devices module, the paths of the page kit that need it say so,
// with where the module was looked for and why it could not be loaded: a
// JPEG background is refused for the module, not as a picture of an unknown
// format; the cameras stop and say it once, in one box.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QWidget>

#include "kit/Fichiers_images.h"
#include "kit/Pages.h"
#include "kit/Vue_camera.h"
#include "platform/Module_es.h"
#include "support/Attente.h"
#include "support/Cameras_config.h"
#include "support/Dialogues_scriptes.h"
#include "support/Images_jpeg.h"
#include "support/Module_manquant.h"

TEST(Sans_module, UneImageJpegEstRefuseePourLeModule) {
  QFile f(QStringLiteral("fond.jpg"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(Image_jpeg(64, 48));
  f.close();
  Module_manquant manquant;
  const Image_lue l = Lit_image(QStringLiteral("fond.jpg"));
  EXPECT_TRUE(l.image.isNull());
  EXPECT_FALSE(l.absent);
  EXPECT_EQ(l.erreur, es::Erreur_module());
  EXPECT_TRUE(l.erreur.contains(manquant.Chemin())) << l.erreur.toStdString();
}

TEST(Sans_module, LesCamerasSArretentEtLeDisentUneFois) {
  Module_manquant manquant;
  // Nothing is ever sent: no address is reached.
  Programme_camera(0, 0, "127.0.0.1", 9);
  Programme_camera(1, 0, "127.0.0.1", 9);
  QWidget fenetre;
  QLabel image1, image2;
  Vue_camera vue1(&image1, 1, nullptr), vue2(&image2, 2, nullptr);
  for (Vue_camera* v : {&vue1, &vue2}) {
    Camera_active[v == &vue1 ? 1 : 2] = 1;
    QObject::connect(v, &Vue_camera::Echec,
                     [&fenetre, v] { Signale_echec_camera(&fenetre, v->Message_echec()); });
  }
  Dialogues().message(QStringLiteral("Les caméras ne peuvent être interrogées : ") +
                      es::Erreur_module());
  ASSERT_TRUE(vue1.Demande(*Vue_camera::Adresse(0), 0));
  ASSERT_TRUE(vue2.Demande(*Vue_camera::Adresse(1), 1));
  ASSERT_TRUE(Attend([] { return Dialogues().tout_consomme(); }));
  QCoreApplication::processEvents();
  EXPECT_EQ(Dialogues().vus.size(), 1);
  EXPECT_EQ(Camera_active[1], 0);
  EXPECT_EQ(Camera_active[2], 0);
  EXPECT_TRUE(image1.text().isEmpty());
}
