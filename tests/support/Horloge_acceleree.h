// A clock on Qt's timers that runs `facteur` times faster than real time
// (0.25: a period of 1 s fires after 250 ms), for the fake modem, which
// times the silences around "+++" itself on its own thread. Installed with
// Installe_horloge; one per process, so a link kept after a test never
// holds a dead clock.
#pragma once

#include "platform/Horloge.h"

class Horloge_acceleree : public Source_temps {
 public:
  static Horloge_acceleree& Instance();

  // Periods armed from now on are multiplied by `facteur` (> 0).
  void Regle_facteur(double facteur);
  double Facteur() const { return facteur_; }

  int64_t Maintenant_ms() const override;
  std::unique_ptr<Minuteur> Cree_minuteur(Mode mode, std::function<void()> geste) override;

 private:
  Horloge_acceleree();
  double facteur_ = 1.0;
  double base_ms_ = 0;       // clock time at the last change of factor
  int64_t depart_reel_ = 0;  // real time then
};
