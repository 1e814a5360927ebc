// Reader of one HTTP/1.1 answer, fed with the bytes as they come, in any
// split: status line, the headers a client needs, a body sized by
// Content-Length, in chunks or up to the end of the connection. Every part
// of the answer is bounded: the head (interim answers included), each
// chunk-size line, the trailer and the body (kept or dropped); beyond a
// bound the answer fails at once, whatever the split.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <utility>

class Reponse_http {
 public:
  struct Limites {
    qsizetype entetes = 64 * 1024;   // the head, interim answers included; the trailer
    qsizetype ligne_morceau = 1024;  // a chunk-size line, extensions included, CRLF not
    qint64 corps = 4 * 1024 * 1024;  // the body, kept or dropped
  };
  enum class Evenement {
    Attente,    // more bytes needed
    Entetes,    // the final head came: status and headers readable
    Fin,        // the answer is whole
    Coupure,    // not an answer (from the first byte that is no status line's), or a
                // head, line or trailer beyond its bound; the connection ended short
    Trop_gros,  // a body above its bound
  };

  Reponse_http() = default;
  explicit Reponse_http(const Limites& l) : limites_(l) {}

  // Ready for the next answer; what was fed and not read is dropped.
  void Recommence();
  void Ajoute(QByteArray d);
  // Reads what was fed up to the next event. Fin, Coupure and Trop_gros come
  // once; then Attente only.
  Evenement Avance();
  // The connection ended: Fin for a body that ends with it, Coupure for an
  // answer not whole, Attente once the answer ended.
  Evenement Fermeture();
  // After Entetes: the body is read and dropped (still bounded).
  void Jette_corps() { jette_ = true; }

  // The last status read, an interim one included; 0 before.
  int Statut() const { return statut_; }
  // The connection may carry the next request: both ends allow it, the
  // answer has a body of known end, and no byte came past it.
  bool Garder() const { return garder_ && !au_dela_; }
  bool Au_dela() const { return au_dela_; }
  bool Jusqu_a_la_fermeture() const { return etape_ == Etape::Jusqu_a_la_fin; }
  // The WWW-Authenticate values of the final head.
  const QList<QByteArray>& Defis() const { return defis_; }
  const QByteArray& Corps() const { return corps_; }
  QByteArray Prend_corps() { return std::exchange(corps_, QByteArray()); }
  // Body bytes read, kept or dropped.
  qint64 Corps_lu() const { return corps_lu_; }
  // Bytes fed and not read yet: after Attente, within the bound of the
  // part being read.
  qsizetype En_attente() const { return Dispo(); }

 private:
  enum class Etape {
    Entetes,
    Apres_entetes,
    Longueur,
    Taille,
    Donnees,
    Fin_donnees,
    Annexes,
    Jusqu_a_la_fin,
    Finie,
    Echouee,
  };

  qsizetype Dispo() const { return tampon_.size() - debut_; }
  QByteArrayView Vue(qsizetype n) const { return QByteArrayView(tampon_).sliced(debut_, n); }
  void Consomme(qsizetype n);
  qsizetype Cherche(QByteArrayView motif, qsizetype max);
  bool Tete(qsizetype fin);
  void Prend(qsizetype n);
  // Takes what came of the body or chunk; true once it is whole.
  bool Prend_reste();
  Evenement Termine();
  Evenement Echoue(Evenement e);

  Limites limites_;
  QByteArray tampon_;
  qsizetype debut_ = 0;  // bytes of tampon_ read
  qsizetype vu_ = 0;     // bytes from debut_ searched in vain
  Etape etape_ = Etape::Entetes;
  int statut_ = 0;
  bool garder_ = false;
  bool au_dela_ = false;
  bool jette_ = false;
  bool chunked_ = false;
  bool avec_longueur_ = false;
  bool longueur_valide_ = false;
  qint64 longueur_ = 0;     // capped at the body bound + 1
  qsizetype tete_lue_ = 0;  // head bytes read, interim answers included
  qsizetype annexes_lues_ = 0;
  qint64 reste_ = 0;  // body or chunk bytes still to come
  qint64 corps_lu_ = 0;
  QList<QByteArray> defis_;
  QByteArray corps_;
};

// A challenge answered: the scheme and the parameters the answer needs.
struct Defi_http {
  enum class Schema { Aucun, Basic, Digest } schema = Schema::Aucun;
  QByteArray royaume, nonce, opaque, algorithme;
  bool qop = false;  // qop=auth offered
};

// Digest when offered with an algorithm it knows, otherwise Basic; Aucun
// when neither is offered.
Defi_http Choisit_defi(const QList<QByteArray>& defis);

// The parameters of a challenge: key=value or key="value", comma separated,
// keys in lower case.
QList<std::pair<QByteArray, QByteArray>> Parametres_defi(QByteArrayView texte);
