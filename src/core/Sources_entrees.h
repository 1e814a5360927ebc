// Where the automation and technical inputs and the surveillance loops take
// their state from, found in the assignment tables of the configuration: the
// wired inputs of the central unit (Affect_entrees), the radio weather
// channels (Affect_oregon), the EIB/KNX input variables, the X10 validity
// sets and the radio bits of the records. The facts are shared; each display
// keeps its own order of search where they differ.
#pragma once

#include <QString>
#include <cstdint>

#include "core/Image_centrale.h"

namespace sources {

constexpr int Nb_entrees_aut_tech = 32;
constexpr int Nb_boucles = 32;
constexpr int Nb_entrees_cablees = 18;  // 8 analog, then 10 on/off
constexpr int Nb_entrees_analogiques = 8;
constexpr int Nb_canaux_oregon = 16;
// An entry of Affect_entrees holding this + n carries automation input n.
constexpr int Base_entree_aut_tech = 32;

// --- EIB/KNX input variables ---

enum class Occurrence { Premiere, Derniere };
// The input variable (0-95) whose function code is `code` (Entree_EIB_...
// of Tables_EIB.h), the first or the last one; -1 when none.
int Variable_EIB(const Image_centrale& c, int code, Occurrence o = Occurrence::Premiere);
// Data type (Type_EIB_...) of variable v (0-95); 0 for v out of range.
int Type_variable_EIB(const Image_centrale& c, int v);

// --- Wired inputs and radio weather channels ---

// Kinds of radio weather channel, by channel index 0-15.
enum class Canal { THR, THGR_T, THGR_H, UV, Vent_1, Vent_2 };
Canal Genre_canal(int index);

// The entry 0-17 of Affect_entrees that holds `valeur`, from `depuis` on;
// -1 when none.
int Entree_cablee(const Image_centrale& c, int valeur, int depuis = 0);
// Which table is searched first at each position of the scan.
enum class Priorite { Entree_d_abord, Canal_d_abord };
struct Source_physique {
  enum Genre { Aucune, Analogique, Tor, Oregon } genre = Aucune;
  int index = -1;  // entry 0-17 of Affect_entrees, or channel 0-15
};
// First physical source of automation input n (1-32): positions 0 to 17,
// each testing entry p of Affect_entrees and channel p of Affect_oregon in
// the order given.
Source_physique Source_physique_entree(const Image_centrale& c, int n, Priorite p);

// Bit n-1 of the X10 validity sets of the automation inputs.
bool Entree_X10_cpl(const Image_centrale& c, int n);
bool Entree_X10_radio(const Image_centrale& c, int n);
// The Fiche_aut_tech of input n (18 bytes); nullptr outside 1-32.
const uint8_t* Fiche_aut_tech(const Image_centrale& c, int n);

// --- Classification of an automation input for the live displays ---

struct Classe_entree {
  bool affectee = false;
  Source_physique physique;  // entry first at each position
  int variable_bus = -1;     // first EIB variable 0-95 driving it, -1 none
  int type_bus = 0;          // its data type
  bool radio = false;        // PELSO radio detector (byte 0 bit 6)
  bool x10_cpl = false;
  bool x10_radio = false;
  bool technique = false;         // technical measuring scale (byte 2 bit 7)
  bool alarme_technique = false;  // declared as a technical alarm (byte 2 bit 5)

  bool analogique() const { return physique.genre == Source_physique::Analogique; }
  bool tor() const { return physique.genre == Source_physique::Tor; }
  bool canal(Canal k) const {
    return physique.genre == Source_physique::Oregon && Genre_canal(physique.index) == k;
  }
  bool temperature_oregon() const { return canal(Canal::THR) || canal(Canal::THGR_T); }
  bool humidite() const { return canal(Canal::THGR_H); }
  bool uv() const { return canal(Canal::UV); }
  bool vent_1() const { return canal(Canal::Vent_1); }
  bool vent_2() const { return canal(Canal::Vent_2); }
  bool bus() const { return variable_bus >= 0; }
};
// Input n (1-32); an input out of range is not assigned. Only the central
// unit's own tables are read.
Classe_entree Classe_entree_aut_tech(const Image_centrale& c, int n);
// "UC : Entrée analogique 3", "Entrée Oregon : THR 1", "Entrée EIB n°7",
// "Radio Pelso"..., then " Radio X10" and " CP X10"; "Entrée non affectée".
QString Texte_source_entree(const Classe_entree& e);

// How a live measurement word of the input is shown: value panel, gauge and
// threshold LED. Members marked "kept" leave the control as it was.
struct Affichage_entree {
  enum Cas { Non_affectee, Uv, Bus, Vent, Echelle_technique, Autre } cas = Non_affectee;
  bool valeur_visible = false;
  bool texte_change = false;  // kept when false
  QString texte;
  bool fond_change = false;  // kept when false
  uint32_t fond = 0;         // Windows colour 0x00BBGGRR
  bool jauge_visible = false;
  bool jauge_reglee = false;  // kept when false
  int jauge_max = 1023;
  int jauge_position = 0;  // may lie beyond the maximum: the gauge shows it full
  bool seuil = false;      // high-byte bit 7: threshold reached
};
Affichage_entree Affiche_entree(const Classe_entree& e, uint8_t haut, uint8_t bas);

// --- Loops ---

// What the configuration says of loop n (1-32) for the live displays.
struct Classe_boucle {
  bool existe = false;  // Boucles_EIB bit, an EIB variable, a wired entry, or radio
  bool radio = false;
  int groupe = 0;           // 1-8, 0 none
  bool ap_validee = false;  // byte 0 bit 4
  bool ap_cablee = false;   // byte 0 bit 5: double balancing, or enrolled radio detector
  bool ap_bus = false;      // tamper carried over the bus
  bool source_bus = false;  // the Boucles_EIB bit
  // "UC : Entrée EIB n°5", "UC : Entrée analogique 1", "UC : Entrée TOR 10",
  // "Détecteur radio"; empty for a loop known only from its Boucles_EIB bit.
  QString source;
};
Classe_boucle Classe_boucle_surveillance(const Image_centrale& c, int n);

// Pictures of a loop, the same for both tabs; each tab has its own family.
enum class Image_boucle { Non, On, Off, Eject_on, Eject_off, Ap_cc };
struct Etat_boucle {
  bool ouverte = false, ejectee = false, ap_ouverte = false, ap_cc = false;
};
struct Vue_boucle {
  Image_boucle etat = Image_boucle::Non;  // in the group's column / state picture
  Image_boucle autoprotection = Image_boucle::Non;
};
// A loop with a group shows its state, and a short-circuited tamper of a loop
// that is not bypassed also in its state picture; a loop without group shows
// Non there.
Vue_boucle Vue_de_boucle(const Classe_boucle& b, const Etat_boucle& e);
// "IMG_BC_..." (General tab) and "IMG_BC_SURV_..." (Surveillance tab).
const char* Image_generale(Image_boucle i);
const char* Image_surveillance(Image_boucle i);

}  // namespace sources
