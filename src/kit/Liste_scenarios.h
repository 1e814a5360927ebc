// Scenario lists of the pages: "Scénario n : name" for n = 1 to 48, after an
// optional first row ("Aucun", "Pas de lancement de scénario"), so that the
// row index is the stored scenario number when that first row is given.
#pragma once

#include <QString>

class QComboBox;

QString Texte_liste_scenario(int n);
void Remplit_liste_scenarios(QComboBox* c, const QString& premiere_ligne = {});

// The X10 command lists of the live views: "Pas de lancement de commande
// X10", then "Commande n : " and the name of custom X10 command n's object,
// or "Libre" when it has none (n = 1 to 32).
void Remplit_liste_commandes_x10(QComboBox* c);

// The scenario list ("Pas de lancement de scénario" first) and the X10
// command list of a live view, from the image in memory; a list filled
// before keeps the row it shows.
void Remplit_listes_direct(QComboBox* scenarios, QComboBox* x10);
