// The program's settings for a TCP link to a fake central unit listening on
// 127.0.0.1 at `port`.
#pragma once

#include <QString>
#include <cstdint>

#include "core/Param_logiciel.h"

inline void Regle_tcp_locale(uint16_t port) {
  Param_logiciel.Type_connexion = Type_connexion_t::Tcp_ip;
  Ecrit_nom_hote(QStringLiteral("127.0.0.1"));
  Ecrit_port_tcp(port);
}
