// Time through one interface: the time now and timers that call back. The
// program takes the clock from Qt (Horloge_programme); tests and fuzz targets
// use a manual clock whose time moves only when they advance it, so a rule
// of 5 s is checked in no time and never depends on the machine's load.
// Nothing here runs an event loop of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Minuteur_manuel;

// One timer of a clock. Arming again restarts the period from now; a
// stopped timer never calls back, even when its time had come.
class Minuteur {
 public:
  virtual ~Minuteur() = default;
  // Starts the timer: it calls back `ms` milliseconds from now (at least 1),
  // then, when periodic, every `ms` milliseconds until stopped.
  virtual void Arme(int ms) = 0;
  virtual void Arrete() = 0;
  virtual bool Actif() const = 0;
  // The period last armed, 0 before the first.
  virtual int Periode() const = 0;
};

class Source_temps {
 public:
  enum class Mode { Unique, Periodique };
  virtual ~Source_temps() = default;
  // Milliseconds on a steady clock (the origin is the clock's own).
  virtual int64_t Maintenant_ms() const = 0;
  // A stopped timer calling `geste` when it fires. The clock must outlive it.
  virtual std::unique_ptr<Minuteur> Cree_minuteur(Mode mode, std::function<void()> geste) = 0;
};

// The program's clock: Qt's precise timers.
Source_temps& Horloge_programme();

// The clock the program's timers (Minuterie) and waits take their time
// from: Horloge_programme() unless a test installed another.
Source_temps& Horloge_courante();
// Test-only: the timers and waits take `h` from now on (nullptr: the
// program's clock again). A timer already armed keeps its clock until it is
// armed again; `h` must stay installed no longer than it lives.
void Installe_horloge(Source_temps* h);
// Changes with each installation: an object holding timers of a clock
// makes new ones when it differs from the one it saw.
uint64_t Generation_horloge();

// Time that moves only by Avance: due timers fire in the order of their
// times (in the order they were armed when equal), the time now being each
// one's own when it fires; a timer armed or stopped by a callback counts
// from then on.
class Horloge_manuelle : public Source_temps {
 public:
  Horloge_manuelle() = default;
  ~Horloge_manuelle() override;
  Horloge_manuelle(const Horloge_manuelle&) = delete;
  Horloge_manuelle& operator=(const Horloge_manuelle&) = delete;

  int64_t Maintenant_ms() const override { return maintenant_; }
  std::unique_ptr<Minuteur> Cree_minuteur(Mode mode, std::function<void()> geste) override;

  // Moves the time `ms` milliseconds on (0: fires what is due now).
  void Avance(int64_t ms);
  // Moves on to the next due time and fires what is due then; false, the
  // time unchanged, when no timer runs.
  bool Avance_au_prochain();
  // Time left before the next timer fires, -1 when none runs.
  int64_t Prochain_dans() const;

 private:
  friend class Minuteur_manuel;
  Minuteur_manuel* Prochain() const;
  int64_t maintenant_ = 0;
  uint64_t ordre_ = 0;
  std::vector<Minuteur_manuel*> minuteurs_;
};
