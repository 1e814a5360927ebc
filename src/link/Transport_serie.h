// Serial link (local port, or a modem's data port once connected).
#pragma once

#include <QString>

#include <termios.h>

#include "link/Transport.h"

namespace es {
class Port_serie;
}

class Transport_serie : public Transport {
  Q_OBJECT
 public:
  // `type`: what it stands for, the local serial port or the modem.
  explicit Transport_serie(Type_liaison_t type = Type_liaison_t::Serie, QObject* parent = nullptr);
  ~Transport_serie() override;

  // Opens the device read/write and exclusive. False when it cannot (the
  // serial module missing included); Raison_echec then says why in the
  // user's words.
  bool Ouvre(const QString& chemin);
  QString Raison_echec() const;
  // 19200 baud, 8 data bits, no parity, one stop bit, no flow control, DTR
  // on. A device without modem lines (a pseudo-terminal) keeps DTR as it is.
  // False when the line settings are refused.
  bool Configure();
  // The device, null when the serial module is missing.
  es::Port_serie* Port() const { return port_; }

  Type_liaison_t Type() const override { return type_; }
  bool Ouvert() const override;
  bool Ecrit(const uint8_t* octets, int n) override;
  int Lit(uint8_t* dest, int max) override;
  qint64 En_attente() const override;
  void Vide() override;
  void Ferme() override;
  // On a local line only: the line discipline signals data once n bytes are
  // there (VMIN, no inter-byte timer). A modem keeps 1: it may answer in
  // text of any length.
  void Seuil_lecture(int n) override;

 private:
  es::Port_serie* port_;
  Type_liaison_t type_;
  QString chemin_;
  bool perdu_ = false;
  int seuil_ = 0;  // VMIN set on the open device, 0 unknown
  // The line settings as last read or written, so that a new threshold is
  // one call to the driver; valid while `reglages_lus_`.
  termios reglages_{};
  bool reglages_lus_ = false;
};
