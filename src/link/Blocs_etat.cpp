/*
 * Stocke copies each received live-state block into Etat_liaison, and every accessor rereads
 * bytes, bit pairs or numbered items from those copies on each call. Values therefore change only
 * when a new block is stored. Item numbers out of range are caught by Dans and read as 0 or false.
 * The four trailing bytes of block 5 are decoded into separate fields.
 */
#include "link/Blocs_etat.h"

#include <cstring>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Noms_points.h"
#include "link/Etat_liaison.h"

namespace blocs {

namespace {

const uint8_t* B1() { return Etat_liaison.Bloc_etat_1; }
const uint8_t* B4() { return Etat_liaison.Bloc_etat_4; }
const uint8_t* B5() { return Etat_liaison.Bloc_etat_5; }

bool Dans(int n, int max) { return n >= 1 && n <= max; }

// Item n (from 1) of a big-endian set of `octets` bytes.
bool Item(const uint8_t* set, int octets, int n) {
  if (!Dans(n, octets * 8)) return false;
  // Bytes run backward from the end of the set: item 1 is bit 0 of the last byte. Example with 6
  // bytes and n = 10: byte 6-1-1 = 4, bit 9 % 8 = 1.
  return (set[octets - 1 - (n - 1) / 8] >> ((n - 1) % 8)) & 1;
}

// Byte 16 is the high byte of the outside measurement word; its upper bits carry the season and
// the threshold flags read below.
uint8_t Haut_ext() { return B1()[16]; }

}  // namespace

bool Stocke(int b, const uint8_t* donnees, int longueur) {
  if (!Dans(b, 5) || donnees == nullptr) return false;
  // Block 5 needs 29 data bytes because bytes 25 to 28 are decoded below, although only
  // Taille_bloc[5] = 25 bytes are copied.
  const int besoin = b == 5 ? Donnees_bloc_5 : Taille_bloc[b];
  if (longueur < besoin) return false;
  uint8_t* cible[6] = {nullptr,
                       Etat_liaison.Bloc_etat_1,
                       Etat_liaison.Bloc_etat_2,
                       Etat_liaison.Bloc_etat_3,
                       Etat_liaison.Bloc_etat_4,
                       Etat_liaison.Bloc_etat_5};
  std::memcpy(cible[b], donnees, Taille_bloc[b]);
  if (b == 5) {
    // The top six bits of byte 25 are the UV index; its low two bits head a 10-bit wind speed with
    // byte 26. Example: 0x0D, 0x2C give UV 3 and speed 256 + 44 = 300.
    Etat_liaison.Indice_uv = donnees[25] >> 2;
    Etat_liaison.Vitesse_vent = ((donnees[25] & 3) << 8) | donnees[26];
    Etat_liaison.Direction_vent = donnees[27];
    Etat_liaison.Num_peripherique = donnees[28];
  }
  return true;
}

// --- Block 1 ---

int Mesure_zone(int n) { return Dans(n, 8) ? Valeur_mot(B1() + 2 * (n - 1)) : 0; }
// Zone n's word starts at byte 2(n-1); its high byte holds the flags, while Valeur_mot reads only
// its low two bits.
uint8_t Drapeaux_zone(int n) { return Dans(n, 8) ? B1()[2 * (n - 1)] : 0; }
bool Vanne_3_voies() { return Config_centrale.Regulation_vanne[0] & 0x80; }
int Temperature_zone(int n) {
  const int v = Mesure_zone(n);
  // Only zone 8 with the valve option is shifted by 440 raw units; every other case returns the
  // measurement as is.
  return n == 8 && Vanne_3_voies() ? v + 440 : v;
}
bool Zone_anti_gaspi(int n) { return Drapeaux_zone(n) & 0x04; }
bool Zone_sortie_active(int n) { return Drapeaux_zone(n) & 0x08; }
bool Zone_seuil_haut(int n) { return Drapeaux_zone(n) & 0x10; }
bool Zone_seuil_bas(int n) { return Drapeaux_zone(n) & 0x20; }
int Niveau_regulation(int n) { return Drapeaux_zone(n) >> 6; }
int Mesure_exterieure() { return Valeur_mot(B1() + 16); }
int Saison() { return (Haut_ext() >> 2) & 3; }
bool Exterieur_seuil_haut() { return Haut_ext() & 0x10; }
bool Exterieur_seuil_bas() { return Haut_ext() & 0x20; }
bool Cellule_seuil_2() { return Haut_ext() & 0x40; }
bool Cellule_seuil_1() { return Haut_ext() & 0x80; }
// Heater h takes two bits of byte 18, heater 1 the top pair: h = 1 shifts by 6, h = 4 by 0.
int Etat_cumulus(int h) { return Dans(h, 4) ? (B1()[18] >> (2 * (4 - h))) & 3 : 0; }
uint8_t Etats_energie() { return B1()[19]; }
bool Tarif_1_present() { return Etats_energie() & 0x80; }
bool Tarif_2_present() { return Etats_energie() & 0x40; }
bool Vanne_ouverture() { return Etats_energie() & 0x20; }
bool Vanne_fermeture() { return Etats_energie() & 0x10; }
bool Secteur_present() { return Etats_energie() & 0x08; }
bool Delestage_depasse() { return Etats_energie() & 0x04; }
int Courant_consomme() { return B1()[20]; }
// Zone states fill bytes 21 to 28, one per zone, between the current byte 20 and the shed set at
// byte 29.
uint8_t Etat_zone(int n) { return Dans(n, 8) ? B1()[20 + n] : 0; }
int Mode_zone(int n) { return Etat_zone(n) & 7; }
int Cycle_zone(int n) { return (Etat_zone(n) >> 3) & 7; }
bool Zone_delestee(int n) { return Item(B1() + 29, 1, n); }
int Niveau_cellule() { return B1()[30]; }
int Tension_batterie_brute() { return B1()[31]; }
// Example: raw 216 gives 216 × 16 / 270 = 12.8 V.
double Tension_batterie() { return Tension_batterie_brute() * 16.0 / 270.0; }

// --- Blocks 2 and 3 ---

int Valeur_entree(int k) { return Dans(k, 32) ? Valeur_mot(Valeurs_entrees() + 2 * (k - 1)) : 0; }
uint8_t Octet_haut_entree(int k) { return Dans(k, 32) ? Valeurs_entrees()[2 * (k - 1)] : 0; }
uint8_t Octet_bas_entree(int k) { return Dans(k, 32) ? Valeurs_entrees()[2 * (k - 1) + 1] : 0; }
bool Seuil_entree(int k) { return Octet_haut_entree(k) & 0x80; }

// --- Block 4 ---

uint8_t Etat_systeme() { return B4()[0]; }
uint8_t Programmes_non_traites() { return Etat_systeme() & 7; }
bool AP_centrale_ouverte() { return Etat_systeme() & 0x08; }
bool Validite_49_96() { return Etat_systeme() & 0x80; }
int Scenario_en_cours() { return B4()[1]; }
void Efface_scenario_en_cours() { Etat_liaison.Bloc_etat_4[1] = 0; }
// The 48 bits of bytes 2 to 7 are users 1 to 48 of the validity set.
bool Utilisateur_valide(int n) { return Item(B4() + 2, 6, n); }
bool Boucle_ouverte(int n) { return Item(B4() + 8, 4, n); }
bool Boucle_ejectee(int n) { return Item(B4() + 12, 4, n); }
bool Boucle_ap_ouverte(int n) { return Item(B4() + 16, 4, n); }
bool Boucle_ap_cc(int n) { return Item(B4() + 20, 4, n); }
bool AP_unite_deportee(int u) { return Item(B4() + 24, 1, u); }
bool Groupe_en_surveillance(int g) { return Item(B4() + 25, 1, g); }
bool Gache_active(int g) { return Item(B4() + 26, 1, g); }
sources::Etat_boucle Etat_boucle(int n) {
  return {Boucle_ouverte(n), Boucle_ejectee(n), Boucle_ap_ouverte(n), Boucle_ap_cc(n)};
}

// --- Block 5 ---

int Etat_sortie(int n) {
  // Four 2-bit output states per byte, counted from byte 11 backward, with output 1 in the low
  // pair of byte 11. Example: n = 6 reads byte 10, bits 3-2.
  return Dans(n, 48) ? (B5()[11 - (n - 1) / 4] >> (2 * ((n - 1) % 4))) & 3 : 0;
}
// Bit 0 is on/off, so both 1 (Auto ON) and 3 (Forcée ON) count as active.
bool Sortie_active(int n) { return Etat_sortie(n) & 1; }
bool Sortie_delestee(int n) { return Item(B5() + 12, 6, n); }
bool Unite_presente(int u) { return Item(B5() + 18, 1, u); }
int Nb_alarmes() { return B5()[20]; }
int Dernier_code_util() { return B5()[21]; }
int Dernier_badge() { return Dernier_badge_bloc_5(); }
uint8_t Derniere_radio() { return B5()[23]; }
int Source_radio() { return Derniere_radio() & 0x0F; }
int Commande_x10_recue() { return (Derniere_radio() >> 4) & 7; }
bool X10_par_radio() { return Derniere_radio() & 0x80; }
uint8_t Adresse_x10() { return B5()[24]; }
// These four come from the fields Stocke decoded, since their bytes lie beyond the 25 stored.
int Indice_uv() { return Etat_liaison.Indice_uv; }
int Vitesse_vent() { return Etat_liaison.Vitesse_vent; }
int Direction_vent() { return Etat_liaison.Direction_vent; }
int Num_peripherique() { return Etat_liaison.Num_peripherique; }

QString Texte_source_radio() {
  return Texte_source_radio(Derniere_radio(), Adresse_x10(), uint8_t(Num_peripherique()));
}

QString Texte_source_radio(uint8_t derniere_radio, uint8_t adresse_x10, uint8_t num) {
  // Only the low nibble chooses the source; the X10 case also reads bit 7 and bits 6-4 for the
  // channel and the command.
  switch (derniere_radio & 0x0F) {
    case 0:
      return {};
    case 1:
      return QStringLiteral("TALVEN");
    case 2:
      return num ? QStringLiteral("KUPO %1").arg(num) : QStringLiteral("KUPO");
    case 3:
      return num ? QStringLiteral("DETRESSE %1").arg(num + 1) : QStringLiteral("DETRESSE");
    case 4: {
      QString t =
          derniere_radio & 0x80 ? QStringLiteral("X10 Radio : ") : QStringLiteral("X10 CP : ");
      // The high nibble of the address gives the house and the low nibble the unit, each converted
      // by its own helper.
      t += X10_vers_house(adresse_x10 >> 4);
      t += QString::number(X10_vers_adresse(adresse_x10 & 0x0F));
      switch ((derniere_radio >> 4) & 7) {
        case 0:
          t += QStringLiteral(" OFF ");
          break;
        case 1:
          t += QStringLiteral(" ON ");
          break;
        case 2:
          t += QStringLiteral(" BRIGHT ");
          break;
        case 4:
          t += QStringLiteral(" DIM ");
          break;
        default:
          break;
      }
      return t;
    }
    case 5:
      return QStringLiteral("OREGON THR-128");
    case 6:
      // Numbers 1 to 32 show as Vol1 to Vol32 and 33 to 47 as Tech1 to Tech15; any other number
      // gives the bare name.
      if (num >= 1 && num <= 32) return QStringLiteral("PELSO Vol%1").arg(num);
      if (num >= 33 && num <= 47) return QStringLiteral("PELSO Tech%1").arg(num - 32);
      return QStringLiteral("PELSO");
    case 7:
      return QStringLiteral("OREGON PISCINE");
    case 8:
      return QStringLiteral("OREGON T/H 3 CAN");
    case 9:
      return QStringLiteral("OREGON UV");
    case 10:
      return QStringLiteral("OREGON PLUIE");
    case 11:
      return QStringLiteral("OREGON T/H 5 CAN");
    case 12:
      return QStringLiteral("OREGON ANEMOMETRE");
    default:
      return QStringLiteral("RADIO INCONNUE");
  }
}

}  // namespace blocs
