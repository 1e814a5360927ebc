// Settings, customer data and About dialogs of the main window.
#include "core/Main.h"

void TMainForm::CoordonneClient1Click() {}
void TMainForm::Zorvantel1Click() {}
void TMainForm::Utiliserlaide1Click() {}
void TMainForm::Apropos1Click() {}
