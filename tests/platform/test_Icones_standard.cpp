// The standard icons the application's style reads itself show exactly what
// the toolkit's style shows, at every size, mode and state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <memory>

#include "platform/Bulles.h"
#include "platform/Icones_standard.h"

namespace {

constexpr QStyle::StandardPixmap Servies[] = {QStyle::SP_ToolBarHorizontalExtensionButton,
                                              QStyle::SP_TitleBarMaxButton,
                                              QStyle::SP_TitleBarMenuButton};

// The system's style, beneath the program's own once that is installed.
std::unique_ptr<QStyle> Style_systeme() {
  QStyle* s = QApplication::style();
  if (auto* p = qobject_cast<QProxyStyle*>(s)) s = p->baseStyle();
  return std::unique_ptr<QStyle>(QStyleFactory::create(s->name()));
}

// Same sizes offered, and the same pixels at every size asked, from below the
// smallest picture to above the largest.
void Identiques(const QIcon& attendue, const QIcon& obtenue) {
  ASSERT_FALSE(obtenue.isNull());
  EXPECT_EQ(attendue.availableSizes(), obtenue.availableSizes());
  for (int cote = 4; cote <= 80; cote += 2)
    for (auto mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
      for (auto etat : {QIcon::Off, QIcon::On})
        ASSERT_EQ(attendue.pixmap(QSize(cote, cote), mode, etat).toImage(),
                  obtenue.pixmap(QSize(cote, cote), mode, etat).toImage())
            << "size " << cote << ", mode " << mode << ", state " << etat;
}

TEST(Icones_standard, CommeLeStyleDuSysteme) {
  const std::unique_ptr<QStyle> style = Style_systeme();
  ASSERT_TRUE(style);
  for (auto sp : Servies) {
    SCOPED_TRACE(int(sp));
    Identiques(style->standardIcon(sp), Icone_standard(sp, style.get(), nullptr, nullptr));
  }
  // Any other icon is left to the style.
  EXPECT_TRUE(Icone_standard(QStyle::SP_MessageBoxWarning, style.get(), nullptr, nullptr).isNull());
  // Right to left, the style's mirrored pictures.
  QStyleOption inverse;
  inverse.direction = Qt::RightToLeft;
  EXPECT_TRUE(
      Icone_standard(QStyle::SP_ToolBarHorizontalExtensionButton, style.get(), &inverse, nullptr)
          .isNull());
}

TEST(Icones_standard, StyleDuProgrammeLesSertCommeLeSysteme) {
  Installe_style_programme();
  const std::unique_ptr<QStyle> systeme = Style_systeme();
  ASSERT_TRUE(systeme);
  // Twice: the second comes from the style's store.
  for (int fois = 0; fois < 2; ++fois)
    for (auto sp : Servies) {
      SCOPED_TRACE(int(sp));
      Identiques(systeme->standardIcon(sp), QApplication::style()->standardIcon(sp));
    }
  QStyleOption inverse;
  inverse.direction = Qt::RightToLeft;
  Identiques(
      systeme->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &inverse),
      QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &inverse));
}

// The group box frame the style loads by name is found in the pixmap cache,
// as read without the plugins, and shows the same pixels.
TEST(Icones_standard, CadreDeGroupeTrouveDansLeCache) {
  const QString chemin =
      QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
  QPixmapCache::clear();
  QPixmap par_le_style;
  ASSERT_TRUE(par_le_style.load(chemin));
  QPixmapCache::clear();
  Precharge_images_style();
  QPixmap prechargee;
  ASSERT_TRUE(QPixmapCache::find(Cle_pixmap(chemin), &prechargee));
  QPixmap chargee;
  ASSERT_TRUE(chargee.load(chemin));
  EXPECT_EQ(chargee.cacheKey(), prechargee.cacheKey());
  EXPECT_EQ(chargee.toImage(), par_le_style.toImage());
}

}  // namespace
