#include <QApplication>

#include "core/Demarrage.h"
#include "core/Main.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (Refuse_demarrage()) return 0;
  TMainForm* principale = Cree_fenetres_depart();
  principale->showMaximized();
  int r = app.exec();
  Detruit_fenetres_depart();
  return r;
}
