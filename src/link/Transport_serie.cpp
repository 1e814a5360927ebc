#include "link/Transport_serie.h"

#include <QIODevice>
#include <algorithm>

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "link/Journal_liaison.h"
#include "platform/Module_es.h"
#include "platform/Ports_serie.h"

Transport_serie::Transport_serie(Type_liaison_t type, QObject* parent)
    : Transport(parent), port_(es::Cree_port_serie(this)), type_(type) {
  if (!port_) return;
  connect(port_->Flux(), &QIODevice::readyRead, this, &Transport::Donnees_recues);
  port_->Sur_erreur = [this](es::Erreur_port e) {
    // A device that vanished (adapter unplugged, other end of a pty closed):
    // the system's error, or reads that fail while the port says it has
    // data (a hung-up line, which would otherwise wake the loop for ever).
    if ((e == es::Erreur_port::Ressource || e == es::Erreur_port::Lecture) && !perdu_) {
      qCDebug(Journal_liaison, "port série perdu : %s", qPrintable(port_->Texte_erreur()));
      perdu_ = true;
      port_->Flux()->close();
      emit Coupure();
    }
  };
}

Transport_serie::~Transport_serie() {
  if (port_) port_->Sur_erreur = nullptr;
  Ferme();
}

bool Transport_serie::Ouvre(const QString& chemin) {
  chemin_ = chemin;
  perdu_ = false;
  seuil_ = 0;
  reglages_lus_ = false;
  if (!port_) return false;
  if (port_->Ouvre(chemin)) return true;
  qCDebug(Journal_liaison, "ouverture de %s impossible : %s", qPrintable(chemin),
          qPrintable(port_->Texte_erreur()));
  return false;
}

QString Transport_serie::Raison_echec() const {
  return port_ ? Raison_echec_ouverture(*port_, chemin_) : es::Erreur_module();
}

bool Transport_serie::Configure() {
  if (!port_) return false;
  const bool ok = port_->Regle(19200);
  // Not every device has a DTR line; its absence is not an error here.
  port_->Dtr(true);
  port_->Efface_erreur();
  reglages_lus_ = false;
  seuil_ = 0;
  return ok;
}

bool Transport_serie::Ouvert() const { return port_ && port_->Flux()->isOpen() && !perdu_; }

bool Transport_serie::Ecrit(const uint8_t* octets, int n) {
  if (!Ouvert()) return false;
  // Straight to the device when nothing waits in the port's queue: the
  // port's own path arms its write notifier and wakes the loop for it.
  QIODevice* flux = port_->Flux();
  const int fd = port_->Descripteur();
  if (fd >= 0 && port_->A_ecrire() == 0) {
    while (n > 0) {
      const ssize_t e = ::write(fd, octets, size_t(n));
      if (e < 0 && errno == EINTR) continue;
      if (e <= 0) break;  // full, or failed: the port's path says which
      octets += e;
      n -= int(e);
    }
    if (n == 0) return !perdu_;
  }
  if (flux->write(reinterpret_cast<const char*>(octets), n) != n) return false;
  port_->Vide_ecriture();
  return !perdu_;
}

int Transport_serie::Lit(uint8_t* dest, int max) {
  if (!port_ || !port_->Flux()->isOpen() || max <= 0) return 0;
  qint64 n = port_->Flux()->read(reinterpret_cast<char*>(dest), max);
  return n > 0 ? int(n) : 0;
}

qint64 Transport_serie::En_attente() const {
  return port_ && port_->Flux()->isOpen() ? port_->Flux()->bytesAvailable() : 0;
}

void Transport_serie::Vide() {
  if (!port_ || !port_->Flux()->isOpen()) return;
  port_->Flux()->readAll();
  // What the driver holds: asked, then read (no flush of the line).
  const int fd = port_->Descripteur();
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
  const int fd = port_->Descripteur();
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
  if (port_ && port_->Flux()->isOpen()) port_->Flux()->close();
}
