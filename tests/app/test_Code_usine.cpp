// The factory code is announced once, when the user types it: nothing modal
// comes up afterwards while a link is open and frames are due.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/Demarrage.h"
#include "app/Lance_Comm.h"
#include "app/Main.h"
#include "core/Codecs.h"
#include "core/Droits.h"
#include "link/Banc_liaison.h"
#include "support/Dialogues_scriptes.h"
#include "support/Liaison_tcp_locale.h"
#include "support/Pilote_temps.h"

TEST(Code_usine, AnnonceALaSaisiePuisAucuneBoitePendantUneAcquisition) {
  const QString annonce = QStringLiteral("Code usine utilisé : accès complet au paramètrage");
  TMainForm* f = Cree_fenetres_depart();
  Fausse_centrale centrale;
  centrale.Remplit_image(31);
  ASSERT_TRUE(centrale.Ecoute_tcp());
  Regle_tcp_locale(centrale.Port());

  Dialogues()
      .dialogue([](QDialog& d) {
        QTest::keyClicks(d.findChild<QLineEdit*>("Saisie_code"), "40271");
        d.findChild<QPushButton*>("button_OK")->click();
        return d.result();
      })
      .message(annonce, dialogues::Ok, QStringLiteral("Brivane"));
  f->Changer_util->click();
  ASSERT_TRUE(Dialogues().tout_consomme());
  EXPECT_EQ(f->Nom_util->text(), QStringLiteral("Utilisateur : Usine"));

  // The acquisition applies the rights again at its last frame: any prompt
  // then is unexpected and fails the test.
  Pilote_temps pilote(Sans_reponse_attendue);  // nobody answers the discovery
  Dialogues().dialogue([](QDialog& d) {
    auto& l = static_cast<TForm_Lance_Comm&>(d);
    l.open();
    l.acqu->click();
    l.Connexion->click();
    Attend([&l] { return !l.isVisible(); });
    return l.result();
  });
  f->ConnexionClick();
  QByteArray attendu = centrale.Image().left(Taille_config);
  attendu[64] = 0;
  EXPECT_EQ(Config_octets(), attendu);
  EXPECT_EQ(f->Nom_util->text(), QStringLiteral("Utilisateur : Usine"));
  EXPECT_EQ(Code_usine_saisi, 1);
  EXPECT_TRUE(Attend([&centrale] { return centrale.Nb_fins() == 1; }, 5000));

  // "&Nouveau" offers to save the acquired image, and asks nothing else.
  Dialogues().message(QStringLiteral("Voulez-vous sauvegarder la configuration actuelle?"),
                      dialogues::Non);
  f->Nouveau1Click();
  EXPECT_EQ(f->Nom_util->text(), QStringLiteral("Utilisateur : Usine"));
  Ferme_transport();
  Detruit_fenetres_depart();
}
