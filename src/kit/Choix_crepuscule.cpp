/*
 * Builds three named radio buttons in a group box and binds the button group to two adjacent bits
 * of one byte through Liaisons::Groupe_radio. A change of choice is reported with Choisi.
 */
#include "kit/Choix_crepuscule.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

#include "kit/Controles_page.h"

Choix_crepuscule::Choix_crepuscule(const QString& nom, const QString& titre, Liaisons& l,
                                   Adresse octet, int bit_seuil1, QWidget* parent)
    : QGroupBox(titre, parent) {
  setObjectName(nom);
  auto* ligne = new QHBoxLayout(this);
  groupe_ = new QButtonGroup(this);
  const char* textes[3] = {"Aucun", "Seuil 1", "Seuil 2"};
  // Each button's id is the bit it sets: "Aucun" clears both, "Seuil 2" wins
  // when both are set.
  for (int i = 0; i < 3; ++i) {
    Items[i] = Radio(nom + u'_' + QString::number(i), QString::fromUtf8(textes[i]), this);
    // For example, with bit_seuil1 = 2 the ids are 0, 4 and 8.
    groupe_->addButton(Items[i], i == 0 ? 0 : 1 << (bit_seuil1 + i - 1));
    ligne->addWidget(Items[i]);
  }
  // The mask covers both threshold bits (0x0C for bit 2), so the rest of the byte is kept.
  l.Groupe_radio(groupe_, octet, uint8_t(3u << bit_seuil1), [this] { emit Choisi(Choix()); });
}

int Choix_crepuscule::Choix() const {
  // Threshold 2 is checked first, so it wins if both were checked.
  for (int i = 2; i > 0; --i)
    if (Items[i]->isChecked()) return i;
  return 0;
}
