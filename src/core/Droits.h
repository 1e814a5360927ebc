// Users of the program and the rights in force: the ten users and the
// unidentified user of Profils_utilisateurs, the typed code, the factory code
// setting, and which tabs of the two page menus the rights allow.
#pragma once

#include <QString>
#include <cstdint>

// Places in Profils_utilisateurs of Config_centrale.
constexpr int Noms_profils = 0;      // 10 Libelle
constexpr int Codes_profils = 130;   // 10 Code_5_chiffres
constexpr int Droits_profils = 160;  // 10 Fiche_droits
constexpr int Droits_inconnu = 230;  // Fiche_droits of the unidentified user
constexpr int Nb_utilisateurs = 10;
constexpr int Taille_fiche_droits = 7;

// Name slot (13 bytes), code (3 bytes) of user i + 1, i = 0..9.
uint8_t* Nom_utilisateur(int i);
uint8_t* Code_utilisateur(int i);
// Rights record of user i + 1 (i = 0..9), or of the unidentified user (i = 10).
uint8_t* Fiche_droits(int i);

#pragma pack(push, 1)
struct Droits {
  uint8_t Droit_filtrage;          // 0x80: may open the profiles dialog
  uint8_t Droit_transmission;      // 0x40: may transmit
  uint8_t Droits_installation[2];  // installation tabs 0-15, big-endian
  uint8_t Droits_utilisation[2];   // user tabs 0-7, 8 edit screens, 9 screen tabs
  uint8_t Droits_exploitation[2];  // supervision items 0-9
};
#pragma pack(pop)
static_assert(sizeof(Droits) == 8);

extern Droits Droits_courants;
// Code last typed in the code dialog, a Code_5_chiffres; 00000 means none.
extern uint8_t Code_saisi[3];
// 1 while the typed code is the factory code.
extern uint8_t Code_usine_saisi;

// The factory code, a setting: the environment variable BRIVANE_CODE_USINE,
// else the first line of "code_usine.cfg" in the start directory, else
// 40271. A value that is not five digits, or is 00000, is ignored.
void Code_usine(uint8_t code[3]);

// Who the typed code identifies.
struct Identification {
  enum Genre { Usine, Inconnu, Utilisateur } genre = Inconnu;
  int numero = 0;  // user 1-10 when genre is Utilisateur
};

// Bit 0: the installation menu, bit 1: the user menu, were opened once with
// the current rights (their first tab is then chosen for the user).
extern uint8_t Menus_initialises;

// Loads the unidentified user's rights into Droits_courants without applying
// them: Droit_filtrage takes byte 0 whole, the installation and user masks
// bytes 1-4; transmission and supervision rights stay as they were. Clears
// Menus_initialises.
void Charge_droits_defaut();

// Matches Code_saisi against the factory code and users 1 to 10 (the last
// match wins), fills Droits_courants and Code_usine_saisi. Touches no window.
Identification Identifie_utilisateur();

// How Applique_droits announces the factory code in force ("Code usine
// utilisé : accès complet au paramètrage").
enum class Annonce_usine {
  Aucune,     // "&Nouveau": the rights of a new image, nothing typed or read
  Immediate,  // the code typed, a file opened
  // The end of an acquisition: the box would hold the link, so it waits
  // until the connection dialog has closed (Annonce_usine_differee).
  Apres_liaison,
};

// Identifie_utilisateur, then applies the rights to the main window (menu
// buttons, tabs, "F&iltrage", Nom_util, Changer_util), to the photo-screen
// gallery and to the supervision window, and announces the factory code in
// force as `annonce` says.
void Applique_droits(Annonce_usine annonce = Annonce_usine::Aucune);
// The announcement an acquisition left for later, shown once, when the
// factory code is still in force.
void Annonce_usine_differee();
// Set while such an announcement waits.
extern uint8_t Annonce_usine_due;

// Whether the rights in force allow tab n of the installation menu (0-15)
// or of the user menu (0-10). Any other n is refused.
bool Onglet_installation_autorise(int n);
bool Onglet_utilisation_autorise(int n);
// Item 8 of the user rights: may create and change the photo screens and the
// floor plans.
bool Droit_ecrans();

// Start state (tests).
void Reinitialise_droits();
