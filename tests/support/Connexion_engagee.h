// The connection dialog's sequence for an acquisition followed by live
// supervision, as the dialog starts it, reporting to `vue`; then its end.
#pragma once

#include "link/Etat_liaison.h"
#include "link/Session_comm.h"

inline void Lance_acquisition_engagee(Vue_liaison* vue) {
  auto& s = Session_comm::Instance();
  auto& e = Etat_liaison;
  s.Attache_vue(vue);
  s.Initialise();
  e.Dialogue_actif = 1;
  e.Seconde_moitie = 0;
  e.Action_liaison = Action_liaison_t::Acquisition;
  e.Avec_exploitation = 1;
  s.Sequence_connexion();
}

inline void Termine_dialogue_connexion() {
  Etat_liaison.Dialogue_actif = 0;
  Session_comm::Instance().Attache_vue(nullptr);
}
