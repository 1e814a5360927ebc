/*
 * Checks the customer-details dialog against the customer record it edits in place. Champs gives
 * each edit's name and its byte range in the record, and Fiche() exposes the record's raw bytes so
 * the tests can fill or compare them directly. Tape sends real key events, so the edits' length
 * limits and character filtering apply as they would for a user. The tests cover display, typing,
 * limits and the menu entry that opens the dialog.
 */
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstring>

#include "app/Coord_Client.h"
#include "app/Main.h"
#include "core/Config_centrale.h"
#include "core/Texte_champ.h"
#include "support/Dialogues_scriptes.h"

namespace {

// One line edit of the dialog and where its text lives in the record.
struct Champ {
  // Object name of the line edit in the dialog.
  const char* nom;
  // Byte offset of the field from the start of Fiche_client.
  int offset;
  // Field size in bytes, terminating zero included.
  int taille;
};
// The fields tile the record end to end with no gap: 0 + 31 = 31, 31 + 81 = 112, and so on up to
// 510 + 81 = 591.
const Champ Champs[13] = {
    {"Nom", 0, 31},
    {"Adresse", 31, 81},
    {"Adresse_siege", 112, 81},
    {"Telephone", 193, 17},
    {"Telephone_siege", 210, 17},
    {"Tel_install", 227, 17},
    {"Resp_client", 244, 31},
    {"Nom_install", 275, 31},
    {"Date_inst", 306, 21},
    {"Commentaire", 327, 81},
    {"Date_interv", 408, 21},
    {"Intervention", 429, 81},
    {"Coor_install", 510, 81},
};

// Byte view of the record, so that a Champs offset addresses its field.
uint8_t* Fiche() { return reinterpret_cast<uint8_t*>(&Fiche_client); }

// Types `texte` character by character (QTest::keyClicks takes ASCII only).
void Tape(QWidget* w, const QString& texte) {
  // Each character goes as the text of a key event with Key_unknown, so non-ASCII letters such as
  // é or € reach the edit.
  for (QChar c : texte) {
    QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

}  // namespace

// Every field gets "é-" followed by its own offset. A field read from the wrong place therefore
// shows another field's text.
TEST(Coord_Client, AfficheChaqueChampALaPlaceDuRecord) {
  TMainForm f;
  for (const Champ& c : Champs)
    ASSERT_EQ(Ecrit_texte(Fiche() + c.offset, c.taille, QStringLiteral("é-%1").arg(c.offset)),
              Ecriture_texte::Ok);
  Ecrit_texte(Config_centrale.Nom_systeme, 31, QStringLiteral("Villa Les Pins"));
  const QByteArray avant(reinterpret_cast<const char*>(&Fiche_client), sizeof Fiche_client);

  TForm_Coord_Client d(&f);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Coordonnées Client"));
  auto* societe = d.findChild<QLineEdit*>("Societe");
  ASSERT_NE(societe, nullptr);
  EXPECT_EQ(societe->text(), QStringLiteral("Villa Les Pins"));
  EXPECT_EQ(societe->maxLength(), 30);
  for (const Champ& c : Champs) {
    SCOPED_TRACE(c.nom);
    auto* e = d.findChild<QLineEdit*>(c.nom);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->text(), QStringLiteral("é-%1").arg(c.offset));
    // One byte of the field is kept for the terminating zero: a 31-byte field allows 30
    // characters.
    EXPECT_EQ(e->maxLength(), c.taille - 1);
  }
  // Showing the record writes nothing back.
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&Fiche_client), sizeof Fiche_client), avant);
}

// The system name and customer name typed here show up in the main window's title.
TEST(Coord_Client, SaisieDuNomDuSystemeEtDuClientChangeLeTitre) {
  TMainForm f;
  TForm_Coord_Client d(&f);
  auto* societe = d.findChild<QLineEdit*>("Societe");
  const QString trente = QStringLiteral("Résidence des Grands Chênes 12");
  ASSERT_EQ(trente.size(), 30);
  // 32 characters are typed, and the edit's limit of 30 drops the last two.
  Tape(societe, trente + "XY");  // the edit stops at 30
  EXPECT_EQ(Lit_texte(Config_centrale.Nom_systeme, 31), trente);
  // The 31st byte of the system name, at image offset 9829 + 30, stays zero, so the stored text
  // stays terminated.
  EXPECT_EQ(Octets_config()[9829 + 30], 0);
  EXPECT_TRUE(Config_modifiee());

  Tape(d.findChild<QLineEdit*>("Nom"), QStringLiteral("Dupont"));
  EXPECT_TRUE(f.windowTitle().endsWith(
      QStringLiteral(" [%1, Dupont].   Version logicielle de Zorvan3 : Inconnue").arg(trente)));
  // Removing characters shortens the stored text.
  QTest::keyClick(d.findChild<QLineEdit*>("Nom"), Qt::Key_Backspace);
  EXPECT_EQ(Lit_texte(Fiche_client.Nom, 31), QStringLiteral("Dupon"));
}

// A 20-digit entry into the 17-byte phone field keeps 16 digits and a zero. The following field,
// prefilled with 'z', shows that nothing spills past the field.
TEST(Coord_Client, SaisieLimiteeALaTailleDuChampEtAuJeuDeCaracteres) {
  TMainForm f;
  std::memset(Fiche_client.Telephone_siege, 'z', 17);
  TForm_Coord_Client d(&f);
  auto* tel = d.findChild<QLineEdit*>("Telephone");
  Tape(tel, QStringLiteral("01234567890123456789"));
  EXPECT_EQ(Lit_texte(Fiche_client.Telephone, 17), QStringLiteral("0123456789012345"));
  EXPECT_EQ(Fiche_client.Telephone[16], 0);
  EXPECT_EQ(Fiche_client.Telephone_siege[0], 'z');  // the next field is untouched

  // A character the record cannot hold is refused.
  auto* commentaire = d.findChild<QLineEdit*>("Commentaire");
  // € is accepted and stored as the single byte 0x80, as the check below shows. Ω is refused, and
  // the edit's text stays unchanged.
  Tape(commentaire, QStringLiteral("Ok €"));
  Tape(commentaire, QStringLiteral("Ω"));
  EXPECT_EQ(commentaire->text(), QStringLiteral("Ok €"));
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(Fiche_client.Commentaire), 5),
            QByteArray("Ok \x80", 5));
}

// The menu handler runs the dialog through a scripted Ok, and the typed installer name must be in
// the record afterwards.
TEST(Coord_Client, OuvertParLeMenuSansAnnulation) {
  TMainForm f;
  Dialogues().dialogue([](QDialog& d) {
    Tape(d.findChild<QLineEdit*>("Nom_install"), QStringLiteral("Martin"));
    d.findChild<QPushButton*>("Ok")->click();
    return d.result();
  });
  f.CoordonneClient1Click();
  EXPECT_EQ(Lit_texte(Fiche_client.Nom_install, 31), QStringLiteral("Martin"));
}
