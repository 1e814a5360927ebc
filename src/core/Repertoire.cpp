/*
 * Resolves a file name against the noted start directory, else the current directory.
 */
#include "core/Repertoire.h"

#include <QDir>

QString Repertoire_depart;

QString Chemin_depart(const QString& nom) {
  return QDir(Repertoire_depart.isEmpty() ? QDir::currentPath() : Repertoire_depart).filePath(nom);
}
