// Automation and technical inputs page: creation, hover texts, enrolment and
// closing. Loading an input and the state of the controls are in
// Inst_Aut_Tech_entree.cpp, the counter in Inst_Aut_Tech_compteur.cpp.
#include "install_alarm/Inst_Aut_Tech.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/Config_centrale.h"
#include "core/Fiche_aut_tech.h"
#include "core/Noms_points.h"
#include "core/Octets.h"
#include "kit/Barre_liee.h"
#include "kit/Choix_crepuscule.h"
#include "kit/Controles_page.h"
#include "kit/Liaisons_controles.h"
#include "kit/Panneaux_valeur.h"
#include "kit/Riposte.h"
#include "kit/Valeurs_bits.h"

// Starts null; the constructor hands it to the TPage base together with the help identifier.
TForm_Inst_Aut_Tech* Form_Inst_Aut_Tech = nullptr;

namespace {

// Check box whose text sits to the left of the box.
QCheckBox* Case_g(const char* nom, const char* texte) {
  QCheckBox* c = Case(nom, texte);
  Texte_a_gauche(c);
  return c;
}

// A fixed 90×22 size keeps the layout still when the displayed value changes length.
QLabel* Panneau_valeur(const char* nom) {
  QLabel* l = Legende(QString(), nullptr, nom);
  l->setFixedSize(90, 22);
  return l;
}

}  // namespace

// The Chargement guard lives for the whole constructor. Chargement is also passed to the bindings,
// the bars and the scenario panels built below. Inscription ties the page to Page_enr_aut_tech
// until FormClose ends it.
TForm_Inst_Aut_Tech::TForm_Inst_Aut_Tech(QWidget* parent)
    : TPage({10, "ID_HLP_INST_AUT_TECH"}, Form_Inst_Aut_Tech, parent),
      Inscription(Page_enr_aut_tech, this) {
  setObjectName("Form_Inst_Aut_Tech");
  setWindowTitle("Entrées automatisme/alarme technique");
  Garde_chargement g(Chargement);
  // Must exist before the Cree_* calls, which bind their controls through Liaisons_entree.
  Liaisons_entree = new Liaisons(Chargement, this);

  QWidget* fond = Fond_defilant(this);
  auto* l = new QHBoxLayout(fond);
  auto* gauche = new QVBoxLayout;
  gauche->addWidget(Cree_selection());
  gauche->addWidget(Cree_localisation());
  gauche->addStretch();
  l->addLayout(gauche);
  l->addWidget(Cree_centre(), 1);

  // One item per automation input: the 1-based number and its configured name.
  for (int n = 1; n <= aut_tech::Nombre; ++n)
    Select_ent_tech->addItem(QStringLiteral("Automatisme/Technique N° ") + QString::number(n) +
                             QStringLiteral(" : ") + Libelle(Config_centrale.Noms_aut_tech, n));
  // No input is chosen at start, so the panels below stay disabled until a row is picked.
  Select_ent_tech->setCurrentRow(-1);
  // What an input shows or hides keeps its room: choosing an input moves
  // nothing under the mouse.
  Garde_place(
      {X10, Texte_enr, GroupBox_Alarmes, GroupBox_Seuil, Triple_tech->on, Triple_tech->off});
  Garde_place({Label_scenar2, Scenar2, Val_Seuil, Reglage_seuil_Scroll, Label_integration});
  Garde_place({ComboIntegration, ComboIntegrationOregon, Type_compteur, Cp_rapide, RAZ_cp});
  Garde_place({Label_index_cp, Index_cp, Label_index_reel, Index_reel, lbl_unite_cp});
  Garde_place({combo_unite_cp, Label_mult_cp, combo_mult_cp});
  Largeur_legendes_scenarios();
  Localisation->setEnabled(false);
  PanelCentre->setEnabled(false);
  Valid_ent_tech->setEnabled(false);
  Button_enr->setEnabled(false);
  Texte_enr->hide();
  Decrit_survol(fond);
  // Connected after the list is filled and cleared, so signals emitted while building it never
  // reach Select_ent_techClick.
  connect(Select_ent_tech, &QListWidget::currentRowChanged, this,
          &TForm_Inst_Aut_Tech::Select_ent_techClick);
}

// Both objects are created with new in this file and given no parent there, so they are deleted
// here.
TForm_Inst_Aut_Tech::~TForm_Inst_Aut_Tech() {
  delete Triple_tech;
  delete Flags_tech;
}

// Ends the enrolment registration made in the constructor.
void TForm_Inst_Aut_Tech::FormClose() { Inscription.Desinscrit(); }

QWidget* TForm_Inst_Aut_Tech::Cree_selection() {
  Selection = Panneau_titre("Selection",
                            " Sélection de l'entrée d'automatisme / alarme technique / comptage");
  auto* s = static_cast<QVBoxLayout*>(Selection->layout());
  Select_ent_tech = Nomme(new QListWidget, "Select_ent_tech");
  s->addWidget(Select_ent_tech);
  Valid_ent_tech = Case_g("Valid_ent_tech", "Utilisée :");
  // The check box mirrors bit 7 of the Etat byte of the current record.
  Liaisons_entree->Bit(Valid_ent_tech, A_fiche(Fiche, aut_tech::Etat), 7);
  s->addWidget(Valid_ent_tech);
  Button_enr = Nomme(new QPushButton("Enregistrement"), "Button_enr");
  Button_enr->setToolTip(
      "Pour enregistrer le code de sécurité du détecteur radio Pelso (TAV/8N ou ODM/5KA) "
      "sélectionné : Appuyer sur le bouton \"enregistrement\" et actionner ce détecteur dans les "
      "30 secondes (votre PC doit-être connecté à l'installation via l'écran d'exploitation)");
  connect(Button_enr, &QPushButton::clicked, this, &TForm_Inst_Aut_Tech::Button_enrClick);
  s->addWidget(Button_enr);
  // Shows enrolment progress; it is hidden until an enrolment starts.
  Texte_enr = Legende(QString(), nullptr, "Texte_enr");
  Texte_enr->setWordWrap(true);
  s->addWidget(Texte_enr);
  return Selection;
}

QWidget* TForm_Inst_Aut_Tech::Cree_localisation() {
  Localisation = Panneau_titre("Localisation", " Localisation physique de l'entrée  ");
  auto* f = new QFormLayout;
  Type_module = Legende(QString(), nullptr, "Type_module");
  Num_entree = Legende(QString(), nullptr, "Num_entree");
  f->addRow("Type :", Type_module);
  f->addRow("Entrée :", Num_entree);
  static_cast<QVBoxLayout*>(Localisation->layout())->addLayout(f);
  X10 = Legende(QString(), nullptr, "X10");
  X10->setWordWrap(true);
  // Hidden by default; Garde_place keeps its room so showing it later moves nothing.
  X10->hide();
  Localisation->layout()->addWidget(X10);
  return Localisation;
}

// Type, threshold and scenarios sit side by side on row 0. The universal outputs and the
// miscellaneous block each span all three columns below.
QWidget* TForm_Inst_Aut_Tech::Cree_centre() {
  PanelCentre = Panneau_titre(
      "PanelCentre", " Paramètrage de l'entrée d'automatisme / alarme technique selectionnée  ");
  auto* g = new QGridLayout;
  g->addWidget(Cree_type(), 0, 0);
  g->addWidget(Cree_seuil(), 0, 1);
  g->addWidget(Cree_scenarios(), 0, 2);
  g->addWidget(Cree_riposte(), 1, 0, 1, 3);
  g->addWidget(Cree_divers(), 2, 0, 1, 3);
  static_cast<QVBoxLayout*>(PanelCentre->layout())->addLayout(g);
  return PanelCentre;
}

QGroupBox* TForm_Inst_Aut_Tech::Cree_type() {
  auto* colonne = Cadre("Colonne_type", QString());
  colonne->setFlat(true);
  auto* c = new QVBoxLayout(colonne);

  GroupBox_Type = Cadre("GroupBox_Type", " Type d'entrée ");
  type_al = Radio("type_al", "Alarme");
  Type_automat = Radio("Type_automat", "Automatisme");
  connect(type_al, &QRadioButton::clicked, this, &TForm_Inst_Aut_Tech::type_alClick);
  connect(Type_automat, &QRadioButton::clicked, this, &TForm_Inst_Aut_Tech::Type_automatClick);
  auto* t = new QHBoxLayout(GroupBox_Type);
  t->addWidget(type_al);
  t->addWidget(Type_automat);
  c->addWidget(GroupBox_Type);

  fen_type_act = Cadre("fen_type_act", " Fonctionnement ");
  auto* f = new QGridLayout(fen_type_act);
  // Button ids 0 to 3 follow the order of the arrays: switch, timer push-button, two-state
  // push-button, counter. Type_click receives that id.
  Types = new QButtonGroup(this);
  const char* noms[4] = {"Type_inter", "Type_poussoir", "Type_seq_2_etat", "Type_compteur"};
  const char* textes[4] = {"Interrupteur", "Poussoir minuterie", "Poussoir deux états", "Compteur"};
  QRadioButton** radios[4] = {&Type_inter, &Type_poussoir, &Type_seq_2_etat, &Type_compteur};
  for (int i = 0; i < 4; ++i) {
    *radios[i] = Radio(noms[i], textes[i]);
    Types->addButton(*radios[i], i);
    f->addWidget(*radios[i], i, 0, 1, 2);
  }
  connect(Types, &QButtonGroup::idClicked, this, &TForm_Inst_Aut_Tech::Type_click);

  Liaisons& l = *Liaisons_entree;
  const Adresse b4 = A_fiche(Fiche, aut_tech::Fonctionnement);
  RAZ_cp = Case_g("RAZ_cp", "Remise à zéro du compteur :");
  // Bit 5 of the Fonctionnement byte.
  l.Bit(RAZ_cp, b4, 5);
  Cp_rapide = Case_g("Cp_rapide", "Compteur rapide");
  // The lambda gives the 1-based input number at the time of use, so the bound item follows the
  // current selection rather than the one at construction.
  l.Item(Cp_rapide, A_champ(&Image_centrale::Comptage_rapide), 8,
         [this] { return Entree_choisie + 1; });
  Label_index_cp = Legende("Index compteur pour action :", nullptr, "Label_index_cp");
  Index_cp = Nomme(new QLineEdit, "Index_cp");
  // textEdited fires only on user typing, so the loader's setText does not feed back into
  // Index_cpChange.
  connect(Index_cp, &QLineEdit::textEdited, this, &TForm_Inst_Aut_Tech::Index_cpChange);
  Label_index_reel = Legende("Index réel du compteur :", nullptr, "Label_index_reel");
  Label_index_reel->installEventFilter(this);
  Index_reel = Nomme(new QLineEdit, "Index_reel");
  // Shows the live counter value from the configuration; it is not editable.
  Index_reel->setReadOnly(true);
  lbl_unite_cp = Legende("Unité :", nullptr, "lbl_unite_cp");
  combo_unite_cp = Liste_deroulante("combo_unite_cp", {"unité/impuls.", "L/impuls.", "m3/impuls.",
                                                       "Wh/impuls.", "kWh/impuls.", "W/impuls."});
  combo_unite_cp->setToolTip("Unité du compteur sélectionné");
  // Unit and factor share the Unite_compteur byte. The unit uses the field (0, 3) and the factor
  // the field (3, 5), together filling its 8 bits.
  l.Champ(combo_unite_cp, A_fiche(Fiche, aut_tech::Unite_compteur), 0, 3);
  Label_mult_cp = Legende("Facteur :", nullptr, "Label_mult_cp");
  combo_mult_cp = Liste_deroulante(
      "combo_mult_cp", {"0,0001", "0,0005", "0,001",  "0,005",  "0,01",    "0,05",   "0,1",  "0,5",
                        "1",      "2",      "10",     "20",     "100",     "200",    "1000", "2000",
                        "10000",  "20000",  "100000", "200000", "1000000", "2000000"});
  combo_mult_cp->setToolTip(
      "Facteur appliqué pour afficher le compteur en clair : avec l'unité, il donne la valeur "
      "d'une impulsion");
  l.Champ(combo_mult_cp, A_fiche(Fiche, aut_tech::Unite_compteur), 3, 5);
  // Runs on each input load; Fiche is null when no input is chosen.
  l.Ajoute_chargeur([this] {
    if (!Fiche) return;
    // The action index is stored as a 24-bit big-endian value.
    Index_cp->setText(QString::number(octets::lit_be24(Fiche + aut_tech::Index_action)));
    // Only inputs 1-8 have a live counter.
    const int n = Entree_choisie + 1;
    Index_reel->setText(
        n >= 1 && n <= aut_tech::Compteurs
            ? QString::number(octets::lit_be24(Config_centrale.Index_compteurs + 3 * (n - 1)))
            : QString());
  });
  f->addWidget(Cp_rapide, 4, 0, 1, 2);
  f->addWidget(RAZ_cp, 5, 0, 1, 2);
  f->addWidget(Label_index_cp, 6, 0);
  f->addWidget(Index_cp, 6, 1);
  f->addWidget(Label_index_reel, 7, 0);
  f->addWidget(Index_reel, 7, 1);
  f->addWidget(lbl_unite_cp, 8, 0);
  f->addWidget(combo_unite_cp, 8, 1);
  f->addWidget(Label_mult_cp, 9, 0);
  f->addWidget(combo_mult_cp, 9, 1);
  c->addWidget(fen_type_act);
  c->addStretch();
  return colonne;
}

QGroupBox* TForm_Inst_Aut_Tech::Cree_seuil() {
  GroupBox_Seuil = Cadre("GroupBox_Seuil", " Seuil ");
  auto* g = new QGridLayout(GroupBox_Seuil);
  Liaisons& l = *Liaisons_entree;
  // Mesure holds the scale choice at bit 7, the threshold direction at bit 6 and the integration
  // in its low 4 bits.
  const Adresse b2 = A_fiche(Fiche, aut_tech::Mesure);

  Echelle_tech = Radio("Echelle_tech", "Technique");
  echelle_temp = Radio("echelle_temp", "Température");
  echelle_temp->setToolTip("Echelle de température : seuil de -35,4 °C à +66,9 °C");
  auto* echelles = new QButtonGroup(this);
  echelles->addButton(Echelle_tech);
  echelles->addButton(echelle_temp);
  // Bit 7 picks between the two radio buttons, and a change calls Applique afterwards.
  l.Choix_bit(echelle_temp, Echelle_tech, b2, 7, [this] { Applique(); });
  g->addWidget(Legende("Echelle :"), 0, 0);
  g->addWidget(Echelle_tech, 0, 1);
  g->addWidget(echelle_temp, 0, 2);

  Sens_seuil_sup = Radio("Sens_seuil_sup", ">");
  Sens_seuil_inf = Radio("Sens_seuil_inf", "<");
  auto* sens = new QButtonGroup(this);
  sens->addButton(Sens_seuil_sup);
  sens->addButton(Sens_seuil_inf);
  l.Choix_bit(Sens_seuil_inf, Sens_seuil_sup, b2, 6);
  auto* legende_seuil = Legende("Seuil :", nullptr, "Label_seuil");
  legende_seuil->setToolTip(
      "Ne sert pas pour une entrée d'automatisme/technique déclarée sur X10 (radio et CPL), "
      "radio Pelso et EIB/KNX.");
  g->addWidget(legende_seuil, 1, 0);
  g->addWidget(Sens_seuil_sup, 1, 1);
  g->addWidget(Sens_seuil_inf, 1, 2);

  Val_Seuil = Panneau_valeur("Val_Seuil");
  Val_Seuil->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Val_Seuil->setAlignment(Qt::AlignCenter);
  Reglage_seuil_Scroll = Nomme(new QScrollBar(Qt::Vertical), "Reglage_seuil_Scroll");
  Reglage_seuil_Scroll->setMinimumHeight(100);
  // Links the vertical bar to the Val_Seuil panel under the page's loading flag.
  Seuil = new Barre_liee(Reglage_seuil_Scroll, Val_Seuil, Chargement, this);
  g->addWidget(Val_Seuil, 2, 0, 1, 2);
  g->addWidget(Reglage_seuil_Scroll, 2, 2, 3, 1);

  Contact_NF = Nomme(new QPushButton("Contact NF"), "Contact_NF");
  Contact_NF->setToolTip(
      "Cliquer pour paramètrer automatiquement un contact sec Normalement Fermé");
  Contact_NO = Nomme(new QPushButton("Contact NO"), "Contact_NO");
  Contact_NO->setToolTip(
      "Cliquer pour paramètrer automatiquement un contact sec Normalement Ouvert");
  connect(Contact_NF, &QPushButton::clicked, this, &TForm_Inst_Aut_Tech::Bouton_NFClick);
  connect(Contact_NO, &QPushButton::clicked, this, &TForm_Inst_Aut_Tech::Contact_NOClick);
  g->addWidget(Contact_NF, 3, 0, 1, 2);
  g->addWidget(Contact_NO, 4, 0, 1, 2);

  Label_integration = Legende("Intégration :", nullptr, "Label_integration");
  QStringList temps, trames;
  for (int i = 0; i < 16; ++i) {
    // Steps of 25 hundredths: i = 0 gives "0,25 s", i = 3 gives "1 s", i = 15 gives "4 s".
    const int c = (i + 1) * 25;  // hundredths of a second
    temps << (c % 100 == 0
                  ? QStringLiteral("%1 s").arg(c / 100)
                  : QStringLiteral("%1,%2 s").arg(c / 100).arg(c % 100, 2, 10, QChar(u'0')));
    // std::max makes entries 0 and 1 both read "1 recep".
    trames << QStringLiteral("%1 recep").arg(std::max(i, 1));
  }
  ComboIntegration = Liste_deroulante("ComboIntegration", temps);
  ComboIntegrationOregon = Liste_deroulante("ComboIntegrationOregon", trames);
  ComboIntegrationOregon->setToolTip(
      "Temps minimum au-delà du seuil, ou pour un module radio Oregon nombre minimum de trames "
      "radio reçues au-delà du seuil, afin d'éviter les alarmes intempestives");
  // Both combos write the same four low bits of Mesure. One stored value reads as a time in the
  // first and as a frame count in the second.
  l.Champ(ComboIntegration, b2, 0, 4);
  l.Champ(ComboIntegrationOregon, b2, 0, 4);
  g->addWidget(Label_integration, 5, 0);
  g->addWidget(ComboIntegration, 5, 1, 1, 2);
  g->addWidget(ComboIntegrationOregon, 6, 1, 1, 2);
  return GroupBox_Seuil;
}

QGroupBox* TForm_Inst_Aut_Tech::Cree_scenarios() {
  GroupBox_Scenario = Cadre("GroupBox_Scenario", " Scénarios ");
  auto* g = new QGridLayout(GroupBox_Scenario);
  Label_scenar1 = Legende(QString(), nullptr, "Label_scenar1");
  Label_scenar2 = Legende(QString(), nullptr, "Label_scenar2");
  Scenar1 = Panneau_valeur("Scenar1");
  Scenar2 = Panneau_valeur("Scenar2");
  Reglage_Scenario = Nomme(new QScrollBar(Qt::Horizontal), "Reglage_Scenario");
  Scenarios = new Panneaux_valeur(Reglage_Scenario, Chargement, this);
  Scenarios->Ajoute(
      Scenar1, Valeur_champ(A_fiche(Fiche, aut_tech::Scenario_1), 0, 6, 0, 48, Texte_scenario));
  Scenarios->Ajoute(
      Scenar2, Valeur_champ(A_fiche(Fiche, aut_tech::Scenario_2), 0, 6, 0, 48, Texte_scenario));
  // A click stores the scenario the bar shows (a number above 48 becomes 48).
  Scenarios->Ecrit_a_la_selection = true;
  // After a write, the main info line names the stored scenario.
  Scenarios->apres_ecriture = [this](int, int v) { Info_scenario(v); };
  g->addWidget(Label_scenar1, 0, 0);
  g->addWidget(Scenar1, 0, 1);
  g->addWidget(Label_scenar2, 1, 0);
  g->addWidget(Scenar2, 1, 1);
  g->addWidget(Reglage_Scenario, 2, 0, 1, 2);
  return GroupBox_Scenario;
}

QGroupBox* TForm_Inst_Aut_Tech::Cree_riposte() {
  GroupBox_Riposte = Cadre("GroupBox_Riposte", " Actions sur les sorties universelles ");
  auto* g = new QVBoxLayout(GroupBox_Riposte);
  // Builds one universal-output line from a mask byte and a bank bit inside another byte of the
  // current record.
  auto ligne = [this](const char* cases, const char* banque, const char* cadre, const char* titre,
                      int masque, int octet_banque, uint8_t bit, const char* survol) {
    Description_ligne d;
    d.nom_cases = QString::fromUtf8(cases);
    d.nom_banque = QString::fromUtf8(banque);
    d.titre = QString::fromUtf8(titre);
    d.nom_cadre = QString::fromUtf8(cadre);
    d.masque = A_fiche(Fiche, masque);
    d.banque = A_fiche(Fiche, octet_banque);
    d.bit_banque = bit;
    d.texte_survol = QString::fromUtf8(survol);
    return new Ligne_universelles(d, Chargement);
  };
  using namespace aut_tech;
  // The ON and OFF bank bits both live in the Scenario_1 byte and the tempo bank in Scenario_2,
  // beside the 6-bit scenario fields.
  auto* on = ligne("Tech_aux_ON_%1", "Tech_aux_ON", "GroupBox_Aux_ON", " Action Universelles ON ",
                   Masque_on, Scenario_1, Banque_on, " -> Universelle ON N° ");
  auto* off =
      ligne("Tech_aux_OFF_%1", "Tech_aux_OFF", "GroupBox_Aux_OFF", " Action Universelles OFF ",
            Masque_off, Scenario_1, Banque_off, " -> Universelle OFF N° ");
  auto* tempo = ligne("Tech_aux_Tempo_%1", "Tech_aux_Tempo", "GroupBox_Aux_Tempo",
                      " Universelles Temporisées ", Masque_tempo, Scenario_2, Banque_tempo,
                      " -> Universelle Temporisée N° ");
  Triple_tech = new Triple_universelles(on, off, tempo);
  const Adresse b4 = A_fiche(Fiche, Fonctionnement);
  ON_aux_maintien = Case_g("ON_aux_maintien", "Maintien :");
  OFF_aux_maintien = Case_g("OFF_aux_maintien", "Maintien :");
  // Hold bits 7 and 6 of Fonctionnement; changing either calls Applique.
  Liaisons_entree->Bit(ON_aux_maintien, b4, 7, [this] { Applique(); });
  Liaisons_entree->Bit(OFF_aux_maintien, b4, 6, [this] { Applique(); });
  // Placed on row 3 of each line's own grid, spanning 13 columns and aligned right.
  on->Grille()->addWidget(ON_aux_maintien, 3, 0, 1, 13, Qt::AlignRight);
  off->Grille()->addWidget(OFF_aux_maintien, 3, 0, 1, 13, Qt::AlignRight);
  for (Ligne_universelles* r : {on, off, tempo}) g->addWidget(r);
  return GroupBox_Riposte;
}

QGroupBox* TForm_Inst_Aut_Tech::Cree_divers() {
  auto* divers = Cadre("GroupBox_Divers", QString());
  divers->setFlat(true);
  auto* d = new QHBoxLayout(divers);
  Liaisons& l = *Liaisons_entree;
  using namespace aut_tech;

  auto* groupes = Cadre("GroupBox_Groupes", " Asservissement aux groupes surveillés ");
  auto* gg = new QGridLayout(groupes);
  for (int i = 0; i < 8; ++i) {
    Groupe[i] = Case(QStringLiteral("Groupe") + QString::number(i + 1), QString::number(i + 1));
    gg->addWidget(Groupe[i], 0, i);
  }
  // The eight boxes map onto the 8 bits of the Groupes byte.
  l.Masque({Groupe.begin(), Groupe.end()}, A_fiche(Fiche, Groupes), 8);
  Radio_ET = Radio("Radio_ET", "ET");
  Radio_OU = Radio("Radio_OU", "OU");
  Radio_ET->setToolTip(
      "Tous les groupes cochés ci-dessus devront être surveillés pour valider les actions de "
      "l'entrée sélectionnée");
  Radio_OU->setToolTip(
      "Un seul  groupe surveillé parmi les groupes cochés ci-dessus suffira pour valider les "
      "actions de l'entrée sélectionnée");
  // Bit 4 of Etat chooses between AND and OR for the checked groups.
  l.Choix_bit(Radio_OU, Radio_ET, A_fiche(Fiche, Etat), 4);
  gg->addWidget(Radio_ET, 1, 0, 1, 2);
  gg->addWidget(Radio_OU, 1, 2, 1, 2);
  AsservCell = new Choix_crepuscule("AsservCell", " Asservissement cellule ", l,
                                    A_fiche(Fiche, Etat), Bit_cellule_seuil1);
  gg->addWidget(AsservCell, 2, 0, 1, 8);
  d->addWidget(groupes);

  GroupBox_Alarmes = Cadre("GroupBox_Alarmes", " Alarme technique ");
  auto* a = new QHBoxLayout(GroupBox_Alarmes);
  // Builds the alarm forwarding and siren controls bound to the Flags byte, using the listed
  // object names.
  Flags_tech = new Editeur_flags_riposte(
      l, A_fiche(Fiche, Flags),
      {"Combo_Cycle_Tel", "Tech_fin_al", "Tech_buzzer", "Tech_sir_syst_ext", "Tech_sir_syst_int"});
  Flags_tech->Sirenes->setTitle(" Sirènes ");
  a->addWidget(Flags_tech->Renvoi);
  a->addWidget(Flags_tech->Sirenes);
  d->addWidget(GroupBox_Alarmes);

  auto* voix = Cadre("GroupBox_Voix", " Synthèse vocale ");
  auto* v = new QGridLayout(voix);
  Nom_synth = Liste_deroulante(
      "Nom_synth", {"Incendie", "Inondation", "Fuite de gaz", "Congélateur", "Technique",
                    "Détresse", "Seuil bas", "Seuil haut", "Préalarme"});
  // The voice name takes the low 4 bits of Octet_voix; the number below takes the high 4 bits, 0
  // to 15.
  l.Champ(Nom_synth, A_fiche(Fiche, Octet_voix), 0, 4);
  Indice_nom = Panneau_valeur("Indice_nom");
  Indice_nom->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Indice_nom->setAlignment(Qt::AlignCenter);
  Reglage_voc_Scroll = Nomme(new QScrollBar(Qt::Horizontal), "Reglage_voc_Scroll");
  Voix = new Barre_liee(Reglage_voc_Scroll, Indice_nom, Chargement, this);
  Voix->Definit(Valeur_champ(A_fiche(Fiche, aut_tech::Octet_voix), 4, 4, 0, 15, Texte_scenario));
  // Registers the bar with the bindings so it reloads with each input.
  Voix->Charge_avec(l);
  v->addWidget(Legende("Nom :"), 0, 0);
  v->addWidget(Nom_synth, 0, 1);
  v->addWidget(Legende("Numéro :"), 1, 0);
  v->addWidget(Indice_nom, 1, 1);
  v->addWidget(Reglage_voc_Scroll, 2, 0, 1, 2);
  d->addWidget(voix);
  return divers;
}

void TForm_Inst_Aut_Tech::Decrit_survol(QWidget* fond) {
  Survol& s = Survol_page();
  // An empty function is given to the panels, so they carry no text of their own and report the
  // panel named as third argument.
  const std::function<QString()> rien;
  for (QFrame* p : {Selection, Localisation}) s.Decrit(p, rien, p);
  s.Decrit(PanelCentre, rien, PanelCentre);
  for (QWidget* w : std::initializer_list<QWidget*>{GroupBox_Type, GroupBox_Seuil, fen_type_act})
    s.Decrit(w, rien, PanelCentre);
  s.Decrit(this, QString());
  s.Decrit(fond, QString());
  // Each universal line builds its hover text from Texte_entree, the text of the current input.
  for (Ligne_universelles* r : {Triple_tech->on, Triple_tech->off, Triple_tech->tempo})
    r->Decrit(
        s, [this] { return Texte_entree; }, PanelCentre);
  for (int g = 1; g <= 8; ++g)
    s.Decrit(
        Groupe[g - 1],
        [this, g] {
          return Texte_entree + QStringLiteral(" : Asservissement Groupe ") + QString::number(g) +
                 QStringLiteral(" [") + Libelle(Config_centrale.Noms_groupes, g) + u']';
        },
        PanelCentre);
  s.Decrit(
      Scenar1,
      [this] {
        // Type_stocke follows the order of the Types buttons. A counter (3) has no second
        // scenario, so Scenar2 shows nothing for it.
        switch (Type_stocke()) {
          case 0:
            return QStringLiteral("Scénario à lancer sur fermeture de l'interrupteur");
          case 1:
          case 2:
            return QStringLiteral("Scénario à lancer au premier appui sur le poussoir");
          case 3:
            return QStringLiteral("Scénario à lancer à l'index du compteur atteint");
        }
        return QString();
      },
      PanelCentre);
  s.Decrit(
      Scenar2,
      [this] {
        switch (Type_stocke()) {
          case 0:
            return QStringLiteral("Scénario à lancer sur ouverture de l'interrupteur");
          case 1:
          case 2:
            return QStringLiteral("Scénario à lancer au deuxième appui sur le poussoir");
        }
        return QString();
      },
      PanelCentre);
}

void TForm_Inst_Aut_Tech::Info_scenario(int s) {
  // Zero means no scenario. Libelle_borne supplies the configured name of scenario s.
  Ecrit_info_principale(s ? QStringLiteral("Traitement du scénario N°") + QString::number(s) +
                                QStringLiteral(" [") +
                                Libelle_borne(Config_centrale.Noms_scenarios, s) + u']'
                          : QStringLiteral("Pas de traitement de scénario"));
}

void TForm_Inst_Aut_Tech::Button_enrClick() {
  // Nothing happens without a chosen input. The request names the Radio_technique kind and the
  // 0-based input, and reports into Texte_enr.
  if (Entree_choisie >= 0)
    Demande_enregistrement_page(this, Radio_technique, Entree_choisie, Texte_enr);
}

void TForm_Inst_Aut_Tech::Affiche_resultat_enregistrement(uint8_t genre, bool enregistre,
                                                          const QString& texte) {
  // Results for other enrolment kinds are ignored by this page.
  if (genre == Radio_technique)
    Affiche_reponse_enregistrement(Texte_enr, Entree_choisie, enregistre, texte);
}
