// Serial port naming: port number 1 to 18 of the settings ("Com 1" to
// "Com 18") to a device path. "Com n" is /dev/ttyS<n-1> unless the
// environment variable BRIVANE_COM<n> names another device.
#pragma once

#include <QString>

namespace es {
class Port_serie;
}

constexpr int Nb_ports_com = 18;

QString Peripherique_port(int numero);
QString Nom_port(int numero);  // "Com n"

// Why `port` could not open the device `chemin`, in the user's words: the
// device does not exist, permission is refused, another program holds it,
// it went away, or it cannot be opened (the system's own words after).
QString Raison_echec_ouverture(const es::Port_serie& port, const QString& chemin);
