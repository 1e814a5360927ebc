// Photo-screen window: creation, the record shown, closing.
#include "screens/Ecran_Perso.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/Droits.h"
#include "kit/Controles_page.h"
#include "kit/Images.h"
#include "kit/Liaisons_controles.h"
#include "kit/Liste_scenarios.h"
#include "kit/Molette.h"
#include "kit/Page.h"
#include "kit/Pages.h"
#include "kit/Vent.h"
#include "link/Etat_liaison.h"
#include "platform/Clic.h"
#include "platform/Dialogues.h"
#include "screens/Ecran_Perso_commun.h"
#include "screens/Exploit_Perso.h"
#include "screens/Information_Image2.h"
#include "screens/biblio_perso2.h"

using namespace ecrans;

QWidget* Fenetre_supervision() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QLatin1String("Form_Exploitation")) return w;
    if (auto* f = w->findChild<QWidget*>(QStringLiteral("Form_Exploitation"))) return f;
  }
  return nullptr;
}

// The index is clamped to the range of Ecrans_perso, so an out-of-range value shows the nearest
// record instead of reading past the array; for example, -3 shows record 0.
TForm_Ecran_Perso::TForm_Ecran_Perso(int index, QWidget* parent)
    : QWidget(parent), Index_(std::clamp(index, 0, Nb_ecrans_max - 1)) {
  setObjectName(QStringLiteral("Form_Ecran_Perso"));
  Id_aide = QStringLiteral("ID_HLP_UTIL_PERSO");
  Mode_affichage = Mode_affichage_t::Ecrans_perso;
  // The screen is drawn at a fixed size on a background that scrolls in a
  // smaller window.
  auto* defilement = new QScrollArea(this);
  defilement->setObjectName(QStringLiteral("Defilement"));
  defilement->setFrameShape(QFrame::NoFrame);
  Fond_ = new QWidget;
  Fond_->setObjectName(QStringLiteral("Fond"));
  Fond_->setFixedSize(Largeur_fenetre_ecran, Hauteur_fenetre_ecran);
  defilement->setWidget(Fond_);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(defilement);
  resize(Largeur_fenetre_ecran, Hauteur_fenetre_ecran);
  Colore_fond(this, Couleur_windows(Couleur_fenetre_ecran));
  setAcceptDrops(true);
  // Survol_ must exist before the Cree_ calls, because each of them registers hover texts with it.
  Survol_ = new Survol(this);
  Survol_->Decrit(this, QString());
  // Cree_controles and Cree_valeurs must run before Charge_fiche. Charge_fiche shows the icons and
  // places their captions and gauges, so both sets of widgets must already exist. Cree_menus only
  // has to come before any click.
  Cree_controles();
  Cree_valeurs();
  Cree_menus();
  // When the supervision window and its tab widget both exist, their first page is brought
  // forward. Otherwise nothing happens.
  if (QWidget* s = Fenetre_supervision())
    if (auto* onglets = s->findChild<QTabWidget*>(QStringLiteral("PageExploitation")))
      onglets->setCurrentIndex(0);

  // setText does not emit textEdited, so filling the field here does not call NomPageChange and
  // does not rewrite the record's name.
  NomPage->setText(Nom_ecran(Fiche()));
  setWindowTitle(QStringLiteral("Ecran Perso : ") + Nom_ecran(Fiche()));
  // The background is laid before the icons. Affiche_fond lowers it, and Affiche_image raises each
  // icon above it.
  Affiche_fond();
  Charge_fiche();

  // Live mode needs both the supervision window and a link in the Exploitation state; either one
  // alone is not enough.
  const bool en_direct =
      Fenetre_supervision() && Etat_liaison.Action_liaison == Action_liaison_t::Exploitation;
  if (en_direct) TextDeroulant->clear();
  Remplit_miniatures();
  Remplit_listes_direct(Select_Scenario, Commande_X10);
  // Suit_direct comes last because it may lock the screen, and that acts on controls filled in by
  // the lines above.
  Suit_direct(en_direct);
}

// When live, the names are re-read, the live state is taken up again and the screen is forced to
// run mode. When not live, the mode follows the record's Verrouille flag. In both cases the check
// box is enabled only with the right to change screens.
void TForm_Ecran_Perso::Suit_direct(bool en_direct) {
  if (en_direct) {
    // What the central holds now.
    Relit_noms();
    Reprend_direct();
    Verrouille_ecran_perso(1);
    TextDeroulant->show();
  } else {
    Verrouille_ecran_perso(Fiche().Verrouille ? 1 : 0);
  }
  // Without the right to change screens a screen is always in run mode.
  Ver->setEnabled(Droit_ecrans());
  // Modifiable() is false when the right is missing or the record is locked. In either case run
  // mode is imposed after the calls above.
  if (!Modifiable()) Verrouille_ecran_perso(1);
}

TForm_Ecran_Perso::~TForm_Ecran_Perso() {
  // The global slot is cleared only while it still points to this window, so a newer window
  // registered at the same index keeps its place.
  if (Fenetres_ecrans[size_t(Index_)] == this) Fenetres_ecrans[size_t(Index_)] = nullptr;
}

void TForm_Ecran_Perso::Cree_controles() {
  Home = Nomme(new QLabel(Fond_), QStringLiteral("Home"));
  Home->setGeometry(9, 11, 28, 28);
  Home->setScaledContents(true);
  Home->setCursor(Qt::PointingHandCursor);
  Charge_image(Home, "IMG_PP_RETOUR");
  new Clic(Home, [this] { HomeClick(); });
  Survol_->Decrit(Home, QStringLiteral("Retour au menu des écrans personnalisables"));

  // The thumbnails are numbered from 1, and t is both their Tag and the argument of
  // Mini_Font_1Click. Each is placed at x = 45 + 32 × (t - 1): t = 1 gives 45 and t = 3 gives 109.
  // Since each is 28 pixels wide, this leaves a 4-pixel gap between them.
  for (int t = 1; t <= Nb_ecrans_max; ++t) {
    auto* m = Nomme(new QLabel(Fond_), QStringLiteral("Mini_Font_%1").arg(t));
    m->setProperty("Tag", t);
    m->setGeometry(45 + 32 * (t - 1), 14, 28, 21);
    m->setScaledContents(true);
    m->setCursor(Qt::PointingHandCursor);
    new Clic(m, [this, t] { Mini_Font_1Click(t); });
    // The hover text is a function, so it is computed at hover time and reflects the background's
    // state at that moment. It receives the zero-based index t - 1.
    Survol_->Decrit(m, [this, t] { return Texte_miniature(t - 1); });
    Mini_Font[size_t(t - 1)] = m;
  }

  Label_Nom_Page = Nomme(new QLabel(QStringLiteral("Nom de l'écran :"), Fond_),
                         QStringLiteral("Label_Nom_Page"));
  Label_Nom_Page->setGeometry(440, 14, 100, 20);
  NomPage = Nomme(new QLineEdit(QStringLiteral("Ecran Perso"), Fond_), QStringLiteral("NomPage"));
  NomPage->setGeometry(545, 11, 200, 24);
  Regle_texte_enregistre(NomPage, Longueur_nom_ecran);
  Survol_->Decrit(NomPage, QStringLiteral("Nom de votre écran personnalisé."));
  // textEdited fires only on user edits, so changes made by code never write to the record.
  connect(NomPage, &QLineEdit::textEdited, this, &TForm_Ecran_Perso::NomPageChange);

  Ver =
      Nomme(new QCheckBox(QStringLiteral("Verrouiller cet écran :"), Fond_), QStringLiteral("Ver"));
  Ver->setGeometry(788, 11, 230, 24);
  // Right-to-left direction puts the box after its text.
  Ver->setLayoutDirection(Qt::RightToLeft);
  Survol_->Decrit(Ver,
                  QStringLiteral("Cette case permet de vérouiller les déplacements des images de "
                                 "cet écran"));
  connect(Ver, &QCheckBox::clicked, this, &TForm_Ecran_Perso::VerClick);

  // Word wrap serves the error text Affiche_fond may show in place of the picture. The event
  // filter sends presses on the background to FormMouseDown.
  ImageFont = Nomme(new QLabel(Fond_), QStringLiteral("ImageFont"));
  ImageFont->setGeometry(9, 42, Largeur_fond, Hauteur_fond);
  ImageFont->setScaledContents(true);
  ImageFont->setAlignment(Qt::AlignCenter);
  ImageFont->setWordWrap(true);
  ImageFont->installEventFilter(this);
  Survol_->Decrit(ImageFont, QString());

  biblio1 = new Tbiblio(Fond_);
  biblio1->setGeometry(788, 42, 232, 232);
  connect(biblio1, &Tbiblio::Choix, this, &TForm_Ecran_Perso::biblio1persienne_offDblClick);
  // The library's hover texts come from each icon's "bulle" property and are read once, here.
  for (QLabel* l : biblio1->Icones) {
    const QString bulle = l->property("bulle").toString();
    Survol_->Decrit(l, bulle);
  }

  info_image21 = new Tinfo_image2(Fond_);
  info_image21->setGeometry(788, 280, 240, 270);
  Survol_->Decrit(
      info_image21->ListBox1,
      QStringLiteral("Entrée ou sortie physique en relation avec l'image,\r\ncliquer sur "
                     "un élément pour l'affecter à l'image ."));
  connect(info_image21->ListBox1, &QListWidget::itemClicked, this,
          &TForm_Ecran_Perso::info_image21ListBox1Click);

  // A "bulle" of exactly "." marks CurrentImage as empty. eventFilter and Remet_image_courante
  // both rely on that value.
  CurrentImage = Nomme(new QLabel(Fond_), QStringLiteral("CurrentImage"));
  CurrentImage->setGeometry(QRect(Repos_courant_, QSize(50, 55)));
  CurrentImage->setScaledContents(true);
  CurrentImage->setProperty("bulle", QStringLiteral("."));
  CurrentImage->installEventFilter(this);
  Survol_->Decrit(CurrentImage, [this] { return CurrentImage->property("bulle").toString(); });

  Label1 = Nomme(new QLabel(Fond_), QStringLiteral("Label1"));
  Label1->setGeometry(845, 556, 185, 60);
  Label1->setWordWrap(true);
  Label1->hide();

  // Each slot label carries its zero-based slot in "Tag". It stays hidden, disabled and parked at
  // Repos_courant_ until Affiche_image shows a used record in it.
  for (int j = 0; j < Nb_images_max; ++j) {
    auto* i = Nomme(new QLabel(Fond_), QStringLiteral("Image%1").arg(j + 1));
    i->setProperty("Tag", j);
    i->setGeometry(QRect(Repos_courant_, QSize(Cote_icone, Cote_icone)));
    i->setScaledContents(true);
    i->setCursor(Qt::PointingHandCursor);
    i->setEnabled(false);
    i->hide();
    i->installEventFilter(this);
    // The lambda reads the label's property at hover time, so it follows every later Ecrit_bulle.
    Survol_->Decrit(i, [i] { return i->property("bulle").toString(); });
    Image[size_t(j)] = i;
  }
}

void TForm_Ecran_Perso::Cree_valeurs() {
  // Every caption gets a "Tag" and this window's event filter. Through them, eventFilter routes
  // presses on the caption to Labelauto1MouseDown with that tag.
  auto legende = [this](const QString& nom, int tag) {
    auto* l = Nomme(new QLabel(Fond_), nom);
    l->setProperty("Tag", tag);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAutoFillBackground(false);
    l->resize(70, 16);
    l->hide();
    l->installEventFilter(this);
    return l;
  };
  // Temperature captions take tags 32 to 40: k = 0 gives 32 and k = 8 gives 40. This matches
  // LabelTemp's indexing from Tag_premiere_temperature in Noir1Click.
  for (int k = 0; k < 9; ++k) {
    LabelTemp[size_t(k)] = legende(QStringLiteral("LabelTemp%1").arg(k + 1), 32 + k);
    LabelTemp[size_t(k)]->move(Repos_temperature);
  }
  // n runs from 1 for the object names, while the tags and array indices are n - 1, from 0 to 31.
  // Each input has a caption and a gauge with the range 0 to 1023.
  for (int n = 1; n <= 32; ++n) {
    QLabel* l = legende(QStringLiteral("Labelauto%1").arg(n), n - 1);
    l->move(Repos_entree);
    Labelauto[size_t(n - 1)] = l;
    auto* g = Nomme(new QProgressBar(Fond_), QStringLiteral("CGauge%1").arg(n));
    g->setGeometry(QRect(Repos_entree, QSize(45, 12)));
    g->setRange(0, 1023);
    g->setTextVisible(false);
    QPalette p = g->palette();
    p.setColor(QPalette::Highlight, Qt::red);
    g->setPalette(p);
    g->hide();
    CGauge[size_t(n - 1)] = g;
  }
  // The cell gauge has a smaller range, 0 to 255.
  gaugeCell = Nomme(new QProgressBar(Fond_), QStringLiteral("gaugeCell"));
  gaugeCell->setGeometry(QRect(Repos_cellule, QSize(50, 12)));
  gaugeCell->setRange(0, 255);
  gaugeCell->setTextVisible(false);
  Colore_fond(gaugeCell, Qt::yellow);
  gaugeCell->hide();
  UV = Nomme(new QLabel(Fond_), QStringLiteral("UV"));
  UV->resize(Cote_icone, 24);
  UV->setAlignment(Qt::AlignCenter);
  UV->hide();
  Survol_->Decrit(UV, QStringLiteral("Niveau d'UV (0 à 25)"));
  Boussole = new TGirouette(Fond_);
  Boussole->setObjectName(QStringLiteral("Boussole"));
  Boussole->hide();
  // The wind caption's tag is Tag_vitesse_vent, the value Noir1Click checks to colour it.
  Vit_Vent = legende(QStringLiteral("Vit_Vent"), Tag_vitesse_vent);

  Label_Scenario =
      Nomme(new QLabel(QStringLiteral("Scénario : "), Fond_), QStringLiteral("Label_Scenario"));
  Label_Scenario->setGeometry(9, 620, 70, 22);
  Select_Scenario = Nomme(new QComboBox(Fond_), QStringLiteral("Select_Scenario"));
  Select_Scenario->setGeometry(80, 617, 300, 24);
  Lignes_deroulees(Select_Scenario, Lignes_liste_longue);
  Protege_molette(Select_Scenario);
  Survol_->Decrit(Select_Scenario, QStringLiteral("Sélection du scénario à lancer"));
  // activated fires only on a user's choice, so programmatic changes to the list send no order.
  connect(Select_Scenario, &QComboBox::activated, this, &TForm_Ecran_Perso::Select_ScenarioChange);
  Label_X10 = Nomme(new QLabel(QStringLiteral("X10 : "), Fond_), QStringLiteral("Label_X10"));
  Label_X10->setGeometry(9, 650, 70, 22);
  Commande_X10 = Nomme(new QComboBox(Fond_), QStringLiteral("Commande_X10"));
  Commande_X10->setGeometry(80, 647, 300, 24);
  Lignes_deroulees(Commande_X10, Lignes_liste_longue);
  Protege_molette(Commande_X10);
  connect(Commande_X10, &QComboBox::activated, this, &TForm_Ecran_Perso::Commande_X10Change);

  TextDeroulant = Nomme(new QLabel(Fond_), QStringLiteral("TextDeroulant"));
  TextDeroulant->setGeometry(400, 617, 227, 74);
  // Text is aligned to the bottom-left. A double-click reaches TextDeroulantDblClick through
  // eventFilter.
  TextDeroulant->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  Colore_fond(TextDeroulant, Couleur_windows(0xBDEABB));
  Colore_texte(TextDeroulant, QColor(0, 0x80, 0x80));
  QFont f = TextDeroulant->font();
  f.setBold(true);
  f.setItalic(true);
  TextDeroulant->setFont(f);
  TextDeroulant->hide();
  TextDeroulant->installEventFilter(this);
  Memo1 = Nomme(new QPlainTextEdit(Fond_), QStringLiteral("Memo1"));
  Memo1->hide();

  // The notice sits to the right of the event text and stays hidden until supervision stops.
  Plus_en_direct = Avis_rouge(QStringLiteral("Plus_en_direct"), QString(), Fond_);
  Plus_en_direct->setGeometry(640, 617, 390, 74);
}

namespace {

// A reason ends the sentence once.
QString Phrase(const QString& raison) {
  // A full stop is added only when the reason lacks one: "Fichier introuvable" becomes "Fichier
  // introuvable.", while "Erreur." stays as it is.
  return raison.endsWith(QLatin1Char('.')) ? raison : raison + QLatin1Char('.');
}

}  // namespace

QString Texte_fond_illisible(const QString& fichier, const QString& raison) {
  // The message has two lines: the file, then the reason ending in a full stop.
  return QStringLiteral("Impossible d'afficher l'image de fond %1 :\n%2")
      .arg(fichier, Phrase(raison));
}

QString Texte_image_refusee(const QString& fichier, const QString& raison) {
  // This message has three lines, the last being "Opération Interrompue !", matching the other
  // refusals.
  return QStringLiteral("Impossible d'utiliser l'image %1 :\n%2\nOpération Interrompue !")
      .arg(fichier, Phrase(raison));
}

QLabel* Avis_rouge(const QString& nom, const QString& texte, QWidget* parent) {
  auto* l = Nomme(new QLabel(texte, parent), nom);
  l->setWordWrap(true);
  QFont gras = l->font();
  gras.setBold(true);
  l->setFont(gras);
  Colore_texte(l, Qt::red);
  l->hide();
  return l;
}

void TForm_Ecran_Perso::Cree_menus() {
  // PopupMenu1 opens on an icon, PopupMenu3 on the background, SelectColor on a value caption and
  // PopupMenu2 on a zone icon.
  PopupMenu1 = Nomme(new QMenu(this), QStringLiteral("PopupMenu1"));
  retirerune = PopupMenu1->addAction(QStringLiteral("Retirer cette image"));
  retirerune->setObjectName(QStringLiteral("retirerune"));
  connect(retirerune, &QAction::triggered, this, &TForm_Ecran_Perso::UneClick);

  PopupMenu3 = Nomme(new QMenu(this), QStringLiteral("PopupMenu3"));
  Retirerttes = PopupMenu3->addAction(QStringLiteral("Retirer toutes les images"));
  Retirerttes->setObjectName(QStringLiteral("Retirerttes"));
  Changerlimagedefond1 = PopupMenu3->addAction(QStringLiteral("Changer l'image de fond"));
  Changerlimagedefond1->setObjectName(QStringLiteral("Changerlimagedefond1"));
  connect(Retirerttes, &QAction::triggered, this, &TForm_Ecran_Perso::ToutesClick);
  connect(Changerlimagedefond1, &QAction::triggered, this,
          &TForm_Ecran_Perso::Changerlimagedefond1Click);

  SelectColor = Nomme(new QMenu(this), QStringLiteral("SelectColor"));
  // Each entry's tag is the index Noir1Click uses into Couleurs_legendes, so the two lists must
  // stay in the same order.
  const char* couleurs[] = {"Noir", "Bleu", "Vert", "Jaune", "Rouge", "Rose"};
  for (int tag = 0; tag < 6; ++tag) {
    QAction* a = SelectColor->addAction(QString::fromUtf8(couleurs[tag]));
    a->setData(tag);
    connect(a, &QAction::triggered, this, [this, tag] { Noir1Click(tag); });
  }

  PopupMenu2 = Nomme(new QMenu(this), QStringLiteral("PopupMenu2"));
  const char* derogations[] = {"Sous Programmation", "Absence", "Présence", "Confort"};
  for (int tag = 0; tag < 4; ++tag) {
    QAction* a = PopupMenu2->addAction(QString::fromUtf8(derogations[tag]));
    a->setCheckable(true);
    a->setData(tag);
    connect(a, &QAction::triggered, this, [this, tag] { prog_zoneClick(tag); });
  }
  QMenu* cycle = PopupMenu2->addMenu(QStringLiteral("Cycle"));
  cycle->setObjectName(QStringLiteral("Cycle1"));
  // The submenu's own entry is made checkable so that it can be ticked like the other choices.
  cycle->menuAction()->setCheckable(true);
  for (int tag = 0; tag < 8; ++tag) {
    // The last entry keeps its trailing blank.
    QAction* a = cycle->addAction(QStringLiteral("Cycle %1").arg(tag + 1) +
                                  (tag == 7 ? QStringLiteral(" ") : QString()));
    a->setCheckable(true);
    a->setData(tag);
    connect(a, &QAction::triggered, this, [this, tag] { Cycle11Click(tag); });
  }
  QMenu* ensemble = PopupMenu2->addMenu(QStringLiteral("Pour toutes les Zones"));
  ensemble->setObjectName(QStringLiteral("Ensemble"));
  const char* saisons[] = {"Hors-gel", "Eté", "Hiver"};
  for (int tag = 0; tag < 3; ++tag) {
    QAction* a = ensemble->addAction(QString::fromUtf8(saisons[tag]));
    a->setCheckable(true);
    a->setData(tag);
    connect(a, &QAction::triggered, this, [this, tag] { EnsembleClick(tag); });
  }
}

void TForm_Ecran_Perso::Affiche_fond() {
  // Without the gallery there is no picture and no reason, and the background is just left empty.
  const QPixmap p = Form_Exploit_Perso ? Form_Exploit_Perso->Fond(Index_) : QPixmap();
  const QString raison = Form_Exploit_Perso ? Form_Exploit_Perso->Raison_fond(Index_) : QString();
  QSize taille(Largeur_fond, Hauteur_fond);
  // The picture is fitted inside 760 × 570 with its proportions kept. QSize::scaled divides in
  // whole numbers, so 1600 × 900 becomes 760 × 427.
  if (!p.isNull()) taille = p.size().scaled(taille, Qt::KeepAspectRatio);
  ImageFont->resize(taille);
  // A picture that cannot be shown: the background says which and why.
  if (p.isNull() && !raison.isEmpty())
    ImageFont->setText(Texte_fond_illisible(Fichier_fond(Fiche()), raison));
  else
    ImageFont->setPixmap(p);
  // Lowering keeps the background under the icons and captions that were added after it.
  ImageFont->lower();
}

void TForm_Ecran_Perso::Charge_fiche() {
  Fiche_ecran& e = Fiche();
  // The icons in use are slots 0 to count - 1.
  int n = 0;
  // The used records are packed to the front in their order, and each vacated slot is marked
  // unused. For example, flags 0,1,0,1 leave slots 0 and 1 holding the former slots 1 and 3.
  // Nb_images then counts them.
  for (int j = 0; j < Nb_images_max; ++j)
    if (e.Images[j].Utilisee == 1) {
      if (j != n) {
        e.Images[n] = e.Images[j];
        e.Images[j].Utilisee = 0;
      }
      ++n;
    }
  Nb_images = n;
  for (int j = 0; j < Nb_images; ++j) {
    Fiche_image& i = e.Images[j];
    // Every icon starts in state 0 and is clamped so that it lies wholly inside the window. Gauche
    // stays within 0 to 986 and Haut within 0 to 680, so a Gauche of 1200 becomes 986.
    Ecrit_entier(i.Etat_courant, 0);
    Ecrit_entier(i.Gauche,
                 std::clamp<int32_t>(Entier(i.Gauche), 0, Largeur_fenetre_ecran - Cote_icone));
    Ecrit_entier(i.Haut,
                 std::clamp<int32_t>(Entier(i.Haut), 0, Hauteur_fenetre_ecran - Cote_icone));
    Affiche_image(j);
    Place_compagnons(j, false);
  }
}

void TForm_Ecran_Perso::Affiche_image(int j) {
  // Slots outside the array are ignored. Unused slots are emptied, parked and hidden.
  if (j < 0 || j >= Nb_images_max) return;
  QLabel* l = Image[size_t(j)];
  const Fiche_image& i = Fiche().Images[j];
  if (i.Utilisee != 1) {
    Charge_image(l, "");
    l->move(Repos_courant_);
    l->setProperty("bulle", QString());
    l->setEnabled(false);
    l->hide();
    return;
  }
  // The stored state is clamped into the icon's range before its picture is chosen.
  const int etat = std::clamp(Entier(i.Etat_courant), 0, Nb_etats_max - 1);
  Charge_image_nommee(l, Nom_etat(i, etat));
  l->move(Entier(i.Gauche), Entier(i.Haut));
  Ecrit_bulle(j);
  // When the screen is greyed the icon is disabled but still shown.
  l->setEnabled(!Grise());
  l->show();
  // Raising it keeps the icon above the background.
  l->raise();
}

void TForm_Ecran_Perso::Ecrit_bulle(int j) {
  const Fiche_image& i = Fiche().Images[j];
  const QString t = Texte_icone(Genre_de_nom(Nom_etat(i, 0)), Entier(i.Relation_entree),
                                Entier(i.Relation_sortie));
  // An empty text leaves the previous hover text in place.
  if (!t.isEmpty()) Image[size_t(j)]->setProperty("bulle", t);
}

namespace {

// The mini thumbnail of a screen without a picture to show: a grey frame,
// crossed in red when the screen names a background that cannot be shown.
QPixmap Miniature_sans_fond(QSize taille, bool illisible) {
  QPixmap p(taille);
  p.fill(QColor(0xE0, 0xE0, 0xE0));
  QPainter d(&p);
  d.setPen(QColor(0x80, 0x80, 0x80));
  // The frame is drawn one pixel inside the edge. The red cross is inset by 3 pixels, so a 28 × 21
  // thumbnail gets the lines (3,3)–(24,17) and (24,3)–(3,17).
  d.drawRect(p.rect().adjusted(0, 0, -1, -1));
  if (illisible) {
    d.setPen(QPen(Qt::red, 2));
    d.drawLine(QPoint(3, 3), QPoint(taille.width() - 4, taille.height() - 4));
    d.drawLine(QPoint(taille.width() - 4, 3), QPoint(3, taille.height() - 4));
  }
  return p;
}

}  // namespace

QString TForm_Ecran_Perso::Texte_miniature(int j) const {
  const Fiche_ecran& e = Ecrans_perso[j];
  QString t = QStringLiteral("Ecran personnalisable : ") + Nom_ecran(e);
  const QString fichier = Fichier_fond(e);
  // The reason is added only for other screens that name a file the gallery has no picture for.
  // The current screen shows its own problem on its background, through Affiche_fond. An empty
  // reason reads "Fichier introuvable".
  if (j != Index_ && !fichier.isEmpty() && Form_Exploit_Perso &&
      Form_Exploit_Perso->Fond(j).isNull()) {
    const QString raison = Form_Exploit_Perso->Raison_fond(j);
    t += QLatin1Char('\n') +
         Texte_fond_illisible(fichier,
                              raison.isEmpty() ? QStringLiteral("Fichier introuvable") : raison);
  }
  return t;
}

void TForm_Ecran_Perso::Remplit_miniatures() {
  for (int j = 0; j < Nb_ecrans_max; ++j) {
    QLabel* m = Mini_Font[size_t(j)];
    // Unused screens are hidden and leave a gap in the row.
    if (!Ecran_utilise(Ecrans_perso[j])) {
      m->hide();
      m->setEnabled(false);
    } else if (j == Index_) {
      // Shown as drawn, not greyed: its click does nothing.
      Charge_image(m, "IMG_ROUGE");
      m->setEnabled(true);
      m->setCursor(Qt::ArrowCursor);
      m->show();
    } else {
      const QPixmap fond = Form_Exploit_Perso ? Form_Exploit_Perso->Fond(j) : QPixmap();
      // Without a picture the screen keeps its place in the row.
      m->setPixmap(fond.isNull()
                       ? Miniature_sans_fond(m->size(), !Fichier_fond(Ecrans_perso[j]).isEmpty())
                       : fond);
      m->setEnabled(true);
      m->show();
    }
  }
}

void TForm_Ecran_Perso::Relit_noms() {
  Remplit_listes_direct(Select_Scenario, Commande_X10);
  // The hover texts depend on the names in the lists, so both lists and texts are re-read
  // together.
  for (int j = 0; j < Nb_images; ++j) Ecrit_bulle(j);
}

void TForm_Ecran_Perso::closeEvent(QCloseEvent* e) {
  // Fermee_ makes deregistration and saving run once, even if the window receives another close
  // event.
  if (!Fermee_) {
    Fermee_ = true;
    if (Fenetres_ecrans[size_t(Index_)] == this) Fenetres_ecrans[size_t(Index_)] = nullptr;
    // With the gallery, the gallery saves this screen's parameters and refreshes its display;
    // without it, the screens are saved directly.
    if (Form_Exploit_Perso) {
      Form_Exploit_Perso->SauvegardeParam(Index_);
      Form_Exploit_Perso->affichage();
    } else {
      Sauve_ecrans_perso(this);
    }
  }
  e->accept();
  Libere_fenetre(this);
}
