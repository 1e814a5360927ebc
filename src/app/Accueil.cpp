#include "app/Accueil.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QVBoxLayout>

#include "kit/Images.h"
#include "kit/Pages.h"

TForm_Accueil* Form_Accueil = nullptr;

TForm_Accueil::TForm_Accueil(QWidget* parent) : QWidget(parent) {
  setObjectName("Form_Accueil");
  setWindowTitle(QStringLiteral("Bienvenue"));
  auto* image = new QLabel(this);
  image->setObjectName("Image_accueil");
  image->setAlignment(Qt::AlignCenter);
  image->setPixmap(Image_ressource(QStringLiteral("IMG_ACCUEIL")));
  // The picture's own background around it (a palette: a style sheet would
  // bring the style sheet machinery to start-up for one colour).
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
