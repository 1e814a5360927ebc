/*
 * Posts orders, enrolments and memory requests into the request byte and mailbox of Etat_liaison,
 * and lets the poll engine see what is due and build frame data from it. An enrolment code fills
 * the whole byte, so orders posted meanwhile are parked in Ordres_differes. An enrolment posted
 * during a memory read waits in Enregistrement_attente. Fin_requete_memoire and
 * Enregistrement_parti put these back. Service_du_moment fixes the priority: stop, memory,
 * enrolment, orders, then plain state.
 */
#include "link/Commandes.h"

#include <QDate>
#include <QTime>
#include <algorithm>
#include <cstring>

#include "core/Config_centrale.h"
#include "link/Etat_liaison.h"

namespace {

// The request byte holds an enrolment code (0x60 + kind).
bool Code_enregistrement(uint8_t r) { return (r & 0xE0) == Requete_radio; }

// Highest 0-based index of each kind of enrolment; -1 unknown kind.
int Index_max(uint8_t genre) {
  // Example: a remote (kind 3) accepts index 0 to 11; kind 2 accepts only 0, since its index is
  // never written.
  switch (genre) {
    case 1:  // loop
    case 5:  // automation or technical input
      return 31;
    case 2:  // the maker's own remote: no index
      return 0;
    case 3:  // remote
      return 11;
    case 4:  // distress pendant
      return 79;
    case 6:  // badge of user 1 to 96
      return 95;
    default:
      return -1;
  }
}

// Marks a memory read or acknowledgement; an enrolment code in the byte
// waits for its end.
void Marque_memoire() {
  auto& e = Etat_liaison;
  // A memory read cannot share the byte with an enrolment code. The code moves aside to
  // Enregistrement_attente, and the orders parked behind it return to the byte.
  if (Code_enregistrement(e.Requete_en_attente)) {
    e.Enregistrement_attente = e.Requete_en_attente;
    e.Requete_en_attente = e.Ordres_differes;
    e.Ordres_differes = 0;
  }
  // Service_du_moment tests these two bits before the enrolment bits, so memory wins while they
  // are set.
  e.Requete_en_attente |= Requete_memoire_evt;
}

}  // namespace

bool Poste_possible() { return Etat_liaison.Action_liaison == Action_liaison_t::Exploitation; }

bool Poste_ordres(uint8_t bits) {
  if (!Poste_possible()) return false;
  auto& e = Etat_liaison;
  bits &= Requete_ordres;
  if (Code_enregistrement(e.Requete_en_attente))
    e.Ordres_differes |= bits;
  else
    e.Requete_en_attente |= bits;
  return true;
}

bool Poste_enregistrement(uint8_t genre, int index) {
  if (!Poste_possible()) return false;
  const int max = Index_max(genre);
  if (max < 0 || index < 0 || index > max) return false;
  auto& e = Etat_liaison;
  if (e.Requete_en_attente & Requete_arret) return false;
  const uint8_t code = uint8_t(Requete_radio + genre);
  if (genre != 2) e.Arg_requete = uint8_t(index);
  // A late answer to an earlier request is no longer awaited.
  e.Enregistrement_envoye = 0;
  e.Enregistrement_attente = code;
  // During a memory read the enrolment only waits; Fin_requete_memoire later moves it into the
  // byte.
  if ((e.Requete_en_attente & Requete_memoire_evt) == Requete_memoire_evt) return true;
  // Orders in the byte are parked before the code overwrites it. An earlier enrolment code is
  // simply replaced, and its parked orders stay.
  if (!Code_enregistrement(e.Requete_en_attente))
    e.Ordres_differes |= e.Requete_en_attente & Requete_ordres;
  e.Requete_en_attente = code;
  return true;
}

bool Poste_lecture_memoire(int premier, int dernier) {
  if (!Poste_possible()) return false;
  if (premier < 1 || dernier > Nb_blocs_memoire || premier > dernier) return false;
  auto& e = Etat_liaison;
  e.Bloc_courant = uint8_t(premier);
  e.Dernier_bloc = uint8_t(dernier);
  e.Index_memoire = 0;
  e.Acquittement_demande = 0;
  e.Acquittement_envoye = 0;
  Marque_memoire();
  return true;
}

bool Poste_acquittement(uint8_t demande) {
  if (!Poste_possible() || demande == 0) return false;
  auto& e = Etat_liaison;
  e.Acquittement_demande = demande;
  e.Acquittement_envoye = 0;
  e.Bloc_courant = 0;
  Marque_memoire();
  return true;
}

void Fin_requete_memoire() {
  auto& e = Etat_liaison;
  // The mask keeps bits 4-0, which removes the memory mark and bit 5 but keeps the stop bit and
  // the orders.
  e.Requete_en_attente &= 0x1F;
  // A waiting enrolment returns only when no stop is pending, and the current orders are parked
  // again first.
  if (e.Enregistrement_attente && !(e.Requete_en_attente & Requete_arret)) {
    e.Ordres_differes |= e.Requete_en_attente & Requete_ordres;
    e.Requete_en_attente = e.Enregistrement_attente;
  }
}

Service Service_du_moment() {
  const uint8_t r = Etat_liaison.Requete_en_attente;
  if (r & Requete_arret) return Service::Arret;
  if ((r & Requete_memoire_evt) == Requete_memoire_evt) return Service::Memoire;
  // Example: 0x63 (remote enrolment) gives Enregistrement, although its low bits also look like
  // orders.
  if ((r & Requete_radio) == Requete_radio) return Service::Enregistrement;
  if (r & Requete_ordres) return Service::Ordres;
  return Service::Etat;
}

uint8_t Genre_enregistrement_du() {
  const auto& e = Etat_liaison;
  const uint8_t code = e.Enregistrement_attente ? e.Enregistrement_attente : e.Requete_en_attente;
  // When neither field holds a code, the subtraction wraps to a value outside 1 to 6.
  return uint8_t(code - Requete_radio);
}

void Enregistrement_parti(bool envoye) {
  auto& e = Etat_liaison;
  const uint8_t genre = Genre_enregistrement_du();
  uint8_t ordres = e.Ordres_differes;
  // Bits or'ed straight into the code by a writer that bypassed Poste_ordres.
  if (e.Enregistrement_attente)
    ordres |= e.Requete_en_attente & Requete_ordres & ~(e.Enregistrement_attente & Requete_ordres);
  e.Requete_en_attente = ordres;
  e.Ordres_differes = 0;
  e.Enregistrement_attente = 0;
  // The kind is kept to match the later answer; Poste_enregistrement clears it again.
  e.Enregistrement_envoye = envoye ? genre : 0;
}

void Vide_commandes() {
  auto& e = Etat_liaison;
  const uint8_t en_surv = e.Commandes_en_attente.Groupes_en_surv;
  // Groupes_en_surv survives the wipe because Trame_commandes uses it to split toggled groups
  // between data bytes 0 and 1.
  std::memset(&e.Commandes_en_attente, 0, sizeof e.Commandes_en_attente);
  e.Commandes_en_attente.Groupes_en_surv = en_surv;
  e.Requete_en_attente = 0;
  e.Raz_ram = 0;
  e.Ordres_postes = 0;
  e.Ordres_differes = 0;
  e.Enregistrement_attente = 0;
  e.Enregistrement_envoye = 0;
  e.Bloc_courant = 0;
  e.Dernier_bloc = 0;
  e.Acquittement_demande = 0;
  e.Acquittement_envoye = 0;
}

void Ecrit_ordre_sortie(int n, int ordre) {
  if (n < 1 || n > 48) return;
  // Two outputs share a byte, counted from the end: 47 and 48 in byte 0, 1 and 2 in byte 23. Odd n
  // uses bits 2-0 and even n bits 6-4. Example: n = 5 writes bits 2-0 of byte 21.
  uint8_t& o = Etat_liaison.Commandes_en_attente.Ordres_sorties[(48 - n) / 2];
  // Clamping keeps an order from spilling into the neighbour's bits.
  const uint8_t v = uint8_t(std::clamp(ordre, 0, 7));
  if (n % 2)
    o = uint8_t((o & 0xF8) | v);
  else
    o = uint8_t((o & 0x8F) | (v << 4));
}

int Ordre_sortie(int n) {
  if (n < 1 || n > 48) return 0;
  const uint8_t o = Etat_liaison.Commandes_en_attente.Ordres_sorties[(48 - n) / 2];
  return n % 2 ? o & 7 : (o >> 4) & 7;
}

void Trame_sorties(uint8_t donnees[Donnees_sorties]) {
  auto& c = Etat_liaison.Commandes_en_attente;
  std::memcpy(donnees, c.Ordres_sorties, Donnees_sorties);
  std::memset(c.Ordres_sorties, 0, sizeof c.Ordres_sorties);
}

void Trame_commandes(uint8_t d[Donnees_commandes]) {
  auto& e = Etat_liaison;
  auto& c = e.Commandes_en_attente;
  std::memset(d, 0, Donnees_commandes);
  d[0] = uint8_t(c.Groupes_bascule & ~c.Groupes_en_surv);
  d[1] = uint8_t(c.Groupes_bascule & c.Groupes_en_surv);
  d[2] = c.Gaches_ouvrir;
  d[3] = c.Derogation_ecs;
  std::memcpy(d + 4, c.Derogations_zones, 8);
  d[12] = uint8_t((c.Saison_choisie << 6) | (c.Scenario_lancer & 0x3F));
  // Bit 7 asks for a RAM reset only when Raz_ram is exactly 1; the low three bits copy
  // Programmes_traites[0].
  d[13] = uint8_t((e.Raz_ram == 1 ? 0x80 : 0) | (Config_centrale.Programmes_traites[0] & 7));
  d[14] = c.Commande_x10;
  d[15] = c.Raz_compteurs;
  std::memcpy(d + 16, c.Raz_stats, 3);
  std::memcpy(d + 19, c.Raz_stats_universelles, 6);

  if (c.Saison_choisie) e.Ordres_postes &= uint8_t(~2);
  c.Groupes_bascule = 0;
  c.Gaches_ouvrir = 0;
  c.Derogation_ecs = 0;
  std::memset(c.Derogations_zones, 0, sizeof c.Derogations_zones);
  c.Saison_choisie = 0;
  c.Scenario_lancer = 0;
  c.Commande_x10 = 0;
  c.Raz_compteurs = 0;
  std::memset(c.Raz_stats, 0, sizeof c.Raz_stats);
  std::memset(c.Raz_stats_universelles, 0, sizeof c.Raz_stats_universelles);
  e.Raz_ram = 0;
}

void Trame_horloge(const QDate& date, const QTime& heure, uint8_t d[Donnees_horloge]) {
  // Years before 2000 send 0 and those after 2255 send 255.
  d[0] = uint8_t(std::clamp(date.year() - 2000, 0, 255));
  d[1] = uint8_t(date.month());
  d[2] = uint8_t(date.day());
  d[3] = uint8_t(heure.hour());
  d[4] = uint8_t(heure.minute());
}
