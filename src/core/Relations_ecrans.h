// Relation codes of the photo screens: the one number space that binds an
// icon to a point of the central unit and names the live items pushed to the
// screens; the icon kinds of the library with their state pictures; the
// names of the points. No widgets.
#pragma once

#include <QString>
#include <array>
#include <vector>

namespace relations {
// Input side unless stated.
constexpr int Premiere_boucle = 1;         // loops 1-32: 1-32
constexpr int Premiere_entree = 33;        // automation inputs 1-32: 33-64
constexpr int Premier_cumulus = 73;        // water heaters 1-4: 73-76 (output side)
constexpr int Premiere_gache = 84;         // strikes 1-8: 84-91 (output side)
constexpr int Premier_groupe = 101;        // groups 1-8: 101-108
constexpr int Premiere_zone = 109;         // zones 1-8: 109-116
constexpr int Exterieur = 117;             // outdoor probe
constexpr int Cellule = 118;               // twilight cell
constexpr int Scenario_en_cours = 140;     // live items only
constexpr int Premier_scenario = 141;      // scenarios 1-48: 141-188
constexpr int Uv = 190;                    // ultraviolet probe
constexpr int Anemometre = 191;            // wind direction and speed
constexpr int Premiere_universelle = 193;  // universal outputs 1-48: 193-240 (output side)
constexpr int Derniere_universelle = 240;

// States of the live items besides the picture indexes 0 to 5.
constexpr int Etat_valeur = -1;     // the text goes to the value caption
constexpr int Etat_jauge = -2;      // gauge of 0-1023
constexpr int Etat_texte = -3;      // value text
constexpr int Etat_jauge_100 = -4;  // gauge of 0-100
constexpr int Etat_evenement = -5;  // an event line, number 0

// Kinds of the live items: 1 matches the output side, any other the input
// side (3 is pushed for shutters).
constexpr int Item_entree = 0;
constexpr int Item_sortie = 1;
constexpr int Item_persienne = 3;

inline bool Dans(int code, int premier, int nombre) {
  return code >= premier && code < premier + nombre;
}
inline bool Code_universelle(int code) {
  return code >= Premiere_universelle && code <= Derniere_universelle;
}
}  // namespace relations

enum class Genre_icone {
  Aucun,
  Persienne,
  Lampe,
  Boucle,
  Gache,
  Cumulus,
  Interrupteur,
  Groupe,
  Entree,
  Zone,
  Cellule,
  Scenario,
  Exterieur,
  Uv,
  Anemometre
};

// An icon of the library: the Tag of its picture, its control name, its
// hint, and the pictures of its states (state 0 names the kind).
struct Icone_bibliotheque {
  int tag;
  const char* controle;
  const char* bulle;
  Genre_icone genre;
  int nb_etats;
  std::array<const char*, 6> images;
};
// The 14 icons in the library's order.
const std::vector<Icone_bibliotheque>& Bibliotheque_icones();
const Icone_bibliotheque* Icone_de_tag(int tag);
const Icone_bibliotheque* Icone_de_genre(Genre_icone g);
// The kind named by a state-0 picture name; Aucun for any other name.
Genre_icone Genre_de_nom(const QString& nom_etat_0);
// Water heaters, strikes, lamps, switches and shutters bind their output
// side; the others their input side.
bool Icone_cote_sortie(Genre_icone g);
// The kinds bound to their one point as soon as they are picked.
bool Relation_d_office(Genre_icone g);

// Rows of the relation list for a kind: the text shown and the code bound.
struct Ligne_relation {
  QString texte;
  int code;
};
std::vector<Ligne_relation> Lignes_relation(Genre_icone g);

// Binding of code `code` chosen in the list for an icon of kind `g`: the two
// relations, or the refusal shown (empty when bound).
struct Liaison_icone {
  int entree = -1;
  int sortie = -1;
  QString refus;
};
Liaison_icone Lie_relation(Genre_icone g, int code);

// Hint of a point (AffNomEntree): empty for a code that names nothing,
// which leaves the hint as it was.
QString Nom_relation(int code, bool cote_sortie);
// Hover text of an icon from its kind and relations.
QString Texte_icone(Genre_icone g, int entree, int sortie);
