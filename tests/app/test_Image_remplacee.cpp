// When the image in memory is replaced (an acquisition alone, "Ouvrir...",
// "Nouveau"), the views left open show its names at once: through the real
// windows, the acquisition against the fake central unit over loopback TCP.
#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <cstddef>
#include <cstring>
#include <ostream>

#include "app/Demarrage.h"
#include "app/Lance_Comm.h"
#include "app/Main.h"
#include "core/Config_centrale.h"
#include "core/Droits.h"
#include "core/Fichier_config.h"
#include "core/Image_centrale.h"
#include "core/Noms_points.h"
#include "kit/Pages.h"
#include "link/Etat_liaison.h"
#include "link/Liaison.h"
#include "screens/Ecrans_exemple.h"
#include "screens/Exploit_Perso.h"
#include "supervision/Exploitation.h"
#include "support/Attente.h"
#include "support/Banc_fenetres_centrale.h"
#include "support/Dialogues_scriptes.h"
#include "support/Fausse_centrale_exploitation.h"
#include "support/Liaison_tcp_locale.h"
#include "support/Pilote_temps.h"

namespace {

void Nomme(uint8_t* table, int n, const char* nom) {
  uint8_t* l = table + Taille_libelle * (n - 1);
  std::memset(l, 0, Taille_libelle);
  std::memcpy(l, nom, std::strlen(nom));
}

enum class Remplacement { Acquisition, Ouverture, Nouveau };

struct Cas_remplacement {
  const char* nom;
  Remplacement par;
  // Names of output 3 and scenario 1 in the new image.
  const char* sortie;
  const char* scenario;
  friend void PrintTo(const Cas_remplacement& c, std::ostream* os) { *os << c.nom; }
};

class Image_remplacee : public Banc_fenetres_centrale,
                        public testing::WithParamInterface<Cas_remplacement> {
 protected:
  // Connexion, "Acquisition", "Connexion" (the image in memory was saved).
  void Acquisition() {
    Dialogues().dialogue([](QDialog& d) {
      auto& l = static_cast<TForm_Lance_Comm&>(d);
      l.open();
      l.acqu->click();
      l.Connexion->click();
      Attend([&l] { return !l.isVisible(); });
      return l.result();
    });
    QTest::mouseClick(f->Connexion, Qt::LeftButton);
    ASSERT_TRUE(Attend([] { return Etat_liaison.Action_liaison == Action_liaison_t::Aucune; }));
  }
};

}  // namespace

// The supervision window and a photo screen with a lamp on output 3 are
// open on an image where output 3 is "SALON" and scenario 1 "MATIN"; the
// new image names them otherwise.
TEST_P(Image_remplacee, LesVuesOuvertesMontrentSesNoms) {
  const Cas_remplacement& c = GetParam();
  // The image to come, in a file and in the central (whose rights let the
  // user without code see the photo screens).
  Nomme(Config_centrale.Noms_universelles, 3, "CUISINE");
  Nomme(Config_centrale.Noms_scenarios, 1, "SOIR");
  const QString chemin = QDir::current().filePath(QStringLiteral("nouvelle.fcv"));
  ASSERT_TRUE(Ecrit_fichier_config(chemin));
  QByteArray image = centrale.Image();
  auto* octets = reinterpret_cast<uint8_t*>(image.data());
  Nomme(octets + offsetof(Image_centrale, Noms_universelles), 3, "CUISINE");
  Nomme(octets + offsetof(Image_centrale, Noms_scenarios), 1, "SOIR");
  image[qsizetype(offsetof(Image_centrale, Profils_utilisateurs)) + Droits_inconnu + 3] |= 0x02;
  centrale.Ecrit_image(image);

  Nomme(Config_centrale.Noms_universelles, 3, "SALON");
  Nomme(Config_centrale.Noms_scenarios, 1, "MATIN");
  Memorise_somme_config();
  for (Fiche_ecran& e : Ecrans_perso) std::memset(&e, 0, sizeof e);
  Pose_ecran(0, QString(), true);
  Pose_icone(0, 0, Genre_icone::Lampe, -1, 195);
  f->RadioButton_Util->click();
  emit f->PageControl1->tabBarClicked(8);
  emit f->PageControl1->tabBarClicked(9);
  QTest::mouseClick(Form_Exploit_Perso->Font[0], Qt::LeftButton);
  TForm_Ecran_Perso* ecran = Fenetres_ecrans[0];
  ASSERT_NE(ecran, nullptr);
  ASSERT_NE(Form_Exploitation, nullptr);
  ASSERT_EQ(ecran->Image[0]->property("bulle").toString(), QStringLiteral("Universelle 3 [SALON]"));
  ASSERT_EQ(Form_Exploitation->Select_Scenario->itemText(1), QStringLiteral("Scénario 1 : MATIN"));

  switch (c.par) {
    case Remplacement::Acquisition:
      Acquisition();
      break;
    case Remplacement::Ouverture:
      Dialogues().ouvrir(chemin);
      f->Ouvrir1->trigger();
      break;
    case Remplacement::Nouveau:
      Dialogues().message(QStringLiteral("La configuration actuelle sera perdue confirmez-vous ?"),
                          dialogues::Oui);
      f->Nouveau1->trigger();
      break;
  }
  ASSERT_EQ(Libelle(Config_centrale.Noms_universelles, 3), QString::fromUtf8(c.sortie));
  ASSERT_EQ(Fenetres_ecrans[0], ecran);
  const QString scenario = QStringLiteral("Scénario 1 : ") + QString::fromUtf8(c.scenario);
  EXPECT_EQ(ecran->Image[0]->property("bulle").toString(),
            QStringLiteral("Universelle 3 [%1]").arg(QString::fromUtf8(c.sortie)));
  EXPECT_EQ(ecran->Select_Scenario->itemText(1), scenario);
  ASSERT_NE(Form_Exploitation, nullptr);
  EXPECT_EQ(Form_Exploitation->Select_Scenario->itemText(1), scenario);
}

INSTANTIATE_TEST_SUITE_P(
    Image, Image_remplacee,
    testing::Values(Cas_remplacement{"Acquisition", Remplacement::Acquisition, "CUISINE", "SOIR"},
                    Cas_remplacement{"Ouverture", Remplacement::Ouverture, "CUISINE", "SOIR"},
                    Cas_remplacement{"Nouveau", Remplacement::Nouveau, "", ""}),
    [](const auto& i) { return std::string(i.param.nom); });
