/*
 * Sets rows of check boxes from a bit mask of 8 to 48 items. A shared loop asks the matching
 * Test_bit function about each item.
 */
#include "kit/Coche_masque.h"

#include <QCheckBox>

#include "core/Codecs.h"

namespace {

void Coche(QCheckBox* const* cases, const uint8_t* masque, int largeur,
           int (*test)(int, const uint8_t*)) {
  // A box is checked when the test for item i returns nonzero. A null entry is skipped but still
  // uses up its item.
  for (int i = 0; i < largeur; ++i)
    if (cases[i]) cases[i]->setChecked(test(i, masque) != 0);
}

}  // namespace

void Coche_masque8(QCheckBox* const* cases, const uint8_t* masque) {
  Coche(cases, masque, 8, Test_bit8);
}
void Coche_masque16(QCheckBox* const* cases, const uint8_t* masque) {
  Coche(cases, masque, 16, Test_bit16);
}
void Coche_masque24(QCheckBox* const* cases, const uint8_t* masque) {
  Coche(cases, masque, 24, Test_bit24);
}
void Coche_masque32(QCheckBox* const* cases, const uint8_t* masque) {
  Coche(cases, masque, 32, Test_bit32);
}
void Coche_masque48(QCheckBox* const* cases, const uint8_t* masque) {
  Coche(cases, masque, 48, Test_bit48);
}
