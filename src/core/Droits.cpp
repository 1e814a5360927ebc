#include "core/Droits.h"

#include "core/Pages.h"

void Charge_droits_defaut() { Menus_initialises = 0; }
