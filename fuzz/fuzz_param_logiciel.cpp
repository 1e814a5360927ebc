// Fuzz target: the "soft.log" reader. Whatever the file holds, the settings
// read are brought within their ranges and the host name ends within its
// field.
#include <cstdlib>
#include <cstring>

#include "Harnais.h"
#include "Rejeu_fichiers.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Initialise_programme();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  fuzz::Dans_dossier_travail dossier;
  Reinitialise_param_logiciel();
  if (!fuzz::Rejeu_param_logiciel(donnees, taille)) return 0;
  // Read again, as the program left it, and check what it must hold.
  if (!Ouvre_param_logiciel()) std::abort();
  const Param_logiciel_t& p = Param_logiciel;
  if (p.Port_com < 1 || p.Port_com > 18 || p.Type_connexion > 2 || p.Delai_bulle == 0 ||
      p.Duree_bulle == 0 || !std::memchr(p.Nom_hote, 0, sizeof p.Nom_hote))
    std::abort();
  Reinitialise_param_logiciel();
  return 0;
}
