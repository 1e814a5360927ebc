// The devices module as the program loads it: the built file, opened by its
// path, works on its own (its code is also linked into this test program).
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

#include "platform/Causes_erreurs.h"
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

// The loader's words after a French cause: the module itself missing, or
// a library it needs, or a file that is no library here.
TEST(Module_es, CauseFrancaiseDuRefusDuChargeur) {
  const QString m = QStringLiteral("/opt/b/libbrivane_es.so");
  const QString inutilisable = QStringLiteral("module des périphériques inutilisable : ") + m;
  const struct {
    const char* dlerror;
    QString cause;
  } cas[] = {
      {"/opt/b/libbrivane_es.so: cannot open shared object file: No such file or directory",
       QStringLiteral("module des périphériques manquant : ") + m},
      {"libjpeg.so.62: cannot open shared object file: No such file or directory",
       inutilisable + QStringLiteral(", la bibliothèque libjpeg.so.62 qu'il demande est absente")},
      {"/opt/b/libbrivane_es.so: cannot open shared object file: Permission denied",
       inutilisable + QStringLiteral(", lecture refusée")},
      {"/opt/b/libbrivane_es.so: cannot read file data: Is a directory",
       inutilisable + QStringLiteral(", c'est un dossier")},
      {"/opt/b/libbrivane_es.so: invalid ELF header",
       inutilisable + QStringLiteral(", ce n'est pas une bibliothèque pour ce système")},
      {"/opt/b/libbrivane_es.so: wrong ELF class: ELFCLASS32",
       inutilisable + QStringLiteral(", ce n'est pas une bibliothèque pour ce système")},
      {"/opt/b/libbrivane_es.so: undefined symbol: _ZN7QString4argE",
       inutilisable + QStringLiteral(", bibliothèques du système d'une autre version")},
      {"/lib/libQt6Core.so.6: version `Qt_6.9' not found (required by /opt/b/libbrivane_es.so)",
       inutilisable + QStringLiteral(", bibliothèques du système d'une autre version")},
      {"/opt/b/libbrivane_es.so: failed to map segment from shared object",
       inutilisable + QStringLiteral(", chargement impossible")},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.dlerror);
    EXPECT_EQ(Cause_chargement_module(m, QString::fromLatin1(c.dlerror)).toStdString(),
              (c.cause + QStringLiteral(" (détail : ") + QString::fromLatin1(c.dlerror) + u')')
                  .toStdString());
  }
  EXPECT_EQ(Cause_chargement_module(m, {}),
            inutilisable + QStringLiteral(", chargement impossible"));

  // The loader's own words on files of this system: a missing file, a
  // folder, a file that is no library.
  QTemporaryDir d;
  const QString texte = d.filePath(QStringLiteral("texte.so"));
  QFile f(texte);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(4096, 'x'));
  f.close();
  const struct {
    QString chemin;
    QString debut;
  } fichiers[] = {
      {d.filePath(QStringLiteral("absent.so")),
       QStringLiteral("module des périphériques manquant : ") +
           d.filePath(QStringLiteral("absent.so")) + QStringLiteral(" (détail : ")},
      {d.path(), QStringLiteral("module des périphériques inutilisable : ") + d.path() +
                     QStringLiteral(", c'est un dossier (détail : ")},
      {texte, QStringLiteral("module des périphériques inutilisable : ") + texte +
                  QStringLiteral(", ce n'est pas une bibliothèque pour ce système (détail : ")},
  };
  for (const auto& c : fichiers) {
    QString erreur;
    EXPECT_EQ(es::Charge_module(c.chemin, &erreur), nullptr);
    EXPECT_TRUE(erreur.startsWith(c.debut)) << erreur.toStdString();
  }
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
    // The loader's words after the cause.
    EXPECT_TRUE(raison.contains(QStringLiteral(" (détail : ")) &&
                raison.contains(QStringLiteral("cannot open shared object file")))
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
