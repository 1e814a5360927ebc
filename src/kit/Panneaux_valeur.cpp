/*
 * Value panels that share one scroll bar, plus value factories for delays and scenarios. Ajoute
 * gives each QLabel its index as Tag, saves its palette and watches its clicks. A left-button
 * release on an enabled panel reaches Selectionne, and Positionne then colours the panel and gives
 * the bar its range and value. Positionne works under the positionnement_ guard, so the
 * valueChanged signals it causes store nothing. After that, each move of the bar reaches
 * Barre_bouge, which writes the value to every chosen panel.
 */
#include "kit/Panneaux_valeur.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Noms_points.h"
#include "kit/Controles_page.h"

// Each read and write calls the Adresse again, so the panel follows whichever byte it points to at
// that moment; the full byte 0-255 is the range.
Valeur_panneau Valeur_delai_sec(Adresse a) {
  return {0, 255, [a] { return int(*a()); }, [a](int v) { *a() = uint8_t(v); },
          [](int v) { return Texte_min_sec(uint16_t(v)); }};
}

// Reading masks with 0x3F, so a byte of 0x85 reads 5. With garde_bits_hauts, writing 10 into 0xC3
// gives 0xCA; without it, the byte becomes 10 and bits 6-7 are cleared.
Valeur_panneau Valeur_scenario(Adresse a, bool garde_bits_hauts) {
  return {0, 48, [a] { return int(*a() & 0x3F); },
          [a, garde_bits_hauts](int v) {
            uint8_t* p = a();
            *p = garde_bits_hauts ? uint8_t((*p & 0xC0) | (v & 0x3F)) : uint8_t(v);
          },
          Texte_scenario};
}

QString Texte_scenario(int n) { return n == 0 ? QStringLiteral("Non") : QString::number(n); }

// The name comes from Libelle_borne on the scenario names, for n from 1 upward.
QString Texte_info_scenario(const QString& prefixe, int n) {
  return prefixe + QStringLiteral(" -> ") +
         (n == 0 ? QStringLiteral("Non")
                 : QStringLiteral("Scénario N°") + QString::number(n) + QStringLiteral(" [") +
                       Libelle_borne(Config_centrale.Noms_scenarios, n) + u']');
}

// The bar stays disabled until a first selection. Every valueChanged reaches Barre_bouge,
// including those caused by setRange and setValue, which is why that slot checks the guards.
Panneaux_valeur::Panneaux_valeur(QScrollBar* barre, Drapeau_chargement& chargement, QObject* parent)
    : QObject(parent), barre_(barre), chargement_(chargement) {
  barre_->setEnabled(false);
  connect(barre_, &QScrollBar::valueChanged, this, &Panneaux_valeur::Barre_bouge);
}

// The returned index is the panel's position in panneaux_; Selectionne, Valeur and the callbacks
// all use it. The palette is saved now so that deselecting can restore it.
int Panneaux_valeur::Ajoute(QLabel* panneau, Valeur_panneau v) {
  const int i = int(panneaux_.size());
  panneau->setProperty("Tag", i);
  panneau->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panneau->setAlignment(Qt::AlignCenter);
  panneau->setAutoFillBackground(true);
  panneau->installEventFilter(this);
  panneaux_.push_back({panneau, std::move(v), panneau->palette()});
  return i;
}

// Reads each value afresh through lit; the bar is left untouched.
void Panneaux_valeur::Affiche() {
  for (const Entree& e : panneaux_) e.panneau->setText(e.v.texte(e.v.lit()));
}

void Panneaux_valeur::Deselectionne() {
  selection_ = -1;
  for (Entree& e : panneaux_) {
    e.panneau->setPalette(e.palette);
    e.choisi = false;
  }
  barre_->setEnabled(false);
}

bool Panneaux_valeur::Est_selectionne(int i) const {
  return i >= 0 && i < int(panneaux_.size()) && panneaux_[i].choisi;
}

// An index out of range is ignored. With Ecrit_a_la_selection, the store runs after the guard is
// released, at the bar's position once QAbstractSlider has bounded it to its range. For example, a
// stored 60 with range 0-48 becomes 48.
void Panneaux_valeur::Selectionne(int i, bool ajoute) {
  if (i < 0 || i >= int(panneaux_.size())) return;
  Positionne(i, ajoute);
  if (Ecrit_a_la_selection) Barre_bouge(barre_->value());
}

void Panneaux_valeur::Positionne(int i, bool ajoute) {
  Garde_chargement g(positionnement_);
  if (!ajoute)
    for (Entree& e : panneaux_) {
      e.panneau->setPalette(e.palette);
      e.choisi = false;
    }
  Entree& e = panneaux_[i];
  Colore_fond(e.panneau, Couleur_windows(Couleur_lime));
  e.choisi = true;
  selection_ = i;
  // The range is set before the value, so the value is not bounded by the previous panel's range.
  barre_->setRange(e.v.min, e.v.max);
  if (e.v.pas_page > 0) barre_->setPageStep(e.v.pas_page);
  // Inverted bar: with min 0 and max 100, a value of 30 puts the bar at 70. The clamp runs first,
  // so a stored 120 gives 0 and not -20.
  barre_->setValue(e.v.haut_maximum ? e.v.max - std::clamp(e.v.lit(), e.v.min, e.v.max)
                                    : e.v.lit());
  barre_->setEnabled(true);
  barre_->setFocus();
  // Both notifications run while the guard is still held, so any bar change they make stores
  // nothing.
  if (apres_selection) apres_selection(i);
  emit Selection_faite(i);
}

int Panneaux_valeur::Valeur(int i) const {
  return i >= 0 && i < int(panneaux_.size()) ? panneaux_[i].v.lit() : 0;
}

// Reverses the inversion, so with max 100 a position of 70 stores 30. The same value goes to every
// chosen panel, each one getting its own apres_ecriture call.
void Panneaux_valeur::Barre_bouge(int position) {
  if (positionnement_ || chargement_ || selection_ < 0) return;
  for (int i = 0; i < int(panneaux_.size()); ++i) {
    const Entree& e = panneaux_[i];
    if (!e.choisi) continue;
    const int valeur = e.v.haut_maximum ? e.v.max - position : position;
    e.v.ecrit(valeur);
    e.panneau->setText(e.v.texte(valeur));
    if (apres_ecriture) apres_ecriture(i, valeur);
  }
}

// Shift adds to the selection only when Selection_multiple is set. Returning false lets the label
// handle the event as usual.
bool Panneaux_valeur::eventFilter(QObject* o, QEvent* ev) {
  if (ev->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(ev)->button() == Qt::LeftButton) {
    for (int i = 0; i < int(panneaux_.size()); ++i)
      if (panneaux_[i].panneau == o && panneaux_[i].panneau->isEnabled())
        Selectionne(i, Selection_multiple &&
                           (static_cast<QMouseEvent*>(ev)->modifiers() & Qt::ShiftModifier));
  }
  return false;
}
