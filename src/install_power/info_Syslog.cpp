/*
 * Fills a Syslog help window with a fixed French text, passed line by line to Ecrit_lignes after
 * the base class gets its names and geometry.
 */
#include "install_power/info_Syslog.h"

TForm_info_Syslog* Form_info_Syslog = nullptr;

// Same pattern as the SNMP window, with its own smaller fixed numbers; both names are the same
// literal.
TForm_info_Syslog::TForm_info_Syslog(QWidget* parent)
    : Fenetre_aide(QStringLiteral("Form_info_Syslog"), QStringLiteral("Form_info_Syslog"),
                   {{805, 254}, {48, 24, 721, 161}, {368, 208}}, parent) {
  // The text says events and alarms go to at most two IP addresses over port 514; it ends with
  // three empty entries and one entry holding a single space.
  Ecrit_lignes({
      QStringLiteral("Les centrales Zorvan3 supportent le protocole IP SYSLOG permettant l'envoi "
                     "en temps réel vers deux adresses IP maximum de tous les événements"),
      QStringLiteral("et alarmes."),
      QString(),
      QStringLiteral("Cette fonctionnalité permet à des logiciels Syslog (par exemple kiwi "
                     "syslog) d'afficher en temps réel et de mémoriser tous les événements et "
                     "alarmes"),
      QStringLiteral("d'un nombre non limité de centrales distantes."),
      QString(),
      QStringLiteral("Par exemple, le gestionnaire technique d'une mairie pourrait recevoir "
                     "automatiquement et en temps réel ces informations de tous les bâtiments"),
      QStringLiteral("administratifs (écoles, salle des fêtes, salle de sports, etc) équipés "
                     "d'un système Zorvan."),
      QString(),
      QStringLiteral("Le protocole SYSLOG utilise le port IP 514."),
      QString(),
      QString(),
      QString(),
      QStringLiteral(" "),
  });
}
