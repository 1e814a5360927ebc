#include "install_power/Textes_X10.h"

#include "core/Noms_points.h"

QString Texte_adresse_X10(uint8_t adresse) {
  return X10_vers_house(adresse >> 4) + u'-' + QString::number(X10_vers_adresse(adresse & 0x0F));
}

QString Texte_niveau_X10(int niveau) { return QString::number(niveau * 100 / 15) + u'%'; }

QString Nom_objet_X10(int objet) {
  if (objet == 0) return QStringLiteral("Libre");
  Objets_X10 = 1;
  const QString nom = Nom_sortie(objet);
  Objets_X10 = 0;
  return nom;
}

uint8_t Octet_genre_objet_X10(uint8_t octet1, int objet) {
  return uint8_t((octet1 & Bit_garde_X10) |
                 (objet <= Dernier_objet_implicite ? X10_implicite : X10_on));
}
