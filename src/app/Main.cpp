#include "app/Main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "app/Accueil.h"
#include "app/Bouton_en_cache.h"
#include "app/Lance_Comm.h"
#include "app/Panneaux_etat.h"
#include "core/Config_centrale.h"
#include "core/Droits.h"
#include "core/Fichier_config.h"
#include "core/Noms_points.h"
#include "core/Param_logiciel.h"
#include "core/Repertoire.h"
#include "core/Texte_champ.h"
#include "kit/Fenetre_principale.h"
#include "kit/Images.h"
#include "kit/Pages.h"
#include "kit/Saisie_en_cours.h"
#include "link/Etat_liaison.h"
#include "link/Liaison.h"
#include "platform/Bulles.h"
#include "platform/Dialogues.h"
#include "platform/Polices.h"
#include "platform/Version.h"
#include "supervision/Exploitation.h"

QString Titre_logiciel = QStringLiteral("Logiciel Brivane version ");
QString Version_logiciel;
QString Lecteur_depart;
TMainForm* MainForm = nullptr;

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  MainForm = this;
  setObjectName("MainForm");
  setAttribute(Qt::WA_DeleteOnClose, false);

  // 1. Start state.
  Ecran_perso_courant = -1;
  Page_active = 0;
  Onglet_installation = Onglet_utilisation = 0;
  Config_chargee = 0;
  Enregistrement_radio = 0;
  Objets_X10 = 0;
  Etat_liaison.Pages_enregistrement = 0;
  Id_aide.clear();
  Fichier_evt_fil = QStringLiteral("0");
  Evt_fil_csv = 0;

  // 2. Version.
  Version_logiciel = Lit_version_logiciel();

  Cree_menus();
  Cree_barre_outils();
  Cree_barre_etat();

  Zone_mdi_ = new QMdiArea(this);
  Zone_mdi_->setObjectName("Zone_mdi");
  // The tab bar follows the window in front, whichever way it came (a tab,
  // Ctrl+Tab, a close box, a connection, a file opened, a dialog), once the
  // change that brought it there is over.
  connect(Zone_mdi_, &QMdiArea::subWindowActivated, this, [this] {
    if (Suivi_en_attente_) return;
    Suivi_en_attente_ = true;
    QTimer::singleShot(0, this, [this] {
      Suivi_en_attente_ = false;
      Suit_fenetre_devant();
    });
  });
  auto* centre = new QWidget(this);
  auto* v = new QVBoxLayout(centre);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);
  v->addWidget(SpeedBar);
  auto* ligne_info = new QWidget(centre);
  auto* h = new QHBoxLayout(ligne_info);
  h->setContentsMargins(4, 2, 4, 2);
  auto* titre_info = new QLabel(QStringLiteral(" Pointage souris : "), ligne_info);
  h->addWidget(titre_info);
  fenetre_info = new QLineEdit(ligne_info);
  fenetre_info->setObjectName("fenetre_info");
  fenetre_info->setReadOnly(true);
  fenetre_info->setText(Texte_info_depart);
  h->addWidget(fenetre_info, 1);
  v->addWidget(ligne_info);
  v->addWidget(Zone_mdi_, 1);
  setCentralWidget(centre);

  // 3. Tool bar height before a page menu is chosen: the row of buttons.
  Ajuste_barre_outils(false);

  // 4. Factory image, caption.
  Valeurs_usine();
  Memorise_somme_config();
  Affiche_titre();

  // 5. Start directory.
  Repertoire_depart = QDir::currentPath();
  Lecteur_depart.clear();

  // 6. Settings file.
  if (Ouvre_param_logiciel()) {
    Ecrit_statut(1, QStringLiteral("Bienvenue dans le logiciel Brivane, lecture fichier de "
                                   "paramètrage logiciel correcte"));
    Regle_bulles(Param_logiciel.Delai_bulle * 1000, Param_logiciel.Duree_bulle * 1000);
  } else {
    // Which it is: another copy here, or a folder that takes no writing.
    Ecrit_statut(1, QStringLiteral("Bienvenue dans le logiciel Brivane, défaut de lecture fichier "
                                   "de paramètrage logiciel : ") +
                        Raison_defaut_param_logiciel());
  }
  // What the link leaves on screen goes to the same panel.
  Regle_message_liaison([p = QPointer<TMainForm>(this)](const QString& t) {
    if (p) p->Ecrit_statut(1, t);
  });

  // 7. Link state.
  Etat_liaison.Type_liaison = Type_liaison_t::Fermee;
  Etat_liaison.Action_liaison = Action_liaison_t::Aucune;
  Etat_liaison.Code_accepte = 0;
  Etat_liaison.Dernier_code_util = 0;
  Etat_liaison.Dernier_badge = 0;

  // 8. Rights of a user without code.
  Charge_droits_defaut();

  Installe_services();
}

TMainForm::~TMainForm() {
  // The MDI area still tells of its windows closing; this is no main window
  // any more.
  Zone_mdi_->disconnect(this);
  if (MainForm == this) {
    MainForm = nullptr;
    Installe_principale({});
    Regle_message_liaison({});
  }
}

void TMainForm::Installe_services() {
  QPointer<TMainForm> p(this);
  Services_principale s;
  s.ecrit_info = [p](const QString& t) {
    if (p) p->Ecrit_info(t);
  };
  s.texte_info = [p] { return p ? p->fenetre_info->text() : QString(); };
  s.ecrit_statut = [p](int panneau, const QString& t) {
    if (p) p->Ecrit_statut(panneau, t);
  };
  s.va_onglet_installation = [p](int onglet) {
    if (!p) return;
    p->PageControl2->setCurrentIndex(onglet);
    p->PageControl2Change();
  };
  s.va_menu_utilisation = [p](int onglet) {
    if (!p || !p->RadioButton_Util->isEnabled()) return;
    // The asked tab is the remembered one; marking the menu as initialised
    // keeps the first-use choice from replacing it.
    Menus_initialises |= 2;
    p->Onglet_utilisation = onglet;
    p->RadioButton_Util->setChecked(true);
    p->RadioButton_UtilClick();
  };
  s.maximise_accueil = [] {
    if (Form_Accueil) Form_Accueil->Maximise();
  };
  s.bouton_connexion = [p]() -> QWidget* { return p ? p->Connexion : nullptr; };
  s.premier_onglet_utilisation = [p] {
    if (!p || !p->PageControl1) return;
    p->PageControl1->setCurrentIndex(0);
    p->PageControl1Change();
  };
  s.nouveau_cadre = &TMainForm::Nouveau_cadre;
  Installe_principale(std::move(s));
}

void TMainForm::Cree_menus() {
  auto action = [this](QMenu* menu, const char* nom, const QString& texte) {
    auto* a = menu->addAction(texte);
    a->setObjectName(nom);
    return a;
  };
  menuBar()->setObjectName("MainMenu");
  QMenu* fichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
  Nouveau1 = action(fichier, "Nouveau1", QStringLiteral("&Nouveau"));
  Ouvrir1 = action(fichier, "Ouvrir1", QStringLiteral("&Ouvrir..."));
  Enregistrer1 = action(fichier, "Enregistrer1", QStringLiteral("&Enregistrer"));
  Enregistrersous1 = action(fichier, "Enregistrersous1", QStringLiteral("En&registrer sous..."));
  fichier->addSeparator();
  Acqurir1 = action(fichier, "Acqurir1", QStringLiteral("&Acquérir / Transmettre"));
  Acqurir1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  fichier->addSeparator();
  CoordonneClient1 = action(fichier, "CoordonneClient1", QStringLiteral("&Coordonnée Client"));
  fichier->addSeparator();
  Quitter1 = action(fichier, "Quitter1", QStringLiteral("&Quitter"));

  QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
  Zorvantel1 = action(options, "Zorvantel1", QStringLiteral("&Communication"));
  Filtrage = action(options, "Filtrage", QStringLiteral("F&iltrage"));
  Utiliserlaide1 = action(options, "Utiliserlaide1", QStringLiteral("&Paramètres de l'aide"));
  QMenu* aide = menuBar()->addMenu(QStringLiteral("&?"));
  Apropos1 = action(aide, "Apropos1", QStringLiteral("&A propos..."));

  connect(Nouveau1, &QAction::triggered, this, &TMainForm::Nouveau1Click);
  connect(Ouvrir1, &QAction::triggered, this, &TMainForm::Ouvrir1Click);
  connect(Enregistrer1, &QAction::triggered, this, &TMainForm::Enregistrer1Click);
  connect(Enregistrersous1, &QAction::triggered, this, &TMainForm::Enregistrersous1Click);
  connect(Acqurir1, &QAction::triggered, this, &TMainForm::Acqurir1Click);
  connect(CoordonneClient1, &QAction::triggered, this, &TMainForm::CoordonneClient1Click);
  connect(Quitter1, &QAction::triggered, this, &TMainForm::Quitter1Click);
  connect(Zorvantel1, &QAction::triggered, this, &TMainForm::Zorvantel1Click);
  connect(Filtrage, &QAction::triggered, this, &TMainForm::FiltrageClick);
  connect(Utiliserlaide1, &QAction::triggered, this, &TMainForm::Utiliserlaide1Click);
  connect(Apropos1, &QAction::triggered, this, &TMainForm::Apropos1Click);
}

namespace {

// Page menu tabs with half the usual space around their captions, so that
// the 16 installation tabs fit in one row on a screen 1366 pixels wide.
class Style_onglets : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
    const int v = QProxyStyle::pixelMetric(m, o, w);
    return m == PM_TabBarTabHSpace ? v / 2 : v;
  }
};

// A page menu: a tab chosen from the keyboard opens its window as a click
// does; the wheel never moves the chosen tab away from the window shown.
class Barre_menu : public QTabBar {
 public:
  using QTabBar::QTabBar;
  std::function<void(int)> choisi;
  // No tab drawn as chosen; the current index stays.
  void Sans_choix(bool sans) {
    if (sans == sans_choix_) return;
    sans_choix_ = sans;
    update();
  }
  int Surligne() const {
    for (int i = 0; i < count(); ++i) {
      QStyleOptionTab o;
      initStyleOption(&o, i);
      if (o.state & QStyle::State_Selected) return i;
    }
    return -1;
  }

 protected:
  void initStyleOption(QStyleOptionTab* o, int i) const override {
    QTabBar::initStyleOption(o, i);
    if (sans_choix_) {
      o->state &= ~QStyle::State_Selected;
      o->selectedPosition = QStyleOptionTab::NotAdjacent;
    }
  }
  void keyPressEvent(QKeyEvent* e) override {
    const int avant = currentIndex();
    QTabBar::keyPressEvent(e);
    if (currentIndex() == avant || currentIndex() < 0 || !choisi) return;
    choisi(currentIndex());
    // The window shown does not take the keys: the next arrow goes on.
    setFocus(Qt::TabFocusReason);
  }
  void wheelEvent(QWheelEvent* e) override { e->ignore(); }

 private:
  bool sans_choix_ = false;
};

}  // namespace

// The tool bar: a row of buttons with the " Menu : " group, and below it,
// across the whole width, the tabs of the chosen page menu.
void TMainForm::Cree_barre_outils() {
  SpeedBar = new QWidget(this);
  SpeedBar->setObjectName("SpeedBar");
  auto* lignes = new QVBoxLayout(SpeedBar);
  lignes->setContentsMargins(0, 0, 0, 0);
  lignes->setSpacing(0);
  Ligne_boutons_ = new QWidget(SpeedBar);
  lignes->addWidget(Ligne_boutons_);
  auto* h = new QHBoxLayout(Ligne_boutons_);
  h->setContentsMargins(4, 2, 4, 2);
  // Our own pictures: the style's standard icons would be decoded from their
  // files at every start.
  auto bouton = [this, h](const char* nom, const char* image, const QString& bulle,
                          QToolButton* b = nullptr) {
    if (!b) b = new QToolButton(Ligne_boutons_);
    b->setObjectName(nom);
    Charge_image(b, image);
    b->setIconSize(QSize(24, 24));
    b->setToolTip(bulle);
    b->setAutoRaise(true);
    h->addWidget(b);
    return b;
  };
  FileNewBtn = bouton(
      "FileNewBtn", "IMG_OUTIL_NOUVEAU",
      QStringLiteral("Cliquer pour charger une configuration vierge (configuration par défaut)"));
  FileOpenBtn = bouton("FileOpenBtn", "IMG_OUTIL_OUVRIR",
                       QStringLiteral("Ouverture d'un fichier de paramètrage (*.fcv)"));
  FileSaveBtn =
      bouton("FileSaveBtn", "IMG_OUTIL_ENREGISTRER",
             QStringLiteral("Sauvegarde de la configuration actuelle (en fichier *.fcv)"));
  h->addSpacing(12);
  Connexion = bouton("Connexion", "IMG_COMM_REPOS",
                     QStringLiteral("Cliquez ici pour vous connecter à votre système Zorvan3"),
                     new Bouton_en_cache(Ligne_boutons_));
  // Two buttons of the bar that have no action.
  for (const char* nom : {"Transmettre1", "Transmettre2"}) {
    auto* b =
        bouton(nom, "IMG_OUTIL_TRANSMETTRE",
               QStringLiteral("Transmettre la configuration actuelle vers la centrale domotique"));
    b->setEnabled(false);
  }
  // The live poll changes its picture at every request: at a fixed size the
  // change repaints the button and lays nothing out again.
  Connexion->setFixedSize(Connexion->sizeHint());
  // Filled with the window's own background, it is repainted alone.
  Connexion->setBackgroundRole(QPalette::Window);
  Connexion->setAutoFillBackground(true);
  // Its copied looks hold that background.
  Connexion->setAttribute(Qt::WA_OpaquePaintEvent);
  connect(FileNewBtn, &QToolButton::clicked, this, &TMainForm::Nouveau1Click);
  connect(FileOpenBtn, &QToolButton::clicked, this, &TMainForm::Ouvrir1Click);
  connect(FileSaveBtn, &QToolButton::clicked, this, &TMainForm::Enregistrer1Click);
  connect(Connexion, &QToolButton::clicked, this, &TMainForm::ConnexionClick);
  h->addSpacing(12);

  // The first text measured: the fonts must have been read.
  Attends_chargement_polices();
  Groupe_menu = new QGroupBox(QStringLiteral(" Menu : "), Ligne_boutons_);
  Groupe_menu->setObjectName("Groupe_menu");
  auto* g = new QHBoxLayout(Groupe_menu);
  g->setContentsMargins(6, 0, 6, 0);
  Nom_util = new QLabel(QStringLiteral("Utilisateur  : Inconnu"), Groupe_menu);
  Nom_util->setObjectName("Nom_util");
  RadioButton_Inst = new QRadioButton(QStringLiteral("&Installation"), Groupe_menu);
  RadioButton_Inst->setObjectName("RadioButton_Inst");
  RadioButton_Util = new QRadioButton(QStringLiteral("&Utilisation"), Groupe_menu);
  RadioButton_Util->setObjectName("RadioButton_Util");
  // The two buttons exclude each other by code, as each handler unchecks the other.
  RadioButton_Inst->setAutoExclusive(false);
  RadioButton_Util->setAutoExclusive(false);
  Changer_util = new QPushButton(QStringLiteral("C&hanger"), Groupe_menu);
  Changer_util->setObjectName("Changer_util");
  g->addWidget(Nom_util);
  g->addWidget(RadioButton_Inst);
  g->addWidget(RadioButton_Util);
  g->addWidget(Changer_util);
  h->addWidget(Groupe_menu);
  connect(RadioButton_Inst, &QRadioButton::clicked, this, &TMainForm::RadioButton_InstClick);
  connect(RadioButton_Util, &QRadioButton::clicked, this, &TMainForm::RadioButton_UtilClick);
  connect(Changer_util, &QPushButton::clicked, this, &TMainForm::Changer_utilClick);

  h->addStretch(1);

  // From the keyboard: the menu choice, "Changer", then the tabs of the
  // menu shown (arrows choose a tab; the page menus are made on first use).
  for (QWidget* w : {static_cast<QWidget*>(RadioButton_Inst),
                     static_cast<QWidget*>(RadioButton_Util), static_cast<QWidget*>(Changer_util)})
    w->setFocusPolicy(Qt::StrongFocus);
  setTabOrder(RadioButton_Inst, RadioButton_Util);
  setTabOrder(RadioButton_Util, Changer_util);
}

void TMainForm::Ajuste_barre_outils(bool avec_menu) {
  int hauteur = Ligne_boutons_->sizeHint().height();
  if (avec_menu)
    hauteur += std::max(PageControl2->sizeHint().height(), PageControl1->sizeHint().height());
  SpeedBar->setFixedHeight(hauteur);
}

QTabBar* Menu_pages::get() const {
  if (!f_->Menu_installation_) f_->Cree_menus_pages();
  return installation_ ? f_->Menu_installation_ : f_->Menu_utilisation_;
}

void TMainForm::Cree_menus_pages() {
  auto* installation = new Barre_menu(SpeedBar);
  installation->setObjectName("PageControl2");
  for (const char* t :
       {"Noms", "Entrées", "Sorties", "Boucles surv.", "Groupes surv.", "Ent. Tech.", "Sort. Univ.",
        "X10", "Sondes T°", "Energie", "Cellule", "Alim, Divers", "Téléphone, IP", "SNMP, Syslog",
        "Telécom., SOS", "EIB/KNX-UD"})
    installation->addTab(QString::fromUtf8(t));
  auto* utilisation = new Barre_menu(SpeedBar);
  utilisation->setObjectName("PageControl1");
  for (const char* t :
       {"Prog. Chauff/Clim", "Cons. Chauff/Clim", "Prog. Universelles", "Progr. Surveillance",
        "Contrôle d'accès", "Calendrier", "Scénarios", "Tél, IP, Caméras, Divers", "Exploitation",
        "Ecrans photos", "Ecrans Archit."})
    utilisation->addTab(QString::fromUtf8(t));
  Menu_installation_ = installation;
  Menu_utilisation_ = utilisation;
  auto* style = new Style_onglets;
  style->setParent(this);
  auto* lignes = static_cast<QVBoxLayout*>(SpeedBar->layout());
  for (QTabBar* b : {static_cast<QTabBar*>(installation), static_cast<QTabBar*>(utilisation)}) {
    b->setStyle(style);
    b->setExpanding(false);
    b->setElideMode(Qt::ElideNone);  // captions whole; arrows only on a narrow screen
    b->hide();
    lignes->addWidget(b);
    b->setFocusPolicy(Qt::StrongFocus);
  }
  setTabOrder(Changer_util, installation);
  setTabOrder(installation, utilisation);
  // A click on any tab, the chosen one included, shows its window in front
  // (created again when it was closed); so does a tab chosen from the
  // keyboard.
  auto choix_installation = [this](int i) {
    if (i < 0) return;
    PageControl2->setCurrentIndex(i);
    PageControl2Change();
  };
  auto choix_utilisation = [this](int i) {
    if (i < 0) return;
    PageControl1->setCurrentIndex(i);
    PageControl1Change();
  };
  connect(installation, &QTabBar::tabBarClicked, this, choix_installation);
  connect(utilisation, &QTabBar::tabBarClicked, this, choix_utilisation);
  installation->choisi = choix_installation;
  utilisation->choisi = choix_utilisation;
}

void TMainForm::Surligne_onglet(bool installation, int onglet) {
  if (!Menu_installation_) return;
  auto* menu = static_cast<Barre_menu*>(installation ? Menu_installation_ : Menu_utilisation_);
  auto* autre = static_cast<Barre_menu*>(installation ? Menu_utilisation_ : Menu_installation_);
  autre->Sans_choix(true);
  if (onglet >= 0) {
    const QSignalBlocker b(menu);
    menu->setCurrentIndex(onglet);
  }
  menu->Sans_choix(onglet < 0);
}

int TMainForm::Onglet_surligne(bool installation) const {
  if (!Menu_installation_) return -1;
  return static_cast<const Barre_menu*>(installation ? Menu_installation_ : Menu_utilisation_)
      ->Surligne();
}

void TMainForm::Cree_barre_etat() {
  statusBar()->setObjectName("StatusBar");
  statusBar()->setToolTip(QStringLiteral("Messages système"));
  const QString textes[3] = {QStringLiteral("Messages système :"), QString(),
                             QStringLiteral("Ordinateur non connecté au système")};
  // Panel 2 is written at every request with a few texts: each panel paints
  // from the looks it showed lately.
  Panneau_etat* p[3];
  for (int i = 0; i < 3; ++i) {
    p[i] = new Panneau_etat(textes[i], statusBar());
    p[i]->setObjectName(QStringLiteral("Panneau_%1").arg(i));
    p[i]->setFrameShape(QFrame::Panel);
    p[i]->setFrameShadow(QFrame::Sunken);
    Panneaux[i] = p[i];
  }
  p[0]->setFixedSize(std::max(135, p[0]->Largeur_voulue()), p[0]->sizeHint().height());
  statusBar()->addWidget(p[0]);
  Zone_panneaux_ = new Zone_panneaux(p[1], p[2], 520, statusBar());
  statusBar()->addWidget(Zone_panneaux_, 1);
}

QString TMainForm::Texte_titre() {
  QString t = Titre_logiciel + Version_logiciel + QStringLiteral(" [") +
              Lit_texte(Config_centrale.Nom_systeme, sizeof Config_centrale.Nom_systeme) +
              QStringLiteral(", ") + Lit_texte(Fiche_client.Nom, sizeof Fiche_client.Nom);
  const uint8_t v = Config_centrale.Version_centrale[0];
  if (v == 'V' || v == 'v')
    return t + QStringLiteral("].   Version logicielle de Zorvan3 : ") +
           Lit_texte(Config_centrale.Version_centrale, sizeof Config_centrale.Version_centrale);
  return t + QStringLiteral("].   Version logicielle de Zorvan3 : Inconnue");
}

void TMainForm::Affiche_titre() { setWindowTitle(Texte_titre()); }

void TMainForm::Ecrit_statut(int panneau, const QString& texte) {
  if (panneau >= 1 && panneau < 3)
    Zone_panneaux_->Ecrit(panneau - 1, texte);
  else if (panneau == 0)
    Panneaux[0]->setText(texte);
}

QString TMainForm::Texte_statut(int panneau) const {
  return panneau >= 0 && panneau < 3 ? Panneaux[panneau]->text() : QString();
}

void TMainForm::Ecrit_info(const QString& texte) { fenetre_info->setText(texte); }

QMdiSubWindow* TMainForm::Ajoute_fenetre(QWidget* page) {
  auto* cadre = Nouveau_cadre();
  cadre->setWidget(page);
  Zone_mdi_->addSubWindow(cadre);
  cadre->setAttribute(Qt::WA_DeleteOnClose);
  cadre->setWindowTitle(page->windowTitle());
  cadre->showMaximized();
  return cadre;
}

bool TMainForm::Confirme_sortie(bool par_quitter) {
  using namespace dialogues;
  const QString titre = QString::fromUtf8(Titre_message);
  if (Config_a_sauver()) {
    const QString q = par_quitter ? QStringLiteral("Voulez-vous sauvegarder avant la fermeture ?")
                                  : QStringLiteral("Voulez vous sauvegarder avant la fermeture ?");
    switch (Question(this, titre, q, Oui | Non | Annuler)) {
      case Oui:
        return Sauve_sous(Nom_fichier_courant);
      case Non:
        return true;
      default:
        return false;
    }
  }
  const QString q = par_quitter ? QStringLiteral("Voulez-vous quitter Brivane ?")
                                : QStringLiteral("Voulez vous quitter Brivane ?");
  return Question(this, titre, q, Oui | Non) == Oui;
}

void TMainForm::Quitter1Click() {
  if (!Confirme_sortie(true)) return;
  // The photo screens are saved on every way out.
  Sauve_ecran_perso_courant();
  Sortie_confirmee_ = true;
  close();
}

void TMainForm::closeEvent(QCloseEvent* e) {
  if (Sortie_confirmee_) {
    e->accept();
    return;
  }
  if (Ecran_perso_courant != -1) Sauve_ecran_perso_courant();
  if (!Confirme_sortie(false)) {
    e->ignore();
    return;
  }
  Sortie_confirmee_ = true;
  e->accept();
}
