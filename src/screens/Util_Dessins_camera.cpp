// Floor-plan window: the camera view that replaces the plan when a camera
// object is clicked in the locked window.
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Cameras.h"
#include "kit/Pages.h"
#include "kit/Vue_camera.h"
#include "link/Etat_liaison.h"
#include "platform/Dialogues.h"
#include "platform/Minuterie.h"
#include "screens/Commandes_dessins.h"
#include "screens/Util_Dessins.h"

int Camera_vue = 0;

namespace {

constexpr int Largeur_camera = 640;
constexpr int Hauteur_camera = 480;
constexpr int Periode_camera_ms = 250;

// Releases of the mouse on the picture, while click-to-pan is attached.
class Relache_camera : public QObject {
 public:
  explicit Relache_camera(TForm_Util_Dessins* f) : QObject(f), f_(f) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonRelease)
      f_->img_cameraMouseUp(static_cast<QMouseEvent*>(e));
    return false;
  }

 private:
  TForm_Util_Dessins* f_;
};

}  // namespace

void TForm_Util_Dessins::Cree_vue_camera(QVBoxLayout* zone, QVBoxLayout* gauche) {
  img_camera = new QLabel(this);
  img_camera->setObjectName(QStringLiteral("img_camera"));
  img_camera->setFixedSize(Largeur_camera, Hauteur_camera);
  img_camera->setScaledContents(true);
  img_camera->setStyleSheet(QStringLiteral("background: black;"));
  img_camera->hide();
  // In the plan area's place while the view is open.
  zone->insertWidget(0, img_camera, 0, Qt::AlignLeft | Qt::AlignTop);
  btn_FermerCamera = new QPushButton(QStringLiteral("Fermer"), img_camera);
  btn_FermerCamera->setObjectName(QStringLiteral("btn_FermerCamera"));
  btn_FermerCamera->adjustSize();
  btn_FermerCamera->move(Largeur_camera - btn_FermerCamera->width() - 4, 4);
  connect(btn_FermerCamera, &QPushButton::clicked, this,
          &TForm_Util_Dessins::btn_FermerCameraClick);

  group_control_ptz = new QGroupBox(QStringLiteral(" Contrôle  "), this);
  group_control_ptz->setObjectName(QStringLiteral("group_control_ptz"));
  group_control_ptz->hide();
  auto* croix = new QGridLayout(group_control_ptz);
  struct Bouton {
    QToolButton** bouton;
    const char* nom;
    const char* face;
    Qt::ArrowType fleche;
    int ligne, colonne;
    Commande_ptz commande;
  };
  const Bouton boutons[] = {
      {&LMDSpeedButton2, "LMDSpeedButton2", "", Qt::UpArrow, 0, 1, Commande_ptz::Haut},
      {&LMDSpeedButton6, "LMDSpeedButton6", "", Qt::LeftArrow, 1, 0, Commande_ptz::Gauche},
      {&LMDSpeedButton3, "LMDSpeedButton3", "H", Qt::NoArrow, 1, 1, Commande_ptz::Origine},
      {&LMDSpeedButton5, "LMDSpeedButton5", "", Qt::RightArrow, 1, 2, Commande_ptz::Droite},
      {&LMDSpeedButton4, "LMDSpeedButton4", "", Qt::DownArrow, 2, 1, Commande_ptz::Bas},
      {&LMDSpeedButton8, "LMDSpeedButton8", "-", Qt::NoArrow, 2, 0, Commande_ptz::Zoom_arriere},
      {&LMDSpeedButton7, "LMDSpeedButton7", "+", Qt::NoArrow, 2, 2, Commande_ptz::Zoom_avant},
  };
  for (const Bouton& b : boutons) {
    auto* t = new QToolButton(group_control_ptz);
    t->setObjectName(QString::fromLatin1(b.nom));
    t->setText(QString::fromLatin1(b.face));
    t->setArrowType(b.fleche);
    croix->addWidget(t, b.ligne, b.colonne);
    *b.bouton = t;
    const Commande_ptz c = b.commande;
    connect(t, &QToolButton::clicked, this, [this, c] { Commande_camera(Chemin_ptz(c)); });
  }
  gauche->insertWidget(gauche->count() - 1, group_control_ptz);  // above the stretch

  timer_actualisationCamera = new Minuterie(this, Periode_camera_ms, false);
  connect(timer_actualisationCamera, &Minuterie::timeout, this,
          &TForm_Util_Dessins::timer_actualisationCameraTimer);
  Nmhttp_1 = new Vue_camera(img_camera, 0, this);
  connect(Nmhttp_1, &Vue_camera::Echec, this, &TForm_Util_Dessins::Nmhttp_1Failure);
  relache_camera_ = new Relache_camera(this);
}

void TForm_Util_Dessins::Ferme_vue_camera() {
  timer_actualisationCamera->setEnabled(false);
  Nmhttp_1->Annule();
}

bool TForm_Util_Dessins::Prepare_vue_camera(int i) {
  if (i < 0 || i >= Nb_cameras) return false;
  Camera_vue = i;
  const std::optional<Hote_port> a = Vue_camera::Adresse(i);
  if (!a) return false;
  Hote_camera = *a;
  return true;
}

void TForm_Util_Dessins::Affiche_vue_camera(int n) {
  if (!Prepare_vue_camera(n - 1)) return;
  timer_actualisationCamera->setEnabled(true);
  img_camera->show();
  btn_FermerCamera->show();
  pnl_UtilDessins_ZoneDessin->hide();
  const bool motorisee = Camera_motorisee(Camera(Camera_vue));
  if (motorisee)
    img_camera->installEventFilter(relache_camera_);
  else
    img_camera->removeEventFilter(relache_camera_);
  group_control_ptz->setVisible(motorisee);
}

void TForm_Util_Dessins::timer_actualisationCameraTimer() {
  // Live supervision over: the view keeps its last picture.
  if (Etat_liaison.Avec_exploitation == 0) {
    timer_actualisationCamera->setEnabled(false);
    return;
  }
  Rafraichit_vue_camera();
}

void TForm_Util_Dessins::Rafraichit_vue_camera() {
  // A request still in flight: nothing this tick.
  if (Nmhttp_1->Occupe()) return;
  Nmhttp_1->Demande(Hote_camera, Camera_vue);
}

void TForm_Util_Dessins::Nmhttp_1Failure() {
  // The element is 0 and the picture cleared already; the message waits for
  // the network code that reported the failure to be left.
  QMetaObject::invokeMethod(
      this,
      [this] {
        dialogues::Message(this, QString::fromLatin1(Titre_message),
                           Message_authentification_camera(), dialogues::Icone::Aucune);
      },
      Qt::QueuedConnection);
}

void TForm_Util_Dessins::btn_FermerCameraClick() {
  Camera_active[0] = 1;
  timer_actualisationCamera->setEnabled(false);
  Nmhttp_1->Annule();
  img_camera->clear();
  img_camera->hide();
  btn_FermerCamera->hide();
  pnl_UtilDessins_ZoneDessin->show();
  group_control_ptz->hide();
}

void TForm_Util_Dessins::Commande_camera(const QString& chemin) {
  if (Camera_active[0] == 1) Envoie_commande_camera(Hote_camera, Camera_vue, chemin, this);
}

void TForm_Util_Dessins::img_cameraMouseUp(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  Commande_camera(Chemin_pan_tilt_plan(p.x(), p.y(), img_camera->width(), img_camera->height()));
}
