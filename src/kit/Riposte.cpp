/*
 * Builds the universal-output rows and the flag controls of a reaction record. A
 * Ligne_universelles shows two bank radios and 24 boxes; a box click sets one bit of its 3-byte
 * mask, and a bank click sets its bit in the bank byte. Triple_universelles gives each of the ON,
 * OFF and timed rows the other two, so that a tick or a bank change unticks the same output, in
 * the same shown bank, in the other rows. Lignes_riposte derives the three row descriptions from a
 * record offset, and Editeur_flags_riposte binds the flags byte through Liaisons.
 */
#include "kit/Riposte.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Noms_points.h"
#include "kit/Coche_masque.h"
#include "kit/Controles_page.h"

// --- One row ---

Ligne_universelles::Ligne_universelles(const Description_ligne& d, Drapeau_chargement& chargement,
                                       QWidget* parent)
    : QGroupBox(d.titre, parent), d_(d), chargement_(chargement) {
  // The frame gets an object name only when the description gives one.
  if (!d.nom_cadre.isEmpty()) setObjectName(d.nom_cadre);
  grille_ = new QGridLayout(this);
  grille_->setContentsMargins(4, 2, 4, 2);
  grille_->setHorizontalSpacing(2);
  grille_->setVerticalSpacing(0);

  auto* banques = new QHBoxLayout;
  banques->addStretch();
  Bouton_1_24 = Radio(d.nom_banque + QStringLiteral("_1_24"), QStringLiteral("1-24 ou "), this);
  Bouton_25_48 = Radio(d.nom_banque + QStringLiteral("_25_48"), QStringLiteral("25-48"), this);
  auto* groupe = new QButtonGroup(this);
  groupe->addButton(Bouton_1_24, 0);
  groupe->addButton(Bouton_25_48, 1);
  banques->addWidget(Bouton_1_24);
  banques->addWidget(Bouton_25_48);
  // The span of 13 columns covers the caption column plus the 12 box columns.
  grille_->addLayout(banques, 0, 0, 1, 13);

  Label_1_12 = Legende(QStringLiteral("1 à 12 :"), this,
                       QStringLiteral("Label_") + d.nom_banque + QStringLiteral("_1_12"));
  Label_13_24 = Legende(QStringLiteral("13 à 24 :"), this,
                        QStringLiteral("Label_") + d.nom_banque + QStringLiteral("_13_24"));
  grille_->addWidget(Label_1_12, 1, 0);
  grille_->addWidget(Label_13_24, 2, 0);
  // Box t goes to grid row 1 for 1-12 and row 2 for 13-24, in column 1+(t-1)%12; for example, t=13
  // lands in row 2, column 1.
  for (int t = 1; t <= 24; ++t) {
    QCheckBox* c = ::Case(d.nom_cases.arg(t), QString(), this);
    c->setProperty("Tag", t);
    cases_[t - 1] = c;
    grille_->addWidget(c, t <= 12 ? 1 : 2, 1 + (t - 1) % 12);
    connect(c, &QCheckBox::clicked, this, [this, t] { Case_click(t); });
  }
  connect(Bouton_1_24, &QRadioButton::clicked, this, [this] { Banque_click(0); });
  connect(Bouton_25_48, &QRadioButton::clicked, this, [this] { Banque_click(1); });
  // Captions start on bank 0 until Charge shows the stored bank.
  Affiche_label(0);
}

// Banque follows the radios, while Banque_stockee reads the record; a null bank Adresse reads as
// bank 0.
int Ligne_universelles::Banque() const { return Bouton_25_48->isChecked() ? 1 : 0; }

int Ligne_universelles::Banque_stockee() const {
  const uint8_t* b = d_.banque();
  return b && (*b & d_.bit_banque) ? 1 : 0;
}

// A null mask Adresse leaves the row untouched. Under the guard, Case_click returns at once.
void Ligne_universelles::Charge() {
  const uint8_t* m = d_.masque();
  if (!m) return;
  Garde_chargement g(chargement_);
  Coche_masque24(cases_.data(), m);
  const int b = Banque_stockee();
  (b ? Bouton_25_48 : Bouton_1_24)->setChecked(true);
  Affiche_label(b);
}

void Ligne_universelles::Affiche_label(int banque) {
  Label_1_12->setText(banque ? QStringLiteral("25 à 36 :") : QStringLiteral("1 à 12 :"));
  Label_13_24->setText(banque ? QStringLiteral("37 à 48 :") : QStringLiteral("13 à 24 :"));
  Label_1_12->setContentsMargins(banque ? 0 : 6, 0, 0, 0);
}

// The number is computed at hover time from the stored bank, so box 5 in bank 1 shows output 29.
void Ligne_universelles::Decrit(Survol& survol, std::function<QString()> prefixe, QFrame* panneau) {
  for (int t = 1; t <= 24; ++t)
    survol.Decrit(
        cases_[t - 1],
        [this, t, prefixe] {
          const int n = t + 24 * Banque_stockee();
          return prefixe() + d_.texte_survol + QString::number(n) + QStringLiteral(" [") +
                 Libelle(Config_centrale.Noms_universelles, n) + u']';
        },
        panneau);
}

// A ticked box unticks box t in each other row that takes part in the exclusion and shows the same
// bank. Calling that row's Case_click clears its mask bit as well. Since that box is now unticked,
// the call does not cascade further.
void Ligne_universelles::Case_click(int t) {
  uint8_t* m = d_.masque();
  if (chargement_ || !m) return;
  QCheckBox* c = Case(t);
  Ecrit_bit24(c->isChecked(), t, m);
  if (c->isChecked() && exclusion_) {
    for (Ligne_universelles* autre : exclues_coche_)
      if (autre->exclusion_ && autre->Banque() == Banque() && autre->Case(t)->isChecked()) {
        autre->Case(t)->setChecked(false);
        autre->Case_click(t);
      }
  }
  if (apres_changement) apres_changement(false);
}

// The caption and bank bit are written even under the loading guard; only the exclusion and
// apres_changement are skipped. For example, if ON moves to bank 1 with box 3 ticked, and OFF
// already shows bank 1 with box 3 ticked, OFF loses box 3 and its mask bit.
void Ligne_universelles::Banque_click(int banque) {
  Affiche_label(banque);
  if (uint8_t* b = d_.banque())
    *b = banque ? uint8_t(*b | d_.bit_banque) : uint8_t(*b & ~d_.bit_banque);
  if (chargement_) return;
  for (int t = 1; t <= 24 && exclusion_; ++t) {
    if (!Case(t)->isChecked()) continue;
    for (Ligne_universelles* autre : exclues_banque_)
      if (autre->exclusion_ && autre->Banque() == banque && autre->Case(t)->isChecked()) {
        autre->Case(t)->setChecked(false);
        autre->Case_click(t);
      }
  }
  if (apres_changement) apres_changement(true);
}

// --- Triple ---

Triple_universelles::Triple_universelles(Ligne_universelles* on_, Ligne_universelles* off_,
                                         Ligne_universelles* tempo_)
    : on(on_), off(off_), tempo(tempo_) {
  // Each row lists the other two rows, once for ticks and once for bank changes.
  on->exclues_coche_ = {off, tempo};
  off->exclues_coche_ = {on, tempo};
  tempo->exclues_coche_ = {off, on};
  on->exclues_banque_ = {off, tempo};
  off->exclues_banque_ = {on, tempo};
  tempo->exclues_banque_ = {on, off};
}

void Triple_universelles::Charge() {
  tempo->Charge();
  on->Charge();
  off->Charge();
}

// The masks lie at offset+0, +3 and +6, and all three rows share the bank byte at offset+10, each
// using its own bit. With offset 20, the masks are at 20, 23 and 26 and the banks at 30. An empty
// title or hover text in n keeps the standard one.
std::array<Description_ligne, 3> Lignes_riposte(int offset, const Noms_triple& n) {
  using namespace riposte;
  const Adresse banques = A_config(offset + Banques);
  std::array<Description_ligne, 3> d = {{
      {n.cases_on, n.banque_on, QStringLiteral(" Forçage Universelles ON "), QString(),
       A_config(offset + Masque_on), banques, Banque_on, QStringLiteral(" -> Universelle ON N° ")},
      {n.cases_off, n.banque_off, QStringLiteral(" Forçage Universelles OFF "), QString(),
       A_config(offset + Masque_off), banques, Banque_off,
       QStringLiteral(" -> Universelle OFF N° ")},
      {n.cases_tempo, n.banque_tempo, QStringLiteral("Universelles Temporisées"), QString(),
       A_config(offset + Masque_tempo), banques, Banque_tempo,
       QStringLiteral(" -> Universelle Temporisée N° ")},
  }};
  for (int i = 0; i < 3; ++i) {
    if (!n.titres[i].isEmpty()) d[i].titre = n.titres[i];
    if (!n.textes_survol[i].isEmpty()) d[i].texte_survol = n.textes_survol[i];
  }
  return d;
}

// --- Flags ---

Editeur_flags_riposte::Editeur_flags_riposte(Liaisons& l, Adresse octet, const Noms_flags& n) {
  Renvoi = Cadre(QString(), QStringLiteral(" Renvoi téléphonique "));
  Sirenes = Cadre(QString(), n.titre_sirenes);
  Cycle = Liste_deroulante(
      n.cycle, {QStringLiteral("Non"), QStringLiteral("Cycle 1"), QStringLiteral("Cycle 2"),
                QStringLiteral("Cycle 3"), QStringLiteral("Cycle 4")});
  Fin_alarme = Case(n.fin_alarme, QStringLiteral("Fin d'alarme :"));
  Buzzer = Case(n.buzzer, QStringLiteral("Buzzer :"));
  Sirene_ext = Case(n.sirene_ext, QStringLiteral("Sirène système extérieure :"));
  Sirene_int = Case(n.sirene_int, n.texte_sirene_int);
  for (QCheckBox* c : {Fin_alarme, Buzzer, Sirene_ext, Sirene_int}) Texte_a_gauche(c);

  auto* r = new QVBoxLayout(Renvoi);
  auto* ligne = new QHBoxLayout;
  ligne->addWidget(Legende(QStringLiteral("Cycle :")));
  ligne->addWidget(Cycle);
  r->addLayout(ligne);
  r->addWidget(Fin_alarme);
  auto* s = new QVBoxLayout(Sirenes);
  s->addWidget(Sirene_ext);
  s->addWidget(Sirene_int);
  s->addWidget(Buzzer);

  // Bits 0-3 hold the combo's index; bits 4-7 each hold one box.
  l.Champ(Cycle, octet, 0, 4);
  l.Bit(Fin_alarme, octet, 4);
  l.Bit(Buzzer, octet, 5);
  l.Bit(Sirene_ext, octet, 6);
  l.Bit(Sirene_int, octet, 7);
}
