#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <cstring>
#include <memory>

#include "app/Demarrage.h"
#include "app/Main.h"
#include "core/Config_centrale.h"
#include "core/Param_logiciel.h"
#include "eib/Info_EmE.h"
#include "eib/Info_IV.h"
#include "eib/Info_RE.h"
#include "install_power/info_SNMP.h"
#include "install_power/info_Syslog.h"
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
  EXPECT_EQ(Param_logiciel.Type_connexion, 0);
  EXPECT_EQ(Port_tcp(), 10001);
  EXPECT_TRUE(Nom_hote().isEmpty());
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
    EXPECT_EQ(f.Texte_statut(1), Bienvenue_echec);
    EXPECT_FALSE(Param_logiciel_ouvert());
    EXPECT_FALSE(Ecrit_param_logiciel());
  }
  ::close(fd);
  EXPECT_EQ(Contenu_fichier("soft.log"), avant);  // nothing written
}

TEST(Demarrage, RefusQuandLaFenetreDeLAutreVersionExiste) {
  Remplace_recherche_fenetres([](const QString& t) { return t == "Oxlo Control Version"; });
  Dialogues().message(QStringLiteral("Déjà en cours d'exécution"), dialogues::Ok,
                      QStringLiteral("Oxlo Control"));
  EXPECT_TRUE(Refuse_demarrage());
  Remplace_recherche_fenetres([](const QString& t) { return t == "Brivane"; });
  EXPECT_FALSE(Refuse_demarrage());
}

TEST(Demarrage, FenetresCreeesAuDepart) {
  TMainForm* f = Cree_fenetres_depart();
  EXPECT_EQ(MainForm, f);
  EXPECT_NE(f->windowTitle(), QStringLiteral("Oxlo Control Version"));
  const QPointer<QWidget> aides[] = {Form_info_SNMP, Form_info_Syslog, Form_Info_IV, Form_Info_EmE,
                                     Form_Info_RE};
  for (const auto& a : aides) {
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->isVisible());
  }

  // A page's help window of the same kind is the page's: the start-up
  // window stays in its global and is freed at exit, the page's with it.
  auto page = std::make_unique<QWidget>();
  Dialogues().dialogue([](QDialog&) { return int(QDialog::Accepted); });
  QPointer<TForm_info_SNMP> propre = Ouvre_aide<TForm_info_SNMP>(
      page.get(), QStringLiteral("Informations sur les fonctionnalités SNMP"));
  EXPECT_NE(propre.data(), Form_info_SNMP);
  EXPECT_EQ(Form_info_SNMP, aides[0].data());

  Detruit_fenetres_depart();
  EXPECT_EQ(MainForm, nullptr);
  for (const auto& a : aides) EXPECT_FALSE(a);
  EXPECT_EQ(Form_info_SNMP, nullptr);
  ASSERT_TRUE(propre);
  page.reset();
  EXPECT_FALSE(propre);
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
