#include "platform/Instantane.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <mutex>

QString Instantane_camera(const uint8_t ip[4], uint16_t port) {
  return QStringLiteral("%1.%2.%3.%4-%5.jpg").arg(ip[0]).arg(ip[1]).arg(ip[2]).arg(ip[3]).arg(port);
}

bool Ecrit_instantane(const QString& cible, const QByteArray& corps) {
  // Rewritten in place, then cut to its length: no file created, renamed
  // and freed again for every still, and the pages written back to disk by
  // the system when it sees fit. Plain system calls: this runs for every
  // still, on the decoding threads, one writer at a time. A link or anything
  // but a plain file at that name is left alone.
  static std::mutex verrou;
  const QByteArray chemin = QFile::encodeName(cible);
  const std::lock_guard<std::mutex> garde(verrou);
  const int fd =
      ::open(chemin.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) return false;
  struct stat etat {};
  bool ecrit = ::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode);
  const char* p = corps.constData();
  qsizetype reste = ecrit ? corps.size() : 0;
  off_t position = 0;
  while (reste > 0) {
    const ssize_t n = ::pwrite(fd, p, size_t(reste), position);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    p += n;
    position += n;
    reste -= n;
  }
  // No sync to disk: a snapshot lost in a power cut costs nothing, a sync on
  // every still would stall the window.
  // Cut only when the last still was longer.
  ecrit = ecrit && reste == 0 &&
          (etat.st_size <= off_t(corps.size()) || ::ftruncate(fd, off_t(corps.size())) == 0);
  return ::close(fd) == 0 && ecrit;
}
