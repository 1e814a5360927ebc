#include "app/Accueil.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include "kit/Pages.h"

TForm_Accueil* Form_Accueil = nullptr;

TForm_Accueil::TForm_Accueil(QWidget* parent) : QWidget(parent) {
  setObjectName("Form_Accueil");
  setWindowTitle(QStringLiteral("Bienvenue"));
  auto* image = new QLabel(this);
  image->setObjectName("Image_accueil");
  image->setAlignment(Qt::AlignCenter);
  QPixmap photo(":/images/accueil.png");
  if (photo.isNull()) {
    image->setText(QStringLiteral("<h1>Brivane</h1><p>Bienvenue</p>"));
    image->setStyleSheet("background: #d8e9ec; color: #203040");
  } else {
    image->setPixmap(photo);
    image->setStyleSheet("background: #ffffff");
  }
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
  if (auto* cadre = qobject_cast<QMdiSubWindow*>(parentWidget()))
    cadre->showMaximized();
  else
    showMaximized();
}

void TForm_Accueil::closeEvent(QCloseEvent* e) {
  if (Page_active == Id_accueil) Page_active = 0;
  if (Form_Accueil == this) Form_Accueil = nullptr;
  QWidget::closeEvent(e);
}
