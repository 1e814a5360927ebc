// Alarm loops page: the settings common to all loops, loaded once at the
// page's creation: tamper reaction, radio supervision reaction, actions on
// the prolonged opening of loops 1 to 12.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cstddef>

#include "core/Config_centrale.h"
#include "install_alarm/Inst_Boucle.h"
#include "kit/Controles_page.h"
#include "kit/Liaisons_controles.h"
#include "kit/Panneaux_valeur.h"
#include "kit/Riposte.h"

namespace {

// Byte offsets of the tamper and radio-supervision Riposte_alarme records inside Image_centrale.
// Cree_riposte adds riposte::Flags to them and Cree_commun_AP adds riposte::Banques before either
// is turned into an address with A_config.
constexpr int Riposte_AP = int(offsetof(Image_centrale, Riposte_autoprotection));
constexpr int Riposte_sup = int(offsetof(Image_centrale, Riposte_supervision));
// Alarm codes of tamper and radio supervision in Codes_alarme.
constexpr int Code_alarme_AP = int(offsetof(Image_centrale, Codes_alarme)) + 40;
constexpr int Code_alarme_sup = int(offsetof(Image_centrale, Codes_alarme)) + 63;

// A panel editing one Riposte_alarme: its three rows, its flags, and the
// hidden alarm-code edit with its caption.
struct Panneau_riposte {
  const char* nom;
  const char* titres[3];  // unused lines null
  // Offset of the Riposte_alarme record this panel edits, the base for the row descriptions and
  // the flags byte.
  int riposte;
  // Names handed to Lignes_riposte to build the three universal-output rows; the %1 entries are
  // patterns filled per output.
  Noms_triple lignes;
  Noms_flags flags;
  const char* code;
  const char* legende_code;
  const char* aide_code;
  // Offset of the alarm-code byte bound to the code edit.
  int octet_code;
};

// Only two titles are given here, so titres[2] is value-initialised to null and skipped by
// Cree_riposte's title loop. Panneau_sup fills all three and gives Noms_flags a sixth string.
const Panneau_riposte Panneau_AP = {
    "Panel_AP",
    {" Paramètrage commun aux boucles d'A-P",
     "- concerne tous les détecteurs vol (radio et filaire) et AP de l'UC"},
    Riposte_AP,
    {"AP_ON_aux_%1", "AP_aux_ON", "AP_OFF_aux_%1", "AP_aux_OFF", "AP_Tempo_aux_%1", "AP_aux_Tempo"},
    {"Combo_Cycle_Tel_AP", "Fin_al_AP", "A_P_buz", "A_P_sir_syst_ext", "A_P_sir_syst_int"},
    "Code_Tel",
    "Code Alarme : (1)",
    "Code alarme transmis au télésurveilleur (137 par défaut)",
    Code_alarme_AP};

const Panneau_riposte Panneau_sup = {
    "Panel_sup",
    {" Paramètrage commun aux supervisions radio et UD",
     "- détecteurs radio intrusion et techniques PELSO, sondes radio Oregon",
     "- unités déportées (UD) sur EIB/KNX"},
    Riposte_sup,
    {"Sup_ON_aux_%1", "sup_aux_ON", "Sup_OFF_aux_%1", "sup_aux_OFF", "Sup_tempo_aux_%1",
     "sup_aux_tempo"},
    {"Combo_Cycle_Tel_Sup", "Fin_Al_Sup", "Sup_buz", "Sup_sir_syst_ext", "Sup_sir_syst_int",
     "Sirène système interieure :"},
    "Code_Tel_sup",
    "Code Alarme : (3)",
    "Code alarme transmis au télésurveilleur (381 par défaut)",
    Code_alarme_sup};

// Members of the page that one panel fills.
struct Riposte_creee {
  // The members are references to the page's own pointer members, so the assignments in
  // Cree_riposte set Panel_AP, Triple_AP, Flags_AP and Code_Tel (or the _sup ones) even though the
  // struct is passed by value.
  QFrame*& panneau;
  Triple_universelles*& triple;
  Editeur_flags_riposte*& flags;
  QLineEdit*& code;
};

// Builds the frame with titles on row 0, three output rows on rows 1 to 3, and the flag editor's
// Renvoi and Sirenes boxes on row 4, columns 0 and 1. It returns the grid so a caller can fill row
// 4, column 2. Both panels share the Liaisons and loading flag passed in.
QGridLayout* Cree_riposte(const Panneau_riposte& p, Riposte_creee r, Liaisons& l,
                          Drapeau_chargement& chargement) {
  r.panneau = Nomme(new QFrame, p.nom);
  r.panneau->setFrameShape(QFrame::Panel);
  auto* grille = new QGridLayout(r.panneau);
  auto* titre = new QVBoxLayout;
  for (const char* t : p.titres)
    if (t) titre->addWidget(Legende(t));
  grille->addLayout(titre, 0, 0, 1, 3);
  // Each row gets the same loading flag that Charge_commun raises while reloading the common
  // controls.
  const auto d = Lignes_riposte(p.riposte, p.lignes);
  Ligne_universelles* lignes[3];
  for (int i = 0; i < 3; ++i) {
    lignes[i] = new Ligne_universelles(d[i], chargement);
    grille->addWidget(lignes[i], 1 + i, 0, 1, 3);
  }
  // Grouping the rows lets Charge_commun reload all three with one Charge call.
  r.triple = new Triple_universelles(lignes[0], lignes[1], lignes[2]);

  // The flag editor is bound at the record's Flags byte. Its Fin_alarme control is created but
  // kept hidden on these panels.
  r.flags = new Editeur_flags_riposte(l, A_config(p.riposte + riposte::Flags), p.flags);
  r.flags->Fin_alarme->hide();
  r.code = Nomme(new QLineEdit, p.code);
  r.code->setToolTip(p.aide_code);
  // The code edit is inserted into the Renvoi box's own layout. The static_cast needs that layout
  // to be a QVBoxLayout.
  l.Hexa(r.code, A_config(p.octet_code));
  auto* legende = Legende(p.legende_code);
  auto* ligne = new QHBoxLayout;
  ligne->addWidget(legende);
  ligne->addWidget(r.code);
  static_cast<QVBoxLayout*>(r.flags->Renvoi->layout())->addLayout(ligne);
  // The code edit and its caption are hidden but stay bound through l.
  r.code->hide();
  legende->hide();
  grille->addWidget(r.flags->Renvoi, 4, 0);
  grille->addWidget(r.flags->Sirenes, 4, 1);
  return grille;
}

}  // namespace

// Uses the grid returned by Cree_riposte to put the central tamper box in row 4, column 2. Two
// bits of the Banques byte are bound here: bit 1 to the group siren box, which is appended to the
// Sirenes box, and bit 0 to AP_UC.
QWidget* TForm_Inst_Boucle::Cree_commun_AP() {
  QGridLayout* g = Cree_riposte(Panneau_AP, {Panel_AP, Triple_AP, Flags_AP, Code_Tel},
                                *Liaisons_commun, Chargement_commun);
  const Adresse banques = A_config(Riposte_AP + riposte::Banques);
  A_P_sir_gr_int = Case("A_P_sir_gr_int", "Sirène groupe :");
  Texte_a_gauche(A_P_sir_gr_int);
  Liaisons_commun->Bit(A_P_sir_gr_int, banques, 1);
  Flags_AP->Sirenes->layout()->addWidget(A_P_sir_gr_int);
  AP_UC = Case("AP_UC", "Validation de la boucle d'auto-protection TOR : ");
  Texte_a_gauche(AP_UC);
  Liaisons_commun->Bit(AP_UC, banques, 0);
  g->addWidget(Cadre_vertical("AP_centrale", " A-P centrale et extérieure ", {AP_UC}), 4, 2);
  return Panel_AP;
}

QWidget* TForm_Inst_Boucle::Cree_commun_sup() {
  // The returned grid is not needed, so row 4, column 2 of this panel stays empty.
  Cree_riposte(Panneau_sup, {Panel_sup, Triple_sup, Flags_sup, Code_Tel_sup}, *Liaisons_commun,
               Chargement_commun);
  return Panel_sup;
}

// Eight grid columns hold two blocks of four, one per delay. For example, i = 1 puts its caption
// in column 4, its delay in column 5, "Scénario :" in column 6 and its scenario label in column 7.
QWidget* TForm_Inst_Boucle::Cree_ouverture() {
  Panel_ouverture = Nomme(new QFrame, "Panel_ouverture");
  Panel_ouverture->setFrameShape(QFrame::Panel);
  auto* g = new QGridLayout(Panel_ouverture);
  g->addWidget(Legende("Paramètrage actions communes aux boucles 1 à 12 restées ouvertes en "
                       "groupe surveillé ou non"),
               0, 0, 1, 8);
  Delai_1_bc = Legende(QString(), nullptr, "Delai_1_bc");
  Scen_1_delai = Legende(QString(), nullptr, "Scen_1_delai");
  Delai_2_bc = Legende(QString(), nullptr, "Delai_2_bc");
  Scen_2_delai = Legende(QString(), nullptr, "Scen_2_delai");
  buzzer_delai_1 = Case("buzzer_delai_1", "Buzzer :");
  buzzer_delai_2 = Case("buzzer_delai_2", "Buzzer :");
  Reglage_action_bc = Nomme(new QScrollBar(Qt::Horizontal), "Reglage_action_bc");

  const char* rangs[2] = {"1er délai", "2ème délai"};
  QLabel* delais[2] = {Delai_1_bc, Delai_2_bc};
  QLabel* scenarios[2] = {Scen_1_delai, Scen_2_delai};
  QCheckBox* buzzers[2] = {buzzer_delai_1, buzzer_delai_2};
  for (int i = 0; i < 2; ++i) {
    auto* legende = new QVBoxLayout;
    legende->addWidget(Legende(rangs[i]));
    legende->addWidget(Legende("ouverture bc"));
    g->addLayout(legende, 1, 4 * i);
    g->addWidget(delais[i], 1, 4 * i + 1);
    g->addWidget(Legende("Scénario :"), 1, 4 * i + 2);
    g->addWidget(scenarios[i], 1, 4 * i + 3);
    Texte_a_gauche(buzzers[i]);
    g->addWidget(buzzers[i], 2, 4 * i, 1, 2);
    // Both buzzer boxes share byte 4 of Ouverture_prolongee: the first delay's box is bit 0 and
    // the second's is bit 1.
    Liaisons_commun->Bit(buzzers[i], A_champ(&Image_centrale::Ouverture_prolongee, 4), i);
  }
  g->addWidget(Reglage_action_bc, 3, 0, 1, 8);

  // Tags 0 to 3 name the bytes 0, 2, 1, 3 of Ouverture_prolongee.
  auto octet = [](int i) { return A_champ(&Image_centrale::Ouverture_prolongee, i); };
  // A single scroll bar, Reglage_action_bc, drives all four labels. The delays read bytes 0 and 1
  // and the scenarios read bytes 2 and 3.
  Valeurs_ouverture = new Panneaux_valeur(Reglage_action_bc, Chargement_commun, this);
  Valeurs_ouverture->Ajoute(Delai_1_bc, Valeur_delai_sec(octet(0)));
  Valeurs_ouverture->Ajoute(Scen_1_delai, Valeur_scenario(octet(2), false));
  Valeurs_ouverture->Ajoute(Delai_2_bc, Valeur_delai_sec(octet(1)));
  Valeurs_ouverture->Ajoute(Scen_2_delai, Valeur_scenario(octet(3), false));
  return Panel_ouverture;
}

// Chargement_commun stays raised for the whole scope. Valeurs_ouverture is not refreshed here;
// Charge_ouverture does that.
void TForm_Inst_Boucle::Charge_commun() {
  Garde_chargement g(Chargement_commun);
  Triple_AP->Charge();
  Triple_sup->Charge();
  Liaisons_commun->Charge();
}

// Redisplays the four prolonged-opening values under the same guard as the other common controls.
void TForm_Inst_Boucle::Charge_ouverture() {
  Garde_chargement g(Chargement_commun);
  Valeurs_ouverture->Affiche();
}
