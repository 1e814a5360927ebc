/*
 * Runs the architect floor-plan page: one tab per existing plan screen, the current screen's plan
 * drawn by Plan_dessins, and a left panel. The panel shows live information and a legend while
 * locked, or the editing tools while unlocked. Drawings are loaded from and saved to
 * Config_centrale.Zone_dessins, and each screen change recomputes object states, rebuilds the
 * per-object pictures and repaints. Plan_dessins keeps three parallel vectors, Poses, Images and
 * Opaques, filled by Cree_images_objets and read by paintEvent and the hit tests. In edit mode a
 * drag previews the shape on the background image and its release adds the object; changes then
 * start a repeating 5 s save timer.
 */
#include "screens/Util_Dessins.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Droits.h"
#include "kit/Controles_page.h"
#include "kit/Images.h"
#include "kit/Liaisons_controles.h"
#include "kit/Molette.h"
#include "link/Etat_liaison.h"
#include "platform/Dialogues.h"
#include "screens/Commandes_dessins.h"
#include "screens/Dessine_objet.h"
#include "screens/Dessine_objet_plan.h"

// Set by the constructor; the destructor clears it only while it still points to that page.
TForm_Util_Dessins* Form_Util_Dessins = nullptr;
// The tool type chosen in the edit list; at 0 a drag draws nothing.
int Outil_courant = 0;

namespace {

// Snaps a point to a 4-pixel grid by integer division, e.g. (13, 7) becomes (12, 4).
QPoint Grille(QPoint p) { return {p.x() / 4 * 4, p.y() / 4 * 4}; }

}  // namespace

Plan_dessins::Plan_dessins(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("image_UtilDessins_Zone"));
  // The plan has a fixed square size; the scroll area around it scrolls when the window is
  // smaller.
  setFixedSize(Taille_plan, Taille_plan);
  Fond = QImage(Taille_plan, Taille_plan, QImage::Format_RGB32);
  Fond.fill(Qt::white);
  // The plan, of the widget's size, covers every pixel it is asked for: no
  // background is filled under it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Mouse tracking makes moves without a button pressed reach the page, which the locked mode uses
  // for hover information and the hand cursor.
  setMouseTracking(true);
}

// Composes only the dirty rectangle. The white or preview background Fond is copied into Compose_,
// each object picture is laid over it in Poses order so later objects cover earlier ones, and the
// result is drawn to the widget.
void Plan_dessins::paintEvent(QPaintEvent* e) {
  const QRect zone = e->rect() & Fond.rect();
  // Compose_ is reallocated only when Fond's size differs, so it keeps its memory between paints.
  if (Compose_.size() != Fond.size()) Compose_ = QImage(Fond.size(), QImage::Format_RGB32);
  // Rows reached through the first one: scanLine() checks for sharing at
  // every call, once per run here.
  uchar* const compose = Compose_.bits();
  const qsizetype pas = Compose_.bytesPerLine();
  {
    const uchar* const fond = Fond.constBits();
    const qsizetype pas_fond = Fond.bytesPerLine();
    // Both images are 32-bit, hence 4 bytes per pixel in the row offsets and lengths.
    for (int y = zone.top(); y <= zone.bottom(); ++y)
      std::memcpy(compose + y * pas + 4 * zone.left(), fond + y * pas_fond + 4 * zone.left(),
                  size_t(zone.width()) * 4);
  }
  QPainter p;
  for (size_t i = 0; i < Poses.size() && i < Images.size(); ++i) {
    const QImage& im = Images[i];
    const QPoint coin = Poses[i].rect.topLeft();
    // Pictures wholly outside the dirty rectangle are skipped.
    if (!zone.intersects(QRect(coin, im.size()))) continue;
    if (i < Opaques.size() && Opaques[i]) {
      // Opaque pixels copied, the others left: the picture laid over the plan.
      const uchar* const source = im.constBits();
      const qsizetype pas_source = im.bytesPerLine();
      const int haut = zone.top(), bas = zone.bottom();
      const int gauche = zone.left(), droite = zone.right() + 1;
      // Each run copies pixels x to fin-1 of row y, clipped to the rectangle. Example: corner
      // (100, 50), run y 3, x 2, fin 10, rectangle left 105: row 53 is filled from x 105 to 109
      // with source columns 5 to 9.
      for (const Passage& r : *Opaques[i]) {
        const int y = coin.y() + r.y;
        if (y < haut || y > bas) continue;
        const int x = std::max(coin.x() + r.x, gauche);
        const int fin = std::min(coin.x() + r.fin, droite);
        if (x >= fin) continue;
        std::memcpy(compose + y * pas + 4 * x, source + r.y * pas_source + 4 * (x - coin.x()),
                    size_t(fin - x) * 4);
      }
    } else {
      // The painter is begun once, on the first picture without runs, and ended after the loop.
      if (!p.isActive()) p.begin(&Compose_);
      p.setClipRect(zone);
      p.drawImage(coin, im);
    }
  }
  if (p.isActive()) p.end();
  QPainter(this).drawImage(zone.topLeft(), Compose_, zone);
}

// The constructor builds both panels and connects them. It then loads the drawings, makes the
// tabs, shows the first screen, measures the space used and sets the lock from the link state and
// the user's rights.
TForm_Util_Dessins::TForm_Util_Dessins(QWidget* parent)
    : TPage({28, QStringLiteral("ID_HLP_UTIL_DESSINS")}, Form_Util_Dessins, parent) {
  Form_Util_Dessins = this;
  setObjectName(QStringLiteral("Form_Util_Dessins"));
  setWindowTitle(QStringLiteral("Exploitation temps réel : Vos écrans plans d'architecte"));
  auto* tout = new QHBoxLayout(Fond_defilant(this));
  // The left panel keeps one width whatever it shows (the tool chosen, the
  // mode, the camera controls), so the plan never moves under the mouse.
  pnl_UtilDessins_Gauche = new QWidget(this);
  pnl_UtilDessins_Gauche->setObjectName(QStringLiteral("pnl_UtilDessins_Gauche"));
  auto* gauche = new QVBoxLayout(pnl_UtilDessins_Gauche);
  gauche->setContentsMargins(0, 0, 0, 0);
  tout->addWidget(pnl_UtilDessins_Gauche);

  progress_Charge = new QProgressBar(this);
  progress_Charge->setObjectName(QStringLiteral("progress_Charge"));
  // The bar measures the space the drawings take against the whole drawing area.
  progress_Charge->setMaximum(Taille_zone_dessins);
  progress_Charge->setTextVisible(false);
  gauche->addWidget(progress_Charge);
  chk_UtilDessins_Verrouiller = new QCheckBox(QStringLiteral("Verrouiller les écrans"), this);
  chk_UtilDessins_Verrouiller->setObjectName(QStringLiteral("chk_UtilDessins_Verrouiller"));
  // Starts locked; the real lock state is set at the end of the constructor.
  chk_UtilDessins_Verrouiller->setChecked(true);
  gauche->addWidget(chk_UtilDessins_Verrouiller);
  btn_UtilDessins_Sauver = new QPushButton(QStringLiteral("Sauver"), this);
  btn_UtilDessins_Sauver->setObjectName(QStringLiteral("btn_UtilDessins_Sauver"));
  btn_UtilDessins_Sauver->setEnabled(false);
  gauche->addWidget(btn_UtilDessins_Sauver);

  // Edit mode group.
  group_UtilDessins_Edition = new QGroupBox(QStringLiteral(" Mode Edition "), this);
  group_UtilDessins_Edition->setObjectName(QStringLiteral("group_UtilDessins_Edition"));
  group_UtilDessins_Edition->hide();
  auto* ed = new QVBoxLayout(group_UtilDessins_Edition);
  list_UtilDessins_Edition_Outil = new QListWidget(group_UtilDessins_Edition);
  list_UtilDessins_Edition_Outil->setObjectName(QStringLiteral("list_UtilDessins_Edition_Outil"));
  list_UtilDessins_Edition_Outil->addItems(Legendes_outils());
  ed->addWidget(list_UtilDessins_Edition_Outil);
  auto* props = new QGroupBox(QStringLiteral(" Propriétés "), group_UtilDessins_Edition);
  auto* pg = new QGridLayout(props);
  lbl_Angle = new QLabel(QStringLiteral("Angle :"), props);
  scroll_UtilDessins_Edition_Angle = new QScrollBar(Qt::Horizontal, props);
  scroll_UtilDessins_Edition_Angle->setObjectName(
      QStringLiteral("scroll_UtilDessins_Edition_Angle"));
  // Position 180 stands for 0°: the shown angle is the position minus 180, from -180 to 180.
  scroll_UtilDessins_Edition_Angle->setRange(0, 360);
  scroll_UtilDessins_Edition_Angle->setPageStep(45);
  lbl_Angle_valeur = new QLabel(QStringLiteral("0°"), props);
  lbl_Logique = new QLabel(QStringLiteral("Logique :"), props);
  list_UtilDessins_Edition_Logique = new QListWidget(props);
  list_UtilDessins_Edition_Logique->setObjectName(
      QStringLiteral("list_UtilDessins_Edition_Logique"));
  lbl_Texte = new QLabel(QStringLiteral("Texte :"), props);
  txt_UtilDessins_Edition_Texte = new QLineEdit(props);
  txt_UtilDessins_Edition_Texte->setObjectName(QStringLiteral("txt_UtilDessins_Edition_Texte"));
  Regle_texte_enregistre(txt_UtilDessins_Edition_Texte, 12);
  // The text of the "Texte" tool takes the place of the logic list, at its
  // top: one stack for the captions, one for the controls.
  pile_Legende_logique = new QStackedWidget(props);
  for (QLabel* l : {lbl_Logique, lbl_Texte}) {
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pile_Legende_logique->addWidget(l);
  }
  pile_Logique = new QStackedWidget(props);
  pile_Logique->addWidget(list_UtilDessins_Edition_Logique);
  auto* page_texte = new QWidget(pile_Logique);
  auto* pt = new QVBoxLayout(page_texte);
  pt->setContentsMargins(0, 0, 0, 0);
  pt->addWidget(txt_UtilDessins_Edition_Texte);
  pt->addStretch(1);
  pile_Logique->addWidget(page_texte);
  pg->addWidget(lbl_Angle, 0, 0);
  pg->addWidget(scroll_UtilDessins_Edition_Angle, 0, 1);
  pg->addWidget(lbl_Angle_valeur, 0, 2);
  pg->addWidget(pile_Legende_logique, 1, 0);
  pg->addWidget(pile_Logique, 1, 1, 1, 2);
  ed->addWidget(props);
  group_Apercu = new QGroupBox(QStringLiteral(" Aperçu "), group_UtilDessins_Edition);
  auto* ap = new QVBoxLayout(group_Apercu);
  image_UtilDessins_Edition_Apercu = new QLabel(group_Apercu);
  image_UtilDessins_Edition_Apercu->setObjectName(
      QStringLiteral("image_UtilDessins_Edition_Apercu"));
  image_UtilDessins_Edition_Apercu->setAlignment(Qt::AlignCenter);
  image_UtilDessins_Edition_Apercu->setMinimumSize(130, 130);
  ap->addWidget(image_UtilDessins_Edition_Apercu);
  ed->addWidget(group_Apercu);
  // Whatever the tool, what the panel hides keeps its room: the controls
  // below never move.
  for (QWidget* w :
       {static_cast<QWidget*>(lbl_Angle), static_cast<QWidget*>(scroll_UtilDessins_Edition_Angle),
        static_cast<QWidget*>(lbl_Angle_valeur), static_cast<QWidget*>(group_Apercu)}) {
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
  }
  ed->addWidget(new QLabel(QStringLiteral("Nom de l'écran :"), group_UtilDessins_Edition));
  txt_UtilDessins_Edition_NomEcran = new QLineEdit(group_UtilDessins_Edition);
  txt_UtilDessins_Edition_NomEcran->setObjectName(
      QStringLiteral("txt_UtilDessins_Edition_NomEcran"));
  Regle_texte_enregistre(txt_UtilDessins_Edition_NomEcran, 12);
  ed->addWidget(txt_UtilDessins_Edition_NomEcran);
  auto* zl = new QHBoxLayout;
  zl->addWidget(
      new QLabel(QStringLiteral("Coefficient de zoom de l'écran :"), group_UtilDessins_Edition));
  lbl_Zoom_valeur = new QLabel(QStringLiteral("1"), group_UtilDessins_Edition);
  zl->addWidget(lbl_Zoom_valeur);
  ed->addLayout(zl);
  scroll_UtilDessins_Edition_ZoomEcran = new QScrollBar(Qt::Horizontal, group_UtilDessins_Edition);
  scroll_UtilDessins_Edition_ZoomEcran->setObjectName(
      QStringLiteral("scroll_UtilDessins_Edition_ZoomEcran"));
  // Positions 1 to 40 are tenths of the zoom, so the default 10 means a zoom of 1.
  scroll_UtilDessins_Edition_ZoomEcran->setRange(1, 40);
  scroll_UtilDessins_Edition_ZoomEcran->setSingleStep(5);
  scroll_UtilDessins_Edition_ZoomEcran->setPageStep(5);
  scroll_UtilDessins_Edition_ZoomEcran->setValue(10);
  ed->addWidget(scroll_UtilDessins_Edition_ZoomEcran);
  gauche->addWidget(group_UtilDessins_Edition);

  group_UtilDessins_Exploitation = new QGroupBox(QStringLiteral(" Exploitation "), this);
  group_UtilDessins_Exploitation->setObjectName(QStringLiteral("group_UtilDessins_Exploitation"));
  auto* ex = new QVBoxLayout(group_UtilDessins_Exploitation);
  lbl_UtilDessins_Exploitation_Infos =
      new QLabel(QStringLiteral("Cliquez sur un objet pour afficher \r\nses informations"),
                 group_UtilDessins_Exploitation);
  lbl_UtilDessins_Exploitation_Infos->setObjectName(
      QStringLiteral("lbl_UtilDessins_Exploitation_Infos"));
  ex->addWidget(lbl_UtilDessins_Exploitation_Infos);
  gauche->addWidget(group_UtilDessins_Exploitation);

  group_UtilDessins_Legende = new QGroupBox(QStringLiteral(" Légende "), this);
  group_UtilDessins_Legende->setObjectName(QStringLiteral("group_UtilDessins_Legende"));
  auto* lg = new QGridLayout(group_UtilDessins_Legende);
  struct Legende {
    const char* titre;
    const char* image;
    const char* texte;
  };
  const Legende legendes[] = {
      {"Persiennes :", "IMG_LEGENDE_PERSIENNE_HAUT", ": En Haut"},
      {nullptr, "IMG_LEGENDE_PERSIENNE_BAS", ": En Bas"},
      {"Groupes de surveillance :", "IMG_LEGENDE_GROUPE_EN", ": En Surveillance"},
      {nullptr, "IMG_LEGENDE_GROUPE_HORS", ": Hors Surveillance"},
      {"Chauffage/Climatisation :", "IMG_LEGENDE_ANTIGASPI", ": Anti-Gaspillage"},
      {nullptr, "IMG_LEGENDE_DELESTE", ": Délesté"},
      {"Sonde de température :", "IMG_LEGENDE_SONDE_T", ": Confort\n: Présence\n: Absence"},
  };
  int ligne = 0;
  for (const Legende& l : legendes) {
    if (l.titre)
      lg->addWidget(new QLabel(QString::fromUtf8(l.titre), group_UtilDessins_Legende), ligne++, 0,
                    1, 2);
    auto* image = new QLabel(group_UtilDessins_Legende);
    Charge_image(image, l.image);
    lg->addWidget(image, ligne, 0);
    lg->addWidget(new QLabel(QString::fromUtf8(l.texte), group_UtilDessins_Legende), ligne++, 1);
  }
  gauche->addWidget(group_UtilDessins_Legende);
  gauche->addStretch(1);

  // The plan and the tabs of the screens.
  auto* droite = new QVBoxLayout;
  tout->addLayout(droite, 1);
  pnl_UtilDessins_ZoneDessin = new QScrollArea(this);
  pnl_UtilDessins_ZoneDessin->setObjectName(QStringLiteral("pnl_UtilDessins_ZoneDessin"));
  pnl_UtilDessins_ZoneDessin->setMinimumSize(800, 535);
  pnl_UtilDessins_ZoneDessin->setFrameShadow(QFrame::Sunken);
  image_UtilDessins_Zone = new Plan_dessins;
  pnl_UtilDessins_ZoneDessin->setWidget(image_UtilDessins_Zone);
  droite->addWidget(pnl_UtilDessins_ZoneDessin, 1);
  lbl_UtilDessins_Conseil =
      new QLabel(QStringLiteral("Aucun écran en mémoire. Un écran par défaut a été créé"),
                 image_UtilDessins_Zone);
  lbl_UtilDessins_Conseil->setObjectName(QStringLiteral("lbl_UtilDessins_Conseil"));
  lbl_UtilDessins_Conseil->setStyleSheet(QStringLiteral("color: red; background: white;"));
  lbl_UtilDessins_Conseil->adjustSize();
  // Centred on an 800-pixel width, 8 pixels below the top of the plan.
  lbl_UtilDessins_Conseil->move((800 - lbl_UtilDessins_Conseil->width()) / 2, 8);
  lbl_UtilDessins_Conseil->hide();
  pageControl_UtilDessins_Ecrans = new QTabBar(this);
  pageControl_UtilDessins_Ecrans->setObjectName(QStringLiteral("pageControl_UtilDessins_Ecrans"));
  pageControl_UtilDessins_Ecrans->setShape(QTabBar::RoundedSouth);
  pageControl_UtilDessins_Ecrans->setContextMenuPolicy(Qt::CustomContextMenu);
  droite->addWidget(pageControl_UtilDessins_Ecrans);
  // Camera controls are added to both panels here, before the left width is fixed, so their size
  // counts in it.
  Cree_vue_camera(droite, gauche);
  // Above the plan once live supervision ended: its states are no longer
  // followed.
  lbl_UtilDessins_Hors_direct = new QLabel(this);
  lbl_UtilDessins_Hors_direct->setObjectName(QStringLiteral("lbl_UtilDessins_Hors_direct"));
  lbl_UtilDessins_Hors_direct->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
  lbl_UtilDessins_Hors_direct->hide();
  droite->insertWidget(0, lbl_UtilDessins_Hors_direct);
  // Called only after every left-panel widget exists, since it measures them all.
  Fixe_largeur_gauche();

  popupMenu_UtilDessin_Menu = new QMenu(this);
  popupMenu_UtilDessin_Menu->setObjectName(QStringLiteral("popupMenu_UtilDessin_Menu"));
  connect(popupMenu_UtilDessin_Menu->addAction(QStringLiteral("Supprimer cet écran")),
          &QAction::triggered, this, &TForm_Util_Dessins::menuItem_UtilDessins_SupprimerClick);
  connect(popupMenu_UtilDessin_Menu->addAction(QStringLiteral("Ajouter un écran")),
          &QAction::triggered, this, &TForm_Util_Dessins::Ajouteruncran1Click);
  popup_UtilDessins_Edition = new QMenu(this);
  popup_UtilDessins_Edition->setObjectName(QStringLiteral("popup_UtilDessins_Edition"));
  connect(popup_UtilDessins_Edition->addAction(QStringLiteral("Supprimer cet objet")),
          &QAction::triggered, this, &TForm_Util_Dessins::Supprimercetobjet1Click);
  timer_UtilDessins_AutoSauve = new QTimer(this);
  // Repeats every 5 s while running; Modification starts it and saves stop it.
  timer_UtilDessins_AutoSauve->setInterval(5000);
  timer_UtilDessins_AutoSauve->setSingleShot(false);

  for (QWidget* w : {static_cast<QWidget*>(scroll_UtilDessins_Edition_Angle),
                     static_cast<QWidget*>(scroll_UtilDessins_Edition_ZoomEcran)})
    Protege_molette(w);

  connect(chk_UtilDessins_Verrouiller, &QCheckBox::clicked, this,
          &TForm_Util_Dessins::chk_UtilDessins_VerrouillerClick);
  connect(btn_UtilDessins_Sauver, &QPushButton::clicked, this,
          &TForm_Util_Dessins::btn_UtilDessins_SauverClick);
  connect(timer_UtilDessins_AutoSauve, &QTimer::timeout, this,
          &TForm_Util_Dessins::timer_UtilDessins_AutoSauveTimer);
  connect(pageControl_UtilDessins_Ecrans, &QTabBar::currentChanged, this,
          &TForm_Util_Dessins::pageControl_UtilDessins_EcransChange);
  connect(pageControl_UtilDessins_Ecrans, &QTabBar::customContextMenuRequested, this,
          [this](const QPoint& p) {
            // The screens menu (delete, add) is offered only in edit mode.
            if (Mode_edition)
              popupMenu_UtilDessin_Menu->popup(pageControl_UtilDessins_Ecrans->mapToGlobal(p));
          });
  connect(list_UtilDessins_Edition_Outil, &QListWidget::itemClicked, this,
          &TForm_Util_Dessins::list_UtilDessins_Edition_OutilClick);
  connect(list_UtilDessins_Edition_Logique, &QListWidget::itemClicked, this,
          &TForm_Util_Dessins::list_UtilDessins_Edition_LogiqueClick);
  connect(scroll_UtilDessins_Edition_Angle, &QScrollBar::valueChanged, this,
          &TForm_Util_Dessins::scroll_UtilDessins_Edition_AngleChange);
  connect(scroll_UtilDessins_Edition_ZoomEcran, &QScrollBar::valueChanged, this,
          &TForm_Util_Dessins::scroll_UtilDessins_Edition_ZoomEcranChange);
  connect(txt_UtilDessins_Edition_NomEcran, &QLineEdit::textEdited, this,
          &TForm_Util_Dessins::txt_UtilDessins_Edition_NomEcranKeyUp);
  connect(image_UtilDessins_Zone, &Plan_dessins::Appui, this,
          &TForm_Util_Dessins::pnl_UtilDessins_ZoneDessinMouseDown);
  connect(image_UtilDessins_Zone, &Plan_dessins::Deplacement, this,
          &TForm_Util_Dessins::pnl_UtilDessins_ZoneDessinMouseMove);
  connect(image_UtilDessins_Zone, &Plan_dessins::Relache, this,
          &TForm_Util_Dessins::pnl_UtilDessins_ZoneDessinMouseUp);

  // Same order as Recharge: drawings loaded, tabs made from them, first tab shown, then space
  // measured.
  Cree_menus_exploitation();
  Charge_dessins();
  Cree_onglets_ecrans();
  pageControl_UtilDessins_EcransChange(0);
  Calcule_place_utilisee();
  // Unlocked at once where the screens may be changed.
  const bool en_liaison = Etat_liaison.Action_liaison != Action_liaison_t::Aucune;
  // Locked whenever a link is under way or the user may not change screens.
  chk_UtilDessins_Verrouiller->setChecked(en_liaison || !Droit_ecrans());
  Regle_verrou(en_liaison);
  // Applies the checkbox state, since setChecked does not emit clicked; unlocking here also saves
  // the drawings.
  chk_UtilDessins_VerrouillerClick();
  // Shows the starting information text, as no object is selected yet.
  Info_objet();
  Abonne_vue_exploitation(this);
  // Made after live supervision ended: the states shown are its last ones.
  if (const auto& fin = Derniere_fin_direct()) Direct_interrompu(*fin);
}

// Clears the global only while it still points here, so a newer page is not lost.
TForm_Util_Dessins::~TForm_Util_Dessins() {
  Desabonne_vue_exploitation(this);
  if (Form_Util_Dessins == this) Form_Util_Dessins = nullptr;
}

void TForm_Util_Dessins::Charge_dessins() {
  ::Charge_dessins(Dessins, Config_centrale.Zone_dessins);
}

// Reloads the drawings from the configuration's area and rebuilds tabs and plan, in the
// constructor's order.
void TForm_Util_Dessins::Recharge() {
  // The advice speaks of the image replaced; the new one says it again when
  // it has no screen.
  lbl_UtilDessins_Conseil->hide();
  // So does the object described.
  Objet_selectionne = Image_posee{0, 0, {}};
  Charge_dessins();
  Cree_onglets_ecrans();
  pageControl_UtilDessins_EcransChange(0);
  Calcule_place_utilisee();
}

// Writes all screens back into the configuration's drawing area.
void TForm_Util_Dessins::Sauve_dessins() { ::Sauve_dessins(Dessins, Config_centrale.Zone_dessins); }

void TForm_Util_Dessins::Cree_onglets_ecrans() {
  QTabBar* t = pageControl_UtilDessins_Ecrans;
  // Blocks currentChanged while tabs are removed and added; callers choose the tab to show
  // afterwards.
  const QSignalBlocker b(t);
  while (t->count() > 0) t->removeTab(0);
  // With no screen, one is added and saved at once. Ajouteruncran1Click calls this method again,
  // which then finds that screen and makes its tab.
  if (Dessins.Nb_ecrans_plans() == 0) {
    lbl_UtilDessins_Conseil->show();
    // A screen made for an empty area is nobody's work: nothing to save.
    Change_sans_travail([this] {
      Ajouteruncran1Click();
      Sauve_dessins();
    });
    return;
  }
  for (int n = 1; n <= Nb_max_ecrans_plans; ++n) {
    if (!Dessins.Existe(n)) continue;
    const int i =
        t->addTab(QString::number(n) + QStringLiteral(": ") + Dessins.En_tetes[n].Lit_texte());
    // Tab data holds the screen number, which can differ from the tab index: screens 1 and 3 give
    // tabs 0 → 1 and 1 → 3.
    t->setTabData(i, n);
  }
}

void TForm_Util_Dessins::pageControl_UtilDessins_EcransChange(int index) {
  // An index out of range, such as -1 on an empty tab bar, is ignored.
  if (index < 0 || index >= pageControl_UtilDessins_Ecrans->count()) return;
  {
    // Setting the index with signals blocked keeps this handler from running again.
    const QSignalBlocker b(pageControl_UtilDessins_Ecrans);
    pageControl_UtilDessins_Ecrans->setCurrentIndex(index);
  }
  Ecran_plan_courant = pageControl_UtilDessins_Ecrans->tabData(index).toInt();
  Affiche_ecran_plan(Ecran_plan_courant);
}

// At most three significant digits with the locale's decimal separator.
QString TForm_Util_Dessins::Texte_zoom() const { return QLocale().toString(Zoom_courant, 'g', 3); }

void TForm_Util_Dessins::Affiche_ecran_plan(int n) {
  if (n < 1 || n > Nb_max_ecrans_plans) return;
  image_UtilDessins_Zone->Fond.fill(Qt::white);
  // The screen's zoom is kept in tenths in its header's Pos_y, so 15 gives 1.5.
  Zoom_courant = Dessins.En_tetes[n].Pos_y * 0.1;
  {
    Garde_chargement g(Chargement);
    // The small 1e-9 keeps a product such as 1.5 × 10, computed just below 15, from truncating to
    // 14. Chargement stops the zoom handler from acting on this change.
    scroll_UtilDessins_Edition_ZoomEcran->setValue(int(Zoom_courant * 10 + 1e-9));
    txt_UtilDessins_Edition_NomEcran->setText(Dessins.En_tetes[n].Lit_texte());
  }
  lbl_Zoom_valeur->setText(Texte_zoom());
  Ecran_plan_courant = n;
  // States from the blocks last stored, then the pictures.
  for (int t = 1; t <= 31; ++t) Etat_objets(t);
  Cree_images_objets();
}

// Rebuilds the three parallel vectors of the plan, one entry per object, type 1 to 31 then index
// order. Each Poses entry keeps type, index and place so a hit test maps back to the object.
void TForm_Util_Dessins::Cree_images_objets() {
  Plan_dessins* plan = image_UtilDessins_Zone;
  plan->Poses.clear();
  plan->Images.clear();
  plan->Opaques.clear();
  Images_.Nouvelle_passe();
  // The states no longer followed, greyed while the screens are locked (the
  // editor keeps its colours).
  const bool grises = Hors_direct_ && !Mode_edition;
  const int n = Ecran_plan_courant;
  if (n >= 1 && n <= Nb_max_ecrans_plans) {
    for (int t = 1; t <= 31; ++t) {
      auto& objets = Dessins.Table_objets[n][t];
      for (int k = 0; k < int(objets.size()); ++k) {
        // Types 22 and 23 are drawn at the screen's zoom, every other type at 4.
        Image_plan im = Images_.Image(objets[k], t == 22 || t == 23 ? Zoom_courant : 4.0);
        if (grises) im.image = Grisee(std::move(im.image));
        plan->Poses.push_back({t, k, Place_image(objets[k], im.image.size())});
        plan->Images.push_back(std::move(im.image));
        plan->Opaques.push_back(std::move(im.opaques));
      }
    }
  }
  plan->update();
}

// Updates the space bar, clamped to its maximum, with a tooltip and a colour derived from the
// amount used. At or over the maximum it warns on every call and sets Memoire_pleine, which blocks
// new drags.
void TForm_Util_Dessins::Calcule_place_utilisee() {
  const int utilise = ::Calcule_place_utilisee(Dessins);
  progress_Charge->setValue(std::min(utilise, Taille_zone_dessins));
  progress_Charge->setToolTip(Texte_place_utilisee(utilise));
  const uint32_t c = Couleur_place_utilisee(utilise);
  progress_Charge->setStyleSheet(
      QStringLiteral("QProgressBar::chunk { background: #%1; }").arg(c, 6, 16, QLatin1Char('0')));
  if (utilise < Taille_zone_dessins) {
    Memoire_pleine = false;
    return;
  }
  dialogues::Avertissement(this, QString::fromUtf8(Titre_message),
                           QStringLiteral("Maximum atteint !"));
  Memoire_pleine = true;
}

void TForm_Util_Dessins::Regle_verrou(bool en_liaison) {
  // Editing only while no link is under way and with the right to change the
  // screens; a link starting locks them. Greyed, the box says why.
  QCheckBox* verrou = chk_UtilDessins_Verrouiller;
  const bool modifiable = !en_liaison && Droit_ecrans();
  // Forcing the box checked does not emit clicked, so the handler is called to leave edit mode.
  if (!modifiable && !verrou->isChecked()) {
    verrou->setChecked(true);
    chk_UtilDessins_VerrouillerClick();
  }
  verrou->setEnabled(modifiable);
  // The missing right is named before a link under way when both apply.
  verrou->setToolTip(
      !Droit_ecrans()
          ? QStringLiteral("Ecrans verrouillés : vous n'avez pas le droit de modifier les écrans")
      : en_liaison ? QStringLiteral("Ecrans verrouillés pendant une liaison avec le système")
                   : QString());
}

// Applies the checkbox: edit mode while unchecked, with the panels, save button, bar and cursor
// matching. The auto-save timer stops both ways.
void TForm_Util_Dessins::chk_UtilDessins_VerrouillerClick() {
  const bool verrouille = chk_UtilDessins_Verrouiller->isChecked();
  Mode_edition = !verrouille;
  group_UtilDessins_Edition->setVisible(!verrouille);
  group_UtilDessins_Exploitation->setVisible(verrouille);
  group_UtilDessins_Legende->setVisible(verrouille);
  btn_UtilDessins_Sauver->setEnabled(false);
  btn_UtilDessins_Sauver->setVisible(!verrouille);
  timer_UtilDessins_AutoSauve->stop();
  progress_Charge->setVisible(!verrouille);
  image_UtilDessins_Zone->unsetCursor();
  // Entering edit mode first saves the drawings as they stand.
  if (!verrouille) Sauve_dessins();
  // Greying depends on Mode_edition, so the pictures are remade when live supervision has ended.
  if (Hors_direct_) Cree_images_objets();
}

void TForm_Util_Dessins::Ajouteruncran1Click() {
  // All 29 screens exist: nothing to add.
  if (Ajoute_ecran_plan(Dessins) == 0) return;
  // The tabs are rebuilt, then the last tab is shown.
  Cree_onglets_ecrans();
  Calcule_place_utilisee();
  const int dernier = pageControl_UtilDessins_Ecrans->count() - 1;
  pageControl_UtilDessins_EcransChange(dernier);
}

// Deletes the current screen, then rebuilds the tabs, which make a new screen if none is left, and
// shows the first.
void TForm_Util_Dessins::menuItem_UtilDessins_SupprimerClick() {
  Supprime_ecran_plan(Dessins, Ecran_plan_courant);
  Cree_onglets_ecrans();
  pageControl_UtilDessins_EcransChange(0);
  Calcule_place_utilisee();
}

void TForm_Util_Dessins::list_UtilDessins_Edition_OutilClick() {
  const int item = list_UtilDessins_Edition_Outil->currentRow();
  const int type = Type_outil(item);
  {
    Garde_chargement g(Chargement);
    // Back to position 180, i.e. 0°, with Chargement set so the angle handler does not run.
    scroll_UtilDessins_Edition_Angle->setValue(180);
  }
  lbl_Angle_valeur->setText(QStringLiteral("0°"));
  // Everything is shown first, then hidden again according to the tool, so no earlier tool's
  // choice remains.
  for (QWidget* w :
       {static_cast<QWidget*>(lbl_Angle), static_cast<QWidget*>(scroll_UtilDessins_Edition_Angle),
        static_cast<QWidget*>(lbl_Angle_valeur), static_cast<QWidget*>(group_Apercu)})
    w->show();
  Montre_texte(false);
  // Tool 0 and tools that are not oriented leave the angle controls disabled.
  const bool oriente = type != 0 && Outil_oriente(type);
  for (QWidget* w :
       {static_cast<QWidget*>(lbl_Angle), static_cast<QWidget*>(scroll_UtilDessins_Edition_Angle),
        static_cast<QWidget*>(lbl_Angle_valeur)})
    w->setEnabled(oriente);
  if (type != 0) {
    Outil_courant = type;
    lbl_Logique->setEnabled(Outil_logique(type));
    list_UtilDessins_Edition_Logique->setEnabled(Outil_logique(type));
    // Types 1 to 3 (drawn shapes) have no preview.
    if (type <= 3) group_Apercu->hide();
    // Type 4 is the text tool: angle and preview hidden, and the text field takes the logic list's
    // place.
    if (type == 4) {
      for (QWidget* w :
           {static_cast<QWidget*>(lbl_Angle),
            static_cast<QWidget*>(scroll_UtilDessins_Edition_Angle),
            static_cast<QWidget*>(lbl_Angle_valeur), static_cast<QWidget*>(group_Apercu)})
        w->hide();
      Montre_texte(true);
    }
  }
  Remplit_logiques();
  // The preview object is reset to the current tool at 0°, before any logic is chosen.
  Objet_apercu = TObjet{};
  Objet_apercu.Positionne(0, 0, 1, Outil_courant, 180, 0, 0);
  Objet_apercu.Logique = 0;
  Redessine_apercu();
}

void TForm_Util_Dessins::Montre_texte(bool texte) {
  pile_Legende_logique->setCurrentWidget(texte ? lbl_Texte : lbl_Logique);
  pile_Logique->setCurrentIndex(texte ? 1 : 0);
}

void TForm_Util_Dessins::Remplit_logiques() {
  list_UtilDessins_Edition_Logique->clear();
  list_UtilDessins_Edition_Logique->addItems(Items_logiques(Outil_courant));
  // The first logic is preselected when the tool offers any.
  if (list_UtilDessins_Edition_Logique->count() > 0)
    list_UtilDessins_Edition_Logique->setCurrentRow(0);
}

void TForm_Util_Dessins::list_UtilDessins_Edition_LogiqueClick() {
  const int i = list_UtilDessins_Edition_Logique->currentRow();
  // Types 22 and 23 use the row itself as Logique; other types use the row plus one, so row 0
  // gives Logique 1.
  Objet_apercu.Logique = uint8_t(Outil_courant == 22 || Outil_courant == 23 ? i : i + 1);
  Redessine_apercu();
}

void TForm_Util_Dessins::scroll_UtilDessins_Edition_AngleChange(int position) {
  if (Chargement) return;
  // Position 270 shows 90°, position 180 shows 0°.
  lbl_Angle_valeur->setText(QString::number(position - 180) + QStringLiteral("°"));
  Objet_apercu.Positionne(0, 0, 1, Outil_courant, position, 0, 0);
  Redessine_apercu();
}

void TForm_Util_Dessins::Redessine_apercu() {
  image_UtilDessins_Edition_Apercu->setPixmap(
      QPixmap::fromImage(Dessine_objet(Objet_apercu, Zoom_courant)));
}

// Marks unsaved changes. The timer is started only if idle and not suspended, so repeated changes
// do not push the save back.
void TForm_Util_Dessins::Modification() {
  btn_UtilDessins_Sauver->setEnabled(true);
  if (!timer_UtilDessins_AutoSauve->isActive() && !Sauvegarde_suspendue_)
    timer_UtilDessins_AutoSauve->start();
}

void TForm_Util_Dessins::btn_UtilDessins_SauverClick() {
  timer_UtilDessins_AutoSauve->stop();
  btn_UtilDessins_Sauver->setEnabled(false);
  Sauve_dessins();
}

void TForm_Util_Dessins::timer_UtilDessins_AutoSauveTimer() {
  // A suspended save waits for the next Modification or an explicit save.
  if (Sauvegarde_suspendue_) return;
  btn_UtilDessins_SauverClick();
}

// Saves only when there are unsaved changes, i.e. the Save button is enabled.
void TForm_Util_Dessins::Ecrit_modifications() {
  if (btn_UtilDessins_Sauver->isEnabled()) btn_UtilDessins_SauverClick();
}

// Pending changes are written before suspending. Resuming does not restart the timer: the next
// change does.
void TForm_Util_Dessins::Suspend_sauvegarde(bool suspendue) {
  if (suspendue) Ecrit_modifications();
  timer_UtilDessins_AutoSauve->stop();
  Sauvegarde_suspendue_ = suspendue;
}

void TForm_Util_Dessins::pnl_UtilDessins_ZoneDessinMouseDown(QMouseEvent* e) {
  // A drag starts only in edit mode, with the left button, while the area still has room.
  if (!Mode_edition || e->button() != Qt::LeftButton || Memoire_pleine) return;
  Glisser_en_cours = true;
  Point_depart = Point_courant = e->position().toPoint();
}

void TForm_Util_Dessins::pnl_UtilDessins_ZoneDessinMouseMove(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  // Locked: the object under the mouse becomes the selection, its text is shown, and the cursor
  // becomes a hand over clickable ones.
  if (!Mode_edition) {
    Objet_selectionne =
        Objet_sous(image_UtilDessins_Zone->Poses, p).value_or(Image_posee{0, 0, {}});
    Info_objet();
    if (Objet_selectionne.type != 0 && Objet_cliquable(Objet_selectionne.type))
      image_UtilDessins_Zone->setCursor(Qt::PointingHandCursor);
    else
      image_UtilDessins_Zone->unsetCursor();
    return;
  }
  if (!Glisser_en_cours) return;
  Point_courant = p;
  QImage& fond = image_UtilDessins_Zone->Fond;
  // The background is redrawn white on each move, then the shape being dragged, so only the latest
  // preview remains; objects are laid over it at paint time.
  fond.fill(Qt::white);
  QPainter pe(&fond);
  pe.setPen(QPen(Qt::red, 2));
  pe.setBrush(Qt::white);
  // Both ends are snapped to the 4-pixel grid.
  const QPoint s = Grille(Point_depart), c = Grille(Point_courant);
  TObjet o;
  o.Positionne(c.x(), c.y(), 4, Outil_courant, scroll_UtilDessins_Edition_Angle->value(), 0, 0);
  switch (Outil_courant) {
    case 1:
      pe.drawRect(QRect(s, c).normalized());
      break;
    case 2:
      pe.drawEllipse(QRect(s, c).normalized());
      break;
    case 3:
      pe.drawLine(s, c);
      break;
    case 4: {
      const QString t = txt_UtilDessins_Edition_Texte->text();
      pe.fillRect(QRect(c, pe.fontMetrics().size(0, t)), QColor::fromRgb(0xFEFFFF));
      pe.setPen(Qt::black);
      pe.drawText(QRect(c, QSize(200, 40)), Qt::AlignLeft | Qt::AlignTop, t);
      break;
    }
    default: {
      if (Outil_courant == 0) break;
      const QImage im =
          Dessine_objet(o, Outil_courant == 22 || Outil_courant == 23 ? Zoom_courant : 1.0);
      // Object pictures are centred on the snapped current point.
      pe.drawImage(c.x() - im.width() / 2, c.y() - im.height() / 2, im);
    }
  }
  pe.end();
  image_UtilDessins_Zone->update();
}

void TForm_Util_Dessins::pnl_UtilDessins_ZoneDessinMouseUp(QMouseEvent* e) {
  lbl_UtilDessins_Conseil->hide();
  const QPoint p = e->position().toPoint();
  // Found before the mode test, since both modes use the object under the mouse.
  const auto sous = Objet_sous(image_UtilDessins_Zone->Poses, p);
  if (!Mode_edition) {
    // Locked right-click opens the object's command menu; a left click selects and runs the
    // object's command.
    if (e->button() == Qt::RightButton) {
      pnl_UtilDessins_ZoneDessinContextPopup(p);
      Info_objet();
      return;
    }
    Objet_selectionne = sous.value_or(Image_posee{0, 0, {}});
    Info_objet();
    if (e->button() == Qt::LeftButton) Commande_clic_objet();
    return;
  }
  if (e->button() == Qt::RightButton) {
    Objet_selectionne = sous.value_or(Image_posee{0, 0, {}});
    // The delete menu opens only over an object; right-clicking elsewhere clears the selection.
    if (sous) popup_UtilDessins_Edition->popup(image_UtilDessins_Zone->mapToGlobal(p));
  } else if (e->button() == Qt::LeftButton && !Memoire_pleine && Glisser_en_cours) {
    Glisser_en_cours = false;
    Point_courant = p;
    const int e_ = Ecran_plan_courant, t = Outil_courant;
    // The object is built from the drag's two ends, the angle and the logic row; the shutter
    // refusal message and the object may each come back alone.
    const Pose pose =
        Pose_objet(t, Point_depart, Point_courant, scroll_UtilDessins_Edition_Angle->value(),
                   list_UtilDessins_Edition_Logique->currentRow());
    if (pose.refus_persienne)
      dialogues::Information(
          this, QString::fromUtf8(Titre_message),
          QStringLiteral(
              "Impossible d'associer la sortie Universelle sélectionnée à un dessin de persienne.\n"
              "Veuillez choisir une sortie Universelle configurée en \"Persienne X10 / KNX\" ou "
              "\"Persienne Haute\" (Ecran Universelles du menu d'Installation)"));
    if (pose.objet && Dessins.Existe(e_)) {
      TObjet o = *pose.objet;
      if (t == 4) o.Ecrit_texte(txt_UtilDessins_Edition_Texte->text());
      // A placement that would pass the area is refused before it is made.
      if (::Calcule_place_utilisee(Dessins) + Place_objet_en_plus(Dessins, e_, t) >
              Taille_zone_dessins ||
          Dessins.Nb_objets(e_, t) >= Nb_max_objets_type)
        dialogues::Avertissement(this, QString::fromUtf8(Titre_message),
                                 QStringLiteral("Maximum atteint !"));
      else
        Dessins.Table_objets[e_][t].push_back(o);
    }
    // Redrawing the screen also wipes the drag preview from the background.
    Affiche_ecran_plan(e_);
    Calcule_place_utilisee();
  }
  // Any mouse release in edit mode counts as a change.
  Modification();
}

void TForm_Util_Dessins::Supprimercetobjet1Click() {
  // The selection is cleared after deleting, since indexes of the following objects of that type
  // shift.
  if (Objet_selectionne.type == 0) return;
  if (!Supprime_objet(Dessins, Ecran_plan_courant, Objet_selectionne.type, Objet_selectionne.index))
    return;
  Objet_selectionne = {0, 0, {}};
  Affiche_ecran_plan(Ecran_plan_courant);
  Calcule_place_utilisee();
}

void TForm_Util_Dessins::scroll_UtilDessins_Edition_ZoomEcranChange(int position) {
  if (Chargement) return;
  // The position is snapped to an allowed zoom, written back with Chargement set so this handler
  // is not reentered.
  const int z = Zoom_depuis_position(position);
  {
    Garde_chargement g(Chargement);
    scroll_UtilDessins_Edition_ZoomEcran->setValue(z);
  }
  Zoom_courant = z * 0.1;
  lbl_Zoom_valeur->setText(Texte_zoom());
  // The zoom is stored in tenths in the screen's header, e.g. 15 for 1.5.
  if (Dessins.Existe(Ecran_plan_courant)) Dessins.En_tetes[Ecran_plan_courant].Pos_y = uint8_t(z);
  Redessine_apercu();
  Affiche_ecran_plan(Ecran_plan_courant);
  Modification();
}

void TForm_Util_Dessins::txt_UtilDessins_Edition_NomEcranKeyUp() {
  const int n = Ecran_plan_courant;
  if (!Dessins.Existe(n)) return;
  TObjet& en_tete = Dessins.En_tetes[n];
  // A character the file's code page lacks is not taken.
  if (!en_tete.Ecrit_texte(txt_UtilDessins_Edition_NomEcran->text()))
    txt_UtilDessins_Edition_NomEcran->setText(en_tete.Lit_texte());
  QTabBar* t = pageControl_UtilDessins_Ecrans;
  // The tab is found by its screen number, since tab index and screen number can differ.
  for (int i = 0; i < t->count(); ++i)
    if (t->tabData(i).toInt() == n)
      t->setTabText(i, QString::number(n) + QStringLiteral(": ") + en_tete.Lit_texte());
  Modification();
}

// Fixes the left panel at its widest content. Hidden children are shown while the size hint is
// measured, then hidden again, so the width never changes with the mode or tool.
void TForm_Util_Dessins::Fixe_largeur_gauche() {
  std::vector<QWidget*> caches;
  for (QWidget* w : pnl_UtilDessins_Gauche->findChildren<QWidget*>())
    if (w->isHidden()) {
      caches.push_back(w);
      w->setVisible(true);
    }
  const int largeur = pnl_UtilDessins_Gauche->sizeHint().width();
  for (QWidget* w : caches) w->setVisible(false);
  pnl_UtilDessins_Gauche->setFixedWidth(largeur);
}

// Closing stops following live states and the camera, stops the timer, drops the pictures and
// saves the drawings.
void TForm_Util_Dessins::FormClose() {
  Desabonne_vue_exploitation(this);
  Ferme_vue_camera();
  timer_UtilDessins_AutoSauve->stop();
  image_UtilDessins_Zone->Poses.clear();
  image_UtilDessins_Zone->Images.clear();
  image_UtilDessins_Zone->Opaques.clear();
  Sauve_dessins();
}
