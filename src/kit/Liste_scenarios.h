// Scenario lists of the pages: "Scénario n : name" for n = 1 to 48, after an
// optional first row ("Aucun", "Pas de lancement de scénario"), so that the
// row index is the stored scenario number when that first row is given.
#pragma once

#include <QString>

class QComboBox;

QString Texte_liste_scenario(int n);
void Remplit_liste_scenarios(QComboBox* c, const QString& premiere_ligne = {});
