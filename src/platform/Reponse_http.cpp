/*
 * Parses an HTTP/1.x answer as it arrives. Ajoute appends bytes to a buffer read from the offset
 * debut_, and Avance steps a state machine through the head, then a body delimited by length, by
 * chunks or by the end of the connection, returning what happened. Fermeture reports a closed
 * connection, and Recommence readies the object for the next answer. Limits bound the head, each
 * chunk size line and the body. The two free functions read WWW-Authenticate challenges and pick
 * the one to answer.
 */
#include "platform/Reponse_http.h"

#include <algorithm>

namespace {

bool Chiffre(char c) { return c >= '0' && c <= '9'; }

int Hexa(char c) {
  if (Chiffre(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A number of digits in `base`, nothing else; capped at `plafond` + 1 so it
// never overflows. -1 when it is none.
qint64 Nombre(QByteArrayView v, int base, qint64 plafond) {
  if (v.isEmpty()) return -1;
  qint64 n = 0;
  for (char c : v) {
    const int d = base == 16 ? Hexa(c) : Chiffre(c) ? c - '0' : -1;
    if (d < 0) return -1;
    // Once n passes plafond it stops growing. With plafond 999, "12345" gives 1234, capped to
    // 1000, so any value over the limit compares above it.
    if (n <= plafond) n = n * base + d;
  }
  return std::min(n, plafond + 1);
}

// Whether `v` can begin a status line, "HTTP/1." and a digit, a blank,
// three digits, then a blank or the line's end: false from the first byte
// that rules it out.
bool Debut_ligne_etat(QByteArrayView v) {
  constexpr char modele[] = "HTTP/1.";
  const qsizetype n = std::min<qsizetype>(v.size(), 13);
  for (qsizetype i = 0; i < n; ++i) {
    const char c = v[i];
    // Index 7 falls to the digit test, 8 must be a blank, 9 to 11 are the status digits, and 12 is
    // a blank or CR. A shorter v passes when its prefix fits, so a line still arriving is not
    // refused early.
    const bool bon = i < 7    ? c == modele[i]
                     : i == 8 ? c == ' '
                     : i < 12 ? Chiffre(c)
                              : c == ' ' || c == '\r';
    if (!bon) return false;
  }
  return true;
}

}  // namespace

// Assigns a fresh object with the same limits, which drops the buffer, body and state at once.
void Reponse_http::Recommence() { *this = Reponse_http(limites_); }

void Reponse_http::Ajoute(QByteArray d) {
  // Bytes after a finished answer are not kept but flagged in au_dela_; after a failure they are
  // dropped.
  if (d.isEmpty() || etape_ == Etape::Echouee) return;
  if (etape_ == Etape::Finie) {
    au_dela_ = true;
    return;
  }
  // When everything buffered was consumed, the new array replaces the buffer without a copy.
  // Otherwise consumed bytes are removed first, so the buffer holds only unread data.
  if (debut_ >= tampon_.size()) {
    tampon_ = std::move(d);
    debut_ = 0;
    return;
  }
  tampon_.remove(0, debut_);
  debut_ = 0;
  tampon_.append(d);
}

void Reponse_http::Consomme(qsizetype n) {
  debut_ += n;
  // vu_ counts from debut_, so moving debut_ voids what Cherche remembered.
  vu_ = 0;
  if (debut_ >= tampon_.size()) {
    tampon_.clear();
    debut_ = 0;
  }
}

// Where `motif` starts from debut_, when it ends within `max` bytes; -1
// while it may still come, -2 when it can no longer end within them. What
// was searched is not searched again.
qsizetype Reponse_http::Cherche(QByteArrayView motif, qsizetype max) {
  const qsizetype fenetre = std::clamp<qsizetype>(max, 0, Dispo());
  // The search resumes the motif's length minus one before what was already scanned, so a motif
  // split across two arrivals is still found. With vu_ 10 and "\r\n\r\n", it resumes at 7.
  const qsizetype depuis = std::max<qsizetype>(0, vu_ - (motif.size() - 1));
  if (depuis < fenetre) {
    const qsizetype p = Vue(fenetre).sliced(depuis).indexOf(motif);
    if (p >= 0) return depuis + p;
  }
  vu_ = fenetre;
  // -2 once the window was full (max bytes available) without the motif.
  return Dispo() >= max ? -2 : -1;
}

void Reponse_http::Prend(qsizetype n) {
  if (n <= 0) return;
  corps_lu_ += n;
  // With jette_ set, the body is counted but not kept.
  if (!jette_) {
    // When the whole unread buffer is the first body data, the array is shared instead of copied.
    if (corps_.isEmpty() && debut_ == 0 && n == tampon_.size())
      corps_ = tampon_;
    else
      corps_.append(Vue(n));
  }
  Consomme(n);
}

bool Reponse_http::Prend_reste() {
  // Takes what is available, up to the remaining count of the length or chunk, and reports whether
  // that count is complete.
  const qsizetype n = qsizetype(std::min<qint64>(reste_, Dispo()));
  Prend(n);
  reste_ -= n;
  return reste_ == 0;
}

Reponse_http::Evenement Reponse_http::Termine() {
  // Bytes still buffered past the answer's end are flagged before they are dropped.
  if (Dispo() > 0) au_dela_ = true;
  tampon_.clear();
  debut_ = 0;
  etape_ = Etape::Finie;
  return Evenement::Fin;
}

Reponse_http::Evenement Reponse_http::Echoue(Evenement e) {
  // A failed answer keeps no body and never leaves the connection to be reused.
  tampon_.clear();
  debut_ = 0;
  corps_.clear();
  garder_ = false;
  etape_ = Etape::Echouee;
  return e;
}

// Reads the head of `fin` bytes before its empty line; false when it is not
// an answer's.
bool Reponse_http::Tete(qsizetype fin) {
  // The head is copied before Consomme can release the buffer; fin + 4 also skips the CRLFCRLF.
  const QByteArray tete = Vue(fin).toByteArray();
  Consomme(fin + 4);
  // tete_lue_ adds up across 100 Continue heads, so the head limit in Avance covers them all.
  tete_lue_ += fin + 4;
  const QList<QByteArray> lignes = tete.split('\n');
  QByteArray premiere = lignes.front();
  if (premiere.endsWith('\r')) premiere.chop(1);
  const bool forme = premiere.size() >= 12 && Debut_ligne_etat(premiere);
  // For example, "HTTP/1.1 404 Not Found" gives 404, while a short or malformed line gives 0 and
  // is refused.
  const int statut = forme ? int(Nombre(QByteArrayView(premiere).sliced(9, 3), 10, 999)) : 0;
  if (statut < 100) return false;
  statut_ = statut;
  // After a 100 head the stage stays Entetes, so Avance loops and reads the next head.
  if (statut == 100) return true;  // interim: the answer follows

  QByteArray transfert, connexion;
  for (qsizetype k = 1; k < lignes.size(); ++k) {
    const QByteArray& l = lignes[k];
    const qsizetype deux_points = l.indexOf(':');
    if (deux_points <= 0) continue;
    const QByteArray nom = l.left(deux_points).trimmed().toLower();
    const QByteArray valeur = l.mid(deux_points + 1).trimmed();
    if (nom == "content-length") {
      // Nombre caps the value at corps + 1, so a length over the limit fails later as Trop_gros; a
      // length that is not a number gives -1 and is invalid.
      const qint64 n = Nombre(valeur, 10, limites_.corps);
      // Two lengths that differ: which one holds is unknown.
      if (avec_longueur_ && n != longueur_)
        longueur_valide_ = false;
      else
        longueur_valide_ = n >= 0;
      longueur_ = n;
      avec_longueur_ = true;
    } else if (nom == "transfer-encoding") {
      // Repeated headers are joined with commas, so every value is searched.
      transfert += valeur.toLower() + ',';
    } else if (nom == "connection") {
      connexion += valeur.toLower() + ',';
    } else if (nom == "www-authenticate") {
      defis_.append(valeur);
    }
  }
  chunked_ = transfert.contains("chunked");
  // HTTP/1.0 keeps the connection only when asked to; later versions keep it unless told to close.
  garder_ = premiere.startsWith("HTTP/1.0") ? connexion.contains("keep-alive")
                                            : !connexion.contains("close");
  etape_ = Etape::Apres_entetes;
  return true;
}

Reponse_http::Evenement Reponse_http::Avance() {
  for (;;) {
    switch (etape_) {
      case Etape::Entetes: {
        // Bytes that are no answer fail at once, not when the connection
        // ends.
        if (!Debut_ligne_etat(Vue(std::min<qsizetype>(Dispo(), 13))))
          return Echoue(Evenement::Coupure);
        // The bound shrinks by the heads already read.
        const qsizetype fin = Cherche("\r\n\r\n", limites_.entetes - tete_lue_);
        if (fin == -1) return Evenement::Attente;
        if (fin == -2 || !Tete(fin)) return Echoue(Evenement::Coupure);
        if (etape_ == Etape::Apres_entetes) return Evenement::Entetes;
        break;
      }
      case Etape::Apres_entetes:
        // Any 1xx reaching here, 204 and 304 carry no body.
        if (statut_ < 200 || statut_ == 204 || statut_ == 304) {
          // No body; whatever follows is not trusted on this connection.
          garder_ = false;
          return Termine();
        }
        // Chunked transfer takes precedence over Content-Length.
        if (chunked_) {
          etape_ = Etape::Taille;
        } else if (avec_longueur_) {
          if (!longueur_valide_) return Echoue(Evenement::Coupure);
          if (longueur_ > limites_.corps) return Echoue(Evenement::Trop_gros);
          reste_ = longueur_;
          etape_ = Etape::Longueur;
        } else {
          // The body ends with the connection.
          garder_ = false;
          etape_ = Etape::Jusqu_a_la_fin;
        }
        break;
      case Etape::Longueur:
        return Prend_reste() ? Termine() : Evenement::Attente;
      case Etape::Taille: {
        // A chunk size line may be at most ligne_morceau bytes before its CRLF.
        const qsizetype fin = Cherche("\r\n", limites_.ligne_morceau + 2);
        if (fin == -1) return Evenement::Attente;
        if (fin == -2) return Echoue(Evenement::Coupure);
        QByteArrayView ligne = Vue(fin);
        // Chunk extensions after ';' are ignored.
        if (const qsizetype p = ligne.indexOf(';'); p >= 0) ligne.truncate(p);
        const qint64 n = Nombre(ligne.trimmed(), 16, limites_.corps);
        Consomme(fin + 2);
        if (n < 0) return Echoue(Evenement::Coupure);
        // The limit applies to the body summed over all chunks. With corps 1000 and 900 already
        // read, a chunk of size 80 (128 bytes) is refused.
        if (n > limites_.corps - corps_lu_) return Echoue(Evenement::Trop_gros);
        reste_ = n;
        annexes_lues_ = 0;
        // Size 0 marks the last chunk; trailer lines follow.
        etape_ = n == 0 ? Etape::Annexes : Etape::Donnees;
        break;
      }
      case Etape::Donnees:
        if (!Prend_reste()) return Evenement::Attente;
        etape_ = Etape::Fin_donnees;
        break;
      case Etape::Fin_donnees:
        if (Dispo() < 2) return Evenement::Attente;
        // Each chunk's data must be followed by exactly CRLF.
        if (Vue(2) != "\r\n") return Echoue(Evenement::Coupure);
        Consomme(2);
        etape_ = Etape::Taille;
        break;
      case Etape::Annexes: {
        // Trailer lines up to an empty one, within the bound of a head.
        const qsizetype fin = Cherche("\r\n", limites_.entetes - annexes_lues_);
        if (fin == -1) return Evenement::Attente;
        if (fin == -2) return Echoue(Evenement::Coupure);
        Consomme(fin + 2);
        annexes_lues_ += fin + 2;
        // A CRLF with nothing before it ends the trailers and the answer.
        if (fin == 0) return Termine();
        break;
      }
      case Etape::Jusqu_a_la_fin: {
        // The check comes before taking, so an arrival that would pass the limit fails as a whole.
        if (Dispo() > limites_.corps - corps_lu_) return Echoue(Evenement::Trop_gros);
        Prend(Dispo());
        return Evenement::Attente;
      }
      case Etape::Finie:
      case Etape::Echouee:
        // Once the answer has finished or failed, further calls change nothing.
        return Evenement::Attente;
    }
  }
}

Reponse_http::Evenement Reponse_http::Fermeture() {
  switch (etape_) {
    case Etape::Jusqu_a_la_fin:
      // Only a body delimited by the connection ends well on close; every other unfinished stage
      // counts as cut.
      return Termine();
    case Etape::Finie:
    case Etape::Echouee:
      return Evenement::Attente;
    default:
      return Echoue(Evenement::Coupure);
  }
}

// Splits a challenge's parameters into lowercase keys and their values. For example, realm="a b",
// nonce=x gives (realm, a b) and (nonce, x). Quoted values lose their quotes and backslash
// escapes.
QList<std::pair<QByteArray, QByteArray>> Parametres_defi(QByteArrayView texte) {
  QList<std::pair<QByteArray, QByteArray>> p;
  qsizetype i = 0;
  const qsizetype n = texte.size();
  while (i < n) {
    while (i < n && (texte[i] == ' ' || texte[i] == '\t' || texte[i] == ',')) ++i;
    const qsizetype debut = i;
    while (i < n && texte[i] != '=' && texte[i] != ',') ++i;
    const QByteArray cle = texte.sliced(debut, i - debut).trimmed().toByteArray().toLower();
    QByteArray valeur;
    if (i < n && texte[i] == '=') {
      ++i;
      while (i < n && (texte[i] == ' ' || texte[i] == '\t')) ++i;
      if (i < n && texte[i] == '"') {
        for (++i; i < n && texte[i] != '"'; ++i) {
          if (texte[i] == '\\' && i + 1 < n) ++i;
          valeur += texte[i];
        }
        // Skips the closing quote; an unclosed quote takes the rest of the text.
        ++i;
      } else {
        const qsizetype v = i;
        while (i < n && texte[i] != ',') ++i;
        valeur = texte.sliced(v, i - v).trimmed().toByteArray();
      }
    }
    // A key that is empty, as from ",," or a leading '=', is dropped.
    if (!cle.isEmpty()) p.append({cle, valeur});
  }
  return p;
}

// Digest wins over Basic whatever the order of the challenges. The first Digest accepted must have
// a nonce, an MD5, MD5-sess or absent algorithm, and auth among its options when qop is given.
Defi_http Choisit_defi(const QList<QByteArray>& defis) {
  for (const QByteArray& d : defis) {
    if (!d.toLower().startsWith("digest ")) continue;
    Defi_http r;
    QByteArray qop;
    // sliced(7) skips "digest ", whose case was checked above.
    for (const auto& [cle, valeur] : Parametres_defi(QByteArrayView(d).sliced(7))) {
      if (cle == "realm")
        r.royaume = valeur;
      else if (cle == "nonce")
        r.nonce = valeur;
      else if (cle == "opaque")
        r.opaque = valeur;
      else if (cle == "algorithm")
        r.algorithme = valeur;
      else if (cle == "qop")
        qop = valeur.toLower();
    }
    const QByteArray a = r.algorithme.toLower();
    if (r.nonce.isEmpty() || !(a.isEmpty() || a == "md5" || a == "md5-sess")) continue;
    // qop may list options separated by blanks or commas, such as "auth auth-int". They become
    // bare keys, so only an exact "auth" matches.
    if (!qop.isEmpty() && !Parametres_defi(qop.replace(' ', ',')).contains({"auth", {}})) continue;
    r.schema = Defi_http::Schema::Digest;
    r.qop = !qop.isEmpty();
    return r;
  }
  for (const QByteArray& d : defis) {
    // Basic is accepted alone or followed by parameters, which are not read.
    if (d.toLower() != "basic" && !d.toLower().startsWith("basic ")) continue;
    Defi_http r;
    r.schema = Defi_http::Schema::Basic;
    return r;
  }
  return {};
}
