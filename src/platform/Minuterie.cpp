#include "platform/Minuterie.h"

#include <algorithm>
#include <cmath>

namespace {
double Facteur = 1.0;
double Facteur_pauses = 1.0;
}  // namespace

Minuterie::Minuterie(QObject* parent, int interval_ms, bool actif)
    : QObject(parent), interval_(interval_ms), actif_(actif) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &Minuterie::timeout);
  applique();
}

void Minuterie::setInterval(int ms) {
  interval_ = std::max(0, ms);
  applique();
}

void Minuterie::setEnabled(bool actif) {
  actif_ = actif;
  applique();
}

void Minuterie::relance() {
  if (timer_.isActive()) timer_.start();
}

void Minuterie::applique() {
  if (!actif_ || interval_ <= 0) {
    timer_.stop();
    return;
  }
  int periode = std::max(1, int(std::lround(interval_ * Facteur)));
  timer_.start(periode);
}

void Minuterie::Regle_echelle(double facteur) {
  Facteur = facteur > 0 ? facteur : 1.0;
  Facteur_pauses = Facteur;
}
double Minuterie::Echelle() { return Facteur; }

void Minuterie::Regle_echelle_pauses(double facteur) {
  Facteur_pauses = facteur > 0 ? facteur : 1.0;
}
double Minuterie::Echelle_pauses() { return Facteur_pauses; }
