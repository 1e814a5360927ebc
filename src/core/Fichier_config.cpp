#include "core/Fichier_config.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstring>

#include "core/Config_centrale.h"

QString Nom_fichier_courant;
int Config_sans_nom = 1;

bool Ecrit_fichier_config(const QString& chemin, QString* erreur) {
  QSaveFile f(chemin);
  if (!f.open(QIODevice::WriteOnly)) {
    if (erreur) *erreur = f.errorString();
    return false;
  }
  QByteArray octets;
  octets.append(reinterpret_cast<const char*>(&Config_centrale), sizeof Config_centrale);
  octets.append(reinterpret_cast<const char*>(&Fiche_client), sizeof Fiche_client);
  if (f.write(octets) != octets.size()) {
    if (erreur) *erreur = f.errorString();
    f.cancelWriting();
    return false;
  }
  if (!f.commit()) {
    if (erreur) *erreur = f.errorString();
    return false;
  }
  return true;
}

bool Charge_octets_config(const QByteArray& octets) {
  if (octets.size() < Taille_fichier_config) return false;
  std::memcpy(&Config_centrale, octets.constData(), sizeof Config_centrale);
  std::memcpy(&Fiche_client, octets.constData() + sizeof Config_centrale, sizeof Fiche_client);
  return true;
}

bool Lit_fichier_config(const QString& chemin, QString* erreur) {
  QFileInfo info(chemin);
  if (info.isDir()) {
    if (erreur) *erreur = QStringLiteral("C'est un dossier");
    return false;
  }
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) {
    if (erreur) *erreur = f.errorString();
    return false;
  }
  QByteArray octets = f.read(Taille_fichier_config);
  if (octets.size() < Taille_fichier_config) {
    if (erreur) *erreur = QStringLiteral("Fichier trop court");
    return false;
  }
  return Charge_octets_config(octets);
}
