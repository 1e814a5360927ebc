// Entry of one EIB/KNX address in two or three spin edits, stored at every
// change of a field once none is empty.
//
//   Limitee   group address: a typed main above 15 becomes 15, middle above 7
//             7, sub from 256 255 (each field checks only itself)
//   Libre     group address stored as typed (main modulo 32, middle modulo 8,
//             sub modulo 256)
//   Bloc      Bloc_groupe: main and middle only, limited as Limitee
//   Physique  Adresse_physique: area 0 becomes 1, above 15 15; line above 15
//             15; device from 256 255
//
// Loading shows the stored bytes as they are and writes nothing.
#pragma once

#include <QSpinBox>
#include <array>
#include <functional>
#include <vector>

#include "kit/Liaisons_controles.h"

class Drapeau_chargement;
class QHBoxLayout;

// One field. Its text takes any number of up to three digits, so that a typed
// "40" reaches the store and is shown limited; the arrows keep to 0..haut.
// It takes no wheel turn without the focus.
class Spin_EIB : public QSpinBox {
  Q_OBJECT
 public:
  Spin_EIB(const QString& nom, int haut, QWidget* parent = nullptr);
  bool Vide() const;
  void stepBy(int pas) override;

 protected:
  StepEnabled stepEnabled() const override;

 private:
  int haut_;
};

enum class Genre_saisie_EIB { Limitee, Libre, Bloc, Physique };

class Saisie_adresse_EIB : public QObject {
  Q_OBJECT
 public:
  // `champs`: main, middle and sub (area, line and device); two for a Bloc.
  // `a` gives the first of the bytes written. `apres` runs after each store.
  Saisie_adresse_EIB(Genre_saisie_EIB genre, std::vector<Spin_EIB*> champs, Adresse a,
                     Drapeau_chargement& chargement, QObject* parent,
                     std::function<void()> apres = {});

  // Shows the stored bytes, under the loading guard.
  void Charge();
  // Shows these values, under the loading guard.
  void Affiche(const std::vector<int>& valeurs);
  std::vector<int> Valeurs() const;
  const std::vector<Spin_EIB*>& Champs() const { return champs_; }

 private:
  void Change(int i);
  Genre_saisie_EIB genre_;
  std::vector<Spin_EIB*> champs_;
  Adresse a_;
  Drapeau_chargement& chargement_;
  std::function<void()> apres_;
};

// Fields named prefixe1, prefixe2...: the arrows of field i reach hauts[i].
template <std::size_t N>
std::array<Spin_EIB*, N> Spins(const QString& prefixe, std::array<int, N> hauts) {
  std::array<Spin_EIB*, N> s{};
  for (std::size_t i = 0; i < N; ++i)
    s[i] = new Spin_EIB(prefixe + QString::number(i + 1), hauts[i]);
  return s;
}
template <std::size_t N>
std::vector<Spin_EIB*> Vecteur(const std::array<Spin_EIB*, N>& s) {
  return {s.begin(), s.end()};
}
// The fields side by side, narrow, with a hover text when given.
QHBoxLayout* Ligne_spins(const std::vector<Spin_EIB*>& s, const QString& bulle = {});
template <std::size_t N>
QHBoxLayout* Ligne_spins(const std::array<Spin_EIB*, N>& s, const QString& bulle = {}) {
  return Ligne_spins(Vecteur(s), bulle);
}
