// Rows of check boxes mirroring a big-endian bit mask: box i is checked
// exactly when item i is set. Checking from code emits toggled (not clicked),
// so pages call these under their loading guard. A null box is skipped.
#pragma once

#include <cstdint>

class QCheckBox;

void Coche_masque8(QCheckBox* const* cases, const uint8_t* masque);
void Coche_masque16(QCheckBox* const* cases, const uint8_t* masque);
void Coche_masque24(QCheckBox* const* cases, const uint8_t* masque);
void Coche_masque32(QCheckBox* const* cases, const uint8_t* masque);
void Coche_masque48(QCheckBox* const* cases, const uint8_t* masque);
