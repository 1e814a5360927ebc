// User page of telephone numbers, network, e-mail and cameras: the numbers
// and e-mail recipients of the call cycles and the network settings that the
// installer made changeable, the remote access code when the installer allows
// it, the voice and buzzer options, the
// local access code, and the six network cameras with a live still of the
// chosen one while live supervision runs over TCP.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "core/Cameras.h"
#include "kit/Page.h"

class Bloc_reseau;
class Editeur_cycles;
class Liaisons;
class Minuterie;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TForm_info_Camera;
class Vue_camera;

// "Démarrer" of the still may be pressed: live supervision over TCP and a
// camera whose LAN address is not 0.0.0.0.
bool Apercu_camera_possible(const Fiche_camera& f);

class TForm_Util_Divers : public TPage {
  Q_OBJECT
 public:
  explicit TForm_Util_Divers(QWidget* parent = nullptr);

  // Panels.
  QFrame* Tel = nullptr;
  QFrame* Synth = nullptr;
  QFrame* CodeAcces = nullptr;
  QFrame* Buzzer = nullptr;
  QFrame* General = nullptr;
  QFrame* Camera = nullptr;

  // Call cycles: the numbers and recipients the installer made changeable.
  Editeur_cycles* Cycles = nullptr;  // Combo_Cycle_Tel, Num_tel_1 .. 4, email_dest_1, 2
  QGroupBox* Numeros = nullptr;
  // Network and e-mail settings, when the installer allows it.
  Bloc_reseau* Reseau = nullptr;
  // Remote access code.
  QGroupBox* Code_Acces_Tel = nullptr;
  QLineEdit* Code_tel_1 = nullptr;
  QCheckBox* Code_tel_en_clair = nullptr;
  // Voice, local code, buzzer.
  QCheckBox* Synth_al = nullptr;
  QCheckBox* Synth_bc = nullptr;
  QCheckBox* Synth_ent = nullptr;
  QLineEdit* Code_logiciel = nullptr;
  QCheckBox* Code_centrale_en_clair = nullptr;
  QCheckBox* Buzzer_Radio = nullptr;
  QCheckBox* Buzzer_Badge = nullptr;
  QCheckBox* Buzzer_X10 = nullptr;
  QCheckBox* Buzzer_touche = nullptr;

  // Cameras.
  QComboBox* combo_cameras_choix = nullptr;
  QPushButton* btn_del_entree = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QComboBox* combo_cameras_marque = nullptr;
  QComboBox* combo_cameras_modele = nullptr;
  std::array<QLineEdit*, 4> txt_cameras_ip{};  // txt_cameras_ip1 .. txt_cameras_ip4
  QLineEdit* txt_cameras_portint = nullptr;
  QLineEdit* txt_cameras_portNAT = nullptr;
  QLineEdit* txt_cameras_username = nullptr;
  QLineEdit* txt_cameras_password = nullptr;
  QCheckBox* Camera_code = nullptr;
  QComboBox* combo_cameras_universelle = nullptr;
  QLabel* img_camera = nullptr;
  QPushButton* btn_connexion_camera = nullptr;
  QPushButton* Info_Oregon = nullptr;
  Minuterie* timer_actualisation = nullptr;
  Vue_camera* Apercu = nullptr;  // its client is Nmhttp_1

  // The chosen camera (1 to 6, 0 none) and its records.
  int Camera_choisie = 0;
  uint8_t* Fiche = nullptr;
  uint8_t* Identifiants = nullptr;
  // Where the still is asked (Choisit_adresse_camera); nothing when the
  // camera cannot be reached.
  QString Hote_camera;
  uint16_t Port_camera = 0;
  std::optional<Hote_port> Adresse_apercu;
  // The help window of the last "?" click (owned by the page).
  TForm_info_Camera* Form_info_Camera = nullptr;

  // Period of the still.
  static constexpr int Periode_apercu_ms = 500;

 public slots:
  void combo_cameras_choixChange(int index);
  void combo_cameras_marqueClick();
  void btn_del_entreeClick();
  void Choisit_adresse_camera();
  void btn_connexion_cameraClick();
  void timer_actualisationTimer();
  void Rafraichit_apercu_camera();
  void Nmhttp_1Failure();
  // The still is running (between "Démarrer" and what stops it).
  bool Apercu_en_marche() const;
  void Info_OregonClick();

 private:
  QFrame* Cree_tel();
  QFrame* Cree_options();
  QFrame* Cree_camera();
  void Remplit_modeles();
  // Still stopped: timer off, picture cleared, "Démarrer" in teal, Tag 0,
  // user and password editable.
  void Arrete_apercu();
  void Montre_bouton(bool en_marche);
  Liaisons* Liaisons_ = nullptr;
  Liaisons* Liaisons_camera_ = nullptr;
};

extern TForm_Util_Divers* Form_Util_Divers;
