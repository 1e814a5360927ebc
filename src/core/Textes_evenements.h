// Texts of the central's alarm and event records (Fiche_evenement, 4 bytes:
// day, month, hour and minute in the low bits, details in the high bits) and
// the lines of the alarm tab built from them. Names are read from the image
// given at call time; a number beyond its name table shows an empty name.
#pragma once

#include <QString>
#include <cstdint>

#include "core/Image_centrale.h"

constexpr int Taille_fiche_evenement = 4;
constexpr int Taille_fiche_alarme = 8;   // first then last occurrence
constexpr int Taille_fiche_evt_fil = 5;  // type + 1 (0 for an event), then the record

// Alarm type 0-255 (slot of the alarm memory, or byte 0 of a real-time
// record minus 1).
QString Texte_alarme(const Image_centrale& c, int type, const uint8_t* fiche);
// Origin of that alarm; empty for most types.
QString Texte_origine(const Image_centrale& c, int type, const uint8_t* fiche);
QString Texte_evenement(const Image_centrale& c, const uint8_t* fiche);
// Appends "dd/mm à HHhMM" (two digits each) to `texte`.
QString Texte_date_evenement(const QString& texte, const uint8_t* fiche);
QString Texte_date_csv(const uint8_t* fiche);   // "dd/mm"
QString Texte_heure_csv(const uint8_t* fiche);  // "HH:MM"

// List lines: an event; a real-time or recorded Fiche_evt_fil (alarm when
// its byte 0 is not 0); a used slot k of the alarm memory.
QString Ligne_evenement(const Image_centrale& c, const uint8_t* fiche);
QString Ligne_evt_fil(const Image_centrale& c, const uint8_t* fiche_fil);
QString Ligne_memoire_alarme(const Image_centrale& c, int k, const uint8_t* slot);
