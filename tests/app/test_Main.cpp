#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolButton>

#include <cerrno>
#include <cstring>
#include <memory>

#include "app/Accueil.h"
#include "app/Demarrage.h"
#include "app/Main.h"
#include "core/Config_centrale.h"
#include "core/Param_logiciel.h"
#include "eib/Info_EmE.h"
#include "eib/Info_IV.h"
#include "eib/Info_RE.h"
#include "eib/Textes_aide_EIB.h"
#include "install_power/info_SNMP.h"
#include "install_power/info_Syslog.h"
#include "kit/Images.h"
#include "platform/Bulles.h"
#include "platform/Fenetres.h"
#include "support/Dialogues_scriptes.h"
#include "support/Fichiers_test.h"

using dialogues::Annuler;
using dialogues::Non;
using dialogues::Oui;

namespace {

const QString Bienvenue_ok = QStringLiteral(
    "Bienvenue dans le logiciel Brivane, lecture fichier de paramètrage logiciel correcte");
const QString Bienvenue_echec = QStringLiteral(
    "Bienvenue dans le logiciel Brivane, défaut de lecture fichier de paramètrage logiciel");

}  // namespace

TEST(Demarrage, CreeSoftLogParDefautDansUnDossierVide) {
  TMainForm f;
  QByteArray s = Contenu_fichier("soft.log");
  ASSERT_EQ(s.size(), 274);
  QByteArray attendu(274, '\0');
  attendu[0] = 1;
  attendu[7] = 1;
  attendu[8] = 20;
  EXPECT_EQ(s, attendu);
  EXPECT_EQ(f.Texte_statut(1), Bienvenue_ok);
  EXPECT_EQ(f.Texte_statut(2), QStringLiteral("Ordinateur non connecté au système"));
}

TEST(Demarrage, LitLesTempsDesBullesEtRamèneLesValeursHorsPlage) {
  QByteArray s(274, '\0');
  s[0] = 40;  // port out of range
  s[5] = 7;   // link kind out of range
  s[7] = 3;
  s[8] = 15;
  s[17] = 0x11;
  s[18] = 0x27;
  std::memset(s.data() + 19, 'a', 255);  // host name without its zero
  ASSERT_TRUE(Ecrit_fichier("soft.log", s));
  TMainForm f;
  EXPECT_EQ(Delai_bulles_ms(), 3000);
  EXPECT_EQ(Duree_bulles_ms(), 15000);
  EXPECT_EQ(Param_logiciel.Port_com, 1);
  EXPECT_EQ(Param_logiciel.Type_connexion, Type_connexion_t::Serie_locale);
  EXPECT_EQ(Port_tcp(), 10001);
  EXPECT_TRUE(Nom_hote().isEmpty());
  // The corrected values are written back at once.
  const QByteArray ecrit = Contenu_fichier("soft.log");
  ASSERT_EQ(ecrit.size(), 274);
  EXPECT_EQ(ecrit[0], 1);
  EXPECT_EQ(ecrit[5], 0);
  EXPECT_EQ(ecrit.mid(19, 255), QByteArray(255, '\0'));
  EXPECT_EQ(ecrit[17], 0x11);
}

TEST(Demarrage, SoftLogCourtEstCompleteEtReecritEnEntier) {
  ASSERT_TRUE(Ecrit_fichier("soft.log", QByteArray("\x05\x00\x00\x00\x00\x02", 6)));
  TMainForm f;
  QByteArray s = Contenu_fichier("soft.log");
  ASSERT_EQ(s.size(), 274);
  EXPECT_EQ(s[0], 5);
  EXPECT_EQ(s[5], 2);
  EXPECT_EQ(s[7], 1);
  EXPECT_EQ(s[8], 20);
}

TEST(Demarrage, SoftLogVerrouilleParUnAutreProgramme) {
  QByteArray avant(274, '\x09');
  ASSERT_TRUE(Ecrit_fichier("soft.log", avant));
  int fd = ::open("soft.log", O_RDWR);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  {
    TMainForm f;
    // Another copy of the program here, named as such.
    EXPECT_EQ(f.Texte_statut(1),
              Bienvenue_echec + QStringLiteral(" : \"soft.log\" est déjà ouvert par une autre "
                                               "copie du programme dans ce dossier, les réglages "
                                               "ne seront pas enregistrés"));
    EXPECT_FALSE(Param_logiciel_ouvert());
    EXPECT_FALSE(Ecrit_param_logiciel());
  }
  ::close(fd);
  EXPECT_EQ(Contenu_fichier("soft.log"), avant);  // nothing written
}

// A folder or a file that takes no writing is named apart from a copy that
// holds the file (the tests run with rights that no permission stops, so
// the system's answer is given here).
TEST(Demarrage, CauseDuDefautDeSoftLog) {
  const QString perdus = QStringLiteral(", les réglages ne seront pas enregistrés");
  struct Cas {
    bool verrou;
    int erreur;
    bool present;
    QString texte;
  };
  const Cas cas[] = {
      {false, EACCES, false, QStringLiteral("le dossier de démarrage est en lecture seule")},
      {false, EROFS, false, QStringLiteral("le dossier de démarrage est en lecture seule")},
      {false, EACCES, true, QStringLiteral("\"soft.log\" est en lecture seule")},
      {true, EWOULDBLOCK, true,
       QStringLiteral("\"soft.log\" est déjà ouvert par une autre copie du programme dans ce "
                      "dossier")},
      // The cause in French, the system's words after it.
      {false, ENOSPC, false,
       QStringLiteral("disque plein (détail : ") + QString::fromLocal8Bit(std::strerror(ENOSPC)) +
           u')'},
      {false, EIO, true,
       QStringLiteral("erreur de lecture ou d'écriture du disque (détail : ") +
           QString::fromLocal8Bit(std::strerror(EIO)) + u')'},
      {false, EPROTO, false,
       QStringLiteral("erreur du système (détail : ") +
           QString::fromLocal8Bit(std::strerror(EPROTO)) + u')'},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte.toStdString());
    EXPECT_EQ(Texte_defaut_param_logiciel(c.verrou, c.erreur, c.present), c.texte + perdus);
  }
}

TEST(Demarrage, RefusQuandLaFenetreDeLAutreVersionExiste) {
  Remplace_recherche_fenetres([](const QString& t) { return t == "Oxlo Control Version"; });
  Dialogues().message(QStringLiteral("Déjà en cours d'exécution"), dialogues::Ok,
                      QStringLiteral("Oxlo Control"));
  EXPECT_TRUE(Refuse_demarrage());
  Remplace_recherche_fenetres([](const QString& t) { return t == "Brivane"; });
  EXPECT_FALSE(Refuse_demarrage());
}

// The help windows are made when a page asks for them, not at start: each
// opens with its title and its text, as the page's own.
TEST(Demarrage, FenetresCreeesAuDepart) {
  TMainForm* f = Cree_fenetres_depart();
  EXPECT_EQ(MainForm, f);
  EXPECT_NE(f->windowTitle(), QStringLiteral("Oxlo Control Version"));
  EXPECT_TRUE(Form_Accueil);
  EXPECT_FALSE(Form_info_SNMP || Form_info_Syslog || Form_Info_IV || Form_Info_EmE || Form_Info_RE);

  auto page = std::make_unique<QWidget>();
  auto ouvre = [&page]<class T>(T*, const char* titre) -> QPointer<Fenetre_aide> {
    Dialogues().dialogue([](QDialog&) { return int(QDialog::Accepted); });
    return Ouvre_aide<T>(page.get(), QString::fromUtf8(titre));
  };
  const QPointer<Fenetre_aide> aides[] = {
      ouvre(Form_info_SNMP, "Informations sur les fonctionnalités SNMP"),
      ouvre(Form_info_Syslog, "Informations sur les fonctionnalités SYSLOG"),
      ouvre(Form_Info_IV, Titre_info_IV),
      ouvre(Form_Info_EmE, Titre_info_EmE),
      ouvre(Form_Info_RE, Titre_info_RE),
  };
  for (const auto& a : aides) {
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->windowTitle().isEmpty());
    EXPECT_GT(a->Texte()->toPlainText().size(), 40) << qPrintable(a->windowTitle());
    EXPECT_FALSE(a->isVisible());
  }
  EXPECT_FALSE(Form_info_SNMP) << "a page's window stays the page's";

  Detruit_fenetres_depart();
  EXPECT_EQ(MainForm, nullptr);
  for (const auto& a : aides) EXPECT_TRUE(a);
  page.reset();
  for (const auto& a : aides) EXPECT_FALSE(a);
}

// The live poll changes the connection picture and the text of panel 2 at
// every request: the window is repainted there, never laid out again, and
// panel 2 still fills the status bar whatever its text.
TEST(Barre_etat, LaScrutationNeRemetPasLaFenetreEnPage) {
  TMainForm f;
  f.resize(1000, 700);
  struct Compte : QObject {
    int mises_en_page = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::LayoutRequest) ++mises_en_page;
      return false;
    }
  } compte;
  f.installEventFilter(&compte);
  f.show();
  // Showing lays the window out over a few turns of the loop.
  for (int calmes = 0, tours = 0; calmes < 5 && tours < 500; ++tours) {
    const int avant = compte.mises_en_page;
    QCoreApplication::processEvents();
    calmes = compte.mises_en_page == avant ? calmes + 1 : 0;
  }
  compte.mises_en_page = 0;
  QLabel* panneau = f.Panneaux[2];
  const int largeur = panneau->width();
  const char* images[] = {"IMG_COMM_PC_OXLO", "IMG_COMM_OXLO_PC"};
  for (int k = 0; k < 8; ++k) {
    Charge_image(f.Connexion, images[k % 2]);
    f.Ecrit_statut(2, QStringLiteral("Exploitation en cours ") + QString(k + 1, u'|'));
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(compte.mises_en_page, 0);
  EXPECT_EQ(f.Texte_statut(2), QStringLiteral("Exploitation en cours ||||||||"));
  EXPECT_EQ(Image_de(f.Connexion), QStringLiteral("IMG_COMM_OXLO_PC"));
  EXPECT_EQ(panneau->width(), largeur);
  EXPECT_GT(largeur, 1000 - 135 - 520 - 40);
  f.resize(1200, 700);
  QCoreApplication::processEvents();
  EXPECT_EQ(panneau->width(), largeur + 200) << "panel 2 follows the status bar";
  f.removeEventFilter(&compte);
}

// Each request repaints the connection button and panel 2 alone, and each
// looks as a plain button and label in their place would.
TEST(Barre_etat, LaScrutationNeRepeintQueLeBoutonEtLePanneau) {
  TMainForm f;
  f.resize(1000, 700);
  f.show();
  struct Peintures : QObject {
    QHash<QObject*, int> n;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++n[o];
      return false;
    }
  } peintures;
  qApp->installEventFilter(&peintures);
  // Showing paints the window over a few turns of the loop.
  for (int calmes = 0, tours = 0; calmes < 5 && tours < 500; ++tours) {
    peintures.n.clear();
    QCoreApplication::processEvents();
    calmes = peintures.n.isEmpty() ? calmes + 1 : 0;
  }
  const QString textes[] = {QStringLiteral("Exploitation en cours -"),
                            QStringLiteral("Exploitation en cours \\")};
  const char* images[] = {"IMG_COMM_PC_OXLO", "IMG_COMM_OXLO_PC"};
  for (int k = 0; k < 6; ++k) {
    Charge_image(f.Connexion, images[k % 2]);
    f.Ecrit_statut(2, textes[k % 2]);
    QCoreApplication::processEvents();
  }
  qApp->removeEventFilter(&peintures);
  EXPECT_EQ(peintures.n.value(f.Connexion), 6);
  EXPECT_EQ(peintures.n.value(f.Panneaux[2]), 6);
  EXPECT_EQ(peintures.n.size(), 2) << "nothing behind them is painted again";

  // Each looks as a plain label or button in its place.
  const auto image = [](QWidget* w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  for (const QString& t :
       {textes[0], textes[1], QStringLiteral("Déconnexion du système terminée"), QString(),
        QStringLiteral("Texte plus long que le panneau ").repeated(20)}) {
    f.Ecrit_statut(2, t);
    QLabel* p = f.Panneaux[2];
    // A text longer than the panel ends in "…", within the room a framed
    // label leaves its text.
    const int place = p->contentsRect().width() - p->fontMetrics().horizontalAdvance(u'x') / 2;
    QLabel temoin(p->fontMetrics().elidedText(t, Qt::ElideRight, place), p->parentWidget());
    temoin.setFrameShape(p->frameShape());
    temoin.setFrameShadow(p->frameShadow());
    temoin.setGeometry(p->geometry());
    EXPECT_TRUE(image(p) == image(&temoin)) << t.toStdString();
  }
  for (const char* nom : images) {
    Charge_image(f.Connexion, nom);
    QToolButton temoin(f.Connexion->parentWidget());
    temoin.setIcon(f.Connexion->icon());
    temoin.setIconSize(f.Connexion->iconSize());
    temoin.setAutoRaise(true);
    temoin.setEnabled(f.Connexion->isEnabled());
    temoin.setGeometry(f.Connexion->geometry());
    EXPECT_TRUE(image(f.Connexion) == image(&temoin)) << nom;
  }
}

TEST(Titre, VersionDeLaCentrale) {
  TMainForm f;
  EXPECT_TRUE(f.windowTitle().startsWith("Logiciel Brivane version "));
  EXPECT_TRUE(f.windowTitle().endsWith(" [, ].   Version logicielle de Zorvan3 : Inconnue"));
  std::memcpy(Config_centrale.Version_centrale, "V3.21", 6);
  std::memcpy(Config_centrale.Nom_systeme, "Villa", 6);
  std::memcpy(Fiche_client.Nom, "Dupont", 7);
  f.Affiche_titre();
  EXPECT_TRUE(
      f.windowTitle().endsWith(" [Villa, Dupont].   Version logicielle de Zorvan3 : V3.21"));
}

TEST(Sortie, SansChangementDemandeSeulementSiLOnQuitte) {
  TMainForm f;
  f.show();
  // "&Quitter" carries a hyphen, the window close none.
  Dialogues().message(QStringLiteral("Voulez-vous quitter Brivane ?"), Non, "Brivane");
  f.Quitter1Click();
  EXPECT_TRUE(f.isVisible());
  Dialogues().message(QStringLiteral("Voulez vous quitter Brivane ?"), Non, "Brivane");
  EXPECT_FALSE(f.close());
  Dialogues().message(QStringLiteral("Voulez vous quitter Brivane ?"), Oui, "Brivane");
  EXPECT_TRUE(f.close());
}

TEST(Sortie, ChangementProposeLaSauvegarde) {
  TMainForm f;
  f.show();
  Config_centrale.Calibrage_horloge[0] = 14;  // an edit right after start is offered too
  const QString q = QStringLiteral("Voulez vous sauvegarder avant la fermeture ?");
  Dialogues().message(q, Annuler);
  EXPECT_FALSE(f.close());
  Dialogues().message(q, Oui).enregistrer(QString());  // save dialog cancelled
  EXPECT_FALSE(f.close());
  Dialogues().message(q, Oui).enregistrer("sortie.fcv");
  EXPECT_TRUE(f.close());
  QByteArray fichier = Contenu_fichier("sortie.fcv");
  ASSERT_EQ(fichier.size(), 14926);
  EXPECT_EQ(uint8_t(fichier[32]), 14);
}

TEST(Sortie, QuitterAvecChangementNonFermeSansSauver) {
  TMainForm f;
  f.show();
  Fiche_client.Nom[0] = 'X';  // the customer record counts as a change
  Dialogues().message(QStringLiteral("Voulez-vous sauvegarder avant la fermeture ?"), Non);
  f.Quitter1Click();
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(QFileInfo::exists("sortie.fcv"));
}
