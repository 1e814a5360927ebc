// The three families of weekly programs (universal outputs, access validity,
// arming and disarming) switched by a command: on one byte, family f
// (0 to 2) is processed with bit f, not processed with bit f + 4, unchanged
// with neither. Each family is a group box with three radio buttons named
// Prog_aux_*, Prog_util_*, Prog_En_Hors_* (traite, non_traite, inch).
//
//   Triples = new Triples_programmes(Chargement, A_fiche(Fiche, 6), textes, this);
//   Triples->Charge();
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>

#include "kit/Liaisons_controles.h"

class Drapeau_chargement;
class QGroupBox;
class QRadioButton;
class QWidget;

struct Triple_programme {
  QGroupBox* cadre = nullptr;
  QRadioButton* traite = nullptr;
  QRadioButton* non_traite = nullptr;
  QRadioButton* inch = nullptr;
};

struct Textes_triples {
  std::array<QString, 3> titres;  // group boxes, by family
  QString traite, non_traite, inch;
};

// The low bit of family f, then the high one.
enum class Etat_programme { Inchange, Traite, Non_traite };
Etat_programme Lit_etat_programme(uint8_t octet, int famille);
uint8_t Ecrit_etat_programme(uint8_t octet, int famille, Etat_programme e);

class Triples_programmes : public QObject {
  Q_OBJECT
 public:
  Triples_programmes(Drapeau_chargement& chargement, Adresse octet, const Textes_triples& textes,
                     QWidget* parent);

  std::array<Triple_programme, 3> Familles;

  // Ticks each family's button from the byte, under the guard.
  void Charge();
  // A button of family f picked: its two bits follow.
  void Choisit(int famille, Etat_programme e);

  std::function<void()> apres_changement;

 private:
  Drapeau_chargement& chargement_;
  Adresse octet_;
};
