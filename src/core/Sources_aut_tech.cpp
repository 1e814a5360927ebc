/*
 * Gathers every table of the configuration image that feeds automation input n, then picks the one
 * source the inputs page shows. Sources_entree_aut fills a Sources_aut_tech from the record, the
 * wired and weather assignments, the EIB variables and the X10 sets. Source_affichee ranks those
 * facts. The channel helpers map a weather channel index to its sensor kind and to its number
 * within that kind.
 */
#include "core/Sources_aut_tech.h"

#include <bit>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Fiche_aut_tech.h"
#include "core/Tables_EIB.h"

namespace {

// Sets of Config_X10 whose bit n - 1 validates input n.
constexpr int X10_cpl_entrees = 4;
constexpr int X10_radio_entrees = 12;

}  // namespace

Sources_aut_tech Sources_entree_aut(int n) {
  const Image_centrale& c = Config_centrale;
  Sources_aut_tech s;
  const uint8_t* fiche = Fiche_aut_tech(c, n);
  // With no record, every field keeps its default.
  if (!fiche) return s;
  for (int p = 0; p < Entrees_filaires; ++p)
    if (c.Affect_entrees[p] == 32 + n) s.entrees |= 1u << p;
  for (int k = 0; k < Canaux_meteo; ++k)
    if (c.Affect_oregon[k] == n) s.canaux = uint16_t(s.canaux | (1u << k));
  s.variable_eib = Variable_entree_EIB(Entree_EIB_aut_tech + n);
  if (s.variable_eib >= 0) s.type_eib = c.Types_entrees_EIB[s.variable_eib];
  s.radio = fiche[aut_tech::Etat] & aut_tech::Detecteur_radio;
  s.x10_cpl = Test_bit32(n - 1, c.Config_X10 + X10_cpl_entrees);
  s.x10_radio = Test_bit32(n - 1, c.Config_X10 + X10_radio_entrees);
  return s;
}

Capteur_meteo Capteur_du_canal(int canal) {
  if (canal < 3) return Capteur_meteo::Thermometre;
  if (canal < 8) return Capteur_meteo::Thermo_hygro;
  if (canal < 13) return Capteur_meteo::Hygrometre;
  if (canal == 13) return Capteur_meteo::UV;
  return canal == 14 ? Capteur_meteo::Anemometre_1 : Capteur_meteo::Anemometre_2;
}

int Numero_capteur(int canal) {
  switch (Capteur_du_canal(canal)) {
    case Capteur_meteo::Thermometre:
      return canal + 1;
    case Capteur_meteo::Thermo_hygro:
      // Channel 5 is the third humidity probe's temperature: 5 - 2 = 3.
      return canal - 2;
    case Capteur_meteo::Hygrometre:
      return canal - 7;
    default:
      return 1;
  }
}

Source_aut_tech Source_affichee(const Sources_aut_tech& s) {
  if (s.radio) return {Genre_source::Radio, -1, 0};
  if (s.variable_eib >= 0) return {Genre_source::EIB, s.variable_eib, s.type_eib};
  // countr_zero gives the lowest set bit. An empty set maps one past the last position, so it
  // never wins the comparison below.
  const int entree = s.entrees ? std::countr_zero(s.entrees) : Entrees_filaires;
  const int canal = s.canaux ? std::countr_zero(s.canaux) : Canaux_meteo;
  // At an equal position the channel wins: channel 2 and entry 2 give Meteo 2. Channel 5 and entry
  // 3 give Analogique 3.
  if (canal < Canaux_meteo && canal <= entree) return {Genre_source::Meteo, canal, 0};
  if (entree < Entrees_analogiques) return {Genre_source::Analogique, entree, 0};
  if (entree < Entrees_filaires)
    return {Genre_source::Tout_ou_rien, entree - Entrees_analogiques, 0};
  return {};
}
