#include "link/Transport_tcp.h"

#include <sys/socket.h>
#include <QTcpSocket>

#include "link/Journal_liaison.h"
#include "platform/Attente_evenements.h"

Transport_tcp::Transport_tcp(QObject* parent) : Transport(parent), socket_(new QTcpSocket(this)) {
  connect(socket_, &QTcpSocket::readyRead, this, &Transport::Donnees_recues);
  connect(socket_, &QTcpSocket::disconnected, this, [this] {
    qCDebug(Journal_liaison, "connexion fermée par la centrale");
    emit Coupure();
  });
}

Transport_tcp::~Transport_tcp() { Ferme(); }

bool Transport_tcp::Connecte(const QHostAddress& adresse, quint16 port, int delai_ms,
                             const std::function<bool()>& abandon) {
  bool fini = false;
  auto c1 = connect(socket_, &QTcpSocket::connected, this, [&fini] { fini = true; });
  auto c2 = connect(socket_, &QTcpSocket::errorOccurred, this, [&fini] { fini = true; });
  socket_->connectToHost(adresse, port);
  Attente_evenements(
      delai_ms, [&] { return fini || (abandon && abandon()); }, Saisie::Prise);
  disconnect(c1);
  disconnect(c2);
  if (!fini || socket_->state() != QAbstractSocket::ConnectedState) {
    qCDebug(Journal_liaison, "connexion à %s:%u impossible : %s", qPrintable(adresse.toString()),
            port, fini ? qPrintable(socket_->errorString()) : "délai dépassé ou abandon");
    socket_->abort();
    return false;
  }
  socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  return true;
}

bool Transport_tcp::Ouvert() const { return socket_->state() == QAbstractSocket::ConnectedState; }

bool Transport_tcp::Ecrit(const uint8_t* octets, int n) {
  if (!Ouvert() || socket_->write(reinterpret_cast<const char*>(octets), n) != n) {
    socket_->abort();
    return false;
  }
  socket_->flush();
  if (socket_->state() != QAbstractSocket::ConnectedState) {
    socket_->abort();
    return false;
  }
  return true;
}

int Transport_tcp::Lit(uint8_t* dest, int max) {
  if (max <= 0) return 0;
  qint64 n = socket_->read(reinterpret_cast<char*>(dest), max);
  return n > 0 ? int(n) : 0;
}

qint64 Transport_tcp::En_attente() const { return socket_->bytesAvailable(); }

void Transport_tcp::Vide() {
  socket_->readAll();
  // Bytes already in the system's queue, not yet taken by the socket.
  const qintptr fd = socket_->socketDescriptor();
  if (fd < 0) return;
  // One receive without waiting; another only when that one came back full.
  char poubelle[4096];
  while (::recv(int(fd), poubelle, sizeof poubelle, MSG_DONTWAIT) == ssize_t(sizeof poubelle)) {
  }
}

void Transport_tcp::Ferme() {
  if (socket_->state() == QAbstractSocket::UnconnectedState) return;
  socket_->flush();
  socket_->abort();
}
