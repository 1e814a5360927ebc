#include "support/Pilote_temps.h"

#include "link/Echange.h"
#include "link/Session_comm.h"
#include "support/Fausse_centrale.h"

bool Sans_reponse_attendue() { return !Session_comm::Instance().Echange_transfert().Delai_arme(); }

bool Liaison_au_repos() {
  // What the fakes sent is already there to read: the program reads it on
  // its own timers, which come before any time-out.
  return Sans_reponse_attendue() || Fausse_centrale::Toutes_au_repos();
}
