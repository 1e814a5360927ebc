// Cameras written into the configuration at their raw offsets, for the tests
// of the views that show them.
#pragma once

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <cstdint>
#include <cstring>

#include "core/Config_centrale.h"

inline void Ip(uint8_t* o, const char* texte) { ASSERT_EQ(::inet_pton(AF_INET, texte, o), 1); }

// Camera i (0-5): byte 0 (1 motorised), LAN address and port, external port,
// zoom output, credentials.
inline void Programme_camera(int i, uint8_t octet0, const char* ip, uint16_t port_lan,
                             uint16_t port_ext = 0, uint8_t sortie = 0,
                             const char* utilisateur = "", const char* mot_de_passe = "") {
  uint8_t* f = Octets_config() + 1220 + 10 * i;
  f[0] = octet0;
  Ip(f + 1, ip);
  f[5] = uint8_t(port_lan >> 8);
  f[6] = uint8_t(port_lan);
  f[7] = uint8_t(port_ext >> 8);
  f[8] = uint8_t(port_ext);
  f[9] = sortie;
  uint8_t* id = Octets_config() + 12168 + 20 * i;
  std::memset(id, 0, 20);
  std::memcpy(id, utilisateur, std::strlen(utilisateur));
  std::memcpy(id + 10, mot_de_passe, std::strlen(mot_de_passe));
}
