// Multi-byte values inside packed records: the image of the central unit is
// big-endian, the program's settings record is little-endian.
#pragma once

#include <cstdint>

namespace octets {

// Bytes promote to int before shifting, so p[0] << 8 keeps all of its bits. The uint16_t cast
// keeps the low 16.
inline uint16_t lit_be16(const uint8_t* p) { return uint16_t((p[0] << 8) | p[1]); }
inline uint32_t lit_be24(const uint8_t* p) { return (uint32_t(p[0]) << 16) | (p[1] << 8) | p[2]; }
// The top byte is cast to uint32_t before << 24, because an int-promoted byte shifted into the
// sign bit would overflow int.
inline uint32_t lit_be32(const uint8_t* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (p[2] << 8) | p[3];
}
// Writers store the most significant byte first. The uint8_t casts keep only the low 8 bits of
// each shifted value.
inline void ecrit_be16(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v >> 8);
  p[1] = uint8_t(v);
}
inline void ecrit_be24(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v >> 16);
  p[1] = uint8_t(v >> 8);
  p[2] = uint8_t(v);
}
inline void ecrit_be32(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v >> 24);
  p[1] = uint8_t(v >> 16);
  p[2] = uint8_t(v >> 8);
  p[3] = uint8_t(v);
}

// Little-endian counterparts, used for the settings record: least significant byte first.
inline uint16_t lit_le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t lit_le32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline void ecrit_le16(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}
inline void ecrit_le32(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
  p[2] = uint8_t(v >> 16);
  p[3] = uint8_t(v >> 24);
}

}  // namespace octets
