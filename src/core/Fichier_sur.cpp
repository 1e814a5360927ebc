#include "core/Fichier_sur.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString Raison_fichier(QFileDevice::FileError e) {
  switch (e) {
    case QFileDevice::PermissionsError:
      return QStringLiteral("accès refusé");
    case QFileDevice::OpenError:
      return QStringLiteral("ouverture impossible");
    case QFileDevice::ReadError:
      return QStringLiteral("erreur de lecture");
    case QFileDevice::WriteError:
      return QStringLiteral("erreur d'écriture (disque plein ou protégé ?)");
    case QFileDevice::RenameError:
    case QFileDevice::CopyError:
      return QStringLiteral("impossible de remplacer l'ancien fichier");
    case QFileDevice::ResizeError:
      return QStringLiteral("erreur d'écriture");
    default:
      return QStringLiteral("erreur du système de fichiers");
  }
}

bool Ecrit_fichier_sur(const QString& chemin, const QByteArray& octets, QString* erreur) {
  auto echec = [erreur](const QString& raison) {
    if (erreur) *erreur = raison;
    return false;
  };
  if (chemin.isEmpty()) return echec(QStringLiteral("aucun nom de fichier"));
  const QFileInfo info(chemin);
  if (info.isDir()) return echec(QStringLiteral("c'est un dossier"));
  // The rename below would replace a write-protected file: refuse it first.
  if (info.exists() && !info.isWritable())
    return echec(QStringLiteral("fichier protégé en écriture"));

  const QFileInfo dossier(info.absolutePath());
  if (!dossier.isDir()) return echec(QStringLiteral("dossier introuvable"));
  if (!dossier.isWritable()) return echec(QStringLiteral("accès refusé"));

  QSaveFile f(chemin);
  if (!f.open(QIODevice::WriteOnly)) return echec(Raison_fichier(f.error()));
  // commit() renames even after a failed flush of its buffer (disk full):
  // flush here and check, so a short temporary file never replaces the target.
  if (f.write(octets) != octets.size() || !f.flush() || f.error() != QFileDevice::NoError ||
      f.size() != octets.size()) {
    const QString r =
        Raison_fichier(f.error() == QFileDevice::NoError ? QFileDevice::WriteError : f.error());
    f.cancelWriting();
    return echec(r);
  }
  if (!f.commit()) return echec(Raison_fichier(f.error()));
  return true;
}

bool Lit_debut_fichier(const QString& chemin, qint64 max, QByteArray* octets, QString* erreur,
                       qint64* taille) {
  auto echec = [erreur](const QString& raison) {
    if (erreur) *erreur = raison;
    return false;
  };
  if (taille) *taille = 0;
  const QFileInfo info(chemin);
  if (!info.exists()) return echec(QStringLiteral("fichier introuvable"));
  if (info.isDir()) return echec(QStringLiteral("c'est un dossier"));
  // Devices and pipes could block or never end.
  if (!info.isFile()) return echec(QStringLiteral("ce n'est pas un fichier"));
  if (!info.isReadable()) return echec(QStringLiteral("accès refusé"));
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) return echec(Raison_fichier(f.error()));
  if (taille) *taille = f.size();
  QByteArray lu(max, Qt::Uninitialized);
  qint64 n_lus = 0;
  while (n_lus < max) {
    const qint64 n = f.read(lu.data() + n_lus, max - n_lus);
    if (n < 0) return echec(Raison_fichier(QFileDevice::ReadError));
    if (n == 0) break;
    n_lus += n;
  }
  lu.truncate(n_lus);
  *octets = lu;
  return true;
}

bool Ajoute_fichier(const QString& chemin, const QByteArray& octets) {
  QFile f(chemin);
  // Unbuffered: the write itself says whether the bytes got there (a
  // buffered one fails only at the close), and nothing is left in a buffer
  // to be written after the cut.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return false;
  const qint64 avant = f.size();
  if (f.write(octets) == octets.size() && f.size() == avant + octets.size()) return true;
  f.resize(avant);
  return false;
}
