/*
 * Builds Valeur_panneau read and write functions over bytes reached through an Adresse, which is
 * looked up again at each read and write.
 */
#include "kit/Valeurs_bits.h"

namespace {

// Example: p[0] = 0xFD and p[1] = 0x2C read as 1 << 8 | 0x2C = 300.
int Lit_10_bits(const uint8_t* p) { return ((p[0] & 0x03) << 8) | p[1]; }

void Ecrit_10_bits(uint8_t* p, int v) {
  p[0] = uint8_t((p[0] & ~0x03) | ((v >> 8) & 0x03));
  p[1] = uint8_t(v);
}

}  // namespace

Valeur_panneau Valeur_champ(Adresse a, int bas, int largeur, int min, int max,
                            std::function<QString(int)> texte) {
  // Example: bas 3 and largeur 2 give the mask 0x18, and the byte 0x1F reads 3.
  const int masque = ((1 << largeur) - 1) << bas;
  return {min, max,
          [a, bas, masque] {
            const uint8_t* p = a();
            return p ? (*p & masque) >> bas : 0;
          },
          [a, bas, masque](int v) {
            // Bits beyond the width are dropped, so 5 stored in 2 bits becomes 1.
            if (uint8_t* p = a()) *p = uint8_t((*p & ~masque) | ((v << bas) & masque));
          },
          std::move(texte)};
}

Valeur_panneau Valeur_10_bits(Adresse a, int min, int max, std::function<QString(int)> texte) {
  return {min, max,
          [a] {
            const uint8_t* p = a();
            return p ? Lit_10_bits(p) : 0;
          },
          [a](int v) {
            if (uint8_t* p = a()) Ecrit_10_bits(p, v);
          },
          std::move(texte)};
}

Valeur_panneau Valeur_8_sur_10_bits(Adresse a, int min, int max,
                                    std::function<QString(int)> texte) {
  Valeur_panneau v = Valeur_10_bits(a, min, max, std::move(texte));
  v.lit = [a] {
    const uint8_t* p = a();
    return p ? int(p[1]) : 0;
  };
  v.ecrit = [a](int valeur) {
    // The masked value has bits 9-8 at zero, which clears bits 1-0 of the first byte.
    if (uint8_t* p = a()) Ecrit_10_bits(p, valeur & 0xFF);
  };
  return v;
}
