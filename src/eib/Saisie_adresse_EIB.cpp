/*
 * Edits one EIB/KNX address through two or three Spin_EIB fields and writes it, encoded, to the
 * bytes that `a_` points at. Spin_EIB lets typed text reach 999 but keeps its arrows within
 * 0..haut_. Each field's valueChanged reaches Change(i). Change stops while the loading flag is up
 * or any field is blank. Otherwise it limits the changed field (except for Libre), encodes all
 * fields into the bytes and runs `apres_`. Charge and Affiche set the fields under
 * Garde_chargement, so loading never writes back.
 */
#include "eib/Saisie_adresse_EIB.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <algorithm>

#include "core/Tables_EIB.h"
#include "kit/Molette.h"
#include "kit/Page.h"

// --- Spin_EIB ---

Spin_EIB::Spin_EIB(const QString& nom, int haut, QWidget* parent) : QSpinBox(parent), haut_(haut) {
  setObjectName(nom);
  // The C locale keeps the text to plain digits, with no locale-dependent group separators.
  setLocale(QLocale::c());
  // The range is 0..999 rather than 0..haut_, so an over-limit typed value still reaches Change
  // and is limited there instead of being refused by the box.
  setRange(0, 999);
  Protege_molette(this);
  setAlignment(Qt::AlignRight);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

// Change uses this to skip storing while a field's text has been cleared mid-edit.
bool Spin_EIB::Vide() const { return lineEdit()->text().trimmed().isEmpty(); }

void Spin_EIB::stepBy(int pas) {
  const int v = value();
  int n = v + pas;
  // An up step never pushes a typed value further above haut_. For example, with haut_ 15, value
  // 20 and pas 1, n is min(21, 20) = 20, while pas -1 gives 19.
  if (pas > 0) n = std::min(n, std::max(v, haut_));
  setValue(std::max(n, 0));
  selectAll();
}

// The down arrow is enabled only above 0, and the up arrow only below haut_.
QAbstractSpinBox::StepEnabled Spin_EIB::stepEnabled() const {
  StepEnabled e = StepNone;
  if (value() > 0) e |= StepDownEnabled;
  if (value() < haut_) e |= StepUpEnabled;
  return e;
}

QHBoxLayout* Ligne_spins(const std::vector<Spin_EIB*>& s, const QString& bulle) {
  auto* l = new QHBoxLayout;
  for (Spin_EIB* c : s) {
    c->setMaximumWidth(56);
    if (!bulle.isEmpty()) c->setToolTip(bulle);
    l->addWidget(c);
  }
  l->addStretch();
  return l;
}

// --- Saisie_adresse_EIB ---

namespace {

// Gives Limite_champ_EIB the field kind for index i. Every genre other than Physique uses the
// group kinds; Bloc only reaches indices 0 and 1.
Champ_EIB Champ(Genre_saisie_EIB g, int i) {
  if (g == Genre_saisie_EIB::Physique)
    return i == 0 ? Champ_EIB::Zone : i == 1 ? Champ_EIB::Ligne : Champ_EIB::Appareil;
  return i == 0 ? Champ_EIB::Principal : i == 1 ? Champ_EIB::Median : Champ_EIB::Sous;
}

}  // namespace

Saisie_adresse_EIB::Saisie_adresse_EIB(Genre_saisie_EIB genre, std::vector<Spin_EIB*> champs,
                                       Adresse a, Drapeau_chargement& chargement, QObject* parent,
                                       std::function<void()> apres)
    : QObject(parent),
      genre_(genre),
      champs_(std::move(champs)),
      a_(std::move(a)),
      chargement_(chargement),
      apres_(std::move(apres)) {
  for (int i = 0; i < int(champs_.size()); ++i)
    connect(champs_[i], &QSpinBox::valueChanged, this, [this, i] { Change(i); });
}

std::vector<int> Saisie_adresse_EIB::Valeurs() const {
  std::vector<int> v;
  for (Spin_EIB* c : champs_) v.push_back(c->value());
  return v;
}

void Saisie_adresse_EIB::Affiche(const std::vector<int>& valeurs) {
  // With the flag held for the whole loop, each valueChanged sent by setValue returns at Change's
  // first test. Values beyond the number of fields are ignored.
  Garde_chargement g(chargement_);
  for (std::size_t i = 0; i < champs_.size() && i < valeurs.size(); ++i)
    champs_[i]->setValue(valeurs[i]);
}

void Saisie_adresse_EIB::Charge() {
  const uint8_t* p = a_();
  if (!p) return;
  if (genre_ == Genre_saisie_EIB::Physique) {
    const Adresse_physique_EIB d = Decode_adresse_physique(p);
    Affiche({d.zone, d.ligne, d.appareil});
  } else if (genre_ == Genre_saisie_EIB::Bloc) {
    // The first byte is split into its top five bits and low three bits; 0x5B (91) gives 11 and 3.
    Affiche({p[0] >> 3, p[0] & 0x07});
  } else {
    const Adresse_groupe_EIB d = Decode_adresse_groupe(p);
    Affiche({d.principal, d.median, d.sous});
  }
}

void Saisie_adresse_EIB::Change(int i) {
  if (chargement_.actif()) return;
  for (Spin_EIB* c : champs_)
    if (c->Vide()) return;
  if (genre_ != Genre_saisie_EIB::Libre) {
    Spin_EIB* c = champs_[i];
    const int limite = Limite_champ_EIB(Champ(genre_, i), c->value());
    if (limite != c->value()) {
      // Blocking signals keeps this setValue from calling Change again with the limited value.
      const QSignalBlocker b(c);
      c->setValue(limite);
    }
  }
  // Without a place (no variable chosen) the edit is limited, nothing stored.
  uint8_t* p = a_();
  if (!p) return;
  const std::vector<int> v = Valeurs();
  if (genre_ == Genre_saisie_EIB::Physique) {
    p[0] = Code_adresse_physique(v[0], v[1]);
    p[1] = uint8_t(v[2]);
  } else {
    p[0] = Code_adresse_groupe(v[0], v[1]);
    // Bloc writes only the first byte; Libre and Limitee mask the sub value to eight bits.
    if (genre_ != Genre_saisie_EIB::Bloc) p[1] = uint8_t(v[2] & 0xFF);
  }
  // `apres_` runs only after an actual store, never when the fields are blank, loading is active
  // or there is no place.
  if (apres_) apres_();
}
