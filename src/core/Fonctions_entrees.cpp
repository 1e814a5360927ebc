/*
 * Translates the stored bytes of the input assignment tables into input function codes and back.
 * It also finds where each temperature probe is wired across the wired, weather radio and EIB/KNX
 * tables.
 */
#include "core/Fonctions_entrees.h"

#include "core/Sources_entrees.h"
#include "core/Tables_EIB.h"

namespace fonction_entree {

// On/off inputs store codes from 74 on minus 9, so there a byte of 65 or more decodes by adding 9.
// For example, function 80 is stored as 71 and 71 reads back as 80. Analog bytes, and lower on/off
// bytes, are the code itself.
int Decode_cablee(int e, uint8_t octet) {
  if (e >= Nb_analogiques && octet >= Premier_code_decale - Decalage_tor)
    return octet + Decalage_tor;
  return octet;
}

uint8_t Code_cablee(int e, int f) {
  if (e >= Nb_analogiques && f >= Premier_code_decale) return uint8_t(f - Decalage_tor);
  return uint8_t(f);
}

int Decode_oregon(uint8_t octet) { return octet ? octet + Aut_tech : 0; }

int Fonction_EIB(int code) {
  if (code > Entree_EIB_sonde_zone && code <= Entree_EIB_sonde_ext) return code;
  if (code > Entree_EIB_aut_tech && code <= Entree_EIB_boucle_al)
    return Aut_tech + code - Entree_EIB_aut_tech;
  if (code > Entree_EIB_boucle_al && code <= Entree_EIB_boucle_ap)
    return Boucle + code - Entree_EIB_boucle_al;
  if (code > Entree_EIB_boucle_ap && code <= Entree_EIB_tarif)
    return Boucle + code - Entree_EIB_boucle_ap;
  if (code > Entree_EIB_tarif && code < Entree_EIB_detresse) return Tarif + code - Entree_EIB_tarif;
  if (code == Entree_EIB_detresse) return Detresse;
  return 0;
}

int Fonction_cablee(const Image_centrale& c, int e) {
  return e >= 0 && e < Nb_cablees ? Decode_cablee(e, c.Affect_entrees[e]) : 0;
}

int Fonction_oregon(const Image_centrale& c, int k) {
  return k >= 0 && k < Nb_canaux_oregon ? Decode_oregon(c.Affect_oregon[k]) : 0;
}

// Probe i is function 65 + i. Analog bytes are compared raw, since they hold the code itself.
// Later sources overwrite earlier ones. Channels 0-2 count as THR 1-3 and channels 3-7 as THGR
// 1-5, so channel index 4 gives THGR 2.
Localisation Localisation_sonde(const Image_centrale& c, int i) {
  Localisation l;
  const int f = Sonde_zone + 1 + i;
  if (i < 0 || f > Sonde_ext) return l;
  for (int e = 0; e < Nb_analogiques; ++e)
    if (c.Affect_entrees[e] == f) {
      l = {Localisation::Analogique, e + 1};
      break;
    }
  constexpr int Nb_thr = 3;
  for (int k = 0; k < Nb_canaux_temperature; ++k)
    if (Fonction_oregon(c, k) == f) {
      l = k < Nb_thr ? Localisation{Localisation::Oregon_THR, k + 1}
                     : Localisation{Localisation::Oregon_THGR_T, k + 1 - Nb_thr};
      break;
    }
  if (const int v = sources::Variable_EIB(c, f); v >= 0) l = {Localisation::EIB, v + 1};
  return l;
}

}  // namespace fonction_entree
