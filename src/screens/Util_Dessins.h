// Floor-plan screens window (user tab 10): one screen at a time on a white
// plan, one tab per screen. Unlocked it is the editor of the screens.
#pragma once

#include <QImage>
#include <array>
#include <vector>

#include "core/Cameras.h"
#include "core/Dessins.h"
#include "kit/Page.h"
#include "link/Vues_exploitation.h"
#include "screens/Dessine_objet_plan.h"
#include "screens/Edition_dessins.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QStackedWidget;
class QTabBar;
class QTimer;
class QToolButton;
class QAction;
class QVBoxLayout;
class Minuterie;
class Vue_camera;

// The plan: a white layer (the outline of an object being placed), then the
// pictures of the screen's objects in creation order, white transparent.
class Plan_dessins : public QWidget {
  Q_OBJECT
 public:
  explicit Plan_dessins(QWidget* parent = nullptr);
  QImage Fond;  // 1020 x 1020
  std::vector<Image_posee> Poses;
  std::vector<QImage> Images;  // white made transparent, one per entry of Poses
  // The opaque runs of each of Images; a picture without them is drawn whole.
  std::vector<std::shared_ptr<const Passages>> Opaques;

 signals:
  void Appui(QMouseEvent* e);
  void Deplacement(QMouseEvent* e);
  void Relache(QMouseEvent* e);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override { emit Appui(e); }
  void mouseMoveEvent(QMouseEvent* e) override { emit Deplacement(e); }
  void mouseReleaseEvent(QMouseEvent* e) override { emit Relache(e); }

 private:
  // The plan as painted: the background and the pictures laid in the zone
  // being painted, then shown in one copy.
  QImage Compose_;
};

class TForm_Util_Dessins : public TPage, public Vue_exploitation {
  Q_OBJECT
 public:
  explicit TForm_Util_Dessins(QWidget* parent = nullptr);
  ~TForm_Util_Dessins() override;

  QProgressBar* progress_Charge = nullptr;
  QCheckBox* chk_UtilDessins_Verrouiller = nullptr;
  QPushButton* btn_UtilDessins_Sauver = nullptr;
  QScrollArea* pnl_UtilDessins_ZoneDessin = nullptr;
  QWidget* pnl_UtilDessins_Gauche = nullptr;  // the left panel
  Plan_dessins* image_UtilDessins_Zone = nullptr;
  QLabel* lbl_UtilDessins_Conseil = nullptr;
  // Shown once live supervision ended, until it starts again.
  QLabel* lbl_UtilDessins_Hors_direct = nullptr;
  QGroupBox* group_UtilDessins_Edition = nullptr;
  QListWidget* list_UtilDessins_Edition_Outil = nullptr;
  QLabel* lbl_Angle = nullptr;
  QScrollBar* scroll_UtilDessins_Edition_Angle = nullptr;
  QLabel* lbl_Angle_valeur = nullptr;
  QLabel* lbl_Logique = nullptr;
  QListWidget* list_UtilDessins_Edition_Logique = nullptr;
  QLabel* lbl_Texte = nullptr;
  QLineEdit* txt_UtilDessins_Edition_Texte = nullptr;
  // The logic list or the text edit ("Texte" tool), with their captions.
  QStackedWidget* pile_Legende_logique = nullptr;
  QStackedWidget* pile_Logique = nullptr;
  QGroupBox* group_Apercu = nullptr;
  QLabel* image_UtilDessins_Edition_Apercu = nullptr;
  QLineEdit* txt_UtilDessins_Edition_NomEcran = nullptr;
  QLabel* lbl_Zoom_valeur = nullptr;
  QScrollBar* scroll_UtilDessins_Edition_ZoomEcran = nullptr;
  QGroupBox* group_UtilDessins_Exploitation = nullptr;
  QLabel* lbl_UtilDessins_Exploitation_Infos = nullptr;
  QGroupBox* group_UtilDessins_Legende = nullptr;
  QTabBar* pageControl_UtilDessins_Ecrans = nullptr;
  QMenu* popupMenu_UtilDessin_Menu = nullptr;
  QMenu* popup_UtilDessins_Edition = nullptr;
  QTimer* timer_UtilDessins_AutoSauve = nullptr;
  // The live menus of the locked window.
  QMenu* popup_UtilDessins_Exploitation_Groupe = nullptr;
  QMenu* popup_UtilDessins_Exploitation_Gache = nullptr;
  QMenu* popup_UtilDessins_Exploitation_Universelles = nullptr;
  QMenu* popup_UtilDessins_Exploitation_Scenarios = nullptr;
  QMenu* popup_UtilDessins_Exploitation_Chauffage = nullptr;
  QMenu* popup_UtilDessins_Exploitation_Cumulus = nullptr;
  QMenu* popup_UtilDessins_Exploitation_Persiennes = nullptr;

  // The camera view over the plan area.
  QLabel* img_camera = nullptr;
  QPushButton* btn_FermerCamera = nullptr;
  QGroupBox* group_control_ptz = nullptr;
  QToolButton* LMDSpeedButton2 = nullptr;  // up
  QToolButton* LMDSpeedButton3 = nullptr;  // home
  QToolButton* LMDSpeedButton4 = nullptr;  // down
  QToolButton* LMDSpeedButton5 = nullptr;  // right
  QToolButton* LMDSpeedButton6 = nullptr;  // left
  QToolButton* LMDSpeedButton7 = nullptr;  // zoom in
  QToolButton* LMDSpeedButton8 = nullptr;  // zoom out
  Minuterie* timer_actualisationCamera = nullptr;
  Vue_camera* Nmhttp_1 = nullptr;
  Hote_port Hote_camera;  // where the camera shown is asked

  bool Mode_edition = false;
  double Zoom_courant = 1;
  TObjet Objet_apercu;
  QPoint Point_depart, Point_courant;
  bool Glisser_en_cours = false;
  Image_posee Objet_selectionne{0, 0, {}};

  void Charge_dessins();
  // After the image was replaced (new, open, connection): the drawings read
  // again, the tabs rebuilt and the first screen shown.
  void Recharge();
  void Cree_onglets_ecrans();
  void Affiche_ecran_plan(int ecran);
  void Remplit_logiques();
  void Calcule_place_utilisee();
  void Sauve_dessins();
  // Pending edits written to the image now (before a file save or a link).
  void Ecrit_modifications();
  // While the connection dialog is open the autosave does not write.
  void Suspend_sauvegarde(bool suspendue);

  void chk_UtilDessins_VerrouillerClick();
  // The lock box as the rights and the link allow it.
  void Regle_verrou(bool en_liaison);
  void pageControl_UtilDessins_EcransChange(int index);
  void menuItem_UtilDessins_SupprimerClick();
  void Ajouteruncran1Click();
  void list_UtilDessins_Edition_OutilClick();
  void scroll_UtilDessins_Edition_AngleChange(int position);
  void list_UtilDessins_Edition_LogiqueClick();
  void btn_UtilDessins_SauverClick();
  void timer_UtilDessins_AutoSauveTimer();
  void pnl_UtilDessins_ZoneDessinMouseDown(QMouseEvent* e);
  void pnl_UtilDessins_ZoneDessinMouseMove(QMouseEvent* e);
  void pnl_UtilDessins_ZoneDessinMouseUp(QMouseEvent* e);
  void scroll_UtilDessins_Edition_ZoomEcranChange(int position);
  void Supprimercetobjet1Click();
  void txt_UtilDessins_Edition_NomEcranKeyUp();

  // Live state: the poll engine's block b (1-5) while the drawings are the
  // live view; the states of the objects of one type; the pictures of the
  // screen shown.
  void Recoit_bloc(int b) override;
  // Live supervision ended: the line above the plan, the pictures greyed;
  // started again: both gone.
  void Direct_interrompu(const Fin_direct& fin) override;
  void Direct_change(bool en_direct) override;
  void Rafraichit_objets(int b);
  void Etat_objets(int type);
  void Cree_images_objets();
  // The selected object described in the Exploitation group and the main
  // window's information line.
  void Info_objet();
  // The selected object on the screen shown, nullptr when none.
  TObjet* Objet_choisi();

  // Live menus and orders.
  void pnl_UtilDessins_ZoneDessinContextPopup(QPoint p);
  // The menu the selected object opens now, prepared; nullptr for none.
  QMenu* Prepare_menu_objet();
  void Commande_clic_objet();
  void item_UtilDessins_Exploitation_Groupe_EnSurveillanceClick();
  void item_UtilDessins_Exploitation_Gache_OuvrirClick();
  void item_UtilDessins_Exploitation_UnivClick(int tag);
  void item_UtilDessins_Exploitation_Scenario_LancerClick();
  void item_UtilDessins_Exploitation_Chauffage_ChangementClick(int tag);
  void item_UtilDessins_Exploitation_Chauffage_ToutesZonesClick(int tag);
  void item_UtilDessins_Exploitation_Cumulus_DerogerClick();
  void item_UtilDessins_Exploitation_PersiennesClick(int tag);

  // Camera view of camera n (1-6); nothing for another n or a camera without
  // address.
  void Affiche_vue_camera(int n);
  // The window shown anew: an open camera view refreshed again, its still
  // asked at once while live.
  void Relance_vue_camera();
  bool Prepare_vue_camera(int i);
  void timer_actualisationCameraTimer();
  void Rafraichit_vue_camera();
  void btn_FermerCameraClick();
  void img_cameraMouseUp(QMouseEvent* e);
  void Nmhttp_1Failure();

 protected:
  void FormClose() override;

 private:
  void Modification();
  void Redessine_apercu();
  // The text edit in place of the logic list, or the list back.
  void Montre_texte(bool texte);
  void Cree_menus_exploitation();
  QAction* Action(QMenu* m, const char* texte, int tag = 0);
  QString Texte_zoom() const;
  void Cree_vue_camera(QVBoxLayout* zone, QVBoxLayout* gauche);
  // The left panel's width: the widest of what it can show.
  void Fixe_largeur_gauche();
  void Commande_camera(const QString& chemin);
  // No refresh nor request left when the window closes.
  void Ferme_vue_camera();
  bool Recentrage_camera_ = false;  // click-to-pan attached
  Images_plan Images_;
  bool Sauvegarde_suspendue_ = false;
  bool Hors_direct_ = false;
};

extern TForm_Util_Dessins* Form_Util_Dessins;
// Object type of the tool chosen last; it outlives the window.
extern int Outil_courant;
// Index 0 to 5 of the camera last opened in the view.
extern int Camera_vue;
