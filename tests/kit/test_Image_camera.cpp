#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <array>
#include <optional>

#include "kit/Image_camera.h"

namespace {

// The widget drawn on a picture filled first with a colour no look uses:
// whatever it does not paint keeps that colour.
QImage Rendu(QWidget* w) {
  QImage i(w->size(), QImage::Format_RGB32);
  i.fill(QColor(1, 254, 3));
  w->render(&i, {}, {}, QWidget::DrawChildren);
  return i;
}

// A still of `taille`: a gradient, so that a picture drawn shifted, cut or
// stretched the wrong way shows.
QPixmap Still(QSize taille) {
  QImage i(taille, QImage::Format_RGB32);
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x)
      i.setPixel(x, y, qRgb(x * 255 / i.width(), y * 255 / i.height(), 90));
  return QPixmap::fromImage(i);
}

// The picture beside a plain label that stretches its contents and fills its
// background, both of the same size, in a window shown.
struct Cote_a_cote {
  QWidget fenetre;
  Image_camera* image = new Image_camera;
  QLabel* temoin = new QLabel;

  Cote_a_cote() {
    auto* l = new QHBoxLayout(&fenetre);
    temoin->setScaledContents(true);
    temoin->setAutoFillBackground(true);
    for (QLabel* x : Deux()) {
      x->setFixedSize(162, 122);
      l->addWidget(x);
    }
    fenetre.show();
  }
  std::array<QLabel*, 2> Deux() const { return {image, temoin}; }
};

}  // namespace

// Without a picture, with one of its contents' size and with one to stretch,
// in every frame it is given: the pixels of a label that fills its background
// and stretches its contents, every pixel painted by the picture itself.
TEST(Image_camera, CommeUnLibelleEtireQuiPeintToutSonFond) {
  Cote_a_cote b;
  const QSize contenu_box(160, 120);
  struct Cas {
    const char* nom;
    int cadre;
    std::optional<QSize> still;  // none: no picture
  };
  const Cas cas[] = {
      {"aucune image, cadre", QFrame::Box, std::nullopt},
      {"image à la taille, cadre", QFrame::Box, contenu_box},
      {"image à étirer, cadre", QFrame::Box, QSize(8, 6)},
      {"image à la taille, creux", QFrame::Panel | QFrame::Sunken, contenu_box},
      {"image à la taille, sans cadre", QFrame::NoFrame, QSize(162, 122)},
      {"image plus grande, sans cadre", QFrame::NoFrame, QSize(400, 300)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    for (QLabel* x : b.Deux()) {
      x->setFrameStyle(c.cadre);
      if (c.still)
        x->setPixmap(Still(*c.still));
      else
        x->clear();
    }
    EXPECT_EQ(Rendu(b.image), Rendu(b.temoin));
  }
}

// What the window shows after a new still repaints the contents only: the
// frame drawn before stays right, also when the frame changed in between.
TEST(Image_camera, UneNouvelleImageLaisseLeCadreMontre) {
  Cote_a_cote b;
  for (QLabel* x : b.Deux()) {
    x->setFrameStyle(QFrame::Box);
    x->setPixmap(Still(QSize(160, 120)));
  }
  const auto montre = [&b](QWidget* w) {
    QCoreApplication::processEvents();
    return b.fenetre.screen()->grabWindow(b.fenetre.winId()).copy(w->geometry()).toImage();
  };
  const QSize tailles[] = {QSize(160, 120), QSize(40, 30)};
  for (int cadre : {int(QFrame::Panel | QFrame::Sunken), int(QFrame::Box)}) {
    for (const QSize& t : tailles) {
      SCOPED_TRACE(t.width());
      for (QLabel* x : b.Deux()) {
        x->setFrameStyle(cadre);
        QCoreApplication::processEvents();
        x->setPixmap(Still(t).transformed(QTransform().rotate(180)));
      }
      EXPECT_EQ(montre(b.image), montre(b.temoin));
    }
  }
}
