// Fuzz target: the *.fcv reader. A file that is refused must leave the image
// and the customer record as they were; a file taken must be in them whole.
#include <cstdlib>
#include <cstring>

#include "Harnais.h"
#include "Rejeu_fichiers.h"
#include "core/Fiche_client.h"

namespace {
Image_centrale Image_depart;
Fiche_client_t Fiche_depart;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // A whole file and a few bytes past it (read, with a warning).
  fuzz::Options_par_defaut(argc, argv,
                           {"-max_len=14942", "-dict=" FUZZ_DOSSIER "/fuzz_fichier_config.dict"});
  fuzz::Initialise_programme();
  Reinitialise_config_centrale();
  Image_depart = Config_centrale;
  Fiche_depart = Fiche_client;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  fuzz::Dans_dossier_travail dossier;
  Config_centrale = Image_depart;
  Fiche_client = Fiche_depart;
  if (!fuzz::Rejeu_fichier_config(donnees, taille)) {
    if (std::memcmp(&Config_centrale, &Image_depart, sizeof Image_depart) != 0 ||
        std::memcmp(&Fiche_client, &Fiche_depart, sizeof Fiche_depart) != 0)
      std::abort();
  } else if (std::memcmp(&Config_centrale, donnees, sizeof Config_centrale) != 0 ||
             std::memcmp(&Fiche_client, donnees + sizeof Config_centrale, sizeof Fiche_client) !=
                 0) {
    std::abort();
  }
  return 0;
}
