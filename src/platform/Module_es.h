// Network, serial and JPEG devices, from a module of the program loaded on
// first use (libbrivane_es.so, beside the executable): the program starts
// without loading the network, serial and JPEG libraries. Every type here is
// header-only or from QtCore/QtGui, so that neither side needs the other's
// symbols.
//
// Each device is a Qt object of the module (a QIODevice for the streams):
// give it a parent, delete it or deleteLater() it through Flux() like any
// object. Callbacks are called from the event loop of the device's thread;
// they may be empty.
#pragma once

#include <QIODevice>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>

namespace es {

enum class Erreur_socket {
  Refusee,           // connection refused
  Hote_introuvable,  // host not found
  Fermee_distante,   // the peer closed the connection
  Autre,
};

// TCP client socket, IPv4, never through a proxy.
class Socket_tcp {
 public:
  virtual ~Socket_tcp() = default;
  // The socket as a device: read, write, bytesAvailable, readAll, readyRead.
  virtual QIODevice* Flux() = 0;
  // Starts connecting to a dotted IPv4 address or a name; Sur_connexion or
  // Sur_erreur follows.
  virtual void Connecte(const QString& hote, quint16 port) = 0;
  virtual bool Connectee() const = 0;
  // Not connected, not connecting, not closing.
  virtual bool Fermee() const = 0;
  // No Nagle delay on the connected socket.
  virtual void Sans_delai() = 0;
  // Hands what is queued to the system now.
  virtual bool Vide_ecriture() = 0;
  // Closes at once, dropping what is queued.
  virtual void Interrompt() = 0;
  // The system's socket, -1 when none.
  virtual qintptr Descripteur() const = 0;
  virtual QString Texte_erreur() const = 0;

  std::function<void()> Sur_connexion;
  std::function<void()> Sur_deconnexion;
  std::function<void(Erreur_socket)> Sur_erreur;
};

enum class Erreur_port {
  Aucune,
  Absent,       // the device does not exist
  Permission,   // refused, or held by another program
  Deja_ouvert,  // already open here
  Ressource,    // the device went away
  Lecture,      // reading failed
  Autre,
};

// Serial port (local line, or a modem's device).
class Port_serie {
 public:
  virtual ~Port_serie() = default;
  // The port as a device: read, write, bytesAvailable, readAll, isOpen,
  // close, readyRead.
  virtual QIODevice* Flux() = 0;
  // Opens `chemin` read/write and exclusive.
  virtual bool Ouvre(const QString& chemin) = 0;
  // `vitesse` baud, 8 data bits, no parity, one stop bit, no flow control.
  // False when a setting is refused.
  virtual bool Regle(qint32 vitesse) = 0;
  virtual bool Dtr(bool actif) = 0;
  virtual void Efface_erreur() = 0;
  // Discards both directions' queues, the system's included.
  virtual void Vide_files() = 0;
  virtual bool Vide_ecriture() = 0;
  // Bytes queued by the port and not written yet.
  virtual qint64 A_ecrire() const = 0;
  // The system's device, -1 when closed.
  virtual int Descripteur() const = 0;
  virtual Erreur_port Erreur() const = 0;
  virtual QString Texte_erreur() const = 0;

  std::function<void(Erreur_port)> Sur_erreur;
};

// UDP socket over IPv4; readyRead of Flux() when datagrams wait.
class Socket_udp {
 public:
  virtual ~Socket_udp() = default;
  virtual QIODevice* Flux() = 0;
  virtual bool Lie(quint32 ipv4_locale, quint16 port) = 0;
  virtual qint64 Envoie(const char* octets, qint64 n, quint32 ipv4, quint16 port) = 0;
  virtual bool Datagramme_en_attente() = 0;
  // Reads one datagram (cut at `max`); `source_ipv4` is 0 when the sender
  // has no IPv4 address.
  virtual qint64 Lit_datagramme(char* dest, qint64 max, quint32* source_ipv4) = 0;
};

enum class Genre_adresse { Pas_une_adresse, Ipv4, Autre_protocole };

// What the module offers. `revision` changes with any change of this file.
struct Module {
  int revision;
  Socket_tcp* (*Cree_socket_tcp)(QObject* parent);
  Port_serie* (*Cree_port_serie)(QObject* parent);
  Socket_udp* (*Cree_socket_udp)(QObject* parent);
  // A literal address: IPv4 (its value in `ipv4`), another protocol, or none.
  Genre_adresse (*Analyse_adresse)(const QString& texte, quint32* ipv4);
  // Looks `nom` up without blocking; `fin` gets its IPv4 addresses (empty
  // when none, with the reason) from the event loop, unless `contexte` went.
  void (*Cherche_hote)(const QString& nom, QObject* contexte,
                       std::function<void(const QList<quint32>& ipv4, const QString& erreur)> fin);
  QImage (*Decode_jpeg)(const uchar* donnees, qsizetype taille, QSize cible, QString* erreur);
  bool (*Decode_jpeg_dans)(QImage& image, const uchar* donnees, qsizetype taille, QSize cible,
                           QString* erreur);
};

constexpr int Revision_module = 1;

// The module, loaded on the first call (from any thread); null when it
// cannot be loaded, with the reason in Erreur_module(): the module missing,
// its expected path and what the loader said.
const Module* Module_es();
QString Erreur_module();
// Loads the module file `chemin` and keeps it loaded; null, with the reason
// in `erreur`, when it cannot or is of another revision.
const Module* Charge_module(const QString& chemin, QString* erreur);

// Tests only (the program never calls it): from now on the module is the
// one loaded from `chemin`, as if it were the file beside the program;
// empty brings back the program's own.
void Charge_module_essai(const QString& chemin);

// Devices made by the module; null (and the reason logged, once) when it is
// missing.
Socket_tcp* Cree_socket_tcp(QObject* parent);
Port_serie* Cree_port_serie(QObject* parent);
Socket_udp* Cree_socket_udp(QObject* parent);

// Dotted form of an IPv4 address.
QString Texte_ipv4(quint32 ipv4);

}  // namespace es
