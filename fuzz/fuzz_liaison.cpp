// Fuzz target: the receive path of the connection dialog's exchange (login,
// transmission acknowledgements, acquisition frames, engagement answer).
#include "Harnais.h"
#include "Rejeu_liaison.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Initialise_programme();
  Minuterie::Regle_echelle(1.0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  fuzz::Rejeu_liaison(donnees, taille);
  return 0;
}
