/*
 * Runs a fake HTTP camera on loopback. Public setters and queries take verrou_ to change the
 * script, the default answer, the credentials and the request log. Boucle runs on a thread the
 * constructor starts and polls an eventfd, the listening sockets and the open connections. On each
 * pass it accepts clients, reads bytes with Lit, and parses request heads in Traite, which picks a
 * 401 challenge, the next scripted answer or the default. Repond turns that answer into timed
 * pieces, and Ecrit_sorties sends the pieces that are due. Only the loop thread touches
 * connexions_, and Reveille makes poll return whenever the listeners or the flags change.
 */
#include "support/Fausse_camera.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QList>
#include <algorithm>
#include <cerrno>

#include "support/Images_jpeg.h"

namespace {

// Gives the hex form of the MD5 digest, in lowercase as QByteArray::toHex produces it, which is
// the form Digest authentication hashes and compares.
QByteArray Md5_hex(const QByteArray& o) {
  return QCryptographicHash::hash(o, QCryptographicHash::Md5).toHex();
}

// Parameters of a Digest header: key=value or key="value", comma separated.
std::map<QByteArray, QByteArray> Parametres(const QByteArray& t) {
  std::map<QByteArray, QByteArray> p;
  qsizetype i = 0;
  const qsizetype n = t.size();
  // Each pass skips spaces and commas and reads a key up to '=' or ','. It then reads either a
  // quoted value, where a backslash keeps the next byte, or a bare value up to the next comma.
  // Example: `username="a\"b", nc=00000001` gives username → a"b and nc → 00000001. Keys are
  // lowercased, a repeated key overwrites the earlier one, and a key without '=' maps to an empty
  // value.
  while (i < n) {
    while (i < n && (t[i] == ' ' || t[i] == ',')) ++i;
    const qsizetype debut = i;
    while (i < n && t[i] != '=' && t[i] != ',') ++i;
    const QByteArray cle = t.mid(debut, i - debut).trimmed().toLower();
    QByteArray valeur;
    if (i < n && t[i] == '=') {
      ++i;
      if (i < n && t[i] == '"') {
        ++i;
        while (i < n && t[i] != '"') {
          if (t[i] == '\\' && i + 1 < n) ++i;
          valeur.append(t[i++]);
        }
        // Steps past the closing quote; with no closing quote i ends at n + 1, which still ends
        // the outer loop.
        ++i;
      } else {
        const qsizetype v = i;
        while (i < n && t[i] != ',') ++i;
        valeur = t.mid(v, i - v).trimmed();
      }
    }
    if (!cle.isEmpty()) p[cle] = valeur;
  }
  return p;
}

// Builds the reason phrase of the status line; any status not listed gets the placeholder
// "Status".
QByteArray Raison(int statut) {
  switch (statut) {
    case 200:
      return "OK";
    case 302:
      return "Found";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

// Writes all of `o`; false when the peer is gone.
bool Envoie_tout(int fd, const QByteArray& o) {
  const char* p = o.constData();
  qsizetype reste = o.size();
  while (reste > 0) {
    // MSG_NOSIGNAL makes a write to a closed peer fail with EPIPE rather than raise SIGPIPE, which
    // would end the whole process.
    const ssize_t n = ::send(fd, p, size_t(reste), MSG_NOSIGNAL);
    if (n < 0) {
      // Only EINTR retries. A send that times out under the SO_SNDTIMEO set in Accepte fails with
      // EAGAIN and drops the connection.
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    reste -= n;
  }
  return true;
}

}  // namespace

// The status stays 200 and the type stays image/jpeg, from the member defaults.
Fausse_camera::Reponse Fausse_camera::Reponse::Image(const QByteArray& jpeg) {
  Reponse r;
  r.corps = jpeg;
  return r;
}

Fausse_camera::Reponse Fausse_camera::Reponse::Statut(int statut, const QByteArray& corps,
                                                      const QByteArray& type) {
  Reponse r;
  r.statut = statut;
  r.corps = corps;
  r.type = type;
  return r;
}

// Repond sends r.location as the Location header; the body is only a short text.
Fausse_camera::Reponse Fausse_camera::Reponse::Redirection(const QByteArray& vers) {
  Reponse r = Statut(302, "ailleurs");
  r.location = vers;
  return r;
}

Fausse_camera::Reponse Fausse_camera::Reponse::Muette() {
  Reponse r;
  r.genre = Genre::Silence;
  return r;
}

Fausse_camera::Reponse Fausse_camera::Reponse::Fermee() {
  Reponse r;
  r.genre = Genre::Fermeture;
  return r;
}

// Repond takes the Content-Length from the whole image before cutting the body, so the client is
// promised more bytes than it gets before the close.
Fausse_camera::Reponse Fausse_camera::Reponse::Coupee(const QByteArray& jpeg, int premiers) {
  Reponse r = Image(jpeg);
  r.genre = Genre::Corps_coupe;
  r.coupe = premiers;
  return r;
}

// coupe is the count of filler bytes (64 KiB) written after the oversized Content-Length.
Fausse_camera::Reponse Fausse_camera::Reponse::Enorme() {
  Reponse r;
  r.genre = Genre::Longueur_enorme;
  r.coupe = 64 * 1024;
  return r;
}

Fausse_camera::Reponse Fausse_camera::Reponse::Non_bornee(const QByteArray& corps) {
  Reponse r = Image(corps);
  r.genre = Genre::Sans_longueur;
  return r;
}

Fausse_camera::Reponse Fausse_camera::Reponse::Brute(const QByteArray& octets) {
  Reponse r = Image(octets);
  r.genre = Genre::Brute;
  return r;
}

// Returns a modified copy, so it chains after any factory. paquets is clamped to at least 1
// because Repond divides by it.
Fausse_camera::Reponse Fausse_camera::Reponse::Lente(int delai, int nb_paquets,
                                                     int intervalle) const {
  Reponse r = *this;
  r.delai_ms = delai;
  r.paquets = std::max(1, nb_paquets);
  r.intervalle_ms = intervalle;
  return r;
}

// nonce_ is derived from the steady clock at construction. The eventfd exists before the thread
// starts because Boucle polls it on its first pass.
Fausse_camera::Fausse_camera() {
  defaut_ = Reponse::Image(Image_jpeg(320, 240));
  nonce_ = Md5_hex(QByteArray::number(qint64(Horloge::now().time_since_epoch().count())));
  fd_reveil_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  fil_ = std::thread([this] { Boucle(); });
}

// Setting arret_ and then waking poll lets the thread see the flag. Descriptors are closed only
// after the join, because until then the thread still uses them.
Fausse_camera::~Fausse_camera() {
  arret_ = true;
  Reveille();
  if (fil_.joinable()) fil_.join();
  for (auto& [fd, c] : connexions_) ::close(fd);
  for (int fd : ecoutes_) ::close(fd);
  ::close(fd_reveil_);
}

uint16_t Fausse_camera::Ecoute(const char* adresse) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return 0;
  int un = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &un, sizeof un);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  socklen_t la = sizeof a;
  if (::inet_pton(AF_INET, adresse, &a.sin_addr) != 1 ||
      (ntohl(a.sin_addr.s_addr) >> 24) != 127 ||  // loopback only
      ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 16) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &la) != 0) {
    ::close(fd);
    return 0;
  }
  {
    std::lock_guard l(verrou_);
    ecoutes_.push_back(fd);
  }
  // Wakes a loop blocked in poll so that it rebuilds its set with the new listener.
  Reveille();
  return ntohs(a.sin_port);
}

void Fausse_camera::Regle_defaut(const Reponse& r) {
  std::lock_guard l(verrou_);
  defaut_ = r;
}

// A count of zero or less still serves r once, since Traite decrements before it tests the count.
void Fausse_camera::Ajoute(const Reponse& r, int fois) {
  std::lock_guard l(verrou_);
  script_.emplace_back(r, fois);
}

void Fausse_camera::Exige(Schema s, const QString& utilisateur, const QString& mot_de_passe) {
  std::lock_guard l(verrou_);
  schema_ = s;
  utilisateur_ = utilisateur;
  mot_de_passe_ = mot_de_passe;
}

std::vector<Fausse_camera::Requete> Fausse_camera::Requetes() const {
  std::lock_guard l(verrou_);
  return requetes_;
}

int Fausse_camera::Nb_requetes() const {
  std::lock_guard l(verrou_);
  return int(requetes_.size());
}

int Fausse_camera::Nb_requetes(const QString& chemin) const {
  std::lock_guard l(verrou_);
  return int(std::count_if(requetes_.begin(), requetes_.end(),
                           [&](const Requete& r) { return r.chemin == chemin; }));
}

int Fausse_camera::Nb_connexions() const {
  std::lock_guard l(verrou_);
  return nb_connexions_;
}

void Fausse_camera::Oublie_requetes() {
  std::lock_guard l(verrou_);
  requetes_.clear();
}

// The loop reads and clears this flag with exchange, so one call closes the connections held
// silent at that moment.
void Fausse_camera::Ferme_muettes() {
  ferme_muettes_ = true;
  Reveille();
}

// Adds 1 to the eventfd counter. The result is ignored, since the loop only needs the counter to
// be nonzero.
void Fausse_camera::Reveille() {
  const uint64_t un = 1;
  [[maybe_unused]] ssize_t n = ::write(fd_reveil_, &un, sizeof un);
}

// The poll set is rebuilt on each pass: index 0 is the eventfd, then nb_ecoutes listeners, then
// every connection. The timeout is the earliest due piece of any connection, rounded up to whole
// milliseconds so poll never returns before it. It is -1 when nothing is queued.
void Fausse_camera::Boucle() {
  while (!arret_) {
    std::vector<pollfd> fds{{fd_reveil_, POLLIN, 0}};
    size_t nb_ecoutes;
    {
      std::lock_guard l(verrou_);
      for (int fd : ecoutes_) fds.push_back({fd, POLLIN, 0});
      nb_ecoutes = ecoutes_.size();
    }
    auto maintenant = Horloge::now();
    int attente = -1;
    for (auto& [fd, c] : connexions_) {
      fds.push_back({fd, POLLIN, 0});
      if (!c.sorties.empty()) {
        const auto ms =
            std::chrono::ceil<std::chrono::milliseconds>(c.sorties.front().t - maintenant).count();
        const int m = int(std::max<int64_t>(0, ms));
        attente = attente < 0 ? m : std::min(attente, m);
      }
    }
    // Any poll failure other than EINTR ends the thread.
    if (::poll(fds.data(), fds.size(), attente) < 0 && errno != EINTR) break;
    if (fds[0].revents) {
      uint64_t v;
      [[maybe_unused]] ssize_t n = ::read(fd_reveil_, &v, sizeof v);
    }
    for (size_t k = 1; k <= nb_ecoutes; ++k)
      if (fds[k].revents & POLLIN) Accepte(fds[k].fd);
    maintenant = Horloge::now();
    std::vector<int> fermees;
    // A connection whose Lit returns false has closed or failed, so it is collected and closed
    // after the scan.
    for (size_t k = 1 + nb_ecoutes; k < fds.size(); ++k) {
      auto it = connexions_.find(fds[k].fd);
      if (it == connexions_.end()) continue;
      if ((fds[k].revents & (POLLIN | POLLHUP | POLLERR)) && !Lit(it->second))
        fermees.push_back(fds[k].fd);
    }
    if (ferme_muettes_.exchange(false))
      for (auto& [fd, c] : connexions_)
        if (c.silence) fermees.push_back(fd);
    for (int fd : fermees) {
      ::close(fd);
      connexions_.erase(fd);
    }
    fermees.clear();
    // Traite runs on every connection on each pass. Ecrit_sorties gets a fresh time, so pieces
    // that Traite has just queued with no delay go out on the same pass.
    for (auto& [fd, c] : connexions_) {
      Traite(c, maintenant);
      if (!Ecrit_sorties(c, Horloge::now())) fermees.push_back(fd);
    }
    for (int fd : fermees) {
      ::close(fd);
      connexions_.erase(fd);
    }
  }
}

// getsockname records the local address the client reached, so each Requete shows which loopback
// listener took it.
void Fausse_camera::Accepte(int fd_ecoute) {
  sockaddr_in a{};
  socklen_t la = sizeof a;
  const int fd = ::accept4(fd_ecoute, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return;
  // A client that stops reading never holds the thread for long.
  timeval limite{2, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limite, sizeof limite);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &la);
  char texte[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &a.sin_addr, texte, sizeof texte);
  Connexion c;
  c.fd = fd;
  c.adresse = QString::fromLatin1(texte);
  c.port = ntohs(a.sin_port);
  // connexions_ is written without the lock, because only the loop thread uses it; only the shared
  // counter needs verrou_.
  connexions_[fd] = c;
  std::lock_guard l(verrou_);
  ++nb_connexions_;
}

// Makes one recv per poll event. A muette connection is still drained but its bytes are dropped,
// so the client can keep writing. Returns false on an orderly close or a hard error.
bool Fausse_camera::Lit(Connexion& c) {
  char tampon[16384];
  const ssize_t n = ::recv(c.fd, tampon, sizeof tampon, MSG_DONTWAIT);
  if (n == 0) return false;
  if (n < 0) return errno == EAGAIN || errno == EINTR;
  if (!c.muette) c.entree.append(tampon, n);
  return true;
}

void Fausse_camera::Traite(Connexion& c, Horloge::time_point maintenant) {
  while (!c.muette) {
    const qsizetype fin = c.entree.indexOf("\r\n\r\n");
    if (fin < 0) return;
    const QByteArray tete = c.entree.left(fin);
    c.entree.remove(0, fin + 4);
    const QList<QByteArray> lignes = tete.split('\n');
    // Splits the request line on spaces into method and target; value() turns a missing part into
    // an empty array.
    const QList<QByteArray> premiere = lignes.value(0).trimmed().split(' ');
    const QByteArray methode = premiere.value(0);
    const QByteArray cible = premiere.value(1);
    QByteArray autorisation;
    for (qsizetype k = 1; k < lignes.size(); ++k) {
      const qsizetype deux_points = lignes[k].indexOf(':');
      if (deux_points > 0 &&
          lignes[k].left(deux_points).trimmed().toLower() == QByteArrayLiteral("authorization"))
        autorisation = lignes[k].mid(deux_points + 1).trimmed();
    }
    Requete q;
    q.adresse_locale = c.adresse;
    q.port_local = c.port;
    const qsizetype point_interrogation = cible.indexOf('?');
    q.chemin =
        QString::fromLatin1(point_interrogation < 0 ? cible : cible.left(point_interrogation));
    if (point_interrogation >= 0)
      q.requete = QString::fromLatin1(cible.mid(point_interrogation + 1));
    Reponse r;
    {
      // The credential check, the log entry and the script pop share one lock, so they stay
      // consistent with concurrent Exige, Ajoute or Oublie_requetes calls.
      std::lock_guard l(verrou_);
      q.identifiants_corrects = Verifie(autorisation, methode, &q.schema);
      requetes_.push_back(q);
      // A 401 consumes no scripted answer. With Aucun, every request passes, and the log still
      // records the scheme the client sent.
      if (schema_ != Schema::Aucun && !q.identifiants_corrects) {
        r = Reponse::Statut(401, "identifiants", "text/plain");
        r.entetes = Defi() + "\r\n";
      } else if (!script_.empty()) {
        r = script_.front().first;
        if (--script_.front().second <= 0) script_.pop_front();
      } else {
        r = defaut_;
      }
    }
    Repond(c, r, maintenant);
    // Once a closing piece is queued, any requests already pipelined behind it are ignored: muette
    // ends this loop and Lit drops later bytes.
    if (!c.sorties.empty() && c.sorties.back().fermer) c.muette = true;
  }
}

void Fausse_camera::Repond(Connexion& c, const Reponse& r, Horloge::time_point maintenant) {
  using Genre = Reponse::Genre;
  // Example: Lente(100, 3, 50) on a 300-byte message gives morceau = (300 + 2) / 3 = 100, and
  // pieces sent 100, 150 and 200 ms after now.
  const auto debut = maintenant + std::chrono::milliseconds(r.delai_ms);
  if (r.genre == Genre::Silence) {
    c.muette = true;
    c.silence = true;
    return;
  }
  if (r.genre == Genre::Fermeture || r.genre == Genre::Brute) {
    c.sorties.push_back({debut, r.genre == Genre::Brute ? r.corps : QByteArray(), true});
    return;
  }
  const bool fermer = r.genre == Genre::Corps_coupe || r.genre == Genre::Sans_longueur;
  QByteArray corps = r.corps;
  // The length comes from the full body before Corps_coupe trims it, so the header announces the
  // whole image.
  QByteArray longueur = QByteArray::number(corps.size());
  if (r.genre == Genre::Corps_coupe) corps = corps.left(r.coupe);
  if (r.genre == Genre::Longueur_enorme) {
    longueur = "1000000000000";
    corps = QByteArray(r.coupe, 'x');
  }
  QByteArray o = "HTTP/1.1 " + QByteArray::number(r.statut) + ' ' + Raison(r.statut) + "\r\n";
  o += "Content-Type: " + r.type + "\r\n";
  if (r.genre != Genre::Sans_longueur) o += "Content-Length: " + longueur + "\r\n";
  if (!r.location.isEmpty()) o += "Location: " + r.location + "\r\n";
  o += r.entetes;
  o += fermer ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
  o += corps;
  const qsizetype morceau = (o.size() + r.paquets - 1) / r.paquets;
  for (int k = 0; k < r.paquets; ++k) {
    const QByteArray partie = o.mid(k * morceau, morceau);
    // Rounding morceau up can leave trailing pieces empty. Example: 5 bytes in 4 pieces gives
    // morceau 2 and pieces of 2, 2 and 1 bytes; the fourth piece is empty and skipped.
    if (partie.isEmpty() && k > 0) break;
    c.sorties.push_back(
        {debut + std::chrono::milliseconds(qint64(k) * r.intervalle_ms), partie, false});
  }
  if (fermer) c.sorties.back().fermer = true;
  // The connection stays open but sends nothing more, so the client waits for bytes that never
  // come.
  if (r.genre == Genre::Longueur_enorme) c.muette = true;
}

// Sends each piece due by maintenant, in order. It returns false to close the connection when a
// send fails or a piece carries fermer. nb_envois_ counts pieces, not answers.
bool Fausse_camera::Ecrit_sorties(Connexion& c, Horloge::time_point maintenant) {
  while (!c.sorties.empty() && c.sorties.front().t <= maintenant) {
    const Sortie s = c.sorties.front();
    c.sorties.pop_front();
    if (!Envoie_tout(c.fd, s.octets)) return false;
    ++nb_envois_;
    if (s.fermer) return false;
  }
  return true;
}

// Returns the header line without its CR LF; Traite appends it.
QByteArray Fausse_camera::Defi() const {
  if (schema_ == Schema::Digest)
    return "WWW-Authenticate: Digest realm=\"camera\", nonce=\"" + nonce_ +
           "\", qop=\"auth\", algorithm=MD5";
  return "WWW-Authenticate: Basic realm=\"camera\"";
}

// Called under verrou_. schema reports the scheme the client used even when the camera expects
// another, so a request can be logged as Basic and still be wrong.
bool Fausse_camera::Verifie(const QByteArray& autorisation, const QByteArray& methode,
                            QString* schema) const {
  const qsizetype espace = autorisation.indexOf(' ');
  const QByteArray genre = autorisation.left(espace).toLower();
  const QByteArray reste = espace < 0 ? QByteArray() : autorisation.mid(espace + 1);
  const QByteArray u = utilisateur_.toUtf8(), m = mot_de_passe_.toUtf8();
  if (genre == "basic") {
    *schema = QStringLiteral("Basic");
    return schema_ == Schema::Basic && QByteArray::fromBase64(reste.trimmed()) == u + ':' + m;
  }
  if (genre == "digest") {
    *schema = QStringLiteral("Digest");
    if (schema_ != Schema::Digest) return false;
    auto p = Parametres(reste);
    // The realm is fixed to "camera" and the nonce must be this camera's. The uri is taken from
    // the parameters, not from the request target.
    if (p["username"] != u || p["realm"] != "camera" || p["nonce"] != nonce_) return false;
    const QByteArray ha1 = Md5_hex(u + ":camera:" + m);
    const QByteArray ha2 = Md5_hex(methode + ':' + p["uri"]);
    // With qop the expected value is MD5(ha1:nonce:nc:cnonce:qop:ha2); without qop it is the
    // shorter MD5(ha1:nonce:ha2).
    const QByteArray attendue = p["qop"].isEmpty()
                                    ? Md5_hex(ha1 + ':' + nonce_ + ':' + ha2)
                                    : Md5_hex(ha1 + ':' + nonce_ + ':' + p["nc"] + ':' +
                                              p["cnonce"] + ':' + p["qop"] + ':' + ha2);
    return p["response"] == attendue;
  }
  schema->clear();
  return false;
}
