#include "link/Etat_liaison.h"

#include <cstring>

Etat_liaison_t Etat_liaison;
uint8_t Enregistrement_radio = 0;

void Reinitialise_etat_liaison() {
  std::memset(&Etat_liaison, 0, sizeof Etat_liaison);
  Enregistrement_radio = 0;
}
