// The 96 access users of the central unit: names and records across the two
// tables (users 1-48 and 49-96). A user number out of 1-96 finds nothing.
#pragma once

#include <QString>
#include <cstdint>

#include "core/Image_centrale.h"

constexpr int Nb_utilisateurs_acces = 96;

// Libelle of access user n; empty outside 1-96.
QString Nom_utilisateur_acces(const Image_centrale& c, int n);
// "n : name", as the last code and badge are shown; empty outside 1-96.
QString Texte_utilisateur_acces(const Image_centrale& c, int n);
// The 4-byte Fiche_utilisateur of user n; nullptr outside 1-96.
const uint8_t* Fiche_utilisateur_acces(const Image_centrale& c, int n);
// Byte 0 bit 3 of the user's record.
bool Super_utilisateur(const Image_centrale& c, int n);
// Validity line of user n: "Utilisateur n [name]" then " : Super Utilisateur",
// " : Validé" or " : Invalidé"; empty outside 1-96.
QString Ligne_validite_utilisateur(const Image_centrale& c, int n, bool valide);
