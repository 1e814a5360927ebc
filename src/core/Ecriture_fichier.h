// Checked file writes: a whole file replaced only once all of it is on disk,
// and an append that leaves the file as it was when it cannot be completed.
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// The reason of a file error, in French ("erreur d'écriture (disque plein ou
// protégé ?)"...).
QString Raison_erreur_fichier(QFileDevice::FileError e);

// Writes `octets` to `chemin` through a temporary file renamed over the
// target once written, flushed and checked, so a failed write (a full disk)
// leaves the old file whole. A read-only target, a folder or a missing or
// protected folder are refused first. False with a reason in `erreur`.
bool Ecrit_fichier_entier(const QString& chemin, const QByteArray& octets,
                          QString* erreur = nullptr);

// Appends `octets` to `chemin` (created when missing), flushed and checked.
// When not all of them reach the file, it is cut back to its size before, so
// it never ends with part of them. False when it cannot be opened or fully
// written.
bool Ajoute_fichier(const QString& chemin, const QByteArray& octets);
