/*
 * Moves the end times of a day's heating slots between the record's packed bytes and the time
 * pickers, pushing each end past the previous one.
 */
#include "user_pages/Cycle_jour.h"

#include <algorithm>

Heure_min Minute_suivante(Heure_min t) {
  if (++t.m == 60) {
    t.m = 0;
    ++t.h;
  }
  return t.h >= 24 ? Fin_de_journee : t;
}

Tranches_jour Normalise_tranches(std::array<Heure_min, 7> fins) {
  Tranches_jour r;
  r.debuts[0] = {0, 0};
  for (int s = 0; s < 7; ++s) {
    // Example: slot 1 ends 08:00 and slot 2 at 07:30, so slot 2 becomes 08:01.
    if (s > 0) fins[s] = std::max(fins[s], Minute_suivante(fins[s - 1]));
    if (fins[s] >= Fin_de_journee) {
      fins[s] = Fin_de_journee;
      r.visibles = s + 1;
      break;
    }
    r.debuts[s + 1] = Minute_suivante(fins[s]);
  }
  r.fins = fins;
  return r;
}

Heure_min Fin_tranche_stockee(const uint8_t* fiche, int s) {
  return {std::min(fiche[2 * s] & 0x1F, 23), std::min<int>(fiche[2 * s + 1], 59)};
}

void Ecrit_tranches(uint8_t* fiche, const Tranches_jour& t) {
  for (int s = 0; s < 8; ++s) {
    // The last shown slot, every slot after it and slot 8 get 23:59, while bits 7-5 keep the mode.
    const Heure_min f = s < 7 && s + 1 < t.visibles ? t.fins[s] : Fin_de_journee;
    fiche[2 * s] = uint8_t((fiche[2 * s] & 0xE0) | f.h);
    fiche[2 * s + 1] = uint8_t(f.m);
  }
}
