// Help windows: modal through the dialog service, "OK" closes them, each "?"
// click makes a new window that the page owns and frees.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

#include "kit/Fenetre_aide.h"
#include "support/Dialogues_scriptes.h"

namespace {

// The first size, 600 x 300, is what the dialog must keep as both its minimum and maximum size.
class Aide_essai : public Fenetre_aide {
 public:
  explicit Aide_essai(QWidget* parent = nullptr)
      : Fenetre_aide(QStringLiteral("Form_essai"), QStringLiteral("Form_essai"),
                     {{600, 300}, {20, 20, 560, 220}, {262, 260}}, parent) {
    // The empty middle line shows that a blank line is kept: the memo must read "Première
    // ligne\n\nTroisième".
    Ecrit_lignes({QStringLiteral("Première ligne"), QString(), QStringLiteral("Troisième")});
  }
};

}  // namespace

TEST(Fenetre_aide, ModaleFermeeParOkEtPossedeeParLaPage) {
  auto page = std::make_unique<QWidget>();
  const QString titre = QStringLiteral("Informations sur l'essai");
  // Each QPointer turns null when its window is deleted, which lets the end of the test see that
  // freeing the page freed both windows.
  QPointer<Aide_essai> ouvertes[2];
  for (auto& o : ouvertes) {
    Dialogues().dialogue([&titre](QDialog& d) {
      EXPECT_EQ(d.windowTitle(), titre);
      auto* memo = d.findChild<QPlainTextEdit*>("Memo1");
      auto* ok = d.findChild<QPushButton*>("LMDButton1");
      EXPECT_TRUE(memo && memo->isReadOnly());
      EXPECT_EQ(memo->toPlainText(), QStringLiteral("Première ligne\n\nTroisième"));
      EXPECT_TRUE(ok && ok->text() == "OK" && ok->font().bold());
      EXPECT_EQ(d.minimumSize(), QSize(600, 300));
      EXPECT_EQ(d.maximumSize(), QSize(600, 300));
      const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
      // The dialog's centre must lie within 2 pixels (Manhattan distance) of the available screen
      // area's centre.
      EXPECT_LE((d.geometry().center() - ecran.center()).manhattanLength(), 2);
      // "OK" ends the modal loop with the OK result.
      d.open();
      QTest::mouseClick(ok, Qt::LeftButton);
      EXPECT_FALSE(d.isVisible());
      return d.result();
    });
    o = Ouvre_aide<Aide_essai>(page.get(), titre);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->result(), QDialog::Accepted);
    EXPECT_EQ(o->parent(), page.get());
    EXPECT_FALSE(o->isVisible());
  }
  // Each "?" opening builds a new window rather than reusing the first one.
  EXPECT_NE(ouvertes[0].data(), ouvertes[1].data());
  // Deleting the page deletes the children it owns, so both pointers go null.
  page.reset();
  EXPECT_FALSE(ouvertes[0]);
  EXPECT_FALSE(ouvertes[1]);
}
