#include "link/Transport_serie.h"

#include <QSerialPort>
#include <algorithm>

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "link/Journal_liaison.h"
#include "platform/Ports_serie.h"

Transport_serie::Transport_serie(Type_liaison_t type, QObject* parent)
    : Transport(parent), port_(new QSerialPort(this)), type_(type) {
  connect(port_, &QSerialPort::readyRead, this, &Transport::Donnees_recues);
  connect(port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
    // A device that vanished (adapter unplugged, other end of a pty closed):
    // the system's error, or reads that fail while the port says it has
    // data (a hung-up line, which would otherwise wake the loop for ever).
    if ((e == QSerialPort::ResourceError || e == QSerialPort::ReadError) && !perdu_) {
      qCDebug(Journal_liaison, "port série perdu : %s", qPrintable(port_->errorString()));
      perdu_ = true;
      port_->close();
      emit Coupure();
    }
  });
}

Transport_serie::~Transport_serie() { Ferme(); }

bool Transport_serie::Ouvre(const QString& chemin) {
  chemin_ = chemin;
  port_->setPortName(chemin);
  perdu_ = false;
  seuil_ = 0;
  reglages_lus_ = false;
  if (port_->open(QIODevice::ReadWrite)) return true;
  qCDebug(Journal_liaison, "ouverture de %s impossible : %s", qPrintable(chemin),
          qPrintable(port_->errorString()));
  return false;
}

QString Transport_serie::Raison_echec() const { return Raison_echec_ouverture(*port_, chemin_); }

bool Transport_serie::Configure() {
  bool ok = port_->setBaudRate(QSerialPort::Baud19200) && port_->setDataBits(QSerialPort::Data8) &&
            port_->setParity(QSerialPort::NoParity) && port_->setStopBits(QSerialPort::OneStop) &&
            port_->setFlowControl(QSerialPort::NoFlowControl);
  // Not every device has a DTR line; its absence is not an error here.
  port_->setDataTerminalReady(true);
  port_->clearError();
  reglages_lus_ = false;
  seuil_ = 0;
  return ok;
}

bool Transport_serie::Ouvert() const { return port_->isOpen() && !perdu_; }

bool Transport_serie::Ecrit(const uint8_t* octets, int n) {
  if (!Ouvert()) return false;
  // Straight to the device when nothing waits in the port's queue: the
  // port's own path arms its write notifier and wakes the loop for it.
  const int fd = int(port_->handle());
  if (fd >= 0 && port_->bytesToWrite() == 0) {
    while (n > 0) {
      const ssize_t e = ::write(fd, octets, size_t(n));
      if (e < 0 && errno == EINTR) continue;
      if (e <= 0) break;  // full, or failed: the port's path says which
      octets += e;
      n -= int(e);
    }
    if (n == 0) return !perdu_;
  }
  if (port_->write(reinterpret_cast<const char*>(octets), n) != n) return false;
  port_->flush();
  return !perdu_;
}

int Transport_serie::Lit(uint8_t* dest, int max) {
  if (!port_->isOpen() || max <= 0) return 0;
  qint64 n = port_->read(reinterpret_cast<char*>(dest), max);
  return n > 0 ? int(n) : 0;
}

qint64 Transport_serie::En_attente() const { return port_->isOpen() ? port_->bytesAvailable() : 0; }

void Transport_serie::Vide() {
  if (!port_->isOpen()) return;
  port_->readAll();
  // What the driver holds: asked, then read (no flush of the line).
  const int fd = int(port_->handle());
  int en_attente = 0;
  if (fd < 0 || ::ioctl(fd, FIONREAD, &en_attente) != 0) return;
  char poubelle[512];
  while (en_attente > 0) {
    const ssize_t n = ::read(fd, poubelle, std::min(sizeof poubelle, size_t(en_attente)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    en_attente -= int(n);
  }
}

void Transport_serie::Seuil_lecture(int n) {
  if (type_ != Type_liaison_t::Serie || !Ouvert()) return;
  n = std::clamp(n, 1, 255);
  if (n == seuil_) return;
  const int fd = int(port_->handle());
  if (fd < 0) return;
  if (!reglages_lus_) {
    if (tcgetattr(fd, &reglages_) != 0) return;
    reglages_lus_ = true;
  }
  reglages_.c_cc[VMIN] = cc_t(n);
  reglages_.c_cc[VTIME] = 0;
  if (tcsetattr(fd, TCSANOW, &reglages_) == 0)
    seuil_ = n;
  else
    reglages_lus_ = false;
}

void Transport_serie::Ferme() {
  if (port_->isOpen()) port_->close();
}
