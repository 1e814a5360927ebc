// Timer with the rule "interval 0 stops it": it runs while it is enabled and
// its interval is above 0. Its time comes from the current clock
// (Horloge_courante): Qt's timers in the program, a manual clock in tests.
#pragma once

#include <QObject>
#include <cstdint>
#include <memory>

class Minuteur;

class Minuterie : public QObject {
  Q_OBJECT
 public:
  explicit Minuterie(QObject* parent = nullptr, int interval_ms = 1000, bool actif = false);
  ~Minuterie() override;

  void setInterval(int ms);
  int interval() const { return interval_; }
  void setEnabled(bool actif);
  bool enabled() const { return actif_; }
  bool enMarche() const;
  // Restarts the period from now when running.
  void relance();
  // Runs with period `ms` from now; stops.
  void arme(int ms) {
    interval_ = ms > 0 ? ms : 0;
    actif_ = true;
    applique();
  }
  void arrete() { setEnabled(false); }

 signals:
  void timeout();

 private:
  void applique();
  std::unique_ptr<Minuteur> minuteur_;
  uint64_t generation_ = 0;
  int interval_;
  bool actif_;
};
