// HTTP client of the network cameras: one GET at a time, never blocking the
// caller. Credentials go only to the host and port of the request: no
// redirect is followed and no proxy is used; a Basic or Digest challenge is
// answered once from the request's credentials.
#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>

class QAuthenticator;
class QNetworkAccessManager;
class Minuterie;

struct Requete_camera {
  QString hote;  // dotted IPv4
  uint16_t port = 0;
  QString chemin;  // path and query, from "/"
  QString utilisateur;
  QString mot_de_passe;
};

struct Reponse_camera {
  enum Genre {
    Corps,                 // status 2xx, body whole
    Statut_http,           // any other status (a redirect included)
    Identifiants_refuses,  // 401 after the credentials were given, or none to give
    Delai_depasse,         // no whole answer within Client_camera::Delai_ms
    Injoignable,           // connection refused, host not found
    Coupure,               // connection cut after the request was sent
    Trop_gros,             // body above Client_camera::Corps_max
  };
  Genre genre = Coupure;
  int statut = 0;  // HTTP status when one came
  QByteArray corps;
  // Where the request went.
  QString hote;
  uint16_t port = 0;

  // A failure the user must hear about; the other kinds are dropped quietly
  // and the next request tries again.
  bool Echec() const {
    return genre == Statut_http || genre == Identifiants_refuses || genre == Delai_depasse ||
           genre == Injoignable;
  }
};

class Client_camera : public QObject {
  Q_OBJECT
 public:
  static constexpr int Delai_ms = 5000;
  static constexpr qint64 Corps_max = 4 * 1024 * 1024;

  explicit Client_camera(QObject* parent = nullptr);
  ~Client_camera() override;

  bool Occupe() const { return reponse_ != nullptr; }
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
  void Lit();
  void Entetes();
  void Fin();
  void Delai();
  void Authentifie(QNetworkReply* reponse, QAuthenticator* a);
  void Conclut(Reponse_camera::Genre g);

  QNetworkAccessManager* reseau_;
  Minuterie* delai_;
  QPointer<QNetworkReply> reponse_;
  Requete_camera requete_;
  QByteArray corps_;
  bool authentifie_ = false;
  // The last host, port and credentials: the access cache is cleared when
  // they change.
  QString cle_;
};
