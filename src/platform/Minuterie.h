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

  // Deprecated, test-only, kept for the tests of the live engine until they
  // drive a manual clock: the program's clock multiplies every period by
  // `facteur` (1 in the program), and the plain pauses (Duree_pause) too.
  static void Regle_echelle(double facteur);
  static double Echelle();
  // Deprecated, test-only, after Regle_echelle: plain pauses of fixed length
  // get their own factor.
  static void Regle_echelle_pauses(double facteur);
  // The length to arm for a plain pause of `ms` on the current clock: `ms`,
  // but for the deprecated pause factor on the program's clock.
  static int Duree_pause(int ms);

 signals:
  void timeout();

 private:
  void applique();
  std::unique_ptr<Minuteur> minuteur_;
  uint64_t generation_ = 0;
  int interval_;
  bool actif_;
};
