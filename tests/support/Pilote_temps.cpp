#include "support/Pilote_temps.h"

#include "link/Echange.h"
#include "link/Session_comm.h"

bool Sans_reponse_attendue() { return !Session_comm::Instance().Echange_transfert().Delai_arme(); }
