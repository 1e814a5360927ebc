// Time binder of Liaisons: a time picker on an hour field and a minute field.
#include <QTimeEdit>
#include <algorithm>

#include "kit/Liaisons_controles.h"
#include "kit/Molette.h"

// Loading clamps a stored time before showing it: hour bits 4-0 (0..31) are capped at 23 and
// minute bits 5-0 (0..63) at 59, so a stored 0x1F shows as hour 23.
void Liaisons::Heure(QTimeEdit* t, Adresse heure, Adresse minute, Apres apres) {
  t->setDisplayFormat(QStringLiteral("HH:mm"));
  t->setKeyboardTracking(false);
  Protege_molette(t);
  chargeurs_.push_back([t, heure, minute] {
    const uint8_t* h = heure();
    const uint8_t* m = minute();
    if (h && m) t->setTime(QTime(std::min(*h & 0x1F, 23), std::min(*m & 0x3F, 59)));
  });
  connect(t, &QTimeEdit::timeChanged, this, [this, heure, minute, apres](const QTime& v) {
    uint8_t* h = heure();
    uint8_t* m = minute();
    if (Charge_en_cours() || !h || !m || !v.isValid()) return;
    *h = uint8_t((*h & 0xE0) | v.hour());
    *m = uint8_t((*m & 0xC0) | v.minute());
    Ecrit_fait(apres);
  });
}
