// The reference of the start-up bench: an empty Qt Widgets main window,
// started as the program starts its own (maximised), ending after its first
// paint. Its content asks for the whole screen, as the program's does: where
// maximising does nothing (X11 without a window manager, as under Xvfb), both
// windows then get the size Qt gives such a window (two thirds of the
// screen), not a program window of 1280 x 720 beside an empty one of 200 x
// 100.
// With the argument "texte", the window also shows one line of text: the
// least any window with text pays (the system's fonts read, one font loaded,
// one line laid out and drawn), which the empty window never does.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <cstring>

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
  auto* contenu = new Contenu(&fenetre);
  fenetre.setCentralWidget(contenu);
  if (argc > 1 && std::strcmp(argv[1], "texte") == 0)
    (new QLabel(QStringLiteral("Fenêtre vide"), contenu))->move(8, 8);
  Fin_apres_premiere_peinture(&fenetre);
  fenetre.showMaximized();
  return app.exec();
}
