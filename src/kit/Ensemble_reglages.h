// Several sets of value panels on one page, each with its own bar, that know
// each other: selecting a panel of any set deselects the panels of every
// other set (window colour) and disables their bars, so that one bar at a
// time edits one panel.
//
//   Ensemble_reglages reglages(this);
//   reglages.Ajoute(Delais);     // Panneaux_valeur of the delays
//   reglages.Ajoute(Scenarios);
//   reglages.Deselectionne();    // on loading: no panel selected, bars off
#pragma once

#include <QObject>
#include <vector>

class Panneaux_valeur;

class Ensemble_reglages : public QObject {
  Q_OBJECT
 public:
  explicit Ensemble_reglages(QObject* parent) : QObject(parent) {}
  void Ajoute(Panneaux_valeur* panneaux);
  // No panel selected in any set, every bar disabled.
  void Deselectionne();

 private:
  std::vector<Panneaux_valeur*> ensembles_;
};
