/*
 * Answers the floor-plan editor's questions without widgets: which tools exist, what the logic
 * list offers for a type, which object a mouse release places, where each picture sits on the plan
 * and which one is under the mouse. Items_logiques builds a list whose row index Pose_objet later
 * turns back into a logic code, so the two switches must keep the same rows, separators and
 * "Aucune" lines. Placed objects store plan coordinates that Place_image multiplies by 4 to get
 * pixels.
 */
#include "screens/Edition_dessins.h"

#include <cstring>

#include "core/Config_centrale.h"
#include "core/Noms_points.h"

namespace {

// One row of the tool list: the caption shown and the object type it places, 0 marking a separator
// row.
struct Outil {
  const char* legende;
  int type;
};
// The tool list, empty lines included.
constexpr Outil Outils[] = {
    {"Rectangle", 1},
    {"Ellipse", 2},
    {"Trait", 3},
    {"Texte", 4},
    {"", 0},
    {"Détecteur Volumétrique", 5},
    {"Détecteur Périmétrique", 6},
    {"Détecteur Gaz", 7},
    {"Détecteur Incendie", 8},
    {"Détecteur Inondation", 9},
    {"", 0},
    {"Sonde T°", 10},
    {"Sonde Hygrométrique", 11},
    {"Anémomètre", 12},
    {"Sonde UV", 13},
    {"Sonde Crépusculaire", 14},
    {"Autre Entrée", 15},
    {"", 0},
    {"Prise électrique", 17},
    {"Eclairage", 18},
    {"Chauffage", 19},
    {"Climatisation", 20},
    {"Cumulus", 21},
    {"Persienne/Fenêtre", 22},
    {"Porte", 23},
    {"Autre Sortie", 24},
    {"", 0},
    {"Scénario", 16},
    {"Webcam", 31},
};

// Appends n rows numbered from 1, such as "Groupe N°3 [name]", taking each name from `noms` by
// number; with null `noms` the brackets stay empty.
void Ajoute_points(QStringList& l, const char* prefixe, const uint8_t* noms, int n) {
  for (int i = 1; i <= n; ++i)
    l << QString::fromUtf8(prefixe) + QString::number(i) + QStringLiteral(" [") +
             (noms ? Libelle(noms, i) : QString()) + QStringLiteral("]");
}

}  // namespace

QString Adresse_camera(int n) {
  // Each camera record is 10 bytes long, so camera 3 starts at byte 20 of Fiches_cameras.
  if (n < 1 || n > 6) return {};
  const auto* fiche =
      reinterpret_cast<const uint8_t*>(&Config_centrale.Fiches_cameras) + 10 * (n - 1);
  return QStringLiteral("%1.%2.%3.%4").arg(fiche[1]).arg(fiche[2]).arg(fiche[3]).arg(fiche[4]);
}

int Type_outil(int item) {
  // Any row outside the list gives 0, the same as a separator row.
  return item >= 0 && item < int(std::size(Outils)) ? Outils[item].type : 0;
}

QStringList Legendes_outils() {
  QStringList l;
  for (const Outil& o : Outils) l << QString::fromUtf8(o.legende);
  return l;
}

bool Outil_oriente(int t) {
  return t == 5 || t == 6 || t == 12 || t == 19 || t == 22 || t == 23 || t == 31;
}

// Text, the three weather probes and separators carry no logic point; every other type does.
bool Outil_logique(int t) { return t != 4 && t != 12 && t != 13 && t != 14 && t != 0; }

QStringList Items_logiques(int t) {
  const Image_centrale& c = Config_centrale;
  QStringList l;
  switch (t) {
    // Row 0 is "Aucune", so row i is group i and Pose_objet can store the row index unchanged.
    case 1:
    case 2:
    case 3:
      l << QStringLiteral("Aucune");
      Ajoute_points(l, "Groupe N°", c.Noms_groupes, 8);
      break;
    case 5:
    case 6:
      Ajoute_points(l, "Boucle N°", c.Noms_boucles, 32);
      break;
    case 7:
    case 8:
    case 9:
    case 11:
    case 15:
      Ajoute_points(l, "Aut/Tech N°", c.Noms_aut_tech, 32);
      break;
    // Rows 0-7 are zones, row 8 the outdoor probe and row 9 a blank; Pose_objet codes these as
    // 1-8, 9, nothing, and 0x81 upward for the inputs.
    case 10:
      Ajoute_points(l, "Sonde Temp. N°", c.Noms_zones, 8);
      l << QStringLiteral("Sonde Extérieure") << QString();
      Ajoute_points(l, "Aut/Tech N°", c.Noms_aut_tech, 32);
      break;
    case 16:
      Ajoute_points(l, "Scénario N°", c.Noms_scenarios, 48);
      break;
    case 17:
    case 18:
    case 24:
      Ajoute_points(l, "Univ. N°", c.Noms_universelles, 48);
      break;
    case 19:
    case 20:
      Ajoute_points(l, "Zone N°", c.Noms_zones, 8);
      l << QString();
      Ajoute_points(l, "Univ. N°", c.Noms_universelles, 48);
      break;
    // Rows 0-3 are the water heaters and row 4 the blank separator.
    case 21:
      Ajoute_points(l, "Cumulus N°", c.Noms_cumulus, 4);
      l << QString();
      Ajoute_points(l, "Univ. N°", c.Noms_universelles, 48);
      break;
    case 22:
      l << QStringLiteral("Aucune");
      Ajoute_points(l, "Univ. N°", c.Noms_universelles, 48);
      break;
    // Row 0 "Aucune", rows 1-8 strikes, row 9 blank, then outputs; this is why Deux_genres(9, 0)
    // keeps the row index for the first part.
    case 23:
      l << QStringLiteral("Aucune");
      Ajoute_points(l, "Gâche N°", c.Noms_groupes, 8);
      l << QString();
      Ajoute_points(l, "Univ. N°", c.Noms_universelles, 48);
      break;
    case 31:
      for (int n = 1; n <= 6; ++n)
        l << QStringLiteral("Caméra N°%1 [%2]").arg(n).arg(Adresse_camera(n));
      break;
    default:
      break;
  }
  return l;
}

Pose Pose_objet(int t, QPoint s, QPoint c, int angle, int i) {
  Pose r;
  // Types outside 1-31 or with a zero compact size give an empty Pose, with no object and no
  // refusal.
  if (t < 1 || t > 31 || Taille_compacte(t) == 0) return r;
  TObjet o;
  o.Positionne(c.x(), c.y(), 4, t, angle, 0, 0);
  const bool choisi = i >= 0;
  // Point coded past an empty line of the list: first kind below it, the
  // second from 0x81.
  auto Deux_genres = [&](int ligne_vide, int premier_plus) -> std::optional<int> {
    // For example, with ligne_vide 9 and premier_plus 1, row 3 gives 4, row 9 gives nothing and
    // row 10 gives 0x81.
    if (!choisi) return 0;
    if (i < ligne_vide) return i + premier_plus;
    if (i == ligne_vide) return std::nullopt;
    return 0x80 + (i - ligne_vide);
  };
  // Most lists have no "Aucune" row, so row 0 means point 1; for example, loop row 0 gives logic
  // 1.
  std::optional<int> logique = choisi ? i + 1 : 0;
  switch (t) {
    case 1:
    case 2:
    case 3:
      // Shapes are redrawn from the press point, shifted by 2 on x, with the release point as the
      // other corner, at angle 0.
      o.Positionne(s.x() + 2, s.y(), 4, t, 0, c.x(), c.y());
      logique = choisi ? i : 0;
      break;
    case 4:
      // Text is always laid at 180 with logic 0, whatever row is chosen.
      o.Positionne(c.x(), c.y(), 4, 4, 180, 0, 0);
      logique = 0;
      break;
    case 10:
      o.Positionne(c.x(), c.y(), 4, 10, 180, 0, 0);
      logique = Deux_genres(9, 1);
      break;
    case 19:
    case 20:
      logique = Deux_genres(8, 1);
      break;
    case 21:
      logique = Deux_genres(4, 1);
      break;
    case 23:
      logique = Deux_genres(9, 0);
      break;
    case 22: {
      logique = choisi ? i : 0;
      if (*logique >= 1) {
        // The output's kind comes from Type_universelles; kind 2 or an odd kind from 3 up is
        // accepted. Kind 4, for example, sets refus_persienne and returns without an object.
        const int genre = *logique <= 48 ? Config_centrale.Type_universelles[*logique - 1] : 0;
        if (!(genre == 2 || (genre >= 3 && genre % 2 == 1))) {
          r.refus_persienne = true;
          return r;
        }
      }
      break;
    }
    // These types, and also 19 to 23, which only break, keep the first positioning with the scroll
    // angle; the default case resets the angle to 180.
    case 5:
    case 6:
    case 12:
    case 31:
      break;
    default:
      o.Positionne(c.x(), c.y(), 4, t, 180, 0, 0);
      break;
  }
  // An empty optional means the separator row was chosen, so nothing is placed.
  if (!logique) return r;
  // Weather probes always store logic 0, even when a row was chosen.
  if (t == 12 || t == 13 || t == 14) logique = 0;
  o.Logique = uint8_t(*logique);
  r.objet = o;
  return r;
}

int Zoom_depuis_position(int position) {
  // Rounds down to a multiple of 5, so 23 gives 20 and 4 gives 0, which becomes 1.
  const int p = position / 5 * 5;
  return p < 5 ? 1 : p;
}

QRect Place_image(const TObjet& o, QSize taille) {
  const int w = taille.width(), h = taille.height();
  // A line can run in any direction, so its picture starts at the smaller end on each axis.
  if (o.Type_objet == 3)
    return {4 * std::min(o.Pos_x, o.Coin_x), 4 * std::min(o.Pos_y, o.Coin_y), w, h};
  if (o.Type_objet >= 1 && o.Type_objet <= 4 && o.Type_objet != 3)
    return {4 * o.Pos_x, 4 * o.Pos_y, w, h};
  // Symbols are centred on their position; for example, position (10,10) with a 32x32 picture
  // gives a rectangle at (24,24).
  return {4 * o.Pos_x - w / 2, 4 * o.Pos_y - h / 2, w, h};
}

std::optional<Image_posee> Objet_sous(const std::vector<Image_posee>& images, QPoint p) {
  // Walks from the end because later pictures are drawn on top, so the last match is the visible
  // one.
  for (auto it = images.rbegin(); it != images.rend(); ++it)
    if (it->rect.contains(p)) return *it;
  return std::nullopt;
}

bool Supprime_objet(Modele_dessins& m, int ecran, int type, int index) {
  // Screens 0-29 and types 1 up to Nb_types_objets-1 are accepted; anything else returns false and
  // leaves the model unchanged.
  if (ecran < 0 || ecran >= 30 || type < 1 || type >= Nb_types_objets) return false;
  auto& v = m.Table_objets[ecran][type];
  if (index < 0 || index >= int(v.size())) return false;
  v.erase(v.begin() + index);
  return true;
}
