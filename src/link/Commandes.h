// Command mailbox of the live connection. Windows write their orders into
// Commandes_en_attente and mark them in the request byte Requete_en_attente;
// the poll engine serves the byte at each tick of its send timer, builds the
// frame and clears what it sent. Posting goes through the helpers below,
// which keep the request byte readable: an enrolment code (0x60 + kind) takes
// the whole byte, so order bits posted meanwhile wait aside, and an enrolment
// posted during a memory read waits for its end.
#pragma once

#include <cstdint>

class QDate;
class QTime;

// Request byte.
constexpr uint8_t Requete_sorties = 0x01;    // Trame_sorties due
constexpr uint8_t Requete_commandes = 0x02;  // Trame_commandes due
constexpr uint8_t Requete_horloge = 0x04;    // Trame_horloge due
constexpr uint8_t Requete_ordres = 0x07;
constexpr uint8_t Requete_arret = 0x10;        // manual stop
constexpr uint8_t Requete_radio = 0x60;        // + kind: enrolment
constexpr uint8_t Requete_memoire_evt = 0xC0;  // memory read or acknowledgement

// Bits of Garde_affichage: while the display sets the control of an order
// kind, orders of that kind are not taken.
constexpr uint8_t Garde_cumulus = 0x01;  // water heaters, and the shutters of the plans
constexpr uint8_t Garde_saison = 0x02;
constexpr uint8_t Garde_derogations = 0x04;
constexpr uint8_t Garde_scenario = 0x08;
constexpr uint8_t Garde_x10 = 0x10;
constexpr uint8_t Garde_programmes = 0x20;

// Sub-codes of the live requests (code 0x41).
constexpr uint8_t Sous_code_etat = 0x00;
constexpr uint8_t Sous_code_commandes = 0x01;
constexpr uint8_t Sous_code_sorties = 0x02;
constexpr uint8_t Sous_code_horloge = 0x40;
constexpr uint8_t Sous_code_evenements = 0x80;
constexpr uint8_t Sous_code_memoire = 0xC0;  // + block

constexpr int Donnees_commandes = 25;
constexpr int Donnees_sorties = 24;
constexpr int Donnees_horloge = 5;

// Memory of the central: 52 blocks of 32 bytes, block n at Memoire_evt
// 1 + 32 (n - 1); the events start at block 21. Blocks 53 to 55 are the
// three acknowledgements.
constexpr int Nb_blocs_memoire = 52;
constexpr int Premier_bloc_evenements = 21;
constexpr uint8_t Acquittement_alarmes_raz = 0x82;
constexpr uint8_t Acquittement_seul = 0x02;
constexpr uint8_t Acquittement_evenements = 0x42;

// Orders and enrolments are posted only during live supervision
// (Action_liaison Exploitation).
bool Poste_possible();

// Marks order bits (Requete_sorties, Requete_commandes, Requete_horloge) as
// due, the mailbox field being written already. False, nothing marked,
// outside live supervision.
bool Poste_ordres(uint8_t bits);

// Enrolment of kind 1 to 6 for the 0-based `index` (not written for the
// maker's own remote, kind 2). False, nothing posted, outside live
// supervision, for a kind or index out of range, or while a manual stop
// waits. Does not touch Enregistrement_radio.
bool Poste_enregistrement(uint8_t genre, int index);

// Read of memory blocks `premier` to `dernier` (1 to 52).
bool Poste_lecture_memoire(int premier, int dernier);
// Acknowledgement `demande` (Acquittement_...), sent twice.
bool Poste_acquittement(uint8_t demande);
// The read or acknowledgement is over: clears bits 7-5 of the request and
// brings back an enrolment posted meanwhile.
void Fin_requete_memoire();

// What the engine serves at a tick, first that applies.
enum class Service { Arret, Memoire, Enregistrement, Ordres, Etat };
Service Service_du_moment();
// Kind of the enrolment due (0x60 + kind read from the request byte);
// outside 1-6 nothing is sent.
uint8_t Genre_enregistrement_du();
// The enrolment request left (or was dropped): the request byte takes back
// the orders that waited behind it; the kind is noted for the answer.
void Enregistrement_parti(bool envoye);

// Empties the mailbox (Groupes_en_surv, the shown state, is kept), the
// request byte, the reset flag and what waits aside: at connection and stop.
void Vide_commandes();

// Order of universal output n (1 to 48): 1 Auto OFF, 2 Auto ON, 3 Forcée OFF,
// 4 Forcée ON, 0 none.
void Ecrit_ordre_sortie(int n, int ordre);
int Ordre_sortie(int n);

// Frame data built from the mailbox; what is copied is cleared.
void Trame_sorties(uint8_t donnees[Donnees_sorties]);
void Trame_commandes(uint8_t donnees[Donnees_commandes]);
// Year - 2000, month, day, hour, minute.
void Trame_horloge(const QDate& date, const QTime& heure, uint8_t donnees[Donnees_horloge]);
