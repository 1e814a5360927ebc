/*
 * Turns X10 address and level bytes into page texts, and gives byte 1 for a chosen command object.
 */
#include "install_power/Textes_X10.h"

#include "core/Noms_points.h"

QString Texte_adresse_X10(uint8_t adresse) {
  return X10_vers_house(adresse >> 4) + u'-' + QString::number(X10_vers_adresse(adresse & 0x0F));
}

// Integer division truncates: level 7 gives 700 / 15 = 46, shown as "46%".
QString Texte_niveau_X10(int niveau) { return QString::number(niveau * 100 / 15) + u'%'; }

uint8_t Octet_genre_objet_X10(uint8_t octet1, int objet) {
  return uint8_t((octet1 & Bit_garde_X10) |
                 (objet <= Dernier_objet_implicite ? X10_implicite : X10_on));
}
