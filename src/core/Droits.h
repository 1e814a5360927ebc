// Users and rights of the program.
#pragma once

// Loads the rights of a user without code from the image.
void Charge_droits_defaut();
