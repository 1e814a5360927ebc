// Floor-plan window: the camera view that replaces the plan when a camera
// object is clicked in the locked window.
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Cameras.h"
#include "kit/Croix_ptz.h"
#include "kit/Pages.h"
#include "kit/Vue_camera.h"
#include "link/Etat_liaison.h"
#include "platform/Clic.h"
#include "platform/Minuterie.h"
#include "screens/Commandes_dessins.h"
#include "screens/Util_Dessins.h"

// Set by Prepare_vue_camera before the address is checked, so a camera without an address still
// becomes the one last opened.
int Camera_vue = 0;

namespace {

// The picture label keeps this fixed size, and the close button and pan clicks are placed against
// it.
constexpr int Largeur_camera = 640;
constexpr int Hauteur_camera = 480;
// A tick every 250 ms asks for at most four stills a second; a tick that finds a request still in
// flight sends nothing.
constexpr int Periode_camera_ms = 250;

}  // namespace

// Builds the view hidden: the picture goes first in the plan area's layout, and the PTZ cross goes
// into the left panel.
void TForm_Util_Dessins::Cree_vue_camera(QVBoxLayout* zone, QVBoxLayout* gauche) {
  img_camera = new QLabel(this);
  img_camera->setObjectName(QStringLiteral("img_camera"));
  img_camera->setFixedSize(Largeur_camera, Hauteur_camera);
  img_camera->setScaledContents(true);
  // A line that says why no still comes shows in white.
  img_camera->setStyleSheet(QStringLiteral("background: black; color: white;"));
  img_camera->hide();
  // In the plan area's place while the view is open.
  zone->insertWidget(0, img_camera, 0, Qt::AlignLeft | Qt::AlignTop);
  btn_FermerCamera = new QPushButton(QStringLiteral("Fermer"), img_camera);
  btn_FermerCamera->setObjectName(QStringLiteral("btn_FermerCamera"));
  btn_FermerCamera->adjustSize();
  // The button is a child of the picture, so it hides with it; for a button 60 wide, x = 640 - 60
  // - 4 = 576, which is 4 px in from the top-right corner.
  btn_FermerCamera->move(Largeur_camera - btn_FermerCamera->width() - 4, 4);
  connect(btn_FermerCamera, &QPushButton::clicked, this,
          &TForm_Util_Dessins::btn_FermerCameraClick);

  const Croix_ptz croix =
      Cree_croix_ptz(this, [this](Commande_ptz c) { Commande_camera(Chemin_ptz(c)); });
  group_control_ptz = croix.groupe;
  // The k-th button of the cross goes into the k-th member here, so the cross's order decides
  // which member holds which button.
  QToolButton** boutons[] = {&LMDSpeedButton2, &LMDSpeedButton3, &LMDSpeedButton4, &LMDSpeedButton5,
                             &LMDSpeedButton6, &LMDSpeedButton7, &LMDSpeedButton8};
  for (size_t k = 0; k < croix.boutons.size(); ++k) *boutons[k] = croix.boutons[k];
  // count() - 1 puts the group just before the layout's last item.
  gauche->insertWidget(gauche->count() - 1, group_control_ptz);  // above the stretch

  timer_actualisationCamera = new Minuterie(this, Periode_camera_ms, false);
  connect(timer_actualisationCamera, &Minuterie::timeout, this,
          &TForm_Util_Dessins::timer_actualisationCameraTimer);
  Nmhttp_1 = new Vue_camera(img_camera, 0, this);
  connect(Nmhttp_1, &Vue_camera::Echec, this, &TForm_Util_Dessins::Nmhttp_1Failure);
  // A click on the picture pans the camera only while Recentrage_camera_ is set, which happens
  // only for a motorised camera.
  new Clic(img_camera, [this](QMouseEvent* e) {
    if (Recentrage_camera_) img_cameraMouseUp(e);
  });
}

void TForm_Util_Dessins::Ferme_vue_camera() {
  timer_actualisationCamera->setEnabled(false);
  Nmhttp_1->Annule();
}

// i is zero-based; false for an index out of range or for a camera with no address.
bool TForm_Util_Dessins::Prepare_vue_camera(int i) {
  if (i < 0 || i >= Nb_cameras) return false;
  Camera_vue = i;
  const std::optional<Hote_port> a = Vue_camera::Adresse(i);
  if (!a) return false;
  Hote_camera = *a;
  return true;
}

void TForm_Util_Dessins::Affiche_vue_camera(int n) {
  // n is one-based, so n = 1 opens index 0.
  if (!Prepare_vue_camera(n - 1)) return;
  timer_actualisationCamera->setEnabled(true);
  img_camera->show();
  btn_FermerCamera->show();
  // The plan area is hidden so the picture takes its place.
  pnl_UtilDessins_ZoneDessin->hide();
  // Click-to-pan and the controls for a motorised camera only.
  Recentrage_camera_ = Camera_motorisee(Camera(Camera_vue));
  group_control_ptz->setVisible(Recentrage_camera_);
}

// Does nothing while the view is closed; when not live, the next tick switches the timer off
// again.
void TForm_Util_Dessins::Relance_vue_camera() {
  if (img_camera->isHidden()) return;
  timer_actualisationCamera->setEnabled(true);
  if (Etat_liaison.Avec_exploitation != 0) Rafraichit_vue_camera();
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
  // The element is 0 and the picture cleared already.
  Signale_echec_camera(this, Nmhttp_1->Message_echec());
}

void TForm_Util_Dessins::btn_FermerCameraClick() {
  // 1 is the value Commande_camera checks for before sending any PTZ command.
  Camera_active[0] = 1;
  timer_actualisationCamera->setEnabled(false);
  Nmhttp_1->Annule();
  img_camera->clear();
  img_camera->hide();
  btn_FermerCamera->hide();
  pnl_UtilDessins_ZoneDessin->show();
  group_control_ptz->hide();
  Recentrage_camera_ = false;
}

void TForm_Util_Dessins::Commande_camera(const QString& chemin) {
  if (Camera_active[0] == 1) Envoie_commande_camera(Hote_camera, Camera_vue, chemin, this);
}

void TForm_Util_Dessins::img_cameraMouseUp(QMouseEvent* e) {
  // The click is in the label's own pixels; on the 640 x 480 picture, (320, 240) is the centre.
  const QPoint p = e->position().toPoint();
  Commande_camera(Chemin_pan_tilt_plan(p.x(), p.y(), img_camera->width(), img_camera->height()));
}
