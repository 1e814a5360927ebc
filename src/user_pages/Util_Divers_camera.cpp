// Camera panel of the user page: the six camera records and the still of the
// chosen camera, asked every 500 ms while live supervision runs over TCP. No
// request is waited for: the still is shown when its answer comes, and a
// tick finding a request in flight asks nothing.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Config_centrale.h"
#include "core/Noms_points.h"
#include "kit/Champ_secret.h"
#include "kit/Champs_adresse.h"
#include "kit/Controles_page.h"
#include "kit/Images.h"
#include "kit/Liaisons_controles.h"
#include "kit/Pages.h"
#include "kit/Vue_camera.h"
#include "link/Etat_liaison.h"
#include "platform/Client_camera.h"
#include "platform/Minuterie.h"
#include "user_pages/Util_Divers.h"
#include "user_pages/info_Camera.h"

namespace {

// Each camera's user name and password are consecutive fields of this size in its Identifiants
// record, so the password starts at offset 10.
constexpr int Taille_identifiant = 10;  // 9 characters and a zero
// Button captions' colours (Windows teal and red).
constexpr uint32_t Sarcelle = 0x808000;
// Both values are in blue-green-red byte order, so Rouge has its full intensity in the low byte.
constexpr uint32_t Rouge = 0x0000FF;

// All three link states must hold at once: the link action is Exploitation, Avec_exploitation is 1
// and the link type is Tcp. The timer checks this on every tick, and Apercu_camera_possible checks
// it on each camera choice.
bool Supervision_tcp() {
  return Etat_liaison.Action_liaison == Action_liaison_t::Exploitation &&
         Etat_liaison.Avec_exploitation == 1 && Etat_liaison.Type_liaison == Type_liaison_t::Tcp;
}

}  // namespace

// Adds Camera_programmee on the record to the link test, so even a programmed camera cannot start
// while the link is not TCP supervision.
bool Apercu_camera_possible(const Fiche_camera& f) {
  return Supervision_tcp() && Camera_programmee(f);
}

// Built once. The configuration box and the start button stay disabled until a camera is chosen,
// because every binding here addresses Fiche or Identifiants, which are null until then.
QFrame* TForm_Util_Divers::Cree_camera() {
  // The camera's controls have their own bindings: choosing a camera loads
  // them alone.
  auto* l = new Liaisons(Chargement, this);
  Camera = Panneau_page("Camera");
  Camera->setFrameShadow(QFrame::Raised);
  auto* v = new QVBoxLayout(Camera);
  v->addWidget(Legende(QStringLiteral("Caméras IP"), Camera));

  auto* choix = new QHBoxLayout;
  combo_cameras_choix = Liste_deroulante("combo_cameras_choix", {}, Camera);
  for (int c = 1; c <= Nb_cameras; ++c)
    combo_cameras_choix->addItem(QStringLiteral("Caméra %1").arg(c));
  // No camera is shown at first. The activated signal fires only on a user choice, so setting the
  // index here loads nothing.
  combo_cameras_choix->setCurrentIndex(-1);
  connect(combo_cameras_choix, &QComboBox::activated, this,
          &TForm_Util_Divers::combo_cameras_choixChange);
  btn_del_entree = Nomme(new QPushButton(Camera), "btn_del_entree");
  btn_del_entree->setFixedSize(22, 16);
  btn_del_entree->setStyleSheet(QStringLiteral(
      "QPushButton { background: #FF0000; border: 1px solid #800000; border-radius: 8px; }"
      "QPushButton:disabled { background: #E0A0A0; border-color: #C08080; }"));
  // combo_cameras_choixChange enables this button once a camera is chosen.
  btn_del_entree->setEnabled(false);
  connect(btn_del_entree, &QPushButton::clicked, this, &TForm_Util_Divers::btn_del_entreeClick);
  Info_Oregon = Nomme(new QPushButton(QStringLiteral("?"), Camera), "Info_Oregon");
  Info_Oregon->setFixedWidth(28);
  connect(Info_Oregon, &QPushButton::clicked, this, &TForm_Util_Divers::Info_OregonClick);
  choix->addWidget(Legende(QStringLiteral("Caméra :"), Camera));
  choix->addWidget(combo_cameras_choix);
  choix->addWidget(btn_del_entree);
  choix->addStretch();
  choix->addWidget(Info_Oregon);
  v->addLayout(choix);

  auto* bas = new QHBoxLayout;
  GroupBox1 = Cadre("GroupBox1", QStringLiteral("Configuration"), Camera);
  GroupBox1->setEnabled(false);
  auto* g = new QGridLayout(GroupBox1);
  int rang = 0;
  auto ligne = [&](const char* legende, QWidget* w) {
    g->addWidget(Legende(QString::fromUtf8(legende)), rang, 0);
    g->addWidget(w, rang++, 1);
  };
  auto ligne_disposition = [&](const char* legende, QLayout* d) {
    g->addWidget(Legende(QString::fromUtf8(legende)), rang, 0);
    g->addLayout(d, rang++, 1);
  };

  combo_cameras_marque =
      Liste_deroulante("combo_cameras_marque", {QStringLiteral("Axis")}, GroupBox1);
  // The model list follows the brand, chosen or loaded.
  l->Champ(combo_cameras_marque, A_fiche(Fiche, 0), 4, 4, [this] { combo_cameras_marqueClick(); });
  combo_cameras_modele = Liste_deroulante("combo_cameras_modele", {}, GroupBox1);
  // Each load of the camera bindings rebuilds the model list from the brand just loaded.
  l->Ajoute_chargeur([this] { Remplit_modeles(); });
  l->Champ(combo_cameras_modele, A_fiche(Fiche, 0), 0, 4);
  ligne("Marque :", combo_cameras_marque);
  ligne("Modèle :", combo_cameras_modele);

  // The four octet fields are bound from record offset 1 onward; these are the same four bytes
  // that btn_del_entreeClick clears.
  Ligne_ip ip = Cree_ligne_ip(*l, QStringLiteral("txt_cameras_ip%1"), A_fiche(Fiche, 1));
  txt_cameras_ip = ip.octets;
  ip.disposition->addStretch();
  ligne_disposition("Adresse IP interne :", ip.disposition);
  txt_cameras_portint = Nomme(new QLineEdit(GroupBox1), "txt_cameras_portint");
  txt_cameras_portNAT = Nomme(new QLineEdit(GroupBox1), "txt_cameras_portNAT");
  // Both ports accept up to 9 characters but are sized to show seven digits plus 12 pixels of
  // frame.
  for (QLineEdit* e : {txt_cameras_portint, txt_cameras_portNAT}) {
    e->setMaxLength(9);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
  }
  Lie_port(*l, txt_cameras_portint, A_fiche(Fiche, 5));
  Lie_port(*l, txt_cameras_portNAT, A_fiche(Fiche, 7));
  ligne("Port interne :", txt_cameras_portint);
  ligne("Port externe :", txt_cameras_portNAT);

  txt_cameras_username = Nomme(new QLineEdit(GroupBox1), "txt_cameras_username");
  // The user name is bound at the start of the identifiers record with the 10-byte size. The
  // password follows it, and Camera_code chooses whether it is shown in clear.
  Lie_texte_immediat(*l, txt_cameras_username, A_fiche(Identifiants, 0), Taille_identifiant);
  ligne("Utilisateur :", txt_cameras_username);
  txt_cameras_password = Nomme(new QLineEdit(GroupBox1), "txt_cameras_password");
  Camera_code = Case("Camera_code", QStringLiteral("En clair"), GroupBox1);
  Lie_texte_secret(*l, txt_cameras_password, Camera_code, A_fiche(Identifiants, Taille_identifiant),
                   Taille_identifiant);
  auto* mdp = new QHBoxLayout;
  mdp->addWidget(txt_cameras_password);
  mdp->addWidget(Camera_code);
  ligne_disposition("Mot de passe :", mdp);

  combo_cameras_universelle =
      Liste_deroulante("combo_cameras_universelle", {QStringLiteral("Aucune")}, GroupBox1);
  // Index 0 is Aucune and index n is universal output n, from 1 to 48, each labelled with its
  // configured name.
  for (int n = 1; n <= 48; ++n)
    combo_cameras_universelle->addItem(QStringLiteral("Universelle %1 : ").arg(n) +
                                       Libelle(Config_centrale.Noms_universelles, n));
  l->Champ(combo_cameras_universelle, A_fiche(Fiche, 9), 0, 8);
  g->addWidget(Legende(QStringLiteral("Affichage de la caméra sur état ON de la sortie :")), rang++,
               0, 1, 2);
  g->addWidget(combo_cameras_universelle, rang++, 0, 1, 2);
  bas->addWidget(GroupBox1);

  auto* apercu = Cadre("Apercu", QStringLiteral("Aperçu"), Camera);
  auto* a = new QVBoxLayout(apercu);
  img_camera = Nomme(new QLabel(apercu), "img_camera");
  img_camera->setFixedSize(320, 240);
  img_camera->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  btn_connexion_camera = Nomme(new QPushButton(apercu), "btn_connexion_camera");
  // Start stays disabled until a chosen camera passes Apercu_camera_possible. Montre_bouton gives
  // it the stopped caption, colour and Tag 0.
  btn_connexion_camera->setEnabled(false);
  Montre_bouton(false);
  connect(btn_connexion_camera, &QPushButton::clicked, this,
          &TForm_Util_Divers::btn_connexion_cameraClick);
  a->addWidget(img_camera);
  a->addWidget(btn_connexion_camera, 0, Qt::AlignHCenter);
  bas->addWidget(apercu);
  v->addLayout(bas);

  // Only Démarrer enables this timer, and its enabled state is exactly what Apercu_en_marche
  // reports.
  timer_actualisation = new Minuterie(this, Periode_apercu_ms);
  timer_actualisation->setObjectName(QStringLiteral("timer_actualisation"));
  connect(timer_actualisation, &Minuterie::timeout, this,
          &TForm_Util_Divers::timer_actualisationTimer);
  // The view paints its answers into img_camera and emits Echec when a request fails.
  Apercu = new Vue_camera(img_camera, 0, this);
  Apercu->Client()->setObjectName(QStringLiteral("Nmhttp_1"));
  connect(Apercu, &Vue_camera::Echec, this, &TForm_Util_Divers::Nmhttp_1Failure);
  // Kept so that combo_cameras_choixChange can load just the camera bindings after pointing Fiche
  // at another record.
  Liaisons_camera_ = l;
  return Camera;
}

// The brand is read from the high nibble of Fiche[0]. Only brand 0, the first item Axis, gets the
// two models; for any other brand, or with no record, the list stays empty. No model is left
// selected.
void TForm_Util_Divers::Remplit_modeles() {
  combo_cameras_modele->clear();
  combo_cameras_modele->setEnabled(true);
  if (Fiche && (Fiche[0] >> 4) == 0)
    combo_cameras_modele->addItems(
        {QStringLiteral("Non Motorisée"), QStringLiteral("Motorisée (PTZ)")});
  combo_cameras_modele->setCurrentIndex(-1);
}

void TForm_Util_Divers::combo_cameras_marqueClick() {
  // Written by the brand's binding; the model list is filled again and shows
  // the model kept.
  Garde_chargement g(Chargement);
  Remplit_modeles();
  // The guard keeps this index change from writing back. For example, Fiche[0] = 0x01 gives brand
  // 0, the two Axis models, and index 1, Motorisée (PTZ).
  if (Fiche) combo_cameras_modele->setCurrentIndex(Fiche[0] & 0x0F);
}

void TForm_Util_Divers::combo_cameras_choixChange(int index) {
  // Indexes outside 0 to 5, such as -1, are ignored; index 0 to 5 picks camera 1 to 6.
  if (index < 0 || index >= Nb_cameras) return;
  {
    // Chargement stays set until just before the address choice, so loading the fields writes
    // nothing back into the new record.
    Garde_chargement g(Chargement);
    Camera_choisie = index + 1;
    // Fiche and Identifiants point straight into Config_centrale, so any edit bound to them
    // changes the configuration in place.
    Fiche = reinterpret_cast<uint8_t*>(&Config_centrale.Fiches_cameras[index]);
    Identifiants = reinterpret_cast<uint8_t*>(&Config_centrale.Identifiants_cameras[index]);
    btn_del_entree->setEnabled(true);
    GroupBox1->setEnabled(true);
    Liaisons_camera_->Charge();
    // The still of the camera left is not shown on this one.
    Apercu->Annule();
    // When the still may run, the button is only enabled, so a still already running carries on
    // and its next tick asks the new camera. Otherwise the still is stopped.
    if (Apercu_camera_possible(::Camera(index))) {
      btn_connexion_camera->setEnabled(true);
    } else {
      btn_connexion_camera->setEnabled(false);
      Arrete_apercu();
    }
  }
  // Run after the fields are loaded, so the next tick uses the new camera's address.
  Choisit_adresse_camera();
}

void TForm_Util_Divers::Choisit_adresse_camera() {
  // With no camera chosen, or when Vue_camera::Adresse gives nothing, the host is empty and the
  // port is 0. Rafraichit_apercu_camera then treats the camera as unreachable.
  Adresse_apercu = Camera_choisie ? Vue_camera::Adresse(Camera_choisie - 1) : std::nullopt;
  Hote_camera = Adresse_apercu ? Adresse_apercu->Hote() : QString();
  Port_camera = Adresse_apercu ? Adresse_apercu->port : 0;
}

void TForm_Util_Divers::btn_del_entreeClick() {
  // Ignored while fields are loading or before a camera is chosen.
  if (Chargement || !Fiche) return;
  // Zeroes record bytes 1 to 4, the bytes the internal IP fields are bound to.
  std::fill(Fiche + 1, Fiche + 5, uint8_t(0));
  {
    // The fields show 000 under the guard, so their bindings do not write the record again.
    Garde_chargement g(Chargement);
    for (QLineEdit* e : txt_cameras_ip) e->setText(QStringLiteral("000"));
  }
  // Start is disabled and the still stopped; the address is then recomputed from the cleared
  // record.
  btn_connexion_camera->setEnabled(false);
  Arrete_apercu();
  Choisit_adresse_camera();
}

// Tag 1 means running and 0 means stopped; btn_connexion_cameraClick reads it to choose between
// starting and stopping.
void TForm_Util_Divers::Montre_bouton(bool en_marche) {
  btn_connexion_camera->setText(en_marche ? QStringLiteral("Stopper") : QStringLiteral("Démarrer"));
  // The caption of a button is drawn in its button text colour.
  Ecrit_couleur_texte(btn_connexion_camera, en_marche ? Rouge : Sarcelle);
  btn_connexion_camera->setProperty("Tag", en_marche ? 1 : 0);
}

// Leaves Camera_active[0] and the button's enabled state untouched; callers that need them changed
// do it themselves.
void TForm_Util_Divers::Arrete_apercu() {
  timer_actualisation->setEnabled(false);
  Apercu->Annule();
  img_camera->clear();
  Montre_bouton(false);
  txt_cameras_password->setEnabled(true);
  txt_cameras_username->setEnabled(true);
}

void TForm_Util_Divers::btn_connexion_cameraClick() {
  // A press while the caption reads Stopper only stops the still.
  if (btn_connexion_camera->property("Tag").toInt() == 1) {
    Arrete_apercu();
    return;
  }
  // Rafraichit_apercu_camera asks for stills only while Camera_active[0] is 1, so a failure
  // elsewhere that clears it stops this view on its next tick.
  Camera_active[0] = 1;
  // No request is sent here; the first still is asked on a timer tick. User name and password stay
  // locked until Arrete_apercu or a loss of supervision unlocks them.
  timer_actualisation->setEnabled(true);
  Montre_bouton(true);
  txt_cameras_password->setEnabled(false);
  txt_cameras_username->setEnabled(false);
}

void TForm_Util_Divers::timer_actualisationTimer() {
  // Unlike Arrete_apercu, this also disables the button, which stays grey until a camera choice
  // finds TCP supervision again.
  if (!Supervision_tcp()) {
    // The last picture stays; the credentials can be edited again.
    timer_actualisation->setEnabled(false);
    Apercu->Annule();
    Montre_bouton(false);
    btn_connexion_camera->setEnabled(false);
    txt_cameras_password->setEnabled(true);
    txt_cameras_username->setEnabled(true);
    return;
  }
  Rafraichit_apercu_camera();
}

bool TForm_Util_Divers::Apercu_en_marche() const { return timer_actualisation->enabled(); }

void TForm_Util_Divers::Rafraichit_apercu_camera() {
  // This view never starts a second request while one is still open; the tick simply passes.
  if (Apercu->Occupe()) return;
  if (Camera_active[0] != 1) {
    // Stopped elsewhere (another view of element 0 failed): said so here,
    // never a frozen picture under "Stopper".
    if (Apercu_en_marche()) Arrete_apercu();
    return;
  }
  // A still that cannot even be asked fails as an unreachable camera does.
  if (!Adresse_apercu || !Apercu->Demande(*Adresse_apercu, Camera_choisie - 1)) {
    // Clearing Camera_active[0] first keeps later ticks from asking again. The failure is reported
    // from a response of genre Injoignable.
    Camera_active[0] = 0;
    Arrete_apercu();
    Reponse_camera injoignable;
    injoignable.genre = Reponse_camera::Injoignable;
    Signale_echec_camera(this, Message_echec_camera(injoignable));
  }
}

// Runs when the view emits Echec: the still is stopped and cleared, then the view's own failure
// message is reported.
void TForm_Util_Divers::Nmhttp_1Failure() {
  // Camera_active[0] is 0: nothing more is asked until "Démarrer".
  Arrete_apercu();
  Signale_echec_camera(this, Apercu->Message_echec());
}

void TForm_Util_Divers::Info_OregonClick() {
  // Only the window opened by the last click is kept in Form_info_Camera.
  Form_info_Camera = Ouvre_aide<TForm_info_Camera>(
      this, QStringLiteral("Informations sur l'intégration de caméras IP"));
}
