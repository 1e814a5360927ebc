// The access code hidden in the 32 data bytes of the login frame. Five index
// bytes at data bytes 20 to 24 name, by their low nibbles, five different
// positions among data bytes 0 to 15; digit k of the code (byte 0, then the
// high and low nibbles of bytes 1 and 2) is the low nibble at the position
// named by index byte 20 + k. Every other bit is random. The central unit
// reads it back the same way.
#pragma once

#include <cstdint>

class QRandomGenerator;

constexpr int Place_index_code = 20;

void Cache_code(const uint8_t code[3], uint8_t donnees[32], QRandomGenerator& alea);
// False when the index bytes do not name five different positions.
bool Extrait_code(const uint8_t donnees[32], uint8_t code[3]);
