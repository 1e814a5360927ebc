/*
 * Fills an SNMP help window with a fixed French text. The base-class constructor receives two
 * names and three groups of numbers, and the body passes every line to Ecrit_lignes in order.
 * Sentences run across entries and empty entries sit between paragraphs, so editing one sentence
 * may mean re-cutting its neighbours.
 */
#include "install_power/info_SNMP.h"

// Global pointer to the window; nothing in this file assigns it, so it stays null until other code
// does.
TForm_info_SNMP* Form_info_SNMP = nullptr;

// Both names are the same literal, and the three groups of numbers go to Fenetre_aide unchanged;
// nothing here derives them from the length of the text, so longer or wider lines need them edited
// by hand.
TForm_info_SNMP::TForm_info_SNMP(QWidget* parent)
    : Fenetre_aide(QStringLiteral("Form_info_SNMP"), QStringLiteral("Form_info_SNMP"),
                   {{865, 613}, {48, 24, 769, 537}, {408, 576}}, parent) {
  Ecrit_lignes({
      QStringLiteral("Les centrales Zorvan3 supportent le protocole SNMP : des \"Managers SNMP\" "
                     "situés sur le réseau local du bâtiment"),
      QStringLiteral("ou sur internet communiquent avec elles en temps réel, en mode non "
                     "connecté, par le protocole UDP."),
      QString(),
      QStringLiteral("La centrale dialogue avec 8 Managers SNMP au maximum en même temps : "
                     "ordinateurs, écrans tactiles de type PC,"),
      QStringLiteral("smartphones, iPAQ, iPhone, iPod ou tout autre appareil équipé d'un "
                     "logiciel SNMP (par exemple GM-SOFT, GEDIF)"),
      QStringLiteral("ou d'applications développées pour les centrales Zorvan."),
      QString(),
      QStringLiteral("La table des variables de la centrale (MIB) est disponible sur demande. "
                     "Elle est écrite en SMIv2 :"),
      QStringLiteral("les composants standards de l'API MIB de Windows permettent de développer "
                     "des applications."),
      QString(),
      QStringLiteral("Description du principe de base :"),
      QStringLiteral("L'application distante peut à tout moment lire et, si besoin, modifier les "
                     "variables domotiques de la centrale."),
      QStringLiteral("Ces variables domotiques sont renseignées de manière normée dans notre "
                     "MIB. Les requêtes s'effectuent sur le port IP 161."),
      QString(),
      QStringLiteral("Nous avons prévu plusieurs niveaux de sécurité (suivants les besoins) pour "
                     "les 8 Managers SNMP :"),
      QStringLiteral("- lorsque l'adresse IP d'un Manager est renseignée, seule cette adresse "
                     "source est acceptée ;"),
      QStringLiteral("  avec l'adresse 0.0.0.0, toute adresse source est acceptée."),
      QStringLiteral("- un temps maximum sans communication peut être renseigné, au-delà duquel "
                     "le Manager est automatiquement invalidé."),
      QStringLiteral("Une valeur de timer nulle rend le Manager toujours valide."),
      QStringLiteral("  Avec des adresses sources à 0.0.0.0, les timers sont vivement conseillés "
                     "afin de libérer la place"),
      QStringLiteral("  d'un Manager distant qui ne communique plus."),
      QStringLiteral("- les Managers dont la case \"Authentification\" est cochée doivent fournir "
                     "un code d'accès spécifique sur le port UDP"),
      QStringLiteral("  dédié (paramètrable) avant toute demande de connexion. Cette option est "
                     "facultative et augmente la sécurité."),
      QStringLiteral("  Le code est crypté par un algorithme qui nous est propre ; il est fourni "
                     "une fois par connexion"),
      QStringLiteral("  (sauf si le timer invalide le Manager)."),
      QStringLiteral("Ce code d'accès est commun aux 8 Managers."),
      QString(),
      QStringLiteral("Attention : par sécurité, les Managers d'adresse 0.0.0.0 dont la case "
                     "\"Authentification\" n'est pas cochée"),
      QStringLiteral("ne peuvent pas écrire (dans la MIB) :"),
      QStringLiteral("- les mises En/Hors surveillance des 8 groupes"),
      QStringLiteral("- l'ouverture des 8 gâches"),
      QStringLiteral("- la commande de scénarios"),
      QStringLiteral("- l'acquittement des alarmes"),
      QString(),
      QStringLiteral("A chaque changement d'une variable domotique (changement d'heure, d'état "
                     "d'une sortie ou d'une entrée, température,"),
      QStringLiteral("niveau de luminosité extérieure, etc), la centrale envoie aux Managers "
                     "identifiés (connectés) un message IP appelé TRAP"),
      QStringLiteral("sur le port IP 162, leur demandant de relire les variables concernées, "
                     "que le TRAP nomme."),
      QString(),
      QStringLiteral("Rappel : les Managers distants qui ne communiquent pas avec la centrale "
                     "au moins une fois dans la fenêtre réglée (timer non nul)"),
      QStringLiteral("sont automatiquement invalidés : la centrale ne leur envoie plus de TRAP "
                     "lors des changements des variables domotiques."),
      QStringLiteral("Une valeur de timer nulle rend le Manager toujours valide."),
      QString(),
  });
}
