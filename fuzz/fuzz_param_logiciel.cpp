// Fuzz target: the "soft.log" reader. Whatever the file holds, the settings
// read are brought within their ranges and the host name ends within its
// field.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Harnais.h"
#include "Rejeu_fichiers.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The whole file and a little past it (ignored by the reader).
  fuzz::Options_par_defaut(argc, argv, {"-max_len=300"});
  fuzz::Initialise_programme();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  fuzz::Dans_dossier_travail dossier;
  Reinitialise_param_logiciel();
  if (!fuzz::Rejeu_param_logiciel(donnees, taille)) return 0;
  // Read again, as the program left it, and check what it must hold. The
  // lock was once seen refused, then free a moment later, with nothing here
  // holding the file: a process forked meanwhile keeps this process's open
  // files until it starts its own program. A lock still held after a
  // moment is a fault.
  bool ouvert = Ouvre_param_logiciel();
  for (int essai = 0; !ouvert && errno == EWOULDBLOCK && essai < 200; ++essai) {
    ::usleep(1000);
    ouvert = Ouvre_param_logiciel();
  }
  if (!ouvert) {
    // Which step refused, for the log: the reason of the failed call, then
    // each step tried again.
    const int e_ouvre = errno;
    std::fprintf(stderr, "second opening refused: %s\n", std::strerror(e_ouvre));
    const int fd = ::open(Nom_fichier_param, O_RDWR | O_CLOEXEC);
    const int e_open = fd < 0 ? errno : 0;
    const int e_lock = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 ? errno : 0;
    std::fprintf(stderr, "then: open %s, lock %s\n", std::strerror(e_open), std::strerror(e_lock));
    std::abort();
  }
  const Param_logiciel_t& p = Param_logiciel;
  if (p.Port_com < 1 || p.Port_com > 18 || p.Type_connexion > Type_connexion_t::Tcp_ip ||
      p.Delai_bulle == 0 || p.Duree_bulle == 0 || !std::memchr(p.Nom_hote, 0, sizeof p.Nom_hote))
    std::abort();
  Reinitialise_param_logiciel();
  return 0;
}
