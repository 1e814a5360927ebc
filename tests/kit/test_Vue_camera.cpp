// What a camera view tells the user of a failed still, against the fake
// camera: a failure the camera answered (refused credentials, a redirect,
// another status) stops the camera and is told in a box; no answer, or one
// that gives no picture, is one line in the picture's place, until a still
// comes back.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QLabel>

#include "kit/Pages.h"
#include "kit/Vue_camera.h"
#include "platform/Client_camera.h"
#include "support/Attente.h"
#include "support/Cameras_config.h"
#include "support/Fausse_camera.h"
#include "support/Images_jpeg.h"
#include "support/Pilote_temps.h"

namespace {

using R = Fausse_camera::Reponse;

// A loopback port bound and never listening: every connection is refused.
struct Port_ferme {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  uint16_t port = 0;
  Port_ferme() {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t la = sizeof a;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &la) == 0)
      port = ntohs(a.sin_port);
  }
  ~Port_ferme() { ::close(fd); }
};

}  // namespace

TEST(Vue_camera, ChaqueEchecDitSaCause) {
  // The overall delay of a still (5 s) on a manual clock: it moves only
  // where a case says, so the other failures come without it.
  enum class Temps { Fige, Apres_requete, Pendant_reponse };
  Fausse_camera camera;
  const uint16_t port = camera.Ecoute("127.0.0.1");
  ASSERT_NE(port, 0);
  Port_ferme ferme;
  ASSERT_NE(ferme.port, 0);
  camera.Exige(Fausse_camera::Schema::Aucun, {}, {});
  const QByteArray jpeg = Image_jpeg(64, 48);
  const auto coupee_apres = [&](int statut) {
    R r = R::Coupee(jpeg, 100);
    r.statut = statut;
    return r;
  };
  const QString redirection =
      QStringLiteral("La caméra 2 renvoie vers une autre adresse : redirection refusée");
  const QString muette = QStringLiteral("La caméra 2 ne répond pas");
  const QString illisible = QStringLiteral("La caméra 2 envoie une image illisible");
  const QString reponse_illisible = QStringLiteral("La caméra 2 envoie une réponse illisible");
  struct Cas {
    const char* nom;
    R reponse;
    bool identifiants;  // the camera asks for credentials the view gets wrong
    bool injoignable;   // nobody listens at its port
    QString message;
    bool arretee;  // a box and the camera stopped; else a line in the picture
    Temps temps = Temps::Fige;
  };
  const Cas cas[] = {
      {"identifiants refusés", R::Image(jpeg), true, false,
       QStringLiteral("Veuillez renseigner les paramètres d'authentification de la caméra 2"),
       true},
      {"redirection", R::Redirection("http://127.0.0.2/jpg/image.jpg"), false, false, redirection,
       true},
      // The whole 3xx family, cut after its head as well.
      {"redirection coupée", coupee_apres(302), false, false, redirection, true},
      {"300 coupée", coupee_apres(300), false, false, redirection, true},
      {"399", R::Statut(399), false, false, redirection, true},
      {"299", R::Statut(299), false, false,
       QStringLiteral("La caméra 2 a envoyé une réponse invalide (HTTP 299)"), true},
      {"400 coupée", coupee_apres(400), false, false,
       QStringLiteral("La caméra 2 a envoyé une réponse invalide (HTTP 400)"), true},
      {"erreur du serveur", R::Statut(500), false, false,
       QStringLiteral("La caméra 2 a envoyé une réponse invalide (HTTP 500)"), true},
      {"muette", R::Muette(), false, false, muette, false, Temps::Apres_requete},
      // An answer that trickles for far longer than the overall delay.
      {"corps sans fin", R::Image(jpeg).Lente(0, 1000, 50), false, false, muette, false,
       Temps::Pendant_reponse},
      {"connexion refusée", R::Image({}), false, true, muette, false},
      {"connexion coupée", R::Fermee(), false, false, muette, false},
      // Something else answers there.
      {"pas une réponse HTTP", R::Brute("ordure\r\n\r\n"), false, false, reponse_illisible, false},
      {"pas une réponse HTTP, sans fin de tête", R::Brute("SSH-2.0-OpenSSH_9.2\r\n"), false, false,
       reponse_illisible, false},
      {"pas un JPEG", R::Statut(200, "<html></html>", "text/html"), false, false, illisible, false},
      {"corps trop gros", R::Enorme(), false, false, illisible, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    camera.Oublie_requetes();
    const int envois = camera.Nb_envois();
    // Silent: once the camera has the request; trickling: once a few pieces
    // of the answer have left.
    Pilote_temps pilote([&] {
      return (c.temps == Temps::Apres_requete && camera.Nb_requetes() > 0) ||
             (c.temps == Temps::Pendant_reponse && camera.Nb_envois() >= envois + 3);
    });
    camera.Regle_defaut(c.reponse);
    camera.Exige(c.identifiants ? Fausse_camera::Schema::Basic : Fausse_camera::Schema::Aucun,
                 QStringLiteral("root"), QStringLiteral("secret"));
    const uint16_t p = c.injoignable ? ferme.port : port;
    Programme_camera(1, 0, "127.0.0.1", p, 0, 0, "root", "faux");
    Camera_active[2] = 1;
    QLabel image;
    Vue_camera vue(&image, 2, nullptr);
    int echecs = 0;
    QObject::connect(&vue, &Vue_camera::Echec, [&] { ++echecs; });
    const auto adresse = Vue_camera::Adresse(1);
    ASSERT_TRUE(adresse.has_value());
    ASSERT_TRUE(vue.Demande(*adresse, 1));
    ASSERT_TRUE(Attend([&] { return !vue.Occupe(); }, 10000));
    if (c.temps != Temps::Fige) EXPECT_EQ(pilote.horloge.Maintenant_ms(), Client_camera::Delai_ms);
    if (c.arretee) {
      EXPECT_EQ(echecs, 1);
      EXPECT_EQ(vue.Message_echec(), c.message);
      EXPECT_EQ(Camera_active[2], 0);
      EXPECT_TRUE(image.text().isEmpty());
    } else {
      // The still that is no JPEG is decoded, and told, later.
      EXPECT_TRUE(Attend([&] { return !image.text().isEmpty(); }));
      EXPECT_EQ(image.text(), c.message);
      EXPECT_EQ(echecs, 0);
      EXPECT_EQ(Camera_active[2], 1);
    }
    EXPECT_TRUE(image.pixmap().isNull());
  }
}

// The line goes when a still comes back.
TEST(Vue_camera, UneImageRevenueEffaceLaLigne) {
  Fausse_camera camera;
  const uint16_t port = camera.Ecoute("127.0.0.1");
  ASSERT_NE(port, 0);
  camera.Ajoute(R::Fermee());
  camera.Regle_defaut(R::Image(Image_jpeg(64, 48)));
  Programme_camera(0, 0, "127.0.0.1", port);
  Camera_active[1] = 1;
  QLabel image;
  Vue_camera vue(&image, 1, nullptr);
  const auto adresse = Vue_camera::Adresse(0);
  ASSERT_TRUE(adresse.has_value());
  ASSERT_TRUE(vue.Demande(*adresse, 0));
  ASSERT_TRUE(Attend([&] { return !vue.Occupe(); }));
  EXPECT_EQ(image.text(), QStringLiteral("La caméra 1 ne répond pas"));
  ASSERT_TRUE(vue.Demande(*adresse, 0));
  ASSERT_TRUE(Attend([&] { return !image.pixmap().isNull(); }));
  EXPECT_TRUE(image.text().isEmpty());
}
