/*
 * Builds the data bytes of a live-state block, starting from zero and setting plain bytes, ORed
 * flags, set items, measurement words, output states and weather fields, each setter returning the
 * block so calls chain. Recoit then stores the finished bytes and announces the block number only
 * if storing accepts them.
 */
#include "support/Blocs_vivants.h"

#include "link/Vues_exploitation.h"
#include "link/Blocs_etat.h"

Bloc_vivant::Bloc_vivant(int b) : b_(b) {
  // Indexed by block number, with slot 0 unused; a number outside 1-5 gives an empty array.
  const int tailles[6] = {0, 32, 32, 32, 27, 29};
  d_ = QByteArray(b >= 1 && b <= 5 ? tailles[b] : 0, 0);
}

Bloc_vivant& Bloc_vivant::Octet(int offset, uint8_t v) {
  d_[offset] = char(v);
  return *this;
}

Bloc_vivant& Bloc_vivant::Bits(int offset, uint8_t bits) {
  d_[offset] = char(uint8_t(d_[offset]) | bits);
  return *this;
}

Bloc_vivant& Bloc_vivant::Item(int offset, int taille, int n, bool pose) {
  // Worked example: Item(2, 6, 9) gives i = 2+6-1-1 = 6 and bit 0x01, so item 9 is the lowest bit
  // of the set's second-to-last byte.
  const int i = offset + taille - 1 - (n - 1) / 8;
  const uint8_t bit = uint8_t(1 << ((n - 1) % 8));
  d_[i] = char(pose ? uint8_t(d_[i]) | bit : uint8_t(d_[i]) & ~bit);
  return *this;
}

Bloc_vivant& Bloc_vivant::Mot(int offset, int valeur, uint8_t drapeaux) {
  // The low two bits of drapeaux are dropped. Value 1023 puts 3 in the high byte and 0xFF in the
  // low byte.
  d_[offset] = char((drapeaux & 0xFC) | ((valeur >> 8) & 3));
  d_[offset + 1] = char(valeur & 0xFF);
  return *this;
}

Bloc_vivant& Bloc_vivant::Sortie(int n, int etat) {
  // Worked example: output 5 gives byte 10 with shift 0, and output 48 gives byte 0 with shift 6.
  const int i = bloc5::Sorties + 11 - (n - 1) / 4;
  const int decalage = 2 * ((n - 1) % 4);
  // The old two bits are cleared first, so a lower state can replace a higher one.
  d_[i] = char((uint8_t(d_[i]) & ~(3 << decalage)) | ((etat & 3) << decalage));
  return *this;
}

Bloc_vivant& Bloc_vivant::Uv_vent(int uv, int vitesse, int direction) {
  d_[bloc5::Uv_vent] = char(((uv & 0x3F) << 2) | ((vitesse >> 8) & 3));
  d_[bloc5::Vent] = char(vitesse & 0xFF);
  d_[bloc5::Direction] = char(direction);
  return *this;
}

void Recoit(const Bloc_vivant& b) {
  if (blocs::Stocke(b.numero(), b.donnees(), int(b.octets().size()))) Annonce_bloc(b.numero());
}
