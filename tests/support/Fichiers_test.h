// Whole files read and written by the tests.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// The file's bytes, empty when it cannot be read.
inline QByteArray Lit_fichier_test(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the bytes, creating the folders on the way; false when it fails.
inline bool Ecrit_fichier_test(const QString& chemin, const QByteArray& octets) {
  QDir().mkpath(QFileInfo(chemin).absolutePath());
  QFile f(chemin);
  return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}
