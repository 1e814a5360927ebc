/*
 * Turns the program tables of the image into rectangle lists for four week charts, each placed by
 * its row of Cadres. The output, surveillance and access charts share Barres_intervalle, which
 * lays a program's start-to-end bars on each of its days, while heating walks each zone's daily
 * cycle slot by slot. Lists are in drawing order, so later bars cover earlier ones: Fond's white
 * bands come first and output programs follow Ordre_programmes_universelles.
 */
#include "core/Graphe_hebdo.h"

#include <algorithm>

#include "core/Codecs.h"
#include "core/Image_centrale.h"

namespace {

using namespace couleur_graphe;

// Indexed by int(Genre_graphe), so the rows keep the enum's order: frame left, top, right and
// bottom, then L, y0 and the row count.
constexpr Cadre_graphe Cadres[] = {
    {18, 408, 1002, 558, 56, 432, 8},  // heating
    {14, 200, 994, 608, 48, 229, 24},  // outputs
    {14, 232, 994, 390, 48, 264, 8},   // surveillance
    {40, 544, 986, 592, 40, 576, 1},   // access
};

constexpr int Taille_prog_universelle = 8;
constexpr int Taille_prog_surveillance = 7;
constexpr int Taille_prog_acces = 11;
constexpr int Taille_cycle_jour = 16;
constexpr int Taille_fiche_utilisateur = 4;

// Adds a rectangle unless it is empty (an end equal to the start).
void Ajoute(std::vector<Barre_graphe>& v, int g, int h, int d, int b, uint32_t c) {
  if (d > g && b > h) v.push_back({g, h, d, b, c});
}

// A bar of one row of a program: its band and its colour.
struct Ligne_barre {
  int haut;
  uint32_t couleur;
};

// Bars of an interval program on its days: from its start to its end, past
// midnight into the next day, to the week's end without end processing.
// Sunday's part after midnight goes to the week's start.
void Barres_intervalle(std::vector<Barre_graphe>& v, const Cadre_graphe& c, const uint8_t* p,
                       uint8_t jours, bool fin_semaine, const std::vector<Ligne_barre>& lignes) {
  const int debut = Minutes_programme(p[1], p[2]);
  const int fin = Minutes_programme(p[3], p[4]);
  const int E = c.Fin_semaine();
  for (int d = 0; d < 7; ++d) {
    if (!(jours & (1 << d))) continue;
    const int dj = c.Debut_jour(d);
    const int xs = dj + Decalage_heure(debut);
    int xe;
    if (fin_semaine) {
      xe = E;
    } else {
      const int e = Decalage_heure(fin);
      // Start equal to end gives xe + 3 == xs, an empty bar that Ajoute drops, so nothing is
      // drawn.
      if (fin == debut) {
        xe = xs - 3;
      } else if (debut < fin) {
        xe = dj + std::min(e, 133);
      } else {
        // An end before the start runs into the next day's column. On Sunday this passes E: 22:00
        // to 02:00 gives e = 11 and xe = L + 956. A bar from L to L + 14 is then drawn at the
        // week's start, and the Sunday bar stops at E.
        xe = dj + e + 135;
        if (xe > E) {
          for (const Ligne_barre& l : lignes)
            Ajoute(v, c.L, l.haut, xe - 942, l.haut + 5, l.couleur);
          xe = E;
        }
      }
    }
    for (const Ligne_barre& l : lignes) Ajoute(v, xs, l.haut, xe + 3, l.haut + 5, l.couleur);
  }
}

// White background bands of every row.
void Fond(std::vector<Barre_graphe>& v, const Cadre_graphe& c) {
  for (int r = 0; r < c.lignes; ++r)
    Ajoute(v, c.L, c.Haut_bande(r), c.Fin_semaine() + 3, c.Haut_bande(r) + 5, Blanc);
}

bool Affiche(int affichage, int programme) { return affichage == 0 || affichage == programme; }

}  // namespace

const Cadre_graphe& Cadre_du_graphe(Genre_graphe g) { return Cadres[int(g)]; }

// 135 pixels per 1440 minutes. For example, 120 minutes gives 16200 / 1440, quotient 11 and
// remainder 360, so 11; 1439 minutes gives 135.
int Decalage_heure(int minutes) {
  const int q = minutes * 135 / 1440, r = minutes * 135 % 1440;
  return r > 720 ? q + 1 : q;
}

int Minutes_programme(uint8_t octet_heure, uint8_t octet_minute) {
  // The masks allow hours up to 31 and minutes up to 63, so 25:00 is 1500 minutes and clamps to
  // 1439.
  return std::min((octet_heure & 0x1F) * 60 + (octet_minute & 0x3F), 1439);
}

void Met_en_tete_programme(std::array<int, 16>& liste, int programme) {
  auto it = std::find(liste.begin(), liste.end(), programme);
  // Rotating the range up to and including the found item moves it first and shifts the earlier
  // ones back by one. A number not in the list leaves the list unchanged.
  if (it != liste.end()) std::rotate(liste.begin(), it, it + 1);
}

std::array<int, 16> Ordre_programmes_universelles(const Image_centrale& img) {
  std::array<int, 16> liste{};
  for (int i = 0; i < 16; ++i) liste[i] = i + 1;
  // Each pass runs from 16 down to 1 moving matches to the head, so they end up ascending. The
  // 0x80 pass runs second, placing its programs before the 0xC0 ones, and the rest keep ascending
  // order behind.
  for (uint8_t etat : {uint8_t(0xC0), uint8_t(0x80)})
    for (int p = 16; p >= 1; --p)
      if ((img.Programmes_universelles[Taille_prog_universelle * (p - 1) + 2] & 0xC0) == etat)
        Met_en_tete_programme(liste, p);
  return liste;
}

std::vector<Barre_graphe> Barres_chauffage(const Image_centrale& img) {
  const Cadre_graphe& c = Cadre_du_graphe(Genre_graphe::Chauffage);
  std::vector<Barre_graphe> v;
  const int zones = (img.Regulation_vanne[0] & 0x80) ? 7 : 8;
  const uint32_t modes[3] = {Absence, Presence, Confort};
  // Cycles 12 to 16 and modes 3 to 7 keep the colour of the previous bar.
  uint32_t couleur = Blanc;
  for (int z = 0; z < zones; ++z) {
    const int haut = c.Haut_bande(z), bas = haut + 5;
    for (int d = 0; d < 7; ++d) {
      const int dj = c.Debut_jour(d), fj = dj + 135;
      // Four bytes per zone, two days per byte: the low nibble for days 0, 2, 4 and 6, the high
      // nibble for days 1, 3 and 5. Values 0-7 select a daily cycle; 8-10 fill the day with a
      // fixed mode colour.
      const uint8_t octet = img.Programme_hebdo[4 * z + d / 2];
      const int n = (d % 2 == 0) ? (octet & 0x0F) : (octet >> 4);
      if (n >= 8) {
        if (n <= 10) couleur = modes[n - 8];
        Ajoute(v, dj, haut, fj - 1, bas, couleur);
        continue;
      }
      // A cycle is 8 two-byte slots, with the mode in bits 7-5 of the first byte and the slot's
      // end time in the rest. Each bar runs from the previous end to this one, plus 4 pixels of
      // overlap. An end at 23:59 closes the day at fj - 5.
      const uint8_t* cycle = img.Cycles_jour + Taille_cycle_jour * n;
      int x = dj, p = 0;
      for (int k = 0; k < 8; ++k) {
        const int mode = cycle[2 * k] >> 5;
        if (mode <= 2) couleur = modes[mode];
        int m = Minutes_programme(cycle[2 * k], cycle[2 * k + 1]);
        const bool derniere = m >= 1439;
        int x2;
        if (derniere) {
          x2 = fj - 5;
        } else {
          m = std::max(m, p);  // a slot ending before the previous one
          x2 = x + Decalage_heure(m - p);
          p = m;
        }
        if (x2 > fj - 5) x2 = fj - 4;
        Ajoute(v, x, haut, x2 + 4, bas, couleur);
        x = x2;
        if (derniere) break;
      }
    }
  }
  return v;
}

std::vector<Barre_graphe> Barres_universelles(const Image_centrale& img, int banque,
                                              int affichage) {
  const Cadre_graphe& c = Cadre_du_graphe(Genre_graphe::Universelles);
  std::vector<Barre_graphe> v;
  Fond(v, c);
  uint32_t couleur = Blanc;  // twilight condition 11 keeps the previous program's
  for (int prog : Ordre_programmes_universelles(img)) {
    const uint8_t* p = img.Programmes_universelles + Taille_prog_universelle * (prog - 1);
    // Skipped when disabled (bit 7 of byte 0), when bit 7 of byte 4 names the other bank, or when
    // filtered out.
    if (!(p[0] & 0x80) || ((p[4] >> 7) & 1) != (banque & 1) || !Affiche(affichage, prog)) continue;
    // Bits 7-6 of byte 1 pick the colour, and 3 keeps the previous program's. Any of bits 7-5 of
    // byte 3 then forces brown, and both top bits of byte 2 force white, which overrides brown.
    switch (p[1] >> 6) {
      case 0:
        couleur = Lime;
        break;
      case 1:
        couleur = Aqua;
        break;
      case 2:
        couleur = Bleu;
        break;
      default:
        break;
    }
    if (p[3] & 0xE0) couleur = Marron;
    if ((p[2] & 0xC0) == 0xC0) couleur = Blanc;
    std::vector<Ligne_barre> lignes;
    for (int r = 0; r < 24; ++r)
      if (Test_bit24(r, p + 5)) lignes.push_back({c.Haut_bande(r), couleur});
    Barres_intervalle(v, c, p, p[0] & 0x7F, p[2] & 0x80, lignes);
  }
  return v;
}

std::vector<Barre_graphe> Barres_surveillance(const Image_centrale& img, int affichage) {
  const Cadre_graphe& c = Cadre_du_graphe(Genre_graphe::Surveillance);
  std::vector<Barre_graphe> v;
  Fond(v, c);
  for (int prog = 1; prog <= 16; ++prog) {
    const uint8_t* p = img.Programmes_surveillance + Taille_prog_surveillance * (prog - 1);
    if (!(p[0] & 0x80) || !Affiche(affichage, prog)) continue;
    std::vector<Ligne_barre> lignes;
    for (int g = 0; g < 8; ++g) {
      // A group set in both masks gets lime, then red, so red is drawn over.
      if (p[5] & (1 << g)) lignes.push_back({c.Haut_bande(g), Lime});
      if (p[6] & (1 << g)) lignes.push_back({c.Haut_bande(g), Rouge});
    }
    Barres_intervalle(v, c, p, p[0] & 0x7F, p[2] & 0x80, lignes);
  }
  return v;
}

Validite_utilisateur Barres_acces(const Image_centrale& img, int u) {
  const Cadre_graphe& c = Cadre_du_graphe(Genre_graphe::Acces);
  Validite_utilisateur r;
  for (int d = 0; d < 7; ++d) Ajoute(r.barres, 41 + 135 * d, c.y0, 175 + 135 * d, c.y0 + 5, Blanc);
  if (u < 0 || u > 95) return r;
  const uint8_t* fiche = u < 48
                             ? img.Fiches_utilisateurs_1_48 + Taille_fiche_utilisateur * u
                             : img.Fiches_utilisateurs_49_96 + Taille_fiche_utilisateur * (u - 48);
  r.super_utilisateur = fiche[0] & 0x08;
  const bool banque_haute = u >= 48;
  const std::vector<Ligne_barre> ligne = {{c.y0, Lime}};
  for (int prog = 1; prog <= 16; ++prog) {
    const uint8_t* p = img.Programmes_acces + Taille_prog_acces * (prog - 1);
    // Bit 7 of byte 1 selects the half for users 49-96. The user's index within its half (0-47) is
    // tested through Test_bit48 against the bits from byte 5.
    if (!(p[0] & 0x80) || bool(p[1] & 0x80) != banque_haute ||
        !Test_bit48(banque_haute ? u - 48 : u, p + 5))
      continue;
    const uint8_t jours = r.super_utilisateur ? 0x7F : (p[0] & 0x7F);
    Barres_intervalle(r.barres, c, p, jours, false, ligne);
    // Lists the program only when it draws something: at least one day, and a start differing from
    // its end.
    if (jours && Minutes_programme(p[1], p[2]) != Minutes_programme(p[3], p[4]))
      r.programmes.push_back(prog);
  }
  // The full-week bar comes last, over every program bar.
  if (r.super_utilisateur) Ajoute(r.barres, 40, c.y0, 985, c.y0 + 5, Lime);
  return r;
}
