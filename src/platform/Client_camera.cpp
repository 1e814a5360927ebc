#include "platform/Client_camera.h"

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <algorithm>

#include "platform/Minuterie.h"

Client_camera::Client_camera(QObject* parent)
    : QObject(parent), reseau_(new QNetworkAccessManager(this)), delai_(new Minuterie(this, 0)) {
  reseau_->setProxy(QNetworkProxy::NoProxy);
  reseau_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
  reseau_->setAutoDeleteReplies(false);
  connect(reseau_, &QNetworkAccessManager::authenticationRequired, this,
          &Client_camera::Authentifie);
  connect(delai_, &Minuterie::timeout, this, &Client_camera::Delai);
}

Client_camera::~Client_camera() { Annule(); }

bool Client_camera::Demande(const Requete_camera& r) {
  if (reponse_) return false;
  const QUrl url(QStringLiteral("http://%1:%2%3").arg(r.hote).arg(r.port).arg(r.chemin),
                 QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty() || !r.chemin.startsWith(QLatin1Char('/')))
    return false;
  const QString cle = r.hote + QLatin1Char(':') + QString::number(r.port) + QLatin1Char('\n') +
                      r.utilisateur + QLatin1Char('\n') + r.mot_de_passe;
  if (cle != cle_) {
    reseau_->clearAccessCache();
    cle_ = cle;
  }
  requete_ = r;
  corps_.clear();
  authentifie_ = false;

  QNetworkRequest q(url);
  q.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  q.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  q.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  q.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
  q.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  q.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  reponse_ = reseau_->get(q);
  connect(reponse_, &QNetworkReply::metaDataChanged, this, &Client_camera::Entetes);
  connect(reponse_, &QNetworkReply::readyRead, this, &Client_camera::Lit);
  connect(reponse_, &QNetworkReply::finished, this, &Client_camera::Fin);
  delai_->setInterval(Delai_ms);
  delai_->setEnabled(true);
  return true;
}

void Client_camera::Annule() {
  delai_->setEnabled(false);
  if (QNetworkReply* r = reponse_) {
    reponse_ = nullptr;
    r->disconnect(this);
    if (r->isRunning()) r->abort();
    r->deleteLater();
  }
  corps_.clear();
  authentifie_ = false;
}

void Client_camera::Envoie_sans_suite(const Requete_camera& r, QObject* parent) {
  auto* c = new Client_camera(parent);
  connect(c, &Client_camera::Termine, c, &QObject::deleteLater);
  if (!c->Demande(r)) c->deleteLater();
}

void Client_camera::Authentifie(QNetworkReply* reponse, QAuthenticator* a) {
  // Left unanswered, the challenge ends the request as refused.
  if (reponse != reponse_ || authentifie_ || requete_.utilisateur.isEmpty()) return;
  authentifie_ = true;
  a->setUser(requete_.utilisateur);
  a->setPassword(requete_.mot_de_passe);
}

void Client_camera::Entetes() {
  if (!reponse_) return;
  bool ok = false;
  const qint64 longueur = reponse_->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
  if (ok && longueur > Corps_max) Conclut(Reponse_camera::Trop_gros);
}

void Client_camera::Lit() {
  if (!reponse_) return;
  // What is there, never more than one byte past the cap.
  corps_ += reponse_->read(std::min(reponse_->bytesAvailable(), Corps_max + 1 - corps_.size()));
  if (corps_.size() > Corps_max) Conclut(Reponse_camera::Trop_gros);
}

void Client_camera::Delai() {
  if (reponse_) Conclut(Reponse_camera::Delai_depasse);
}

void Client_camera::Fin() {
  QNetworkReply* r = reponse_;
  if (!r) return;
  Lit();
  if (!reponse_) return;
  const QVariant v = r->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const int statut = v.isValid() ? v.toInt() : 0;
  const bool succes = statut >= 200 && statut < 300;
  switch (r->error()) {
    case QNetworkReply::AuthenticationRequiredError:
      return Conclut(Reponse_camera::Identifiants_refuses);
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
      return Conclut(Reponse_camera::Injoignable);
    case QNetworkReply::NoError:
      if (succes) return Conclut(Reponse_camera::Corps);
      break;
    default:
      break;
  }
  Conclut(statut != 0 && !succes ? Reponse_camera::Statut_http : Reponse_camera::Coupure);
}

void Client_camera::Conclut(Reponse_camera::Genre g) {
  Reponse_camera rep;
  rep.genre = g;
  if (reponse_) {
    const QVariant v = reponse_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    rep.statut = v.isValid() ? v.toInt() : 0;
  }
  if (g == Reponse_camera::Corps) rep.corps = corps_;
  rep.hote = requete_.hote;
  rep.port = requete_.port;
  Annule();
  emit Termine(rep);
}
