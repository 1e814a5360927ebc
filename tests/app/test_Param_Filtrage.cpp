/*
 * Checks the user profile dialog, whose rows of check boxes, name fields and code fields write the
 * central configuration as soon as they change. Each test sets records through the core accessors,
 * opens the dialog, clicks boxes and reads the seven-byte rights record back in hex. Linked boxes
 * tick or enable one another, "Tout cocher" writes a whole record, and names and codes are checked
 * as they are typed, with a refusal hint. Closing is refused while no user keeps the right to the
 * profile settings.
 */
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstring>
#include <memory>

#include "app/Param_Filtrage.h"
#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Droits.h"
#include "core/Texte_champ.h"
#include "support/Banc_pages.h"
#include "support/Dialogues_scriptes.h"

namespace {

// The error the dialog shows when no row keeps the profile right; the last test scripts it.
const QString Erreur_filtrage = QStringLiteral(
    "Erreur de configuration :\n - Au moins un utilisateur doit avoir l'accès aux paramètres "
    "de filtrage");

// User i's 7-byte record as space-separated hex, so expectations read as byte lists.
QByteArray Fiche_hex(int i) {
  return QByteArray(reinterpret_cast<const char*>(Fiche_droits(i)), 7).toHex(' ');
}

class Profils : public testing::Test {
 protected:
  // Each call builds a new dialog and destroys the previous one, so reopening reads the
  // configuration again.
  void Ouvre() { d = std::make_unique<TForm_Param_Filtrage>(); }
  // Looks the box up by object name and records a failure that names it when it is missing.
  QCheckBox* Case(const QString& nom) {
    auto* c = d->findChild<QCheckBox*>(nom);
    EXPECT_NE(c, nullptr) << nom.toStdString();
    return c;
  }
  std::unique_ptr<TForm_Param_Filtrage> d;
};

}  // namespace

// Rows are numbered from 1 (Nom_3, U3_), while the accessors count from 0, so row 3 is index 2.
TEST_F(Profils, RemplissageDepuisLImage) {
  Ecrit_texte(Nom_utilisateur(2), 13, QStringLiteral("Béatrice"));
  Texte_vers_code(QStringLiteral("31415"), Code_utilisateur(2));
  // Rights dialog, installation tabs 0 and 9, user item 8 without 9, supervision items 4 and 5.
  const uint8_t f3[7] = {0x80, 0x02, 0x01, 0x01, 0x00, 0x00, 0x30};
  std::memcpy(Fiche_droits(2), f3, 7);
  Ouvre();
  EXPECT_EQ(d->findChild<QLineEdit*>("Nom_3")->text(), QStringLiteral("Béatrice"));
  auto* code = d->findChild<QLineEdit*>("Code_3");
  EXPECT_EQ(code->text(), QStringLiteral("31415"));
  // The code is masked in the field until "Code en clair" is ticked.
  EXPECT_EQ(code->displayText(), QStringLiteral("#####"));
  EXPECT_TRUE(Case("PF_3")->isChecked());
  EXPECT_FALSE(Case("U3_Trans")->isChecked());
  // Installation boxes 1 to 16 follow tabs 0 to 15, so tabs 0 and 9 tick boxes 1 and 10.
  for (int k = 1; k <= 16; ++k)
    EXPECT_EQ(Case(QStringLiteral("U3_Ins%1").arg(k))->isChecked(), k == 1 || k == 10) << k;
  EXPECT_TRUE(Case("U3_Uti9")->isChecked());
  EXPECT_FALSE(Case("U3_Uti9")->isEnabled());  // item 9 clear
  EXPECT_TRUE(Case("U3_web9")->isEnabled());   // item 4 set
  EXPECT_TRUE(Case("U3_web10")->isEnabled());  // item 5 set
  EXPECT_FALSE(Case("U3_tout")->isChecked());
  EXPECT_FALSE(Case("U3_Uti11")->isVisibleTo(d.get()));
  EXPECT_FALSE(Case("U3_web8")->isVisibleTo(d.get()));
  // The unidentified row (Ini_) starts with every right.
  EXPECT_TRUE(Case("Ini_tout")->isChecked());  // factory: every right
  EXPECT_TRUE(Case("PF_dem")->isChecked());
  EXPECT_FALSE(Case("U1_web10")->isEnabled());

  // "Code en clair" shows the code, and hides it again.
  Case("CheckBox3")->click();
  EXPECT_EQ(code->displayText(), QStringLiteral("31415"));
  Case("CheckBox3")->click();
  EXPECT_EQ(code->displayText(), QStringLiteral("#####"));
}

TEST_F(Profils, CasesLieesEcransEtAlarmes) {
  Ouvre();
  auto* ecrans = Case("U2_Uti10");
  auto* modif = Case("U2_Uti9");
  // Ticking U2_Uti10 also ticks and enables U2_Uti9 and writes user index 1's record at once;
  // unticking clears both.
  ecrans->click();
  EXPECT_TRUE(modif->isChecked());
  EXPECT_TRUE(modif->isEnabled());
  EXPECT_EQ(Fiche_hex(1), QByteArray("00 00 00 03 00 00 00"));
  ecrans->click();
  EXPECT_FALSE(modif->isChecked());
  EXPECT_FALSE(modif->isEnabled());
  EXPECT_EQ(Fiche_hex(1), QByteArray("00 00 00 00 00 00 00"));

  // Ticking U2_web5 also ticks and enables U2_web9.
  Case("U2_web5")->click();
  EXPECT_TRUE(Case("U2_web9")->isChecked());
  EXPECT_TRUE(Case("U2_web9")->isEnabled());
  EXPECT_EQ(Fiche_hex(1), QByteArray("00 00 00 00 00 01 10"));

  // "RàZ Compteurs et Stats" follows boxes 3 and 6 but keeps its item.
  Case("U2_web3")->click();
  Case("U2_web6")->click();
  Case("U2_web10")->click();
  EXPECT_EQ(Fiche_hex(1), QByteArray("00 00 00 00 00 03 34"));
  Case("U2_web3")->click();
  EXPECT_TRUE(Case("U2_web10")->isEnabled());
  Case("U2_web6")->click();
  EXPECT_FALSE(Case("U2_web10")->isEnabled());
  EXPECT_TRUE(Case("U2_web10")->isChecked());
  EXPECT_EQ(Fiche_hex(1), QByteArray("00 00 00 00 00 03 10"));

  // Boxes outside the linked groups write their bits without affecting other boxes.
  Case("PF_2")->click();
  Case("U2_Trans")->click();
  Case("U2_Ins16")->click();
  EXPECT_EQ(Fiche_hex(1), QByteArray("c0 80 00 00 00 03 10"));
}

TEST_F(Profils, ToutCocherEcritLaFicheEntiereEtSeRelit) {
  Ouvre();
  // Unticked before "Tout cocher", to show that the box is read back unticked after reopening.
  Case("U4_web8")->setChecked(false);
  Case("U4_tout")->click();
  EXPECT_EQ(Fiche_hex(3), QByteArray("c0 ff ff 03 ff 03 7f"));
  for (const char* nom : {"U4_Uti9", "U4_web9", "U4_web10"}) EXPECT_TRUE(Case(nom)->isEnabled());
  // Reopened: the same boxes, the hidden ones unticked, "Tout cocher" ticked.
  Ouvre();
  for (int k = 1; k <= 16; ++k) EXPECT_TRUE(Case(QStringLiteral("U4_Ins%1").arg(k))->isChecked());
  for (int k = 1; k <= 11; ++k)
    EXPECT_EQ(Case(QStringLiteral("U4_Uti%1").arg(k))->isChecked(), k <= 10) << k;
  for (int k = 1; k <= 10; ++k)
    EXPECT_EQ(Case(QStringLiteral("U4_web%1").arg(k))->isChecked(), k != 8) << k;
  EXPECT_TRUE(Case("U4_tout")->isChecked());

  // Unticking one box unticks "Tout cocher"; ticking it back ticks it again.
  Case("U4_Ins5")->click();
  EXPECT_FALSE(Case("U4_tout")->isChecked());
  Case("U4_Ins5")->click();
  EXPECT_TRUE(Case("U4_tout")->isChecked());

  Case("U4_tout")->click();
  EXPECT_EQ(Fiche_hex(3), QByteArray("00 00 00 00 00 00 00"));
  EXPECT_FALSE(Case("PF_4")->isChecked());
  for (const char* nom : {"U4_Uti9", "U4_web9", "U4_web10"}) EXPECT_FALSE(Case(nom)->isEnabled());

  // The unidentified row: an installation box unticks Ini_tout.
  ASSERT_TRUE(Case("Ini_tout")->isChecked());
  // The unidentified row writes the record at index Nb_utilisateurs.
  Case("Ini_Ins3")->click();
  EXPECT_FALSE(Case("Ini_tout")->isChecked());
  EXPECT_EQ(Fiche_hex(Nb_utilisateurs), QByteArray("c0 ff fb ff ff ff ff"));
}

TEST_F(Profils, NomsEtCodes) {
  Ouvre();
  auto* nom = d->findChild<QLineEdit*>("Nom_10");
  nom->setFocus();
  // The field keeps 12 characters, the slot ends with a zero at index 12, and the hint tells the
  // user why.
  QTest::keyClicks(nom, "ABCDEFGHIJKLMN");  // 14 typed, 12 kept
  const uint8_t* slot = Nom_utilisateur(9);
  EXPECT_EQ(std::memcmp(slot, "ABCDEFGHIJKL", 12), 0);
  EXPECT_EQ(slot[12], 0);
  EXPECT_EQ(Octets_config()[12053], 0);  // the next region is untouched
  EXPECT_EQ(Refus_montre(), QStringLiteral("12 caractères au plus"));
  // A letter the record cannot hold is refused and told: the name shown is
  // the name stored.
  nom->selectAll();
  // A character the record cannot hold is refused: the field keeps its text and selection, so the
  // typing that follows replaces the whole name.
  QKeyEvent lettre(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("Ł"));
  QCoreApplication::sendEvent(nom, &lettre);
  EXPECT_EQ(Refus_montre(), QStringLiteral("Ce caractère ne peut pas être enregistré"));
  EXPECT_EQ(nom->text(), QStringLiteral("ABCDEFGHIJKL"));
  QTest::keyClicks(nom, "ukasz");
  EXPECT_EQ(Lit_texte(slot, 13), QStringLiteral("ukasz"));
  EXPECT_EQ(nom->text(), QStringLiteral("ukasz"));

  auto* code = d->findChild<QLineEdit*>("Code_1");
  code->setFocus();
  code->selectAll();
  // Five digits are stored as soon as they are typed, before Return.
  QTest::keyClicks(code, "90817");
  EXPECT_EQ(Code_vers_texte(Code_utilisateur(0)), QStringLiteral("90817"));
  QTest::keyClick(code, Qt::Key_Return);
  // Three digits typed, or one removed, make no code: the stored one stays
  // (never 12300 nor 90017), comes back when the edit ends, and the hint
  // says so.
  for (const bool supprime : {false, true}) {
    SCOPED_TRACE(supprime ? "chiffre supprimé" : "trois chiffres");
    // Hides the previous hint, so each pass sees only its own.
    Cache_refus();
    if (supprime) {
      code->setCursorPosition(2);
      QTest::keyClick(code, Qt::Key_Delete);
    } else {
      code->selectAll();
      QTest::keyClicks(code, "123");
    }
    EXPECT_TRUE(Code_vers_texte(Code_utilisateur(0)) == QStringLiteral("90817"));
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_TRUE(Code_vers_texte(Code_utilisateur(0)) == QStringLiteral("90817"));
    EXPECT_TRUE(code->text() == QStringLiteral("90817"));
    EXPECT_EQ(Refus_montre(), QStringLiteral("Cinq chiffres : le code n'a pas changé"));
  }
}

TEST_F(Profils, AuMoinsUnUtilisateurGardeLeDroitAuxProfils) {
  Ouvre();
  // Unticking this leaves no user with the profile right.
  Case("PF_dem")->click();
  ASSERT_FALSE(Case("PF_dem")->isChecked());
  d->show();
  Dialogues().message(Erreur_filtrage, dialogues::Ok, QStringLiteral("Brivane"));
  // OK refuses and keeps the dialog open.
  d->LMDButton1->click();
  EXPECT_TRUE(d->isVisible());
  // The title bar makes the same check.
  Dialogues().message(Erreur_filtrage);
  // Closing through the title bar runs the same check and is refused as well.
  d->close();
  EXPECT_TRUE(d->isVisible());
  // Once row 7 has the right, closing succeeds and the records are kept.
  Case("PF_7")->click();
  d->close();
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(Fiche_droits(6)[0], 0x80);
  EXPECT_EQ(Fiche_droits(Nb_utilisateurs)[0], 0x40);

  Ouvre();
  d->show();
  // The rights are already valid, so OK accepts the dialog.
  d->LMDButton1->click();
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(d->result(), QDialog::Accepted);
}
