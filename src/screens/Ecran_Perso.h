// Window of one photo screen: its background picture with up to twenty
// icons bound to points of the central unit. Unlocked (edit mode) it is the
// screen's editor: name, icon library, relation list, placing and moving
// icons, background and caption colours. Locked (run mode) during live
// supervision its icons follow the items the supervision pushes and a click
// sends the icon's order. It edits its record of Ecrans_perso in place; the
// gallery writes the file.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <array>
#include <vector>

#include "core/Ecrans_perso.h"
#include "core/Relations_ecrans.h"
#include "screens/Ecran_Perso_commun.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class Survol;
class TGirouette;
class Tbiblio;
class Tinfo_image2;

// Window colour (Windows value 0x00BBGGRR).
constexpr uint32_t Couleur_fenetre_ecran = 0xD8E9EC;

class TForm_Ecran_Perso : public QWidget {
  Q_OBJECT
 public:
  // Shows record `index` (Ecran_perso_courant when the gallery creates it);
  // the gallery makes a new screen's record before it opens it.
  explicit TForm_Ecran_Perso(int index, QWidget* parent = nullptr);
  ~TForm_Ecran_Perso() override;

  int Index() const { return Index_; }
  Fiche_ecran& Fiche() const { return Ecrans_perso[Index_]; }

  // --- Controls ---
  QLabel* ImageFont = nullptr;
  std::array<QLabel*, ecrans::Nb_images_max> Image{};  // Image1 .. Image20
  QLabel* CurrentImage = nullptr;
  QLabel* Home = nullptr;
  std::array<QLabel*, ecrans::Nb_ecrans_max> Mini_Font{};  // Mini_Font_1 .. _12
  QLabel* Label_Nom_Page = nullptr;
  QLineEdit* NomPage = nullptr;
  QCheckBox* Ver = nullptr;
  Tbiblio* biblio1 = nullptr;
  Tinfo_image2* info_image21 = nullptr;
  QLabel* Label1 = nullptr;
  std::array<QLabel*, 9> LabelTemp{};   // zones 1-8, outdoor probe (Tag 32-40)
  std::array<QLabel*, 32> Labelauto{};  // automation inputs (Tag 0-31)
  std::array<QProgressBar*, 32> CGauge{};
  QProgressBar* gaugeCell = nullptr;
  QLabel* UV = nullptr;
  TGirouette* Boussole = nullptr;
  QLabel* Vit_Vent = nullptr;  // Tag 41
  QLabel* Label_Scenario = nullptr;
  QComboBox* Select_Scenario = nullptr;
  QLabel* Label_X10 = nullptr;
  QComboBox* Commande_X10 = nullptr;
  QLabel* TextDeroulant = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  // Shown once live supervision ended, until it starts again: the icons no
  // longer follow the states.
  QLabel* Plus_en_direct = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* retirerune = nullptr;
  QMenu* PopupMenu2 = nullptr;  // zone menu
  QMenu* PopupMenu3 = nullptr;
  QAction* Retirerttes = nullptr;
  QAction* Changerlimagedefond1 = nullptr;
  QMenu* SelectColor = nullptr;

  // --- Editing (Ecran_Perso_edition.cpp) ---
  void NomPageChange(const QString& texte);
  void biblio1persienne_offDblClick(int tag);
  void info_image21ListBox1Click();
  void UneClick();
  void ToutesClick();
  void Changerlimagedefond1Click();
  // Files dropped from the shell (local paths).
  void Fichier_depose(const QStringList& fichiers);
  void Noir1Click(int tag);
  // Mouse presses: the window or its background (right button: its menu),
  // an icon (right: its menu; left in edit mode: a drag), a value caption
  // (right, no link: the colour menu).
  void FormMouseDown(QMouseEvent* e);
  void Image1MouseDown(int slot, QMouseEvent* e);
  void Labelauto1MouseDown(int tag, QMouseEvent* e);
  // The check box "Verrouiller cet écran :".
  void VerClick();
  void HomeClick();
  void Mini_Font_1Click(int t);
  // Whether the background, the icons and the colours may change now: the
  // user's right and edit mode.
  bool Modifiable() const;

  // --- Live (Ecran_Perso_exploitation.cpp) ---
  void refreshExploitPage(int genre, int code, int etat, const QString& texte);
  void Image1Click(int slot);
  void prog_zoneClick(int tag);
  void Cycle11Click(int tag);
  void EnsembleClick(int tag);
  void Select_ScenarioChange();
  void Commande_X10Change();
  void TextDeroulantDblClick();
  void Verrouille_ecran_perso(int verrouille);

  // State of the window.
  int Nb_images = 0;  // placed icons: slots 0 .. Nb_images - 1
  int Zone_menu = 0;  // zone of the last zone icon clicked
  int Nb_evenements = 0;
  int Slot_menu = -1;    // icon of the last right click
  int Tag_legende = -1;  // value caption of the last mouse press
  Fiche_image Image_en_pose{};
  bool Pose_possible = false;  // CurrentImage holds a bound icon and may be dragged

  // Live supervision ended (`texte` says how): the line shown, icons and
  // values greyed in run mode, the lists hidden, until items come again.
  void Montre_plus_en_direct(const QString& texte);
  // Icons and values greyed: the line shown in run mode (edit mode keeps
  // them for the editor).
  bool Grise() const;
  // Live supervision started: run mode with the lists and the event text;
  // ended: the mode of the check box, without the lists.
  void Suit_direct(bool en_direct);
  // The names of the image in memory, in the scenario and X10 lists and in
  // the icons' hover texts (the image was replaced, or live supervision
  // started).
  void Relit_noms();

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* ev) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void Cree_controles();
  void Cree_valeurs();
  void Cree_menus();
  void Charge_fiche();
  void Affiche_fond();
  void Remplit_miniatures();
  // Hover text of mini thumbnail j (0-11): the screen's name, and why its
  // background cannot be shown.
  QString Texte_miniature(int j) const;
  // The icon of slot j shown from its record.
  void Affiche_image(int j);
  void Place_compagnons(int j, bool juste_pose);
  void Cache_compagnons(int j);
  // Slots of the anemometer and ultraviolet icons, -1 none.
  int Slot_du_code(int code) const;
  void Retire_image(int i);
  bool Ouvre_image_fond(const QString& chemin, bool deposee);
  void Pose_image_courante(QPoint position);
  void Remet_image_courante();
  // Drag of CurrentImage or of a placed icon.
  void Debut_glisse(QLabel* l, QPoint point);
  void Glisse(QPoint point_fenetre);
  void Fin_glisse(QPoint point_fenetre);
  QLabel* Glisse_ = nullptr;
  QPoint Prise_;
  bool Passe_sur_fond_ = false;
  QPoint Repos_courant_ = Repos_image_courante;
  void Reprend_direct();
  void Applique_grise();
  // The value captions and gauges of the icons.
  std::vector<QWidget*> Valeurs() const;
  // The scenario and X10 lists and the check box, as the link stands.
  void Montre_listes();
  void Ajoute_evenement(const QString& texte);
  void Ecrit_bulle(int j);
  Survol* Survol_ = nullptr;
  // What the screen is drawn on: every control but the menus, at the
  // positions the screen's records give.
  QWidget* Fond_ = nullptr;
  bool Fermee_ = false;
  int Index_ = 0;
};
