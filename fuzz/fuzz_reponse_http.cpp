// Fuzz target: the reader of the camera's HTTP answers. The first byte picks
// the bounds and what the caller does (drop the body after the head, end
// the connection after the bytes), the second how the bytes are cut. The
// answer is read whole and cut: both give the same issue; the body never
// passes its bound nor the bytes fed, nor is more held than the part being
// read allows; the end comes at most once, last.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Harnais.h"
#include "platform/Reponse_http.h"

namespace {

using E = Reponse_http::Evenement;

void Verifie(bool condition) {
  if (!condition) std::abort();
}

struct Issue {
  std::vector<E> evenements;
  int statut = 0;
  QByteArray corps;
  bool garder = false;
  bool au_dela = false;
  QList<QByteArray> defis;
  bool operator==(const Issue&) const = default;
};

// Reads `texte` in pieces whose lengths `taille` gives (0: the rest).
template <class Taille>
Issue Lit(const uint8_t* texte, size_t n, const Reponse_http::Limites& l, bool jette, bool fermee,
          Taille taille) {
  Reponse_http r(l);
  Issue i;
  bool finie = false;
  bool entetes = false;
  qint64 fourni = 0;
  const auto note = [&](E e) {
    Verifie(r.Corps_lu() <= l.corps && r.Corps().size() <= r.Corps_lu() && r.Corps_lu() <= fourni);
    // Nothing held beyond the bound of the part being read.
    if (e == E::Attente) {
      Verifie(r.En_attente() < std::max<qint64>(l.entetes, l.ligne_morceau + 2));
      return false;
    }
    // Nothing after the end; the head once, before it.
    Verifie(!finie);
    i.evenements.push_back(e);
    if (e == E::Entetes) {
      Verifie(!entetes && r.Statut() >= 101 && r.Statut() <= 999);
      entetes = true;
      const Defi_http d = Choisit_defi(r.Defis());
      Verifie(d.schema != Defi_http::Schema::Digest || !d.nonce.isEmpty());
      if (jette) r.Jette_corps();
    } else {
      finie = true;
    }
    return true;
  };
  for (size_t debut = 0; debut < n;) {
    size_t k = taille();
    if (k == 0 || k > n - debut) k = n - debut;
    // Each piece in a buffer of its own size.
    r.Ajoute(QByteArray(reinterpret_cast<const char*>(texte + debut), qsizetype(k)));
    fourni += qint64(k);
    debut += k;
    int evenements = 0;
    while (note(r.Avance())) Verifie(++evenements <= 2);
  }
  if (fermee) note(r.Fermeture());
  Verifie(r.Avance() == E::Attente);
  i.statut = r.Statut();
  i.corps = r.Corps();
  i.garder = r.Garder();
  i.au_dela = r.Au_dela();
  i.defis = r.Defis();
  return i;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::Options_par_defaut(argc, argv,
                           {"-max_len=8192", "-dict=" FUZZ_DOSSIER "/fuzz_reponse_http.dict"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  fuzz::Lecteur lecteur(donnees, taille);
  const uint8_t choix = lecteur.octet();
  const uint8_t coupe = lecteur.octet();
  const Reponse_http::Limites bornes[] = {
      {.entetes = 256, .ligne_morceau = 16, .corps = 512},
      {.entetes = 40, .ligne_morceau = 4, .corps = 8},
      {},
  };
  const Reponse_http::Limites& l = bornes[(choix & 3) % 3];
  const bool jette = choix & 4;
  const bool fermee = choix & 8;
  const uint8_t* texte;
  const size_t n = lecteur.morceau(taille, &texte);

  const Issue entiere = Lit(texte, n, l, jette, fermee, [] { return size_t(0); });
  // 0: one byte at a time; otherwise pieces of 1 to `coupe` bytes.
  uint32_t alea = coupe * 2654435761u + 1;
  const Issue coupee = Lit(texte, n, l, jette, fermee, [&] {
    if (coupe == 0) return size_t(1);
    alea = alea * 1664525u + 1013904223u;
    return size_t(1 + (alea >> 16) % coupe);
  });
  Verifie(coupee == entiere);
  return 0;
}
