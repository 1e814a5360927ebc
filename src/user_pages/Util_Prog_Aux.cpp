/*
 * Builds and runs the page that edits the 16 universal-output programs, each an 8-byte record in
 * Config_centrale.Programmes_universelles. Choosing a program points Fiche at its record. The
 * bindings, the universal-output boxes and the twilight choice are then reloaded under the loading
 * guard, so nothing is written while they are shown; later user changes write bits of that record
 * directly. Every change calls Affiche_prog_hebdo_aux, which redraws the week chart for the bank
 * of 24 outputs picked with the two bank buttons. Program settings stay disabled until a program
 * is chosen.
 */
#include "user_pages/Util_Prog_Aux.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "core/Config_centrale.h"
#include "core/Noms_points.h"
#include "kit/Cases_programmes.h"
#include "kit/Controles_page.h"
#include "kit/Graphe_semaine.h"
#include "kit/Liaisons_controles.h"
#include "kit/Riposte.h"

TForm_Util_Prog_Aux* Form_Util_Prog_Aux = nullptr;

namespace {

// Each program record is 8 bytes long.
constexpr int Taille_fiche = 8;

// Programs are numbered from 1, so program 3 starts 16 bytes into the table. There is no range
// check; callers pass 1 to 16.
uint8_t* Fiche_programme(int p) {
  return Config_centrale.Programmes_universelles + Taille_fiche * (p - 1);
}

// Text colours of the twilight choices, those of the chart.
const uint32_t Couleurs_asserv[3] = {couleur_graphe::Lime, couleur_graphe::Aqua,
                                     couleur_graphe::Bleu};

// Reads c as 0xRRGGBB: 0x123456 gives red 0x12, green 0x34, blue 0x56.
QColor Rgb(uint32_t c) { return QColor(int(c >> 16), int((c >> 8) & 0xFF), int(c & 0xFF)); }

// The list of a combo open: its text is black until it closes.
class Liste_ouverte : public QObject {
 public:
  // The filter sits on the popup window of the combo's view and is owned by the combo, so it is
  // deleted along with it.
  Liste_ouverte(QComboBox* c, std::function<void()> fermee) : QObject(c), c_(c), fermee_(fermee) {
    c->view()->window()->installEventFilter(this);
  }
  // The text is black while the list is open; on closing, the callback restores the colour of the
  // choice. Returning false lets every event reach the popup.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show) Colore_texte(c_, Qt::black);
    if (e->type() == QEvent::Hide) fermee_();
    return false;
  }

 private:
  QComboBox* c_;
  std::function<void()> fermee_;
};

}  // namespace

TForm_Util_Prog_Aux::TForm_Util_Prog_Aux(QWidget* parent)
    : TPage({16, "ID_HLP_UTIL_PROG_AUX"}, Form_Util_Prog_Aux, parent) {
  setObjectName("Form_Util_Prog_Aux");
  setWindowTitle("Programmation des sorties universelles");
  // The guard holds for the whole constructor, so the loading done at its end writes nothing.
  Garde_chargement garde(Chargement);
  Survol& survol = Survol_page();
  Liaisons_ = new Liaisons(Chargement, this);
  Liaisons& l = *Liaisons_;
  // Every control that changes the record redraws the chart through this.
  auto redessine = [this] { Affiche_prog_hebdo_aux(); };

  // Settings of the selected program.
  Panel4 = Panneau_page("Panel4", this);
  auto* reglages = new QGridLayout(Panel4);
  // The common program controls are bound to the member Fiche, which is null until a program is
  // chosen. The Fin_tranche callback toggles the end time and state controls.
  Prog = Cree_controles_programme(
      "Select_Pas", l, Fiche, redessine, [this] { Fin_trancheClick(); }, Panel4);
  connect(Prog.choix, &QComboBox::activated, this, &TForm_Util_Prog_Aux::Select_PasClick);
  Prog.to_time_aux->setToolTip("Minute de fin non incluse");
  Prog.Fin_tranche->setToolTip(
      "Cocher pour que les universelles ne soient pas traitées en fin de tranche");
  reglages->addLayout(Prog.ligne_choix, 0, 0, 1, 3);

  Etat_ON = Radio("Etat_ON", "Etat ON", Prog.Tranche_horaire);
  Etat_OFF = Radio("Etat_OFF", "Etat OFF", Prog.Tranche_horaire);
  // Etat_ON and Etat_OFF share bit 6 of record byte 2. They are enabled only while bit 7 of the
  // same byte, the end-of-slot flag, is set.
  l.Choix_bit(Etat_ON, Etat_OFF, A_fiche(Fiche, 2), 6, redessine);
  Etat_ON->setEnabled(false);
  Etat_OFF->setEnabled(false);
  auto* etats = new QHBoxLayout;
  etats->addWidget(Etat_ON);
  etats->addWidget(Etat_OFF);
  Prog.tranche->addRow(etats);
  reglages->addWidget(Prog.Tranche_horaire, 1, 0);
  reglages->addWidget(Prog.Jours, 1, 1);

  GroupBox_Reglage = Cadre("GroupBox_Reglage", " Réglages des programmes ", Panel4);
  auto* gr = new QFormLayout(GroupBox_Reglage);
  AsservCell = Liste_deroulante("AsservCell", {"Aucun", "Seuil 1", "Seuil 2"}, GroupBox_Reglage);
  AsservCell->setToolTip(
      "Sélectionner éventuellement un seuil de la cellule crépusculaire pour asservir le "
      "programme sélectionné à la luminosité extérieure. Dans ce cas ce programme ne sera traité "
      "qu'en seuil atteint.");
  // The twilight choice has no binding; AsservCellChange decodes and writes bits 6 and 7 of record
  // byte 1 itself.
  connect(AsservCell, &QComboBox::activated, this, &TForm_Util_Prog_Aux::AsservCellChange);
  // When the list closes, the text goes back to the colour of the current choice, if there is one.
  new Liste_ouverte(AsservCell, [this] {
    if (AsservCell->currentIndex() >= 0)
      Colore_texte(AsservCell, Rgb(Couleurs_asserv[AsservCell->currentIndex()]));
  });
  AsservTech = Liste_deroulante("AsservTech", {"Aucun"}, GroupBox_Reglage);
  for (int e = 1; e <= 7; ++e) AsservTech->addItem(QStringLiteral("Entrée Technique %1").arg(e));
  AsservTech->setToolTip(
      "Sélectionner éventuellement une entrée d'automatisme/technique pour asservir le "
      "programme sélectionné à cette entrée (asservissement possible que sur les 7 premières "
      "entrées d'automatisme/technique)");
  // The technical input is bound into record byte 3. Index 0 is Aucun and 1 to 7 are the first
  // seven technical inputs.
  l.Champ(AsservTech, A_fiche(Fiche, 3), 5, 3, redessine);
  gr->addRow("Cellule :", AsservCell);
  gr->addRow("Entrée :", AsservTech);
  reglages->addWidget(GroupBox_Reglage, 1, 2);

  Description_ligne d;
  d.nom_cases = QStringLiteral("Prg_aux_ON_%1");
  d.nom_banque = QStringLiteral("Prg_aux_ON");
  d.titre = QStringLiteral(" Action Universelles ON ");
  d.nom_cadre = QStringLiteral("GroupBox_Aux_ON");
  // The row's boxes use the mask at record byte 5 and the bank flag, bit 0x80 of byte 4.
  d.masque = A_fiche(Fiche, 5);
  d.banque = A_fiche(Fiche, 4);
  d.bit_banque = 0x80;
  d.texte_survol = QStringLiteral(" -> Universelle ON N° ");
  GroupBox_Aux_ON = new Ligne_universelles(d, Chargement, Panel4);
  GroupBox_Aux_ON->apres_changement = [redessine](bool) { redessine(); };
  GroupBox_Aux_ON->Decrit(
      survol, [] { return QStringLiteral("Programmation"); }, Panel4);
  reglages->addWidget(GroupBox_Aux_ON, 2, 0, 1, 3);
  // These four blocks stay disabled until Select_PasClick enables them.
  for (QWidget* w :
       {static_cast<QWidget*>(GroupBox_Reglage), static_cast<QWidget*>(Prog.Tranche_horaire),
        static_cast<QWidget*>(Prog.Jours), static_cast<QWidget*>(GroupBox_Aux_ON)}) {
    w->setEnabled(false);
    survol.Decrit(w, QString(), Panel4);
  }
  survol.Decrit(Panel4, QString(), Panel4);

  // Programs in use, programs and bank shown.
  Programmes = Cree_panneau_programmes("Programmes.panneau", Fiche_programme, Chargement, survol,
                                       redessine, this);
  auto* p2 = Programmes.colonne;
  auto* banques = new QHBoxLayout;
  Aff_1_24 = Radio("Aff_1_24", "1-24", Programmes.panneau);
  Aff_25_48 = Radio("Aff_25_48", "25-48", Programmes.panneau);
  auto* groupe_banques = new QButtonGroup(this);
  groupe_banques->addButton(Aff_1_24);
  groupe_banques->addButton(Aff_25_48);
  // 1-24 starts checked to match Banque_affichee 0; the button group keeps the two exclusive.
  Aff_1_24->setChecked(true);
  connect(Aff_1_24, &QRadioButton::clicked, this, &TForm_Util_Prog_Aux::Aff_1_24Click);
  connect(Aff_25_48, &QRadioButton::clicked, this, &TForm_Util_Prog_Aux::Aff_25_48Click);
  survol.Decrit(Aff_1_24, QStringLiteral("Affichage des 24 premières sorties universelles"),
                Programmes.panneau);
  survol.Decrit(Aff_25_48, QStringLiteral("Affichage des 24 dernières sorties universelles "),
                Programmes.panneau);
  banques->addWidget(Legende("Sorties :", Programmes.panneau));
  banques->addWidget(Aff_1_24);
  banques->addWidget(Aff_25_48);
  banques->addStretch();
  p2->addLayout(banques);
  p2->addStretch();

  Graphe = new Graphe_semaine(Genre_graphe::Universelles, this);
  QStringList noms;
  for (int r = 1; r <= 24; ++r) noms << QStringLiteral("Nom_%1").arg(r);
  Graphe->Titres(noms, {});
  // A row's hover text names output r plus 24 times the bank shown, with its configured name, so
  // the same row names a different output in each bank.
  Graphe->Decrit_titres(survol, [this](int r) {
    const int n = r + 24 * Banque_affichee;
    return QStringLiteral("Sortie Universelle %1 [").arg(n) +
           Libelle(Config_centrale.Noms_universelles, n) + u']';
  });
  Titre_lignes(true);
  // The bars are computed at each redraw from the bank and display choice of that moment.
  Graphe->Barres = [this] {
    return Barres_universelles(Config_centrale, Banque_affichee, Programmes.affichage->Affichage());
  };

  auto* page = new QVBoxLayout(Fond_defilant(this));
  auto* haut = new QHBoxLayout;
  haut->addWidget(Panel4);
  haut->addWidget(Programmes.panneau);
  haut->addStretch();
  page->addLayout(haut);
  page->addWidget(Graphe, 0, Qt::AlignLeft);
  page->addStretch();
  survol.Decrit(this, QString());

  // Loaded while the constructor's guard still holds.
  Programmes.utilises->Charge();
}

void TForm_Util_Prog_Aux::Affiche_prog_hebdo_aux() { Graphe->Redessine(); }

// Rows are numbered for the bank shown, so with bank 1 the titles run from 25 to 48. espace only
// chooses between " : " and " :".
void TForm_Util_Prog_Aux::Titre_lignes(bool espace) {
  for (int r = 1; r <= 24; ++r)
    Graphe->Titre(r - 1)->setText(QString::number(r + 24 * Banque_affichee) +
                                  (espace ? QStringLiteral(" : ") : QStringLiteral(" :")));
}

void TForm_Util_Prog_Aux::Select_PasClick(int index) {
  // Index 0 to 15 is program 1 to 16; anything else, such as -1, is ignored.
  if (index < 0 || index > 15) return;
  {
    Garde_chargement g(Chargement);
    for (QWidget* w :
         {static_cast<QWidget*>(GroupBox_Reglage), static_cast<QWidget*>(Prog.Tranche_horaire),
          static_cast<QWidget*>(Prog.Jours), static_cast<QWidget*>(GroupBox_Aux_ON)})
      w->setEnabled(true);
    Colore_fond(AsservCell, Qt::white);
    Colore_fond(AsservTech, Qt::white);
    Fiche = Fiche_programme(index + 1);
    // The bindings and the universal row are loaded separately, and both read the new Fiche.
    Liaisons_->Charge();
    GroupBox_Aux_ON->Charge();
    // Bit 7 of byte 1 takes priority over bit 6: 0x40 gives Seuil 1, while 0x80 and 0xC0 give
    // Seuil 2.
    const int seuil = (Fiche[1] & 0x80) ? 2 : (Fiche[1] & 0x40) ? 1 : 0;
    AsservCell->setCurrentIndex(seuil);
    // Called under the guard, AsservCellChange only colours the combo here and writes nothing.
    AsservCellChange(seuil);
    // With the end-of-slot flag set, the end time is disabled and the ON/OFF state enabled;
    // Fin_trancheClick applies the same rule on a click.
    const bool fin = Fiche[2] & 0x80;
    Prog.to_time_aux->setEnabled(!fin);
    Etat_ON->setEnabled(fin);
    Etat_OFF->setEnabled(fin);
  }
  Affiche_prog_hebdo_aux();
}

// Called from the Fin_tranche box; it mirrors the enabling that Select_PasClick does on load, then
// redraws.
void TForm_Util_Prog_Aux::Fin_trancheClick() {
  const bool fin = Prog.Fin_tranche->isChecked();
  Etat_ON->setEnabled(fin);
  Etat_OFF->setEnabled(fin);
  Prog.to_time_aux->setEnabled(!fin);
  Affiche_prog_hebdo_aux();
}

void TForm_Util_Prog_Aux::AsservCellChange(int index) {
  // The colour is applied for 0 to 2 even while loading; writing needs a chosen program and no
  // load in progress.
  if (index < 0 || index > 2) return;
  Colore_texte(AsservCell, Rgb(Couleurs_asserv[index]));
  if (Chargement || !Fiche) return;
  // Keeps the low six bits and puts the index in bits 6 and 7, so byte 0x25 with Seuil 1 becomes
  // 0x65.
  Fiche[1] = uint8_t((Fiche[1] & 0x3F) | index << 6);
  Affiche_prog_hebdo_aux();
}

// Switching bank changes only the display: titles and bars follow Banque_affichee, and no record
// is touched.
void TForm_Util_Prog_Aux::Aff_1_24Click() {
  Banque_affichee = 0;
  Titre_lignes(false);
  Affiche_prog_hebdo_aux();
}

void TForm_Util_Prog_Aux::Aff_25_48Click() {
  Banque_affichee = 1;
  Titre_lignes(false);
  Affiche_prog_hebdo_aux();
}
