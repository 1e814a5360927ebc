// The devices module as the program loads it: the built file, opened by its
// path, works on its own (its code is also linked into this test program).
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <memory>
#include <optional>

#include "platform/Client_camera.h"
#include "platform/Jpeg.h"
#include "platform/Module_es.h"
#include "support/Attente.h"
#include "support/Images_jpeg.h"
#include "support/Module_manquant.h"

namespace {

QStringList Avertissements;
void Note_avertissement(QtMsgType, const QMessageLogContext&, const QString& m) {
  Avertissements.append(m);
}

const es::Module* Module_construit() {
  QString erreur;
  const es::Module* m = es::Charge_module(QStringLiteral(BRIVANE_MODULE_ES), &erreur);
  EXPECT_NE(m, nullptr) << erreur.toStdString();
  return m;
}

TEST(Module_es, LeFichierConstruitDecodeUnJpegCommeLeCodeLie) {
  const es::Module* m = Module_construit();
  ASSERT_NE(m, nullptr);
  EXPECT_NE(m, es::Module_es());  // the file's own code, not this program's
  const QByteArray jpeg = Image_jpeg(64, 48);
  QString erreur;
  const QImage image = m->Decode_jpeg(reinterpret_cast<const uchar*>(jpeg.constData()), jpeg.size(),
                                      QSize(), &erreur);
  ASSERT_FALSE(image.isNull()) << erreur.toStdString();
  const QImage liee = es::Module_es()->Decode_jpeg(reinterpret_cast<const uchar*>(jpeg.constData()),
                                                   jpeg.size(), QSize(), nullptr);
  EXPECT_EQ(image, liee);
  // A refusal comes back with its reason.
  const QByteArray pas_jpeg("pas une image");
  EXPECT_TRUE(m->Decode_jpeg(reinterpret_cast<const uchar*>(pas_jpeg.constData()), pas_jpeg.size(),
                             QSize(), &erreur)
                  .isNull());
  EXPECT_FALSE(erreur.isEmpty());
}

TEST(Module_es, LeFichierConstruitConnecteEtEchangeSurTcp) {
  const es::Module* m = Module_construit();
  ASSERT_NE(m, nullptr);
  QTcpServer serveur;
  ASSERT_TRUE(serveur.listen(QHostAddress::LocalHost, 0));
  QObject parent;
  es::Socket_tcp* s = m->Cree_socket_tcp(&parent);
  ASSERT_NE(s, nullptr);
  bool connectee = false;
  s->Sur_connexion = [&] { connectee = true; };
  s->Connecte(QStringLiteral("127.0.0.1"), serveur.serverPort());
  ASSERT_TRUE(QTest::qWaitFor([&] { return connectee; }, 10000));
  EXPECT_TRUE(s->Connectee());
  EXPECT_GE(s->Descripteur(), 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return serveur.hasPendingConnections(); }, 10000));
  std::unique_ptr<QTcpSocket> pair(serveur.nextPendingConnection());
  pair->write("bonjour");
  ASSERT_TRUE(QTest::qWaitFor([&] { return s->Flux()->bytesAvailable() >= 7; }, 10000));
  EXPECT_EQ(s->Flux()->readAll(), QByteArray("bonjour"));
  // The peer's close comes as a disconnection.
  bool deconnectee = false;
  s->Sur_deconnexion = [&] { deconnectee = true; };
  pair->close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return deconnectee; }, 10000));

  // A socket deleted while connected calls nobody back from its destructor.
  es::Socket_tcp* t = m->Cree_socket_tcp(nullptr);
  int rappels = 0;
  t->Sur_connexion = [&] { ++rappels; };
  t->Connecte(QStringLiteral("127.0.0.1"), serveur.serverPort());
  ASSERT_TRUE(QTest::qWaitFor([&] { return rappels == 1; }, 10000));
  t->Sur_deconnexion = [&] { ++rappels; };
  t->Sur_erreur = [&](es::Erreur_socket) { ++rappels; };
  delete t;
  EXPECT_EQ(rappels, 1);
}

TEST(Module_es, LeFichierConstruitAnalyseLesAdresses) {
  const es::Module* m = Module_construit();
  ASSERT_NE(m, nullptr);
  struct Cas {
    const char* texte;
    es::Genre_adresse genre;
    quint32 ipv4;
  };
  for (const Cas& c : {Cas{"192.168.1.20", es::Genre_adresse::Ipv4, 0xC0A80114},
                       Cas{"255.255.255.255", es::Genre_adresse::Ipv4, 0xFFFFFFFF},
                       Cas{"256.1.1.1", es::Genre_adresse::Pas_une_adresse, 0},
                       Cas{"::1", es::Genre_adresse::Autre_protocole, 0},
                       Cas{"centrale.local", es::Genre_adresse::Pas_une_adresse, 0}}) {
    quint32 v4 = 0;
    EXPECT_EQ(m->Analyse_adresse(QString::fromLatin1(c.texte), &v4), c.genre) << c.texte;
    EXPECT_EQ(v4, c.ipv4) << c.texte;
  }
  EXPECT_EQ(es::Texte_ipv4(0xC0A80114), QStringLiteral("192.168.1.20"));
}

TEST(Module_es, UnFichierAbsentEstRefuseAvecSaRaison) {
  QString erreur;
  EXPECT_EQ(es::Charge_module(QStringLiteral("/nonexistent/libbrivane_es.so"), &erreur), nullptr);
  EXPECT_TRUE(erreur.contains(QStringLiteral("/nonexistent/libbrivane_es.so")))
      << erreur.toStdString();
}

}  // namespace

// Without the module, everything that needs it is refused with one reason:
// the module missing, where it was looked for and what the loader said.
// The reason is logged once however often a device is asked for.
TEST(Module_es, SansLeModuleChaqueUsageDitQuIlManqueEtPourquoi) {
  QString raison;
  {
    Module_manquant manquant;
    EXPECT_EQ(es::Module_es(), nullptr);
    raison = es::Erreur_module();
    EXPECT_TRUE(raison.startsWith(QStringLiteral("module des périphériques manquant : ") +
                                  manquant.Chemin()))
        << raison.toStdString();
    EXPECT_TRUE(raison.contains(QStringLiteral("cannot open shared object file")))
        << raison.toStdString();

    Avertissements.clear();
    const QtMessageHandler avant = qInstallMessageHandler(Note_avertissement);
    QObject parent;
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(es::Cree_socket_tcp(&parent), nullptr);
      EXPECT_EQ(es::Cree_port_serie(&parent), nullptr);
      EXPECT_EQ(es::Cree_socket_udp(&parent), nullptr);
    }
    qInstallMessageHandler(avant);
    EXPECT_EQ(Avertissements.filter(manquant.Chemin()), QStringList{raison});

    // A sound still: refused for the module, not as a bad picture.
    QString erreur;
    EXPECT_TRUE(jpeg::Decode(Image_jpeg(64, 48), QSize(), &erreur).isNull());
    EXPECT_EQ(erreur, raison);

    // A camera cannot be asked: a failure of its own, not a silent camera.
    Client_camera client;
    std::optional<Reponse_camera> r;
    QObject::connect(&client, &Client_camera::Termine, [&](const Reponse_camera& x) { r = x; });
    ASSERT_TRUE(client.Demande({QStringLiteral("127.0.0.1"), 80, QStringLiteral("/"), {}, {}}));
    ASSERT_TRUE(Attend([&] { return r.has_value(); }));
    EXPECT_EQ(r->genre, Reponse_camera::Module_absent);
    EXPECT_TRUE(r->Echec());
  }
  // The program's own module again.
  ASSERT_NE(es::Module_es(), nullptr);
  EXPECT_FALSE(jpeg::Decode(Image_jpeg(64, 48)).isNull());
}
