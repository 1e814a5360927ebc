// What the photo-screen fuzz targets share: one gallery for the whole run,
// and an input read as the gallery reads "page_perso.log".
#pragma once

#include <cstdlib>

#include "Harnais.h"
#include "Rejeu_fichiers.h"
#include "core/Droits.h"
#include "core/Ecrans_perso.h"
#include "screens/Exploit_Perso.h"

namespace fuzz {

// Created in the work directory, never shown.
inline TForm_Exploit_Perso& Galerie_ecrans() {
  static TForm_Exploit_Perso* g = [] {
    Dans_dossier_travail dossier;
    return new TForm_Exploit_Perso;
  }();
  return *g;
}

// The input becomes "page_perso.log" of the current directory and is read
// into the records, from every record zero, with the right to change
// screens. False when the file could not be written.
inline bool Lit_ecrans(const uint8_t* donnees, size_t taille) {
  Reinitialise_ecrans_perso();
  Droits_courants.Droits_utilisation[0] = 0x01;
  if (!Ecrit_fichier(QString::fromLatin1(Nom_fichier_ecrans), donnees, taille)) return false;
  if (Lit_fichier_ecrans() != Lecture_ecrans::Lu) std::abort();
  return true;
}

}  // namespace fuzz
