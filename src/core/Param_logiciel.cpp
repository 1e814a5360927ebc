/*
 * Owns the global settings record and its file "soft.log". The file is opened once with an
 * exclusive, non-blocking flock and kept open in Handle_param_logiciel; later saves rewrite the
 * whole record at offset 0 through that descriptor. Ecrit_param_logiciel returns false until
 * Ouvre_param_logiciel has succeeded. A failed open stores a user-facing reason, built by
 * Texte_defaut_param_logiciel, which success clears. Multi-byte fields are byte arrays read
 * through little-endian accessors, so the file layout does not depend on the host's byte order.
 */
#include "core/Param_logiciel.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/Octets.h"
#include "core/Texte_champ.h"
#include "platform/Causes_erreurs.h"

Param_logiciel_t Param_logiciel;

namespace {
// Holds -1 while closed. Otherwise it is the open descriptor, and the flock lasts as long as it
// stays open.
int Handle_param_logiciel = -1;
QString Raison_defaut;

// Always returns false so callers can return it directly. Whether the file exists is sampled after
// the failure, to choose between the read-only file wording and the read-only directory wording.
bool Echec_ouverture(bool verrou, int erreur) {
  Raison_defaut =
      Texte_defaut_param_logiciel(verrou, erreur, ::access(Nom_fichier_param, F_OK) == 0);
  return false;
}

// The settings written at the start of the file; false when that failed.
bool Ecrit_image(int fd) {
  const auto* src = reinterpret_cast<const char*>(&Param_logiciel);
  std::size_t total = 0;
  // pwrite may write less than asked, so the loop resumes at the offset reached. A return of 0 or
  // -1 ends with false, possibly after part of the record was written.
  while (total < sizeof Param_logiciel) {
    ssize_t n = ::pwrite(fd, src + total, sizeof Param_logiciel - total, off_t(total));
    if (n <= 0) return false;
    total += std::size_t(n);
  }
  return true;
}

}  // namespace

QString Raison_defaut_param_logiciel() { return Raison_defaut; }

// A lock conflict takes priority over errno. EACCES, EPERM and EROFS give the read-only wording;
// for example, EROFS with no file present blames the start directory. Other errors use
// Cause_systeme's text, and every result ends with the same suffix.
QString Texte_defaut_param_logiciel(bool verrou, int erreur, bool fichier_present) {
  const QString suite = QStringLiteral(", les réglages ne seront pas enregistrés");
  if (verrou)
    return QStringLiteral(
               "\"soft.log\" est déjà ouvert par une autre copie du programme dans ce "
               "dossier") +
           suite;
  switch (erreur) {
    case EACCES:
    case EPERM:
    case EROFS:
      return (fichier_present ? QStringLiteral("\"soft.log\" est en lecture seule")
                              : QStringLiteral("le dossier de démarrage est en lecture seule")) +
             suite;
    default:
      return Cause_systeme(erreur) + suite;
  }
}

bool Param_logiciel_ouvert() { return Handle_param_logiciel >= 0; }

// A zero delay becomes 1, a zero duration 20, and a port outside 1-18 becomes 1. A connection type
// above 2 becomes serial. A host name with no zero byte in its 255 bytes is wiped, so later reads
// always find a terminator.
void Corrige_param_logiciel() {
  Param_logiciel_t& p = Param_logiciel;
  if (p.Delai_bulle == 0) p.Delai_bulle = 1;
  if (p.Duree_bulle == 0) p.Duree_bulle = 20;
  if (p.Port_com < 1 || p.Port_com > 18) p.Port_com = 1;
  if (p.Type_connexion > Type_connexion_t::Tcp_ip)
    p.Type_connexion = Type_connexion_t::Serie_locale;
  if (std::memchr(p.Nom_hote, 0, sizeof p.Nom_hote) == nullptr)
    std::memset(p.Nom_hote, 0, sizeof p.Nom_hote);
}

bool Ouvre_param_logiciel() {
  // A second call while the file is open returns true without rereading, so settings changed in
  // memory are kept.
  if (Handle_param_logiciel >= 0) return true;
  int fd = ::open(Nom_fichier_param, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return Echec_ouverture(false, errno);
  // Because of LOCK_NB, a second copy fails at once. Only EWOULDBLOCK is reported as the lock
  // case. The descriptor is closed before returning.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int erreur = errno;
    ::close(fd);
    return Echec_ouverture(erreur == EWOULDBLOCK, erreur);
  }
  // Zero-initialised, so a short or new file leaves its missing tail at zero.
  // Corrige_param_logiciel then gives defaults to the fields it covers.
  Param_logiciel_t lu{};
  std::size_t total = 0;
  auto* dst = reinterpret_cast<char*>(&lu);
  while (total < sizeof lu) {
    ssize_t n = ::pread(fd, dst + total, sizeof lu - total, off_t(total));
    if (n < 0) {
      const int erreur = errno;
      ::close(fd);
      return Echec_ouverture(false, erreur);
    }
    // End of file: total now holds the bytes read, which is 0 for a new file.
    if (n == 0) break;
    total += std::size_t(n);
  }
  // From here the open cannot fail, so the reason is cleared and the corrected record becomes
  // current.
  Handle_param_logiciel = fd;
  Raison_defaut.clear();
  Param_logiciel = lu;
  Corrige_param_logiciel();
  // Opened at start, before the first window: nothing to write (and no wait
  // for the disk) when the file already holds these settings. A new file
  // holds only the defaults, written again at the next start if lost: it is
  // not waited for either.
  if (total < sizeof lu || std::memcmp(&lu, &Param_logiciel, sizeof lu) != 0)
    if (Ecrit_image(fd) && total > 0) ::fdatasync(fd);
  return true;
}

bool Ecrit_param_logiciel() {
  if (Handle_param_logiciel < 0 || !Ecrit_image(Handle_param_logiciel)) return false;
  // A sync failing with EINVAL still counts as success; any other sync failure returns false.
  return ::fdatasync(Handle_param_logiciel) == 0 || errno == EINVAL;
}

// Stored as 4 little-endian bytes. The cast back to int32_t turns 0xFFFFFFFF into -1.
int32_t Num_modem() { return int32_t(octets::lit_le32(Param_logiciel.Num_modem)); }
void Ecrit_num_modem(int32_t v) { octets::ecrit_le32(Param_logiciel.Num_modem, uint32_t(v)); }
uint16_t Port_tcp() { return octets::lit_le16(Param_logiciel.Port_tcp); }
void Ecrit_port_tcp(uint16_t v) { octets::ecrit_le16(Param_logiciel.Port_tcp, v); }
QString Nom_hote() { return Lit_texte(Param_logiciel.Nom_hote, sizeof Param_logiciel.Nom_hote); }
// True only when Ecrit_texte reports Ok. Only the record in memory changes; Ecrit_param_logiciel
// must follow to store it.
bool Ecrit_nom_hote(const QString& nom) {
  return Ecrit_texte(Param_logiciel.Nom_hote, sizeof Param_logiciel.Nom_hote, nom) ==
         Ecriture_texte::Ok;
}

void Reinitialise_param_logiciel() {
  // Closing the descriptor also releases the flock held since Ouvre_param_logiciel.
  if (Handle_param_logiciel >= 0) ::close(Handle_param_logiciel);
  Handle_param_logiciel = -1;
  Raison_defaut.clear();
  std::memset(&Param_logiciel, 0, sizeof Param_logiciel);
}
