// TCP link to the central unit (IPv4, no Nagle delay, one write per frame).
#pragma once

#include <functional>

#include "link/Transport.h"

namespace es {
class Socket_tcp;
}

class Transport_tcp : public Transport {
  Q_OBJECT
 public:
  explicit Transport_tcp(QObject* parent = nullptr);
  ~Transport_tcp() override;

  // Connects to `ipv4` (host order), waiting at most `delai_ms` while the
  // windows keep answering, or until `abandon` returns true. On failure the
  // socket is closed and false returned.
  bool Connecte(quint32 ipv4, quint16 port, int delai_ms,
                const std::function<bool()>& abandon = {});

  Type_liaison_t Type() const override { return Type_liaison_t::Tcp; }
  bool Ouvert() const override;
  bool Ecrit(const uint8_t* octets, int n) override;
  int Lit(uint8_t* dest, int max) override;
  qint64 En_attente() const override;
  void Vide() override;
  void Ferme() override;

 private:
  // Null when the network module is missing: never connected.
  es::Socket_tcp* socket_;
};
