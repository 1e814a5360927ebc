/*
 * Builds the French help texts shown for the EIB/KNX screens, each returned as one QString.
 * Texte_info_EIB is a single literal. The other three build a QStringList of paragraphs and
 * subgroup rows and join it with newlines, so each empty QString entry becomes a blank line
 * between sections. Rows come from Ligne, which puts a zero-padded three-digit subgroup number in
 * front of the text. Blocs_de_8 and Plage_abregee generate numbered runs of rows so that a long,
 * regular table does not need to be written out row by row.
 */
#include "eib/Textes_aide_EIB.h"

#include <QStringList>

namespace {

// The field width of 3 is a minimum with '0' fill, so 7 becomes "007" and 255 stays "255".
QString Sous_groupe(int s) { return QStringLiteral("%1").arg(s, 3, 10, QLatin1Char('0')); }

QString Ligne(int s, const QString& texte) {
  // Gives, for example, "024 : " followed by the text, with the subgroup first.
  return Sous_groupe(s) + QStringLiteral(" : ") + texte;
}

// Rows `premier`.. of a run of 8-item blocks: "<texte> 1 à 8", "<texte> 9 à 16"...
void Blocs_de_8(QStringList& l, int premier, int nombre, const QString& texte) {
  // Row premier+i covers items 8i+1 to 8i+8. For the call Blocs_de_8(l, 1, 6, ...), rows 001 to
  // 006 read "1 à 8" up to "41 à 48".
  for (int i = 0; i < nombre; ++i)
    l << Ligne(premier + i, texte + QStringLiteral(" %1 à %2").arg(8 * i + 1).arg(8 * i + 8));
}

// A run of `nombre` rows, object n from 1: its first two rows, a bar, its
// last row.
void Plage_abregee(QStringList& l, int premier, int nombre, const QString& avant,
                   const QString& apres) {
  // Objects are numbered from 1 while rows start at premier, so object n sits on row premier+n-1.
  auto texte = [&](int n) { return avant + QString::number(n) + apres; };
  // The row is always shown as a literal bar. Every call here passes 8 or 32 for nombre, so the
  // bar always stands for rows that are left out.
  l << Ligne(premier, texte(1)) << Ligne(premier + 1, texte(2)) << QStringLiteral("|")
    << Ligne(premier + nombre - 1, texte(nombre));
}

}  // namespace

// The whole text is one literal, with paragraph breaks written as "\n\n" and no generated rows.
QString Texte_info_EIB() {
  return QStringLiteral(
      "La centrale en version « pro » (UC) et les Unités Déportées (UD) possèdent un port EIB/KNX "
      ": elles réagissent à toute information venant de modules EIB indépendants et envoient toute "
      "commande à tout module sur n'importe quelle condition domotique. Des milliers de produits "
      "EIB/KNX de plus d'une centaine de fabricants fonctionnent avec elles. La centrale est une "
      "passerelle entre les technologies qu'elle gère (un détecteur radio peut commander à la fois "
      "des sorties courants porteurs X10 et des sorties EIB/KNX) ; elle peut aussi être pilotée à "
      "distance par téléphone (guide vocal), par un PC sur une ligne téléphonique ou par internet, "
      "et par tout navigateur web grâce à son serveur web intégré.\n\nLe logiciel réalise tous les "
      "liens entre les entrées et sorties logiques de l'UC et des UD et les modules EIB, sans "
      "outil de paramètrage externe du type ETS. Ces outils restent nécessaires pour donner aux "
      "modules leurs adresses de groupe et réaliser leurs liens directs.\n\nChaque UC et chaque UD "
      "dispose de 124 liens de sortie et de 100 liens d'entrée, utilisables avec toutes les formes "
      "de données du standard EIB (exemples : température et humidité d'une sonde météo radio "
      "affichées sur un afficheur KNX ; luminosité et température extérieures envoyées sur le bus "
      "; boutons-poussoirs du bus commandant toutes les fonctions de la centrale).\n\nÀ la "
      "réception d'un datagramme, l'unité parcourt sa table de 96 variables d'entrée : la première "
      "variable dont l'adresse de groupe correspond est exécutée et la suite de la table n'est pas "
      "examinée (une seule action par adresse de groupe d'entrée).\n\nUn changement d'état d'une "
      "sortie logique parcourt toute la table des 120 variables de sortie : un même changement "
      "peut donc envoyer plusieurs commandes à des adresses de groupe différentes.\n\nLes UC et "
      "les UD reliées en réseau dialoguent aussi entre elles sur le bus, sans aucun paramètrage, "
      "par un protocole propre transporté dans des datagrammes « texte » standard.\n\nLes Unités "
      "Déportées ont la puissance de traitement de la centrale et servent à deux usages :\n1) "
      "étendre le matériel d'une centrale maître (entrées et sorties physiques, couverture radio, "
      "bus de contrôle d'accès Wiegand), jusqu'à 6 UD par maître. Le système garde alors les "
      "limites logiques du maître (8 zones de chauffage / climatisation, 8 groupes de surveillance "
      "sur 32 détecteurs d'intrusion, 32 alarmes techniques, 96 personnes en contrôle d'accès, 48 "
      "scénarios) et se supervise comme un seul ensemble ;\n2) réaliser un nombre quelconque "
      "d'installations indépendantes partageant certaines ressources (appartements d'un immeuble, "
      "résidences de tourisme, foyers pour personnes âgées ou handicapées), chacune supervisée "
      "séparément.\nLes deux usages peuvent être mélangés et la topologie est libre. Les UD "
      "rattachées à une UC sont supervisées par elle (alarme de supervision après plus de 5 "
      "minutes sans liaison KNX).\n\nCaractéristiques du bus : une alimentation 29 V continu "
      "propre au bus ; un câble 2 conducteurs de 0,8 mm² isolé 4 kV ; par ligne, au plus 1000 m de "
      "câble au total (sans coupleur), 700 m entre deux produits et 350 m entre l'alimentation et "
      "un produit ; chaque ligne a sa propre alimentation et reçoit jusqu'à 64 produits ; trois "
      "coupleurs de ligne portent le nombre de modules à 256.");
}

QString Texte_info_IV() {
  QStringList l;
  // The opening paragraph, a blank line and the heading for the one-byte rows, which fill
  // subgroups 0 to 31.
  l << QStringLiteral(
           "Toute « variable domotique » de la centrale peut être lue à tout moment depuis le bus "
           "EIB par la lecture d'une adresse de groupe prédéfinie : le groupe principal (0-15) et "
           "le groupe médian (0-7) sont ceux réglés dans le cadre « Interrogation états domo. » de "
           "l'écran EIB/KNX, le sous-groupe (0-255) désigne la variable, et la réponse est "
           "renvoyée à cette même adresse.")
    << QString() << QStringLiteral("Sous-groupes dont la donnée utile tient sur 1 octet :");
  l << Ligne(0, QStringLiteral("état des 8 groupes de surveillance, groupe 1 sur bit 0, groupe 2 "
                               "sur bit 1, etc. Bit à 1 pour groupe surveillé"));
  // Rows 001 to 006 cover the universal outputs 1 to 48 in groups of eight.
  Blocs_de_8(l, 1, 6, QStringLiteral("état des sorties universelles"));
  l << Ligne(7, QStringLiteral("état des sorties chauffages des zones 1 à 8"))
    << Ligne(8, QStringLiteral("état des sorties climatisations des zones 1 à 8"))
    << Ligne(9, QStringLiteral("état des sorties cumulus 1 à 4 et du mode d'énergie (hiver (bit "
                               "5), été (bit 6), hors-gel (bit 7))"))
    << Ligne(10, QStringLiteral("état des sorties gâche des groupes 1 à 8"));
  // Rows 011 to 014 describe items 1 to 32; the two calls below do the same on rows 015 to 018 and
  // 019 to 022, so the three runs leave no gap before row 023.
  Blocs_de_8(l, 11, 4, QStringLiteral("état des entrées d'automatisme / surveillance technique"));
  Blocs_de_8(l, 15, 4, QStringLiteral("état des boucles de surveillance (détecteur)"));
  Blocs_de_8(l, 19, 4, QStringLiteral("état des boucles d'auto protection"));
  // Written one by one because each row describes its own bit layout, which the eight-item helper
  // cannot express.
  l << Ligne(23, QStringLiteral("état de la boucle d'auto protection de la centrale (sur bit 0)"))
    << Ligne(24, QStringLiteral("état des boucles d'auto protection des Unités Déportées 1 à 8"))
    << Ligne(25, QStringLiteral("état des 2 seuils de la cellule crépusculaire (seuil 1 sur bit 1, "
                                "seuil 2 sur bit 0)"))
    << Ligne(26, QStringLiteral("al. secteur (bit 7), al. SOS (bit 6), al. seuils températures "
                                "(bit 5), al. technique 25 à 32 (bit 3), al. tech. 17 à 24 (bit "
                                "2), al. tech. 9 à 16 (bit 1), al. tech. 1 à 8 (bit 0)"))
    << Ligne(27, QStringLiteral("présence alarme groupe 1 à 8"))
    << Ligne(28, QStringLiteral(
                     "Etat mode d'énergie (01 : mode hiver, 10 : mode été, 11 : mode hors-gel)"))
    << Ligne(29, QStringLiteral("présence tarif EDF (bits 7 et 6), au moins une al. (bit 3), "
                                "présence du secteur (bit 0)"))
    << Ligne(30, QStringLiteral("état anti-gaspi des 8 zones de chauffage / climatisation (bits à "
                                "1 : en anti-gaspi)"))
    << Ligne(31,
             QStringLiteral(
                 "état délesté des 8 zones de chauffage / climatisation (bits à 1 : délestée)"));
  l << QString() << QStringLiteral("Sous-groupes dont la donnée utile tient sur 3 octets :");
  // Rows 032 to 039 give counters 1 to 8, directly after the last one-byte row, 031.
  for (int n = 1; n <= 8; ++n)
    l << Ligne(31 + n, QStringLiteral("index du compteur N°%1 (PF sur 1er octet utile de data, pf "
                                      "sur 3ème octet utile de data)")
                           .arg(n));
  // A closing paragraph after a blank line points to the other address frame for the one-bit
  // values.
  l << QString()
    << QStringLiteral(
           "Les variables sur 1 bit (les 32 boucles de surveillance, les 8 groupes de "
           "surveillance, l'état de régulation des 8 zones) se lisent aux adresses du cadre « "
           "Emission états domo. ».");
  // Every list entry becomes one line, and the empty entries become blank lines.
  return l.join(u'\n');
}

QString Texte_info_EmE() {
  QStringList l;
  // The intro is followed by an empty entry, so one blank line separates it from the first row.
  l << QStringLiteral(
           "Certaines variables et les états de certaines entrées de la centrale sont envoyés "
           "automatiquement sur le bus EIB à chaque changement, vers des adresses de groupe "
           "prédéfinies : le groupe principal et le groupe médian sont ceux réglés dans le cadre « "
           "Emission états domo. » de l'écran EIB/KNX, le sous-groupe désigne la variable. Chacune "
           "peut aussi être lue depuis le bus à son adresse.")
    << QString();
  // Rows 000 to 031 are shown as 000, 001, the bar and 031 for loop 32.
  Plage_abregee(l, 0, 32, QStringLiteral("état de la boucle de surveillance "),
                QStringLiteral(" (0 : boucle fermée, 1 : boucle ouverte)"));
  // The six runs are contiguous: 0-31, 32-39, 40-47, 48-55, 56-63 and 64-71. Each new premier is
  // the previous premier plus nombre.
  Plage_abregee(l, 32, 8, QStringLiteral("temporisation de sortie du groupe de surveillance "),
                QStringLiteral(" (1 au début de la temporisation de sortie, 0 à sa fin)"));
  Plage_abregee(l, 40, 8, QStringLiteral("état de surveillance du groupe "),
                QStringLiteral(" (1 en surveillance, 0 hors surveillance)"));
  // The three regulation runs (48, 56, 64) give one row per zone for each of the three states.
  Plage_abregee(
      l, 48, 8,
      QStringLiteral("état de régulation « Absence » de la zone de chauffage / climatisation "),
      QStringLiteral(" (1 en « Absence », sinon 0)"));
  Plage_abregee(l, 56, 8, QStringLiteral("état de régulation « Présence » de la zone "),
                QStringLiteral(" (1 en « Présence », sinon 0)"));
  Plage_abregee(l, 64, 8, QStringLiteral("état de régulation « Confort » de la zone "),
                QStringLiteral(" (1 en « Confort », sinon 0)"));
  return l.join(u'\n');
}

QString Texte_info_RE() {
  QStringList l;
  l << QStringLiteral(
           "Les retours d'état des modules EIB mettent à jour les 48 sorties universelles de la "
           "centrale lorsque ces modules sont commandés directement (et non par la centrale). Le "
           "groupe principal et le groupe médian, communs à tous les retours, sont ceux réglés "
           "dans le cadre « Retour d'état EIB » de l'écran EIB/KNX ; le sous-groupe désigne la "
           "sortie :")
    << QString();
  // The subgroup is the output number minus one, so rows 000 to 002 are outputs 1 to 3.
  for (int s = 0; s < 3; ++s) l << Ligne(s, QStringLiteral("sortie universelle %1").arg(s + 1));
  // The shortened run is written by hand here: a bar, then row 047 for output 48, followed by two
  // explanatory paragraphs each set off by a blank line.
  l << QStringLiteral("|") << Ligne(47, QStringLiteral("sortie universelle 48")) << QString()
    << QStringLiteral(
           "Les retours n'agissent pas sur une sortie universelle forcée par une riposte d'alarme "
           "de la centrale, forcée ON ou OFF depuis les écrans de supervision, forcée ON ou OFF et "
           "maintenue par un scénario, ou forcée OFF par les fonctions ET du tarif EDF ou des "
           "seuils de la cellule crépusculaire.")
    << QString()
    << QStringLiteral(
           "Un retour ON ne temporise pas la sortie (ON sans temporisation) et n'annule pas une "
           "temporisation déjà lancée par la centrale.");
  // The same newline join as in the other builders.
  return l.join(u'\n');
}
