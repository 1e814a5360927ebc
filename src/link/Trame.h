// Frame layer of the link protocol. A frame, in both directions, is: code,
// whole length L, sub-code, 0 to 32 data bytes, 8-bit sum of the L-1
// preceding bytes. Answers set bit 7 of the request's code. Frames are built
// in Tampon_emission and answers collected in Tampon_reception (Etat_liaison).
#pragma once

#include <cstdint>

constexpr uint8_t Code_config_1 = 0x01;      // configuration, first part
constexpr uint8_t Code_config_2 = 0x21;      // configuration, second part
constexpr uint8_t Code_exploitation = 0x41;  // live supervision
constexpr uint8_t Bit_reponse = 0x80;

constexpr int Longueur_min_trame = 4;
constexpr int Longueur_max_trame = 36;
constexpr int Donnees_max_trame = 32;

// Single bytes outside frames.
constexpr uint8_t Reponse_ok = 0x00;
constexpr uint8_t Reponse_repetition = 0x04;
constexpr uint8_t Reponse_code_errone = 0x05;
constexpr uint8_t Reponse_centrale_bloquee = 0x06;
constexpr uint8_t Reponse_arret = 0x0A;
constexpr uint8_t Reponse_appel_entrant = 0x0B;
constexpr uint8_t Reponse_renvoi_alarme = 0x0C;
constexpr uint8_t Octet_repetition = 0x04;
constexpr uint8_t Octet_fin = 0x0A;

// 8-bit sum (modulo 256) of n bytes.
uint8_t Somme_trame(const uint8_t* octets, int n);

// Check of an answer frame from its first `nb` received bytes.
enum class Etat_reponse { Incomplete, Valide, Erronee };
// Nothing is decided while 2 bytes or fewer came, or fewer than L. The frame
// is wrong when L is not `longueur_attendue`, when more than L bytes came, or
// when the sum is wrong.
Etat_reponse Verifie_trame(const uint8_t* octets, int nb, int longueur_attendue);
// The same check for a live answer (code 0xC1): L must be one of its
// sub-code's lengths (Longueur_exploitation_valide).
Etat_reponse Verifie_trame_exploitation(const uint8_t* octets, int nb);
// Bytes still to come before the answer can be judged again: every answer is
// judged on each of its first three bytes (code, length, sub-code), then
// once its length L is there. 1 when L is out of range or reached.
int Octets_manquants(const uint8_t* octets, int nb);
// Whether L is the length of a live answer (code 0xC1) of sub-code s: 36 for
// blocks 1-3 and memory blocks, 31 for block 4, 33 for block 5, 9 for the
// clock, 4 + 5 n for events; 4 to 36 for any other sub-code.
bool Longueur_exploitation_valide(uint8_t sous_code, int longueur);

// Building and sending over the link in use. A send on a link that failed
// closes it, tells whoever reads the answers (Liaison_coupee) and releases
// it (Libere_liaison); without a link nothing is written. The senders
// return true when the frame went and the link is still open: the caller
// then waits for its answer.
void Debut_trame();
void Ajoute_octet(uint8_t b);
bool Fin_trame(uint8_t code);
// Both drain the input first, then send, keeping a copy for resending.
bool Envoi_requete(uint8_t code, uint8_t sous_code);
bool Envoi_trame(uint8_t code, uint8_t sous_code, int n, const uint8_t* donnees);
// Sends the last frame again from the copy.
bool Renvoi_trame();
// One byte, no drain, no timer.
void Envoi_octet(uint8_t b);
// Discards what is pending and resets the receive state.
void Vide_reception();
// Reads what has arrived into Tampon_reception, never beyond its 72 bytes
// (the rest waits); advances Ptr_ecriture, Nb_recus and Total_octets_recus.
// Returns the count read.
int Lit_reception();
// The login frame with Code_liaison hidden in it (Code_connexion.h).
bool Envoi_connexion(uint8_t code);
