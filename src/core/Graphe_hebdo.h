// Geometry of the week chart of the program pages: seven day columns of 135
// pixels, Monday first, one band 5 pixels high per object every 16 pixels,
// and the bars of the stored programs over the times at which they act.
//
// Everything here is pure: each function reads the image and returns the
// list of rectangles to draw, in drawing order, in the page coordinates of
// the chart (its frame included). A rectangle excludes its right column and
// bottom row; it is filled with its colour and outlined in silver one pixel
// inside. Times out of range in a record are clamped to 23:59 for drawing
// only; the bytes are never touched.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct Image_centrale;

// Colours of the chart, 0xRRGGBB.
namespace couleur_graphe {
constexpr uint32_t Absence = 0x0080FF;
constexpr uint32_t Presence = 0x00FF00;
constexpr uint32_t Confort = 0xFF0000;
constexpr uint32_t Lime = 0x00FF00;
constexpr uint32_t Rouge = 0xFF0000;
constexpr uint32_t Aqua = 0x00FFFF;
constexpr uint32_t Bleu = 0x0000FF;
constexpr uint32_t Marron = 0x804000;
constexpr uint32_t Blanc = 0xFFFFFF;
constexpr uint32_t Argent = 0xC0C0C0;  // outline of every bar
}  // namespace couleur_graphe

struct Barre_graphe {
  int gauche, haut, droite, bas;  // right and bottom excluded
  uint32_t couleur;
  bool operator==(const Barre_graphe&) const = default;
};

enum class Genre_graphe { Chauffage, Universelles, Surveillance, Acces };

// Where a chart lies on its page: its frame (black outline, right and bottom
// excluded), its left edge L, the top of its first band and its row count.
struct Cadre_graphe {
  int gauche, haut, droite, bas;
  int L;
  int y0;
  int lignes;
  int Debut_jour(int d) const { return L + 135 * d; }
  int Fin_semaine() const { return L + 942; }  // E: bars to the week's end stop at E + 3
  int Haut_bande(int r) const { return y0 + 16 * r; }
};
const Cadre_graphe& Cadre_du_graphe(Genre_graphe g);

// Pixel offset of a time (minutes 0-1439) inside a day column, rounded to
// the nearest pixel (an exact half rounds down).
int Decalage_heure(int minutes);
// Time of a record: the hour in bits 4-0 of one byte, the minute in bits 5-0
// of the next, clamped to 23:59.
int Minutes_programme(uint8_t octet_heure, uint8_t octet_minute);

// Moves `programme` to the head of `liste`, shifting the ones before it back.
void Met_en_tete_programme(std::array<int, 16>& liste, int programme);
// Drawing order of the output programs: those without end processing and
// state ON, then those without end processing and state OFF, then the others,
// each in ascending number.
std::array<int, 16> Ordre_programmes_universelles(const Image_centrale& img);

// Heating zones 1 to 8 (1 to 7 with the 3-way valve): each day in the colours
// of its daily cycle's slots, or of its fixed cycle.
std::vector<Barre_graphe> Barres_chauffage(const Image_centrale& img);
// The 24 outputs of bank `banque` (0: 1-24, 1: 25-48), programs `affichage`
// (1-16) or all (0). The white background bands come first.
std::vector<Barre_graphe> Barres_universelles(const Image_centrale& img, int banque, int affichage);
// Groups 1 to 8: lime where a program puts the group out of surveillance,
// red where it puts it in surveillance.
std::vector<Barre_graphe> Barres_surveillance(const Image_centrale& img, int affichage);

// One access user's week (index 0-95): the bars, the programs (1-16, up to
// 16) that cover the user with a start differing from the end, and whether
// the user is a super user (valid all week).
struct Validite_utilisateur {
  std::vector<Barre_graphe> barres;
  std::vector<int> programmes;
  bool super_utilisateur = false;
};
Validite_utilisateur Barres_acces(const Image_centrale& img, int utilisateur);
