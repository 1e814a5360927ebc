// The program's own settings: the whole content of "soft.log", 274 bytes,
// little-endian where multi-byte. The file stays open and locked for the run.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

// The link chosen in the connection dialog, as stored.
enum class Type_connexion_t : uint8_t {
  Serie_locale = 0,
  Telephone = 1,
  Tcp_ip = 2,
};

#pragma pack(push, 1)
struct Param_logiciel_t {
  uint8_t Port_com;      // serial port 1 to 18
  uint8_t Num_modem[4];  // signed 32-bit, -1 none chosen
  Type_connexion_t Type_connexion;
  uint8_t Double_appel_actif;  // 1 modem double call
  uint8_t Delai_bulle;         // seconds before a hint shows
  uint8_t Duree_bulle;         // seconds a hint stays
  uint8_t Tel_distant[8];      // telephone number of the central unit
  uint8_t Port_tcp[2];         // TCP port of the central unit
  uint8_t Nom_hote[255];       // host name or dotted address, zero-terminated
};
#pragma pack(pop)

static_assert(sizeof(Param_logiciel_t) == 274);
static_assert(sizeof(Type_connexion_t) == 1);
static_assert(offsetof(Param_logiciel_t, Num_modem) == 1);
static_assert(offsetof(Param_logiciel_t, Type_connexion) == 5);
static_assert(offsetof(Param_logiciel_t, Double_appel_actif) == 6);
static_assert(offsetof(Param_logiciel_t, Delai_bulle) == 7);
static_assert(offsetof(Param_logiciel_t, Duree_bulle) == 8);
static_assert(offsetof(Param_logiciel_t, Tel_distant) == 9);
static_assert(offsetof(Param_logiciel_t, Port_tcp) == 17);
static_assert(offsetof(Param_logiciel_t, Nom_hote) == 19);

extern Param_logiciel_t Param_logiciel;

constexpr const char* Nom_fichier_param = "soft.log";

// Opens or creates "soft.log" in the current directory, keeps it open and
// locked against another process, reads it, applies the defaults and writes it
// back whole. False when it cannot be opened or locked: the record then stays
// all zero and nothing is written for the rest of the run.
bool Ouvre_param_logiciel();

// Why the last Ouvre_param_logiciel failed, in the user's words, ending
// with what it means (the settings will not be saved); empty when the file
// is open.
QString Raison_defaut_param_logiciel();
// The same text for a failure: `verrou` another copy of the program holds
// the file; otherwise the system's error of the opening (errno) and whether
// the file was there.
QString Texte_defaut_param_logiciel(bool verrou, int erreur, bool fichier_present);

// Writes the record back whole at offset 0; false when the file is not open or
// the write fails.
bool Ecrit_param_logiciel();

bool Param_logiciel_ouvert();

// Applies the defaults and brings back to them values out of their range.
void Corrige_param_logiciel();

// Accessors of the multi-byte fields.
int32_t Num_modem();
void Ecrit_num_modem(int32_t v);
uint16_t Port_tcp();
void Ecrit_port_tcp(uint16_t v);
QString Nom_hote();
bool Ecrit_nom_hote(const QString& nom);

// Closes the file and zeroes the record (tests).
void Reinitialise_param_logiciel();
