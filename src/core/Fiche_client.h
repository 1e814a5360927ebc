// Customer and installer record: kept on the PC only, saved after the image in
// configuration files. 13 zero-terminated Windows-1252 texts.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// Packed to one byte, so the thirteen fields lie back to back with no padding and the struct's
// bytes are the record exactly as stored. Each length counts the terminating zero, so Nom holds at
// most 30 characters.
struct Fiche_client_t {
  uint8_t Nom[31];
  uint8_t Adresse[81];
  uint8_t Adresse_siege[81];
  uint8_t Telephone[17];
  uint8_t Telephone_siege[17];
  uint8_t Tel_install[17];
  uint8_t Resp_client[31];
  uint8_t Nom_install[31];
  uint8_t Date_inst[21];
  uint8_t Commentaire[81];
  uint8_t Date_interv[21];
  uint8_t Intervention[81];
  uint8_t Coor_install[81];
};
#pragma pack(pop)

// Each offset is the running sum of the sizes before it, e.g. Adresse_siege at 31 + 81 = 112. The
// total of 591 is the record's share of Taille_fichier_config.
static_assert(sizeof(Fiche_client_t) == 591);
static_assert(offsetof(Fiche_client_t, Adresse) == 31);
static_assert(offsetof(Fiche_client_t, Adresse_siege) == 112);
static_assert(offsetof(Fiche_client_t, Telephone) == 193);
static_assert(offsetof(Fiche_client_t, Telephone_siege) == 210);
static_assert(offsetof(Fiche_client_t, Tel_install) == 227);
static_assert(offsetof(Fiche_client_t, Resp_client) == 244);
static_assert(offsetof(Fiche_client_t, Nom_install) == 275);
static_assert(offsetof(Fiche_client_t, Date_inst) == 306);
static_assert(offsetof(Fiche_client_t, Commentaire) == 327);
static_assert(offsetof(Fiche_client_t, Date_interv) == 408);
static_assert(offsetof(Fiche_client_t, Intervention) == 429);
static_assert(offsetof(Fiche_client_t, Coor_install) == 510);

extern Fiche_client_t Fiche_client;
