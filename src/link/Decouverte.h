// Discovery of central units on the local network: the 4-byte query of their
// Ethernet module, sent to a broadcast address, and the source address of
// each answer. Addresses are IPv4 in host order.
#pragma once

#include <QList>
#include <QObject>

class Minuterie;

namespace es {
class Socket_udp;
}

constexpr int Max_centrales_detectees = 16;

// Where the query goes and the local port it leaves from. Settings read from
// the environment: BRIVANE_DECOUVERTE_ADRESSE (default 255.255.255.255),
// BRIVANE_DECOUVERTE_PORT (default 30718), BRIVANE_DECOUVERTE_PORT_LOCAL
// (default 28672; 0 lets the system choose).
struct Reglages_decouverte {
  quint32 cible = 0xFFFFFFFF;
  quint16 port_cible = 30718;
  quint16 port_local = 28672;
};
Reglages_decouverte Reglages_decouverte_courants();

// One search, in the background: the query goes, then the answers are taken
// as the event loop brings them, up to 10 s for the first and up to 1 s for
// each further one. The source addresses of the first 16 answers are kept in
// order of arrival.
class Decouverte_centrales : public QObject {
  Q_OBJECT
 public:
  explicit Decouverte_centrales(QObject* parent = nullptr);
  ~Decouverte_centrales() override;

  // Sends the query. False (and nothing is emitted) when the socket cannot
  // be bound or the query cannot be sent.
  bool Lance();
  // Stops the search without emitting Finie.
  void Arrete();
  bool En_cours() const { return en_cours_; }
  const QList<quint32>& Trouvees() const { return trouvees_; }

 signals:
  // A new central unit answered (one of the first 16).
  void Trouvee(quint32 adresse);
  // The search is over: no answer came within its delay.
  void Finie();

 private:
  void Lit();
  void Fin();

  es::Socket_udp* socket_;  // null when the network module is missing
  Minuterie* delai_;
  QList<quint32> trouvees_;
  bool en_cours_ = false;
};

// The same search, waited for without taking user input; empty when the
// socket cannot be bound or the query cannot be sent.
QList<quint32> Detection_centrales();
