// Whole files read and written by the tests, relative paths against the
// current directory.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The file's bytes; empty when it cannot be read.
inline QByteArray Contenu_fichier(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the file with `octets`; false when they were not all written.
[[nodiscard]] inline bool Ecrit_fichier(const QString& chemin, const QByteArray& octets) {
  QFile f(chemin);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(octets) == octets.size() &&
         f.flush();
}
