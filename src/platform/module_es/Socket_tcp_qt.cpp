// TCP client socket of the module.
#include <QNetworkProxy>
#include <QTcpSocket>

#include "platform/module_es/Implementations.h"

namespace es_module {

namespace {

// Only refusal, unknown host and closure by the peer are told apart; every other error becomes
// Autre.
es::Erreur_socket Erreur_de(QAbstractSocket::SocketError e) {
  switch (e) {
    case QAbstractSocket::ConnectionRefusedError:
      return es::Erreur_socket::Refusee;
    case QAbstractSocket::HostNotFoundError:
      return es::Erreur_socket::Hote_introuvable;
    case QAbstractSocket::RemoteHostClosedError:
      return es::Erreur_socket::Fermee_distante;
    default:
      return es::Erreur_socket::Autre;
  }
}

// One object is both the Qt socket and the module's interface; Flux hands out the socket as the
// device.
class Socket_tcp_qt final : public QTcpSocket, public es::Socket_tcp {
 public:
  explicit Socket_tcp_qt(QObject* parent) : QTcpSocket(parent) {
    // Connects directly, ignoring any application or system proxy.
    setProxy(QNetworkProxy::NoProxy);
    // Each signal reaches its callback only while that callback is set; `this` as context drops
    // the connections with the object.
    connect(this, &QTcpSocket::connected, this, [this] {
      if (Sur_connexion) Sur_connexion();
    });
    connect(this, &QTcpSocket::disconnected, this, [this] {
      if (Sur_deconnexion) Sur_deconnexion();
    });
    connect(this, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
      if (Sur_erreur) Sur_erreur(Erreur_de(e));
    });
  }

  // The base's destructor closes the device and may signal it: not to
  // callbacks gone with this part of the object.
  ~Socket_tcp_qt() override { QObject::disconnect(this, nullptr, this, nullptr); }

  QIODevice* Flux() override { return this; }
  void Connecte(const QString& hote, quint16 port) override { connectToHost(hote, port); }
  // Connectee and Fermee are not opposites: during lookup, connection or closing both are false.
  bool Connectee() const override { return state() == ConnectedState; }
  bool Fermee() const override { return state() == UnconnectedState; }
  // Sets TCP_NODELAY, so small writes are sent at once and not grouped.
  void Sans_delai() override { setSocketOption(LowDelayOption, 1); }
  bool Vide_ecriture() override { return flush(); }
  // Unlike a close, drops unsent data and resets the connection at once.
  void Interrompt() override { abort(); }
  // -1 while no socket exists.
  qintptr Descripteur() const override { return socketDescriptor(); }
  QString Texte_erreur() const override { return errorString(); }
};

}  // namespace

es::Socket_tcp* Cree_socket_tcp(QObject* parent) { return new Socket_tcp_qt(parent); }

}  // namespace es_module
