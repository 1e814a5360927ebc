// Where the value of an automation or technical input comes from, read from
// the assignment tables of the image: the facts, and the one source the
// inputs page shows. No widgets.
#pragma once

#include <cstdint>

// Every table of the image that names input n (1-32).
struct Sources_aut_tech {
  // Bit p: entry p of Affect_entrees carries the input (0-7 analog inputs
  // 1-8, 8-17 on/off inputs 1-10).
  uint32_t entrees = 0;
  // Bit c: radio weather channel c (0-15) drives the input.
  uint16_t canaux = 0;
  // First EIB input variable (0-95) whose function is the input, -1 none,
  // and its data type as stored.
  int variable_eib = -1;
  uint8_t type_eib = 0;
  bool radio = false;  // radio detector (record byte 0 bit 6)
  bool x10_cpl = false;
  bool x10_radio = false;
};
Sources_aut_tech Sources_entree_aut(int n);

constexpr int Entrees_analogiques = 8;  // entries 0-7 of Affect_entrees, then the on/off ones
constexpr int Entrees_filaires = 18;
constexpr int Canaux_meteo = 16;

// What a radio weather channel measures: channels 0-2 temperature probes,
// 3-7 temperature of the humidity probes, 8-12 humidity, 13 UV, 14 and 15
// the two thresholds of the anemometer.
enum class Capteur_meteo : uint8_t {
  Thermometre,
  Thermo_hygro,
  Hygrometre,
  UV,
  Anemometre_1,
  Anemometre_2
};
Capteur_meteo Capteur_du_canal(int canal);
// Number of the sensor within its kind, from 1 (channel 9 is hygrometer 2).
int Numero_capteur(int canal);

// The source the inputs page shows: the radio detector first, then the EIB
// variable, then the first of the positions 0-17, where at one position the
// weather channel comes before the wired entry.
enum class Genre_source : uint8_t { Aucune, Radio, Analogique, Tout_ou_rien, Meteo, EIB };
struct Source_aut_tech {
  Genre_source genre = Genre_source::Aucune;
  int index = -1;  // analog input 0-7, on/off input 0-9, channel 0-15 or variable 0-95
  uint8_t type_eib = 0;
};
Source_aut_tech Source_affichee(const Sources_aut_tech& s);
