// Fuzz target: the drawing-area reader. Whatever the area holds, the model
// read needs no more than the area, is written whole, and reads back to the
// same bytes.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Harnais.h"
#include "core/Dessins.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The whole area; bytes past it are never read.
  fuzz::Options_par_defaut(argc, argv, {"-max_len=1720"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  std::vector<uint8_t> zone(Taille_zone_dessins, 0);
  std::memcpy(zone.data(), donnees, std::min<size_t>(taille, zone.size()));
  static Modele_dessins m, relu;
  Charge_dessins(m, zone.data());
  if (Calcule_place_utilisee(m) > Taille_zone_dessins) std::abort();
  std::vector<uint8_t> ecrite(Taille_zone_dessins), reecrite(Taille_zone_dessins);
  if (!Sauve_dessins(m, ecrite.data())) std::abort();
  Charge_dessins(relu, ecrite.data());
  if (!Sauve_dessins(relu, reecrite.data()) || reecrite != ecrite) std::abort();
  return 0;
}
