#include "platform/Ports_serie.h"

#include <QByteArray>
#include <QFile>
#include <QSerialPort>

#include <cerrno>

#include <unistd.h>

QString Peripherique_port(int numero) {
  if (numero < 1 || numero > Nb_ports_com) return QString();
  QByteArray variable = "BRIVANE_COM" + QByteArray::number(numero);
  QByteArray v = qgetenv(variable.constData());
  if (!v.isEmpty()) return QString::fromLocal8Bit(v);
  return QStringLiteral("/dev/ttyS%1").arg(numero - 1);
}

QString Nom_port(int numero) { return QStringLiteral("Com %1").arg(numero); }

QString Raison_echec_ouverture(const QSerialPort& port, const QString& chemin) {
  switch (port.error()) {
    case QSerialPort::DeviceNotFoundError:
      return QStringLiteral("le périphérique n'existe pas");
    case QSerialPort::PermissionError: {
      // The system says the same for a refused access and for a device
      // another program holds (its lock, or its exclusive use).
      if (::access(QFile::encodeName(chemin).constData(), R_OK | W_OK) != 0 &&
          (errno == EACCES || errno == EPERM))
        return QStringLiteral("permission refusée");
      return QStringLiteral("déjà utilisé par un autre programme");
    }
    case QSerialPort::OpenError:
      return QStringLiteral("déjà ouvert");
    default:
      return port.errorString();
  }
}
