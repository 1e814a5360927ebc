#include "core/Fichier_config.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "core/Config_centrale.h"
#include "core/Fichier_sur.h"

QString Nom_fichier_courant;
int Config_sans_nom = 1;

static_assert(sizeof(Image_centrale) + sizeof(Fiche_client_t) == Taille_fichier_config);

QByteArray Octets_fichier_config() {
  QByteArray octets;
  octets.reserve(Taille_fichier_config);
  octets.append(reinterpret_cast<const char*>(&Config_centrale), sizeof Config_centrale);
  octets.append(reinterpret_cast<const char*>(&Fiche_client), sizeof Fiche_client);
  return octets;
}

bool Ecrit_fichier_config(const QString& chemin, QString* erreur) {
  return Ecrit_fichier_sur(chemin, Octets_fichier_config(), erreur);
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
  if (!f.open(QIODevice::ReadOnly)) return echec(Raison_fichier(f.error()));
  if (taille) *taille = f.size();
  QByteArray octets(Taille_fichier_config, Qt::Uninitialized);
  qint64 lus = 0;
  while (lus < Taille_fichier_config) {
    const qint64 n = f.read(octets.data() + lus, Taille_fichier_config - lus);
    if (n < 0) return echec(Raison_fichier(QFileDevice::ReadError));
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
