// The HTTP answer reader: every answer read whole, one byte at a time and
// cut at every point gives the same issue; each bound holds at its value
// and fails one past it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Reponse_http.h"

namespace {

using E = Reponse_http::Evenement;
using L = Reponse_http::Limites;

struct Issue {
  std::vector<E> evenements;  // Attente left out
  int statut = 0;
  QByteArray corps;
  qint64 lu = 0;
  bool garder = false;
  bool operator==(const Issue&) const = default;
};

// Feeds `texte` cut at `coupes` (increasing), reading after each piece;
// then the end of the connection when `fermee`. `jette` drops the body.
Issue Lit(const QByteArray& texte, const std::vector<qsizetype>& coupes, const L& l, bool fermee,
          bool jette) {
  Reponse_http r(l);
  Issue i;
  const auto note = [&](E e) {
    if (e == E::Attente) return false;
    i.evenements.push_back(e);
    if (e == E::Entetes && jette) r.Jette_corps();
    return true;
  };
  qsizetype debut = 0;
  std::vector<qsizetype> bornes = coupes;
  bornes.push_back(texte.size());
  for (qsizetype fin : bornes) {
    r.Ajoute(texte.mid(debut, fin - debut));
    debut = fin;
    while (note(r.Avance())) {
    }
  }
  if (fermee) note(r.Fermeture());
  i.statut = r.Statut();
  i.corps = r.Corps();
  // Up to a failure, as much as the cut let through.
  const bool echec =
      !i.evenements.empty() && i.evenements.back() != E::Fin && i.evenements.back() != E::Entetes;
  i.lu = echec ? -1 : r.Corps_lu();
  i.garder = r.Garder();
  return i;
}

// Whole; one byte at a time; in two pieces at every point (short answers)
// or at a few.
std::vector<std::vector<qsizetype>> Decoupages(qsizetype n) {
  std::vector<std::vector<qsizetype>> d{{}};
  std::vector<qsizetype> octets;
  for (qsizetype k = 1; k < n; ++k) octets.push_back(k);
  d.push_back(octets);
  for (qsizetype k = 1; k < n; k += n <= 600 ? 1 : n / 7) d.push_back({k});
  d.push_back({n - 1});
  return d;
}

// A head of exactly `n` bytes: `debut` (its first lines), a filler header,
// the empty line.
QByteArray Tete_de(qsizetype n, const QByteArray& debut) {
  return debut + "X: " + QByteArray(n - debut.size() - 7, 'a') + "\r\n\r\n";
}

// A trailer of exactly `n` bytes, its empty line included.
QByteArray Annexe_de(qsizetype n) { return "T: " + QByteArray(n - 7, 'a') + "\r\n\r\n"; }

const QByteArray Morceaux = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
const QByteArray Ok = "HTTP/1.1 200 OK\r\n";
QByteArray Longueur(const QByteArray& valeur) {
  return Ok + "Content-Length: " + valeur + "\r\n\r\n";
}

const L Petites{.entetes = 64, .ligne_morceau = 8, .corps = 16};

struct Cas {
  const char* nom;
  QByteArray texte;
  E fin;  // the last event
  int statut = 200;
  QByteArray corps = {};
  bool garder = false;
  bool fermee = false;
  bool jette = false;
  L limites = Petites;
};

void Verifie(const Cas& c) {
  SCOPED_TRACE(c.nom);
  const Issue entiere = Lit(c.texte, {}, c.limites, c.fermee, c.jette);
  ASSERT_FALSE(entiere.evenements.empty());
  EXPECT_EQ(entiere.evenements.back(), c.fin);
  // The end comes once, and last.
  for (size_t k = 0; k + 1 < entiere.evenements.size(); ++k)
    EXPECT_EQ(entiere.evenements[k], E::Entetes);
  EXPECT_EQ(entiere.statut, c.statut);
  EXPECT_EQ(entiere.corps, c.corps);
  EXPECT_EQ(entiere.garder, c.garder);
  EXPECT_LE(entiere.lu, c.limites.corps);
  for (const auto& coupes : Decoupages(c.texte.size())) {
    const Issue i = Lit(c.texte, coupes, c.limites, c.fermee, c.jette);
    ASSERT_EQ(i, entiere) << "cut in " << coupes.size() + 1 << " at " << coupes.front();
  }
}

}  // namespace

TEST(Reponse_http, chaque_reponse_donne_la_meme_issue_quelle_que_soit_la_decoupe) {
  const Cas cas[] = {
      {"longueur", Longueur("5") + "hello", E::Fin, 200, "hello", true},
      {"en morceaux, extension, annexe", Morceaux + "3;x=y\r\nabc\r\n2\r\nde\r\n0\r\nT: 1\r\n\r\n",
       E::Fin, 200, "abcde", true},
      {"jusqu'à la fermeture", Ok + "\r\nabc", E::Fin, 200, "abc", false, true},
      {"100 puis la réponse", "HTTP/1.1 100 Continue\r\n\r\n" + Longueur("2") + "ok", E::Fin, 200,
       "ok", true},
      {"octets après le corps", Longueur("2") + "okX", E::Fin, 200, "ok", false},
      {"octets après un corps vide", Longueur("0") + "X", E::Fin, 200, "", false},
      {"octets après l'annexe", Morceaux + "0\r\n\r\nX", E::Fin, 200, "", false},
      {"204 sans corps", "HTTP/1.1 204 No Content\r\n\r\n", E::Fin, 204, "", false},
      {"1.0 keep-alive", "HTTP/1.0 200 OK\r\nConnection: Keep-Alive\r\nContent-Length: 1\r\n\r\nx",
       E::Fin, 200, "x", true},
      {"1.0 sans keep-alive", "HTTP/1.0 200 OK\r\nContent-Length: 1\r\n\r\nx", E::Fin, 200, "x",
       false},
      {"close", "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 1\r\n\r\nx", E::Fin, 200,
       "x", false},
      {"corps coupé", Longueur("5") + "hel", E::Coupure, 200, "", false, true},
      {"morceau sans CRLF après ses données", Morceaux + "2\r\nabX\r\n0\r\n\r\n", E::Coupure},
      {"statut à 4 chiffres", "HTTP/1.1 2000 OK\r\n\r\n", E::Coupure, 0},
      {"statut sous 100", "HTTP/1.1 099 X\r\n\r\n", E::Coupure, 0},
      {"pas HTTP/1", "HTTP/2 200 OK\r\n\r\n", E::Coupure, 0},
      // Told from the first bytes, before any head ends.
      {"pas une réponse, sans fin de tête", "SSH-2.0-OpenSSH_9.2\r\n", E::Coupure, 0},
      {"ligne d'état sans statut", "HTTP/1.1 OK\r\n", E::Coupure, 0},
      {"statut collé au texte", "HTTP/1.1 200OK\r\n", E::Coupure, 0},
      {"début de ligne d'état, puis la fin", "HTTP/1.1 20", E::Coupure, 0, "", false, true},
      {"ligne d'état seule, puis la fin", "HTTP/1.1 200\r\n", E::Coupure, 0, "", false, true},
  };
  for (const Cas& c : cas) Verifie(c);
}

// Each bound at its value, then one past it; the same whatever the cut,
// so a bound also holds when the whole answer comes in one read.
TEST(Reponse_http, chaque_borne_tient_a_sa_valeur_et_cede_un_octet_au_dela) {
  const QByteArray vide = "HTTP/1.1 204 No\r\n";
  const QByteArray interim = "HTTP/1.1 100 C\r\n\r\n";  // 18 bytes
  QByteArray interims;
  for (int k = 0; k < 100; ++k) interims += interim;
  const Cas cas[] = {
      {"tête à la borne", Tete_de(64, vide), E::Fin, 204},
      {"tête un octet au-delà", Tete_de(65, vide), E::Coupure, 0},
      {"tête sans fin", Ok + QByteArray(100, 'a'), E::Coupure, 0},
      // Interim answers count in the head: no endless series of them.
      {"100 et tête à la borne", interim + interim + Tete_de(28, vide), E::Fin, 204},
      {"100 et tête un octet au-delà", interim + interim + Tete_de(29, vide), E::Coupure, 100},
      {"100 sans fin", interims, E::Coupure, 100},
      {"ligne de taille à la borne", Morceaux + "00000003\r\nabc\r\n0\r\n\r\n", E::Fin, 200, "abc",
       true},
      {"ligne de taille, extension à la borne", Morceaux + "3;abcdef\r\nabc\r\n0\r\n\r\n", E::Fin,
       200, "abc", true},
      {"ligne de taille un octet au-delà", Morceaux + "000000003\r\nabc\r\n0\r\n\r\n", E::Coupure},
      {"ligne de taille sans fin", Morceaux + QByteArray(40, '0'), E::Coupure},
      {"annexe à la borne", Morceaux + "1\r\nx\r\n0\r\n" + Annexe_de(64), E::Fin, 200, "x", true},
      {"annexe un octet au-delà", Morceaux + "1\r\nx\r\n0\r\n" + Annexe_de(65), E::Coupure},
      {"annexe sans fin de ligne", Morceaux + "0\r\nT: " + QByteArray(200, 'a'), E::Coupure},
      {"longueur à la borne", Longueur("16") + QByteArray(16, 'b'), E::Fin, 200,
       QByteArray(16, 'b'), true},
      {"longueur un octet au-delà", Longueur("17") + QByteArray(17, 'b'), E::Trop_gros},
      {"longueur au-delà de 64 bits", Longueur("99999999999999999999999"), E::Trop_gros},
      {"morceaux à la borne", Morceaux + "a\r\n0123456789\r\n6\r\nabcdef\r\n0\r\n\r\n", E::Fin, 200,
       "0123456789abcdef", true},
      {"morceaux un octet au-delà", Morceaux + "a\r\n0123456789\r\n7\r\nabcdefg\r\n0\r\n\r\n",
       E::Trop_gros},
      // 2^64 + 3: read into 64 bits it would wrap to 3.
      {"taille au-delà de 64 bits",
       Morceaux + "10000000000000003\r\nabc\r\n0\r\n\r\n",
       E::Trop_gros,
       200,
       "",
       false,
       false,
       false,
       {.entetes = 64, .corps = 16}},
      {"jusqu'à la fermeture à la borne", Ok + "\r\n" + QByteArray(16, 'c'), E::Fin, 200,
       QByteArray(16, 'c'), false, true},
      {"jusqu'à la fermeture un octet au-delà", Ok + "\r\n" + QByteArray(17, 'c'), E::Trop_gros},
      // A body dropped while a challenge is answered is bounded too.
      {"corps jeté un octet au-delà",
       "HTTP/1.1 401 X\r\nTransfer-Encoding: chunked\r\n\r\na\r\n0123456789\r\n7\r\nabcdefg\r\n",
       E::Trop_gros, 401, "", false, false, true},
      {"corps jeté à la borne",
       "HTTP/1.1 401 X\r\nContent-Length: 16\r\n\r\n" + QByteArray(16, 'd'), E::Fin, 401, "", true,
       false, true},
  };
  for (const Cas& c : cas) Verifie(c);
}

TEST(Reponse_http, longueurs_et_tailles_mal_formees_coupent_la_reponse) {
  const Cas cas[] = {
      {"longueur signée", Longueur("+5") + "hello", E::Coupure},
      {"longueur négative", Longueur("-1"), E::Coupure},
      {"longueur vide", Longueur(""), E::Coupure},
      {"deux longueurs qui diffèrent", Ok + "Content-Length: 2\r\nContent-Length: 3\r\n\r\nabc",
       E::Coupure},
      {"deux longueurs égales", Ok + "Content-Length: 2\r\nContent-Length: 02\r\n\r\nab", E::Fin,
       200, "ab", true},
      // Read as the last chunk or as hex with a prefix before.
      {"taille -0", Morceaux + "-0\r\n\r\n", E::Coupure},
      {"taille 0x3", Morceaux + "0x3\r\nabc\r\n0\r\n\r\n", E::Coupure},
      {"taille vide", Morceaux + "\r\nabc\r\n0\r\n\r\n", E::Coupure},
      {"taille avec blancs", Morceaux + " 3 \r\nabc\r\n0\r\n\r\n", E::Fin, 200, "abc", true},
  };
  for (const Cas& c : cas) Verifie(c);
}

// The bounds the camera client reads with.
TEST(Reponse_http, bornes_par_defaut) {
  const QByteArray vide = "HTTP/1.1 204 No\r\n";
  const L l;
  EXPECT_EQ(l.entetes, 64 * 1024);
  Verifie({"tête de 64 Kio", Tete_de(64 * 1024, vide), E::Fin, 204, {}, false, false, false, l});
  Verifie({"tête de 64 Kio + 1",
           Tete_de(64 * 1024 + 1, vide),
           E::Coupure,
           0,
           {},
           false,
           false,
           false,
           l});
  Verifie({"annexe de 64 Kio + 1",
           Morceaux + "0\r\n" + Annexe_de(64 * 1024 + 1),
           E::Coupure,
           200,
           {},
           false,
           false,
           false,
           l});
}

TEST(Reponse_http, choix_du_defi) {
  using S = Defi_http::Schema;
  struct Cas {
    const char* nom;
    QList<QByteArray> defis;
    S schema;
    QByteArray royaume = {};
    QByteArray nonce = {};
    bool qop = false;
  } cas[] = {
      {"digest avant basic",
       {"Basic realm=\"x\"", "Digest realm=\"a\\\"b\", nonce=n, qop=\"auth,auth-int\""},
       S::Digest,
       "a\"b",
       "n",
       true},
      {"algorithme inconnu: basic", {"Digest nonce=n, algorithm=SHA-256", "basic"}, S::Basic},
      {"digest sans nonce", {"Digest realm=\"x\""}, S::Aucun},
      {"qop sans auth", {"Digest nonce=n, qop=\"auth-int\""}, S::Aucun},
      {"guillemet non fermé", {"Digest nonce=\"abc\\"}, S::Digest, "", "abc\\"},
      {"clé sans valeur, virgules", {"Digest ,,realm,, nonce=\"n\",="}, S::Digest, "", "n"},
      {"autre schéma", {"Bearer x", "Basicx"}, S::Aucun},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const Defi_http d = Choisit_defi(c.defis);
    EXPECT_EQ(d.schema, c.schema);
    EXPECT_EQ(d.royaume, c.royaume);
    EXPECT_EQ(d.nonce, c.nonce);
    EXPECT_EQ(d.qop, c.qop);
  }
}
