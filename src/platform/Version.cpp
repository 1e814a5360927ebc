/*
 * Returns the build's BRIVANE_VERSION text, or an empty string without it.
 */
#include "platform/Version.h"

QString Lit_version_logiciel() {
#ifdef BRIVANE_VERSION
  return QStringLiteral(BRIVANE_VERSION);
#else
  return QString();
#endif
}
