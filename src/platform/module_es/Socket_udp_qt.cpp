// UDP socket of the module, IPv4.
#include <QHostAddress>
#include <QUdpSocket>

#include "platform/module_es/Implementations.h"

namespace es_module {

namespace {

class Socket_udp_qt final : public QUdpSocket, public es::Socket_udp {
 public:
  explicit Socket_udp_qt(QObject* parent) : QUdpSocket(parent) {}

  QIODevice* Flux() override { return this; }
  // The address is a host-order IPv4 number, as QHostAddress takes it; 0 binds every local
  // address.
  bool Lie(quint32 ipv4_locale, quint16 port) override {
    return bind(QHostAddress(ipv4_locale), port);
  }
  // Returns the bytes sent, or -1 on failure.
  qint64 Envoie(const char* octets, qint64 n, quint32 ipv4, quint16 port) override {
    return writeDatagram(octets, n, QHostAddress(ipv4), port);
  }
  bool Datagramme_en_attente() override { return hasPendingDatagrams(); }
  // Returns the datagram's size, or -1 on failure; bytes beyond `max` are lost.
  qint64 Lit_datagramme(char* dest, qint64 max, quint32* source_ipv4) override {
    QHostAddress source;
    const qint64 n = readDatagram(dest, max, &source);
    if (source_ipv4) {
      bool ok = false;
      const quint32 v4 = source.toIPv4Address(&ok);
      *source_ipv4 = ok ? v4 : 0;
    }
    return n;
  }
};

}  // namespace

es::Socket_udp* Cree_socket_udp(QObject* parent) { return new Socket_udp_qt(parent); }

}  // namespace es_module
