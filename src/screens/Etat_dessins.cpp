/*
 * Refreshes the live state of plan objects. Point_de decodes an object's logic byte into the point
 * it watches, and Etat_objet reads that point's status through blocs:: into the object's Etat and
 * Valeur. Genre_valeur decides how a raw input reading is shown, depending on whether the input is
 * wired, fed by an Oregon radio channel or mapped to an EIB variable. Etat_objets refreshes one
 * type on one screen, or on every screen for shutters, and Types_du_bloc lists the types fed by
 * each status block.
 */
#include "screens/Etat_dessins.h"

#include <iterator>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Fiche_aut_tech.h"
#include "core/Sources_entrees.h"
#include "core/Tables_EIB.h"
#include "link/Blocs_etat.h"
#include "link/Etat_liaison.h"

namespace {

bool Dans(int n, int max) { return n >= 1 && n <= max; }

constexpr int Nb_groupes = 8;
constexpr int Nb_zones = 8;
constexpr int Nb_cumulus = 4;
constexpr int Nb_scenarios = 48;
constexpr int Nb_sorties = 48;
constexpr int Nb_cameras = 6;
// The outdoor probe's code follows the 8 zone codes.
constexpr int Logique_exterieur = 9;
// Bit 7 marks a code whose low 7 bits number an output, or an input for temperature probes.
constexpr uint8_t Logique_sortie = 0x80;
// Raw temperatures are tenths of a degree above this offset; raw 579 gives 22.5 degrees in
// Genre_valeur, while Etat_objet stores 225 for zones.
constexpr int Zero_temperature = 354;
// Radio weather channel of the UV probe.
constexpr int Canal_uv = 13;

// Gives an empty point for a number outside 1..max, so callers test the genre before using the
// number.
Point_objet Point(Genre_point g, int n, int max) {
  return Dans(n, max) ? Point_objet{g, n} : Point_objet{};
}

// Bound to a universal output (0x80 + n), or to a point of `g` numbered up to `max`.
Point_objet Sortie_ou(uint8_t logique, Genre_point g, int max) {
  // For example, 0x85 gives output 5; 0x80 gives number 0 and so an empty point.
  if (logique & Logique_sortie) return Point(Genre_point::Sortie, logique & 0x7F, Nb_sorties);
  return Point(g, logique, max);
}

void Etat_entree(TObjet& o, int n) {
  const Valeur_entree v = Genre_valeur(n, blocs::Valeur_entree(n));
  // The value's genre is ORed with bit 0, which is set while the input's threshold is crossed.
  o.Etat = uint8_t(v.genre | (blocs::Seuil_entree(n) ? 1 : 0));
  o.Valeur = v.valeur;
}

// Bits 0-2 of a heating object of zone z: output on, zone shed, anti-waste.
uint8_t Drapeaux_chauffage(int z) {
  return uint8_t((blocs::Zone_sortie_active(z) ? 1 : 0) | (blocs::Zone_delestee(z) ? 2 : 0) |
                 (blocs::Zone_anti_gaspi(z) ? 4 : 0));
}

uint8_t Etat_sonde_zone(int z) {
  static constexpr uint8_t Modes[4] = {0, 4, 8, 12};
  const bool hors_gel = blocs::Saison() == 3;
  // Bits 2-3 hold the regulation level (0-3 gives 0, 4, 8 or 12), forced to 0 when the season is
  // 3; bit 0 is the high threshold and bit 1 the low one.
  uint8_t e = hors_gel ? 0 : Modes[blocs::Niveau_regulation(z)];
  if (blocs::Zone_seuil_haut(z)) e += 1;
  if (blocs::Zone_seuil_bas(z)) e += 2;
  return e;
}

void Etat_persienne(TObjet& o, int d) {
  // A kind-2 output copies its state directly. Otherwise this output's activity sets 1, then an
  // active partner sets 0 and wins; with neither active, Etat is left as it was.
  if (Type_sortie(d) == 2) {
    o.Etat = uint8_t(blocs::Etat_sortie(d));
    return;
  }
  if (blocs::Etat_sortie(d) != 0) o.Etat = 1;
  const int p = Partenaire_persienne(d);
  if (p && blocs::Etat_sortie(p) != 0) o.Etat = 0;
}

}  // namespace

Point_objet Point_de(int type, uint8_t l) {
  switch (type) {
    case 1:
    case 2:
    case 3:
      return Point(Genre_point::Groupe, l, Nb_groupes);
    case 5:
    case 6:
      return Point(Genre_point::Boucle, l, sources::Nb_boucles);
    case 7:
    case 8:
    case 9:
    case 11:
    case 15:
      return Point(Genre_point::Entree, l, sources::Nb_entrees_aut_tech);
    case 10:
      // Temperature probes use 0x80+n for input n, 9 for outdoors and 1-8 for zones.
      if (l & Logique_sortie)
        return Point(Genre_point::Entree, l & 0x7F, sources::Nb_entrees_aut_tech);
      if (l == Logique_exterieur) return {Genre_point::Exterieur, 0};
      return Point(Genre_point::Zone, l, Nb_zones);
    case 16:
      return Point(Genre_point::Scenario, l, Nb_scenarios);
    case 17:
    case 18:
    case 22:
    case 24:
      return Point(Genre_point::Sortie, l, Nb_sorties);
    case 19:
    case 20:
      return Sortie_ou(l, Genre_point::Zone, Nb_zones);
    case 21:
      return Sortie_ou(l, Genre_point::Cumulus, Nb_cumulus);
    case 23:
      return Sortie_ou(l, Genre_point::Gache, Nb_groupes);
    case 31:
      return Point(Genre_point::Camera, l, Nb_cameras);
    default:
      return {};
  }
}

Valeur_entree Genre_valeur(int n, int r) {
  using namespace genre_valeur;
  const Image_centrale& c = Config_centrale;
  // Starts with no genre and the raw reading as value; an out-of-range input returns this
  // unchanged.
  Valeur_entree v{Aucune, float(r)};
  if (!Dans(n, sources::Nb_entrees_aut_tech)) return v;
  const float degres = (r - Zero_temperature) / 10.0f;
  int canal = -1;
  // Keeps the first Oregon channel assigned to input n, or -1 when none is.
  for (int l = 0; l < sources::Nb_canaux_oregon && canal < 0; ++l)
    if (c.Affect_oregon[l] == n) canal = l;
  const int entree = sources::Entree_cablee(c, sources::Base_entree_aut_tech + n);
  // A wired source is checked first, then an Oregon channel, then an EIB variable; a wiring at or
  // beyond the analogue count shows nothing.
  if (entree >= sources::Nb_entrees_analogiques) {
    v.genre = Aucune;
  } else if (entree >= 0) {
    const uint8_t* fiche = sources::Fiche_aut_tech(c, n);
    // A radio detector shows nothing. The technical scale turns 0-1023 into a percentage (raw 512
    // gives about 50.05); otherwise the reading is in degrees.
    if (fiche[aut_tech::Etat] & aut_tech::Detecteur_radio)
      v = {Aucune, 0};
    else if (fiche[aut_tech::Mesure] & aut_tech::Echelle_technique)
      v = {Pourcent, r * 100.0f / 1023};
    else
      v = {Degres, degres};
  } else if (canal >= 0) {
    // Channels 0-7 are temperatures, 8-12 percentages, 13 a plain number and higher ones speeds;
    // only degrees convert the value, the others keep it raw.
    if (canal < 8)
      v = {Degres, degres};
    else if (canal < 13)
      v.genre = Pourcent;
    else if (canal == 13)
      v.genre = Nombre;
    else
      v.genre = Vitesse;
  } else if (const int var = sources::Variable_EIB(c, Entree_EIB_aut_tech + n); var >= 0) {
    switch (sources::Type_variable_EIB(c, var)) {
      case Type_EIB_8_bits_pourcent:
      case Type_EIB_luminosite:
        v.genre = Pourcent;
        break;
      case Type_EIB_temperature:
        v = {Degres, degres};
        break;
      case Type_EIB_vitesse:
        v.genre = Vitesse;
        break;
      case Type_EIB_8_bits:
      case Type_EIB_8_bits_1023:
      case Type_EIB_16_bits_1023:
        v.genre = Nombre;
        break;
      default:
        v.genre = Aucune;
        break;
    }
  }
  // An X10 input, by mains or radio, always ends with no genre, whatever was found above.
  if (sources::Entree_X10_cpl(c, n) || sources::Entree_X10_radio(c, n)) v.genre = Aucune;
  return v;
}

void Etat_objet(TObjet& o) {
  const Point_objet p = Point_de(o.Type_objet, o.Logique);
  const int n = p.numero;
  switch (o.Type_objet) {
    case 1:
    case 2:
    case 3:
      if (p.genre == Genre_point::Groupe) o.Etat = blocs::Groupe_en_surveillance(n) ? 1 : 0;
      break;
    case 5:
    case 6:
      if (p.genre == Genre_point::Boucle) {
        const sources::Etat_boucle b = blocs::Etat_boucle(n);
        // Bit 2 is set for ap_ouverte, or for ap_cc on a loop whose bit in Boucles_EIB is clear.
        const bool recue = Test_bit32(n - 1, Config_centrale.Boucles_EIB);
        o.Etat = uint8_t((b.ouverte ? 1 : 0) | (b.ejectee ? 2 : 0) |
                         (b.ap_ouverte || (b.ap_cc && !recue) ? 4 : 0));
      }
      break;
    case 7:
    case 8:
    case 9:
    case 11:
    case 15:
      if (p.genre == Genre_point::Entree) Etat_entree(o, n);
      break;
    case 10:
      if (p.genre == Genre_point::Entree) {
        Etat_entree(o, n);
      } else if (p.genre == Genre_point::Exterieur) {
        // The low threshold takes priority: both crossed gives 2.
        o.Etat = blocs::Exterieur_seuil_bas() ? 2 : blocs::Exterieur_seuil_haut() ? 1 : 0;
        o.Valeur = float(blocs::Mesure_exterieure() - Zero_temperature);
      } else if (p.genre == Genre_point::Zone) {
        o.Etat = Etat_sonde_zone(n);
        o.Valeur = float(blocs::Temperature_zone(n) - Zero_temperature);
      }
      break;
    case 12:
      o.Etat = uint8_t(blocs::Direction_vent());
      o.Valeur = float(blocs::Vitesse_vent());
      break;
    case 13: {
      const int k = Config_centrale.Affect_oregon[Canal_uv];
      // The UV probe shows 2, or 3 when channel 13 is assigned to a valid input whose threshold is
      // crossed.
      o.Etat = uint8_t(2 + (Dans(k, sources::Nb_entrees_aut_tech) && blocs::Seuil_entree(k)));
      o.Valeur = float(blocs::Indice_uv());
      break;
    }
    case 14:
      o.Etat = uint8_t((blocs::Cellule_seuil_1() ? 1 : 0) + (blocs::Cellule_seuil_2() ? 2 : 0));
      // Scales the 0-255 level to a whole percentage; 128 gives 50.
      o.Valeur = float(blocs::Niveau_cellule() * 100 / 255);
      break;
    case 16:
      if (p.genre == Genre_point::Scenario) {
        o.Etat = n == blocs::Scenario_en_cours() ? 1 : 0;
        // Clearing the running scenario means only the first object refreshed for it sees 1.
        if (o.Etat) blocs::Efface_scenario_en_cours();
      }
      break;
    case 17:
    case 18:
    case 24:
      if (p.genre == Genre_point::Sortie) o.Etat = uint8_t(blocs::Etat_sortie(n));
      break;
    case 19:
    case 20:
    case 21:
    case 23:
      if (p.genre == Genre_point::Sortie) {
        o.Etat = uint8_t(blocs::Etat_sortie(n));
      } else if (p.genre == Genre_point::Zone) {
        const bool refroidissement = blocs::Saison() == 2;
        // Heating (19) shows zone flags only outside season 2 and air conditioning (20) only in
        // it; the other one shows 0.
        o.Etat = refroidissement == (o.Type_objet == 20) ? Drapeaux_chauffage(n) : 0;
      } else if (p.genre == Genre_point::Cumulus) {
        static constexpr uint8_t Etats[4] = {0, 1, 2, 4};
        // Water-heater states 0-3 become 0, 1, 2 or 4; Etat_cumulus must stay within 0-3.
        o.Etat = Etats[blocs::Etat_cumulus(n)];
      } else if (p.genre == Genre_point::Gache) {
        o.Etat = blocs::Gache_active(n) ? 1 : 0;
      }
      break;
    case 22:
      if (p.genre == Genre_point::Sortie) Etat_persienne(o, n);
      break;
    default:
      break;
  }
}

// Blocks 2 and 3 feed the same types; any other block number gives a null list of length 0.
Types_bloc Types_du_bloc(int b) {
  static constexpr int Bloc1[] = {14, 10, 19, 20, 21};
  static constexpr int Blocs23[] = {7, 8, 9, 10, 11, 15};
  static constexpr int Bloc4[] = {1, 2, 3, 5, 6, 23, 16};
  static constexpr int Bloc5[] = {13, 12, 17, 18, 22, 24};
  switch (b) {
    case 1:
      return {Bloc1, int(std::size(Bloc1))};
    case 2:
    case 3:
      return {Blocs23, int(std::size(Blocs23))};
    case 4:
      return {Bloc4, int(std::size(Bloc4))};
    case 5:
      return {Bloc5, int(std::size(Bloc5))};
    default:
      return {nullptr, 0};
  }
}

void Etat_objets(Modele_dessins& m, int ecran, int type) {
  if (type < 1 || type > 24) return;
  // Shutters are refreshed on every screen from 1 to Nb_max_ecrans_plans; other types only on
  // `ecran`, which must be in that range.
  const int premier = type == 22 ? 1 : ecran;
  const int dernier = type == 22 ? Nb_max_ecrans_plans : ecran;
  if (premier < 1 || dernier > Nb_max_ecrans_plans) return;
  for (int s = premier; s <= dernier; ++s) {
    auto& objets = m.Table_objets[s][type];
    for (TObjet& o : objets) Etat_objet(o);
    // Each screen holding shapes also copies the surveillance state of all 8 groups into the
    // pending command byte.
    if (type <= 3 && !objets.empty()) {
      uint8_t* en_surv = &Etat_liaison.Commandes_en_attente.Groupes_en_surv;
      for (int g = 1; g <= Nb_groupes; ++g)
        Ecrit_bit8(blocs::Groupe_en_surveillance(g), g, en_surv);
    }
  }
}
