// Live-state blocks 1 to 5 as stored in Etat_liaison: one accessor per field.
// Items are numbered from 1; an item out of range reads as 0 / false.
#pragma once

#include <QString>
#include <cstdint>

#include "core/Sources_entrees.h"

namespace blocs {

// Stored size of each block (index 1 to 5), and the data length of the
// block-5 answer, whose last four bytes are decoded apart.
constexpr int Taille_bloc[6] = {0, 32, 32, 32, 27, 25};
constexpr int Donnees_bloc_5 = 29;

// Stores the data bytes of a live-state answer of sub-code b (1 to 5):
// overwrites the block whole and, for block 5, decodes Indice_uv,
// Vitesse_vent, Direction_vent and Num_peripherique. Refuses (false, nothing
// written) a sub-code out of range or fewer data bytes than the block needs.
bool Stocke(int b, const uint8_t* donnees, int longueur);

// Measurement word (high byte first): bits 1-0 of the high byte then the low
// byte, 0 to 1023; the other high bits are flags.
inline int Valeur_mot(const uint8_t* mot) { return ((mot[0] & 3) << 8) | mot[1]; }

// --- Block 1: energy and system ---
int Mesure_zone(int n);        // 0-1023
uint8_t Drapeaux_zone(int n);  // high byte of the zone word
int Temperature_zone(int n);   // raw temperature; zone 8 + 440 with the valve option
bool Vanne_3_voies();          // valve option of the configuration (zone 8)
bool Zone_anti_gaspi(int n);
bool Zone_sortie_active(int n);
bool Zone_seuil_haut(int n);
bool Zone_seuil_bas(int n);
int Niveau_regulation(int n);  // 0 none, 1 absence, 2 presence, 3 comfort
int Mesure_exterieure();       // raw temperature
int Saison();                  // 0 none, 1 winter, 2 summer, 3 frost-free
bool Exterieur_seuil_haut();
bool Exterieur_seuil_bas();
bool Cellule_seuil_1();
bool Cellule_seuil_2();
int Etat_cumulus(int h);  // 0 off, 1 on, 2 off and shed, 3 on by derogation
uint8_t Etats_energie();
bool Tarif_1_present();
bool Tarif_2_present();
bool Vanne_ouverture();
bool Vanne_fermeture();
bool Secteur_present();
bool Delestage_depasse();
int Courant_consomme();  // half-amperes
uint8_t Etat_zone(int n);
int Mode_zone(int n);   // bits 0-2
int Cycle_zone(int n);  // bits 3-5: cycle number - 1
bool Zone_delestee(int n);
int Niveau_cellule();  // 0 daylight .. 255 night
int Tension_batterie_brute();
double Tension_batterie();  // volts: raw x 16 / 270

// --- Blocks 2 and 3: automation inputs 1-32 ---
int Valeur_entree(int k);  // 0-1023
uint8_t Octet_haut_entree(int k);
uint8_t Octet_bas_entree(int k);  // UV index of a radio UV probe
bool Seuil_entree(int k);

// --- Block 4: programmes, scenario, validity, loops and groups ---
uint8_t Etat_systeme();
uint8_t Programmes_non_traites();  // bits 0-2 of Etat_systeme
bool AP_centrale_ouverte();
bool Validite_49_96();    // the validity set covers users 49-96
int Scenario_en_cours();  // 0 none
// The scenario in progress was taken by a view: none until block 4 again.
void Efface_scenario_en_cours();
bool Utilisateur_valide(int n);  // item 1-48 of the validity set
bool Boucle_ouverte(int n);
bool Boucle_ejectee(int n);
bool Boucle_ap_ouverte(int n);
bool Boucle_ap_cc(int n);
bool AP_unite_deportee(int u);
bool Groupe_en_surveillance(int g);
bool Gache_active(int g);
// Open, bypassed, tamper open and tamper short-circuited bits of loop n.
sources::Etat_boucle Etat_boucle(int n);

// --- Block 5: outputs, units, alarms, last code, badge and reception ---
int Etat_sortie(int n);  // 0 Auto OFF, 1 Auto ON, 2 Forcée OFF, 3 Forcée ON
bool Sortie_active(int n);
bool Sortie_delestee(int n);
bool Unite_presente(int u);
int Nb_alarmes();
int Dernier_code_util();  // 0 none
int Dernier_badge();      // 0 none
uint8_t Derniere_radio();
int Source_radio();        // bits 0-3
int Commande_x10_recue();  // bits 4-6
bool X10_par_radio();      // bit 7
uint8_t Adresse_x10();
int Indice_uv();
int Vitesse_vent();    // tenths of m/s
int Direction_vent();  // steps of 2 degrees
int Num_peripherique();

// Text of the last radio or power-line reception; empty for source 0.
QString Texte_source_radio();
QString Texte_source_radio(uint8_t derniere_radio, uint8_t adresse_x10, uint8_t num_peripherique);

}  // namespace blocs
