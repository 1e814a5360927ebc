// One link to the central unit, whatever carries it: serial port, modem data
// port or TCP socket. The frame layer reads and writes only through this.
#pragma once

#include <QObject>
#include <cstdint>

#include "link/Etat_liaison.h"

class Transport : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~Transport() override = default;

  // What carries the link.
  virtual Type_liaison_t Type() const = 0;
  virtual bool Ouvert() const = 0;
  // Writes the n bytes in one write and hands them to the system at once.
  // False when the link is lost; the transport is then closed.
  virtual bool Ecrit(const uint8_t* octets, int n) = 0;
  // Reads at most `max` bytes already received, without waiting.
  virtual int Lit(uint8_t* dest, int max) = 0;
  // Bytes received and not read yet.
  virtual qint64 En_attente() const = 0;
  // Discards every byte received and not read, down to the system's queue.
  virtual void Vide() = 0;
  virtual void Ferme() = 0;
  // The reader needs n more bytes before it can decide anything: a link that
  // delivers bytes one by one may hold them back until then, instead of
  // waking the program for each. 1 (the default) wakes it on every byte.
  virtual void Seuil_lecture(int n) { (void)n; }

 signals:
  // Bytes arrived.
  void Donnees_recues();
  // The peer closed the link or the device failed.
  void Coupure();
};
