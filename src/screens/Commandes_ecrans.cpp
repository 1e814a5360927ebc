/*
 * Turns clicks on photo-screen icons and the entries of the zone, scenario and X10 lists into
 * orders in the command mailbox of Etat_liaison. Each action checks Poste_possible, and the list
 * orders also check guard bits, before writing bits or bytes of Commandes_en_attente and calling
 * Poste_ordres. Commande_icone tests an icon's entree and sortie codes against the code ranges
 * from relations, in turn, to choose the order.
 */
#include "screens/Commandes_ecrans.h"

#include "core/Codecs.h"
#include "link/Commandes.h"
#include "link/Etat_liaison.h"

using namespace relations;

namespace {

Commandes_t& Boite() { return Etat_liaison.Commandes_en_attente; }
bool Garde(uint8_t bit) { return Etat_liaison.Garde_affichage & bit; }

}  // namespace

bool Ordre_universelle(int code, int v) {
  if (!Code_universelle(code) || !Poste_possible()) return false;
  // The code becomes an output number counted from 1 at Premiere_universelle. Any other v writes
  // nothing, yet still marks bit 0 of Ordres_postes and posts.
  if (v == 1 || v == 2) Ecrit_ordre_sortie(code - (Premiere_universelle - 1), v);
  Etat_liaison.Ordres_postes |= 1;
  return Poste_ordres(Requete_sorties);
}

Clic_icone Commande_icone(Genre_icone g, int entree, int sortie, int etat) {
  Clic_icone c;
  if (!Poste_possible()) return c;
  // Only states 0 and 1 of a shutter act; any other state posts nothing.
  if (g == Genre_icone::Persienne && entree >= 0 && sortie >= 0) {
    // Up: the raising output on; down: the lowering one.
    if (etat == 0) c.ordre = Ordre_universelle(entree, 2);
    if (etat == 1) c.ordre = Ordre_universelle(sortie, 2);
  } else if (Dans(entree, Premier_groupe, 8)) {
    // The icon at once shows state 2 or 3 while the order travels.
    Pose_bit8(entree - Premier_groupe, &Boite().Groupes_bascule);
    c.ordre = Poste_ordres(Requete_commandes);
    if (etat == 0) c.etat_affiche = 2;
    if (etat == 1) c.etat_affiche = 3;
  } else if (Dans(entree, Premiere_zone, 8)) {
    // A zone icon posts nothing; it only names the zone whose menu opens.
    c.zone = entree - Premiere_zone + 1;
  } else if (Dans(entree, Premier_scenario, 48)) {
    uint8_t& s = Boite().Scenario_lancer;
    // Keeps the top two bits and writes scenario 1-48 into the low six.
    s = uint8_t((s & 0xC0) | (entree - Premier_scenario + 1));
    c.ordre = Poste_ordres(Requete_commandes);
    c.etat_affiche = 1;
  } else if (Code_universelle(sortie)) {
    // A state other than on or off changes no order but still raises the
    // request.
    c.ordre = Ordre_universelle(sortie, etat == 1 ? 1 : etat == 0 ? 2 : 0);
  }
  // Tested separately from the chain above, so sortie may post as well, and its result overwrites
  // c.ordre.
  if (Dans(sortie, Premier_cumulus, 4) && (etat == 0 || etat == 1)) {
    const int h = sortie - Premier_cumulus + 1;
    // Same layout as the floor-plan orders: state 1 sets bit h + 3 and state 0 sets bit h - 1.
    Pose_bit8(etat == 1 ? h + 3 : h - 1, &Boite().Derogation_ecs);
    c.ordre = Poste_ordres(Requete_commandes);
  } else if (Dans(sortie, Premiere_gache, 8)) {
    Pose_bit8(sortie - Premiere_gache, &Boite().Gaches_ouvrir);
    c.ordre = Poste_ordres(Requete_commandes);
  }
  return c;
}

bool Ordre_derogation_zone(int z, int tag) {
  if (z < 1 || z > 8 || tag < 0 || tag > 3 || !Poste_possible()) return false;
  uint8_t& d = Boite().Derogations_zones[z - 1];
  // Keeps bit 7, sets mode tag + 1 (1-4) and clears the cycle bits; tag 2 with bit 7 clear gives
  // 0x03.
  d = uint8_t((d & 0x80) | (tag + 1));
  return Poste_ordres(Requete_commandes);
}

bool Ordre_cycle_zone(int z, int tag) {
  if (z < 1 || z > 8 || tag < 0 || tag > 7 || !Poste_possible()) return false;
  uint8_t& d = Boite().Derogations_zones[z - 1];
  // Mode 5 with the cycle in bits 3-5; tag 2 with bit 7 clear gives 0x15.
  d = uint8_t((d & 0x80) | (tag << 3) | 5);
  return Poste_ordres(Requete_commandes);
}

// Reads back the layout written above: 0x15 gives cycle 2, and 0x83 gives derogation 2.
Coches_zone Coches_menu_zone(uint8_t etat_zone) {
  Coches_zone c;
  const int mode = etat_zone & 7;
  if (mode >= 1 && mode <= 4) c.derogation = mode - 1;
  if (mode == 5) c.cycle = (etat_zone >> 3) & 7;
  return c;
}

int Saison_de_tag(int tag) {
  switch (tag) {
    case 0:
      return 3;
    case 1:
      return 2;
    case 2:
      return 1;
    default:
      return 0;
  }
}

// Searches for the tag that maps to this season, so the two mappings cannot drift apart.
int Tag_de_saison(int saison) {
  for (int tag = 0; tag <= 2; ++tag)
    if (Saison_de_tag(tag) == saison) return tag;
  return -1;
}

bool Ordre_liste_scenario(int index, bool verrouille) {
  if (!verrouille || index < 0 || index > 48 || Garde(Garde_scenario) || !Poste_possible())
    return false;
  // Index 0 writes 0 and still posts.
  Boite().Scenario_lancer = uint8_t(index);
  return Poste_ordres(Requete_commandes);
}

bool Ordre_liste_x10(int index) {
  if (index < 0 || index > 32 || Garde(Garde_x10) || !Poste_possible()) return false;
  // Index 0 writes 0 and still posts.
  Boite().Commande_x10 = uint8_t(index);
  return Poste_ordres(Requete_commandes);
}
