/*
 * Edits the input-assignment tables of the panel image. Analog and on/off wired inputs share
 * Affect_entrees, with analog rows first and on/off rows after Nb_analogiques. Weather channels
 * use Affect_oregon. Radio loops and Pelso inputs have no table byte and are marked only by bits
 * in their loop or automation record. Affecte checks the function against the input kind with
 * Accepte, clears any previous holder through Retire, writes the byte, then sets the record marks.
 * Fonctions_libres collects every code held by any input, EIB included, and Retire_tout clears
 * tables and marks but spares records an EIB input drives.
 */
#include "install_alarm/Affectation_entrees.h"

#include <algorithm>

#include "core/Fiche_aut_tech.h"
#include "core/Fiche_boucle.h"
#include "core/Fonctions_entrees.h"
#include "core/Tables_EIB.h"

namespace affectation {

namespace fe = fonction_entree;

namespace {

// Both bounds are inclusive.
bool Entre(int v, int min, int max) { return v >= min && v <= max; }
// Loop functions are codes 1..boucle::Nombre, and the code equals the loop number.
bool Boucle(int f) { return Entre(f, 1, boucle::Nombre); }
// Automation input n has code fe::Aut_tech + n, so n = f - fe::Aut_tech recovers its 1-based
// record number.
bool Entree_aut(int f) { return Entre(f, fe::Aut_tech + 1, fe::Aut_tech + aut_tech::Nombre); }
bool Sonde(int f) { return Entre(f, fe::Sonde_zone + 1, fe::Sonde_ext); }

// These return references into the image, so assigning through them changes the record in place.
uint8_t& Etat_boucle(Image_centrale& c, int n) { return Fiche_boucle(c, n)[boucle::Etat]; }
uint8_t& Etat_aut(Image_centrale& c, int n) { return Fiche_aut_tech(c, n)[aut_tech::Etat]; }
uint8_t& Mesure_aut(Image_centrale& c, int n) { return Fiche_aut_tech(c, n)[aut_tech::Mesure]; }
bool Radio_boucle(const Image_centrale& c, int n) {
  return Fiche_boucle(c, n)[boucle::Etat] & boucle::Detecteur_radio;
}
bool Radio_aut(const Image_centrale& c, int n) {
  // Records are aut_tech::Taille bytes each and n is 1-based: n = 2 reads byte Taille + Etat.
  return c.Aut_tech[aut_tech::Taille * (n - 1) + aut_tech::Etat] & aut_tech::Detecteur_radio;
}
constexpr uint8_t Marques_boucle = uint8_t(~boucle::Bits_groupe);
// A Pelso input counts as assigned only when both bits are set together.
constexpr uint8_t Entree_radio = aut_tech::Utilisee | aut_tech::Detecteur_radio;

// True when any EIB/KNX input code maps to function f.
bool Pilotee_EIB(const Image_centrale& c, int f) {
  for (uint8_t code : c.Fonctions_entrees_EIB)
    if (fe::Fonction_EIB(code) == f) return true;
  return false;
}

// Byte of the table for a wired input or weather channel; nullptr otherwise.
uint8_t* Octet_table(Image_centrale& c, Genre g, int ligne) {
  // Analog rows take the first Nb_analogiques bytes of Affect_entrees.
  if (g == Analogique && Entre(ligne, 0, fe::Nb_analogiques - 1)) return &c.Affect_entrees[ligne];
  // On/off rows follow the analog bytes, so on/off row 0 is byte Nb_analogiques.
  if (g == Tor && Entre(ligne, 0, fe::Nb_tor - 1))
    return &c.Affect_entrees[fe::Nb_analogiques + ligne];
  if (g == Oregon && Entre(ligne, 0, fe::Nb_canaux_oregon - 1)) return &c.Affect_oregon[ligne];
  // Radio and Pelso rows have no table byte; their assignment lives only in record bits.
  return nullptr;
}

// Analog accepts everything up to the outside probe. On/off accepts any code except probes. Radio
// accepts loops only. Weather accepts automation inputs, and probes only on its first
// Nb_canaux_temperature channels. Pelso accepts the first Nb_pelso automation inputs.
bool Accepte(Genre g, int ligne, int f) {
  switch (g) {
    case Analogique:
      return Entre(f, 1, fe::Sonde_ext);
    case Tor:
      return Entre(f, 1, fe::Nombre) && !Sonde(f);
    case Radio:
      return Boucle(f);
    case Oregon:
      return Entree_aut(f) || (Sonde(f) && ligne < fe::Nb_canaux_temperature);
    case Pelso:
      return Entre(f, fe::Aut_tech + 1, fe::Aut_tech + fe::Nb_pelso);
    case Aucun:
      break;
  }
  return false;
}

}  // namespace

std::vector<int> Fonctions_libres(const Image_centrale& c) {
  // Indexed by code with slot 0 unused; codes outside 1..fe::Nombre are dropped by prend rather
  // than indexing past the end.
  std::vector<bool> prise(fe::Nombre + 1, false);
  const auto prend = [&](int f) {
    if (Entre(f, 1, fe::Nombre)) prise[f] = true;
  };
  for (int e = 0; e < fe::Nb_cablees; ++e) prend(fe::Fonction_cablee(c, e));
  for (uint8_t code : c.Fonctions_entrees_EIB) prend(fe::Fonction_EIB(code));
  // Radio loop n always holds function n.
  for (int n = 1; n <= boucle::Nombre; ++n)
    if (Radio_boucle(c, n)) prend(n);
  for (int k = 0; k < fe::Nb_canaux_oregon; ++k) prend(fe::Fonction_oregon(c, k));
  // Only the first Nb_pelso automation inputs can be Pelso inputs, and here the radio bit alone
  // marks them as taken.
  for (int n = 1; n <= fe::Nb_pelso; ++n)
    if (Radio_aut(c, n)) prend(fe::Aut_tech + n);
  std::vector<int> libres;
  for (int f = 1; f <= fe::Nombre; ++f)
    if (!prise[f]) libres.push_back(f);
  return libres;
}

int Fonction_ligne(const Image_centrale& c, Genre g, int ligne) {
  if (!Entre(ligne, 0, Lignes(g) - 1)) return 0;
  switch (g) {
    case Analogique:
      return fe::Fonction_cablee(c, ligne);
    case Tor:
      return fe::Fonction_cablee(c, fe::Nb_analogiques + ligne);
    case Radio:
      // Radio row r shows loop r + 1 when that loop carries the radio bit, and 0 otherwise.
      return Radio_boucle(c, ligne + 1) ? ligne + 1 : 0;
    case Oregon:
      return fe::Fonction_oregon(c, ligne);
    case Pelso: {
      // The row is 0-based, so row 0 reads the record of automation input 1.
      const uint8_t e = c.Aut_tech[aut_tech::Taille * ligne + aut_tech::Etat];
      return (e & Entree_radio) == Entree_radio ? fe::Aut_tech + ligne + 1 : 0;
    }
    case Aucun:
      break;
  }
  return 0;
}

bool Affecte(Image_centrale& c, Genre g, int ligne, int f) {
  if (!Entre(ligne, 0, Lignes(g) - 1) || !Accepte(g, ligne, f)) return false;
  if (uint8_t* o = Octet_table(c, g, ligne)) {
    // A non-zero byte means another function holds the input; Retire clears that function's marks
    // and zeroes the byte before the new code is written.
    if (*o) Retire(c, g, ligne);
    *o = g == Oregon ? uint8_t(f - fe::Aut_tech)
                     : fe::Code_cablee(g == Tor ? fe::Nb_analogiques + ligne : ligne, f);
  }
  // Only meaningful when f is an automation input; other branches ignore it.
  const int n = f - fe::Aut_tech;
  switch (g) {
    case Analogique:
      // The loop keeps its group bits and becomes a used, double-balanced loop with AP validation.
      if (Boucle(f))
        Etat_boucle(c, f) = uint8_t((Etat_boucle(c, f) & boucle::Bits_groupe) | boucle::Utilisee |
                                    boucle::Double_equilibrage | boucle::Validation_AP);
      else if (Entree_aut(f)) {
        Etat_aut(c, n) |= aut_tech::Utilisee;
        Mesure_aut(c, n) |= aut_tech::Valeur_bus;
      }
      break;
    case Tor:
      // An on/off loop drops the radio, double-balance and validation bits, keeps the rest and is
      // marked used.
      if (Boucle(f))
        Etat_boucle(c, f) =
            uint8_t((Etat_boucle(c, f) & ~(boucle::Detecteur_radio | boucle::Double_equilibrage |
                                           boucle::Validation_AP)) |
                    boucle::Utilisee);
      else if (Entree_aut(f)) {
        Etat_aut(c, n) |= aut_tech::Utilisee;
        // The on/off kind clears Valeur_bus, whereas the analog kind above sets it.
        Mesure_aut(c, n) &= uint8_t(~aut_tech::Valeur_bus);
      }
      break;
    case Radio:
      // Accepte has already limited f to a loop here.
      Etat_boucle(c, f) = uint8_t((Etat_boucle(c, f) & boucle::Bits_groupe) | boucle::Utilisee |
                                  boucle::Detecteur_radio | boucle::Validation_AP);
      break;
    case Oregon:
      if (Entree_aut(f)) {
        Etat_aut(c, n) |= aut_tech::Utilisee;
        uint8_t& m = Mesure_aut(c, n);
        m |= aut_tech::Valeur_bus;
        // Temperature channels clear the technical-scale bit; higher channels set it.
        m = ligne < fe::Nb_canaux_temperature ? uint8_t(m & ~aut_tech::Echelle_technique)
                                              : uint8_t(m | aut_tech::Echelle_technique);
      }
      break;
    case Pelso:
      Etat_aut(c, n) |= Entree_radio;
      Mesure_aut(c, n) &= uint8_t(~aut_tech::Valeur_bus);
      break;
    case Aucun:
      break;
  }
  return true;
}

// Out-of-range rows and empty rows return without writing anything.
void Retire(Image_centrale& c, Genre g, int ligne) {
  if (!Entre(ligne, 0, Lignes(g) - 1)) return;
  switch (g) {
    case Analogique:
    case Tor: {
      const int e = g == Tor ? fe::Nb_analogiques + ligne : ligne;
      const int f = fe::Fonction_cablee(c, e);
      // An empty wired row returns here, so its fast-counting bit is left as it is.
      if (!f) return;
      c.Affect_entrees[e] = 0;
      if (Boucle(f))
        Etat_boucle(c, f) &= boucle::Bits_groupe;
      else if (Entree_aut(f))
        Etat_aut(c, f - fe::Aut_tech) &= uint8_t(~aut_tech::Utilisee);
      // On/off rows below aut_tech::Compteurs are counters; row 2, for example, clears bit 0x04 of
      // Comptage_rapide[0].
      if (g == Tor && ligne < aut_tech::Compteurs) c.Comptage_rapide[0] &= uint8_t(~(1u << ligne));
      break;
    }
    case Radio:
      if (Radio_boucle(c, ligne + 1)) Etat_boucle(c, ligne + 1) &= boucle::Bits_groupe;
      break;
    case Oregon: {
      const int f = fe::Fonction_oregon(c, ligne);
      if (Entree_aut(f)) {
        Etat_aut(c, f - fe::Aut_tech) &= uint8_t(~aut_tech::Utilisee);
        // Releasing a weather channel puts the input back on the technical scale.
        Mesure_aut(c, f - fe::Aut_tech) |= aut_tech::Echelle_technique;
      }
      // The byte is cleared even when it held no automation input.
      c.Affect_oregon[ligne] = 0;
      break;
    }
    case Pelso:
      if (Radio_aut(c, ligne + 1)) Etat_aut(c, ligne + 1) &= uint8_t(~Entree_radio);
      break;
    case Aucun:
      break;
  }
}

void Retire_tout(Image_centrale& c) {
  std::fill(std::begin(c.Affect_entrees), std::end(c.Affect_entrees), 0);
  std::fill(std::begin(c.Affect_oregon), std::end(c.Affect_oregon), 0);
  // Automation inputs named by an EIB/KNX input keep their marks and scale; all others lose both
  // radio bits.
  for (int n = 1; n <= aut_tech::Nombre; ++n)
    if (!Pilotee_EIB(c, fe::Aut_tech + n)) {
      Etat_aut(c, n) &= uint8_t(~Entree_radio);
      Mesure_aut(c, n) |= aut_tech::Echelle_technique;
    }
  for (int n = 1; n <= boucle::Nombre; ++n)
    if (!Pilotee_EIB(c, n)) Etat_boucle(c, n) &= boucle::Bits_groupe;
  // Clears every fast-counting bit at once.
  c.Comptage_rapide[0] = 0;
}

}  // namespace affectation
