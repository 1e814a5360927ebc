// Live-state blocks built from their meanings, for the tests of the live
// views: measurement words, items of 8-, 32- and 48-item sets, 2-bit output
// states. Offsets are the data-byte offsets of each block, written here
// independently of the program's accessors.
#pragma once

#include <QByteArray>
#include <cstdint>

namespace bloc1 {
constexpr int Zone(int n) { return 2 * (n - 1); }  // measurement word of zone n
constexpr int Exterieur = 16;
constexpr int Cumulus = 18;
constexpr int Energie = 19;
constexpr int Courant = 20;
constexpr int Etat_zone(int n) { return 20 + n; }
constexpr int Zones_delestees = 29;
constexpr int Cellule = 30;
constexpr int Batterie = 31;
}  // namespace bloc1

namespace bloc4 {
constexpr int Etat_systeme = 0;
constexpr int Scenario = 1;
constexpr int Validite = 2;  // 48 items
constexpr int Ouvertes = 8;  // 32 items
constexpr int Ejectees = 12;
constexpr int Ap_ouvertes = 16;
constexpr int Ap_cc = 20;
constexpr int Ap_unites = 24;  // 8 items
constexpr int Groupes = 25;
constexpr int Gaches = 26;
}  // namespace bloc4

namespace bloc5 {
constexpr int Sorties = 0;     // 48 x 2 bits
constexpr int Delestees = 12;  // 48 items
constexpr int Unites = 18;
constexpr int Nb_alarmes = 20;
constexpr int Code = 21;
constexpr int Badge = 22;
constexpr int Radio = 23;
constexpr int Adresse_x10 = 24;
constexpr int Uv_vent = 25;  // bits 7-2 UV index, bits 1-0 wind bits 9-8
constexpr int Vent = 26;
constexpr int Direction = 27;
constexpr int Peripherique = 28;
}  // namespace bloc5

// The data bytes of live-state block b (1 to 5): 32, 32, 32, 27 and 29
// bytes, all zero.
class Bloc_vivant {
 public:
  explicit Bloc_vivant(int b);
  int numero() const { return b_; }
  const QByteArray& octets() const { return d_; }
  const uint8_t* donnees() const { return reinterpret_cast<const uint8_t*>(d_.constData()); }

  Bloc_vivant& Octet(int offset, uint8_t v);
  // ORs `bits` into the byte.
  Bloc_vivant& Bits(int offset, uint8_t bits);
  // Item n (from 1) of the big-endian set of `taille` bytes at `offset`
  // (1, 4 or 6 bytes for 8, 32 and 48 items): bit n-1 from the lowest bit of
  // the set's last byte.
  Bloc_vivant& Item(int offset, int taille, int n, bool pose = true);
  // Measurement word: value 0-1023 in bits 1-0 of the high byte and the low
  // byte; `drapeaux` are the other bits of the high byte.
  Bloc_vivant& Mot(int offset, int valeur, uint8_t drapeaux = 0);
  // Block 5: the 2-bit state (0-3) of universal output n (1-48), output 48 in
  // bits 7-6 of byte 0, output 1 in bits 1-0 of byte 11.
  Bloc_vivant& Sortie(int n, int etat);
  // Block 5: UV index (0-63), wind speed (0-1023) and direction.
  Bloc_vivant& Uv_vent(int uv, int vitesse, int direction);

 private:
  int b_;
  QByteArray d_;
};

// Stores the block as the poll engine does and hands it to the live views.
void Recoit(const Bloc_vivant& b);
