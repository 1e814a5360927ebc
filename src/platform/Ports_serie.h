// Serial port naming: port number 1 to 18 of the settings ("Com 1" to
// "Com 18") to a device path. "Com n" is /dev/ttyS<n-1> unless the
// environment variable BRIVANE_COM<n> names another device.
#pragma once

#include <QString>

constexpr int Nb_ports_com = 18;

QString Peripherique_port(int numero);
QString Nom_port(int numero);  // "Com n"
