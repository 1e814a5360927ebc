// The camera HTTP client against the fake camera on loopback.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QPointer>
#include <optional>
#include <vector>

#include "core/Cameras.h"
#include "platform/Client_camera.h"
#include "platform/Minuterie.h"
#include "support/Attente.h"
#include "support/Fausse_camera.h"
#include "support/Images_jpeg.h"
#include "support/Pilote_temps.h"

namespace {

using R = Fausse_camera::Reponse;
using Genre = Reponse_camera::Genre;

class Client_camera_test : public testing::Test {
 protected:
  void SetUp() override {
    port = camera.Ecoute("127.0.0.1");
    ASSERT_NE(port, 0);
    QObject::connect(&client, &Client_camera::Termine,
                     [this](const Reponse_camera& r) { recues.push_back(r); });
  }

  Requete_camera Requete(const QString& utilisateur = {}, const QString& mot_de_passe = {}) {
    return {QStringLiteral("127.0.0.1"), port, Chemin_image, utilisateur, mot_de_passe};
  }

  // Sends `r` and waits for its end.
  std::optional<Reponse_camera> Obtient(const Requete_camera& r) {
    const size_t avant = recues.size();
    if (!client.Demande(r)) return std::nullopt;
    if (!Attend([&] { return recues.size() > avant; })) return std::nullopt;
    return recues.back();
  }

  Fausse_camera camera;
  uint16_t port = 0;
  Client_camera client;
  std::vector<Reponse_camera> recues;
};

}  // namespace

TEST_F(Client_camera_test, chaque_reponse_de_la_camera_donne_son_issue) {
  const QByteArray jpeg = Image_jpeg(64, 48);
  const auto avec_statut = [](R r, int statut) {
    r.statut = statut;
    return r;
  };
  // In order: a row on a connection kept by the row before it says so.
  struct Cas {
    const char* nom;
    R reponse;
    Genre genre;
    int statut;
    int requetes = 1;  // the camera gets the request this often
  } cas[] = {
      {"image", R::Image(jpeg), Genre::Corps, 200},
      {"image lente, en morceaux", R::Image(jpeg).Lente(300, 5, 50), Genre::Corps, 200},
      {"introuvable", R::Statut(404), Genre::Statut_http, 404},
      // Part of the answer came: never sent again (an order would repeat).
      {"corps coupé, sur la connexion gardée", R::Coupee(jpeg, 100), Genre::Coupure, 200},
      {"erreur interne", R::Statut(500), Genre::Statut_http, 500},
      // Not a byte came: the camera had closed the kept connection; once
      // more on a new one, which gets the same.
      {"fermée sans réponse, sur la connexion gardée", R::Fermee(), Genre::Coupure, 0, 2},
      {"fermée sans réponse", R::Fermee(), Genre::Coupure, 0},
      {"corps coupé", R::Coupee(jpeg, 100), Genre::Coupure, 200},
      // The status came: a failure of the camera's, however the answer ends.
      {"redirection coupée après l'en-tête", avec_statut(R::Coupee(jpeg, 100), 302),
       Genre::Statut_http, 302},
      {"pas une réponse HTTP", R::Brute("\xFF\xD8 ordure\r\n\r\n"), Genre::Illisible, 0},
      {"pas une réponse HTTP, sans fin de tête", R::Brute("SSH-2.0-OpenSSH_9.2\r\n"),
       Genre::Illisible, 0},
      {"longueur énorme", R::Enorme(), Genre::Trop_gros, 200},
      {"corps sans longueur au-delà du plafond",
       R::Non_bornee(QByteArray(Client_camera::Corps_max + 1, 'x')), Genre::Trop_gros, 200},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The default answer: a request the client sends again after a closed
    // connection gets the same.
    camera.Regle_defaut(c.reponse);
    camera.Oublie_requetes();
    const auto r = Obtient(Requete());
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->genre, c.genre);
    EXPECT_EQ(r->statut, c.statut);
    EXPECT_EQ(r->corps, c.genre == Genre::Corps ? jpeg : QByteArray());
    EXPECT_EQ(r->hote, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(r->port, port);
    EXPECT_FALSE(client.Occupe());
    const auto q = camera.Requetes();
    EXPECT_EQ(int(q.size()), c.requetes);
    ASSERT_FALSE(q.empty());
    EXPECT_EQ(q.front().chemin, QStringLiteral("/jpg/image.jpg"));
    EXPECT_EQ(q.front().adresse_locale, QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(q.front().schema.isEmpty());
  }
}

TEST_F(Client_camera_test, defi_basic_ou_digest_repondu_une_fois) {
  struct Cas {
    Fausse_camera::Schema schema;
    const char* nom;
    QString utilisateur, mot_de_passe;
    Genre genre;
  } cas[] = {
      {Fausse_camera::Schema::Basic, "Basic", "root", "secret", Genre::Corps},
      {Fausse_camera::Schema::Basic, "Basic", "root", "faux", Genre::Identifiants_refuses},
      {Fausse_camera::Schema::Basic, "Basic", "", "", Genre::Identifiants_refuses},
      {Fausse_camera::Schema::Digest, "Digest", "root", "secret", Genre::Corps},
      {Fausse_camera::Schema::Digest, "Digest", "root", "faux", Genre::Identifiants_refuses},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.nom << (c.genre == Genre::Corps ? " juste" : " refusé"));
    Fausse_camera cam;
    Client_camera cli;
    const uint16_t p = cam.Ecoute("127.0.0.1");
    cam.Exige(c.schema, QStringLiteral("root"), QStringLiteral("secret"));
    std::optional<Reponse_camera> r;
    QObject::connect(&cli, &Client_camera::Termine, [&](const Reponse_camera& x) { r = x; });
    ASSERT_TRUE(
        cli.Demande({QStringLiteral("127.0.0.1"), p, Chemin_image, c.utilisateur, c.mot_de_passe}));
    ASSERT_TRUE(Attend([&] { return r.has_value(); }));
    EXPECT_EQ(r->genre, c.genre);
    EXPECT_EQ(r->Echec(), c.genre != Genre::Corps);
    // The request without credentials, then at most one answer to the
    // challenge.
    const auto q = cam.Requetes();
    const bool donnes = !c.utilisateur.isEmpty();
    ASSERT_EQ(q.size(), donnes ? 2u : 1u);
    EXPECT_TRUE(q[0].schema.isEmpty());
    if (donnes) {
      EXPECT_EQ(q[1].schema, QString::fromLatin1(c.nom));
      EXPECT_EQ(q[1].identifiants_corrects, c.genre == Genre::Corps);
    }
  }
}

// The answered challenge goes with the next requests: one request each, the
// camera's nonce reused with the next count.
TEST_F(Client_camera_test, defi_repondu_renvoye_avec_les_requetes_suivantes) {
  for (auto schema : {Fausse_camera::Schema::Basic, Fausse_camera::Schema::Digest}) {
    SCOPED_TRACE(schema == Fausse_camera::Schema::Basic ? "Basic" : "Digest");
    camera.Oublie_requetes();
    camera.Exige(schema, QStringLiteral("root"), QStringLiteral("secret"));
    Client_camera cli;
    for (int k = 0; k < 3; ++k) {
      std::optional<Reponse_camera> r;
      QObject::connect(&cli, &Client_camera::Termine, [&](const Reponse_camera& x) { r = x; });
      ASSERT_TRUE(cli.Demande(Requete("root", "secret")));
      ASSERT_TRUE(Attend([&] { return r.has_value(); }));
      EXPECT_EQ(r->genre, Genre::Corps);
      cli.disconnect();
    }
    const auto q = camera.Requetes();
    ASSERT_EQ(q.size(), 4u);
    EXPECT_TRUE(q[0].schema.isEmpty());
    for (size_t k = 1; k < q.size(); ++k) EXPECT_TRUE(q[k].identifiants_corrects) << k;
  }
}

// A chunked body, then the next still on the same connection.
TEST_F(Client_camera_test, corps_en_morceaux_et_connexion_gardee) {
  const QByteArray jpeg = Image_jpeg(64, 48);
  QByteArray morceaux;
  for (qsizetype d = 0; d < jpeg.size(); d += 1000) {
    const QByteArray m = jpeg.mid(d, 1000);
    morceaux += QByteArray::number(m.size(), 16) + ";x=1\r\n" + m + "\r\n";
  }
  morceaux += "0\r\nX-Fin: 1\r\n\r\n";
  R enmorceaux = R::Statut(200, morceaux, "image/jpeg");
  enmorceaux.entetes = "Transfer-Encoding: chunked\r\n";
  camera.Ajoute(enmorceaux.Lente(0, 7, 5));
  camera.Regle_defaut(R::Image(jpeg));
  for (int k = 0; k < 2; ++k) {
    const auto r = Obtient(Requete());
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->genre, Genre::Corps);
    EXPECT_EQ(r->corps, jpeg);
  }
  EXPECT_EQ(camera.Nb_connexions(), 1);
}

TEST_F(Client_camera_test, identifiants_changes_jamais_remplaces_par_ceux_du_cache) {
  camera.Exige(Fausse_camera::Schema::Basic, QStringLiteral("root"), QStringLiteral("secret"));
  EXPECT_EQ(Obtient(Requete("root", "secret"))->genre, Genre::Corps);
  EXPECT_EQ(Obtient(Requete("root", "autre"))->genre, Genre::Identifiants_refuses);
  EXPECT_EQ(Obtient(Requete("root", "secret"))->genre, Genre::Corps);
}

TEST_F(Client_camera_test, redirection_non_suivie_les_identifiants_restent_chez_la_camera) {
  Fausse_camera autre;
  const uint16_t port_autre = autre.Ecoute("127.0.0.2");
  ASSERT_NE(port_autre, 0);
  camera.Exige(Fausse_camera::Schema::Basic, QStringLiteral("root"), QStringLiteral("secret"));
  camera.Ajoute(
      R::Redirection("http://127.0.0.2:" + QByteArray::number(port_autre) + "/jpg/image.jpg"));
  const auto r = Obtient(Requete("root", "secret"));
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->genre, Genre::Statut_http);
  EXPECT_EQ(r->statut, 302);
  EXPECT_EQ(autre.Nb_requetes(), 0);
  EXPECT_EQ(autre.Nb_connexions(), 0);

  // The other address answers when asked itself.
  Client_camera vers_autre;
  std::optional<Reponse_camera> r2;
  QObject::connect(&vers_autre, &Client_camera::Termine, [&](const Reponse_camera& x) { r2 = x; });
  ASSERT_TRUE(vers_autre.Demande({QStringLiteral("127.0.0.2"), port_autre, Chemin_image, {}, {}}));
  ASSERT_TRUE(Attend([&] { return r2.has_value(); }));
  EXPECT_EQ(r2->genre, Genre::Corps);
  EXPECT_EQ(autre.Requetes().at(0).adresse_locale, QStringLiteral("127.0.0.2"));
}

TEST_F(Client_camera_test, sans_reponse_entiere_dans_le_delai_delai_depasse) {
  // Silence, and an answer that trickles for far longer than the delay.
  camera.Ajoute(R::Muette());
  camera.Ajoute(R::Image(Image_jpeg(64, 48)).Lente(0, 40, 100));
  for (int k = 0; k < 2; ++k) {
    // The delay runs out once the camera has the request.
    Pilote_temps pilote([this, k] { return camera.Nb_requetes() > k; });
    const auto r = Obtient(Requete());
    EXPECT_EQ(pilote.horloge.Maintenant_ms(), Client_camera::Delai_ms);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->genre, Genre::Delai_depasse);
    EXPECT_FALSE(r->Echec());  // passing: the next request tries again
  }
}

TEST_F(Client_camera_test, connexion_refusee_injoignable) {
  // Bound, never listening: every connection is refused.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t la = sizeof a;
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &la), 0);
  Requete_camera q = Requete();
  q.port = ntohs(a.sin_port);
  const auto r = Obtient(q);
  ::close(fd);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->genre, Genre::Injoignable);
  EXPECT_FALSE(r->Echec());
}

TEST_F(Client_camera_test, une_requete_a_la_fois_et_reponse_tardive_sans_effet) {
  const QByteArray premier = Image_jpeg(32, 32, {.graine = 1});
  const QByteArray second = Image_jpeg(32, 32, {.graine = 2});
  camera.Ajoute(R::Image(premier).Lente(100));
  camera.Ajoute(R::Image(second).Lente(600));
  ASSERT_TRUE(client.Demande(Requete()));
  EXPECT_TRUE(client.Occupe());
  EXPECT_FALSE(client.Demande(Requete()));
  ASSERT_TRUE(Attend([&] { return camera.Nb_requetes() == 1; }));
  client.Annule();
  EXPECT_FALSE(client.Occupe());
  const auto r = Obtient(Requete());
  ASSERT_TRUE(r.has_value());
  ASSERT_EQ(recues.size(), 1u);
  EXPECT_EQ(r->corps, second);

  // Nor does anything come after the client is gone.
  camera.Ajoute(R::Image(premier).Lente(50));
  {
    Client_camera bref;
    ASSERT_TRUE(bref.Demande(Requete()));
    ASSERT_TRUE(Attend([&] { return camera.Nb_requetes() == 3; }));
  }
  // A path that does not start at the root is not sent.
  EXPECT_FALSE(client.Demande({QStringLiteral("127.0.0.1"), port, QStringLiteral("jpg/"), {}, {}}));
}

TEST_F(Client_camera_test, commande_sans_suite_puis_client_libere) {
  QObject parent;
  Client_camera::Envoie_sans_suite(
      {QStringLiteral("127.0.0.1"), port, Chemin_ptz(Commande_ptz::Haut), {}, {}}, &parent);
  ASSERT_TRUE(Attend([&] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return camera.Nb_requetes() == 1 && parent.findChildren<Client_camera*>().isEmpty();
  }));
  const auto q = camera.Requetes().at(0);
  EXPECT_EQ(q.chemin, QStringLiteral("/axis-cgi/com/ptz.cgi"));
  EXPECT_EQ(q.requete, QStringLiteral("move=up"));
}

// Each status at the edge of its family, whole or cut after its head: only
// 200 brings a body, and cut it is a passing failure; any other is a failure
// the user hears about, however the answer ends.
TEST_F(Client_camera_test, statuts_aux_bornes_des_familles) {
  const QByteArray corps = Image_jpeg(16, 16);
  const struct {
    int statut;
    Genre genre;
  } cas[] = {
      {199, Genre::Statut_http}, {200, Genre::Corps},       {201, Genre::Statut_http},
      {299, Genre::Statut_http}, {300, Genre::Statut_http}, {301, Genre::Statut_http},
      {304, Genre::Statut_http}, {399, Genre::Statut_http}, {400, Genre::Statut_http},
      {403, Genre::Statut_http}, {499, Genre::Statut_http}, {500, Genre::Statut_http},
      {503, Genre::Statut_http}, {599, Genre::Statut_http},
  };
  for (const bool coupee : {false, true}) {
    for (const auto& c : cas) {
      SCOPED_TRACE(testing::Message() << c.statut << (coupee ? " coupée" : ""));
      R r = coupee ? R::Coupee(corps, 10) : R::Statut(c.statut, corps, "image/jpeg");
      r.statut = c.statut;
      camera.Regle_defaut(r);
      const Genre genre = coupee && c.genre == Genre::Corps ? Genre::Coupure : c.genre;
      const auto rep = Obtient(Requete());
      ASSERT_TRUE(rep.has_value());
      EXPECT_EQ(rep->genre, genre);
      EXPECT_EQ(rep->statut, c.statut);
      EXPECT_EQ(rep->corps, genre == Genre::Corps ? corps : QByteArray());
      EXPECT_EQ(rep->Echec(), c.genre != Genre::Corps);
    }
  }
}
