// Texts of the four EIB/KNX help windows, and their captions. The three
// tables (readable variables, emitted states, status returns) give the
// sub-group of each variable inside the block set on the page.
#pragma once

#include <QString>

QString Texte_info_EIB();
QString Texte_info_IV();
QString Texte_info_EmE();
QString Texte_info_RE();

inline const char* const Titre_info_EIB = "Informations sur le réseau EIB/KNX et les U.D.";
inline const char* const Titre_info_IV =
    "Informations sur la lecture des variables domotiques via le bus EIB";
inline const char* const Titre_info_EmE =
    "Informations sur l'émission des états des variables domotiques de la centrale via le bus EIB";
inline const char* const Titre_info_RE =
    "Informations sur le traitement des retours d'état du bus EIB";
