// Timer with the rule "interval 0 stops it": it runs while it is enabled and
// its interval is above 0. Tests may shorten every period by one factor.
#pragma once

#include <QObject>
#include <QTimer>

class Minuterie : public QObject {
  Q_OBJECT
 public:
  explicit Minuterie(QObject* parent = nullptr, int interval_ms = 1000, bool actif = false);

  void setInterval(int ms);
  int interval() const { return interval_; }
  void setEnabled(bool actif);
  bool enabled() const { return actif_; }
  bool enMarche() const { return timer_.isActive(); }
  // Restarts the period from now when running.
  void relance();
  // Runs with period `ms` from now; stops.
  void arme(int ms) {
    interval_ = ms > 0 ? ms : 0;
    actif_ = true;
    applique();
  }
  void arrete() { setEnabled(false); }

  // Test-only: every period is multiplied by `facteur` (1 in the program),
  // and the plain pauses (Echelle_pauses) too.
  static void Regle_echelle(double facteur);
  static double Echelle();
  // Test-only, after Regle_echelle: plain pauses of fixed length (no
  // condition ends them; Attente.h) get their own factor, so that a test
  // can shorten them while the protocol timers keep their periods.
  static void Regle_echelle_pauses(double facteur);
  static double Echelle_pauses();

 signals:
  void timeout();

 private:
  void applique();
  QTimer timer_;
  int interval_;
  bool actif_;
};
