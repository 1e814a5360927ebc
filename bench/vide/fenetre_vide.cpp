// The reference of the start-up bench: an empty Qt Widgets main window,
// started as the program starts its own (maximised), ending after its first
// paint.
#include <QApplication>
#include <QMainWindow>

#include "platform/Premiere_peinture.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow fenetre;
  Fin_apres_premiere_peinture(&fenetre);
  fenetre.showMaximized();
  return app.exec();
}
