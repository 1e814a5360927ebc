// Writes all of `o` to a file descriptor of the fakes (pty or socket),
// retrying after interruptions; gives up silently when the peer is gone.
#pragma once

#include <unistd.h>
#include <QByteArray>

#include <cerrno>

inline void Ecrit_tout(int fd, const QByteArray& o) {
  const char* p = o.constData();
  qsizetype reste = o.size();
  while (reste > 0) {
    const ssize_t n = ::write(fd, p, size_t(reste));
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return;
    }
    p += n;
    reste -= n;
  }
}
