#include "support/Repondeur_decouverte.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Binds a datagram socket to `adresse` (host order) and `port`. With port 0 the system picks the
// port, which getsockname reads back into `port_choisi`. Returns -1 on any failure, closing the
// socket first.
int Socket_udp(uint32_t adresse, uint16_t port, uint16_t* port_choisi) {
  int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(adresse);
  a.sin_port = htons(port);
  socklen_t la = sizeof a;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &la) != 0) {
    ::close(fd);
    return -1;
  }
  if (port_choisi) *port_choisi = ntohs(a.sin_port);
  return fd;
}

}  // namespace

Repondeur_decouverte::Repondeur_decouverte(int nb_reponses) {
  fd_ = Socket_udp(INADDR_LOOPBACK, 0, &port_);
  for (int i = 0; i < nb_reponses; ++i) {
    // 127 in the top byte plus 10 + i, e.g. i = 2 gives 127.0.0.12. A source that cannot bind is
    // skipped, so Adresses lists only the sockets that will answer.
    const uint32_t adresse = (127u << 24) | uint32_t(10 + i);
    const int s = Socket_udp(adresse, 0, nullptr);
    if (s < 0) continue;
    sources_.push_back(s);
    adresses_.append(QStringLiteral("127.0.0.%1").arg(10 + i));
  }
  // The eventfd is the wake-up for poll. Without it, the destructor would wait up to the 1000 ms
  // poll time-out before the thread sees arret_.
  fd_reveil_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  fil_ = std::thread([this] { Boucle(); });
}

Repondeur_decouverte::~Repondeur_decouverte() {
  // The flag is set before the wake-up, so the thread finds it set when poll returns.
  arret_ = true;
  const uint64_t un = 1;
  (void)!::write(fd_reveil_, &un, sizeof un);
  if (fil_.joinable()) fil_.join();
  for (int s : sources_) ::close(s);
  for (int fd : {fd_, fd_reveil_})
    if (fd >= 0) ::close(fd);
}

int Repondeur_decouverte::Nb_requetes() const {
  std::lock_guard l(verrou_);
  return nb_requetes_;
}

int Repondeur_decouverte::Nb_servies() const {
  std::lock_guard l(verrou_);
  return nb_servies_;
}

QByteArray Repondeur_decouverte::Derniere_requete() const {
  std::lock_guard l(verrou_);
  return derniere_;
}

QStringList Repondeur_decouverte::Adresses() const { return adresses_; }

void Repondeur_decouverte::Boucle() {
  // If the listening socket could not be made, the thread ends at once and Pret reports false.
  while (!arret_ && fd_ >= 0) {
    pollfd fds[2] = {{fd_reveil_, POLLIN, 0}, {fd_, POLLIN, 0}};
    // Time-out, error or wake-up: loop back to test the stop flag.
    if (::poll(fds, 2, 1000) <= 0 || arret_) continue;
    if (!(fds[1].revents & POLLIN)) continue;
    char tampon[256];
    sockaddr_in source{};
    socklen_t ls = sizeof source;
    const ssize_t n =
        ::recvfrom(fd_, tampon, sizeof tampon, 0, reinterpret_cast<sockaddr*>(&source), &ls);
    // Another process's module answers may land here when a port is
    // reused at once; they are not queries.
    if (n < 0 || (n >= 4 && uint8_t(tampon[3]) == 0xF7)) continue;
    {
      std::lock_guard l(verrou_);
      ++nb_requetes_;
      derniere_ = QByteArray(tampon, int(n));
    }
    // A reply of the module's own kind; its content is not looked at.
    const char reponse[30] = {0x00, 0x00, 0x00, char(0xF7)};
    // Every source replies to the query's sender. Nb_servies is raised only after all the sends,
    // so a test that waits on it knows every answer has left.
    for (int s : sources_)
      ::sendto(s, reponse, sizeof reponse, 0, reinterpret_cast<sockaddr*>(&source), ls);
    std::lock_guard l(verrou_);
    ++nb_servies_;
  }
}
