// Configuration files (*.fcv): the image then the customer record, raw,
// 14926 bytes, no header.
#pragma once

#include <QString>

constexpr int Taille_fichier_config = 14335 + 591;

extern QString Nom_fichier_courant;  // file last opened or saved, empty none
extern int Config_sans_nom;          // 1 while the configuration has no file name

// Writes the image and the record to `chemin` through a temporary file renamed
// over the target, so a failed save leaves the old file whole. False with a
// reason in `erreur` when it fails.
bool Ecrit_fichier_config(const QString& chemin, QString* erreur = nullptr);

// Reads `chemin` into a buffer; only a complete file (at least 14926 bytes)
// replaces the image and the record. False with a reason otherwise, and
// nothing in memory changes.
bool Lit_fichier_config(const QString& chemin, QString* erreur = nullptr);

// Same check on bytes already in memory (file readers and fuzzing).
bool Charge_octets_config(const QByteArray& octets);
