#include "link/Decouverte.h"

#include <QByteArray>
#include <QUdpSocket>

#include "link/Attente.h"

namespace {

constexpr int Attente_premiere_ms = 10000;
constexpr int Attente_suivante_ms = 1000;
const char Requete_detection[4] = {0x00, 0x00, 0x00, char(0xF6)};

quint16 Port_env(const char* nom, quint16 defaut) {
  bool ok = false;
  const uint v = qEnvironmentVariable(nom).toUInt(&ok);
  return ok && v <= 65535 ? quint16(v) : defaut;
}

}  // namespace

Reglages_decouverte Reglages_decouverte_courants() {
  Reglages_decouverte r;
  r.cible = QHostAddress(QHostAddress::Broadcast);
  const QString adresse = qEnvironmentVariable("BRIVANE_DECOUVERTE_ADRESSE");
  QHostAddress a;
  if (!adresse.isEmpty() && a.setAddress(adresse) && a.protocol() == QAbstractSocket::IPv4Protocol)
    r.cible = a;
  r.port_cible = Port_env("BRIVANE_DECOUVERTE_PORT", 30718);
  r.port_local = Port_env("BRIVANE_DECOUVERTE_PORT_LOCAL", 28672);
  return r;
}

QList<QHostAddress> Detection_centrales() {
  const Reglages_decouverte r = Reglages_decouverte_courants();
  QList<QHostAddress> trouvees;
  QUdpSocket socket;
  // Towards a loopback target, listen on loopback only.
  const QHostAddress locale = r.cible.isLoopback() ? QHostAddress(QHostAddress::LocalHost)
                                                   : QHostAddress(QHostAddress::AnyIPv4);
  if (!socket.bind(locale, r.port_local)) return trouvees;
  if (socket.writeDatagram(Requete_detection, sizeof Requete_detection, r.cible, r.port_cible) !=
      qint64(sizeof Requete_detection))
    return trouvees;
  int attente = Attente_premiere_ms;
  while (Attente_locale(attente, [&socket] { return socket.hasPendingDatagrams(); })) {
    char reponse[255];
    QHostAddress source;
    if (socket.readDatagram(reponse, sizeof reponse, &source) < 0) break;
    if (trouvees.size() < Max_centrales_detectees) {
      bool ok = false;
      const quint32 v4 = source.toIPv4Address(&ok);
      if (ok) trouvees.append(QHostAddress(v4));
    }
    attente = Attente_suivante_ms;
  }
  socket.close();
  return trouvees;
}
