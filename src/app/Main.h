// Main window: menus, tool bar, page menus, status bar, information line and
// the MDI area in which every page and view is shown maximised.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QString>
#include <memory>
#include <vector>

class Dialogue_connexion;
class Zone_panneaux;
class QAction;
class QGroupBox;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QRadioButton;
class QTabBar;
class QToolButton;

class TMainForm;

// One of the two page-menu tab bars, as a pointer. Both bars are made on the
// first use of either: hidden at start, their tabs wait until then.
class Menu_pages {
 public:
  Menu_pages(TMainForm* f, bool installation) : f_(f), installation_(installation) {}
  Menu_pages(const Menu_pages&) = delete;
  Menu_pages& operator=(const Menu_pages&) = delete;
  QTabBar* get() const;
  operator QTabBar*() const { return get(); }
  QTabBar* operator->() const { return get(); }

 private:
  TMainForm* f_;
  bool installation_;
};

extern QString Titre_logiciel;    // caption prefix
extern QString Version_logiciel;  // program version, empty when unknown
extern QString Lecteur_depart;    // drive of the start directory (none on this system)

class TMainForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // Caption: version, system name, customer name, firmware of the central.
  void Affiche_titre();
  static QString Texte_titre();

  // Status bar panels 0 to 2.
  void Ecrit_statut(int panneau, const QString& texte);
  QString Texte_statut(int panneau) const;

  // Shows `page` maximised in the MDI area; the sub-window frees itself and
  // the page when closed.
  QMdiSubWindow* Ajoute_fenetre(QWidget* page);
  QMdiArea* Zone_mdi() const { return Zone_mdi_; }

  // The widget of the window in front in the MDI area, nullptr when none.
  QWidget* Fenetre_devant() const;
  // Tab (`suivant`) or Shift+Tab: the focus goes to the next or previous
  // control of the main window's own, then of the window in front.
  bool Passe_focus(bool suivant);

  // Information line of the hover texts.
  void Ecrit_info(const QString& texte);

  // Height of the tool bar: the row of buttons, and the row of page menu
  // tabs once a page menu is chosen.
  void Ajuste_barre_outils(bool avec_menu);

  // The tab bar names the window in front of the MDI area, whichever way it
  // came there (Nomme_fenetre_devant); run at every change of the window in
  // front.
  void Suit_fenetre_devant();
  // `w` is in front: the tab that names it (its window's, the gallery's
  // for a photo screen) is shown as chosen, in its menu (shown when another
  // menu was), without opening anything, and what that tab does follows
  // when the tab changed or `suite_forcee`; no tab is shown as chosen for
  // the welcome window, or none.
  void Nomme_fenetre_devant(QWidget* w, bool suite_forcee);
  // Tab `onglet` of the installation menu, or of the user menu, drawn as
  // chosen and the other menu's none; -1: none in either. The menu's
  // current index stays the tab a click on the menu reopens.
  void Surligne_onglet(bool installation, int onglet);
  // The tab of that menu drawn as chosen, -1 none.
  int Onglet_surligne(bool installation) const;

  // Once live supervision is engaged: the live view in front, the one the
  // blocks go to (photo screens, drawings), else the supervision window.
  void Montre_vue_direct();

  // Writes the configuration file after asking for a name (save dialog with
  // `propose`), which becomes the current file; false when cancelled or when
  // the write failed (reported). The dialogs stand over `devant` (this
  // window when null).
  bool Sauve_sous(const QString& propose, QWidget* devant = nullptr);
  // "Voulez-vous sauvegarder la configuration actuelle?": true when the
  // caller may go on (Non, or Oui and saved).
  bool Sauvegarde_proposee(QWidget* devant = nullptr);
  // Whether the configuration in memory differs from the one last created,
  // opened or saved, once the value being typed and the drawings being
  // edited are written to it.
  bool Config_a_sauver();
  // Before the image in memory is replaced by an acquisition: an image
  // changed since it was last saved or acquired is offered for saving; true
  // when the caller may go on.
  bool Remplacement_accepte(QWidget* devant);

  // 1 once a configuration was created or opened in this run.
  int Config_chargee = 0;
  // Remembered tab of each page menu.
  int Onglet_installation = 0;
  int Onglet_utilisation = 0;

  // Controls named as in the program's forms.
  QWidget* SpeedBar = nullptr;
  QToolButton* FileNewBtn = nullptr;
  QToolButton* FileOpenBtn = nullptr;
  QToolButton* FileSaveBtn = nullptr;
  QToolButton* Connexion = nullptr;
  QGroupBox* Groupe_menu = nullptr;
  QLabel* Nom_util = nullptr;
  QRadioButton* RadioButton_Inst = nullptr;
  QRadioButton* RadioButton_Util = nullptr;
  QPushButton* Changer_util = nullptr;
  Menu_pages PageControl2{this, true};   // "Installation", 16 tabs
  Menu_pages PageControl1{this, false};  // "Utilisation", 11 tabs
  QLineEdit* fenetre_info = nullptr;
  QLabel* Panneaux[3] = {nullptr, nullptr, nullptr};

  QAction* Nouveau1 = nullptr;
  QAction* Ouvrir1 = nullptr;
  QAction* Enregistrer1 = nullptr;
  QAction* Enregistrersous1 = nullptr;
  QAction* Acqurir1 = nullptr;
  QAction* CoordonneClient1 = nullptr;
  QAction* Quitter1 = nullptr;
  QAction* Zorvantel1 = nullptr;
  QAction* Filtrage = nullptr;
  QAction* Utiliserlaide1 = nullptr;
  QAction* Apropos1 = nullptr;

 public slots:
  // File menu.
  void Nouveau1Click();
  void Ouvrir1Click();
  void Enregistrer1Click();
  void Enregistrersous1Click();
  void Quitter1Click();
  // Link.
  void ConnexionClick();
  void Acqurir1Click();
  // Dialogs.
  void CoordonneClient1Click();
  void Zorvantel1Click();
  void FiltrageClick();
  void Utiliserlaide1Click();
  void Apropos1Click();
  // Users and page menus.
  void Changer_utilClick();
  void RadioButton_InstClick();
  void RadioButton_UtilClick();
  void PageControl2Change();
  void PageControl1Change();
  void Reouvre_page();

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool focusNextPrevChild(bool suivant) override;

 private:
  void Cree_menus();
  void Cree_barre_outils();
  void Cree_menus_pages();
  void Cree_barre_etat();
  // What pages and views ask of the main window (kit/Fenetre_principale.h).
  void Installe_services();
  // A frame for a page or view, whose Tab goes on in the main window's order
  // (also the frame the kit hands out, kit/Fenetre_principale.h).
  static QMdiSubWindow* Nouveau_cadre();
  // The controls Tab reaches, in order.
  std::vector<QWidget*> Ordre_tabulation() const;
  // The image in memory was replaced (acquired, opened, new): the open
  // views show it.
  void Vues_suivent_image();
  // The exit prompt; true when the program may end.
  bool Confirme_sortie(bool par_quitter);
  // Tab i of a menu opened by the tab bar: it names the window in front.
  void Onglet_suivi(bool installation, int i);
  static int Code_onglet(bool installation, int i) { return installation ? i : 100 + i; }

  friend class Menu_pages;
  QTabBar* Menu_installation_ = nullptr;
  QTabBar* Menu_utilisation_ = nullptr;
  QWidget* Ligne_boutons_ = nullptr;
  QMdiArea* Zone_mdi_ = nullptr;
  Zone_panneaux* Zone_panneaux_ = nullptr;
  bool Sortie_confirmee_ = false;
  bool Suivi_en_attente_ = false;
  // The tab (Code_onglet) that named the window in front when it was last
  // followed; -1 none.
  int Onglet_suivi_ = -1;
  // Created with the first connection.
  std::unique_ptr<Dialogue_connexion> Dialogue_connexion_;
};

extern TMainForm* MainForm;
