// Configuration files (*.fcv): the image then the customer record, raw,
// 14926 bytes, no header.
#pragma once

#include <QByteArray>
#include <QString>

constexpr int Taille_fichier_config = 14335 + 591;

extern QString Nom_fichier_courant;  // file last opened, empty none
extern int Config_sans_nom;          // 1 while the configuration has no file of its own
// Both back to their start state (no file).
void Reinitialise_fichier_config();

// The image then the record, as written to a file.
QByteArray Octets_fichier_config();

// Writes the image and the record to `chemin` through a temporary file renamed
// over the target, so a failed save leaves the old file whole. A read-only
// target is refused. False with a reason (French) in `erreur` when it fails.
bool Ecrit_fichier_config(const QString& chemin, QString* erreur = nullptr);

// Reads `chemin` into a buffer; only a complete file (at least 14926 bytes)
// replaces the image and the record. False with a reason (French) otherwise,
// and nothing in memory changes. `taille` receives the file's size, so that
// the caller can tell about bytes beyond the record.
bool Lit_fichier_config(const QString& chemin, QString* erreur = nullptr, qint64* taille = nullptr);

// Same check on bytes already in memory.
bool Charge_octets_config(const QByteArray& octets);
