/*
 * Builds display names for the central unit's input and output function codes, and converts X10
 * positions to and from their 4-bit codes. Entree and Sortie map a code to a kind text, its number
 * within the kind's range and, through Libelle, the bracketed 13-byte name from the matching
 * Config_centrale table. Nom_entree and Nom_sortie also leave that text in the global Nom_point.
 * Output naming depends on the global Objets_X10, which Nom_objet_X10 sets around a single
 * Nom_sortie call. Bit 7 of Regulation_vanne[0] turns zone 8's input and outputs into valve names.
 * The X10 functions share one permutation table, used in both directions.
 */
#include "core/Noms_points.h"

#include "core/Config_centrale.h"
#include "core/Texte_champ.h"

// Overwritten by every Nom_entree and Nom_sortie call, including the one inside Nom_objet_X10.
QString Nom_point;
// When nonzero, Sortie names codes 57-64 "Absence Chauffage Z" and gives codes from 82 up to
// scenarios 1-48.
uint8_t Objets_X10 = 0;

namespace {

// Holds each of 0-15 exactly once, so X10_vers_adresse can invert it by searching. Position
// index-1 holds the code of index.
constexpr int kCodes_X10[16] = {6, 14, 2, 10, 1, 9, 5, 13, 7, 15, 3, 11, 0, 8, 4, 12};

// When set, input 72 and outputs 56 and 72 are named as the valve. They carry zone 8's name but no
// number.
bool Vanne() { return (Config_centrale.Regulation_vanne[0] & 0x80) != 0; }

// Kind text and number, then the bracketed name of entry n.
QString Numerote(const QString& genre, int n, const uint8_t* table) {
  return genre + QString::number(n) + QStringLiteral(" [") + Libelle(table, n) + u']';
}

// Like Numerote without the number, so the kind text runs straight into the bracket. Note the
// argument order: table before n.
QString Sans_numero(const QString& genre, const uint8_t* table, int n) {
  return genre + QStringLiteral(" [") + Libelle(table, n) + u']';
}

// Ranges are tested in order, so the valve check on 72 must come before the 65-72 range. Code 40,
// for example, gives "Entrée auto/tech 8 [name 8 of Noms_aut_tech]". Zero, negatives and 117 or
// above give "Erreur nom".
QString Entree(int code) {
  const Image_centrale& c = Config_centrale;
  if (code >= 1 && code <= 32)
    return Numerote(QStringLiteral("Boucle surv. "), code, c.Noms_boucles);
  if (code >= 33 && code <= 64)
    return Numerote(QStringLiteral("Entrée auto/tech "), code - 32, c.Noms_aut_tech);
  if (code == 72 && Vanne())
    return Sans_numero(QStringLiteral("Sonde départ vanne"), c.Noms_zones, 8);
  if (code >= 65 && code <= 72)
    return Numerote(QStringLiteral("Sonde chauff/climat Z"), code - 64, c.Noms_zones);
  if (code == 73) return QStringLiteral("Sonde température extérieure");
  if (code >= 74 && code <= 105)
    return Numerote(QStringLiteral("Commande du scénario "), code - 73, c.Noms_scenarios);
  if (code >= 106 && code <= 113)
    return Numerote(QStringLiteral("Action sur gâche zone "), code - 105, c.Noms_groupes);
  if (code == 114) return QStringLiteral("Contact tarif EDF N°1");
  if (code == 115) return QStringLiteral("Contact tarif EDF N°2");
  if (code == 116) return QStringLiteral("Alarme détresse/SOS");
  return QStringLiteral("Erreur nom");
}

// Tested in order, so the valve checks on 56 and 72 come before their zone ranges. Up to code 81
// both modes agree; from 82 Objets_X10 selects the list. Code 90, for example, is "Scénario 9"
// with the flag set and "Gâche du groupe 7" without it.
QString Sortie(int code) {
  const Image_centrale& c = Config_centrale;
  if (code >= 1 && code <= 48)
    return Numerote(QStringLiteral("Universelle "), code, c.Noms_universelles);
  if (code == 56 && Vanne()) return Sans_numero(QStringLiteral("Ouverture vanne"), c.Noms_zones, 8);
  if (code >= 49 && code <= 56)
    return Numerote(QStringLiteral("Chauffage Z"), code - 48, c.Noms_zones);
  if (code >= 57 && code <= 64)
    return Numerote(
        Objets_X10 ? QStringLiteral("Absence Chauffage Z") : QStringLiteral("Fil pilote Z"),
        code - 56, c.Noms_zones);
  if (code == 72 && Vanne()) return Sans_numero(QStringLiteral("Fermeture vanne"), c.Noms_zones, 8);
  if (code >= 65 && code <= 72)
    return Numerote(QStringLiteral("Climatisation Z"), code - 64, c.Noms_zones);
  if (code >= 73 && code <= 76)
    return Numerote(QStringLiteral("Cumulus "), code - 72, c.Noms_cumulus);
  if (code == 77) return QStringLiteral("Mode hiver");
  if (code == 78) return QStringLiteral("Mode été");
  if (code == 79) return QStringLiteral("Mode hors-gel");
  if (code >= 80 && code <= 81)
    return QStringLiteral("Tarif EDF contact ") + QString::number(code - 79);
  // While set, codes 82-129 never reach the list below, and nothing from 130 up has a name.
  if (Objets_X10) {
    // X10 custom commands: scenarios 1 to 48 from code 82 on.
    if (code >= 82 && code <= 129)
      return Numerote(QStringLiteral("Scénario "), code - 81, c.Noms_scenarios);
    return QStringLiteral("Erreur nom");
  }
  if (code == 82) return QStringLiteral("Commun fil pilote");
  if (code == 83) return QStringLiteral("Acquittement / RAZ Alarmes");
  if (code >= 84 && code <= 91)
    return Numerote(QStringLiteral("Gâche du groupe "), code - 83, c.Noms_groupes);
  if (code == 92) return QStringLiteral("Sirène système intérieure");
  if (code == 93) return QStringLiteral("Sirène système extérieure");
  if (code >= 94 && code <= 101)
    return Numerote(QStringLiteral("Sirène groupe "), code - 93, c.Noms_groupes);
  if (code >= 102 && code <= 109)
    return Numerote(QStringLiteral("Seuil bas temp Z "), code - 101, c.Noms_zones);
  if (code == 110) return QStringLiteral("Seuil bas sonde extérieure");
  if (code >= 111 && code <= 118)
    return Numerote(QStringLiteral("Seuil haut temp Z "), code - 110, c.Noms_zones);
  if (code == 119) return QStringLiteral("Seuil haut sonde extérieure");
  if (code >= 120 && code <= 151)
    return Numerote(QStringLiteral("Etat entrée aut/tech "), code - 119, c.Noms_aut_tech);
  if (code >= 152 && code <= 159)
    return Numerote(QStringLiteral("LED dérogation sonde "), code - 151, c.Noms_zones);
  // The two WIEGAND LEDs take names 1 and 2 of the groups table, with no number after the kind
  // text.
  if (code == 160) return Sans_numero(QStringLiteral("LED WIEGAND 1"), c.Noms_groupes, 1);
  if (code == 161) return Sans_numero(QStringLiteral("LED WIEGAND 2"), c.Noms_groupes, 2);
  return QStringLiteral("Erreur nom");
}

}  // namespace

// Slot n starts at byte 13*(n-1), so n = 3 reads bytes 26 to 38. No upper bound is checked here;
// Libelle_borne supplies it for a table of known size.
QString Libelle(const uint8_t* table, int n) {
  if (n < 1) return QString();
  return Lit_texte(table + Taille_libelle * (n - 1), Taille_libelle);
}

QString Nom_entree(int code) {
  Nom_point = Entree(code);
  return Nom_point;
}

QString Nom_sortie(int code) {
  Nom_point = Sortie(code);
  return Nom_point;
}

// Objet 0 returns before the flag is touched. Afterwards Objets_X10 ends at 0, whatever it held
// before.
QString Nom_objet_X10(int objet) {
  if (objet == 0) return QStringLiteral("Libre");
  Objets_X10 = 1;
  const QString nom = Nom_sortie(objet);
  Objets_X10 = 0;
  return nom;
}

// Index 5, for example, gives kCodes_X10[4] = 1. Values 0 and 17 pass through unchanged.
int Index_vers_X10(int index) {
  return (index >= 1 && index <= 16) ? kCodes_X10[index - 1] : index;
}

// A linear search for the code's position. Code 6 sits at position 0, so it gives unit 1.
int X10_vers_adresse(int code) {
  if (code < 0 || code > 15) return code;
  for (int i = 0; i < 16; ++i)
    if (kCodes_X10[i] == code) return i + 1;
  return code;
}

QString X10_vers_house(int code) {
  if (code < 0 || code > 15) return QString::number(code);
  // The house letter is the unit number counted from 'A'. Code 12 sits at position 15, which gives
  // unit 16 and therefore 'P'.
  return QString(QChar(char16_t(u'A' + X10_vers_adresse(code) - 1)));
}
