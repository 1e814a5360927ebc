// The 48 user boxes of a user mask, with the bank buttons "1-48 ou" and
// "49-96" and the four row titles: the mask (6 bytes, user k of the bank at
// bit k - 1 counted from the lowest bit of the last byte) names users 1-48 or
// 49-96 after a bank bit. A super user's box is disabled: it is always valid.
//
//   Usagers = new Cases_utilisateurs(Chargement, "1-48 ou", this);
//   Usagers->Lie(A_fiche(Fiche, 5), A_fiche(Fiche, 1), 7);
//   Usagers->Charge();   // when the record changes
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "kit/Liaisons_controles.h"

class Drapeau_chargement;
class QCheckBox;
class QFrame;
class QLabel;
class QRadioButton;
class Survol;

class Cases_utilisateurs : public QWidget {
  Q_OBJECT
 public:
  Cases_utilisateurs(Drapeau_chargement& chargement, const QString& texte_radio1,
                     QWidget* parent = nullptr);

  // The 6-byte mask and the byte and bit of the bank (set: users 49-96).
  void Lie(Adresse masque, Adresse banque, int bit_banque);

  std::array<QCheckBox*, 48> Util{};  // Util_1 .. Util_48, Tag 1-48
  QRadioButton* radio1 = nullptr;     // Tag 1
  QRadioButton* radio2 = nullptr;     // Tag 49
  std::array<QLabel*, 4> Label_Util{};

  // First user number of the bank shown: 1 or 49.
  int Premier() const;
  // Ticks the bank button from the record (its click handler runs, under the
  // guard), then the boxes from the mask.
  void Charge();
  // Bank button of Tag n (1 or 49): retitles the rows, disables and unticks
  // the boxes of the bank's super users (outside the guard the untick clears
  // their bits) and enables the others; outside the guard the bank bit
  // follows.
  void radio1Click(int n);
  // Box of user k of the bank (1-48): its mask bit follows it.
  void Util_1Click(int k);
  // After a super-user change of user n (1-96): its box, when in the bank
  // shown, is disabled or enabled.
  void Maj_super_utilisateur(int n);
  // Hover texts "Utilisateur n [name]", with `panneau`'s bevel.
  void Decrit(Survol& survol, QFrame* panneau);

  // After any write.
  std::function<void()> apres_changement;

 private:
  Drapeau_chargement& chargement_;
  Adresse masque_;
  Adresse banque_;
  uint8_t bit_banque_ = 0;
};
