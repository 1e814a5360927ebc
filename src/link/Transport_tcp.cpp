/*
 * Carries the link over a TCP socket made by the devices module: the socket's readyRead becomes
 * Donnees_recues and its disconnection callback becomes Coupure. Connecte must succeed before
 * anything is sent. It sets the connection and error callbacks only for its own wait, which runs
 * the event loop through Attente_evenements. Every failed or short write interrupts the socket
 * before false is returned.
 */
#include "link/Transport_tcp.h"

#include <sys/socket.h>

#include "link/Journal_liaison.h"
#include "platform/Attente_evenements.h"
#include "platform/Module_es.h"

Transport_tcp::Transport_tcp(QObject* parent)
    : Transport(parent), socket_(es::Cree_socket_tcp(this)) {
  if (!socket_) return;
  connect(socket_->Flux(), &QIODevice::readyRead, this, &Transport::Donnees_recues);
  // The one callback kept for the object's whole life; Connecte sets the other two only while it
  // waits.
  socket_->Sur_deconnexion = [this] {
    qCDebug(Journal_liaison, "connexion fermée par la centrale");
    emit Coupure();
  };
}

Transport_tcp::~Transport_tcp() {
  Ferme();
  if (!socket_) return;
  // The socket goes with the children, after this object stopped being one.
  socket_->Sur_deconnexion = nullptr;
  socket_->Sur_connexion = nullptr;
  socket_->Sur_erreur = nullptr;
}

bool Transport_tcp::Connecte(quint32 ipv4, quint16 port, int delai_ms,
                             const std::function<bool()>& abandon) {
  const QString hote = es::Texte_ipv4(ipv4);
  if (!socket_) {
    qCDebug(Journal_liaison, "connexion à %s:%u impossible : %s", qPrintable(hote), port,
            qPrintable(es::Erreur_module()));
    return false;
  }
  // Both callbacks set `fini`, so at the end of the wait `fini` false means the delay ran out or
  // `abandon` returned true.
  bool fini = false;
  socket_->Sur_connexion = [&fini] { fini = true; };
  socket_->Sur_erreur = [&fini](es::Erreur_socket) { fini = true; };
  socket_->Connecte(hote, port);
  // Saisie::Prise: user input is handled during the wait, so `abandon` can read what the user
  // clicked.
  Attente_evenements(
      delai_ms, [&] { return fini || (abandon && abandon()); }, Saisie::Prise);
  // The callbacks capture the local `fini` by reference, so they are cleared before it goes out of
  // scope.
  socket_->Sur_connexion = nullptr;
  socket_->Sur_erreur = nullptr;
  // An error also sets `fini`, so only Connectee tells a connection from a failure.
  if (!fini || !socket_->Connectee()) {
    qCDebug(Journal_liaison, "connexion à %s:%u impossible : %s", qPrintable(hote), port,
            fini ? qPrintable(socket_->Texte_erreur()) : "délai dépassé ou abandon");
    socket_->Interrompt();
    return false;
  }
  socket_->Sans_delai();
  return true;
}

bool Transport_tcp::Ouvert() const { return socket_ && socket_->Connectee(); }

bool Transport_tcp::Ecrit(const uint8_t* octets, int n) {
  if (!socket_) return false;
  // A partial write counts as a lost link, as the Transport contract asks.
  if (!Ouvert() || socket_->Flux()->write(reinterpret_cast<const char*>(octets), n) != n) {
    socket_->Interrompt();
    return false;
  }
  socket_->Vide_ecriture();
  // The state is read again after the flush, so a connection found down at that point is also
  // reported as lost.
  if (!socket_->Connectee()) {
    socket_->Interrompt();
    return false;
  }
  return true;
}

int Transport_tcp::Lit(uint8_t* dest, int max) {
  if (max <= 0 || !socket_) return 0;
  qint64 n = socket_->Flux()->read(reinterpret_cast<char*>(dest), max);
  return n > 0 ? int(n) : 0;
}

qint64 Transport_tcp::En_attente() const { return socket_ ? socket_->Flux()->bytesAvailable() : 0; }

void Transport_tcp::Vide() {
  if (!socket_) return;
  socket_->Flux()->readAll();
  // Bytes already in the system's queue, not yet taken by the socket.
  const qintptr fd = socket_->Descripteur();
  if (fd < 0) return;
  // One receive without waiting; another only when that one came back full.
  char poubelle[4096];
  // Example: with 5000 bytes queued, the first receive returns 4096 (full), so the loop goes on;
  // the second returns 904 and ends it. With nothing queued the receive fails at once and the loop
  // stops.
  while (::recv(int(fd), poubelle, sizeof poubelle, MSG_DONTWAIT) == ssize_t(sizeof poubelle)) {
  }
}

void Transport_tcp::Ferme() {
  if (!socket_ || socket_->Fermee()) return;
  // Pending output is flushed before the interrupt, so a last frame already written is not
  // dropped.
  socket_->Vide_ecriture();
  socket_->Interrompt();
}
