/*
 * Resolves a file name taken from file content inside the start directory. Backslashes count as
 * slashes; absolute paths, drive letters, NUL characters and ".." steps are refused before the
 * cleaned path goes to Chemin_depart.
 */
#include "core/Chemins_depart.h"

#include <QDir>
#include <QStringList>

#include "core/Repertoire.h"

std::optional<QString> Chemin_confine(const QString& nom) {
  QString n = nom;
  n.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (n.isEmpty() || n.startsWith(QLatin1Char('/')) || n.contains(QChar(0)) ||
      (n.size() >= 2 && n[1] == QLatin1Char(':')))
    return std::nullopt;
  // Any ".." step is refused outright, even one that cleaning would fold away, such as "a/../b".
  for (const QString& pas : n.split(QLatin1Char('/')))
    if (pas == QLatin1String("..")) return std::nullopt;
  const QString propre = QDir::cleanPath(n);
  // A name such as "./" cleans to "." and names no file.
  if (propre.isEmpty() || propre == QLatin1String(".")) return std::nullopt;
  return Chemin_depart(propre);
}
