// Files of fixed layout read and written whole. Reads take at most the
// record's size and never block on a device or a pipe; writes never leave a
// half-written file: the bytes go to a temporary file beside the target,
// which replaces it only once everything was written and flushed.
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

// The first `max` bytes of the file `chemin` (fewer when it is shorter) into
// `octets`; `taille` receives the file's size. A missing file, a folder,
// anything but a plain file, or a file that cannot be read gives false with a
// reason in `erreur`.
bool Lit_debut_fichier(const QString& chemin, qint64 max, QByteArray* octets,
                       QString* erreur = nullptr, qint64* taille = nullptr);

// Appends `octets` to `chemin` (created when missing), flushed and checked.
// When not all of them reach the file, it is cut back to its size before, so
// it never ends with part of them. False when it cannot be opened or fully
// written.
bool Ajoute_fichier(const QString& chemin, const QByteArray& octets);
