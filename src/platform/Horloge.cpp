/*
 * Implements the clocks declared in Horloge.h. The Qt clock measures from its own construction and
 * builds precise QTimers. A single installed pointer, plus a generation counter, picks the current
 * clock. Each manual timer registers itself in its clock's list and fires only inside Avance.
 * Avance repeatedly asks Prochain for the earliest active timer (ties go to the smaller ordre),
 * moves the time to that timer's due time, and calls it.
 */
#include "platform/Horloge.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

namespace {

class Minuteur_qt : public Minuteur {
 public:
  Minuteur_qt(Source_temps::Mode mode, std::function<void()> geste) {
    timer_.setTimerType(Qt::PreciseTimer);
    // Unique becomes a single-shot timer; Periodique lets QTimer repeat at the same interval.
    timer_.setSingleShot(mode == Source_temps::Mode::Unique);
    QObject::connect(&timer_, &QTimer::timeout, [g = std::move(geste)] { g(); });
  }
  void Arme(int ms) override {
    // Zero or negative periods become 1 ms, so Arme(0) fires after 1 ms.
    periode_ = std::max(1, ms);
    timer_.start(periode_);
  }
  void Arrete() override { timer_.stop(); }
  bool Actif() const override { return timer_.isActive(); }
  int Periode() const override { return periode_; }

 private:
  QTimer timer_;
  int periode_ = 0;
};

class Horloge_qt : public Source_temps {
 public:
  Horloge_qt() { depart_.start(); }
  int64_t Maintenant_ms() const override { return depart_.elapsed(); }
  std::unique_ptr<Minuteur> Cree_minuteur(Mode mode, std::function<void()> geste) override {
    return std::make_unique<Minuteur_qt>(mode, std::move(geste));
  }

 private:
  QElapsedTimer depart_;
};

}  // namespace

Source_temps& Horloge_programme() {
  static Horloge_qt h;
  return h;
}

namespace {
Source_temps* Installee = nullptr;
// Starts at 1 and is bumped on every installation, even when the same clock or nullptr is
// installed again.
uint64_t Generation = 1;
}  // namespace

Source_temps& Horloge_courante() { return Installee ? *Installee : Horloge_programme(); }

void Installe_horloge(Source_temps* h) {
  Installee = h;
  ++Generation;
}

uint64_t Generation_horloge() { return Generation; }

// --- Manual clock ---

class Minuteur_manuel : public Minuteur {
 public:
  Minuteur_manuel(Horloge_manuelle* h, Source_temps::Mode mode, std::function<void()> geste)
      : horloge_(h), periodique_(mode == Source_temps::Mode::Periodique), geste_(std::move(geste)) {
    // Registering here lets Prochain find the timer; the destructor unregisters it, so the list
    // never keeps a destroyed timer.
    horloge_->minuteurs_.push_back(this);
  }
  ~Minuteur_manuel() override {
    // The clock is already gone and has nulled this pointer, so there is no list to leave.
    if (!horloge_) return;
    auto& v = horloge_->minuteurs_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
  void Arme(int ms) override {
    periode_ = std::max(1, ms);
    if (!horloge_) return;
    echeance_ = horloge_->maintenant_ + periode_;
    // A fresh order number makes a timer armed earlier fire first when two are due at the same
    // time.
    ordre_ = ++horloge_->ordre_;
    actif_ = true;
  }
  void Arrete() override { actif_ = false; }
  bool Actif() const override { return actif_; }
  int Periode() const override { return periode_; }

 private:
  friend class Horloge_manuelle;
  Horloge_manuelle* horloge_;
  bool periodique_;
  std::function<void()> geste_;
  bool actif_ = false;
  int periode_ = 0;
  int64_t echeance_ = 0;
  uint64_t ordre_ = 0;
};

Horloge_manuelle::~Horloge_manuelle() {
  // Timers that outlive the clock stay stopped.
  for (Minuteur_manuel* m : minuteurs_) {
    m->horloge_ = nullptr;
    m->actif_ = false;
  }
}

std::unique_ptr<Minuteur> Horloge_manuelle::Cree_minuteur(Mode mode, std::function<void()> geste) {
  return std::make_unique<Minuteur_manuel>(this, mode, std::move(geste));
}

Minuteur_manuel* Horloge_manuelle::Prochain() const {
  Minuteur_manuel* p = nullptr;
  // An active timer wins if it is due sooner, or equally due but armed earlier.
  for (Minuteur_manuel* m : minuteurs_)
    if (m->actif_ && (!p || m->echeance_ < p->echeance_ ||
                      (m->echeance_ == p->echeance_ && m->ordre_ < p->ordre_)))
      p = m;
  return p;
}

void Horloge_manuelle::Avance(int64_t ms) {
  // A negative ms counts as 0. The target is fixed up front, so a timer a callback arms beyond it
  // waits for a later Avance.
  const int64_t cible = maintenant_ + std::max<int64_t>(0, ms);
  for (;;) {
    Minuteur_manuel* p = Prochain();
    if (!p || p->echeance_ > cible) break;
    maintenant_ = p->echeance_;
    if (p->periodique_) {
      // The next due time counts from this due time, not from the target. With period 100 armed at
      // 0, Avance(250) fires at 100 and 200, then leaves the next due at 300.
      p->echeance_ += p->periode_;
      p->ordre_ = ++ordre_;
    } else {
      p->actif_ = false;
    }
    // A copy: the callback may destroy its own timer.
    const std::function<void()> geste = p->geste_;
    if (geste) geste();
  }
  // The time lands on the target even when the last timer fired before it.
  maintenant_ = cible;
}

bool Horloge_manuelle::Avance_au_prochain() {
  const int64_t d = Prochain_dans();
  if (d < 0) return false;
  Avance(d);
  return true;
}

int64_t Horloge_manuelle::Prochain_dans() const {
  const Minuteur_manuel* p = Prochain();
  return p ? p->echeance_ - maintenant_ : -1;
}
