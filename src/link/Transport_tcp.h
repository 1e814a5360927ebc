// TCP link to the central unit (IPv4, no Nagle delay, one write per frame).
#pragma once

#include <QHostAddress>
#include <functional>

#include "link/Transport.h"

class QTcpSocket;

class Transport_tcp : public Transport {
  Q_OBJECT
 public:
  explicit Transport_tcp(QObject* parent = nullptr);
  ~Transport_tcp() override;

  // Connects, waiting at most `delai_ms` while the windows keep answering,
  // or until `abandon` returns true. On failure the socket is closed and
  // false returned.
  bool Connecte(const QHostAddress& adresse, quint16 port, int delai_ms,
                const std::function<bool()>& abandon = {});
  QTcpSocket* Socket() const { return socket_; }

  Type_liaison_t Type() const override { return Type_liaison_t::Tcp; }
  bool Ouvert() const override;
  bool Ecrit(const uint8_t* octets, int n) override;
  int Lit(uint8_t* dest, int max) override;
  qint64 En_attente() const override;
  void Vide() override;
  void Ferme() override;

 private:
  QTcpSocket* socket_;
};
