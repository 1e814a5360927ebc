/*
 * Reads each universal output's kind from the configuration and pairs a shutter's two outputs by
 * the first output of the neighbouring kind.
 */
#include "core/Sorties_universelles.h"

#include "core/Config_centrale.h"

int Type_sortie(int n) {
  return n >= 1 && n <= universelles::Nb_sorties ? Config_centrale.Type_universelles[n - 1] : -1;
}

bool Sortie_de_persienne(int n) { return Type_sortie(n) >= 3; }

int Premiere_sortie_du_type(int type) {
  for (int n = 1; n <= universelles::Nb_sorties; ++n)
    if (Type_sortie(n) == type) return n;
  return 0;
}

// With outputs 5 and 9 of kind 3 and output 12 of kind 4, d = 9 gives 12.
int Partenaire_persienne(int d) {
  const int t = Type_sortie(d);
  return t < 0 ? 0 : Premiere_sortie_du_type(t + 1);
}

int Persienne_haute(int d) {
  const int t = Type_sortie(d);
  return t < 1 ? 0 : Premiere_sortie_du_type(t - 1);
}
