// Telephone data modems of this computer: the devices of the telephony layer
// (Telephonie.h), offered in the communication settings.
//
// Modems are declared, never searched for: the environment variable
// BRIVANE_MODEMS lists them, separated by ";", each as
//   name=device[@bauds]
// for example "Modem USB=/dev/ttyUSB0;GSM=/dev/ttyACM0@115200". An entry
// without "=" is a device whose name is its file name. The device id of an
// entry (Num_modem) is its position in the list from 0, so ids stay the same
// while the declaration does; an entry whose device is missing is left out
// of the list and keeps its id free. The rate is the one the device is
// driven at (19200 when not given).
#pragma once

#include <QList>
#include <QString>
#include <functional>

struct Ligne_modem {
  int id = -1;          // device id stored in Num_modem
  QString nom;          // line name shown in the list
  int vitesse_max = 0;  // maximum rate in bauds
  QString chemin;       // device path
};

constexpr int Vitesse_modem_defaut = 19200;

// The data-modem lines found, in device order; empty when there is none.
QList<Ligne_modem> Liste_modems();

// Reads a declaration in the form of BRIVANE_MODEMS, missing devices
// included.
QList<Ligne_modem> Lit_declaration_modems(const QString& declaration);

// Tests replace the search; an empty function brings it back.
void Remplace_liste_modems(std::function<QList<Ligne_modem>()> liste);
