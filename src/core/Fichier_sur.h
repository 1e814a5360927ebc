// Whole-file writes that never leave a half-written file: the bytes go to a
// temporary file beside the target, which replaces it only once everything
// was written and flushed.
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// A short French reason for a file error.
QString Raison_fichier(QFileDevice::FileError e);

// Writes `octets` to `chemin` through a temporary file renamed over the
// target, so a failed write (disk full, no rights) leaves the old file whole.
// A read-only target is refused. False with a reason in `erreur`.
bool Ecrit_fichier_sur(const QString& chemin, const QByteArray& octets, QString* erreur = nullptr);
