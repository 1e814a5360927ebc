// HTTP/1.1 client of the network cameras: one GET at a time, never blocking
// the caller, read on the caller's thread straight from its socket, the
// connection kept from request to request. Credentials go only to the host
// and port of the request: no redirect is followed and no proxy is used; a
// Basic or Digest challenge is answered once from the request's credentials,
// and the answer is sent again with the next requests while the host, port
// and credentials stay the same.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>

#include "platform/Reponse_http.h"

class Minuterie;
namespace es {
class Socket_tcp;
enum class Erreur_socket;
}  // namespace es

struct Requete_camera {
  QString hote;  // dotted IPv4
  uint16_t port = 0;
  QString chemin;  // path and query, from "/"
  QString utilisateur;
  QString mot_de_passe;
};

struct Reponse_camera {
  enum Genre {
    Corps,                 // status 200, body whole
    Statut_http,           // any other final status (a redirect included), body whole or not
    Identifiants_refuses,  // 401 after the credentials were given, or none to give
    Delai_depasse,         // no whole answer within Client_camera::Delai_ms
    Injoignable,           // connection refused, host not found
    Coupure,               // connection cut after the request was sent
    Illisible,             // not an HTTP answer (told from its first bytes), or a head, line
                           // or trailer beyond its bound
    Trop_gros,             // body above Client_camera::Corps_max
    Module_absent,         // no network: the devices module could not be loaded
  };
  Genre genre = Coupure;
  int statut = 0;  // HTTP status when one came
  QByteArray corps;
  // Where the request went.
  QString hote;
  uint16_t port = 0;

  // A failure that stops the camera and that the user is told about: the
  // camera answered with a failure, or cannot be asked at all. The other
  // kinds (no answer, a broken one) are passing: the next request tries
  // again.
  bool Echec() const {
    return genre == Statut_http || genre == Identifiants_refuses || genre == Module_absent;
  }
};

class Client_camera : public QObject {
  Q_OBJECT
 public:
  static constexpr int Delai_ms = 5000;
  static constexpr qint64 Corps_max = 4 * 1024 * 1024;

  explicit Client_camera(QObject* parent = nullptr);
  ~Client_camera() override;

  bool Occupe() const { return en_cours_; }
  // Sends the GET; false, and nothing sent, while a request is in flight or
  // when the request names no valid URL.
  bool Demande(const Requete_camera& r);
  // Drops the request in flight: Termine is not emitted for it.
  void Annule();

  // Sends one GET on a client of its own, which goes when the answer or a
  // failure came (or with `parent`); the answer is not read.
  static void Envoie_sans_suite(const Requete_camera& r, QObject* parent);

 signals:
  void Termine(const Reponse_camera& r);

 private:
  void Connecte();
  void Envoie();
  void Lit();
  void Analyse();
  void Fin_reponse();
  void Perdue(es::Erreur_socket e);
  void Delai();
  void Lache_connexion();
  void Renvoie();
  bool Repond_defi(const QList<QByteArray>& defis);
  QByteArray Autorisation();
  void Conclut(Reponse_camera::Genre g);

  es::Socket_tcp* socket_ = nullptr;
  Minuterie* delai_;
  bool en_cours_ = false;
  Requete_camera requete_;
  QByteArray cible_;  // path and query as sent
  Reponse_http reponse_{{.corps = Corps_max}};
  bool garder_ = false;      // the connection serves the next request
  bool reutilisee_ = false;  // the request went on a kept connection
  bool recue_ = false;       // a byte of the answer came
  bool relance_ = false;     // the answer is a challenge answered: sent again
  bool authentifie_ = false;
  // The challenge last answered, sent again with the next requests.
  Defi_http defi_;
  quint32 nc_ = 0;
  // The last host, port and credentials: the answered challenge and the
  // connection are dropped when they change.
  QString cle_;
};
