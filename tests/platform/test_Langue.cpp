// Qt's own texts and formats in French, as the program starts them (the test
// program installs them as main does).
#include <gtest/gtest.h>
#include <QAbstractProxyModel>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "platform/Dialogues.h"

// Qt's buttons and file dialog labels must read in French, which only holds if the test program
// has installed the French translations as main does.
TEST(Langue, BoutonsEtDialogueDeFichierEnFrancais) {
  QDialogButtonBox boutons(QDialogButtonBox::Cancel | QDialogButtonBox::Yes | QDialogButtonBox::No);
  EXPECT_EQ(boutons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));
  EXPECT_EQ(boutons.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Oui"));
  EXPECT_EQ(boutons.button(QDialogButtonBox::No)->text(), QStringLiteral("&Non"));

  // The file dialog the program shows (Qt's own, not the desktop's).
  QFileDialog d;
  // The labels looked up by object name exist only in Qt's own widget dialog, so the desktop's
  // dialog is ruled out first.
  d.setOption(QFileDialog::DontUseNativeDialog);
  auto* nom = d.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
  auto* regarder = d.findChild<QLabel*>(QStringLiteral("lookInLabel"));
  ASSERT_NE(nom, nullptr);
  ASSERT_NE(regarder, nullptr);
  // Only the absence of the English words is checked, so any French wording of these labels
  // passes.
  EXPECT_FALSE(nom->text().contains(QStringLiteral("File"))) << nom->text().toStdString();
  EXPECT_FALSE(regarder->text().contains(QStringLiteral("Look"))) << regarder->text().toStdString();
}

TEST(Langue, DatesEtNombresALaFrancaise) {
  QDateEdit date(QDate(2026, 12, 14));
  // The French short date format puts the day first with two-digit day and month.
  EXPECT_EQ(date.text(), QStringLiteral("14/12/2026"));
  EXPECT_EQ(QLocale().toString(QDate(2026, 12, 14), QStringLiteral("d MMMM yyyy")),
            QStringLiteral("14 décembre 2026"));
  // A decimal comma, not a point: 1.5 shows as "1,5".
  EXPECT_EQ(QLocale().toString(1.5, 'f', 1), QStringLiteral("1,5"));
}

// The list of the program's file dialog gives sizes and dates in French even
// where the system's language is not French (these tests run under LANG=C).
TEST(Langue, TaillesEtDatesDuDialogueDeFichierEnFrancais) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString chemin = dossier.filePath(QStringLiteral("essai.fcv"));
  {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 2048 bytes are 2.0 kibibytes, which the list should show as "2,0 ko".
    f.write(QByteArray(2048, 'x'));
    // Flushing first means the buffered bytes are not written after the modification time is set,
    // so they cannot change it.
    ASSERT_TRUE(f.flush());
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2026, 12, 14), QTime(9, 5)),
                              QFileDevice::FileModificationTime));
  }
  for (bool enregistrer : {false, true}) {
    SCOPED_TRACE(enregistrer ? "enregistrer" : "ouvrir");
    auto d = dialogues::Dialogue_fichier(nullptr, QStringLiteral("Essai"), dossier.path(),
                                         QStringLiteral("Fichiers de configuration (*.fcv)"),
                                         enregistrer);
    EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
    QAbstractProxyModel* liste = d->proxyModel();
    ASSERT_NE(liste, nullptr);
    auto* fichiers = qobject_cast<QFileSystemModel*>(liste->sourceModel());
    ASSERT_NE(fichiers, nullptr);
    QModelIndex f;
    // The file system model fills its rows in the background, so the check waits up to 10 s for
    // the file's row and its full size.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          f = fichiers->index(chemin);
          return f.isValid() && fichiers->size(f) == 2048;
        },
        10000));
    // Each text is read through the proxy model, so it is what the dialog's list actually shows.
    const auto texte = [&](int colonne) {
      return liste->mapFromSource(f.siblingAtColumn(colonne)).data().toString();
    };
    EXPECT_EQ(texte(1), QStringLiteral("2,0 ko"));
    EXPECT_EQ(texte(3), QStringLiteral("14/12/2026 09:05"));
    EXPECT_EQ(texte(0), QStringLiteral("essai.fcv"));
  }
}
