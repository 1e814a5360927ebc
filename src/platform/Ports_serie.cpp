#include "platform/Ports_serie.h"

#include <QByteArray>

QString Peripherique_port(int numero) {
  if (numero < 1 || numero > Nb_ports_com) return QString();
  QByteArray variable = "BRIVANE_COM" + QByteArray::number(numero);
  QByteArray v = qgetenv(variable.constData());
  if (!v.isEmpty()) return QString::fromLocal8Bit(v);
  return QStringLiteral("/dev/ttyS%1").arg(numero - 1);
}

QString Nom_port(int numero) { return QStringLiteral("Com %1").arg(numero); }
