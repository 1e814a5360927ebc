// Twilight dependence held on two bits of a byte, as three radio buttons
// "Aucun", "Seuil 1", "Seuil 2" (named `nom`_0 to `nom`_2) in a frame named
// `nom`: loading shows "Seuil 2" when its bit is set, else "Seuil 1" when its
// bit is, else "Aucun"; the user's choice clears both bits and sets the one
// of the chosen threshold, the other bits of the byte kept.
#pragma once

#include <QGroupBox>
#include <array>

#include "kit/Liaisons_controles.h"

class QButtonGroup;
class QRadioButton;

class Choix_crepuscule : public QGroupBox {
  Q_OBJECT
 public:
  // `bit_seuil1`: bit of threshold 1; threshold 2 is the next bit.
  Choix_crepuscule(const QString& nom, const QString& titre, Liaisons& l, Adresse octet,
                   int bit_seuil1, QWidget* parent = nullptr);

  std::array<QRadioButton*, 3> Items{};
  // 0 "Aucun", 1 "Seuil 1", 2 "Seuil 2" as shown.
  int Choix() const;

 signals:
  // After the user's choice is stored.
  void Choisi(int choix);

 private:
  QButtonGroup* groupe_ = nullptr;
};
