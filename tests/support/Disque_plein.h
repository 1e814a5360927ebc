// A full disk without privileges: while a Disque_plein lives, no file of
// this process grows past `octets` (the soft RLIMIT_FSIZE, with SIGXFSZ
// ignored, so a write past it fails with EFBIG as on a full disk). The limit
// and the signal come back when it ends, so later tests write freely.
#pragma once

#include <sys/resource.h>

#include <csignal>

class Disque_plein {
 public:
  explicit Disque_plein(rlim_t octets) {
    ::getrlimit(RLIMIT_FSIZE, &avant_);
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit stays: lowering it could not be undone unprivileged.
    const rlimit limite{octets, avant_.rlim_max};
    actif_ = ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
  }
  ~Disque_plein() {
    ::setrlimit(RLIMIT_FSIZE, &avant_);
    std::signal(SIGXFSZ, signal_);
  }
  Disque_plein(const Disque_plein&) = delete;
  Disque_plein& operator=(const Disque_plein&) = delete;

  bool actif() const { return actif_; }

 private:
  rlimit avant_{};
  void (*signal_)(int) = SIG_DFL;
  bool actif_ = false;
};
