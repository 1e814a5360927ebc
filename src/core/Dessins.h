// Floor-plan drawings: the drawing object, the unpacked model of every screen
// and the byte format of the drawing area of the image (Zone_dessins).
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int Taille_zone_dessins = 1720;
constexpr int Nb_max_ecrans_plans = 29;   // screens 1 to 29; index 0 is never a screen
constexpr int Nb_types_objets = 33;       // type 0 is the screen header slot
constexpr int Nb_max_objets_type = 1023;  // the count field of a group holds 10 bits
constexpr int Taille_plan = 1020;         // pixels; positions are stored divided by 4

// One drawing object. Positions are plan pixels divided by 4; the angle is in
// steps of 2 degrees (90 upright). Etat and Valeur are live values, never stored.
struct TObjet {
  uint8_t Pos_x = 0;
  uint8_t Pos_y = 0;
  uint8_t Coin_x = 0;
  uint8_t Coin_y = 0;
  uint8_t Angle = 90;
  uint8_t Logique = 0;
  uint8_t Type_objet = 0;
  uint8_t Etat = 0;
  float Valeur = 0;
  char Texte[13] = {};

  // Each coordinate is divided (toward zero) and brought within 0..255.
  void Positionne(int x, int y, int diviseur, int type, int angle, int x2, int y2);
  // At most 12 bytes are kept; the 13th is always zero.
  void Ecrit_texte(const char* texte, std::size_t taille_max = 13);
  // Windows-1252, cut to 12 bytes; false (nothing written) on a character
  // that code page lacks.
  bool Ecrit_texte(const QString& texte);
  QString Lit_texte() const;
  int Taille_compacte() const;
  // Writes the stored form into `tampon` (at least 16 bytes); returns its size.
  int Compacte(uint8_t* tampon) const;
};

// Size of the stored form of an object of type `type`.
int Taille_compacte(int type);

// The unpacked drawings. Objects[s][t] holds the objects of type t (1-31) of
// screen s (1-29); En_tetes[s] is the screen header (Pos_x 1 when the screen
// exists, Pos_y the zoom x 10, Texte the name). Index 0 collects objects read
// before any screen header; it is never shown.
struct Modele_dessins {
  std::array<TObjet, 30> En_tetes{};
  std::array<std::array<std::vector<TObjet>, Nb_types_objets>, 30> Table_objets{};

  int Nb_objets(int ecran, int type) const { return int(Table_objets[ecran][type].size()); }
  bool Existe(int ecran) const {
    return ecran >= 1 && ecran <= Nb_max_ecrans_plans && En_tetes[ecran].Pos_x != 0;
  }
  int Nb_ecrans_plans() const;
  void Vide();
};

extern Modele_dessins Dessins;
extern int Ecran_plan_courant;
extern bool Memoire_pleine;

// Rebuilds the model from the area. Stops at the first element it cannot take
// (a screen above 29, a group of a type with no stored form, an element
// running past the area) and keeps what came before.
void Charge_dessins(Modele_dessins& m, const uint8_t* zone);
// Rewrites the whole area from the model. Only whole elements that fit are
// written; false when something was left out.
bool Sauve_dessins(const Modele_dessins& m, uint8_t* zone);
// Bytes the model needs in the area.
int Calcule_place_utilisee(const Modele_dessins& m);

// Smallest free screen number, made a new screen (zoom 1.0, no name); 0 when
// all 29 exist.
int Ajoute_ecran_plan(Modele_dessins& m);
void Supprime_ecran_plan(Modele_dessins& m, int ecran);

// Bytes added to the area by one more object of `type` on `ecran`.
int Place_objet_en_plus(const Modele_dessins& m, int ecran, int type);

// Used-space gauge text and colour (RGB).
QString Texte_place_utilisee(int utilise);
uint32_t Couleur_place_utilisee(int utilise);
