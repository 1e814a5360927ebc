#include "support/Decouverte_muette.h"

#include <QByteArray>
#include <QHostAddress>
#include <QUdpSocket>

void Decouverte_sans_reponse() {
  // Held for the whole process: its port is never given to anyone else.
  static QUdpSocket* puits = [] {
    auto* s = new QUdpSocket;
    s->bind(QHostAddress(QHostAddress::LocalHost), 0, QUdpSocket::DontShareAddress);
    return s;
  }();
  qputenv("BRIVANE_DECOUVERTE_ADRESSE", "127.0.0.1");
  qputenv("BRIVANE_DECOUVERTE_PORT", QByteArray::number(puits->localPort()));
  qputenv("BRIVANE_DECOUVERTE_PORT_LOCAL", "0");
}
