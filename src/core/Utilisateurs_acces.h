// The 96 access users of the central unit: names, codes and records across
// the two tables (users 1-48 and 49-96). A user number out of 1-96 finds
// nothing.
#pragma once

#include <QString>
#include <cstdint>

#include "core/Image_centrale.h"

constexpr int Nb_utilisateurs_acces = 96;
constexpr int Taille_fiche_utilisateur = 4;
constexpr int Taille_code_utilisateur = 3;

// Offsets in the image of user n's name (a Libelle), code (Code_5_chiffres)
// and 4-byte Fiche_utilisateur; all -1 outside 1-96.
struct Places_utilisateur {
  int nom = -1;
  int code = -1;
  int fiche = -1;
};
Places_utilisateur Places_utilisateur_acces(int n);

// Libelle of access user n; empty outside 1-96.
QString Nom_utilisateur_acces(const Image_centrale& c, int n);
// "n : name", as the last code and badge are shown; empty outside 1-96.
QString Texte_utilisateur_acces(const Image_centrale& c, int n);
// The 4-byte Fiche_utilisateur of user n; nullptr outside 1-96.
const uint8_t* Fiche_utilisateur_acces(const Image_centrale& c, int n);
uint8_t* Fiche_utilisateur_acces(Image_centrale& c, int n);
// The user's Code_5_chiffres and Libelle slot; nullptr outside 1-96.
uint8_t* Code_utilisateur_acces(Image_centrale& c, int n);
uint8_t* Libelle_utilisateur_acces(Image_centrale& c, int n);
// Byte 0 bit 3 of the user's record.
bool Super_utilisateur(const Image_centrale& c, int n);
// Validity line of user n: "Utilisateur n [name]" then " : Super Utilisateur",
// " : Validé" or " : Invalidé"; empty outside 1-96.
QString Ligne_validite_utilisateur(const Image_centrale& c, int n, bool valide);
// "Utilisateur n [name]"; empty outside 1-96.
QString Texte_survol_utilisateur(const Image_centrale& c, int n);
