/*
 * Clamps a value into a progress bar's range before setting it, and resets the range to 0..maximum
 * only when it differs, so unchanged values cause no update.
 */
#include "platform/Jauge.h"

#include <QProgressBar>
#include <algorithm>

void Pose_jauge(QProgressBar* jauge, int valeur) {
  if (!jauge) return;
  // The max keeps the upper bound from falling below the lower one, which std::clamp does not
  // allow.
  const int v = std::clamp(valeur, jauge->minimum(), std::max(jauge->minimum(), jauge->maximum()));
  if (jauge->value() != v) jauge->setValue(v);
}

void Regle_jauge(QProgressBar* jauge, int maximum, int valeur) {
  if (!jauge) return;
  if (jauge->maximum() != maximum || jauge->minimum() != 0)
    jauge->setRange(0, std::max(0, maximum));
  Pose_jauge(jauge, valeur);
}
