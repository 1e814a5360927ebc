/*
 * Saves and loads the configuration as the raw bytes of Config_centrale followed by those of
 * Fiche_client. Writing hands Octets_fichier_config to Ecrit_fichier_sur. Reading takes at most
 * that length through Lit_debut_fichier, rejects a short result, then Charge_octets_config copies
 * both parts over the globals.
 */
#include "core/Fichier_config.h"

#include <cstring>

#include "core/Config_centrale.h"
#include "core/Fichier_sur.h"

QString Nom_fichier_courant;
int Config_sans_nom = 1;

void Reinitialise_fichier_config() {
  Nom_fichier_courant.clear();
  Config_sans_nom = 1;
}

// A size change in either struct stops the build instead of shifting the record in saved files.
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
  // A short buffer returns before any copy, leaving memory as it was; bytes past the block are
  // ignored.
  if (octets.size() < Taille_fichier_config) return false;
  std::memcpy(&Config_centrale, octets.constData(), sizeof Config_centrale);
  std::memcpy(&Fiche_client, octets.constData() + sizeof Config_centrale, sizeof Fiche_client);
  return true;
}

bool Lit_fichier_config(const QString& chemin, QString* erreur, qint64* taille) {
  QByteArray octets;
  if (!Lit_debut_fichier(chemin, Taille_fichier_config, &octets, erreur, taille)) return false;
  const qsizetype lus = octets.size();
  if (lus < Taille_fichier_config) {
    if (erreur)
      *erreur = lus == 0 ? QStringLiteral("fichier vide")
                         : QStringLiteral("fichier trop court : %1 octets au lieu de %2")
                               .arg(lus)
                               .arg(Taille_fichier_config);
    return false;
  }
  return Charge_octets_config(octets);
}
