/*
 * Fills combo boxes with numbered scenario rows and X10 command rows, named from Config_centrale.
 */
#include "kit/Liste_scenarios.h"

#include <QComboBox>
#include <algorithm>

#include "core/Config_centrale.h"
#include "core/Noms_points.h"

QString Texte_liste_scenario(int n) {
  return QStringLiteral("Scénario %1 : ").arg(n) + Libelle_borne(Config_centrale.Noms_scenarios, n);
}

void Remplit_liste_scenarios(QComboBox* c, const QString& premiere_ligne) {
  c->clear();
  if (!premiere_ligne.isEmpty()) c->addItem(premiere_ligne);
  // With a first row, row n holds scenario n; without one, row n holds scenario n+1.
  for (int n = 1; n <= 48; ++n) c->addItem(Texte_liste_scenario(n));
}

void Remplit_liste_commandes_x10(QComboBox* c) {
  c->clear();
  // Row 0 means no command, so row n is command n. Each command takes three bytes of
  // Commandes_X10, and its object is in the first of them.
  c->addItem(QStringLiteral("Pas de lancement de commande X10"));
  // Bit 7 of byte 0 is the state the command is sent on, not the object.
  for (int n = 1; n <= 32; ++n)
    c->addItem(QStringLiteral("Commande %1 : ").arg(n) +
               Nom_objet_X10(Config_centrale.Commandes_X10[3 * (n - 1)] & Masque_objet_X10));
}

void Remplit_listes_direct(QComboBox* scenarios, QComboBox* x10) {
  // The rows are read before clear() resets them. max turns the -1 of an empty list into row 0.
  const int scenario = scenarios->currentIndex();
  const int commande = x10->currentIndex();
  Remplit_liste_scenarios(scenarios, QStringLiteral("Pas de lancement de scénario"));
  Remplit_liste_commandes_x10(x10);
  scenarios->setCurrentIndex(std::max(scenario, 0));
  x10->setCurrentIndex(std::max(commande, 0));
}
