/*
 * Turns error reports into French causes through Avec_detail. Cause_systeme maps an errno to a
 * fixed phrase and keeps strerror's text as the detail. Cause_chargement_module sorts a dlerror
 * message by searching it for known English phrases; the first test that matches wins, and an
 * unmatched message gets a general cause.
 */
#include "platform/Causes_erreurs.h"

#include <cerrno>
#include <cstring>

QString Cause_systeme(int erreur) {
  // strerror's text is in the local 8-bit encoding, hence fromLocal8Bit.
  const QString detail = QString::fromLocal8Bit(std::strerror(erreur));
  const char* cause;
  switch (erreur) {
    case EACCES:
    case EPERM:
      cause = "accès refusé";
      break;
    case EROFS:
      cause = "support en lecture seule";
      break;
    case ENOSPC:
      cause = "disque plein";
      break;
    case EDQUOT:
      cause = "quota de disque dépassé";
      break;
    case ENOENT:
      cause = "fichier ou dossier introuvable";
      break;
    case ENOTDIR:
      cause = "un élément du chemin n'est pas un dossier";
      break;
    case EISDIR:
      cause = "c'est un dossier";
      break;
    case EIO:
      cause = "erreur de lecture ou d'écriture du disque";
      break;
    case EMFILE:
    case ENFILE:
      cause = "trop de fichiers ouverts";
      break;
    case ENAMETOOLONG:
      cause = "nom de fichier trop long";
      break;
    case EWOULDBLOCK:
      cause = "fichier verrouillé par un autre programme";
      break;
    default:
      cause = "erreur du système";
  }
  // The cause literals hold accented letters, hence fromUtf8.
  return Avec_detail(QString::fromUtf8(cause), detail);
}

QString Cause_chargement_module(const QString& chemin, const QString& dlerror) {
  // The loader names the file it failed on first: the module itself, or a
  // library the module needs.
  const qsizetype deux_points = dlerror.indexOf(QLatin1String(": "));
  // Example: for module "/opt/m.so" and the message "libx.so.1: cannot open shared object file: No
  // such file or directory", `fichier` is "libx.so.1". That is not `chemin`, so the cause names
  // the missing library.
  const QString fichier = deux_points < 0 ? QString() : dlerror.left(deux_points);
  // A message with no ": " is taken as being about the module itself.
  const bool lui_meme = fichier.isEmpty() || fichier == chemin;
  const auto dit = [&dlerror](const char* mots) {
    return dlerror.contains(QLatin1String(mots), Qt::CaseInsensitive);
  };
  QString cause;
  if (dit("No such file or directory")) {
    if (lui_meme)
      return Avec_detail(QStringLiteral("module des périphériques manquant : ") + chemin, dlerror);
    cause = QStringLiteral("la bibliothèque %1 qu'il demande est absente").arg(fichier);
  } else if (dit("Permission denied")) {
    cause = QStringLiteral("lecture refusée");
  } else if (dit("Is a directory")) {
    cause = QStringLiteral("c'est un dossier");
  } else if (dit("ELF") || dit("file too short")) {
    cause = QStringLiteral("ce n'est pas une bibliothèque pour ce système");
  } else if (dit("undefined symbol") || dit("version `")) {
    cause = QStringLiteral("bibliothèques du système d'une autre version");
  } else {
    cause = QStringLiteral("chargement impossible");
  }
  return Avec_detail(
      QStringLiteral("module des périphériques inutilisable : %1, %2").arg(chemin, cause), dlerror);
}
