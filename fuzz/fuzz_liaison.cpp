// Fuzz target: the receive path of the connection dialog's exchange (login,
// transmission acknowledgements, acquisition frames, engagement answer).
// The image in memory changes only through a whole acquisition.
#include <cstdlib>
#include <cstring>

#include "Harnais.h"
#include "Rejeu_liaison.h"

namespace {
Image_centrale Image_depart;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Initialise_programme();
  Minuterie::Regle_echelle(1.0);
  Reinitialise_config_centrale();
  Image_depart = Config_centrale;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  Config_centrale = Image_depart;
  Acquisition_faite = 0;
  fuzz::Rejeu_liaison(donnees, taille);
  if (Acquisition_faite == 0 &&
      std::memcmp(&Config_centrale, &Image_depart, sizeof Image_depart) != 0)
    std::abort();
  return 0;
}
