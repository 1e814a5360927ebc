// Slots of a daily heating cycle (Fiche_cycle_jour, 16 bytes): slot s + 1
// in bytes 2s (mode in bits 7-5, end hour in bits 4-0) and 2s + 1 (end
// minute). A slot runs from the previous slot's end plus one minute to its
// own end; the first slot ending at 23:59 is the day's last.
#pragma once

#include <array>
#include <compare>
#include <cstdint>

struct Heure_min {
  int h = 0, m = 0;
  auto operator<=>(const Heure_min&) const = default;
};
constexpr Heure_min Fin_de_journee{23, 59};

// One minute later; midnight stays at 23:59.
Heure_min Minute_suivante(Heure_min t);

// The ends of slots 1 to 7 as the pickers show them, each raised to at least
// one minute after the previous one; the slots shown (1 to 8: the ones up to
// the first ending at 23:59); the start of each slot shown.
struct Tranches_jour {
  std::array<Heure_min, 7> fins{};
  int visibles = 8;
  std::array<Heure_min, 8> debuts{};
};
Tranches_jour Normalise_tranches(std::array<Heure_min, 7> fins);

// End of slot s (0-7) as stored, brought within 00:00-23:59 for the pickers.
Heure_min Fin_tranche_stockee(const uint8_t* fiche, int s);
// Stores the slots' ends (23:59 for every slot hidden and for slot 8),
// keeping each slot's mode.
void Ecrit_tranches(uint8_t* fiche, const Tranches_jour& t);
