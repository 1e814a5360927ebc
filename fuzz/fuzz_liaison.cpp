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

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // A whole acquisition: the header, the login answer, then 448 frames of 36
  // bytes, each arriving in two pieces (one operation byte each), and the
  // end timer.
  fuzz::Options_par_defaut(argc, argv, {"-max_len=17031"});
  fuzz::Initialise_programme();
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
