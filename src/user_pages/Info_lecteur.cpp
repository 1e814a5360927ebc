/*
 * Builds the help window on the badge and fingerprint readers: two pictures stacked on the left
 * and a fixed French text on reader counts, the 26-bit Wiegand frame, the actions of main readers
 * 1 to 8, the scenarios of secondary readers 11 to 58 and the "always strike 1" box.
 */
#include "user_pages/Info_lecteur.h"

TForm_info_lecteur::TForm_info_lecteur(QWidget* parent)
    : Fenetre_aide(QStringLiteral("Form_info_lecteur"),
                   QStringLiteral("Informations sur les lecteurs de badge"),
                   {{760, 500}, {200, 16, 544, 428}, {342, 460}}, parent) {
  // The badge picture covers y 16 to 216 and the fingerprint picture y 236 to 436, leaving a
  // 20-pixel gap between them.
  Ajoute_image(QStringLiteral("Image1"), QStringLiteral("IMG_LECTEUR_BADGE"),
               QRect(16, 16, 168, 200));
  Ajoute_image(QStringLiteral("Image2"), QStringLiteral("IMG_LECTEUR_EMPREINTE"),
               QRect(16, 236, 168, 200));
  // Reader and scenario numbers in the text differ by 10: reader 11 starts scenario 1 and reader
  // 58 starts scenario 48. Empty QString() entries are the blank lines between groups.
  Ecrit_lignes({
      QStringLiteral("Jusqu'à 56 lecteurs de badge ou d'empreinte digitale (8 principaux et 48 "
                     "secondaires) se raccordent en parallèle sur les bus Wiegand."),
      QStringLiteral("Les lecteurs utilisent le format Wiegand 26 bits : l'en-tête de 8 bits donne "
                     "la gâche."),
      QStringLiteral("Une même personne peut enregistrer plusieurs doigts, comme autant "
                     "d'utilisateurs, pour obtenir des actions différentes."),
      QString(),
      QStringLiteral(
          "Les lecteurs principaux 1 à 8 exécutent l'action du badge de l'utilisateur :"),
      QStringLiteral("  - mise hors surveillance avec la gâche du groupe du lecteur ;"),
      QStringLiteral("  - gâche uniquement si ce groupe n'est pas en surveillance ;"),
      QStringLiteral("  - un scénario parmi 48 ;"),
      QStringLiteral("  - confirmation d'un code tapé quand \"badge + code d'accès\" est coché."),
      QString(),
      QStringLiteral("Les lecteurs secondaires 11 à 58 lancent les scénarios 1 à 48 (lecteur 11 : "
                     "scénario 1, etc.) pour les utilisateurs autorisés sur les lecteurs "
                     "secondaires, sans agir sur les groupes de surveillance."),
      QString(),
      QStringLiteral(
          "La case \"Toujours action sur gâche 1\" fait ignorer à la centrale l'en-tête de "
          "la trame et agir toujours sur la gâche 1 : nécessaire pour les produits Simons "
          "Voss et tout produit d'accès dont l'en-tête ne peut être réglé."),
  });
}
