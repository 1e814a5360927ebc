/*
 * Fetches one HTTP GET at a time from a camera, over a socket from the devices module. It answers
 * a Basic or Digest challenge once per request and keeps a connection open across requests with
 * the same host, port and credentials. Demande starts a request and arms the Minuterie delay.
 * Connecte reuses the socket or opens a new one whose connection callback calls Envoie. Lit feeds
 * bytes to `reponse_`, and Analyse steps through its events. Every ending goes through Conclut,
 * which stops the delay, decides whether to keep the socket and emits Termine; Annule ends a
 * request without it.
 */
#include "platform/Client_camera.h"

#include <QCryptographicHash>
#include <QList>
#include <QRandomGenerator>
#include <QUrl>
#include <algorithm>
#include <utility>

#include "platform/Minuterie.h"
#include "platform/Module_es.h"

namespace {

QByteArray Md5_hex(const QByteArray& texte) {
  return QCryptographicHash::hash(texte, QCryptographicHash::Md5).toHex();
}

QByteArray Entre_guillemets(const QByteArray& v) {
  QByteArray r = "\"";
  for (char c : v) {
    // Escapes for a quoted string: a"b becomes "a\"b".
    if (c == '"' || c == '\\') r += '\\';
    r += c;
  }
  return r + '"';
}

}  // namespace

Client_camera::Client_camera(QObject* parent) : QObject(parent), delai_(new Minuterie(this, 0)) {
  connect(delai_, &Minuterie::timeout, this, &Client_camera::Delai);
}

Client_camera::~Client_camera() {
  Annule();
  Lache_connexion();
}

bool Client_camera::Demande(const Requete_camera& r) {
  // One request at a time. False is also returned, with nothing started, for an invalid URL or a
  // path not starting with '/'.
  if (en_cours_) return false;
  const QUrl url(QStringLiteral("http://%1:%2%3").arg(r.hote).arg(r.port).arg(r.chemin),
                 QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty() || !r.chemin.startsWith(QLatin1Char('/')))
    return false;
  const QString cle = r.hote + QLatin1Char(':') + QString::number(r.port) + QLatin1Char('\n') +
                      r.utilisateur + QLatin1Char('\n') + r.mot_de_passe;
  // A change of host, port, user or password drops the kept connection and the remembered
  // challenge, so neither is used for another camera or user.
  if (cle != cle_) {
    Lache_connexion();
    defi_ = {};
    cle_ = cle;
  }
  requete_ = r;
  // Only the path and query are kept, encoded, for the request line and the Digest uri.
  cible_ = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
  if (cible_.isEmpty()) cible_ = "/";
  en_cours_ = true;
  authentifie_ = false;
  relance_ = false;
  // Armed here only, not by Renvoie or a reconnection, so the limit covers the challenge round and
  // any retry.
  delai_->setInterval(Delai_ms);
  delai_->setEnabled(true);
  Connecte();
  return true;
}

void Client_camera::Connecte() {
  // A kept connection with nothing pending carries the request; otherwise a
  // new one.
  if (socket_ && socket_->Connectee() && socket_->Flux()->bytesAvailable() == 0) {
    reutilisee_ = true;
    Envoie();
    return;
  }
  Lache_connexion();
  reutilisee_ = false;
  socket_ = es::Cree_socket_tcp(this);
  if (!socket_) {
    // No devices module: told from the event loop, as a refused connection
    // would be.
    QMetaObject::invokeMethod(
        this,
        [this] {
          // Queued so that Demande returns true before Termine arrives. The test skips a request
          // that was cancelled or has found a socket since.
          if (en_cours_ && !socket_) Conclut(Reponse_camera::Module_absent);
        },
        Qt::QueuedConnection);
    return;
  }
  socket_->Sur_connexion = [this] { Envoie(); };
  socket_->Sur_erreur = [this](es::Erreur_socket e) { Perdue(e); };
  connect(socket_->Flux(), &QIODevice::readyRead, this, &Client_camera::Lit);
  socket_->Connecte(requete_.hote, requete_.port);
}

void Client_camera::Envoie() {
  reponse_.Recommence();
  recue_ = false;
  garder_ = false;
  QByteArray q = "GET " + cible_ + " HTTP/1.1\r\nHost: " + requete_.hote.toLatin1();
  // The port goes in Host only when it is not 80.
  if (requete_.port != 80) q += ':' + QByteArray::number(requete_.port);
  q += "\r\n";
  const QByteArray a = Autorisation();
  // Empty until a challenge is remembered. `defi_` outlives the request, so later requests with
  // the same key authenticate from the start.
  if (!a.isEmpty()) q += "Authorization: " + a + "\r\n";
  q += "Connection: keep-alive\r\nAccept: */*\r\n\r\n";
  socket_->Flux()->write(q);
}

void Client_camera::Renvoie() {
  // The challenge's answer says nothing of the request sent again.
  reponse_.Recommence();
  // `garder_` comes from the 401 answer's headers and decides whether the same connection carries
  // the retry.
  if (garder_) {
    reutilisee_ = true;
    Envoie();
  } else {
    Lache_connexion();
    Connecte();
  }
}

void Client_camera::Annule() {
  delai_->setEnabled(false);
  // The answer in flight would come on the connection: it serves no more.
  if (en_cours_) Lache_connexion();
  en_cours_ = false;
  reponse_.Recommence();
  relance_ = false;
  authentifie_ = false;
}

void Client_camera::Lache_connexion() {
  if (!socket_) return;
  // Closed once the socket's own signal, if any, is over.
  es::Socket_tcp* s = std::exchange(socket_, nullptr);
  s->Sur_connexion = nullptr;
  s->Sur_erreur = nullptr;
  s->Sur_deconnexion = nullptr;
  s->Flux()->disconnect(this);
  s->Flux()->deleteLater();
}

void Client_camera::Envoie_sans_suite(const Requete_camera& r, QObject* parent) {
  auto* c = new Client_camera(parent);
  connect(c, &Client_camera::Termine, c, &QObject::deleteLater);
  // The client deletes itself once it ends, or at once when the request is refused.
  if (!c->Demande(r)) c->deleteLater();
}

void Client_camera::Lit() {
  if (!socket_) return;
  if (!en_cours_) {
    // Bytes nobody asked for: the connection is no longer in step.
    Lache_connexion();
    return;
  }
  QByteArray d = socket_->Flux()->readAll();
  if (d.isEmpty()) return;
  recue_ = true;
  reponse_.Ajoute(std::move(d));
  Analyse();
}

void Client_camera::Analyse() {
  using E = Reponse_http::Evenement;
  while (en_cours_) {
    switch (reponse_.Avance()) {
      case E::Attente:
        return;
      case E::Entetes:
        garder_ = reponse_.Garder();
        // A challenge is answered once per request and only with a user name. The 401 body is
        // discarded, and `relance_` makes Fin_reponse send the request again. A challenge left
        // unanswered runs to its end, and Conclut reports the refusal.
        if (reponse_.Statut() == 401 && !authentifie_ && !requete_.utilisateur.isEmpty() &&
            Repond_defi(reponse_.Defis())) {
          authentifie_ = true;
          relance_ = true;
          reponse_.Jette_corps();
        }
        break;
      case E::Fin:
        garder_ = reponse_.Garder();
        return Fin_reponse();
      case E::Coupure:
        return Conclut(Reponse_camera::Illisible);
      case E::Trop_gros:
        return Conclut(Reponse_camera::Trop_gros);
    }
  }
}

void Client_camera::Fin_reponse() {
  if (relance_) {
    // The challenge answered: the same request again, with the answer.
    relance_ = false;
    Renvoie();
    return;
  }
  Conclut(reponse_.Statut() == 200 ? Reponse_camera::Corps : Reponse_camera::Statut_http);
}

void Client_camera::Perdue(es::Erreur_socket e) {
  if (!en_cours_) {
    Lache_connexion();
    return;
  }
  // What came before the failure first; it may end the request, or answer a
  // challenge on a new connection.
  es::Socket_tcp* const s = socket_;
  // Reading may conclude the request or reconnect for a challenge, which replaces `socket_`. The
  // test after it stops work on a socket already replaced.
  if (s && s->Flux()->bytesAvailable() > 0) Lit();
  if (!en_cours_ || socket_ != s) return;
  garder_ = false;
  if (e == es::Erreur_socket::Refusee || e == es::Erreur_socket::Hote_introuvable)
    return Conclut(Reponse_camera::Injoignable);
  // A body whose end is the close of the connection ends normally when the camera closes.
  if (e == es::Erreur_socket::Fermee_distante && reponse_.Jusqu_a_la_fermeture() &&
      reponse_.Fermeture() == Reponse_http::Evenement::Fin)
    return Fin_reponse();
  // Connecte clears `reutilisee_` on a new connection, so this retry happens once; a second
  // failure there ends in Coupure.
  if (reutilisee_ && !recue_) {
    // The camera had closed the kept connection: once more on a new one.
    Lache_connexion();
    return Connecte();
  }
  Conclut(Reponse_camera::Coupure);
}

void Client_camera::Delai() {
  if (en_cours_) Conclut(Reponse_camera::Delai_depasse);
}

bool Client_camera::Repond_defi(const QList<QByteArray>& defis) {
  const Defi_http d = Choisit_defi(defis);
  if (d.schema == Defi_http::Schema::Aucun) return false;
  defi_ = d;
  // A new challenge restarts the count; the first Authorization sent with it carries nc 00000001.
  nc_ = 0;
  return true;
}

QByteArray Client_camera::Autorisation() {
  const QByteArray utilisateur = requete_.utilisateur.toLatin1();
  const QByteArray mot_de_passe = requete_.mot_de_passe.toLatin1();
  if (defi_.schema == Defi_http::Schema::Basic)
    return "Basic " + (utilisateur + ':' + mot_de_passe).toBase64();
  if (defi_.schema != Defi_http::Schema::Digest) return {};
  ++nc_;
  // Example: `nc_` = 26 gives "0000001a".
  const QByteArray nc = QByteArray::number(nc_, 16).rightJustified(8, '0');
  quint32 alea[4];
  QRandomGenerator::system()->fillRange(alea);
  const QByteArray cnonce = QByteArray(reinterpret_cast<const char*>(alea), sizeof alea).toHex();
  QByteArray ha1 = Md5_hex(utilisateur + ':' + defi_.royaume + ':' + mot_de_passe);
  // md5-sess folds the nonce and cnonce into HA1.
  if (defi_.algorithme.toLower() == "md5-sess")
    ha1 = Md5_hex(ha1 + ':' + defi_.nonce + ':' + cnonce);
  const QByteArray ha2 = Md5_hex("GET:" + cible_);
  // With qop the response hashes HA1:nonce:nc:cnonce:auth:HA2; without it, HA1:nonce:HA2.
  const QByteArray reponse =
      defi_.qop ? Md5_hex(ha1 + ':' + defi_.nonce + ':' + nc + ':' + cnonce + ":auth:" + ha2)
                : Md5_hex(ha1 + ':' + defi_.nonce + ':' + ha2);
  QByteArray h = "Digest username=" + Entre_guillemets(utilisateur) +
                 ", realm=" + Entre_guillemets(defi_.royaume) +
                 ", nonce=" + Entre_guillemets(defi_.nonce) + ", uri=" + Entre_guillemets(cible_) +
                 ", response=\"" + reponse + '"';
  if (!defi_.algorithme.isEmpty()) h += ", algorithm=" + defi_.algorithme;
  if (!defi_.opaque.isEmpty()) h += ", opaque=" + Entre_guillemets(defi_.opaque);
  if (defi_.qop) h += ", qop=auth, nc=" + nc + ", cnonce=\"" + cnonce + '"';
  return h;
}

void Client_camera::Conclut(Reponse_camera::Genre g) {
  using R = Reponse_camera;
  Reponse_camera rep;
  rep.genre = g;
  rep.statut = reponse_.Statut();
  // A final head other than 200 came (100 is only interim) and no challenge
  // is being answered: the camera answered with a failure, whatever became
  // of the body; 401 refuses the credentials.
  if (g != R::Module_absent && !relance_ && rep.statut > 100 && rep.statut != 200)
    rep.genre = rep.statut == 401 ? R::Identifiants_refuses : R::Statut_http;
  if (rep.genre == R::Corps) rep.corps = reponse_.Prend_corps();
  rep.hote = requete_.hote;
  rep.port = requete_.port;
  delai_->setEnabled(false);
  en_cours_ = false;
  // A whole answer leaves the connection to the next request when both
  // ends allow it.
  const bool entiere = g == R::Corps || g == R::Statut_http;
  if (!entiere || !garder_) Lache_connexion();
  reponse_.Recommence();
  relance_ = false;
  authentifie_ = false;
  // Emitted last, with the state already reset, so a slot may call Demande again at once.
  emit Termine(rep);
}
