/*
 * Locates call-cycle records and their e-mail recipient slots inside Config_centrale, keeps a
 * cycle's address bits in step with the stored recipient texts, and turns typed digits into stored
 * bytes. Locators return null outside their ranges, and Marque_email_cycle then does nothing.
 */
#include "core/Regles_telephonie.h"

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Texte_champ.h"

uint8_t* Fiche_cycle(int numero) {
  if (numero < 1 || numero > Nb_cycles) return nullptr;
  // Records are consecutive, so cycle 3 starts at byte 112 of Cycles_appel.
  return Config_centrale.Cycles_appel + Taille_cycle * (numero - 1);
}

uint8_t* Email_cycle(int numero, int destinataire) {
  if (numero < 1 || numero > Nb_cycles || destinataire < 1 || destinataire > 2) return nullptr;
  // Each cycle owns two consecutive 65-byte slots, so cycle 2, recipient 2 starts at 130 + 65 =
  // 195.
  return Config_centrale.Emails_cycles + 2 * Taille_email_cycle * (numero - 1) +
         Taille_email_cycle * (destinataire - 1);
}

bool Email_renseigne(const QString& texte) { return texte.size() >= 6 && texte.contains(u'@'); }

void Marque_email_cycle(int numero, int destinataire) {
  uint8_t* fiche = Fiche_cycle(numero);
  const uint8_t* email = Email_cycle(numero, destinataire);
  if (!fiche || !email) return;
  // The bit is recomputed from the stored text on each call, so emptying a recipient's text clears
  // it.
  Ecrit_bit8(Email_renseigne(Lit_texte(email, Taille_email_cycle)), destinataire,
             fiche + cycle::Emails);
}

uint8_t Chiffre_saisi(const QString& texte) {
  // Only the first character counts: "5x" gives 5, and an empty text is treated as a blank, giving
  // 0.
  const QChar c = texte.isEmpty() ? QChar(u' ') : texte.front();
  return (c >= u'0' && c <= u'9') ? uint8_t(c.unicode() - u'0') : 0;
}

uint8_t Numero_systeme_bcd(const QString& texte) {
  int n = 0;
  int chiffres = 0;
  // Digits among the first two characters are kept in order, so "4a" gives 4, stored as 0x04.
  // Since n stays at or below 99, both nibbles are decimal digits.
  for (QChar c : texte.left(2))
    if (c >= u'0' && c <= u'9') {
      n = 10 * n + (c.unicode() - u'0');
      ++chiffres;
    }
  return chiffres == 0 ? 0 : uint8_t((n / 10) << 4 | (n % 10));
}

bool Adressage_automatique(const uint8_t* ip) {
  return ip[0] == 0 && ip[1] == 0 && ip[2] == 0 && ip[3] == 0;
}

bool Reseau_modifiable_utilisateur() {
  // Cycle 1's flag byte is the first byte of Cycles_appel.
  return Config_centrale.Cycles_appel[cycle::Drapeaux] & (1u << Bit_reseau_modifiable);
}
