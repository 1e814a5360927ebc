/*
 * Defines the shared link record and returns it, the link counters, the kept outcome and the last
 * end of live supervision to their start state.
 */
#include "link/Etat_liaison.h"

#include <cstring>

#include "link/Liaison.h"
#include "link/Vues_exploitation.h"

Etat_liaison_t Etat_liaison;
uint8_t Enregistrement_radio = 0;

void Reinitialise_etat_liaison() {
  std::memset(&Etat_liaison, 0, sizeof Etat_liaison);
  Enregistrement_radio = 0;
  Nb_renvois = 0;
  Total_octets_envoyes = 0;
  Total_octets_recus = 0;
  Acquisition_faite = 0;
  Oublie_issue_liaison();
  Oublie_fin_direct();
}
