/*
 * Builds the EIB/KNX page's view of the central image. Fonction_deja_affectee checks whether a
 * wired input, a radio channel or a record flag already drives an input function's object, and
 * Fonctions_entrees_offertes filters the function codes with it. Texte_liste_entree_EIB names a
 * function only when it is in that filtered list. Marque_entree_EIB sets bits in automation and
 * loop records for a chosen function. Regle_commande_EIB turns an output's radios into three
 * command bytes, and Affichage_commande decodes those bytes back into radios and values.
 */
#include "core/Variables_EIB.h"

#include <algorithm>

#include "core/Fiche_boucle.h"
#include "core/Sources_entrees.h"
#include "core/Tables_EIB.h"
#include "core/Texte_champ.h"

namespace {

// Bytes per automation record: the whole Aut_tech array split evenly over its entries.
// Fiche_aut_tech and the 0x40 test step by this size.
constexpr int Taille_fiche_aut_tech =
    sizeof(Image_centrale::Aut_tech) / sources::Nb_entrees_aut_tech;
// On/off inputs follow the analog ones in Affect_entrees, so the tariff and distress searches
// start at this index.
constexpr int Premiere_entree_tor = sources::Nb_entrees_analogiques;
constexpr int Contact_tarif_tor = 105;  // on/off input holding 105 + n: tariff contact n + 1
constexpr int Detresse_tor = 107;

// Searches the half-open range [de, a) of Affect_entrees for valeur.
bool Entree_tient(const Image_centrale& c, int valeur, int de, int a) {
  return std::find(c.Affect_entrees + de, c.Affect_entrees + a, valeur) != c.Affect_entrees + a;
}

// Searches only the first `nombre` entries of Affect_oregon.
bool Canal_tient(const Image_centrale& c, int valeur, int nombre) {
  return std::find(c.Affect_oregon, c.Affect_oregon + nombre, valeur) != c.Affect_oregon + nombre;
}

// n0 counts from 0, and callers keep it below the number of automation entries.
uint8_t* Fiche_aut_tech(Image_centrale& c, int n0) {
  return c.Aut_tech + Taille_fiche_aut_tech * n0;
}

}  // namespace

// Each branch turns `code` into a 0-based object index n and tests where that object can already
// be driven. Codes outside every range return false.
bool Fonction_deja_affectee(const Image_centrale& c, int code) {
  constexpr int tout = sources::Nb_entrees_cablees;
  // Probes: the analog inputs are searched for the function code itself, and the radio channels
  // for 33 + n. The first code above Entree_EIB_sonde_zone gives n = 0, so channel 33.
  if (code > Entree_EIB_sonde_zone && code <= Entree_EIB_sonde_ext) {
    const int n = code - Entree_EIB_sonde_zone - 1;
    return Entree_tient(c, code, 0, sources::Nb_entrees_analogiques) ||
           Canal_tient(c, 33 + n, sources::Nb_entrees_analogiques);
  }
  // Automation input n is taken when a wired input holds Base_entree_aut_tech + n + 1, radio
  // channel n + 1 holds n + 1, or byte 0 of its record has bit 0x40.
  if (code > Entree_EIB_aut_tech && code <= Entree_EIB_boucle_al) {
    const int n = code - Entree_EIB_aut_tech - 1;
    return Entree_tient(c, sources::Base_entree_aut_tech + n + 1, 0, tout) ||
           Canal_tient(c, n + 1, sources::Nb_canaux_oregon) ||
           (c.Aut_tech[Taille_fiche_aut_tech * n] & 0x40);
  }
  if (code > Entree_EIB_boucle_al && code <= Entree_EIB_tarif) {
    // Codes that differ by Nb_boucles give the same loop, so Entree_EIB_boucle_al + 1 and
    // Entree_EIB_boucle_al + 1 + Nb_boucles both give loop 1. A loop is taken when a wired input
    // holds its number or its record has Detecteur_radio.
    const int n = (code - Entree_EIB_boucle_al - 1) % sources::Nb_boucles;
    return Entree_tient(c, n + 1, 0, tout) ||
           (Fiche_boucle(c, n + 1)[boucle::Etat] & boucle::Detecteur_radio);
  }
  // The first code above Entree_EIB_tarif looks for 105 among the on/off inputs, and the next code
  // looks for 106.
  if (code > Entree_EIB_tarif && code < Entree_EIB_detresse)
    return Entree_tient(c, Contact_tarif_tor + code - Entree_EIB_tarif - 1, Premiere_entree_tor,
                        tout);
  if (code == Entree_EIB_detresse) return Entree_tient(c, Detresse_tor, Premiere_entree_tor, tout);
  return false;
}

std::vector<int> Fonctions_entrees_offertes(const Image_centrale& c) {
  std::vector<int> codes;
  // Codes are tested in ascending order, so the result is sorted. A code whose exclusion is Jamais
  // stays even when its object is taken.
  for (int code = 1; code <= Nb_fonctions_entrees_EIB; ++code)
    if (Exclusion_fonction_entree_EIB(code) == Exclusion_EIB::Jamais ||
        !Fonction_deja_affectee(c, code))
      codes.push_back(code);
  return codes;
}

QString Texte_liste_entree_EIB(const Image_centrale& c, int j, const std::vector<int>& offertes) {
  QString t = QStringLiteral("Entrée EIB n° %1 : ").arg(j + 1);
  // Two bytes per group address. j counts from 0 but is shown from 1.
  const uint8_t* a = c.Adresses_entrees_EIB + 2 * j;
  if (Adresse_groupe_libre(a)) return t + QStringLiteral("[libre]");
  t += Texte_adresse_groupe(a);
  const int code = c.Fonctions_entrees_EIB[j];
  // A stored code that is not offered shows only the address.
  if (std::find(offertes.begin(), offertes.end(), code) != offertes.end())
    t += QStringLiteral(" : ") + Texte_fonction_entree_EIB(code);
  return t;
}

void Marque_entree_EIB(Image_centrale& c, int code, int type) {
  if (code > Entree_EIB_aut_tech && code <= Entree_EIB_boucle_al) {
    uint8_t* f = Fiche_aut_tech(c, code - Entree_EIB_aut_tech - 1);
    // Byte 2 bit 4 is cleared only for 1-bit data.
    f[0] |= 0x80;
    if (type == Type_EIB_1_bit) {
      f[2] &= ~0x10;
    } else {
      f[2] |= 0x10;
      // Bit 7 of byte 2 is cleared for temperature and set for Type_EIB_8_bits up to Nb_types_EIB.
      // Any other type leaves it as it was.
      if (type == Type_EIB_temperature)
        f[2] &= ~0x80;
      else if (type >= Type_EIB_8_bits && type <= Nb_types_EIB)
        f[2] |= 0x80;
    }
  } else if (code > Entree_EIB_boucle_al && code <= Entree_EIB_boucle_ap) {
    // code - Entree_EIB_boucle_al is already the 1-based loop number that Fiche_boucle takes.
    // Codes above Entree_EIB_tarif change nothing.
    Fiche_boucle(c, code - Entree_EIB_boucle_al)[boucle::Etat] |= boucle::Utilisee;
  } else if (code > Entree_EIB_boucle_ap && code <= Entree_EIB_tarif) {
    Fiche_boucle(c, code - Entree_EIB_boucle_ap)[boucle::Etat] |= boucle::Validation_AP;
  }
}

// --- Output variables ---

QString Texte_liste_sortie_EIB(int k) {
  QString t;
  // Each output is numbered within its kind: a text output shows k - Nb_sorties_universelles_EIB +
  // 1, and an analog one also subtracts Nb_sorties_texte_EIB.
  switch (Genre_sortie(k)) {
    case Genre_sortie_EIB::Universelle:
      t = QStringLiteral("Sortie EIB n° %1").arg(k + 1);
      break;
    case Genre_sortie_EIB::Texte:
      t = QStringLiteral("Sortie Texte EIB n° %1").arg(k - Nb_sorties_universelles_EIB + 1);
      break;
    case Genre_sortie_EIB::Analogique:
      t = QStringLiteral("Sortie Analogique EIB n° %1")
              .arg(k - Nb_sorties_universelles_EIB - Nb_sorties_texte_EIB + 1);
      break;
    case Genre_sortie_EIB::Aucune:
      return {};
  }
  const uint8_t* a = Adresse_sortie_EIB(k);
  // A free address ends the text, and no function is added.
  if (Adresse_groupe_libre(a)) return t + QStringLiteral(" : [libre]");
  t += QStringLiteral(" : ") + Texte_adresse_groupe(a);
  const int code = *Fonction_sortie_EIB(k);
  // Code 0 means no function. Analog outputs take their function text from the analog table.
  if (code != 0) {
    const QString f = Genre_sortie(k) == Genre_sortie_EIB::Analogique
                          ? Texte_fonction_analog_EIB(code)
                          : Texte_fonction_sortie_EIB(code);
    t += QStringLiteral(" : ") + f;
  }
  return t;
}

std::optional<Commande_EIB> Regle_commande_EIB(Mode_EIB mode, Choix_EIB on, Choix_EIB off,
                                               int valeur_on, int valeur_off) {
  using C = Choix_EIB;
  // Values are clamped, not wrapped: 300 gives 255, -5 gives 0 and 70000 gives 65535.
  const auto octet = [](int v) { return uint8_t(std::clamp(v, 0, 255)); };
  const auto mot = [](int v) { return std::clamp(v, 0, 65535); };
  switch (mode) {
    // When only one edge is 8 bits, the other edge's slot holds 1 (valeur_1) or 0 (valeur_2).
    case Mode_EIB::Implicite:
      if (on == C::On && off == C::Off) return Commande_EIB{Commande_implicite_on_off, 1, 0};
      if (on == C::Bits_8 && off == C::Off)
        return Commande_EIB{Commande_implicite_8_bits_on, octet(valeur_on), 0};
      if (on == C::On && off == C::Bits_8)
        return Commande_EIB{Commande_implicite_8_bits_off, 1, octet(valeur_off)};
      if (on == C::Bits_8 && off == C::Bits_8)
        return Commande_EIB{Commande_implicite_8_bits, octet(valeur_on), octet(valeur_off)};
      return std::nullopt;
    case Mode_EIB::Sur_ON:
    case Mode_EIB::Sur_OFF: {
      // Only the edge named by the mode is read; the other radio and its value are ignored.
      const bool sur_on = mode == Mode_EIB::Sur_ON;
      const C choix = sur_on ? on : off;
      const int v = sur_on ? valeur_on : valeur_off;
      const uint8_t un_bit = sur_on ? Commande_on_1_bit : Commande_off_1_bit;
      switch (choix) {
        // 1-bit states go in valeur_1: Off 0, On 1, forced Off 2, forced On 3.
        case C::On:
          return Commande_EIB{un_bit, 1, 0};
        case C::Off:
          return Commande_EIB{un_bit, 0, 0};
        case C::On_force:
          return Commande_EIB{un_bit, 3, 0};
        case C::Off_force:
          return Commande_EIB{un_bit, 2, 0};
        case C::Bits_8:
          return Commande_EIB{sur_on ? Commande_on_8_bits : Commande_off_8_bits, 0, octet(v)};
        case C::Bits_16:
          // Big-endian split: 1000 is 0x03E8, stored as 3 and then 232.
          return Commande_EIB{sur_on ? Commande_on_16_bits : Commande_off_16_bits,
                              uint8_t(mot(v) >> 8), uint8_t(mot(v) & 0xFF)};
        case C::Aucun:
        case C::Texte:
          break;
      }
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<Affichage_commande_EIB> Affichage_commande(const uint8_t* fiche) {
  using C = Choix_EIB;
  const int v1 = fiche[Octet_valeur_1];
  const int v2 = fiche[Octet_valeur_2];
  // Inverse of the 1-bit values that Regle_commande_EIB writes. A value of 4 or more shows no
  // radio.
  const auto un_bit = [](int v) {
    constexpr C choix[] = {C::Off, C::On, C::Off_force, C::On_force};
    return v < 4 ? choix[v] : C::Aucun;
  };
  Affichage_commande_EIB a;
  // Implicit types keep mode Implicite. The value of an edge that is not 8 bits is not read.
  switch (fiche[Octet_type_commande]) {
    case Commande_implicite_on_off:
      a.on = C::On;
      a.off = C::Off;
      break;
    case Commande_implicite_8_bits_on:
      a.on = C::Bits_8;
      a.valeur_on = v1;
      a.off = C::Off;
      break;
    case Commande_implicite_8_bits_off:
      a.off = C::Bits_8;
      a.valeur_off = v2;
      a.on = C::On;
      break;
    case Commande_implicite_8_bits:
      a.on = a.off = C::Bits_8;
      a.valeur_on = v1;
      a.valeur_off = v2;
      break;
    default: {
      // Personalised: the lowest bit tells the edge, the rest the size.
      const uint8_t t = fiche[Octet_type_commande];
      const bool sur_off = t & 0x01;
      // choix and valeur alias the fields of the edge named by bit 0. The other edge stays Aucun
      // with value 0.
      C& choix = sur_off ? a.off : a.on;
      int& valeur = sur_off ? a.valeur_off : a.valeur_on;
      a.mode = sur_off ? Mode_EIB::Sur_OFF : Mode_EIB::Sur_ON;
      // Bit 0 is cleared before comparing, so an odd type matches the same case as the ON form and
      // reads as the OFF edge.
      switch (t & ~0x01) {
        case Commande_on_1_bit:
          choix = un_bit(v1);
          break;
        case Commande_on_8_bits:
          choix = C::Bits_8;
          valeur = v2;
          break;
        case Commande_on_16_bits:
          choix = C::Bits_16;
          // Rebuilt from the two bytes: 3 and 232 give 1000.
          valeur = v1 * 256 + v2;
          break;
        default:
          return std::nullopt;
      }
    }
  }
  return a;
}

bool Ecrit_texte_sortie_EIB(uint8_t* texte_envoi, const QString& texte) {
  // Succeeds only when Ecrit_texte_tronque reports Ok.
  return Ecrit_texte_tronque(texte_envoi, Taille_texte_envoi_EIB, texte) == Ecriture_texte::Ok;
}

int Position_temperature_EIB(int p) {
  constexpr int haut_positif = 0x1FFF, bas_negatif = 0x9800, milieu = 0x3C04;
  // For example, 0x2000 is in the gap and not above 0x3C04, so it becomes 0x9800. 0x5000 is above
  // 0x3C04, so it becomes 0x1FFF.
  if (p <= haut_positif || p >= bas_negatif) return p;
  return p <= milieu ? bas_negatif : haut_positif;
}
