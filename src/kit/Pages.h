// Globals of the page framework: the one open page, the live view in use,
// the camera flags and the help topic of the last page created.
#pragma once

#include <QString>
#include <cstdint>

#include "core/Droits.h"

class QWidget;

extern uint8_t Page_active;  // id of the open page, 0 none
extern QString Id_aide;      // help topic of the page last created
// The live view that the live-state blocks go to.
enum class Mode_affichage_t : int {
  Exploitation = 8,  // the supervision window
  Ecrans_perso = 9,  // the photo screens
  Dessins = 10,      // the drawings
};

extern Mode_affichage_t Mode_affichage;
extern int Camera_active[7];     // 1 still requests allowed, 0 stopped
extern int Ecran_perso_courant;  // photo screen shown, -1 none

constexpr uint8_t Id_accueil = 26;

// Closes the page whose id is in Page_active (through its normal close), then
// maximises the welcome window and sets Page_active to 0. Ids 0, 15 and 26
// close nothing.
void Ferme_page_active();

// The window that carries page `id` (its MDI sub-window or the page itself);
// nullptr removes it. Pages declare themselves when created.
void Declare_fenetre_page(int id, QWidget* fenetre);
QWidget* Fenetre_page(int id);

// Start state (tests), rights and typed code included.
void Reinitialise_pages();

// Writes "page_perso.log" whole; a failure is shown (the previous file
// stays whole) and gives false.
bool Sauve_ecrans_perso(QWidget* parent = nullptr);
// At exit: the photo screens are saved when one was opened or created
// (Ecran_perso_courant not -1), even with the gallery closed.
void Sauve_ecran_perso_courant();
