// Places and rules of the telephone transmitter and network settings, shared
// by the installer's and the user's telephone pages. No widgets.
//
//   uint8_t* fiche = Fiche_cycle(2);                 // cycle 2's record
//   fiche[cycle::Drapeaux] & (1u << Bit_reseau_modifiable)
//   A_champ(&Image_centrale::Param_telephone, param_tel::Service_SMS)
#pragma once

#include <QString>
#include <cstdint>

// --- Call cycles (Cycles_appel: 4 records of 56 bytes) ---
constexpr int Nb_cycles = 4;
constexpr int Taille_cycle = 56;
constexpr int Nb_numeros_cycle = 4;
constexpr int Taille_email_cycle = 65;        // slot of a recipient
constexpr int Taille_texte_email_cycle = 64;  // 63 characters and a zero
constexpr int Taille_numero_tel = 8;          // a Numero_tel: 16 BCD positions

namespace cycle {
// Byte 0: bits 0-3 numbers 1-4 and bits 4-5 recipients 1-2 changeable by the
// user, bit 6 (cycle 1 only) network block changeable by the user, bit 7
// retransmission only under the groups of byte 1.
constexpr int Drapeaux = 0;
constexpr int Groupes = 1;
// Bits 0 and 1: recipient 1 or 2 holds an address.
constexpr int Emails = 2;
constexpr int Bit_groupes = 7;
// Number k (1 to 4) and its mode byte: bits 3-4 mode, bit 6 listen-in, bit 7
// acknowledgement.
constexpr int Numero(int k) { return 6 + 12 * (k - 1); }
constexpr int Mode(int k) { return 14 + 12 * (k - 1); }
constexpr int Bas_mode = 3;
constexpr int Largeur_mode = 2;
constexpr int Mode_sms = 2;
constexpr int Bit_phonie = 6;
constexpr int Bit_acquit = 7;
}  // namespace cycle

// Bit of cycle 1's flag byte: the user may change the network settings.
constexpr int Bit_reseau_modifiable = 6;

// Record of cycle 1 to 4 in Config_centrale; null outside that range.
uint8_t* Fiche_cycle(int numero);
// Slot of e-mail recipient 1 or 2 of cycle 1 to 4; null outside the ranges.
uint8_t* Email_cycle(int numero, int destinataire);
// An e-mail text counts as an address: at least 6 characters and an "@".
bool Email_renseigne(const QString& texte);
// Sets or clears the cycle's "recipient holds an address" bit from the
// stored recipient text.
void Marque_email_cycle(int numero, int destinataire);

// --- Param_telephone (32 bytes), places inside the region ---
namespace param_tel {
constexpr int Appel_aut = 0;  // bits 0-3 rings, 4 always answer, 5 speaker, 6 pulse, 7 double call
constexpr int Appel_non_aut = 1;  // bits 0-4 rings, 5-6 modem type, 7 double call
constexpr int Groupes_decrochage = 2;
constexpr int Serveur_SMS = 6;   // a Numero_tel
constexpr int Service_SMS = 14;  // 15 characters and a zero
constexpr int Taille_service_SMS = 16;
constexpr int Choix_envoi = 30;     // one digit 0-9
constexpr int Numero_systeme = 31;  // two BCD digits
constexpr int Bit_toujours = 4;
constexpr int Bit_haut_parleur = 5;
constexpr int Bit_impulsions = 6;
constexpr int Bit_double_appel = 7;
constexpr int Bas_modem = 5;
constexpr int Largeur_modem = 2;
}  // namespace param_tel

// One digit typed in a one-position field: its value, 0 for a blank or any
// other character (never a byte that is no digit).
uint8_t Chiffre_saisi(const QString& texte);
// System number typed in two positions to two BCD digits: the digits typed
// read as a decimal number ("42" -> 0x42, "7" or " 7" -> 0x07), blanks and
// other characters ignored; nothing typed stores 0.
uint8_t Numero_systeme_bcd(const QString& texte);

// --- Network block (Param_IP: address, mask, gateway, port) ---
namespace param_ip {
constexpr int Adresse = 0;
constexpr int Masque = 4;
constexpr int Passerelle = 8;
constexpr int Port = 12;
}  // namespace param_ip
constexpr int Taille_email_source = 64;
constexpr int Taille_serveur_SMTP = 60;
constexpr int Taille_utilisateur_SMTP = 64;
constexpr int Taille_mot_passe_SMTP = 29;
constexpr int Largeur_authentification = 4;  // bits 0-3 of Authentification_SMTP

// The central unit's address 0.0.0.0: automatic addressing (DHCP).
bool Adressage_automatique(const uint8_t* ip);
// The installer lets the user change the network settings.
bool Reseau_modifiable_utilisateur();
