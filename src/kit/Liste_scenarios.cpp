#include "kit/Liste_scenarios.h"

#include <QComboBox>

#include "core/Config_centrale.h"
#include "core/Noms_points.h"

QString Texte_liste_scenario(int n) {
  return QStringLiteral("Scénario %1 : ").arg(n) + Libelle_borne(Config_centrale.Noms_scenarios, n);
}

void Remplit_liste_scenarios(QComboBox* c, const QString& premiere_ligne) {
  c->clear();
  if (!premiere_ligne.isEmpty()) c->addItem(premiere_ligne);
  for (int n = 1; n <= 48; ++n) c->addItem(Texte_liste_scenario(n));
}

void Remplit_liste_commandes_x10(QComboBox* c) {
  c->clear();
  c->addItem(QStringLiteral("Pas de lancement de commande X10"));
  for (int n = 1; n <= 32; ++n) {
    const uint8_t code = Config_centrale.Commandes_X10[3 * (n - 1)];
    QString nom = QStringLiteral("Libre");
    if (code & 0x7F) {
      Objets_X10 = 1;
      nom = Nom_sortie(code & 0x7F);
      Objets_X10 = 0;
    }
    c->addItem(QStringLiteral("Commande %1 : ").arg(n) + nom);
  }
}
