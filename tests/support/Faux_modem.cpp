/*
 * Runs the fake modem's one thread: a poll loop over a wakeup eventfd, the pty master the program
 * talks to, and the relay socket to the fake central, with all state changed under the recursive
 * lock. Bytes from the program go through Entree, which in command modes builds lines for Commande
 * and in data mode relays them, holding back "+++" until the guard silence decides. A dial arms a
 * deadline; when it falls due, Resultat either connects through a socketpair handed to the central
 * or ends the call with the scripted result. Answers pass through Repond, written at once or
 * queued in dues_ so that delayed answers keep their order.
 */
#include "support/Faux_modem.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "support/Ecriture_fd.h"
#include "support/Fausse_centrale.h"

int64_t Faux_modem::Maintenant_ns() { return Fausse_centrale::Maintenant_ns(); }

Faux_modem::Faux_modem() {
  // Made before the thread starts, because Boucle polls fd_reveil_ from its first pass.
  fd_reveil_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  fil_ = std::thread([this] { Boucle(); });
}

Faux_modem::~Faux_modem() {
  // The wakeup makes poll return now instead of after up to a second; descriptors are closed only
  // after the join, so the thread never polls a closed one.
  arret_ = true;
  Reveille();
  if (fil_.joinable()) fil_.join();
  for (int fd : {fd_relais_, fd_maitre_, fd_esclave_, fd_reveil_})
    if (fd >= 0) ::close(fd);
}

bool Faux_modem::Ouvre() {
  std::lock_guard l(verrou_);
  int maitre = -1, esclave = -1;
  // The slave is put in raw mode so the terminal layer neither echoes nor translates bytes such as
  // '\r' between the program and the master.
  if (::openpty(&maitre, &esclave, nullptr, nullptr, nullptr) != 0) return false;
  termios t{};
  ::tcgetattr(esclave, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(esclave, TCSANOW, &t);
  ::fcntl(maitre, F_SETFD, FD_CLOEXEC);
  ::fcntl(esclave, F_SETFD, FD_CLOEXEC);
  chemin_ = QString::fromLocal8Bit(::ttyname(esclave));
  fd_maitre_ = maitre;
  // Kept open: the master then never sees a hang-up when the program closes
  // the device.
  fd_esclave_ = esclave;
  // The loop builds its poll set each pass; waking it makes the next pass include the new master.
  Reveille();
  return true;
}

QString Faux_modem::Chemin() const {
  std::lock_guard l(verrou_);
  return chemin_;
}

void Faux_modem::Relie(Fausse_centrale* centrale) {
  std::lock_guard l(verrou_);
  centrale_ = centrale;
}

void Faux_modem::Ajoute_appel(Issue issue, int delai_ms) {
  std::lock_guard l(verrou_);
  scripts_.push_back({issue, delai_ms});
}

void Faux_modem::Regle_muet(bool muet) {
  std::lock_guard l(verrou_);
  muet_ = muet;
}

void Faux_modem::Regle_garde(int ms) {
  std::lock_guard l(verrou_);
  garde_ = std::chrono::milliseconds(ms);
}

void Faux_modem::Regle_retard(int ms) {
  std::lock_guard l(verrou_);
  retard_ = std::chrono::milliseconds(ms);
}

void Faux_modem::Ignore_echappements(int n) {
  std::lock_guard l(verrou_);
  echappements_ignores_ = n;
}

void Faux_modem::Debranche() {
  std::lock_guard l(verrou_);
  // Both ends go: the program's side reads an error.
  Fin_appel(Horloge::now(), nullptr);
  for (int* fd : {&fd_maitre_, &fd_esclave_}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
  // Queued answers are dropped, since there is no master left to write them to.
  dues_.clear();
  Reveille();
}

std::vector<Faux_modem::Evenement> Faux_modem::Journal() const {
  std::lock_guard l(verrou_);
  return journal_;
}

int64_t Faux_modem::Instant(const QString& debut, int n) const {
  std::lock_guard l(verrou_);
  for (const Evenement& e : journal_)
    if (e.texte.startsWith(debut) && n-- == 0) return e.t_ns;
  return -1;
}

int Faux_modem::Nb(const QString& debut) const {
  std::lock_guard l(verrou_);
  return int(std::count_if(journal_.begin(), journal_.end(),
                           [&](const Evenement& e) { return e.texte.startsWith(debut); }));
}

QStringList Faux_modem::Numeros() const {
  std::lock_guard l(verrou_);
  return numeros_;
}

bool Faux_modem::En_ligne() const {
  std::lock_guard l(verrou_);
  return mode_ != Mode::Repos;
}

bool Faux_modem::En_donnees() const {
  std::lock_guard l(verrou_);
  return mode_ == Mode::Donnees;
}

// --- Thread ---

void Faux_modem::Reveille() {
  const uint64_t un = 1;
  // Adding 1 to the eventfd counter makes it readable; the loop drains it.
  if (fd_reveil_ >= 0) (void)!::write(fd_reveil_, &un, sizeof un);
}

void Faux_modem::Boucle() {
  while (!arret_) {
    pollfd fds[3];
    int n = 0;
    int attente_ms = 1000;
    {
      std::lock_guard l(verrou_);
      fds[n++] = {fd_reveil_, POLLIN, 0};
      if (fd_maitre_ >= 0) fds[n++] = {fd_maitre_, POLLIN, 0};
      if (fd_relais_ >= 0) fds[n++] = {fd_relais_, POLLIN, 0};
      const auto maintenant = Horloge::now();
      // The wait is the earliest of one second, the dial deadline, the end of the guard after
      // "+++", and the first queued answer.
      auto prochain = maintenant + std::chrono::seconds(1);
      if (echeance_armee_) prochain = std::min(prochain, echeance_);
      if (plus_.size() == 3) prochain = std::min(prochain, t_plus_ + garde_);
      if (!dues_.empty()) prochain = std::min(prochain, dues_.front().first);
      // duration_cast truncates, so 1 ms is added to wake after the deadline, not just before: 4.7
      // ms left gives a 5 ms wait.
      attente_ms = int(std::max<int64_t>(
          0, std::chrono::duration_cast<std::chrono::milliseconds>(prochain - maintenant).count() +
                 1));
    }
    ::poll(fds, nfds_t(n), attente_ms);
    if (arret_) break;
    std::lock_guard l(verrou_);
    for (int i = 0; i < n; ++i) {
      if (!fds[i].revents) continue;
      char tampon[4096];
      if (fds[i].fd == fd_reveil_) {
        uint64_t v;
        // The eventfd is non-blocking: reads stop when it is empty.
        while (::read(fd_reveil_, &v, sizeof v) > 0) {
        }
      } else if (fds[i].fd == fd_maitre_) {
        const ssize_t k = ::read(fd_maitre_, tampon, sizeof tampon);
        // Timed once read: never before the program wrote them.
        if (k > 0) Entree(tampon, int(k), Horloge::now());
      } else if (fds[i].fd == fd_relais_) {
        const ssize_t k = ::read(fd_relais_, tampon, sizeof tampon);
        if (k > 0) {
          // Bytes from the central reach the program only in data mode; in online command mode
          // they are read and discarded.
          if (mode_ == Mode::Donnees) Ecrit_tout(fd_maitre_, QByteArray(tampon, int(k)));
        } else if (k == 0 || (errno != EINTR && errno != EAGAIN)) {
          // The far end hung up.
          const bool en_donnees = mode_ == Mode::Donnees;
          Fin_appel(Horloge::now(), "NO CARRIER");
          // en_donnees is taken before Fin_appel resets the mode: the program gets "NO CARRIER"
          // only if it was in data mode, though the log gets it either way.
          if (en_donnees) Repond("NO CARRIER");
        }
      }
    }
    const auto t = Horloge::now();
    if (echeance_armee_ && t >= echeance_) Resultat(t);
    // Three '+' and then the guard without input: any other byte arriving in time flushes them as
    // data in Entree first.
    if (mode_ == Mode::Donnees && plus_.size() == 3 && t - t_plus_ >= garde_) {
      if (echappements_ignores_ > 0) {
        // Not taken: the three characters were data after all.
        --echappements_ignores_;
        Note(t, QStringLiteral("+++ ignoré"));
        // std::exchange empties plus_ and relays the three held characters.
        Relaie(std::exchange(plus_, QByteArray()));
      } else {
        // "+++" then silence: command mode, the call still up.
        plus_.clear();
        mode_ = Mode::Commande_en_ligne;
        Note(t, QStringLiteral("+++"));
        Repond("OK");
      }
    }
    // Also writes answers Repond queued during this pass with no delay, behind earlier ones.
    Ecrit_dues(Horloge::now());
  }
}

void Faux_modem::Ecrit_dues(Horloge::time_point t) {
  // Written in queue order, stopping at the first one not yet due.
  while (!dues_.empty() && dues_.front().first <= t) {
    if (fd_maitre_ >= 0) Ecrit_tout(fd_maitre_, dues_.front().second);
    dues_.pop_front();
  }
}

void Faux_modem::Entree(const char* octets, int n, Horloge::time_point t) {
  // A mute modem drops every byte: no echo, no command, no relay even in a call.
  if (muet_) return;
  for (int i = 0; i < n; ++i) {
    const char c = octets[i];
    switch (mode_) {
      case Mode::Donnees: {
        // Only the first '+' needs silence before it: after "a" with no pause, "+++" is relayed as
        // data. Bytes of one read share one time, so only the first of them can follow a silence.
        const bool silence = t - derniere_entree_ >= garde_;
        derniere_entree_ = t;
        if (c == '+' && plus_.size() < 3 && (!plus_.isEmpty() || silence)) {
          plus_.append(c);
          if (plus_.size() == 3) t_plus_ = t;
          continue;
        }
        // A non-'+' byte, or a fourth '+', sends the held '+' characters ahead of it.
        QByteArray o = plus_;
        plus_.clear();
        o.append(c);
        Relaie(o);
        continue;
      }
      case Mode::Numerotation:
        // Any character ends the dial.
        echeance_armee_ = false;
        Note(t, QStringLiteral("abandon"));
        Fin_appel(t, nullptr);
        Repond("NO CARRIER");
        continue;
      case Mode::Repos:
      case Mode::Commande_en_ligne:
        if (echo_) Ecrit_tout(fd_maitre_, QByteArray(1, c));
        if (c == '\r') {
          const QByteArray ligne = ligne_.trimmed();
          ligne_.clear();
          // A line ends at '\r' and is trimmed; '\n' is ignored and characters past 256 are
          // dropped.
          if (!ligne.isEmpty()) Commande(ligne, t);
        } else if (c != '\n' && ligne_.size() < 256) {
          ligne_.append(c);
        }
        continue;
    }
  }
}

void Faux_modem::Commande(const QByteArray& ligne, Horloge::time_point t) {
  const QByteArray l = ligne.toUpper();
  // Lines not starting with "AT" are ignored, not logged and not answered.
  if (!l.startsWith("AT")) return;
  Note(t, QString::fromLatin1(l));
  const QByteArray reste = l.mid(2);
  if (reste.startsWith('D')) {
    // A dial is accepted only when idle; while dialling or in a call it gets "ERROR".
    if (mode_ != Mode::Repos) {
      Repond("ERROR");
      return;
    }
    numeros_.append(QString::fromLatin1(reste.mid(1)));
    // With no script queued, the dial connects with no delay.
    const Script s = scripts_.empty() ? Script{Issue::Connexion, 0} : scripts_.front();
    if (!scripts_.empty()) scripts_.pop_front();
    mode_ = Mode::Numerotation;
    issue_ = s.issue;
    // Sans_reponse arms no deadline: the dial lasts until a character or a hang-up ends it.
    echeance_armee_ = s.issue != Issue::Sans_reponse;
    echeance_ = t + std::chrono::milliseconds(s.delai_ms);
    return;
  }
  // Each letter is scanned: "E" followed by '1' turns echo on, anything else (or nothing, read as
  // '0') off; "Z" turns it on; "H" hangs up if a dial or call is up. "ATE0H" both silences echo
  // and hangs up, then gets "OK".
  for (int i = 0; i < reste.size(); ++i) {
    const char c = reste[i];
    const char suivant = i + 1 < reste.size() ? reste[i + 1] : '0';
    if (c == 'E') {
      echo_ = suivant == '1';
    } else if (c == 'Z') {
      echo_ = true;
    } else if (c == 'H' && mode_ != Mode::Repos) {
      Fin_appel(t, nullptr);
    }
  }
  Repond("OK");
}

void Faux_modem::Resultat(Horloge::time_point t) {
  echeance_armee_ = false;
  // Only a dial still in progress gets a result.
  if (mode_ != Mode::Numerotation) return;
  switch (issue_) {
    case Issue::Connexion: {
      int paire[2];
      // No linked central, or no socketpair, turns a scripted connection into "NO CARRIER".
      if (!centrale_ || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paire) != 0) {
        Fin_appel(t, "NO CARRIER");
        Repond("NO CARRIER");
        return;
      }
      fd_relais_ = paire[0];
      centrale_->Attache(paire[1]);
      mode_ = Mode::Donnees;
      // The guard silence before "+++" is counted from the connection.
      derniere_entree_ = t;
      plus_.clear();
      Note(t, QStringLiteral("CONNECT"));
      Repond("CONNECT 9600");
      return;
    }
    case Issue::Occupe:
      Fin_appel(t, "BUSY");
      Repond("BUSY");
      return;
    case Issue::Pas_de_porteuse:
      Fin_appel(t, "NO CARRIER");
      Repond("NO CARRIER");
      return;
    case Issue::Erreur:
      Fin_appel(t, "ERROR");
      Repond("ERROR");
      return;
    case Issue::Pas_de_reponse:
      Fin_appel(t, "NO ANSWER");
      Repond("NO ANSWER");
      return;
    case Issue::Pas_de_tonalite:
      Fin_appel(t, "NO DIALTONE");
      Repond("NO DIALTONE");
      return;
    case Issue::Sans_reponse:
      return;
  }
}

void Faux_modem::Fin_appel(Horloge::time_point t, const char* texte) {
  if (texte) Note(t, QString::fromLatin1(texte));
  if (mode_ != Mode::Repos) Note(t, QStringLiteral("raccroche"));
  if (fd_relais_ >= 0) ::close(fd_relais_);
  fd_relais_ = -1;
  mode_ = Mode::Repos;
  echeance_armee_ = false;
  plus_.clear();
  ligne_.clear();
}

void Faux_modem::Relaie(const QByteArray& octets) {
  if (fd_relais_ >= 0) Ecrit_tout(fd_relais_, octets);
}

void Faux_modem::Repond(const QByteArray& resultat) {
  // Results are framed by CR LF on both sides: "OK" goes out as "\r\nOK\r\n".
  const QByteArray octets = "\r\n" + resultat + "\r\n";
  // Once anything is queued, later answers queue too, even with no delay, so they cannot overtake
  // an earlier delayed one.
  if (retard_.count() > 0 || !dues_.empty()) {
    dues_.emplace_back(Horloge::now() + retard_, octets);
    Reveille();
    return;
  }
  if (fd_maitre_ >= 0) Ecrit_tout(fd_maitre_, octets);
}

void Faux_modem::Note(Horloge::time_point t, const QString& texte) {
  Evenement e;
  e.t_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
  e.texte = texte;
  journal_.push_back(e);
}
