/*
 * Builds the names page: one column per entry of Listes_noms, with a read-only number column
 * beside a list of names read from the central image, and an entry box below bound through
 * Liaisons to the name slot of the chosen item. Choosing a row in any list clears the other lists,
 * records the list's kind and the row, and reloads the entry box. Storing a name writes it into
 * the slot and copies it back into the list item. Slot_choisi finds the bytes as the list's table
 * offset plus Taille_libelle times the row. The remote-unit column has no table, so it is hidden
 * and never filled.
 */
#include "install_alarm/Inst_Noms.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cstddef>

#include "core/Config_centrale.h"
#include "core/Noms_points.h"
#include "core/Texte_champ.h"
#include "kit/Controles_page.h"
#include "kit/Liaisons_controles.h"
#include "kit/Selection_listes.h"

TForm_Inst_Noms* Form_Inst_Noms = nullptr;

namespace {

// The lists of the page; `table` -1: no name table (remote units).
struct Liste_noms {
  // Also the object name of the list; its number column is named "Num_" plus this, and Start_noms
  // finds the column again by that name.
  const char* nom;
  const char* titre;
  const char* titre2;
  // Stored in Genre_choisi, and Liste_du_genre finds the list again by it, so each entry needs its
  // own value.
  int genre;
  // Byte offset of the first name inside Image_centrale, taken with offsetof.
  int table;
  int premier;  // number of the first entry shown
  int nombre;
  QColor couleur;  // invalid: the window colour
  const char* survol;
};

const char* const Survol_sorties = "Nom des 48 sorties universelles sur 12 caractères";

// The order must match the Listes_ aliases in the constructor. Aux and Aux2 share the
// Noms_universelles table: Aux2 starts 24 names further and numbers from 25, so its row 0 is
// output 25.
const Liste_noms Listes_noms[] = {
    {"bc_filaire", "Boucles filaires/radio", "", 1, int(offsetof(Image_centrale, Noms_boucles)), 1,
     32, QColor(), "Nom des 32 boucles de surveillance sur 12 caractères"},
    {"tech_autom", "Entrées aut./techniques", "", 3, int(offsetof(Image_centrale, Noms_aut_tech)),
     1, 32, QColor(0, 255, 255), "Nom des 32 entrées d'automatisme/surveillance technique"},
    {"Aux", "Sorties Universelles (pour éclairage, volets, etc...)", "", 0,
     int(offsetof(Image_centrale, Noms_universelles)), 1, 24, QColor(0, 255, 0), Survol_sorties},
    {"Aux2", "", "", 7, int(offsetof(Image_centrale, Noms_universelles)) + Taille_libelle * 24, 25,
     24, QColor(0, 255, 0), Survol_sorties},
    {"sonde_temp", "Sondes températures", "et zones chauff./climat.", 4,
     int(offsetof(Image_centrale, Noms_zones)), 1, 8, QColor(255, 255, 192),
     "Nom des 8 sondes de température sur 12 caractères"},
    {"groupe", "Groupes surveillances", "et gâches", 5, int(offsetof(Image_centrale, Noms_groupes)),
     1, 8, QColor(192, 192, 192), "Nom des 8 groupes de surveillance sur 12 caractères"},
    {"cumulus", "Cumulus/ECS", "", 6, int(offsetof(Image_centrale, Noms_cumulus)), 1, 4,
     QColor(255, 160, 160), "Nom des 4 cumulus/ECS sur 12 caractères"},
    {"UD", " Unités Déportées", "", 8, -1, 1, 8, QColor(255, 128, 0),
     "Nom des 8 unités déportées sur 12 caractères"},
};
constexpr int Nb_listes = int(std::size(Listes_noms));

// The literals hold accented UTF-8 text, so they are decoded as UTF-8.
QString U(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TForm_Inst_Noms::TForm_Inst_Noms(QWidget* parent)
    : TPage({4, "ID_HLP_INST_NOMS"}, Form_Inst_Noms, parent) {
  setObjectName("Form_Inst_Noms");
  setWindowTitle("Nomination");
  auto* page = new QVBoxLayout(Fond_defilant(this));
  page->addWidget(Legende("Double cliquer pour sélectionner le champ à nommer,"));
  page->addWidget(Legende("puis saisir son nom dans la fenêtre ci-dessous"));

  Liste = Nomme(new QFrame(this), "Liste");
  auto* colonnes = new QHBoxLayout(Liste);
  Survol& survol = Survol_page();
  for (int l = 0; l < Nb_listes; ++l) {
    const Liste_noms& d = Listes_noms[l];
    auto* colonne = new QVBoxLayout;
    auto* titre = Legende(U(d.titre), Liste);
    auto* titre2 = Legende(U(d.titre2), Liste);
    colonne->addWidget(titre);
    colonne->addWidget(titre2);
    // Display-only column: no selection, focus, frame or scroll bar of its own.
    auto* numeros = Nomme(new QListWidget(Liste), U("Num_") + U(d.nom));
    numeros->setSelectionMode(QAbstractItemView::NoSelection);
    numeros->setFocusPolicy(Qt::NoFocus);
    numeros->setFrameShape(QFrame::NoFrame);
    numeros->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    numeros->setFixedWidth(36);
    numeros->setAutoFillBackground(false);
    numeros->viewport()->setAutoFillBackground(false);
    auto* liste = Nomme(new QListWidget(Liste), U(d.nom));
    liste->setToolTip("Clicker 2 fois pour nommer");
    if (d.couleur.isValid()) Colore_fond(liste, d.couleur);
    Listes_[l] = liste;
    auto* ligne = new QHBoxLayout;
    ligne->setSpacing(0);
    ligne->addWidget(numeros);
    ligne->addWidget(liste);
    colonne->addLayout(ligne);
    colonnes->addLayout(colonne);
    // The list's scroll position drives the number column so that numbers stay in line with the
    // names.
    connect(liste->verticalScrollBar(), &QScrollBar::valueChanged, numeros->verticalScrollBar(),
            &QScrollBar::setValue);
    // The lambda keeps the list index; Select_liste reads the row from currentRow and ignores the
    // argument.
    Sur_choix_ligne(liste, this, [this, l](int) { Select_liste(l); });
    connect(liste, &QListWidget::itemDoubleClicked, this, &TForm_Inst_Noms::AuxDblClick);
    // Lets eventFilter turn Enter in a list into storing the name.
    liste->installEventFilter(this);
    survol.Decrit(liste, U(d.survol), Liste);
    if (d.table < 0) {
      // No name table of remote units: the list, its title and numbers stay hidden.
      for (QWidget* w : {static_cast<QWidget*>(titre), static_cast<QWidget*>(titre2),
                         static_cast<QWidget*>(numeros), static_cast<QWidget*>(liste)})
        w->hide();
    }
  }
  // Named aliases of Listes_, in the order of Listes_noms.
  bc_filaire = Listes_[0];
  tech_autom = Listes_[1];
  Aux = Listes_[2];
  Aux2 = Listes_[3];
  sonde_temp = Listes_[4];
  groupe = Listes_[5];
  cumulus = Listes_[6];
  UD = Listes_[7];
  page->addWidget(Liste, 1);

  auto* bas = new QHBoxLayout;
  Saisie = Nomme(new QFrame(this), "Saisie");
  auto* saisie = new QHBoxLayout(Saisie);
  saisie->addWidget(Legende("  Fenêtre de saisie du nom :", Saisie));
  Edit_nom = Nomme(new QLineEdit(Saisie), "Edit_nom");
  Liaisons_ = new Liaisons(Chargement, this);
  // The slot is asked for through a lambda, so the binding always follows the item chosen at the
  // moment of loading or storing; the second lambda copies the stored text back into the list.
  Liaisons_->Texte(
      Edit_nom, [this] { return Slot_choisi(); }, Taille_libelle,
      [this] {
        if (QListWidget* l = Liste_choisie()) l->item(Index_choisi)->setText(Edit_nom->text());
      });
  // Stays disabled until Select_liste enables it, so nothing can be typed before an item is
  // chosen.
  Edit_nom->setEnabled(false);
  saisie->addWidget(Edit_nom);
  BitBtn1 = Nomme(new QPushButton("OK", Saisie), "BitBtn1");
  saisie->addWidget(BitBtn1);
  bas->addWidget(Saisie);

  auto* autres = Cadre("Autres_noms", " Autres noms ", this);
  auto* a = new QVBoxLayout(autres);
  auto* ligne_util = new QHBoxLayout;
  ligne_util->addWidget(Legende("Les 96 utilisateurs (badge et code) se nomment dans la page"));
  auto* rac_acces = new Lien("Rac_Ctrl_Acces", "Contrôle d'accès", autres);
  ligne_util->addWidget(rac_acces);
  ligne_util->addStretch();
  a->addLayout(ligne_util);
  auto* ligne_scen = new QHBoxLayout;
  ligne_scen->addWidget(Legende("Les 48 scénarios se nomment dans la page"));
  auto* rac_scen = new Lien("Rac_Scenario", "Scénarios", autres);
  auto* rac_scen2 = new Lien("Rac_Scenario_menu", "du menu", autres);
  auto* rac_scen3 = new Lien("Rac_Scenario_util", "Utilisation", autres);
  // All three links lead to the same handler.
  for (Lien* r : {rac_scen, rac_scen2, rac_scen3}) {
    ligne_scen->addWidget(r);
    connect(r, &Lien::clicked, this, &TForm_Inst_Noms::Rac_ScenarioClick);
  }
  ligne_scen->addStretch();
  a->addLayout(ligne_scen);
  bas->addWidget(autres);
  page->addLayout(bas);

  connect(BitBtn1, &QPushButton::clicked, this, &TForm_Inst_Noms::BitBtn1Click);
  connect(rac_acces, &Lien::clicked, this, &TForm_Inst_Noms::Rac_Ctrl_AccesClick);

  survol.Decrit(Saisie, U("Taper le nom sélectionné sur 12 caractères puis ENTER"), Saisie);
  survol.Decrit(Liste, QString(), Liste);
  survol.Decrit(this, QString());

  // Filled last, once every list and number column exists.
  Start_noms();
}

void TForm_Inst_Noms::Start_noms() {
  // Chargement is set while rows are added, so Select_liste returns at once on any selection
  // signals this raises.
  Garde_chargement g(Chargement);
  for (int l = 0; l < Nb_listes; ++l) {
    const Liste_noms& d = Listes_noms[l];
    auto* numeros = findChild<QListWidget*>(U("Num_") + U(d.nom));
    if (d.table < 0) continue;  // the UD number column stays empty
    for (int i = 0; i < d.nombre; ++i) {
      Listes_[l]->addItem(Libelle(Octets_config() + d.table, i + 1));
      // Shown number is premier plus the row: Aux2 row 0 shows "25 :".
      auto* n = new QListWidgetItem(QString::number(d.premier + i) + QStringLiteral(" :"));
      n->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      numeros->addItem(n);
    }
  }
}

void TForm_Inst_Noms::Select_liste(int l) {
  // Ignored while loading, which includes the clearing of the other lists below.
  if (Chargement || l < 0 || l >= Nb_listes) return;
  QListWidget* liste = Listes_[l];
  const int r = liste->currentRow();
  // currentRow is -1 when the list has no current item, for example after another list cleared it.
  if (r < 0) return;
  {
    // Clearing under Chargement keeps the other lists' own Select_liste calls from running while
    // only this list keeps a choice.
    Garde_chargement g(Chargement);
    for (QListWidget* autre : Listes_)
      if (autre != liste) {
        autre->clearSelection();
        autre->setCurrentRow(-1);
      }
  }
  const Liste_noms& d = Listes_noms[l];
  Edit_nom->setEnabled(true);
  // The entry box takes the list's colour, or the window base colour for the list without one.
  Colore_fond(Edit_nom, d.couleur.isValid() ? d.couleur : palette().color(QPalette::Base));
  // Kind and row are set before Charge so that Slot_choisi already points at the new item.
  Genre_choisi = d.genre;
  Index_choisi = r;
  Liaisons_->Charge();
  Saisie_apres_liste(liste, Edit_nom, BitBtn1);
}

int TForm_Inst_Noms::Liste_du_genre() const {
  // Linear search by kind; with Genre_choisi at -1 no list matches and -1 is returned.
  for (int l = 0; l < Nb_listes; ++l)
    if (Listes_noms[l].genre == Genre_choisi) return l;
  return -1;
}

QListWidget* TForm_Inst_Noms::Liste_choisie() const {
  const int l = Liste_du_genre();
  // Null for the remote-unit list, which has no table, and for a row outside the list's count, so
  // the store callback does nothing then.
  if (l < 0 || Listes_noms[l].table < 0 || Index_choisi < 0 ||
      Index_choisi >= Listes_noms[l].nombre)
    return nullptr;
  return Listes_[l];
}

uint8_t* TForm_Inst_Noms::Slot_choisi() const {
  if (!Liste_choisie()) return nullptr;
  // Example: groupe, row 2, gives Noms_groupes plus 2 times Taille_libelle.
  return Octets_config() + Listes_noms[Liste_du_genre()].table + Taille_libelle * Index_choisi;
}

void TForm_Inst_Noms::AuxDblClick() { Edit_nom->setFocus(); }

void TForm_Inst_Noms::BitBtn1Click() { Liaisons_->Valide(Edit_nom); }

void TForm_Inst_Noms::Rac_ScenarioClick() { Va_menu_utilisation(6); }
void TForm_Inst_Noms::Rac_Ctrl_AccesClick() { Va_menu_utilisation(4); }

bool TForm_Inst_Noms::eventFilter(QObject* o, QEvent* e) {
  // Valid_Saisie: the Enter key in a list stores the name; other keys pass.
  if (e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      BitBtn1Click();
      // The key is consumed so the list does not also act on Enter.
      return true;
    }
  }
  return TPage::eventFilter(o, e);
}
