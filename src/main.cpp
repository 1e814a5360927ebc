#include <QApplication>
#include <csignal>

#include "app/Demarrage.h"
#include "app/Main.h"
#include "link/Liaison_modem.h"
#include "platform/Langue.h"
#include "platform/Polices.h"
#include "platform/Premiere_peinture.h"

int main(int argc, char* argv[]) {
  // A limit on file size (ulimit -f) fails the write past it with EFBIG, as
  // a full disk does, instead of ending the program with unsaved edits.
  std::signal(SIGXFSZ, SIG_IGN);
  Lance_chargement_polices();
  QApplication app(argc, argv);
  Installe_francais();
  if (Refuse_demarrage()) return 0;
  Installe_modem_telephonique();
  TMainForm* principale = Cree_fenetres_depart();
  Fin_apres_premiere_peinture(principale);
  principale->showMaximized();
  int r = app.exec();
  Detruit_fenetres_depart();
  return r;
}
