/*
 * Plays a central that speaks a framed byte protocol with one client at a time, over a raw pty, a
 * loopback TCP socket or a descriptor handed to Attache. Boucle polls an eventfd, the listener and
 * the client. Recoit stamps every byte with its arrival time, and Traite_entree cuts frames (code,
 * total length, sub-code, data, checksum, or the single bytes 0x0A or 0x04). Traite_trame checks
 * each frame against the session and the image and builds an answer, and Repond queues it as timed
 * outputs for Traite_sorties to write. The thread and every public method hold verrou_;
 * Regle_debit paces both directions byte by byte, and Defaut rules replace chosen answers.
 */
#include "support/Fausse_centrale.h"
#include "support/Ecriture_fd.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pty.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "link/Code_connexion.h"

namespace {

// Sums the first n bytes modulo 256. A frame ends with the sum of all its earlier bytes; for
// example 01 04 00 sums to 05.
uint8_t Somme(const QByteArray& o, int n) {
  uint8_t s = 0;
  for (int i = 0; i < n; ++i) s = uint8_t(s + uint8_t(o[i]));
  return s;
}

}  // namespace

// Numbers 1 to 256 map to code 0x01 with sub-codes 0 to 255, and higher numbers map to code 0x21
// counting from 0. For example, 300 gives 0x21 with sub-code 43.
Fausse_centrale::Cible Fausse_centrale::Cible::Trame(Phase p, int numero) {
  Cible c;
  c.phase = p;
  if (numero <= 256) {
    c.code = 0x01;
    c.sous_code = numero - 1;
  } else {
    c.code = 0x21;
    c.sous_code = numero - 257;
  }
  return c;
}

int64_t Fausse_centrale::Maintenant_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Horloge::now().time_since_epoch())
      .count();
}

// The length byte counts the whole frame (code, length, sub-code, data and checksum), hence data
// size + 4. Trame(0x01, 0, {}) is 01 04 00 05.
QByteArray Fausse_centrale::Trame(uint8_t code, uint8_t sous_code, const QByteArray& donnees) {
  QByteArray t;
  t.append(char(code));
  t.append(char(donnees.size() + 4));
  t.append(char(sous_code));
  t.append(donnees);
  t.append(char(Somme(t, int(t.size()))));
  return t;
}

namespace {
// Lists every live central under its own mutex, because Toutes_au_repos reads across instances.
std::mutex Verrou_vivantes;
std::vector<const Fausse_centrale*> Vivantes;
}  // namespace

// Holds Verrou_vivantes and then each instance's verrou_ in turn. The constructor and the
// destructor take only the first lock, so the locks are always taken in one order.
bool Fausse_centrale::Toutes_au_repos() {
  std::lock_guard l(Verrou_vivantes);
  return std::all_of(Vivantes.begin(), Vivantes.end(),
                     [](const Fausse_centrale* f) { return f->Au_repos(); });
}

// Registers before the thread starts. bloc_1_ is the fixed 32-byte block 1, 8, 15, … that
// Reponse_exploitation serves, and the image starts filled from seed 1.
Fausse_centrale::Fausse_centrale() {
  {
    std::lock_guard l(Verrou_vivantes);
    Vivantes.push_back(this);
  }
  image_.resize(Taille_image);
  bloc_1_ = QByteArray(32, 0);
  for (int i = 0; i < 32; ++i) bloc_1_[i] = char(i * 7 + 1);
  Remplit_image(1);
  fd_reveil_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  fil_ = std::thread([this] { Boucle(); });
}

// Unregisters first, so Toutes_au_repos never reaches an instance being destroyed. It then joins
// the thread before closing the descriptors that thread polls.
Fausse_centrale::~Fausse_centrale() {
  {
    std::lock_guard l(Verrou_vivantes);
    Vivantes.erase(std::remove(Vivantes.begin(), Vivantes.end(), this), Vivantes.end());
  }
  arret_ = true;
  Reveille();
  if (fil_.joinable()) fil_.join();
  Ferme_client();
  for (int fd : {fd_ecoute_, fd_reveil_})
    if (fd >= 0) ::close(fd);
}

// A second call keeps the existing listener and returns true, whatever port it is given. Port 0
// lets the system pick, and Port() reports the result.
bool Fausse_centrale::Ecoute_tcp(uint16_t port) {
  std::lock_guard l(verrou_);
  if (fd_ecoute_ >= 0) return true;
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  int un = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &un, sizeof un);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(port);
  socklen_t la = sizeof a;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 4) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &la) != 0) {
    ::close(fd);
    return false;
  }
  port_ = ntohs(a.sin_port);
  fd_ecoute_ = fd;
  Reveille();
  return true;
}

uint16_t Fausse_centrale::Port() const {
  std::lock_guard l(verrou_);
  return port_;
}

// Raw mode makes the terminal layer pass every byte through unchanged. The slave is stored only
// after Nouveau_client, because Nouveau_client calls Ferme_client, which would close it.
bool Fausse_centrale::Ouvre_pty() {
  std::lock_guard l(verrou_);
  int maitre = -1, esclave = -1;
  if (::openpty(&maitre, &esclave, nullptr, nullptr, nullptr) != 0) return false;
  termios t{};
  ::tcgetattr(esclave, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(esclave, TCSANOW, &t);
  ::fcntl(maitre, F_SETFD, FD_CLOEXEC);
  ::fcntl(esclave, F_SETFD, FD_CLOEXEC);
  chemin_pty_ = QString::fromLocal8Bit(::ttyname(esclave));
  Nouveau_client(maitre);
  // Kept open so that the master never sees a hang-up when the program
  // closes its side.
  fd_esclave_ = esclave;
  Reveille();
  return true;
}

QString Fausse_centrale::Chemin_pty() const {
  std::lock_guard l(verrou_);
  return chemin_pty_;
}

// Takes ownership of fd, which is closed when another client arrives or the central is destroyed.
void Fausse_centrale::Attache(int fd) {
  std::lock_guard l(verrou_);
  Nouveau_client(fd);
  Reveille();
}

QByteArray Fausse_centrale::Image() const {
  std::lock_guard l(verrou_);
  return image_;
}

// Truncates or zero-pads the image to exactly Taille_image bytes.
void Fausse_centrale::Ecrit_image(const QByteArray& image) {
  std::lock_guard l(verrou_);
  image_ = image.left(Taille_image);
  image_.resize(Taille_image);
}

// Fills the image with the top byte of each step of a linear congruential sequence, so the same
// seed always gives the same image.
void Fausse_centrale::Remplit_image(uint32_t graine) {
  std::lock_guard l(verrou_);
  uint32_t x = graine * 2654435761u + 1;
  for (int i = 0; i < Taille_image; ++i) {
    x = x * 1664525u + 1013904223u;
    image_[i] = char(x >> 24);
  }
}

// Packs five decimal digits: the first gets a byte of its own, and the rest go two per byte as
// nibbles. "12345" gives 01 23 45; missing digits and non-digits count as 0.
void Fausse_centrale::Regle_code(const QString& cinq_chiffres) {
  std::lock_guard l(verrou_);
  uint8_t c[5] = {};
  for (int k = 0; k < 5 && k < cinq_chiffres.size(); ++k) {
    const int v = cinq_chiffres[k].digitValue();
    c[k] = uint8_t(v < 0 ? 0 : v);
  }
  code_[0] = c[0];
  code_[1] = uint8_t((c[1] << 4) | c[2]);
  code_[2] = uint8_t((c[3] << 4) | c[4]);
}

// At 9600 bauds a byte lasts 10 × 10⁹ / 9600 = 1041666 ns; 0 or less turns pacing off.
void Fausse_centrale::Regle_debit(int bauds) {
  std::lock_guard l(verrou_);
  // 10 bits a byte on the line (start, 8 data, stop).
  duree_octet_ns_ = bauds > 0 ? int64_t(10) * 1000000000 / bauds : 0;
}

// Traite_trame tries rules in the order they were added, and the first match with uses left wins.
void Fausse_centrale::Ajoute_defaut(const Cible& cible, const Defaut& defaut, int fois) {
  std::lock_guard l(verrou_);
  regles_.push_back({cible, defaut, fois});
}

// Unsolicited bytes go behind any pending output; they do not replace derniere_reponse_, which a
// 0x04 repeat request sends again.
void Fausse_centrale::Envoie(const QByteArray& octets) {
  std::lock_guard l(verrou_);
  Repond(octets, Horloge::now());
  Reveille();
}

// The cut is queued behind pending output, so bytes already queued still go out before the client
// is closed.
void Fausse_centrale::Coupe() {
  std::lock_guard l(verrou_);
  Sortie s;
  s.t = Horloge::now();
  s.coupure = true;
  sorties_.push_back(s);
  Reveille();
}

std::vector<Fausse_centrale::Echange> Fausse_centrale::Journal() const {
  std::lock_guard l(verrou_);
  return journal_;
}

std::vector<QByteArray> Fausse_centrale::Recus() const {
  std::lock_guard l(verrou_);
  std::vector<QByteArray> r;
  for (const Echange& e : journal_)
    if (e.recu && e.valide) r.push_back(e.octets);
  return r;
}

int Fausse_centrale::Nb_connexions() const {
  std::lock_guard l(verrou_);
  return nb_connexions_;
}

bool Fausse_centrale::Client_connecte() const {
  std::lock_guard l(verrou_);
  return fd_client_ >= 0;
}

// The central is idle when nothing is buffered or queued and the kernel holds no unread bytes from
// the client. FIONREAD counts bytes the program wrote but this thread has not yet read; an ioctl
// failure counts as idle.
bool Fausse_centrale::Au_repos() const {
  std::lock_guard l(verrou_);
  if (!entree_.isEmpty() || !sorties_.empty()) return false;
  int n = 0;
  return fd_client_ < 0 || ::ioctl(fd_client_, FIONREAD, &n) != 0 || n == 0;
}

bool Fausse_centrale::Session_ouverte() const {
  std::lock_guard l(verrou_);
  return session_;
}

int Fausse_centrale::Nb_fins() const {
  std::lock_guard l(verrou_);
  return nb_fins_;
}

// Only a 4-byte request (no data) with sub-code 0 gets an answer: bloc_1_ as frame 0xC1, sub-code
// 1. Anything else gets an empty answer, which Repond does not send.
QByteArray Fausse_centrale::Reponse_exploitation(const QByteArray& requete) {
  if (requete.size() == 4 && uint8_t(requete[2]) == 0) return Trame(0xC1, 1, bloc_1_);
  return {};
}

// --- Thread ---

void Fausse_centrale::Reveille() {
  const uint64_t un = 1;
  if (fd_reveil_ >= 0) (void)!::write(fd_reveil_, &un, sizeof un);
}

// Closes any previous client first, then resets the session and buffers. occupe_jusqu_a_ is
// cleared so the old client's pacing does not hold back the new one.
void Fausse_centrale::Nouveau_client(int fd) {
  Ferme_client();
  fd_client_ = fd;
  ++nb_connexions_;
  session_ = false;
  entree_.clear();
  arrivees_.clear();
  sorties_.clear();
  occupe_jusqu_a_ = {};
}

void Fausse_centrale::Ferme_client() {
  if (fd_client_ >= 0) ::close(fd_client_);
  if (fd_esclave_ >= 0) ::close(fd_esclave_);
  fd_client_ = fd_esclave_ = -1;
  session_ = false;
  entree_.clear();
  arrivees_.clear();
  sorties_.clear();
}

// Gives the earliest time the loop must look again: the next queued output, the end of a busy
// period, or the arrival of the head frame's last byte, and never more than 1 s away. For example,
// with a head of 01 24 and 10 bytes known, l = clamp(36, 1, 10) = 10, so the loop waits for the
// tenth arrival.
Fausse_centrale::Horloge::time_point Fausse_centrale::Prochain_reveil(
    Horloge::time_point maintenant) const {
  auto t = maintenant + std::chrono::seconds(1);
  if (!sorties_.empty()) t = std::min(t, sorties_.front().t);
  if (!entree_.isEmpty()) {
    if (occupe_jusqu_a_ > maintenant) t = std::min(t, occupe_jusqu_a_);
    if (!arrivees_.empty()) {
      // The frame at the head is complete once its last byte arrived.
      const int l =
          (uint8_t(entree_[0]) == 0x0A || uint8_t(entree_[0]) == 0x04 || entree_.size() < 2)
              ? 1
              : std::clamp<int>(uint8_t(entree_[1]), 1, int(arrivees_.size()));
      const auto a = arrivees_[size_t(std::min<int>(l, int(arrivees_.size())) - 1)];
      if (a > maintenant) t = std::min(t, a);
    }
  }
  return t;
}

// The descriptors and the timeout are read under the lock. The lock is released for ppoll so that
// public methods can run meanwhile.
void Fausse_centrale::Boucle() {
  while (!arret_) {
    pollfd fds[3];
    int n = 0;
    timespec attente{};
    {
      std::lock_guard l(verrou_);
      fds[n++] = {fd_reveil_, POLLIN, 0};
      if (fd_ecoute_ >= 0) fds[n++] = {fd_ecoute_, POLLIN, 0};
      if (fd_client_ >= 0) fds[n++] = {fd_client_, POLLIN, 0};
      const auto maintenant = Horloge::now();
      const auto dt = std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::nanoseconds>(
                                               Prochain_reveil(maintenant) - maintenant)
                                               .count());
      attente.tv_sec = time_t(dt / 1000000000);
      attente.tv_nsec = long(dt % 1000000000);
      // A paced line keeps its time to the microsecond: the thread looks
      // again at once instead of sleeping (bench only).
      if (duree_octet_ns_ > 0) attente = {};
    }
    // When a zero-timeout poll finds nothing, sched_yield gives up the processor, so a paced
    // line's busy loop leaves room for other threads.
    if (::ppoll(fds, nfds_t(n), &attente, nullptr) == 0 && attente.tv_sec == 0 &&
        attente.tv_nsec == 0)
      ::sched_yield();
    if (arret_) break;
    std::lock_guard l(verrou_);
    for (int i = 0; i < n; ++i) {
      if (!fds[i].revents) continue;
      if (fds[i].fd == fd_reveil_) {
        uint64_t v;
        // Reads until the non-blocking eventfd is empty.
        while (::read(fd_reveil_, &v, sizeof v) > 0) {
        }
      } else if (fds[i].fd == fd_ecoute_) {
        const int c = ::accept4(fd_ecoute_, nullptr, nullptr, SOCK_CLOEXEC);
        if (c >= 0) {
          int un = 1;
          ::setsockopt(c, IPPROTO_TCP, TCP_NODELAY, &un, sizeof un);
          Nouveau_client(c);
        }
      } else if (fds[i].fd == fd_client_) {
        Recoit();
      }
    }
    // Due outputs are written first, then input frames are handled (they may queue answers due
    // now), then outputs are written again so those answers go out on this pass.
    Traite_sorties(Horloge::now());
    Traite_entree(Horloge::now());
    Traite_sorties(Horloge::now());
  }
}

// A read of 0 (hang-up) or a hard error closes the client. With pacing, each byte counts as
// arriving one byte time after the previous one and never before it was read. For example, at 9600
// bauds on an idle line, 3 bytes read at T arrive at T + 1.04, T + 2.08 and T + 3.12 ms.
void Fausse_centrale::Recoit() {
  char tampon[4096];
  const ssize_t n = ::read(fd_client_, tampon, sizeof tampon);
  if (n <= 0) {
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    Ferme_client();
    return;
  }
  // Taken once the bytes are read: never before the program wrote them.
  const auto maintenant = Horloge::now();
  for (ssize_t i = 0; i < n; ++i) {
    auto a = maintenant;
    if (duree_octet_ns_ > 0) {
      a = std::max(derniere_arrivee_, maintenant) + std::chrono::nanoseconds(duree_octet_ns_);
      derniere_arrivee_ = a;
    }
    entree_.append(tampon[i]);
    arrivees_.push_back(a);
  }
}

// Takes frames one at a time, only once the line is free (occupe_jusqu_a_) and the frame's last
// byte has arrived. The second byte gives the total length, valid from 4 to 36.
void Fausse_centrale::Traite_entree(Horloge::time_point maintenant) {
  while (!entree_.isEmpty() && fd_client_ >= 0) {
    if (occupe_jusqu_a_ > maintenant) return;
    const uint8_t b0 = uint8_t(entree_[0]);
    int l = 1;
    if (b0 != 0x0A && b0 != 0x04) {
      if (entree_.size() < 2) return;
      l = uint8_t(entree_[1]);
      if (l < 4 || l > 36) {
        // Not a frame: everything pending is dropped and a repeat asked.
        Journalise(true, maintenant, entree_, false);
        entree_.clear();
        arrivees_.clear();
        Repond(QByteArray(1, char(0x04)), maintenant);
        return;
      }
      if (entree_.size() < l) return;
    }
    const auto arrivee = arrivees_[size_t(l - 1)];
    if (arrivee > maintenant) return;
    const QByteArray trame = entree_.left(l);
    entree_.remove(0, l);
    arrivees_.erase(arrivees_.begin(), arrivees_.begin() + l);
    Traite_trame(trame, arrivee);
  }
}

// A cut stops the pass, and Ferme_client clears whatever is left. Outputs for a client that has
// gone are still dequeued. A paced answer is logged once, whole, on its last byte.
void Fausse_centrale::Traite_sorties(Horloge::time_point maintenant) {
  while (!sorties_.empty() && sorties_.front().t <= maintenant) {
    Sortie s = sorties_.front();
    sorties_.pop_front();
    if (s.coupure) {
      Ferme_client();
      return;
    }
    if (fd_client_ < 0) continue;
    // Logged with the time before the write: the program cannot have read
    // the bytes earlier, whatever delays this thread afterwards.
    const auto t = Horloge::now();
    Ecrit_tout(fd_client_, s.octets);
    if (!s.journal.isEmpty()) Journalise(false, t, s.journal, true);
  }
}

void Fausse_centrale::Journalise(bool recu, Horloge::time_point t, const QByteArray& octets,
                                 bool valide) {
  Echange e;
  e.recu = recu;
  e.t_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
  e.octets = octets;
  e.valide = valide;
  journal_.push_back(e);
}

// Outputs never overtake one another: each starts no earlier than the last one queued. Paced
// example: 3 bytes from start S go at S + 1.04, S + 2.08 and S + 3.12 ms, and occupe_jusqu_a_
// becomes the last time, so input waits until the answer is fully out. Unpaced, occupe_jusqu_a_ =
// debut, so a delayed answer also holds incoming frames.
void Fausse_centrale::Repond(const QByteArray& octets, Horloge::time_point maintenant,
                             int delai_ms) {
  if (octets.isEmpty()) return;
  auto debut = maintenant + std::chrono::milliseconds(delai_ms);
  if (!sorties_.empty()) debut = std::max(debut, sorties_.back().t);
  if (duree_octet_ns_ > 0) {
    // One byte at a time, handed over once the line would have carried it.
    for (int k = 0; k < octets.size(); ++k) {
      Sortie s;
      s.t = debut + std::chrono::nanoseconds(duree_octet_ns_ * (k + 1));
      s.octets = octets.mid(k, 1);
      if (k == octets.size() - 1) s.journal = octets;
      sorties_.push_back(s);
    }
    occupe_jusqu_a_ = sorties_.back().t;
  } else {
    Sortie s;
    s.t = debut;
    s.octets = octets;
    s.journal = octets;
    sorties_.push_back(s);
    occupe_jusqu_a_ = debut;
  }
}

void Fausse_centrale::Traite_trame(const QByteArray& trame, Horloge::time_point t) {
  // Never answers before the frame's arrival stamp.
  const auto maintenant = std::max(t, Horloge::now());
  if (trame.size() == 1) {
    Journalise(true, t, trame, true);
    // 0x0A ends the session and counts a finish; the other single byte, 0x04, sends the last
    // answer again.
    if (uint8_t(trame[0]) == 0x0A) {
      ++nb_fins_;
      session_ = false;
    } else {
      Repond(derniere_reponse_, maintenant);
    }
    return;
  }
  const int l = int(trame.size());
  if (Somme(trame, l - 1) != uint8_t(trame[l - 1])) {
    Journalise(true, t, trame, false);
    Repond(QByteArray(1, char(0x04)), maintenant);
    return;
  }
  Journalise(true, t, trame, true);
  const uint8_t code = uint8_t(trame[0]);
  const uint8_t sous = uint8_t(trame[2]);
  const QByteArray donnees = trame.mid(3, l - 4);

  Phase phase = Phase::Toute;
  // Any frame that no branch claims gets the single byte 0x04.
  QByteArray reponse(1, char(0x04));
  // What a genuine answer also does to the central's state.
  enum class Effet { Aucun, Session, Stocke } effet = Effet::Aucun;
  // A connection frame is 36 bytes with code 0x01 and sub-code 0. It is accepted when no session
  // is open, or when its data repeats the last accepted connection exactly. The code extracted
  // from its data must equal code_: the answer 0x00 opens the session, and 0x05 refuses it.
  if (code == 0x01 && sous == 0 && l == 36 && (!session_ || donnees == derniere_connexion_)) {
    phase = Phase::Connexion;
    uint8_t lu[3];
    const bool bon = Extrait_code(reinterpret_cast<const uint8_t*>(donnees.constData()), lu) &&
                     std::memcmp(lu, code_, 3) == 0;
    reponse = QByteArray(1, char(bon ? 0x00 : 0x05));
    if (bon) effet = Effet::Session;
  } else if ((code == 0x01 || code == 0x21) && l == 36 && session_) {
    phase = Phase::Transmission;
    reponse = QByteArray(1, char(0x00));
    effet = Effet::Stocke;
  } else if ((code == 0x01 || code == 0x21) && l == 4 && session_) {
    phase = Phase::Acquisition;
    // A 4-byte read request gets code | 0x80 with 32 image bytes; 0x01 sub-code 5 returns bytes
    // 160 to 191. Past the end of the image the answer stays 0x04.
    const int offset = (code == 0x01 ? 0 : 8192) + 32 * sous;
    if (offset + 32 <= Taille_image)
      reponse = Trame(uint8_t(code | 0x80), sous, image_.mid(offset, 32));
  } else if (code == 0x41 && session_) {
    phase = Phase::Exploitation;
    reponse = Reponse_exploitation(trame);
  }

  // The effect is deferred so that Silence, Coupure, Octet, Parasites and the content faults leave
  // the session and the image untouched, while Retard and Coupee apply it as a genuine answer
  // would.
  auto applique_effet = [&] {
    if (effet == Effet::Session) {
      session_ = true;
      derniere_connexion_ = donnees;
    } else if (effet == Effet::Stocke) {
      const int offset = (code == 0x01 ? 0 : 8192) + 32 * sous;
      for (int i = 0; i < 32 && offset + i < Taille_image; ++i) image_[offset + i] = donnees[i];
    }
  };

  // A negative code or sub-code in a Cible matches any value, and Phase::Toute matches every
  // phase.
  Regle* regle = nullptr;
  for (Regle& r : regles_) {
    if (r.restant <= 0) continue;
    if (r.cible.phase != Phase::Toute && r.cible.phase != phase) continue;
    if (r.cible.code >= 0 && r.cible.code != code) continue;
    if (r.cible.sous_code >= 0 && r.cible.sous_code != sous) continue;
    regle = &r;
    break;
  }
  if (!regle) {
    applique_effet();
    // An empty answer keeps the previous derniere_reponse_ for a repeat request.
    if (!reponse.isEmpty()) derniere_reponse_ = reponse;
    Repond(reponse, maintenant);
    return;
  }
  --regle->restant;
  const Defaut d = regle->defaut;
  using G = Defaut::Genre;
  // Recomputes the checksum so that only the intended field is wrong.
  auto refait = [](QByteArray r) {
    r[r.size() - 1] = char(Somme(r, int(r.size()) - 1));
    return r;
  };
  switch (d.genre) {
    case G::Silence:
      return;
    case G::Coupure: {
      Sortie s;
      s.t = maintenant;
      s.coupure = true;
      sorties_.push_back(s);
      return;
    }
    case G::Octet:
      Repond(QByteArray(1, char(d.valeur)), maintenant);
      return;
    case G::Parasites: {
      // Sends valeur bytes (at least 1): 0x55 first, then bytes from alea_, whose sequence carries
      // on across calls.
      QByteArray p(std::max(1, d.valeur), 0);
      p[0] = char(0x55);
      for (int i = 1; i < p.size(); ++i) {
        alea_ = alea_ * 1103515245u + 12345u;
        p[i] = char(alea_ >> 16);
      }
      Repond(p, maintenant);
      return;
    }
    case G::Retard:
      applique_effet();
      derniere_reponse_ = reponse;
      Repond(reponse, maintenant, d.ms);
      return;
    case G::Coupee: {
      applique_effet();
      derniere_reponse_ = reponse;
      // Example: a 36-byte answer with valeur 10 sends 10 bytes now and the other 26 after d.ms;
      // Repond's ordering keeps the rest behind the first part.
      const int k = std::clamp(d.valeur, 1, int(reponse.size()));
      Repond(reponse.left(k), maintenant);
      Repond(reponse.mid(k), maintenant, d.ms);
      return;
    }
    default:
      break;
  }
  // Faults of a frame's content; a single-byte answer becomes a wrong byte.
  if (reponse.size() < 4) {
    Repond(QByteArray(1, char(0x55)), maintenant);
    return;
  }
  QByteArray r = reponse;
  switch (d.genre) {
    case G::Mauvaise_somme:
      r[r.size() - 1] = char(uint8_t(r[r.size() - 1]) + 1);
      break;
    // The data is padded or cut to valeur − 4 bytes. Valeur 20 yields a well-summed 20-byte frame
    // where 36 bytes were expected; below 4, the frame is 4 bytes but its length byte says valeur.
    case G::Mauvaise_longueur: {
      QByteArray donnees_r = r.mid(3, r.size() - 4);
      donnees_r.resize(std::max(0, d.valeur - 4), 0);
      r = Trame(uint8_t(r[0]), uint8_t(r[2]), donnees_r);
      r[1] = char(d.valeur);
      r = refait(r);
      break;
    }
    // The code byte becomes valeur and the checksum is recomputed.
    case G::Mauvais_code:
      r[0] = char(d.valeur);
      r = refait(r);
      break;
    // The sub-code goes up by one and the checksum is recomputed.
    case G::Mauvais_sous_code:
      r[2] = char(uint8_t(r[2]) + 1);
      r = refait(r);
      break;
    default:
      break;
  }
  Repond(r, maintenant);
}
