/*
 * Makes the cycle combo, the four number fields and the two recipient fields on their own
 * Liaisons. Choosing a cycle through the combo sets Cycle and Fiche, loads every binding and then
 * emits Cycle_charge. Until then Fiche is null, so the fields store nothing.
 */
#include "kit/Cycles_appel.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/Regles_telephonie.h"
#include "kit/Champ_secret.h"
#include "kit/Controles_page.h"
#include "kit/Numero_telephone.h"
#include "kit/Page.h"

Editeur_cycles::Editeur_cycles(Drapeau_chargement& chargement, Variante variante, QWidget* parent)
    : QObject(parent) {
  // The bindings belong to this editor, which is why pages add their cycle controls through
  // Liaisons_cycle().
  Liaisons_ = new Liaisons(chargement, this);
  Liaisons& l = *Liaisons_;
  QStringList items;
  for (int i = 1; i <= Nb_cycles; ++i) items << QStringLiteral("Cycle %1").arg(i);
  Combo_Cycle_Tel = Liste_deroulante("Combo_Cycle_Tel", items, parent);
  // No item is selected at first, so no cycle is chosen.
  Combo_Cycle_Tel->setCurrentIndex(-1);
  // activated comes only from the user's choice, not from code changing the index.
  connect(Combo_Cycle_Tel, &QComboBox::activated, this, &Editeur_cycles::Combo_Cycle_TelChange);

  // Tags: rows 0-3 on the installer's page, 1-4 on the user's.
  const int tag0 = variante == Installateur ? 0 : 1;
  for (int k = 1; k <= Nb_numeros_cycle; ++k) {
    QLineEdit* e = Nomme(new QLineEdit(parent), QStringLiteral("Num_tel_%1").arg(k));
    e->setProperty("Tag", tag0 + k - 1);
    Lie_numero_tel(l, e, A_fiche(Fiche, cycle::Numero(k)));
    if (variante == Utilisateur)
      l.Actif_si(e, [this, k] { return Fiche && (Fiche[cycle::Drapeaux] & (1u << (k - 1))); });
    Num_tel[k - 1] = e;
  }
  for (int r = 1; r <= 2; ++r) {
    QLineEdit* e = Nomme(new QLineEdit(parent), QStringLiteral("email_dest_%1").arg(r));
    Lie_texte_immediat(
        l, e, [this, r] { return Email_cycle(Cycle, r); }, Taille_texte_email_cycle,
        [this, r] { Marque_email_cycle(Cycle, r); });
    if (variante == Utilisateur)
      l.Actif_si(e, [this, r] { return Fiche && (Fiche[cycle::Drapeaux] & (1u << (3 + r))); });
    email_dest[r - 1] = e;
  }
  Liaisons_->Applique_regles();  // the user's fields stay disabled until a cycle is chosen
}

void Editeur_cycles::Combo_Cycle_TelChange() {
  const int i = Combo_Cycle_Tel->currentIndex();
  // With no item selected (index -1) nothing is loaded.
  if (i < 0 || i >= Nb_cycles) return;
  Cycle = i + 1;
  // The record is set before loading so that every binding reads the new cycle.
  Fiche = Fiche_cycle(Cycle);
  Liaisons_->Charge();
  emit Cycle_charge(Cycle);
}
