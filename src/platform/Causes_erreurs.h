// French causes of the errors the system and the libraries report: the
// cause first, in the user's words, then the library's own words as a
// detail. Each source has its own small function; what it does not know
// becomes a general French cause, the detail kept.
#pragma once

#include <QString>

// "cause (détail : words)"; the cause alone when the library said nothing.
// Inline: the devices module uses it too.
inline QString Avec_detail(const QString& cause, const QString& detail) {
  const QString d = detail.trimmed();
  return d.isEmpty() ? cause : cause + QStringLiteral(" (détail : ") + d + u')';
}

// A system error number (errno): its cause, with strerror's words.
QString Cause_systeme(int erreur);

// Why the devices module at `chemin` could not be loaded, from what the
// dynamic loader said (dlerror): the module missing, a library it needs
// missing, a file that is no library for this system, libraries of another
// version, a file that cannot be read.
QString Cause_chargement_module(const QString& chemin, const QString& dlerror);
