// Input function codes (1-116) as the assignment tables hold them: the wired
// inputs of the central unit (Affect_entrees), the radio weather channels
// (Affect_oregon) and the input functions an EIB/KNX input variable drives.
// No widgets.
#pragma once

#include <cstdint>

#include "core/Image_centrale.h"

namespace fonction_entree {

// Ranges of input function codes.
constexpr int Boucle = 0;              // + n, surveillance loop 1-32
constexpr int Aut_tech = 32;           // + n, automation/technical input 1-32
constexpr int Sonde_zone = 64;         // + n, probe of zone 1-8
constexpr int Sonde_ext = 73;          // outside probe
constexpr int Commande_scenario = 73;  // + n, command of scenario 1-32
constexpr int Gache = 105;             // + n, strike of zone 1-8
constexpr int Tarif = 113;             // + n, tariff contact 1-2
constexpr int Detresse = 116;          // distress alarm
constexpr int Nombre = 116;

constexpr int Nb_analogiques = 8;
constexpr int Nb_tor = 10;
constexpr int Nb_cablees = Nb_analogiques + Nb_tor;
constexpr int Nb_canaux_oregon = 16;
constexpr int Nb_canaux_temperature = 8;  // weather channels 1-8 measure temperature
constexpr int Nb_pelso = 16;              // automation inputs 1-16 can be PELSO radio
static_assert(Nb_cablees == sizeof(Image_centrale::Affect_entrees));
static_assert(Nb_canaux_oregon == sizeof(Image_centrale::Affect_oregon));

// An on/off byte holds codes from 74 on as code - 9.
constexpr int Decalage_tor = 9;
constexpr int Premier_code_decale = 74;

// Function held by byte `octet` of wired input e (0-17: 0-7 analog, 8-17
// on/off); 0 for none. An analog byte is the code itself.
int Decode_cablee(int e, uint8_t octet);
// The byte that stores function f on wired input e.
uint8_t Code_cablee(int e, int f);
// Function held by weather channel byte `octet`; 0 for none.
int Decode_oregon(uint8_t octet);
// Input function hidden by EIB/KNX input function code `code`; 0 for none.
int Fonction_EIB(int code);

// Function of wired input e (0-17) of the image.
int Fonction_cablee(const Image_centrale& c, int e);
// Function of weather channel k (0-15) of the image.
int Fonction_oregon(const Image_centrale& c, int k);

// Where temperature probe i (0-7 zones 1-8, 8 the outside probe) is
// connected: the first analog input holding it, replaced by the first weather
// channel 1-8 holding it, replaced by the first EIB/KNX input driving it.
struct Localisation {
  enum Genre { Aucune, Analogique, Oregon_THR, Oregon_THGR_T, EIB } genre = Aucune;
  int numero = 0;  // input 1-8, THR 1-3, THGR 1-5, EIB input 1-96
};
Localisation Localisation_sonde(const Image_centrale& c, int i);

}  // namespace fonction_entree
