/*
 * Binds radio buttons to a bit field of one byte. The constructor builds the field mask and puts
 * the buttons in one exclusive QButtonGroup. Charge ticks the button matching the stored field
 * under the loading guard, and a click calls Choisit, which rewrites only the field's bits.
 */
#include "kit/Radios_champ.h"

#include <QButtonGroup>
#include <QRadioButton>

#include "kit/Page.h"

Radios_champ::Radios_champ(Drapeau_chargement& chargement, Adresse octet, int bas, int largeur,
                           std::vector<std::pair<QRadioButton*, int>> boutons, QObject* parent)
    : QObject(parent),
      chargement_(chargement),
      octet_(std::move(octet)),
      bas_(bas),
      masque_(uint8_t(((1u << largeur) - 1u) << bas)),
      boutons_(std::move(boutons)) {
  auto* groupe = new QButtonGroup(this);
  for (const auto& [bouton, valeur] : boutons_) {
    groupe->addButton(bouton);
    const int v = valeur;
    connect(bouton, &QRadioButton::clicked, this, [this, v] { Choisit(v); });
  }
}

void Radios_champ::Charge() {
  const uint8_t* p = octet_();
  if (!p) return;
  Garde_chargement g(chargement_);
  const int v = (*p & masque_) >> bas_;
  QRadioButton* coche = nullptr;
  for (const auto& [bouton, valeur] : boutons_)
    if (valeur == v) coche = bouton;
  if (coche) {
    coche->setChecked(true);
    return;
  }
  // No button for that value: none ticked.
  auto* groupe = boutons_.empty() ? nullptr : boutons_.front().first->group();
  // An exclusive group will not let its last ticked button be unticked, so exclusivity is dropped
  // while all are cleared.
  if (groupe) groupe->setExclusive(false);
  for (const auto& b : boutons_) b.first->setChecked(false);
  if (groupe) groupe->setExclusive(true);
}

void Radios_champ::Choisit(int valeur) {
  uint8_t* p = octet_();
  // A value too wide for the field is refused: with bas 6 and largeur 2, a value of 4 shifts to
  // 0x100, which lies outside 0xC0. Nothing is written under the loading guard or when the Adresse
  // gives null.
  if (chargement_ || !p || ((valeur << bas_) & ~masque_)) return;
  *p = uint8_t((*p & ~masque_) | (valeur << bas_));
  if (apres_changement) apres_changement();
}
