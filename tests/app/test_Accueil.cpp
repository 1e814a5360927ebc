// The welcome window keeps only the part of its drawing that is not plain
// background: at any size it shows what a label centring the whole drawing
// showed, and asks the same room.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "app/Accueil.h"
#include "kit/Images.h"

namespace {

const QColor Fond(0xd8, 0xe9, 0xec);

// The whole 640 x 400 drawing as it was kept before: its plain background
// with the picture at its place.
QPixmap Dessin_entier() {
  QPixmap p(640, 400);
  p.fill(Fond);
  QPainter(&p).drawPixmap(66, 102, Image_ressource(QStringLiteral("IMG_ACCUEIL")));
  return p;
}

// The window as it was: a label centring the whole drawing on its background.
std::unique_ptr<QWidget> Fenetre_label() {
  auto w = std::make_unique<QWidget>();
  auto* image = new QLabel(w.get());
  image->setAlignment(Qt::AlignCenter);
  image->setPixmap(Dessin_entier());
  QPalette fond = image->palette();
  fond.setColor(QPalette::Window, Fond);
  image->setPalette(fond);
  image->setAutoFillBackground(true);
  auto* l = new QVBoxLayout(w.get());
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(image);
  return w;
}

TEST(Accueil, MontreLeDessinEntierCentreAToutesLesTailles) {
  TForm_Accueil accueil;
  const auto label = Fenetre_label();
  EXPECT_EQ(accueil.sizeHint(), label->sizeHint());
  EXPECT_EQ(accueil.minimumSizeHint(), label->minimumSizeHint());
  // Wider and narrower than the drawing, odd and even margins.
  for (QSize taille : {QSize(640, 400), QSize(1366, 700), QSize(1001, 777), QSize(641, 401),
                       QSize(500, 300), QSize(599, 351), QSize(300, 150)}) {
    SCOPED_TRACE(testing::Message() << taille.width() << "x" << taille.height());
    accueil.resize(taille);
    label->resize(taille);
    ASSERT_EQ(accueil.grab().toImage().convertToFormat(QImage::Format_RGB32),
              label->grab().toImage().convertToFormat(QImage::Format_RGB32));
  }
}

}  // namespace
