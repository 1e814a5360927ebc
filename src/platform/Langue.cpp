/*
 * Switches the default locale to French and installs Qt's own French translation. The translator
 * is owned by the application object, so it lasts as long as the application.
 */
#include "platform/Langue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool Installe_francais() {
  const QLocale francais(QLocale::French, QLocale::France);
  QLocale::setDefault(francais);
  auto* qt = new QTranslator(QCoreApplication::instance());
  if (!qt->load(francais, QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // A translator that did not load is deleted at once rather than kept until the application
    // ends.
    delete qt;
    return false;
  }
  return QCoreApplication::installTranslator(qt);
}
