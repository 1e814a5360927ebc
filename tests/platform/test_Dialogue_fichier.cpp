// The program's file dialog opens wide enough for its list: each column of
// the detail view holds its heading and its texts (names, sizes, types and
// French dates) whole, and the list needs no sideways scrolling.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "platform/Dialogues.h"

namespace {

void Cree_fichier(const QString& chemin, qint64 taille, const QDateTime& date) {
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_TRUE(f.resize(taille));
  ASSERT_TRUE(f.setFileTime(date, QFileDevice::FileModificationTime));
}

TEST(Dialogue_fichier, OuvertAssezLargePourSesColonnes) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("Anciennes configurations")));
  // The widest date of the day and a size of four digits.
  Cree_fichier(dossier.filePath(QStringLiteral("Résidence des Tilleuls.fcv")), 1023 * 1024 + 921,
               QDateTime(QDate(2026, 12, 28), QTime(23, 58)));
  Cree_fichier(dossier.filePath(QStringLiteral("villa.fcv")), 14926,
               QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
  for (bool enregistrer : {false, true}) {
    SCOPED_TRACE(enregistrer ? "enregistrer" : "ouvrir");
    auto d = dialogues::Dialogue_fichier(nullptr, QStringLiteral("Ouvrir"), dossier.path(),
                                         QStringLiteral("Fichiers de configuration (*.fcv)"),
                                         enregistrer);
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    auto* vue = d->findChild<QTreeView*>();
    ASSERT_NE(vue, nullptr);
    ASSERT_TRUE(vue->isVisible()) << "the detail list is the one shown";
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return vue->model()->rowCount(vue->rootIndex()) == 3; }, 10000));
    QCoreApplication::processEvents();
    QHeaderView* tete = vue->header();
    for (int c = 0; c < tete->count(); ++c) {
      if (tete->isSectionHidden(c)) continue;
      SCOPED_TRACE(tete->model()->headerData(c, Qt::Horizontal).toString().toStdString());
      EXPECT_GE(tete->sectionSize(c), tete->sectionSizeHint(c));
      EXPECT_GE(tete->sectionSize(c), static_cast<QAbstractItemView*>(vue)->sizeHintForColumn(c));
    }
    EXPECT_LE(tete->length(), vue->viewport()->width());
    EXPECT_FALSE(vue->horizontalScrollBar()->isVisible());
    // Still within the screen.
    EXPECT_LE(d->frameGeometry().width(), d->screen()->availableGeometry().width());
    d->reject();
  }
}

}  // namespace
