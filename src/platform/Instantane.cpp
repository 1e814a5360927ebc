#include "platform/Instantane.h"

#include <QFile>
#include <QTemporaryFile>
#include <cstdio>

QString Instantane_camera(const uint8_t ip[4], uint16_t port) {
  return QStringLiteral("%1.%2.%3.%4-%5.jpg").arg(ip[0]).arg(ip[1]).arg(ip[2]).arg(ip[3]).arg(port);
}

bool Ecrit_instantane(const QString& cible, const QByteArray& corps) {
  QTemporaryFile temporaire(cible + QStringLiteral(".XXXXXX"));
  if (!temporaire.open() || temporaire.write(corps) != corps.size() || !temporaire.flush())
    return false;
  // No sync to disk: a snapshot lost in a power cut costs nothing, a sync on
  // every still would stall the window.
  const QByteArray de = QFile::encodeName(temporaire.fileName());
  const QByteArray vers = QFile::encodeName(cible);
  if (std::rename(de.constData(), vers.constData()) != 0) return false;
  temporaire.setAutoRemove(false);
  return true;
}
