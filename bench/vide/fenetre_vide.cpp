// The reference of the start-up bench: an empty Qt Widgets main window,
// started as the program starts its own (maximised), ending after its first
// paint. Its content asks for the whole screen, as the program's does: where
// maximising does nothing (X11 without a window manager, as under Xvfb), both
// windows then get the size Qt gives such a window (two thirds of the
// screen), not a program window of 1280 x 720 beside an empty one of 200 x
// 100.
#include <QApplication>
#include <QMainWindow>
#include <QScreen>

#include "platform/Premiere_peinture.h"

namespace {

class Contenu : public QWidget {
 public:
  using QWidget::QWidget;
  QSize sizeHint() const override { return screen()->availableSize(); }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow fenetre;
  fenetre.setCentralWidget(new Contenu(&fenetre));
  Fin_apres_premiere_peinture(&fenetre);
  fenetre.showMaximized();
  return app.exec();
}
