// State of the link to the central unit, shared by the frame layer, the
// connection dialog, the live poll engine and the views that post orders.
#pragma once

#include <cstddef>
#include <cstdint>

// Command mailbox: every byte but Groupes_en_surv is an order, cleared once
// the poll engine has sent it.
#pragma pack(push, 1)
struct Commandes_t {
  uint8_t Groupes_bascule;            // bit g-1: toggle arming of group g
  uint8_t Groupes_en_surv;            // bit g-1: group g armed, as last shown
  uint8_t Derogations_zones[8];       // zone z at z-1
  uint8_t Gaches_ouvrir;              // bit g-1: open strike g
  uint8_t Derogation_ecs;             // bit n-1 heater n on, bit n+3 off
  uint8_t Saison_choisie;             // 1 winter, 2 summer, 3 frost-free
  uint8_t Scenario_lancer;            // scenario 1 to 48
  uint8_t Ordres_sorties[24];         // output n in byte (48-n)/2
  uint8_t Commande_x10;               // X10 command 1 to 32
  uint8_t Raz_compteurs;              // counter resets
  uint8_t Raz_stats[3];               // statistics resets
  uint8_t Raz_stats_universelles[6];  // 48-item set
};
#pragma pack(pop)
static_assert(sizeof(Commandes_t) == 49);
static_assert(offsetof(Commandes_t, Derogations_zones) == 2);
static_assert(offsetof(Commandes_t, Gaches_ouvrir) == 10);
static_assert(offsetof(Commandes_t, Ordres_sorties) == 14);
static_assert(offsetof(Commandes_t, Commande_x10) == 38);
static_assert(offsetof(Commandes_t, Raz_stats_universelles) == 43);

// What carries the link (Type_liaison).
enum class Type_liaison_t : uint8_t {
  Fermee = 0,
  Serie = 1,  // local serial port
  Modem = 2,  // telephone modem
  Tcp = 3,
};

// What the link is doing (Action_liaison). Exploitation: the engagement
// request went out, then live supervision runs; pages post orders only then.
enum class Action_liaison_t : uint8_t {
  Aucune = 0,
  Transmission = 1,
  Acquisition = 2,
  Exploitation = 3,
};

constexpr int Taille_tampon_liaison = 72;
constexpr int Taille_memoire_evt = 1800;

struct Etat_liaison_t {
  uint8_t Tel_appel[8];       // number dialled over the modem
  uint8_t Code_liaison[3];    // access code of the login
  uint8_t Etat_double_appel;  // 0 none, 1 first call placed, 2 waiting for the second
  Type_liaison_t Type_liaison;
  int32_t Num_trame;     // next transfer frame
  uint8_t Mode_distant;  // 0x20 over a modem
  Action_liaison_t Action_liaison;
  uint8_t Avec_exploitation;    // engage live supervision after the acquisition
  uint8_t Code_accepte;         // login accepted
  uint8_t Dialogue_actif;       // connection dialog shown
  uint8_t Adresse_centrale[4];  // IPv4 of the TCP peer, first octet first

  uint8_t Tampon_reception[Taille_tampon_liaison];
  int Ptr_ecriture;  // next free byte of Tampon_reception
  int Ptr_lecture;   // next data byte of Tampon_reception
  uint8_t Nb_recus;
  uint8_t Somme_reception;

  uint8_t Tampon_emission[Taille_tampon_liaison];
  int Ptr_emission;
  uint8_t Long_emission;
  uint8_t Somme_emission;

  uint8_t Code_renvoi;
  uint8_t Sous_code_renvoi;
  int32_t Long_renvoi;
  uint8_t Donnees_renvoi[32];
  uint8_t Nb_erreurs;

  uint8_t Requete_en_attente;
  uint8_t Bloc_courant;
  uint8_t Arg_requete;
  uint8_t Garde_affichage;
  uint8_t Ordres_postes;
  uint8_t Acquittement_demande;
  uint8_t Acquittement_envoye;
  uint8_t Dernier_bloc;

  uint8_t Memoire_evt[Taille_memoire_evt];
  Commandes_t Commandes_en_attente;
  int32_t Index_memoire;
  uint8_t Pages_enregistrement;
  uint8_t Raz_ram;

  uint8_t Attente_connexion;
  uint8_t Derniere_trame;
  uint8_t Acquisition_complete;
  uint8_t Renvoi_court;
  uint8_t Seconde_moitie;

  uint8_t Bloc_etat_1[32];
  uint8_t Bloc_etat_2[32];  // followed by Bloc_etat_3: one table of 32 input words
  uint8_t Bloc_etat_3[32];
  uint8_t Bloc_etat_4[27];
  uint8_t Bloc_etat_5[25];
  uint8_t Indice_uv;
  int32_t Vitesse_vent;
  uint8_t Direction_vent;
  uint8_t Num_peripherique;

  uint8_t Dernier_code_util;
  uint8_t Dernier_badge;

  // Kept beside the request byte so that an enrolment code (0x60 + kind) and
  // order bits never mix in it (Commandes.h).
  uint8_t Enregistrement_attente;  // 0x60 + kind not sent yet, 0 none
  uint8_t Ordres_differes;         // order bits posted while that code waits
  uint8_t Enregistrement_envoye;   // kind of the request sent, awaiting its answer
};
static_assert(offsetof(Etat_liaison_t, Bloc_etat_3) == offsetof(Etat_liaison_t, Bloc_etat_2) + 32);

extern Etat_liaison_t Etat_liaison;

// Input words of automation inputs 1 to 32 (Bloc_etat_2 then Bloc_etat_3).
inline const uint8_t* Valeurs_entrees() { return Etat_liaison.Bloc_etat_2; }
// User (1-96) whose badge was presented last, byte 22 of live block 5; other
// values: none.
inline int Dernier_badge_bloc_5() { return Etat_liaison.Bloc_etat_5[22]; }

// Set once a radio or badge enrolment was posted; the connection dialog then
// refuses a transmission until an acquisition or live connection succeeded.
extern uint8_t Enregistrement_radio;

// Start state of the record (all zero), of the link counters, of the
// outcome kept for the status bar and of the last end of live supervision.
void Reinitialise_etat_liaison();
