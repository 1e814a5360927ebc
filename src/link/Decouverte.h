// Discovery of central units on the local network: the 4-byte query of their
// Ethernet module, sent to a broadcast address, and the source address of
// each answer.
#pragma once

#include <QHostAddress>
#include <QList>

constexpr int Max_centrales_detectees = 16;

// Where the query goes and the local port it leaves from. Settings read from
// the environment: BRIVANE_DECOUVERTE_ADRESSE (default 255.255.255.255),
// BRIVANE_DECOUVERTE_PORT (default 30718), BRIVANE_DECOUVERTE_PORT_LOCAL
// (default 28672; 0 lets the system choose).
struct Reglages_decouverte {
  QHostAddress cible;
  quint16 port_cible = 30718;
  quint16 port_local = 28672;
};
Reglages_decouverte Reglages_decouverte_courants();

// Sends the query, waits up to 10 s for the first answer and up to 1 s for
// each further one, without taking user input; returns the source addresses
// of the first 16 answers in order of arrival. Empty when the socket cannot
// be bound or the query cannot be sent.
QList<QHostAddress> Detection_centrales();
