/*
 * Builds the output assignment page and keeps it in step with Config_centrale.Affect_sorties,
 * which holds one byte per physical output: the eight direct outputs first, then four relays for
 * each of eight blocks. A click on a line of an output list is recorded by Selection. A double
 * click or Enter in the function list writes that function's code into the byte Octet_choisi
 * computes, and Affiche_sorties then redraws every list from the bytes. The clear buttons write
 * zero into one byte or into all of them, and the checkbox sets or clears one bit of
 * Options_signalisation[0].
 */
#include "install_alarm/Inst_Sorties.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/Config_centrale.h"
#include "core/Noms_points.h"
#include "kit/Controles_page.h"
#include "kit/Fenetre_principale.h"
#include "kit/Selection_listes.h"
#include "platform/Dialogues.h"

// Global instance pointer, handed to the TPage base by the constructor.
TForm_Inst_Sorties* Form_Inst_Sorties = nullptr;

namespace {

constexpr int Nb_directes = 8;
constexpr int Nb_blocs = 8;
constexpr int Relais_par_bloc = 4;
// 8 direct bytes plus 8 blocks of 4 relays make 40 bytes, which must equal the array size so that
// the index arithmetic in Affiche_sorties and Octet_choisi stays inside Affect_sorties.
static_assert(Nb_directes + Nb_blocs * Relais_par_bloc == sizeof(Image_centrale::Affect_sorties));
// Function codes run from 1 to this value; the byte value 0 means no function.
constexpr int Nb_fonctions = 161;
constexpr int Premiere_led_derogation = 152;  // 152-159: direct outputs only
constexpr int Premiere_led_wiegand = 160;     // 160-161: remote units only
constexpr uint8_t K7M_relaches = 0x01;        // of Options_signalisation
// Tab indices that the X10 and EIB/KNX links pass to Va_onglet_installation.
constexpr int Onglet_X10 = 7;
constexpr int Onglet_EIB = 15;

// Code 0 gives an empty line, so an unassigned output shows blank instead of a name.
QString Nom_fonction(int code) { return code ? Nom_sortie(code) : QString(); }

}  // namespace

TForm_Inst_Sorties::TForm_Inst_Sorties(QWidget* parent)
    : TPage({9, "ID_HLP_INST_SORTIES"}, Form_Inst_Sorties, parent) {
  setObjectName("Form_Inst_Sorties");
  setWindowTitle("Affectation des sorties physiques");
  // Chargement stays set until the constructor returns; K7M_secteurClick returns at once while it
  // is set.
  Garde_chargement g(Chargement);
  // Created before the lists so that each list can be registered with its kind as soon as it
  // exists.
  Selection = new Selection_listes(this);

  QWidget* fond = Fond_defilant(this);
  auto* haut = new QHBoxLayout;

  Panel3 = Panneau_page("Panel3");
  auto* sorties = new QVBoxLayout(Panel3);
  sorties->addWidget(Legende("Affectation sortie filaire"));
  sorties->addWidget(Legende("(sauf EIB/KNX)"));
  sorties->addWidget(Legende("(cliquer pour sélectionner une sortie physique)"));
  auto* grille = new QGridLayout;
  auto* directes = new QVBoxLayout;
  directes->addWidget(Legende(" Sorties Directes de la centrale"));
  // The asterisks of direct outputs 1 and 2 stand beside their rows.
  std::vector<std::pair<int, QLabel*>> etoiles;
  for (int i = 0; i < 2; ++i) {
    QLabel* e = Legende("*", nullptr, QStringLiteral("Etoile_%1").arg(i + 1));
    e->setToolTip(
        "Sorties à contact sec 16A - 250V\nLes sorties directes 3 à 8 sont des sorties "
        "12V à collecteur ouvert (ces sorties commutent un 0V, le fils commun est le "
        "+12V)");
    etoiles.emplace_back(i, e);
  }
  // Liste_numerotee stores the new list through &Sortie_directe and places each asterisk beside
  // the row paired with it.
  directes->addWidget(
      Liste_numerotee("Sortie_directe", Numeros_lignes(Nb_directes), &Sortie_directe, etoiles));
  grille->addLayout(directes, 0, 0, 2, 1, Qt::AlignTop);
  Sortie_directe->setToolTip(
      "Cliquer 1 fois pour sélectionner une sortie directe de la centrale. Les sorties 1 et 2 "
      "sont à contact 16A-250V, les 6 dernières sont à collecteur ouvert 12V-100mA");
  // Registered with the kind Directe (100), which stays apart from the block kinds 1 to 8 when
  // Octet_choisi reads Genre().
  Selection->Ajoute(Sortie_directe, Directe);
  for (int b = 1; b <= Nb_blocs; ++b) {
    auto* bloc = new QVBoxLayout;
    bloc->addWidget(Legende(b < Nb_blocs ? QStringLiteral(" Sorties K7M n°%1 ").arg(b)
                                         : QStringLiteral(" Sorties K7M n°%1").arg(b)));
    bloc->addWidget(Liste_numerotee(QStringLiteral("Sortie_K7M%1").arg(b),
                                    {"A :", "B :", "C :", "D :"}, &Sortie_K7M[b - 1]));
    // The Tag property holds the block number 1-8, not the array index.
    Sortie_K7M[b - 1]->setProperty("Tag", b);
    Sortie_K7M[b - 1]->setToolTip(
        QStringLiteral("Cliquer 1 fois pour sélectionner une sortie K7M ") + QString::number(b));
    // Block b is registered with kind b, which Octet_choisi maps back to the bytes of that block.
    Selection->Ajoute(Sortie_K7M[b - 1], b);
    // Blocks 1-4 fill row 0 and blocks 5-8 fill row 1, in columns 1 to 4; for example b = 6 gives
    // row 1, column 2. The direct list spans both rows in column 0.
    grille->addLayout(bloc, (b - 1) / 4, 1 + (b - 1) % 4, Qt::AlignTop);
  }
  sorties->addLayout(grille);
  sorties->addWidget(Legende("La centrale dispose d'une sortie dédiée :"));
  sorties->addWidget(Legende("- sirène système intérieure (auto-alimentée ou non)"));
  sorties->addStretch();
  haut->addWidget(Panel3, 1);

  auto* droite = new QVBoxLayout;
  droite->addWidget(Legende("Sélection de la fonction de sortie (161)"));
  droite->addWidget(Legende("(double cliquer pour affecter une fonction de sortie)"));
  Select_fonct_sort = Nomme(new QListWidget, "Select_fonct_sort");
  Select_fonct_sort->setToolTip("Cliquer 2 fois pour affecter une fonction à une sortie physique");
  Select_fonct_sort->setMinimumHeight(260);
  // Each item carries its code in Qt::UserRole, and the double-click handler reads the code from
  // there, not from the row.
  for (int code = 1; code <= Nb_fonctions; ++code) {
    auto* item = new QListWidgetItem(Nom_sortie(code), Select_fonct_sort);
    item->setData(Qt::UserRole, code);
  }
  droite->addWidget(Select_fonct_sort, 1);
  Panel_raz = Panneau_page("Panel_raz");
  auto* boutons = new QVBoxLayout(Panel_raz);
  Raz1 = Nomme(new QPushButton("Retirer une affectation"), "Raz1");
  Raz1->setToolTip("Retirer la fonction de la sortie physique sélectionnée");
  Raz = Nomme(new QPushButton("Retirer toutes les affectations"), "Raz");
  Raz->setToolTip("Retirer les fonctions de toutes les sorties physiques");
  boutons->addWidget(Raz1);
  boutons->addWidget(Raz);
  droite->addWidget(Panel_raz);
  auto* secteur = new QHBoxLayout;
  secteur->addWidget(Legende("Relais des blocs K7M OFF en manque secteur (sauf K7M N°1) : "));
  K7M_secteur = Case("K7M_secteur", QString());
  K7M_secteur->setToolTip(
      "Cocher pour relacher tous les relais des blocs K7M (sauf le bloc K7M N°1) en manque "
      "secteur");
  secteur->addWidget(K7M_secteur);
  secteur->addStretch();
  droite->addLayout(secteur);
  haut->addLayout(droite);

  auto* l = new QVBoxLayout(fond);
  l->addLayout(haut);
  auto* bas_x10 = new QHBoxLayout;
  bas_x10->addWidget(
      Legende("L'affectation des sorties en courant porteur X10 s'effectue dans l'écran"));
  auto* rac_x10 = new Lien("Rac_X10", "X10", fond);
  bas_x10->addWidget(rac_x10);
  bas_x10->addStretch();
  auto* bas_eib = new QHBoxLayout;
  bas_eib->addWidget(
      Legende("L'affectation des sorties sur le réseau EIB/KNX s'effectue dans l'écran"));
  auto* rac_eib = new Lien("Rac_EIB", "EIB/KNX", fond);
  bas_eib->addWidget(rac_eib);
  bas_eib->addStretch();
  l->addLayout(bas_x10);
  l->addLayout(bas_eib);
  l->addStretch();

  // The lists and the checkbox are filled from Config_centrale before the handlers below are
  // connected.
  Affiche_sorties();
  K7M_secteur->setChecked(Config_centrale.Options_signalisation[0] & K7M_relaches);

  Survol& s = Survol_page();
  s.Decrit(Select_fonct_sort, "Liste des fonctions disponibles pour les sorties");
  s.Decrit(this, QString());
  s.Decrit(fond, QString());
  s.Decrit(Sortie_directe, QString());
  for (QListWidget* b : Sortie_K7M) s.Decrit(b, QString());
  s.Decrit(Panel3, std::function<QString()>(), Panel3);
  s.Decrit(Panel_raz, std::function<QString()>(), Panel3);

  // Both a double click and Enter assign the current function to the selected output.
  Sur_double_clic_ou_entree(Select_fonct_sort, this, [this] { Select_fonct_sortDblClick(); });
  connect(Raz1, &QPushButton::clicked, this, &TForm_Inst_Sorties::Raz1Click);
  connect(Raz, &QPushButton::clicked, this, &TForm_Inst_Sorties::RazClick);
  connect(K7M_secteur, &QCheckBox::clicked, this, &TForm_Inst_Sorties::K7M_secteurClick);
  connect(rac_x10, &Lien::clicked, this, [] { Va_onglet_installation(Onglet_X10); });
  connect(rac_eib, &Lien::clicked, this, [] { Va_onglet_installation(Onglet_EIB); });
}

// Rebuilds all 40 lines from the bytes: bytes 0-7 go to the direct list and byte 8 + 4b + r to row
// r of block index b. For example, block index 2, relay 3 reads byte 8 + 8 + 3 = 19.
void TForm_Inst_Sorties::Affiche_sorties() {
  const uint8_t* t = Config_centrale.Affect_sorties;
  QStringList directes;
  for (int i = 0; i < Nb_directes; ++i) directes << Nom_fonction(t[i]);
  Remplit_lignes(Sortie_directe, directes);
  for (int b = 0; b < Nb_blocs; ++b) {
    QStringList relais;
    for (int r = 0; r < Relais_par_bloc; ++r)
      relais << Nom_fonction(t[Nb_directes + Relais_par_bloc * b + r]);
    Remplit_lignes(Sortie_K7M[b], relais);
  }
}

// Returns -1 when no line is chosen, when the row lies outside its list, or when the kind is
// neither Directe nor 1-8. Otherwise a direct row r is byte r, and row r of block b is byte 8 +
// 4(b - 1) + r; for example, block 3, row 1 gives 8 + 8 + 1 = 17.
int TForm_Inst_Sorties::Octet_choisi() const {
  if (!Selection->Choisie_ligne()) return -1;
  const int genre = Selection->Genre(), r = Selection->Ligne();
  if (genre == Directe) return r < Nb_directes ? r : -1;
  if (genre < 1 || genre > Nb_blocs || r >= Relais_par_bloc) return -1;
  return Nb_directes + Relais_par_bloc * (genre - 1) + r;
}

void TForm_Inst_Sorties::Select_fonct_sortDblClick() {
  QListWidgetItem* item = Select_fonct_sort->currentItem();
  const int o = Octet_choisi();
  // Without a current function or a chosen output, it returns before the selection is cleared.
  if (!item || o < 0) return;
  const int f = item->data(Qt::UserRole).toInt();
  // Codes from 160 up are refused for every output of this page. Codes 152-159 are refused only
  // for relay bytes (index 8 and above). For example, f = 155 warns on byte 17 but is written to
  // byte 3.
  if (f >= Premiere_led_wiegand) {
    dialogues::Avertissement(this, Titre_message,
                             "Cette fonction de sortie n'est affectable qu'aux sorties directes "
                             "des unités déportées");
  } else if (f >= Premiere_led_derogation && o >= Nb_directes) {
    dialogues::Avertissement(this, "Oxlo Control",
                             "Cette fonction de sortie n'est affectable qu'aux sorties directes");
  } else {
    // The byte takes the code, and the whole page is redrawn so that it shows the stored values.
    Config_centrale.Affect_sorties[o] = uint8_t(f);
    Affiche_sorties();
  }
  // The selection is cleared after either a warning or a write, so the next assignment needs a new
  // click on an output.
  Selection->Efface();
}

// Zeroes the chosen byte and blanks only that row's text instead of redrawing every list. The
// selection is kept.
void TForm_Inst_Sorties::Raz1Click() {
  const int o = Octet_choisi();
  if (o < 0) return;
  Config_centrale.Affect_sorties[o] = 0;
  const int genre = Selection->Genre(), r = Selection->Ligne();
  // Octet_choisi returned an index, so the kind is Directe or 1-8, and genre - 1 is a valid index
  // into Sortie_K7M.
  QListWidget* l = genre == Directe ? Sortie_directe : Sortie_K7M[genre - 1];
  if (QListWidgetItem* i = l->item(r)) i->setText(QString());
}

void TForm_Inst_Sorties::RazClick() {
  // Only the Oui answer clears anything; Non, Annuler or closing the dialog leave every byte as it
  // was.
  if (dialogues::Question(this, Titre_message,
                          "Etes vous sûr de vouloir annuler toutes les fonctions des sorties "
                          "physiques ?",
                          dialogues::Oui | dialogues::Non | dialogues::Annuler) == dialogues::Oui) {
    // All 40 bytes become 0 (no function), and Affiche_sorties then empties every line.
    std::fill(std::begin(Config_centrale.Affect_sorties), std::end(Config_centrale.Affect_sorties),
              0);
    Affiche_sorties();
  }
  Selection->Efface();
}

// Outside loading, this sets or clears only the K7M_relaches bit and keeps the other bits of the
// byte.
void TForm_Inst_Sorties::K7M_secteurClick() {
  if (Chargement) return;
  uint8_t& o = Config_centrale.Options_signalisation[0];
  o = K7M_secteur->isChecked() ? uint8_t(o | K7M_relaches) : uint8_t(o & ~K7M_relaches);
}
