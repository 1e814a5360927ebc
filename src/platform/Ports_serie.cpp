/*
 * Maps port numbers from the settings to device paths, with an environment override per port. It
 * also turns a failed open into a French reason for the user, checking the device again when the
 * port reports a permission error.
 */
#include "platform/Ports_serie.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>

#include <unistd.h>

#include "platform/Causes_erreurs.h"
#include "platform/Module_es.h"

QString Peripherique_port(int numero) {
  // A number outside 1..18 gives an empty path. Port 3, for example, reads BRIVANE_COM3 and
  // otherwise uses /dev/ttyS2.
  if (numero < 1 || numero > Nb_ports_com) return QString();
  QByteArray variable = "BRIVANE_COM" + QByteArray::number(numero);
  QByteArray v = qgetenv(variable.constData());
  // An empty variable counts as unset.
  if (!v.isEmpty()) return QString::fromLocal8Bit(v);
  return QStringLiteral("/dev/ttyS%1").arg(numero - 1);
}

QString Nom_port(int numero) { return QStringLiteral("Com %1").arg(numero); }

QString Raison_echec_ouverture(const es::Port_serie& port, const QString& chemin) {
  switch (port.Erreur()) {
    case es::Erreur_port::Absent:
      return QStringLiteral("le périphérique n'existe pas");
    case es::Erreur_port::Permission: {
      // The system says the same for a refused access and for a device
      // another program holds (its lock, or its exclusive use).
      if (::access(QFile::encodeName(chemin).constData(), R_OK | W_OK) != 0 &&
          (errno == EACCES || errno == EPERM))
        return QStringLiteral("permission refusée");
      return QStringLiteral("déjà utilisé par un autre programme");
    }
    case es::Erreur_port::Deja_ouvert:
      return QStringLiteral("déjà ouvert");
    case es::Erreur_port::Ressource:
      return Avec_detail(QStringLiteral("le périphérique a disparu"), port.Texte_erreur());
    // Every other error state gets the generic message, followed by the port's own error text.
    default:
      return Avec_detail(QStringLiteral("ouverture impossible"), port.Texte_erreur());
  }
}
