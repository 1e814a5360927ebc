#include "platform/Client_camera.h"

#include <QCryptographicHash>
#include <QList>
#include <QNetworkProxy>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QUrl>
#include <algorithm>
#include <utility>

#include "platform/Minuterie.h"

namespace {

// Beyond this, the header of an answer is no camera's.
constexpr qsizetype Entetes_max = 64 * 1024;

QByteArray Md5_hex(const QByteArray& texte) {
  return QCryptographicHash::hash(texte, QCryptographicHash::Md5).toHex();
}

// The parameters of a challenge: key=value or key="value", comma separated,
// keys in lower case.
QList<std::pair<QByteArray, QByteArray>> Parametres(const QByteArray& texte) {
  QList<std::pair<QByteArray, QByteArray>> p;
  qsizetype i = 0;
  const qsizetype n = texte.size();
  while (i < n) {
    while (i < n && (texte[i] == ' ' || texte[i] == '\t' || texte[i] == ',')) ++i;
    const qsizetype debut = i;
    while (i < n && texte[i] != '=' && texte[i] != ',') ++i;
    const QByteArray cle = texte.mid(debut, i - debut).trimmed().toLower();
    QByteArray valeur;
    if (i < n && texte[i] == '=') {
      ++i;
      while (i < n && (texte[i] == ' ' || texte[i] == '\t')) ++i;
      if (i < n && texte[i] == '"') {
        for (++i; i < n && texte[i] != '"'; ++i) {
          if (texte[i] == '\\' && i + 1 < n) ++i;
          valeur += texte[i];
        }
        ++i;
      } else {
        const qsizetype v = i;
        while (i < n && texte[i] != ',') ++i;
        valeur = texte.mid(v, i - v).trimmed();
      }
    }
    if (!cle.isEmpty()) p.append({cle, valeur});
  }
  return p;
}

QByteArray Entre_guillemets(const QByteArray& v) {
  QByteArray r = "\"";
  for (char c : v) {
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
  if (en_cours_) return false;
  const QUrl url(QStringLiteral("http://%1:%2%3").arg(r.hote).arg(r.port).arg(r.chemin),
                 QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty() || !r.chemin.startsWith(QLatin1Char('/')))
    return false;
  const QString cle = r.hote + QLatin1Char(':') + QString::number(r.port) + QLatin1Char('\n') +
                      r.utilisateur + QLatin1Char('\n') + r.mot_de_passe;
  if (cle != cle_) {
    Lache_connexion();
    schema_ = Schema::Aucun;
    cle_ = cle;
  }
  requete_ = r;
  cible_ = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
  if (cible_.isEmpty()) cible_ = "/";
  en_cours_ = true;
  authentifie_ = false;
  relance_ = false;
  delai_->setInterval(Delai_ms);
  delai_->setEnabled(true);
  Connecte();
  return true;
}

void Client_camera::Connecte() {
  // A kept connection with nothing pending carries the request; otherwise a
  // new one.
  if (socket_ && socket_->state() == QAbstractSocket::ConnectedState &&
      socket_->bytesAvailable() == 0) {
    reutilisee_ = true;
    Envoie();
    return;
  }
  Lache_connexion();
  reutilisee_ = false;
  socket_ = new QTcpSocket(this);
  socket_->setProxy(QNetworkProxy::NoProxy);
  connect(socket_, &QTcpSocket::connected, this, &Client_camera::Envoie);
  connect(socket_, &QTcpSocket::readyRead, this, &Client_camera::Lit);
  connect(socket_, &QTcpSocket::errorOccurred, this, &Client_camera::Perdue);
  socket_->connectToHost(requete_.hote, requete_.port);
}

void Client_camera::Envoie() {
  tampon_.clear();
  corps_.clear();
  etape_ = Etape::Entetes;
  statut_ = 0;
  recue_ = false;
  garder_ = false;
  QByteArray q = "GET " + cible_ + " HTTP/1.1\r\nHost: " + requete_.hote.toLatin1();
  if (requete_.port != 80) q += ':' + QByteArray::number(requete_.port);
  q += "\r\n";
  const QByteArray a = Autorisation();
  if (!a.isEmpty()) q += "Authorization: " + a + "\r\n";
  q += "Connection: keep-alive\r\nAccept: */*\r\n\r\n";
  socket_->write(q);
}

void Client_camera::Renvoie() {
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
  corps_.clear();
  tampon_.clear();
  relance_ = false;
  authentifie_ = false;
}

void Client_camera::Lache_connexion() {
  if (!socket_) return;
  // Closed once the socket's own signal, if any, is over.
  QTcpSocket* s = std::exchange(socket_, nullptr);
  s->disconnect(this);
  s->deleteLater();
}

void Client_camera::Envoie_sans_suite(const Requete_camera& r, QObject* parent) {
  auto* c = new Client_camera(parent);
  connect(c, &Client_camera::Termine, c, &QObject::deleteLater);
  if (!c->Demande(r)) c->deleteLater();
}

void Client_camera::Lit() {
  if (!socket_) return;
  if (!en_cours_) {
    // Bytes nobody asked for: the connection is no longer in step.
    Lache_connexion();
    return;
  }
  const QByteArray d = socket_->readAll();
  if (d.isEmpty()) return;
  recue_ = true;
  tampon_.append(d);
  Analyse();
}

void Client_camera::Analyse() {
  while (en_cours_ && !tampon_.isEmpty()) {
    switch (etape_) {
      case Etape::Entetes:
        if (!Entetes()) return;
        break;
      case Etape::Longueur: {
        const qsizetype n = qsizetype(std::min<qint64>(reste_, tampon_.size()));
        if (!relance_) {
          if (corps_.isEmpty() && n == tampon_.size())
            corps_ = std::exchange(tampon_, QByteArray());
          else
            corps_.append(tampon_.constData(), n);
        }
        tampon_.remove(0, n);
        reste_ -= n;
        if (reste_ > 0) return;
        // Bytes past the body: the connection is no longer in step.
        if (!tampon_.isEmpty()) garder_ = false;
        tampon_.clear();
        Fin_reponse();
        return;
      }
      case Etape::Morceaux:
        if (!Morceaux()) return;
        break;
      case Etape::Jusqu_a_la_fin:
        if (!relance_) corps_.append(tampon_);
        tampon_.clear();
        if (corps_.size() > Corps_max) Conclut(Reponse_camera::Trop_gros);
        return;
    }
  }
}

bool Client_camera::Entetes() {
  const qsizetype fin = tampon_.indexOf("\r\n\r\n");
  if (fin < 0) {
    if (tampon_.size() > Entetes_max) Conclut(Reponse_camera::Coupure);
    return false;
  }
  const QList<QByteArray> lignes = tampon_.left(fin).split('\n');
  tampon_.remove(0, fin + 4);
  const QByteArray premiere = lignes.front().trimmed();
  bool ok = false;
  const int statut = premiere.startsWith("HTTP/1.") && premiere.size() >= 12 && premiere[8] == ' '
                         ? premiere.mid(9, 3).toInt(&ok)
                         : 0;
  if (!ok || statut < 100) {
    Conclut(Reponse_camera::Coupure);
    return false;
  }
  statut_ = statut;
  if (statut == 100) return true;  // interim: the answer follows

  QByteArray longueur, transfert, connexion;
  bool avec_longueur = false;
  QList<QByteArray> defis;
  for (qsizetype k = 1; k < lignes.size(); ++k) {
    const QByteArray& l = lignes[k];
    const qsizetype deux_points = l.indexOf(':');
    if (deux_points <= 0) continue;
    const QByteArray nom = l.left(deux_points).trimmed().toLower();
    const QByteArray valeur = l.mid(deux_points + 1).trimmed();
    if (nom == "content-length") {
      longueur = valeur;
      avec_longueur = true;
    } else if (nom == "transfer-encoding") {
      transfert = valeur.toLower();
    } else if (nom == "connection") {
      connexion = valeur.toLower();
    } else if (nom == "www-authenticate") {
      defis.append(valeur);
    }
  }
  garder_ = premiere.startsWith("HTTP/1.0") ? connexion.contains("keep-alive")
                                            : !connexion.contains("close");
  if (statut == 401 && !authentifie_ && !requete_.utilisateur.isEmpty() && Repond_defi(defis)) {
    authentifie_ = true;
    relance_ = true;
  }
  if (statut < 200 || statut == 204 || statut == 304) {
    // No body; whatever follows is not trusted on this connection.
    garder_ = false;
    Fin_reponse();
    return false;
  }
  if (transfert.contains("chunked")) {
    etape_ = Etape::Morceaux;
    morceau_ = Morceau::Taille;
    return true;
  }
  if (avec_longueur) {
    const qint64 n = longueur.toLongLong(&ok);
    if (!Longueur_admise(n, ok)) return false;
    reste_ = n;
    etape_ = Etape::Longueur;
    if (n == 0) {
      Fin_reponse();
      return false;
    }
    return true;
  }
  // The body ends with the connection.
  garder_ = false;
  etape_ = Etape::Jusqu_a_la_fin;
  return true;
}

bool Client_camera::Longueur_admise(qint64 n, bool lue) {
  if (!lue || n < 0) {
    Conclut(Reponse_camera::Coupure);
    return false;
  }
  if (n > Corps_max) {
    Conclut(Reponse_camera::Trop_gros);
    return false;
  }
  return true;
}

bool Client_camera::Morceaux() {
  for (;;) {
    switch (morceau_) {
      case Morceau::Taille: {
        const qsizetype fin = tampon_.indexOf("\r\n");
        if (fin < 0) {
          if (tampon_.size() > 1024) Conclut(Reponse_camera::Coupure);
          return false;
        }
        QByteArray ligne = tampon_.left(fin);
        if (const qsizetype p = ligne.indexOf(';'); p >= 0) ligne.truncate(p);
        bool ok = false;
        const qint64 n = ligne.trimmed().toLongLong(&ok, 16);
        tampon_.remove(0, fin + 2);
        if (!Longueur_admise(n, ok)) return false;
        reste_ = n;
        morceau_ = n == 0 ? Morceau::Fin : Morceau::Donnees;
        break;
      }
      case Morceau::Donnees: {
        const qsizetype n = qsizetype(std::min<qint64>(reste_, tampon_.size()));
        if (!relance_) corps_.append(tampon_.constData(), n);
        tampon_.remove(0, n);
        reste_ -= n;
        if (corps_.size() > Corps_max) {
          Conclut(Reponse_camera::Trop_gros);
          return false;
        }
        if (reste_ > 0) return false;
        morceau_ = Morceau::Fin_donnees;
        break;
      }
      case Morceau::Fin_donnees:
        if (tampon_.size() < 2) return false;
        if (!tampon_.startsWith("\r\n")) {
          Conclut(Reponse_camera::Coupure);
          return false;
        }
        tampon_.remove(0, 2);
        morceau_ = Morceau::Taille;
        break;
      case Morceau::Fin: {
        // Trailer lines up to an empty one.
        const qsizetype fin = tampon_.indexOf("\r\n");
        if (fin < 0) return false;
        tampon_.remove(0, fin + 2);
        if (fin == 0) {
          if (!tampon_.isEmpty()) garder_ = false;
          tampon_.clear();
          Fin_reponse();
          return false;
        }
        break;
      }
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
  if (statut_ >= 200 && statut_ < 300)
    Conclut(Reponse_camera::Corps);
  else
    Conclut(statut_ == 401 ? Reponse_camera::Identifiants_refuses : Reponse_camera::Statut_http);
}

void Client_camera::Perdue(QAbstractSocket::SocketError e) {
  if (!en_cours_) {
    Lache_connexion();
    return;
  }
  // What came before the failure first; it may end the request, or answer a
  // challenge on a new connection.
  QTcpSocket* const s = socket_;
  if (s && s->bytesAvailable() > 0) Lit();
  if (!en_cours_ || socket_ != s) return;
  garder_ = false;
  switch (e) {
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::HostNotFoundError:
      return Conclut(Reponse_camera::Injoignable);
    default:
      break;
  }
  if (etape_ == Etape::Jusqu_a_la_fin && e == QAbstractSocket::RemoteHostClosedError) {
    garder_ = false;
    return Fin_reponse();
  }
  if (reutilisee_ && !recue_) {
    // The camera had closed the kept connection: once more on a new one.
    Lache_connexion();
    return Connecte();
  }
  const bool succes = statut_ >= 200 && statut_ < 300;
  Conclut(statut_ != 0 && !succes ? Reponse_camera::Statut_http : Reponse_camera::Coupure);
}

void Client_camera::Delai() {
  if (en_cours_) Conclut(Reponse_camera::Delai_depasse);
}

bool Client_camera::Repond_defi(const QList<QByteArray>& defis) {
  // Digest when offered with an algorithm it knows, otherwise Basic.
  for (const QByteArray& d : defis) {
    if (!d.toLower().startsWith("digest ")) continue;
    QByteArray royaume, nonce, opaque, algorithme, qop;
    for (const auto& [cle, valeur] : Parametres(d.mid(7))) {
      if (cle == "realm")
        royaume = valeur;
      else if (cle == "nonce")
        nonce = valeur;
      else if (cle == "opaque")
        opaque = valeur;
      else if (cle == "algorithm")
        algorithme = valeur;
      else if (cle == "qop")
        qop = valeur.toLower();
    }
    const QByteArray a = algorithme.toLower();
    if (nonce.isEmpty() || !(a.isEmpty() || a == "md5" || a == "md5-sess")) continue;
    if (!qop.isEmpty() && !Parametres(qop.replace(' ', ',')).contains({"auth", {}})) continue;
    schema_ = Schema::Digest;
    royaume_ = royaume;
    nonce_ = nonce;
    opaque_ = opaque;
    algorithme_ = algorithme;
    qop_ = !qop.isEmpty();
    nc_ = 0;
    return true;
  }
  for (const QByteArray& d : defis) {
    if (d.toLower() != "basic" && !d.toLower().startsWith("basic ")) continue;
    schema_ = Schema::Basic;
    return true;
  }
  return false;
}

QByteArray Client_camera::Autorisation() {
  const QByteArray utilisateur = requete_.utilisateur.toLatin1();
  const QByteArray mot_de_passe = requete_.mot_de_passe.toLatin1();
  if (schema_ == Schema::Basic) return "Basic " + (utilisateur + ':' + mot_de_passe).toBase64();
  if (schema_ != Schema::Digest) return {};
  ++nc_;
  const QByteArray nc = QByteArray::number(nc_, 16).rightJustified(8, '0');
  quint32 alea[4];
  QRandomGenerator::system()->fillRange(alea);
  const QByteArray cnonce = QByteArray(reinterpret_cast<const char*>(alea), sizeof alea).toHex();
  QByteArray ha1 = Md5_hex(utilisateur + ':' + royaume_ + ':' + mot_de_passe);
  if (algorithme_.toLower() == "md5-sess") ha1 = Md5_hex(ha1 + ':' + nonce_ + ':' + cnonce);
  const QByteArray ha2 = Md5_hex("GET:" + cible_);
  const QByteArray reponse =
      qop_ ? Md5_hex(ha1 + ':' + nonce_ + ':' + nc + ':' + cnonce + ":auth:" + ha2)
           : Md5_hex(ha1 + ':' + nonce_ + ':' + ha2);
  QByteArray h = "Digest username=" + Entre_guillemets(utilisateur) +
                 ", realm=" + Entre_guillemets(royaume_) + ", nonce=" + Entre_guillemets(nonce_) +
                 ", uri=" + Entre_guillemets(cible_) + ", response=\"" + reponse + '"';
  if (!algorithme_.isEmpty()) h += ", algorithm=" + algorithme_;
  if (!opaque_.isEmpty()) h += ", opaque=" + Entre_guillemets(opaque_);
  if (qop_) h += ", qop=auth, nc=" + nc + ", cnonce=\"" + cnonce + '"';
  return h;
}

void Client_camera::Conclut(Reponse_camera::Genre g) {
  Reponse_camera rep;
  rep.genre = g;
  rep.statut = statut_;
  if (g == Reponse_camera::Corps) rep.corps = std::move(corps_);
  rep.hote = requete_.hote;
  rep.port = requete_.port;
  delai_->setEnabled(false);
  en_cours_ = false;
  // A whole answer leaves the connection to the next request when both
  // ends allow it.
  const bool entiere = g == Reponse_camera::Corps || g == Reponse_camera::Statut_http ||
                       g == Reponse_camera::Identifiants_refuses;
  if (!entiere || !garder_) Lache_connexion();
  corps_.clear();
  tampon_.clear();
  relance_ = false;
  authentifie_ = false;
  emit Termine(rep);
}
