/*
 * Maps real time, from one process-wide QElapsedTimer, to clock time by dividing it by the factor;
 * its timers are precise Qt timers whose real interval is the requested period times the factor.
 */
#include "support/Horloge_acceleree.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

QElapsedTimer& Reel() {
  // Started once, on first use, and shared by the clock and all its timers.
  static QElapsedTimer t = [] {
    QElapsedTimer e;
    e.start();
    return e;
  }();
  return t;
}

class Minuteur_accelere : public Minuteur {
 public:
  Minuteur_accelere(const Horloge_acceleree& h, Source_temps::Mode mode,
                    std::function<void()> geste)
      : horloge_(h) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(mode == Source_temps::Mode::Unique);
    QObject::connect(&timer_, &QTimer::timeout, [g = std::move(geste)] { g(); });
  }
  void Arme(int ms) override {
    periode_ = std::max(1, ms);
    // The factor is applied when armed: 1000 ms at 0.25 fires after 250 real ms, and a later
    // Regle_facteur leaves a running timer as it is.
    timer_.start(std::max(1, int(std::lround(periode_ * horloge_.Facteur()))));
  }
  void Arrete() override { timer_.stop(); }
  bool Actif() const override { return timer_.isActive(); }
  int Periode() const override { return periode_; }

 private:
  const Horloge_acceleree& horloge_;
  QTimer timer_;
  int periode_ = 0;
};

}  // namespace

Horloge_acceleree& Horloge_acceleree::Instance() {
  static Horloge_acceleree h;
  return h;
}

Horloge_acceleree::Horloge_acceleree() : depart_reel_(Reel().elapsed()) {}

void Horloge_acceleree::Regle_facteur(double facteur) {
  // Rejects zero, negatives and NaN.
  if (!(facteur > 0)) return;
  // The clock time reached so far becomes the base, so time stays continuous across the change.
  base_ms_ = double(Maintenant_ms());
  depart_reel_ = Reel().elapsed();
  facteur_ = facteur;
}

int64_t Horloge_acceleree::Maintenant_ms() const {
  // Base 1000, 500 real ms since, factor 0.25: 1000 + 500 / 0.25 = 3000.
  return int64_t(base_ms_ + double(Reel().elapsed() - depart_reel_) / facteur_);
}

std::unique_ptr<Minuteur> Horloge_acceleree::Cree_minuteur(Mode mode, std::function<void()> geste) {
  return std::make_unique<Minuteur_accelere>(*this, mode, std::move(geste));
}
