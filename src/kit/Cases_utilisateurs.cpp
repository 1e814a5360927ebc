/*
 * Builds a grid of 48 check boxes and two bank radio buttons that decide whether the boxes stand
 * for users 1-48 or 49-96, bound to a 6-byte mask and a single bank bit given by Lie. Until Lie
 * has supplied the addresses, Charge and the click handlers find empty callbacks and return
 * without touching the record. Charge sets the bank and then the boxes under the guard; bank and
 * box clicks outside the guard write and then run apres_changement. Each time a bank is shown, the
 * boxes of that bank's super users are disabled and unticked.
 */
#include "kit/Cases_utilisateurs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Utilisateurs_acces.h"
#include "kit/Controles_page.h"
#include "kit/Page.h"

namespace {

// 48 users per bank, laid out as 4 rows of 12.
constexpr int Par_banque = 48;
constexpr int Par_ligne = 12;

// For example, `premier` = 13 gives "13 à 24 :".
QString Titre_ligne(int premier) {
  return QStringLiteral("%1 à %2 :").arg(premier).arg(premier + Par_ligne - 1);
}

}  // namespace

Cases_utilisateurs::Cases_utilisateurs(Drapeau_chargement& chargement, const QString& texte_radio1,
                                       QWidget* parent)
    : QWidget(parent), chargement_(chargement) {
  auto* g = new QGridLayout(this);
  g->setContentsMargins(0, 0, 0, 0);
  radio1 = Radio(QStringLiteral("radio1"), texte_radio1, this);
  radio2 = Radio(QStringLiteral("radio2"), QStringLiteral("49-96"), this);
  radio1->setProperty("Tag", 1);
  // The Tags are the first user of each bank, the same values that are passed to radio1Click.
  radio2->setProperty("Tag", 49);
  auto* banques = new QButtonGroup(this);
  banques->addButton(radio1);
  banques->addButton(radio2);
  auto* ligne_banque = new QHBoxLayout;
  ligne_banque->addWidget(radio1);
  ligne_banque->addWidget(radio2);
  ligne_banque->addStretch();
  g->addLayout(ligne_banque, 0, 0, 1, Par_ligne + 1);
  connect(radio1, &QRadioButton::clicked, this, [this] { radio1Click(1); });
  connect(radio2, &QRadioButton::clicked, this, [this] { radio1Click(49); });

  static const char* const noms_lignes[4] = {"Label_Util_1_12", "Label_Util_13_24",
                                             "Label_Util_25_36", "Label_Util_37_48"};
  for (int r = 0; r < 4; ++r) {
    Label_Util[r] =
        Legende(Titre_ligne(1 + Par_ligne * r), this, QString::fromLatin1(noms_lignes[r]));
    g->addWidget(Label_Util[r], 1 + r, 0);
  }
  for (int k = 1; k <= Par_banque; ++k) {
    QCheckBox* c = Case(QStringLiteral("Util_%1").arg(k), QString(), this);
    c->setProperty("Tag", k);
    Util[k - 1] = c;
    // User k sits at row 1+(k-1)/12, column 1+(k-1)%12, so k = 13 lands at row 2, column 1; column
    // 0 holds the row titles.
    g->addWidget(c, 1 + (k - 1) / Par_ligne, 1 + (k - 1) % Par_ligne);
    connect(c, &QCheckBox::clicked, this, [this, k] { Util_1Click(k); });
  }
}

void Cases_utilisateurs::Lie(Adresse masque, Adresse banque, int bit_banque) {
  masque_ = std::move(masque);
  banque_ = std::move(banque);
  // Stored as a bit mask, so bit 7 becomes 0x80.
  bit_banque_ = uint8_t(1u << bit_banque);
}

int Cases_utilisateurs::Premier() const { return radio2->isChecked() ? 1 + Par_banque : 1; }

void Cases_utilisateurs::Charge() {
  Garde_chargement g(chargement_);
  const uint8_t* b = banque_ ? banque_() : nullptr;
  const uint8_t* m = masque_ ? masque_() : nullptr;
  // With nothing bound, the widgets are left as they are.
  if (!b || !m) return;
  const int n = (*b & bit_banque_) ? 1 + Par_banque : 1;
  (n == 1 ? radio1 : radio2)->setChecked(true);
  // Runs under the guard, so it retitles the rows and disables super users without writing the
  // bank bit or any mask bit.
  radio1Click(n);
  for (int k = 1; k <= Par_banque; ++k) Util[k - 1]->setChecked(Test_bit48(k - 1, m) != 0);
}

void Cases_utilisateurs::radio1Click(int n) {
  // Any value other than 1 or 49 is ignored.
  if (n != 1 && n != 1 + Par_banque) return;
  for (int r = 0; r < 4; ++r) Label_Util[r]->setText(Titre_ligne(n + Par_ligne * r));
  for (int k = 1; k <= Par_banque; ++k) {
    QCheckBox* c = Util[k - 1];
    // Box k of bank n is user n-1+k; with bank 49 shown, box 1 is user 49.
    if (Super_utilisateur(Config_centrale, n - 1 + k)) {
      c->setEnabled(false);
      if (c->isChecked()) {
        c->setChecked(false);
        // setChecked does not emit clicked, so the box's bit is cleared by calling its handler
        // directly, which does nothing under the guard.
        Util_1Click(k);
      }
    } else {
      c->setEnabled(true);
    }
  }
  uint8_t* b = banque_ ? banque_() : nullptr;
  if (chargement_ || !b) return;
  *b = n == 1 ? uint8_t(*b & ~bit_banque_) : uint8_t(*b | bit_banque_);
  if (apres_changement) apres_changement();
}

void Cases_utilisateurs::Util_1Click(int k) {
  uint8_t* m = masque_ ? masque_() : nullptr;
  if (chargement_ || !m || k < 1 || k > Par_banque) return;
  Ecrit_bit48(Util[k - 1]->isChecked(), k, m);
  if (apres_changement) apres_changement();
}

void Cases_utilisateurs::Maj_super_utilisateur(int n) {
  // Maps user n to its box in the bank shown: n = 50 with bank 49 gives box 2, and a user outside
  // that bank is ignored.
  const int k = n - Premier() + 1;
  if (k < 1 || k > Par_banque) return;
  Util[k - 1]->setEnabled(!Super_utilisateur(Config_centrale, n));
}

void Cases_utilisateurs::Decrit(Survol& survol, QFrame* panneau) {
  for (int k = 1; k <= Par_banque; ++k)
    survol.Decrit(
        Util[k - 1],
        [this, k] { return Texte_survol_utilisateur(Config_centrale, Premier() - 1 + k); },
        panneau);
}
