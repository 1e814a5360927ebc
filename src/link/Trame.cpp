/*
 * Frames are built in Etat_liaison's send buffer, written to the current transport, and answers
 * are read into its receive buffer. A frame is code, length, sub-code, data, then a checksum: the
 * 8-bit sum of every byte before it. Debut_trame, Ajoute_octet and Fin_trame must run in that
 * order. Envoi_requete and Envoi_trame keep what they sent so that Renvoi_trame can send it again.
 * Lit_reception appends arrivals and sets the read threshold from Octets_manquants, and
 * Verifie_trame judges the result; a failed write closes the transport, tells the receiver and
 * releases the link.
 */
#include "link/Trame.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cstring>

#include "link/Code_connexion.h"
#include "link/Etat_liaison.h"
#include "link/Journal_liaison.h"
#include "link/Liaison.h"
#include "link/Transport.h"

// The sum wraps modulo 256: bytes 0xF0 and 0x20 give 0x10.
uint8_t Somme_trame(const uint8_t* octets, int n) {
  uint8_t s = 0;
  for (int i = 0; i < n; ++i) s = uint8_t(s + octets[i]);
  return s;
}

namespace {

template <typename Longueur_valide>
Etat_reponse Verifie(const uint8_t* octets, int nb, Longueur_valide valide) {
  // The length check needs the sub-code at index 2, so the answer stays incomplete until a third
  // byte has come.
  if (nb <= 2) return Etat_reponse::Incomplete;
  const int l = octets[1];
  if (!valide(octets[2], l)) return Etat_reponse::Erronee;
  // Fewer bytes than the announced length means wait; more means the answer is refused.
  if (nb < l) return Etat_reponse::Incomplete;
  if (nb > l) return Etat_reponse::Erronee;
  // The last byte must match the sum of the others: 0x10, 4, 0x01 must be followed by 0x15.
  return Somme_trame(octets, l - 1) == octets[l - 1] ? Etat_reponse::Valide : Etat_reponse::Erronee;
}

}  // namespace

Etat_reponse Verifie_trame(const uint8_t* octets, int nb, int longueur_attendue) {
  return Verifie(octets, nb, [=](uint8_t, int l) { return l == longueur_attendue; });
}

Etat_reponse Verifie_trame_exploitation(const uint8_t* octets, int nb) {
  return Verifie(octets, nb, Longueur_exploitation_valide);
}

int Octets_manquants(const uint8_t* octets, int nb) {
  // Returns 1 while the length is unknown, out of range or already reached, so reads go byte by
  // byte; otherwise the exact rest, e.g. length 36 with 10 received gives 26.
  if (nb < 3) return 1;
  const int l = octets[1];
  if (l < Longueur_min_trame || l > Longueur_max_trame || nb >= l) return 1;
  return l - nb;
}

bool Longueur_exploitation_valide(uint8_t s, int l) {
  if (l < Longueur_min_trame || l > Longueur_max_trame) return false;
  // Sub-codes 0xC0 to 0xFF also match the 0x60 mask below, so this test must come first; 0xE0
  // needs 36 bytes.
  if ((s & 0xC0) == 0xC0) return l == 36;  // memory block
  if ((s & 0x60) == 0x60) return true;     // enrolment result
  switch (s) {
    case 1:
    case 2:
    case 3:
      return l == 36;
    case 4:
      return l == 31;
    case 5:
      return l == 33;
    case 0x40:
      return l == 9;
    case 0x80:
      // A header of four plus records of five: length 24 passes, 25 does not.
      return (l - 4) % 5 == 0;
    default:
      return true;
  }
}

namespace {

// The byte counters run as long as the link does (weeks of live polling);
// past 2^31 they wrap as a 32-bit count does, without overflowing an int.
void Compte(int& total, int n) { total = int(uint32_t(total) + uint32_t(n)); }

// A failed write means a lost link: whoever reads the answers is told, and
// the link is released.
void Ecrit_liaison(const uint8_t* octets, int n) {
  Transport* t = Transport_courant();
  if (!t) return;
  if (!t->Ecrit(octets, n)) {
    qCDebug(Journal_liaison, "écriture impossible : liaison perdue");
    Recepteur_liaison* r = Recepteur_courant();
    Ferme_transport();
    if (r) r->Liaison_coupee();
    Libere_liaison();
  }
}

}  // namespace

void Debut_trame() {
  // Indexes 0 and 1 wait for Fin_trame; the length starts at 3 for code, length and checksum.
  Etat_liaison.Ptr_emission = 2;
  Etat_liaison.Long_emission = 3;
  Etat_liaison.Somme_emission = 0;
}

void Ajoute_octet(uint8_t b) {
  auto& e = Etat_liaison;
  // Stops one short of the end so that the checksum still fits.
  if (e.Ptr_emission >= Taille_tampon_liaison - 1) return;
  e.Tampon_emission[e.Ptr_emission++] = b;
  e.Long_emission = uint8_t(e.Long_emission + 1);
  e.Somme_emission = uint8_t(e.Somme_emission + b);
}

bool Fin_trame(uint8_t code) {
  auto& e = Etat_liaison;
  e.Tampon_emission[0] = code;
  e.Tampon_emission[1] = e.Long_emission;
  // Only the data was summed so far; code 0x10 with sub-code 1 gives length 4 and checksum 0x15.
  e.Somme_emission = uint8_t(e.Somme_emission + code + e.Long_emission);
  e.Tampon_emission[e.Long_emission - 1] = e.Somme_emission;
  const int longueur = e.Long_emission;
  Transport* t = Transport_courant();
  if (!t) return false;
  qCDebug(Journal_liaison, "trame envoyée : code 0x%02x, sous-code %u, %d octets", code,
          e.Tampon_emission[2], longueur);
  Ecrit_liaison(e.Tampon_emission, longueur);
  // A failed write has closed the transport, so the bytes are not counted.
  if (!Transport_courant()) return false;
  Compte(Total_octets_envoyes, longueur);
  return true;
}

bool Envoi_requete(uint8_t code, uint8_t sous_code) {
  auto& e = Etat_liaison;
  // Marks a request without data, so Renvoi_trame rebuilds it with Envoi_requete.
  e.Renvoi_court = 1;
  e.Code_renvoi = code;
  e.Sous_code_renvoi = sous_code;
  e.Attente_connexion = 0;
  // The receive buffer is emptied before each send, so the answer starts at index 0.
  Vide_reception();
  Debut_trame();
  Ajoute_octet(sous_code);
  return Fin_trame(code);
}

bool Envoi_trame(uint8_t code, uint8_t sous_code, int n, const uint8_t* donnees) {
  auto& e = Etat_liaison;
  n = std::clamp(n, 0, Donnees_max_trame);
  e.Renvoi_court = 0;
  e.Code_renvoi = code;
  e.Sous_code_renvoi = sous_code;
  e.Long_renvoi = n;
  // From Renvoi_trame the data is already in Donnees_renvoi, and no copy is made.
  if (donnees != e.Donnees_renvoi) std::memmove(e.Donnees_renvoi, donnees, size_t(n));
  Vide_reception();
  Debut_trame();
  Ajoute_octet(sous_code);
  for (int i = 0; i < n; ++i) Ajoute_octet(e.Donnees_renvoi[i]);
  return Fin_trame(code);
}

bool Renvoi_trame() {
  auto& e = Etat_liaison;
  if (e.Renvoi_court == 1) return Envoi_requete(e.Code_renvoi, e.Sous_code_renvoi);
  return Envoi_trame(e.Code_renvoi, e.Sous_code_renvoi, e.Long_renvoi, e.Donnees_renvoi);
}

void Envoi_octet(uint8_t b) {
  Etat_liaison.Tampon_emission[0] = b;
  Ecrit_liaison(&b, 1);
}

void Vide_reception() {
  auto& e = Etat_liaison;
  if (Transport* t = Transport_courant()) {
    t->Vide();
    t->Seuil_lecture(1);
  }
  e.Ptr_ecriture = 0;
  // Reading starts past code, length and sub-code.
  e.Ptr_lecture = 3;
  e.Nb_recus = 0;
  e.Somme_reception = 0;
}

int Lit_reception() {
  auto& e = Etat_liaison;
  Transport* t = Transport_courant();
  if (!t) return 0;
  e.Ptr_ecriture = std::clamp(e.Ptr_ecriture, 0, Taille_tampon_liaison);
  const int place = Taille_tampon_liaison - e.Ptr_ecriture;
  const int n = t->Lit(e.Tampon_reception + e.Ptr_ecriture, place);
  if (n <= 0) return 0;
  if (e.Ptr_ecriture == 0)
    qCDebug(Journal_liaison, "réponse : en-tête 0x%02x", e.Tampon_reception[0]);
  e.Ptr_ecriture += n;
  // Nb_recus is 8-bit and wraps; Ptr_ecriture keeps the real count.
  e.Nb_recus = uint8_t(e.Nb_recus + n);
  Compte(Total_octets_recus, n);
  t->Seuil_lecture(Octets_manquants(e.Tampon_reception, e.Ptr_ecriture));
  return n;
}

bool Envoi_connexion(uint8_t code) {
  uint8_t donnees[32];
  Cache_code(Etat_liaison.Code_liaison, donnees, *QRandomGenerator::system());
  const bool parti = Envoi_trame(code, 0, 32, donnees);
  // Set whether or not the frame left.
  Etat_liaison.Attente_connexion = 1;
  return parti;
}
