// Qt's own texts and formats in French, as the program starts them (the test
// program installs them as main does).
#include <gtest/gtest.h>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

TEST(Langue, BoutonsEtDialogueDeFichierEnFrancais) {
  QDialogButtonBox boutons(QDialogButtonBox::Cancel | QDialogButtonBox::Yes | QDialogButtonBox::No);
  EXPECT_EQ(boutons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));
  EXPECT_EQ(boutons.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Oui"));
  EXPECT_EQ(boutons.button(QDialogButtonBox::No)->text(), QStringLiteral("&Non"));

  // The file dialog the program shows (Qt's own, not the desktop's).
  QFileDialog d;
  d.setOption(QFileDialog::DontUseNativeDialog);
  auto* nom = d.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
  auto* regarder = d.findChild<QLabel*>(QStringLiteral("lookInLabel"));
  ASSERT_NE(nom, nullptr);
  ASSERT_NE(regarder, nullptr);
  EXPECT_FALSE(nom->text().contains(QStringLiteral("File"))) << nom->text().toStdString();
  EXPECT_FALSE(regarder->text().contains(QStringLiteral("Look"))) << regarder->text().toStdString();
}

TEST(Langue, DatesEtNombresALaFrancaise) {
  QDateEdit date(QDate(2026, 12, 14));
  EXPECT_EQ(date.text(), QStringLiteral("14/12/2026"));
  EXPECT_EQ(QLocale().toString(QDate(2026, 12, 14), QStringLiteral("d MMMM yyyy")),
            QStringLiteral("14 décembre 2026"));
  EXPECT_EQ(QLocale().toString(1.5, 'f', 1), QStringLiteral("1,5"));
}
