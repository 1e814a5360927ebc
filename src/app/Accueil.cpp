#include "app/Accueil.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QVBoxLayout>

#include "kit/Images.h"
#include "kit/Pages.h"

TForm_Accueil* Form_Accueil = nullptr;

namespace {

// The welcome drawing is 640 x 400 on a plain background; the picture kept
// is its part that is not plain, from this point of it.
constexpr QSize Taille_dessin(640, 400);
constexpr QPoint Origine_image(66, 102);

// Shows the drawing as a label centres it, its plain margins painted.
class Image_accueil : public QWidget {
 public:
  using QWidget::QWidget;
  QSize sizeHint() const override { return Taille_dessin; }
  QSize minimumSizeHint() const override { return Taille_dessin; }

 protected:
  void paintEvent(QPaintEvent*) override {
    const QRect dessin =
        QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, Taille_dessin, rect());
    QPainter(this).drawImage(dessin.topLeft() + Origine_image, image_);
  }

 private:
  // Kept in the program as pixels: drawn from there, never copied.
  const QImage image_ = Image_ressource_lue(QStringLiteral("IMG_ACCUEIL"));
};

}  // namespace

TForm_Accueil::TForm_Accueil(QWidget* parent) : QWidget(parent) {
  setObjectName("Form_Accueil");
  setWindowTitle(QStringLiteral("Bienvenue"));
  auto* image = new Image_accueil(this);
  image->setObjectName("Image_accueil");
  // The drawing's plain background around the picture (a palette: a style
  // sheet would bring the style sheet machinery to start-up for one colour).
  QPalette fond = image->palette();
  fond.setColor(QPalette::Window, QColor(0xd8, 0xe9, 0xec));
  image->setPalette(fond);
  image->setAutoFillBackground(true);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(image);
  Page_active = Id_accueil;
  Form_Accueil = this;
}

TForm_Accueil::~TForm_Accueil() {
  if (Form_Accueil == this) Form_Accueil = nullptr;
}

void TForm_Accueil::Maximise() {
  auto* cadre = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (!cadre) {
    showMaximized();
    return;
  }
  cadre->showMaximized();
  // In front and active, so that choosing another window brings it back.
  if (QMdiArea* zone = cadre->mdiArea()) zone->setActiveSubWindow(cadre);
  cadre->raise();
}

void TForm_Accueil::closeEvent(QCloseEvent* e) {
  if (Page_active == Id_accueil) Page_active = 0;
  if (Form_Accueil == this) Form_Accueil = nullptr;
  QWidget::closeEvent(e);
}
