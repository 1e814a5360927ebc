/*
 * Builds a page for assigning input functions to input rows. The user picks a row in one of five
 * lists (wired analogue, wired on/off, radio loop, OREGON, PELSO) and then double-clicks a free
 * function in Select_fonct_ent to store it in Config_centrale. Selection_listes records which list
 * and row were picked, using the genre each list was registered with. After every change the page
 * redraws both sides from Config_centrale: Affiche_entrees refills the five lists and
 * Liste_fonctions_libres rebuilds the list of unassigned functions. The free list is also rebuilt
 * whenever the window becomes active again, and two buttons remove one assignment or, after
 * confirmation, all of them.
 */
#include "install_alarm/Inst_Entrees.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>
#include <utility>
#include <vector>

#include "core/Config_centrale.h"
#include "core/Noms_points.h"
#include "install_alarm/Affectation_entrees.h"
#include "install_alarm/info_Oregon.h"
#include "kit/Controles_page.h"
#include "kit/Fenetre_principale.h"
#include "kit/Selection_listes.h"
#include "platform/Dialogues.h"

// Handed to the TPage base in the constructor and declared extern in the header for use outside
// this file.
TForm_Inst_Entrees* Form_Inst_Entrees = nullptr;

using namespace affectation;

namespace {

// Tab numbers handed to Va_onglet_installation by the X10 and EIB/KNX links at the foot of the
// page.
constexpr int Onglet_X10 = 7;
constexpr int Onglet_EIB = 15;

// Row labels for the OREGON list, in row order, so entry r names row r of the Oregon genre.
const char* const Canaux_oregon[] = {"THR 1",    "THR 2",     "THR 3",         "THGR 1-T",
                                     "THGR 2-T", "THGR 3-T",  "THGR 4-T",      "THGR 5-T",
                                     "THGR 1-H", "THGR 2-H",  "THGR 3-H",      "THGR 4-H",
                                     "THGR 5-H", "Sonde U-V", "Anémomètre S1", "Anémomètre S2"};
// Compilation fails if the label count and Lignes(Oregon) differ, so a channel added on one side
// must also be added on the other.
static_assert(std::size(Canaux_oregon) == Lignes(Oregon));

// Used twice: as the asterisk's tooltip and appended to the Ent_TOR tooltip.
const char* const Haute_impedance =
    "L'entrée TOR N°1 peut-être en haute impédance par déplacement d'un cavalier afin de recevoir "
    "des sondes inondation (déclarées en entrée technique)";

// Code 0 stands for an empty row and yields an empty string without calling Nom_entree.
QString Nom(int code) { return code ? Nom_entree(code) : QString(); }

// Stacks a caption over a numbered list with no margins. The list is created by Liste_numerotee
// and returned through liste, which is how the caller's member pointer gets set. marques pairs a
// row index with a label shown beside that row.
QWidget* Liste_titree(const QString& titre, const QString& nom, const QStringList& entetes,
                      QListWidget** liste,
                      const std::vector<std::pair<int, QLabel*>>& marques = {}) {
  auto* w = new QWidget;
  auto* l = new QVBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(Legende(titre));
  l->addWidget(Liste_numerotee(nom, entetes, liste, marques));
  return w;
}

}  // namespace

TForm_Inst_Entrees::TForm_Inst_Entrees(QWidget* parent)
    : TPage({6, "ID_HLP_INST_ENTREES"}, Form_Inst_Entrees, parent) {
  setObjectName("Form_Inst_Entrees");
  setWindowTitle("Affectation des entrées physiques");
  Garde_chargement g(Chargement);
  // Created before the lists so that the Ajoute calls further down have an object to register
  // with.
  Selection = new Selection_listes(this);

  QWidget* fond = Fond_defilant(this);
  auto* haut = new QHBoxLayout;

  Panel1 = Panneau_page("Panel1");
  auto* filaire = new QVBoxLayout(Panel1);
  filaire->addWidget(Legende("Affectation entrée filaire"));
  filaire->addWidget(Legende("(sauf EIB/KNX)"));
  filaire->addWidget(Legende("(cliquer pour sélectionner une entrée physique)"));
  filaire->addWidget(Liste_titree("Fonctions sur entrées filaires analogiques", "Ent_anal",
                                  Numeros_lignes(Lignes(Analogique)), &Ent_anal));
  // The asterisk of on/off input 1 stands beside its row.
  QLabel* etoile = Legende("*", nullptr, "Etoile_TOR");
  etoile->setToolTip(Haute_impedance);
  filaire->addWidget(Liste_titree("Fonctions sur entrées filaires Tout ou Rien", "Ent_TOR",
                                  Numeros_lignes(Lignes(Tor)), &Ent_TOR, {{0, etoile}}));
  filaire->addWidget(Legende("La centrale dispose de 3 entrées dédiées :"));
  filaire->addWidget(Legende("- 1 entrée analogique pour la cellule crépusculaire"));
  filaire->addWidget(Legende("- 1 entrée analogique pour le Transformateur d'Intensité"));
  filaire->addWidget(Legende("- 1 entrée TOR pour les Auto-Protection extérieure"));
  filaire->addStretch();
  Ent_anal->setToolTip("Cliquer 1 fois pour sélectionner une entrée analogique");
  Ent_TOR->setToolTip(
      QStringLiteral("Cliquer 1 fois pour sélectionner  une entrée Tout ou Rien. ") +
      QString::fromUtf8(Haute_impedance));
  haut->addWidget(Panel1);

  Panel2 = Panneau_page("Panel2");
  auto* radio = new QVBoxLayout(Panel2);
  radio->addWidget(Legende("Affectation entrée radio"));
  radio->addWidget(Legende("(sauf X10 radio)"));
  radio->addWidget(Legende("(cliquer pour sélectionner un module émetteur radio)"));
  auto* colonnes = new QHBoxLayout;
  colonnes->addWidget(Liste_titree("Fonction boucle surveillance", "Ent_radio",
                                   Numeros_lignes(Lignes(affectation::Radio)), &Ent_radio),
                      0, Qt::AlignTop);
  auto* droite_radio = new QVBoxLayout;
  auto* titre_oregon = new QHBoxLayout;
  titre_oregon->addWidget(Legende("Module Radio OREGON"));
  Info_Oregon = Nomme(new QPushButton("?"), "Info_Oregon");
  Info_Oregon->setFixedWidth(24);
  Info_Oregon->setToolTip(
      "Renseignements sur les périphériques OREGON utilisables avec la centrale Zorvan3");
  titre_oregon->addWidget(Info_Oregon);
  titre_oregon->addStretch();
  droite_radio->addLayout(titre_oregon);
  QStringList canaux;
  // The OREGON list uses these labels followed by " :" as row headers, not the plain row numbers
  // the other lists get.
  for (const char* c : Canaux_oregon) canaux << QString::fromUtf8(c) + QStringLiteral(" :");
  droite_radio->addWidget(Liste_numerotee("Ent_OREGON", canaux, &Ent_OREGON));
  droite_radio->addWidget(Liste_titree("Fonction Automatisme/Technique", "Ent_Pelso",
                                       Numeros_lignes(Lignes(Pelso)), &Ent_Pelso));
  droite_radio->addWidget(Legende("Les aut/tech 17 à 32 ne sont pas accessibles en radio Pelso"));
  droite_radio->addStretch();
  colonnes->addLayout(droite_radio);
  radio->addLayout(colonnes);
  Ent_radio->setToolTip(
      "Cliquer 1 fois pour sélectionner une voie de détecteur radio (modules PELSO ODM/5KA ou "
      "TAV/6N)");
  Ent_OREGON->setToolTip("Cliquer 1 fois pour sélectionner une voie de sonde radio Oregon");
  Ent_Pelso->setToolTip(
      "Cliquer 1 fois pour sélectionner une voie de détecteur radio d'automatisme (modules PELSO "
      "ODM/5KA ou TAV/6N)");
  haut->addWidget(Panel2);

  auto* fonctions = new QVBoxLayout;
  fonctions->addWidget(Legende("Sélection de la fonction d'entrée (116)"));
  fonctions->addWidget(Legende("(double cliquer pour affecter une fonction d'entrée)"));
  Select_fonct_ent = Nomme(new QListWidget, "Select_fonct_ent");
  Select_fonct_ent->setToolTip(
      "Cliquer 2 fois pour affecter une fonction à une entrée physique ou à une voie radio "
      "(seulement pour les boucles de surveillance)");
  Select_fonct_ent->setMinimumSize(240, 300);
  fonctions->addWidget(Select_fonct_ent, 1);
  Panel3 = Panneau_page("Panel3");
  auto* boutons = new QVBoxLayout(Panel3);
  RAZ_1_fonction = Nomme(new QPushButton("Retirer une affectation"), "RAZ_1_fonction");
  RAZ_1_fonction->setToolTip("Retirer la fonction de l'entrée physique sélectionnée");
  RAZ_toute_fonction =
      Nomme(new QPushButton("Retirer toutes les affectations"), "RAZ_toute_fonction");
  RAZ_toute_fonction->setToolTip("Retirer les fonctions de toutes les entrées physiques");
  boutons->addWidget(RAZ_1_fonction);
  boutons->addWidget(RAZ_toute_fonction);
  fonctions->addWidget(Panel3);
  haut->addLayout(fonctions, 1);

  auto* l = new QVBoxLayout(fond);
  l->addLayout(haut);
  auto* bas_x10 = new QHBoxLayout;
  bas_x10->addWidget(
      Legende("Les entrées d'automatismes/techniques et les commandes de scénarios en courant "
              "porteur et radio X10 s'affectent dans l'écran"));
  auto* rac_x10 = new Lien("Rac_X10", "X10", fond);
  bas_x10->addWidget(rac_x10);
  bas_x10->addWidget(Legende("du menu installation."));
  bas_x10->addStretch();
  auto* bas_eib = new QHBoxLayout;
  bas_eib->addWidget(Legende("Les entrées sur le réseau EIB/KNX s'affectent dans l'écran"));
  auto* rac_eib = new Lien("Rac_EIB", "EIB/KNX", fond);
  bas_eib->addWidget(rac_eib);
  bas_eib->addWidget(Legende("du menu installation."));
  bas_eib->addStretch();
  l->addLayout(bas_x10);
  l->addLayout(bas_eib);
  l->addStretch();

  // Each list is registered with its genre. Selection->Genre() then returns that genre, and
  // Liste() turns it back into the widget. The lists must exist and be registered before the first
  // fill below.
  Selection->Ajoute(Ent_anal, Analogique);
  Selection->Ajoute(Ent_TOR, Tor);
  Selection->Ajoute(Ent_radio, affectation::Radio);
  Selection->Ajoute(Ent_OREGON, Oregon);
  Selection->Ajoute(Ent_Pelso, Pelso);
  Liste_fonctions_libres();
  Affiche_entrees();

  Survol& s = Survol_page();
  s.Decrit(Ent_anal, "Fonction des 8 entrées filaires analogiques", Panel1);
  s.Decrit(Ent_TOR, "Fonction des 10 entrées filaires Tout ou Rien", Panel1);
  s.Decrit(Ent_OREGON, "Fonction des 16 sondes radio OREGON", Panel2);
  s.Decrit(Ent_radio, "Fonction des 32 voies détecteurs radio (Boucle Surveillance)", Panel2);
  s.Decrit(Ent_Pelso, "Fonction des 16 voies détecteurs radio (Entrées Automatismes/Techniques) ",
           Panel2);
  s.Decrit(Select_fonct_ent, "Liste des fonctions d'entrée non affectées");
  // The three panels get an empty text function and act as their own hover area.
  for (QFrame* p : {Panel1, Panel2, Panel3}) s.Decrit(p, std::function<QString()>(), p);
  s.Decrit(this, QString());
  s.Decrit(fond, QString());

  // A double-click or Enter on a free function starts the assignment.
  Sur_double_clic_ou_entree(Select_fonct_ent, this, [this] { Select_fonct_entDblClick(); });
  connect(RAZ_1_fonction, &QPushButton::clicked, this, &TForm_Inst_Entrees::RAZ_1_fonctionClick);
  connect(RAZ_toute_fonction, &QPushButton::clicked, this,
          &TForm_Inst_Entrees::RAZ_toute_fonctionClick);
  connect(Info_Oregon, &QPushButton::clicked, this, &TForm_Inst_Entrees::Info_OregonClick);
  connect(rac_x10, &Lien::clicked, this, [] { Va_onglet_installation(Onglet_X10); });
  connect(rac_eib, &Lien::clicked, this, [] { Va_onglet_installation(Onglet_EIB); });
}

// The base class handles the event first. Then, on gaining activation, only the free-function list
// is rebuilt from Config_centrale; the five input lists are not redrawn here.
void TForm_Inst_Entrees::changeEvent(QEvent* e) {
  TPage::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) Liste_fonctions_libres();
}

// Maps a genre back to its list widget and returns nullptr for any other value.
// RAZ_1_fonctionClick uses the result without a check, so the genre it passes must be one of the
// five.
QListWidget* TForm_Inst_Entrees::Liste(int genre) const {
  switch (genre) {
    case Analogique:
      return Ent_anal;
    case Tor:
      return Ent_TOR;
    case affectation::Radio:
      return Ent_radio;
    case Oregon:
      return Ent_OREGON;
    case Pelso:
      return Ent_Pelso;
    default:
      return nullptr;
  }
}

// Clears the list and adds one item per code from Fonctions_libres. The code is kept under
// Qt::UserRole and read back by Select_fonct_entDblClick, so the shown name never has to be
// parsed.
void TForm_Inst_Entrees::Liste_fonctions_libres() {
  Select_fonct_ent->clear();
  for (int code : Fonctions_libres(Config_centrale)) {
    auto* i = new QListWidgetItem(Nom_entree(code), Select_fonct_ent);
    i->setData(Qt::UserRole, code);
  }
}

// For each genre, builds one string per row (Lignes(g) rows) from Fonction_ligne and hands them to
// Remplit_lignes. For example, a Tor row holding code 0 gets an empty string.
void TForm_Inst_Entrees::Affiche_entrees() {
  for (Genre g : {Analogique, Tor, affectation::Radio, Oregon, Pelso}) {
    QStringList t;
    for (int r = 0; r < Lignes(g); ++r) t << Nom(Fonction_ligne(Config_centrale, g, r));
    Remplit_lignes(Liste(g), t);
  }
}

// Does nothing unless a free function is current and a row has been chosen. If Affecte refuses the
// pair, a warning is shown and nothing is redrawn. In either case the selection is then cleared,
// so the next assignment needs a fresh pick of a row.
void TForm_Inst_Entrees::Select_fonct_entDblClick() {
  QListWidgetItem* item = Select_fonct_ent->currentItem();
  if (!item || !Selection->Choisie_ligne()) return;
  const int f = item->data(Qt::UserRole).toInt();
  if (Affecte(Config_centrale, Genre(Selection->Genre()), Selection->Ligne(), f)) {
    Affiche_entrees();
    Liste_fonctions_libres();
  } else {
    dialogues::Avertissement(this, Titre_message,
                             "Cette fonction d'entrée n'est pas affectable à l'entrée physique ou "
                             "radio sélectionnée ");
  }
  Selection->Efface();
}

void TForm_Inst_Entrees::RAZ_1_fonctionClick() {
  // With no chosen row there is nothing to remove.
  if (!Selection->Choisie_ligne()) return;
  Retire(Config_centrale, Genre(Selection->Genre()), Selection->Ligne());
  Liste_fonctions_libres();
  Affiche_entrees();
  // After the refill the same row is made current again. The selection is not cleared here, so a
  // new function can be double-clicked straight onto that row.
  Liste(Selection->Genre())->setCurrentRow(Selection->Ligne());
}

void TForm_Inst_Entrees::RAZ_toute_fonctionClick() {
  // Only an explicit Oui goes on; Non or Annuler returns with Config_centrale unchanged.
  if (dialogues::Question(this, Titre_message,
                          "Etes vous sûr de vouloir annuler toutes les fonctions des entrées "
                          "physiques ?",
                          dialogues::Oui | dialogues::Non | dialogues::Annuler) != dialogues::Oui)
    return;
  Retire_tout(Config_centrale);
  Liste_fonctions_libres();
  Affiche_entrees();
}

void TForm_Inst_Entrees::Info_OregonClick() {
  // Opens the TForm_info_Oregon help page with this title.
  Ouvre_aide<TForm_info_Oregon>(this, "Informations sur les produits Oregon");
}
