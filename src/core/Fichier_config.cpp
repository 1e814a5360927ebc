#include "core/Fichier_config.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstring>

#include "core/Config_centrale.h"

QString Nom_fichier_courant;
int Config_sans_nom = 1;

void Reinitialise_fichier_config() {
  Nom_fichier_courant.clear();
  Config_sans_nom = 1;
}

static_assert(sizeof(Image_centrale) + sizeof(Fiche_client_t) == Taille_fichier_config);

namespace {

QString Raison(QFileDevice::FileError e) {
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

}  // namespace

QByteArray Octets_fichier_config() {
  QByteArray octets;
  octets.reserve(Taille_fichier_config);
  octets.append(reinterpret_cast<const char*>(&Config_centrale), sizeof Config_centrale);
  octets.append(reinterpret_cast<const char*>(&Fiche_client), sizeof Fiche_client);
  return octets;
}

bool Ecrit_fichier_config(const QString& chemin, QString* erreur) {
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
  if (!f.open(QIODevice::WriteOnly)) return echec(Raison(f.error()));
  const QByteArray octets = Octets_fichier_config();
  // commit() renames even after a failed flush of its buffer (disk full):
  // flush here and check, so a short temporary file never replaces the target.
  if (f.write(octets) != octets.size() || !f.flush() || f.error() != QFileDevice::NoError ||
      f.size() != octets.size()) {
    const QString r =
        Raison(f.error() == QFileDevice::NoError ? QFileDevice::WriteError : f.error());
    f.cancelWriting();
    return echec(r);
  }
  if (!f.commit()) return echec(Raison(f.error()));
  return true;
}

bool Charge_octets_config(const QByteArray& octets) {
  if (octets.size() < Taille_fichier_config) return false;
  std::memcpy(&Config_centrale, octets.constData(), sizeof Config_centrale);
  std::memcpy(&Fiche_client, octets.constData() + sizeof Config_centrale, sizeof Fiche_client);
  return true;
}

bool Lit_fichier_config(const QString& chemin, QString* erreur, qint64* taille) {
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
  if (!f.open(QIODevice::ReadOnly)) return echec(Raison(f.error()));
  if (taille) *taille = f.size();
  QByteArray octets(Taille_fichier_config, Qt::Uninitialized);
  qint64 lus = 0;
  while (lus < Taille_fichier_config) {
    const qint64 n = f.read(octets.data() + lus, Taille_fichier_config - lus);
    if (n < 0) return echec(Raison(QFileDevice::ReadError));
    if (n == 0) break;
    lus += n;
  }
  if (lus < Taille_fichier_config)
    return echec(lus == 0 ? QStringLiteral("fichier vide")
                          : QStringLiteral("fichier trop court : %1 octets au lieu de %2")
                                .arg(lus)
                                .arg(Taille_fichier_config));
  return Charge_octets_config(octets);
}
