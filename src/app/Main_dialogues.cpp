// Settings, customer data and About dialogs of the main window: each is
// created when its menu item is chosen, shown modally and freed on closing.
#include "app/A_propos.h"
#include "app/Coord_Client.h"
#include "app/Main.h"
#include "app/Param_Aide.h"
#include "app/Param_Comm.h"
#include "platform/Dialogues.h"

void TMainForm::CoordonneClient1Click() {
  TForm_Coord_Client d(this);
  dialogues::Execute(d);
}

void TMainForm::Zorvantel1Click() {
  TForm_Param_Comm d(this);
  dialogues::Execute(d);
}

void TMainForm::Utiliserlaide1Click() {
  TForm_Param_Aide d(this);
  dialogues::Execute(d);
}

void TMainForm::Apropos1Click() {
  TForm_A_propos d(this);
  dialogues::Execute(d);
}
