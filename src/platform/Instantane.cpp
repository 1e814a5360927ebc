#include "platform/Instantane.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <atomic>
#include <cerrno>
#include <cstdio>

QString Instantane_camera(const uint8_t ip[4], uint16_t port) {
  return QStringLiteral("%1.%2.%3.%4-%5.jpg").arg(ip[0]).arg(ip[1]).arg(ip[2]).arg(ip[3]).arg(port);
}

bool Ecrit_instantane(const QString& cible, const QByteArray& corps) {
  // Plain system calls: this runs for every still, on the decoding threads.
  static std::atomic<unsigned> numero{0};
  const QByteArray vers = QFile::encodeName(cible);
  const QByteArray de =
      vers + '.' + QByteArray::number(qint64(getpid())) + '.' + QByteArray::number(++numero);
  const int fd = ::open(de.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const char* p = corps.constData();
  qsizetype reste = corps.size();
  while (reste > 0) {
    const ssize_t n = ::write(fd, p, size_t(reste));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    p += n;
    reste -= n;
  }
  // No sync to disk: a snapshot lost in a power cut costs nothing, a sync on
  // every still would stall the window.
  const bool ecrit = ::close(fd) == 0 && reste == 0;
  if (!ecrit || std::rename(de.constData(), vers.constData()) != 0) {
    ::unlink(de.constData());
    return false;
  }
  return true;
}
