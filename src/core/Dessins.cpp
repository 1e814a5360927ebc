/*
 * Holds the drawing model of plan screens, each a header TObjet plus one object vector per type.
 * Charge_dessins parses the packed zone of Taille_zone_dessins bytes and Sauve_dessins writes it.
 * A 16-byte screen header is followed by groups: a type byte with the count, then each object in
 * its compact form. Forme_de picks each type's compact layout, shared by the reader, the writer
 * and the size counters, so the place shown matches what saving writes. Ecran_plan_courant follows
 * the screen Ajoute_ecran_plan last made.
 */
#include "core/Dessins.h"

#include <algorithm>
#include <cstring>

#include "core/Texte_champ.h"

Modele_dessins Dessins;
int Ecran_plan_courant = 0;
bool Memoire_pleine = false;

namespace {

// Out-of-range values saturate: 300 -> 255, -4 -> 0.
uint8_t Octet_borne(int v) { return uint8_t(std::clamp(v, 0, 255)); }

enum class Forme { Coins, Texte, Angle_logique, Angle, Logique, Position, Aucune };

// A type not listed gets Aucune, whose size 0 makes Charge_dessins stop and Sauve_dessins skip the
// group.
Forme Forme_de(int type) {
  switch (type) {
    case 1:
    case 2:
    case 3:
      return Forme::Coins;
    case 4:
      return Forme::Texte;
    case 5:
    case 6:
    case 19:
    case 22:
    case 23:
    case 31:
      return Forme::Angle_logique;
    case 12:
      return Forme::Angle;
    case 13:
    case 14:
      return Forme::Position;
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 15:
    case 16:
    case 17:
    case 18:
    case 20:
    case 21:
    case 24:
      return Forme::Logique;
    default:
      return Forme::Aucune;
  }
}

}  // namespace

void TObjet::Positionne(int x, int y, int diviseur, int type, int angle, int x2, int y2) {
  if (diviseur == 0) diviseur = 1;
  Pos_x = Octet_borne(x / diviseur);
  Pos_y = Octet_borne(y / diviseur);
  Coin_x = Octet_borne(x2 / diviseur);
  Coin_y = Octet_borne(y2 / diviseur);
  // The angle is stored halved to fit a byte: 180 -> 90; Lit_objet doubles the stored byte back.
  Angle = Octet_borne(angle / 2);
  Type_objet = uint8_t(type);
}

void TObjet::Ecrit_texte(const char* texte, std::size_t taille_max) {
  // The field is cleared first, then at most the smaller of taille_max and the field size is
  // copied, up to a NUL; byte 12 is forced to 0, so at most 12 characters remain.
  std::memset(Texte, 0, sizeof Texte);
  const std::size_t n = strnlen(texte, std::min(taille_max, sizeof Texte));
  std::memcpy(Texte, texte, n);
  Texte[12] = 0;
}

bool TObjet::Ecrit_texte(const QString& texte) {
  // Ecrit_texte_tronque fills a 13-byte buffer; on failure the object's text is left as it was.
  uint8_t champ[13] = {};
  if (Ecrit_texte_tronque(champ, sizeof champ, texte) != Ecriture_texte::Ok) return false;
  Ecrit_texte(reinterpret_cast<const char*>(champ));
  return true;
}

QString TObjet::Lit_texte() const {
  return ::Lit_texte(reinterpret_cast<const uint8_t*>(Texte), 13);
}

int Taille_compacte(int type) {
  // Type 0 is a screen header, 16 bytes.
  if (type == 0) return 16;
  switch (Forme_de(type)) {
    case Forme::Coins:
      return 5;
    case Forme::Texte:
      return 15;
    case Forme::Angle_logique:
      return 4;
    case Forme::Angle:
    case Forme::Logique:
      return 3;
    case Forme::Position:
      return 2;
    case Forme::Aucune:
      return 0;
  }
  return 0;
}

int TObjet::Taille_compacte() const { return ::Taille_compacte(Type_objet); }

// Bytes 0 and 1 are always the position; a text object is 12 characters plus a zero at byte 14, 15
// bytes in all.
int TObjet::Compacte(uint8_t* t) const {
  t[0] = Pos_x;
  t[1] = Pos_y;
  switch (Forme_de(Type_objet)) {
    case Forme::Coins:
      t[2] = Coin_x;
      t[3] = Coin_y;
      t[4] = Logique;
      break;
    case Forme::Texte:
      std::memcpy(t + 2, Texte, 12);
      t[14] = 0;
      break;
    case Forme::Angle_logique:
      t[2] = Angle;
      t[3] = Logique;
      break;
    case Forme::Angle:
      t[2] = Angle;
      break;
    case Forme::Logique:
      t[2] = Logique;
      break;
    case Forme::Position:
      break;
    case Forme::Aucune:
      return 0;
  }
  return Taille_compacte();
}

int Modele_dessins::Nb_ecrans_plans() const {
  int n = 0;
  for (int s = 1; s <= Nb_max_ecrans_plans; ++s) n += Existe(s);
  return n;
}

void Modele_dessins::Vide() {
  // Each header is reset with Pos_x 0, as Supprime_ecran_plan leaves a removed screen.
  for (int s = 0; s < 30; ++s) {
    En_tetes[s] = TObjet{};
    En_tetes[s].Positionne(0, 0, 1, 0, 180, 0, 0);
    for (auto& v : Table_objets[s]) v.clear();
  }
}

namespace {

// One object read from its stored form at `r` (Taille_compacte(type) bytes).
TObjet Lit_objet(int type, const uint8_t* r) {
  TObjet o;
  switch (Forme_de(type)) {
    case Forme::Coins:
      o.Positionne(r[0], r[1], 1, type, 0, r[2], r[3]);
      o.Logique = r[4];
      break;
    case Forme::Texte:
      o.Positionne(r[0], r[1], 1, type, 180, 0, 0);
      o.Ecrit_texte(reinterpret_cast<const char*>(r + 2), 13);
      break;
    case Forme::Angle_logique:
      o.Positionne(r[0], r[1], 1, type, 2 * r[2], 0, 0);
      o.Logique = r[3];
      break;
    case Forme::Angle:
      o.Positionne(r[0], r[1], 1, type, 2 * r[2], 0, 0);
      break;
    case Forme::Position:
      o.Positionne(r[0], r[1], 1, type, 180, 0, 0);
      break;
    case Forme::Logique:
      o.Positionne(r[0], r[1], 1, type, 180, 0, 0);
      o.Logique = r[2];
      break;
    case Forme::Aucune:
      break;
  }
  return o;
}

// Up to 3 objects the count fits in the type byte; more needs a second byte.
int Taille_en_tete_groupe(int nb) { return nb <= 3 ? 1 : 2; }

}  // namespace

void Charge_dessins(Modele_dessins& m, const uint8_t* z) {
  m.Vide();
  constexpr int N = Taille_zone_dessins;
  int p = 0, s = 0;
  // Reading stops at a 00 00 pair or at the end of the zone.
  while (p + 1 < N && (z[p] != 0 || z[p + 1] != 0)) {
    const int b = z[p], t = b >> 3;
    if (t == 0) {
      // Ten-bit screen number from bits 0-1 of b and the next byte: bytes 00 05 -> screen 5.
      const int n = ((b & 3) << 8) + z[p + 1];
      // A number beyond the maximum or a header past the end stops reading, keeping what was
      // already read.
      if (n > Nb_max_ecrans_plans || p + 16 > N) return;
      m.En_tetes[n].Positionne(1, z[p + 2], 1, 0, 180, 0, 0);
      m.En_tetes[n].Ecrit_texte(reinterpret_cast<const char*>(z + p + 3), 13);
      s = n;
      p += 16;
      continue;
    }
    const int taille = Taille_compacte(t);
    if (taille == 0) return;
    int nb = b & 3;
    // With bit 2 the count has 10 bits: type 1 with 260 objects is 0x0D then 0x04 (256 + 4).
    if (b & 4) {
      nb = (nb << 8) + z[p + 1];
      p += 2;
    } else {
      p += 1;
    }
    // Objects before any header go to screen 0; a repeated group for the same type replaces the
    // earlier one.
    auto& v = m.Table_objets[s][t];
    v.clear();
    for (int k = 0; k < nb; ++k, p += taille) {
      // A group cut by the end of the zone keeps the objects read so far.
      if (p + taille > N) return;
      v.push_back(Lit_objet(t, z + p));
    }
  }
}

bool Sauve_dessins(const Modele_dessins& m, uint8_t* z) {
  constexpr int N = Taille_zone_dessins;
  // The zeros left after the last group are the 00 00 end mark the reader stops at.
  std::memset(z, 0, N);
  int p = 0;
  for (int n = 1; n <= Nb_max_ecrans_plans; ++n) {
    if (!m.Existe(n)) continue;
    if (p + 16 > N) return false;
    const TObjet& e = m.En_tetes[n];
    z[p] = uint8_t(n >> 8);
    z[p + 1] = uint8_t(n & 0xFF);
    z[p + 2] = e.Pos_y;
    std::memcpy(z + p + 3, e.Texte, 12);
    p += 16;
    for (int t = 1; t <= 31; ++t) {
      const auto& v = m.Table_objets[n][t];
      const int taille = Taille_compacte(t);
      const int c = std::min(int(v.size()), Nb_max_objets_type);
      if (c == 0 || taille == 0) continue;
      // Only as many objects as fit, so what is written always reads back.
      const int place = N - p - Taille_en_tete_groupe(c);
      const int ecrits = std::min(c, place / taille);
      // No room for even one object: the zone is full.
      if (ecrits <= 0) return false;
      if (ecrits <= 3) {
        z[p++] = uint8_t((t << 3) + ecrits);
      } else {
        z[p++] = uint8_t((t << 3) + 4 + (ecrits >> 8));
        z[p++] = uint8_t(ecrits & 0xFF);
      }
      for (int k = 0; k < ecrits; ++k) p += v[k].Compacte(z + p);
      // False when objects were left out, by the cap or by lack of room; what was written still
      // reads back.
      if (ecrits < int(v.size())) return false;
    }
  }
  return true;
}

int Calcule_place_utilisee(const Modele_dessins& m) {
  int utilise = 0;
  for (int n = 1; n <= Nb_max_ecrans_plans; ++n) {
    if (!m.Existe(n)) continue;
    utilise += 16;
    for (int t = 1; t <= 31; ++t) {
      const int c = m.Nb_objets(n, t), taille = Taille_compacte(t);
      if (c > 0 && taille > 0) utilise += Taille_en_tete_groupe(c) + c * taille;
    }
  }
  return utilise;
}

int Place_objet_en_plus(const Modele_dessins& m, int ecran, int type) {
  const int c = m.Nb_objets(ecran, type), taille = Taille_compacte(type);
  if (taille == 0) return 0;
  // A 4th object also widens the header to 2 bytes: c = 3, taille 3 -> 3 + 2 - 1 = 4; a first
  // object costs taille + 1.
  return taille + Taille_en_tete_groupe(c + 1) - (c > 0 ? Taille_en_tete_groupe(c) : 0);
}

int Ajoute_ecran_plan(Modele_dessins& m) {
  // Takes the first free number, which also becomes the current screen.
  for (int n = 1; n <= Nb_max_ecrans_plans; ++n) {
    if (m.Existe(n)) continue;
    TObjet& e = m.En_tetes[n];
    e.Positionne(1, 10, 1, 0, 180, 0, 0);
    e.Ecrit_texte("");
    for (auto& v : m.Table_objets[n]) v.clear();
    Ecran_plan_courant = n;
    return n;
  }
  return 0;
}

void Supprime_ecran_plan(Modele_dessins& m, int ecran) {
  if (ecran < 1 || ecran > Nb_max_ecrans_plans) return;
  // Only Pos_x is cleared; the title and Pos_y stay in the header.
  m.En_tetes[ecran].Pos_x = 0;
  for (auto& v : m.Table_objets[ecran]) v.clear();
}

QString Texte_place_utilisee(int utilise) {
  // The percentage is truncated: 1548 bytes of 1720 is 90.
  const int pourcent = utilise * 100 / Taille_zone_dessins;
  return QStringLiteral("Place utilisée : %1% (%2 octets sur 1720)").arg(pourcent).arg(utilise);
}

// Four bands: 90% and more, 75 to 89, under 50, and 50 to 74 each return their own value.
uint32_t Couleur_place_utilisee(int utilise) {
  const int pourcent = utilise * 100 / Taille_zone_dessins;
  if (pourcent >= 90) return 0xFF0000;
  if (pourcent >= 75) return 0x800000;
  if (pourcent < 50) return 0x008000;
  return 0x808000;
}
