// Names of the program's own files taken from a file's content, resolved in
// the start directory without changing the working directory.
#pragma once

#include <QString>
#include <optional>

// The path of `nom` in the start directory: "\" is read as "/"; an empty
// name, an absolute path, a drive letter, a ".." step or a NUL character is
// refused (nullopt).
std::optional<QString> Chemin_confine(const QString& nom);
