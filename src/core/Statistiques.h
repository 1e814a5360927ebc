// Operating-time statistics of the configuration image: day and night
// counters of the water heaters, the heating and cooling of the zones and
// the universal outputs, the declared powers, and their texts.
#pragma once

#include <QString>
#include <cstdint>

#include "core/Image_centrale.h"

// Kinds of counted appliance, as the reset requests number them.
enum Genre_stats {
  Stats_cumulus = 0,
  Stats_chauffage = 1,
  Stats_climatisation = 2,
  Stats_universelle = 3
};

// Items of each kind: 4, 8, 8, 48; `i` below counts from 0.
int Nb_items_stats(int genre);
// Day or night hours of item i (16 bits, big-endian); 0 out of range.
uint16_t Compteur_stats(const Image_centrale& c, int genre, int i, bool nuit);
// Declared power in tens of watts (13 bits); universal outputs have none (0).
int Puissance_stats(const Image_centrale& c, int genre, int i);
// Zeroes the day and night counters of item i.
void Efface_compteurs_stats(Image_centrale& c, int genre, int i);

// Hours "125h"; energy in kWh with two decimals, from integer hundredths
// (hours x tens of watts): 10 h at 250 gives "25.00kWh".
QString Texte_heures_stats(uint16_t heures);
QString Texte_energie_stats(uint16_t heures, int puissance);
