// Telephone data modems of this computer, offered in the communication
// settings.
#pragma once

#include <QList>
#include <QString>
#include <functional>

struct Ligne_modem {
  int id = -1;          // device id stored in Num_modem
  QString nom;          // line name shown in the list
  int vitesse_max = 0;  // maximum rate in bauds
};

// The data-modem lines found, in device order; empty when there is none.
QList<Ligne_modem> Liste_modems();

// Tests replace the search; an empty function brings it back.
void Remplace_liste_modems(std::function<QList<Ligne_modem>()> liste);
