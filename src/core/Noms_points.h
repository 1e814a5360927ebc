// Display names of input and output function codes, and X10 code tables.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

extern QString Nom_point;   // receives the name built by Nom_entree / Nom_sortie
extern uint8_t Objets_X10;  // 1 around the calls naming X10 command objects

// Name slot n (from 1) of a Libelle table: 13 bytes each, Windows-1252,
// zero-terminated within the slot. n below 1 gives an empty text.
constexpr int Taille_libelle = 13;
QString Libelle(const uint8_t* table, int n);
// The same within a table of known size: empty below 1 and beyond the table,
// for an item number that comes from outside (a live block, a record).
template <std::size_t N>
QString Libelle_borne(const uint8_t (&table)[N], int n) {
  return n <= int(N / Taille_libelle) ? Libelle(table, n) : QString();
}

// Name of input code 1-116 or output code 1-161 (1-129 while Objets_X10 is
// set): kind, number within the kind and, for most kinds, " [name]". Other
// codes give "Erreur nom". The result is written to Nom_point and returned.
QString Nom_entree(int code);
QString Nom_sortie(int code);

// Byte 0 of an X10 command: the object in bits 0-6, bit 7 the state sent.
constexpr uint8_t Masque_objet_X10 = 0x7F;
// Name of an X10 command object (Nom_sortie with Objets_X10 set), "Libre"
// for 0.
QString Nom_objet_X10(int objet);

// X10 4-bit codes, the same table for house letters A-P and units 1-16.
// Index 1-16 to its code; any other value comes back unchanged.
int Index_vers_X10(int index);
// Code 0-15 to its house letter "A"-"P"; any other value comes back as its
// decimal text.
QString X10_vers_house(int code);
// Code 0-15 to its unit number 1-16; any other value comes back unchanged.
int X10_vers_adresse(int code);
