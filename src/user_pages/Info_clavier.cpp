/*
 * Builds the help window on the remote keypads: one picture on the left and a fixed French text on
 * the number of keypads, the 30-bit Wiegand frame, the code, digit and 'A' command format, and
 * what secondary keypads 9 to 15 do.
 */
#include "user_pages/Info_clavier.h"

#include <QPlainTextEdit>

TForm_Info_clavier::TForm_Info_clavier(QWidget* parent)
    : Fenetre_aide(QStringLiteral("Form_Info_clavier"),
                   QStringLiteral("Informations sur les claviers déportés"),
                   {{760, 480}, {200, 16, 544, 408}, {342, 440}}, parent) {
  // Unlike the reader help window, this one names its text widget "info", which lets it be found
  // among the window's children by object name.
  Texte()->setObjectName(QStringLiteral("info"));
  // The picture spans x 16 to 184, left of the second rectangle passed to the base class, which
  // starts at x 200.
  Ajoute_image(QStringLiteral("Image1"), QStringLiteral("IMG_CLAVIER"), QRect(16, 16, 168, 240));
  // One string per line, and each empty QString() is a blank line between two groups. The command
  // list runs 0 to 4, matching the five commands announced just before it.
  Ecrit_lignes({
      QStringLiteral("La centrale Zorvan3 accepte jusqu'à 15 claviers déportés (8 principaux et 7 "
                     "secondaires), câblés en parallèle sur son bus Wiegand ou sur ceux des unités "
                     "déportées."),
      QStringLiteral("Les claviers utilisent le format Wiegand 30 bits : l'en-tête de 4 bits donne "
                     "la gâche à commander."),
      QString(),
      QStringLiteral("Chacun des 96 utilisateurs dispose d'un code d'accès et d'un badge."),
      QStringLiteral(
          "Une commande se tape ainsi : le code à 5 chiffres, un chiffre de commande puis "
          "la touche 'A' (par exemple le code, puis 1, puis 'A' met en surveillance)."),
      QStringLiteral("Les cinq commandes :"),
      QStringLiteral("  0 : mise hors surveillance des groupes de l'utilisateur, sans gâche ;"),
      QStringLiteral("  1 : mise en surveillance ;"),
      QStringLiteral("  2 : mise hors surveillance avec la gâche du groupe du clavier (1 à 8) ;"),
      QStringLiteral("  3 : mise hors surveillance avec gâche et ripostes d'alarme contrainte ;"),
      QStringLiteral("  4 : scénario de l'utilisateur."),
      QString(),
      QStringLiteral("'0' puis 'A' fait sonner le buzzer 2 s et dit \"bienvenue\" sur les "
                     "haut-parleurs (carillon) ; il peut aussi lancer un scénario."),
      QString(),
      QStringLiteral("Les claviers secondaires 9 à 12 lancent les scénarios 9 à 12 et n'acceptent "
                     "que le code de l'utilisateur de même numéro."),
      QStringLiteral(
          "Les claviers 13 à 15 lancent les scénarios 13 à 15 avec n'importe lequel des 96 "
          "codes : le chiffre de commande est ignoré mais le format du code est exigé."),
      QStringLiteral(
          "Les claviers secondaires agissent sans toucher aux 8 groupes de surveillance."),
  });
}
