// Connexion button and "Acquérir / Transmettre" of the main window.
#include "core/Main.h"

void TMainForm::ConnexionClick() {}
void TMainForm::Acqurir1Click() { ConnexionClick(); }
