/*
 * Hides the five digits of the access code among random login bytes and reads them back. Positions
 * reads the five index nibbles and rejects any set with a repeat, so both directions agree on
 * where the digits sit.
 */
#include "link/Code_connexion.h"

#include <QRandomGenerator>

namespace {

void Chiffres(const uint8_t code[3], uint8_t c[5]) {
  c[0] = code[0] & 0x0F;
  c[1] = code[1] >> 4;
  c[2] = code[1] & 0x0F;
  c[3] = code[2] >> 4;
  c[4] = code[2] & 0x0F;
}

bool Positions(const uint8_t donnees[32], int pos[5]) {
  for (int k = 0; k < 5; ++k) {
    pos[k] = donnees[Place_index_code + k] & 0x0F;
    for (int j = 0; j < k; ++j)
      if (pos[j] == pos[k]) return false;
  }
  return true;
}

}  // namespace

void Cache_code(const uint8_t code[3], uint8_t donnees[32], QRandomGenerator& alea) {
  for (int i = 0; i < 32; ++i) donnees[i] = uint8_t(alea.bounded(256));
  int pos[5];
  // Only the index bytes are redrawn until their nibbles name five distinct positions. Each nibble
  // is 0 to 15, so a position never lands on an index byte.
  while (!Positions(donnees, pos))
    for (int k = 0; k < 5; ++k) donnees[Place_index_code + k] = uint8_t(alea.bounded(256));
  uint8_t c[5];
  Chiffres(code, c);
  for (int k = 0; k < 5; ++k) donnees[pos[k]] = uint8_t((donnees[pos[k]] & 0xF0) | c[k]);
}

bool Extrait_code(const uint8_t donnees[32], uint8_t code[3]) {
  int pos[5];
  if (!Positions(donnees, pos)) return false;
  uint8_t c[5];
  for (int k = 0; k < 5; ++k) c[k] = donnees[pos[k]] & 0x0F;
  code[0] = c[0];
  code[1] = uint8_t((c[1] << 4) | c[2]);
  code[2] = uint8_t((c[3] << 4) | c[4]);
  return true;
}
