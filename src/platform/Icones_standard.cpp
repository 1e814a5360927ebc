#include "platform/Icones_standard.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOption>
#include <initializer_list>

#include "platform/Images_brutes.h"

namespace {

// One of the toolkit's own compiled-in pictures.
QPixmap Lit_png(const char* chemin) {
  return QPixmap::fromImage(Image_png(QLatin1String(chemin), QString::fromLatin1(chemin)));
}

// The pictures in the order the style adds them; null when one is missing.
QIcon Icone_de(std::initializer_list<const char*> chemins) {
  QIcon icone;
  for (const char* c : chemins) {
    const QPixmap p = Lit_png(c);
    if (p.isNull()) return {};
    icone.addPixmap(p);
  }
  return icone;
}

// A value written as the toolkit writes it into a cache key: each byte in
// memory order, low digit first.
template <typename T>
void Ajoute_hexa(QString& cle, T valeur) {
  const auto* octet = reinterpret_cast<const unsigned char*>(&valeur);
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    cle += QLatin1Char("0123456789abcdef"[octet[i] & 0xf]);
    cle += QLatin1Char("0123456789abcdef"[octet[i] >> 4]);
  }
}

}  // namespace

QString Cle_pixmap(const QString& chemin) {
  const QFileInfo info(chemin);
  QString cle = QStringLiteral("qt_pixmap") + info.absoluteFilePath();
  Ajoute_hexa(cle, uint(info.lastModified().toSecsSinceEpoch()));
  Ajoute_hexa(cle, quint64(info.size()));
  Ajoute_hexa(cle, uint(0));  // a pixmap, not a bitmap
  return cle;
}

void Precharge_images_style() {
  for (const char* c : {":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"}) {
    const QString chemin = QString::fromLatin1(c);
    QPixmap deja;
    if (QPixmapCache::find(Cle_pixmap(chemin), &deja)) continue;
    const QPixmap p = Lit_png(c);
    if (!p.isNull()) QPixmapCache::insert(Cle_pixmap(chemin), p);
  }
}

QIcon Icone_standard(QStyle::StandardPixmap sp, const QStyle* base, const QStyleOption* option,
                     const QWidget* widget) {
  switch (sp) {
    case QStyle::SP_ToolBarHorizontalExtensionButton: {
      // Right to left, the style takes mirrored pictures: left to it.
      const Qt::LayoutDirection sens =
          option ? option->direction : QGuiApplication::layoutDirection();
      if (sens == Qt::RightToLeft) return {};
      return Icone_de({":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-8.png",
                       ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-16.png",
                       ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-32.png"});
    }
    case QStyle::SP_TitleBarMaxButton: {
      return Icone_de({":/qt-project.org/styles/commonstyle/images/titlebar-max-16.png",
                       ":/qt-project.org/styles/commonstyle/images/titlebar-max-32.png",
                       ":/qt-project.org/styles/commonstyle/images/titlebar-max-48.png"});
    }
    case QStyle::SP_TitleBarMenuButton: {
      const QPixmap logo = Lit_png(":/qt-project.org/qmessagebox/images/qtlogo-64.png");
      if (logo.isNull()) return {};
      QIcon icone;
      icone.addPixmap(base->standardPixmap(sp, option, widget));
      icone.addPixmap(logo);
      return icone;
    }
    default:
      return {};
  }
}
