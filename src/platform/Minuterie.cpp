/*
 * Keeps the wanted state (enabled, interval) in the object, and applique makes the clock's timer
 * match it after every change. The timer is created lazily from the current clock and made again
 * when the clock's generation has changed.
 */
#include "platform/Minuterie.h"

#include <algorithm>

#include "platform/Horloge.h"

Minuterie::Minuterie(QObject* parent, int interval_ms, bool actif)
    : QObject(parent), interval_(interval_ms), actif_(actif) {
  applique();
}

Minuterie::~Minuterie() = default;

void Minuterie::setInterval(int ms) {
  // A negative interval becomes 0, which stops the timer.
  interval_ = std::max(0, ms);
  applique();
}

void Minuterie::setEnabled(bool actif) {
  actif_ = actif;
  applique();
}

bool Minuterie::enMarche() const { return minuteur_ && minuteur_->Actif(); }

void Minuterie::relance() {
  if (enMarche()) applique();
}

void Minuterie::applique() {
  if (!actif_ || interval_ <= 0) {
    if (minuteur_) minuteur_->Arrete();
    return;
  }
  // A timer of a clock no longer installed is left stopped for a new one.
  if (!minuteur_ || generation_ != Generation_horloge()) {
    if (minuteur_) minuteur_->Arrete();
    minuteur_ = Horloge_courante().Cree_minuteur(Source_temps::Mode::Periodique,
                                                 [this] { emit timeout(); });
    generation_ = Generation_horloge();
  }
  // Arming again restarts the period from now, which relance relies on.
  minuteur_->Arme(interval_);
}
