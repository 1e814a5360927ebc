// The factory code is announced wherever it comes into force, once per
// action: when typed, when a file is opened, when an acquisition ends. At
// the end of an acquisition the box waits until the connection dialog has
// closed: the link never waits on it, and live supervision goes on under it.
#include <gtest/gtest.h>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/Demarrage.h"
#include "app/Lance_Comm.h"
#include "app/Main.h"
#include "core/Codecs.h"
#include "core/Droits.h"
#include "core/Fichier_config.h"
#include "link/Banc_liaison.h"
#include "link/Etat_liaison.h"
#include "link/Liaison.h"
#include "support/Attente.h"
#include "support/Dialogues_scriptes.h"
#include "support/Fausse_centrale_exploitation.h"
#include "support/Liaison_tcp_locale.h"
#include "support/Pilote_temps.h"

namespace {

const QString Annonce = QStringLiteral("Code usine utilisé : accès complet au paramètrage");

class Code_usine : public testing::Test {
 protected:
  void SetUp() override {
    f = Cree_fenetres_depart();
    // The factory code typed in the code dialog: announced once.
    Dialogues()
        .dialogue([](QDialog& d) {
          QTest::keyClicks(d.findChild<QLineEdit*>("Saisie_code"), "40271");
          d.findChild<QPushButton*>("button_OK")->click();
          return d.result();
        })
        .message(Annonce, dialogues::Ok, QStringLiteral("Brivane"));
    f->Changer_util->click();
    ASSERT_TRUE(Dialogues().tout_consomme());
    EXPECT_EQ(f->Nom_util->text(), QStringLiteral("Utilisateur : Usine"));
  }
  void TearDown() override {
    Detruit_fenetres_depart();
    Ferme_transport();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  TMainForm* f = nullptr;
};

}  // namespace

// "&Ouvrir..." applies the rights of the file's users: the factory code is
// announced again, once; "&Nouveau" announces nothing.
TEST_F(Code_usine, AnnonceALOuverturePasAuNouveau) {
  const QString chemin = QDir::current().filePath(QStringLiteral("usine.fcv"));
  ASSERT_TRUE(Ecrit_fichier_config(chemin));
  Dialogues().ouvrir(chemin).message(Annonce);
  f->Ouvrir1Click();
  EXPECT_TRUE(Dialogues().tout_consomme());
  EXPECT_EQ(Dialogues().vus.count(Annonce), 2);
  EXPECT_EQ(f->Nom_util->text(), QStringLiteral("Utilisateur : Usine"));

  Dialogues().message(QStringLiteral("La configuration actuelle sera perdue confirmez-vous ?"),
                      dialogues::Oui);
  f->Nouveau1Click();
  EXPECT_TRUE(Dialogues().tout_consomme());
  EXPECT_EQ(Dialogues().vus.count(Annonce), 2);
  EXPECT_EQ(f->Nom_util->text(), QStringLiteral("Utilisateur : Usine"));
}

// The end of an acquisition applies the rights of the acquired users: the
// factory code is announced once, only after the connection dialog has
// closed and the link has done what the action asked; with "Exploitation"
// the live poll goes on while the box is shown.
TEST_F(Code_usine, AnnonceApresLAcquisitionSansRetenirLaLiaison) {
  for (const bool exploitation : {false, true}) {
    SCOPED_TRACE(exploitation ? "Exploitation" : "Acquisition");
    Fausse_centrale_exploitation centrale;
    centrale.Remplit_image(31);
    ASSERT_TRUE(centrale.Ecoute_tcp());
    Regle_tcp_locale(centrale.Port());
    Pilote_temps pilote(Liaison_au_repos);
    Dialogues().oublie();
    QPointer<TForm_Lance_Comm> dialogue;
    Dialogues().dialogue([&](QDialog& d) {
      auto& l = static_cast<TForm_Lance_Comm&>(d);
      dialogue = &l;
      l.open();
      (exploitation ? l.exploit : l.acqu)->click();
      l.Connexion->click();
      Attend([&l] { return !l.isVisible(); });
      return l.result();
    });
    // Shown once the dialog is gone and the link has done its part; with
    // "Exploitation", held until the poll has gone on under it.
    bool vue = false;
    int n = 0;
    Dialogues().message(Annonce).tenu([&] {
      if (!vue) {
        vue = true;
        EXPECT_TRUE(!dialogue || !dialogue->isVisible());
        if (!exploitation) {
          EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Aucune);
          return true;
        }
        EXPECT_TRUE(f->Texte_statut(2).startsWith(QStringLiteral("Exploitation en cours")));
        n = centrale.Nb_requetes();
      }
      return centrale.Nb_requetes() >= n + 2;
    });
    f->ConnexionClick();
    EXPECT_TRUE(vue);
    EXPECT_TRUE(Dialogues().tout_consomme());
    EXPECT_EQ(Dialogues().vus, QStringList{Annonce});
    EXPECT_EQ(f->Nom_util->text(), QStringLiteral("Utilisateur : Usine"));
    QByteArray attendu = centrale.Image().left(Taille_config);
    attendu[64] = 0;
    EXPECT_EQ(Config_octets(), attendu);
    if (exploitation) {
      Dialogues().message(QStringLiteral("Etes-vous sûr de vouloir vous déconnecter ?"),
                          dialogues::Oui);
      f->ConnexionClick();
    }
    EXPECT_TRUE(Attend([&centrale] { return centrale.Nb_fins() == 1; }, 5000));
    Ferme_transport();
  }
}
