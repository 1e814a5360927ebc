// Badge enrolment and the last badge presented on the access control page,
// during live supervision against the fake central unit.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "Banc_moteur.h"
#include "user_pages/Util_Ctrl_Acces.h"

namespace {

void Choisit(QComboBox* c, int i) {
  c->setCurrentIndex(i);
  emit c->activated(i);
}

}  // namespace

TEST_F(Banc_moteur, BadgeEnregistreDansLaFicheDemandeeEtDernierBadgeAffiche) {
  QByteArray b5(29, 0);
  b5[22] = 7;
  centrale.Regle_bloc(5, b5);
  centrale.Regle_rotation({1, 5});
  centrale.Regle_enregistrement(true, 2);
  auto* page = new TForm_Util_Ctrl_Acces;
  page->show();
  ASSERT_TRUE(Connecte(Voie::Tcp));
  ASSERT_TRUE(Attend([&] { return page->num_badge->text() == QStringLiteral("7"); }));

  // Asked for user 60; the answer comes while user 3 is shown.
  Octets_config()[1068] = 0x40;
  Octets_config()[1544] = 0x40;
  Choisit(page->Select_Util, 59);
  page->Enr_badge->click();
  EXPECT_EQ(Enregistrement_radio, 1);
  Choisit(page->Select_Util, 2);
  const QByteArray avant = Config_octets();
  ASSERT_TRUE(
      Attend([&] { return page->Texte_enr->text() == QStringLiteral("(Badge enregistré.)"); }));
  QByteArray attendu = avant;
  attendu[1068] = char(0x43);
  EXPECT_EQ(Config_octets(), attendu);
  EXPECT_FALSE(page->Valid_badge->isChecked());
  EXPECT_EQ(page->Texte_enr->palette().color(QPalette::WindowText), QColor(0, 176, 0));
  const auto s = centrale.Requetes();
  const auto r = std::find_if(s.begin(), s.end(), [](auto& x) { return x.sous_code == 0x66; });
  ASSERT_NE(r, s.end());
  EXPECT_EQ(r->donnees, QByteArray(1, char(59)));

  // Enrolled while shown: the box follows the record, nothing else changes.
  centrale.Regle_enregistrement(true, 0);
  page->Enr_badge->click();
  ASSERT_TRUE(Attend([&] { return page->Valid_badge->isChecked(); }));
  attendu[1544] = char(0x43);
  EXPECT_EQ(Config_octets(), attendu);

  // Not enrolled: only bit 1 of that record cleared.
  centrale.Regle_enregistrement(false, 0);
  page->Enr_badge->click();
  ASSERT_TRUE(
      Attend([&] { return page->Texte_enr->text() == QStringLiteral("(Badge NON enregistré.)"); }));
  attendu[1544] = char(0x41);
  EXPECT_EQ(Config_octets(), attendu);
  EXPECT_EQ(page->Texte_enr->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  delete page;
}

// The central keeps what it enrolled: a badge enrolled live is in the image
// the next acquisition reads, and the page shows it from there.
TEST_F(Banc_moteur, BadgeEnregistreEnDirectRetrouveALAcquisitionSuivante) {
  centrale.Regle_enregistrement(true, 0);
  QByteArray image = centrale.Image();
  image[1068] = char(0x40);
  centrale.Ecrit_image(image);
  auto* page = new TForm_Util_Ctrl_Acces;
  page->show();
  ASSERT_TRUE(Connecte(Voie::Tcp));
  Choisit(page->Select_Util, 59);
  page->Enr_badge->click();
  ASSERT_TRUE(
      Attend([&] { return page->Texte_enr->text() == QStringLiteral("(Badge enregistré.)"); }));
  image[1068] = char(0x43);
  EXPECT_EQ(centrale.Image(), image);

  Etat_liaison.Requete_en_attente |= Requete_arret;
  ASSERT_TRUE(Attend_fermeture());
  ASSERT_TRUE(Attend_fins(1));
  Octets_config()[1068] = 0;
  Choisit(page->Select_Util, 2);
  Choisit(page->Select_Util, 59);
  EXPECT_FALSE(page->Valid_badge->isChecked());

  ASSERT_TRUE(Connecte(Voie::Tcp));
  EXPECT_EQ(Octets_config()[1068], 0x43);
  Choisit(page->Select_Util, 2);
  Choisit(page->Select_Util, 59);
  EXPECT_TRUE(page->Valid_badge->isChecked());
  delete page;
}
