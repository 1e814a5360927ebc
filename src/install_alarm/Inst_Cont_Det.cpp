/*
 * Builds the distress and duress columns of the remote controls page and assembles the page, whose
 * remote column is built by Cree_telec. Three Liaisons sets bind controls to the central
 * configuration: Liaisons_page to fixed fields, Liaisons_telec and Liaisons_pendentif to the
 * record of the remote or pendant chosen later. The constructor builds every column while holding
 * the Chargement guard, then loads both universal triples, the page bindings and the confirmation
 * output text. Decrit_survol runs last because it reads the panels, triples, radar boxes and gate
 * boxes created by the column builders.
 */
#include "install_alarm/Inst_Cont_Det.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Noms_points.h"
#include "kit/Barre_liee.h"
#include "kit/Controles_page.h"
#include "kit/Fenetre_principale.h"
#include "kit/Liaisons_controles.h"
#include "kit/Riposte.h"
#include "kit/Valeurs_bits.h"

// Page instance pointer, null until set; the constructor hands it to TPage.
TForm_Inst_Cont_Det* Form_Inst_Cont_Det = nullptr;

namespace {

// Riposte_detresse.
namespace detresse {
// Byte offsets inside Riposte_detresse. Each mask spans three bytes: ON at 1-3, OFF at 4-6 and
// timed at 7-9. The radar mask uses four bytes, 13 to 16, for 32 radars, so it ends just before
// the delay byte.
constexpr int Scenario = 0;  // bits 0-5; bit 7 ON bank, bit 6 OFF bank
constexpr int Masque_on = 1;
constexpr int Masque_off = 4;
constexpr int Masque_tempo = 7;
constexpr int Flags = 10;
constexpr int Gaches = 11;
constexpr int Banque_tempo = 12;  // bit 7
constexpr int Radars = 13;
// The bar maps position p to 5 × p minutes; for example, p = 12 gives 60 minutes, and p = 255
// gives 1275 minutes.
constexpr int Delai_radars = 17;  // steps of 5 minutes
}  // namespace detresse

// The set bit means alarm mode; the lambda in Cree_contrainte reads this bit to show the sirens
// and the call.
constexpr int Bit_contrainte_alarme = 0;  // of the bank byte of Riposte_contrainte
// Alarm codes of duress and distress in Codes_alarme.
constexpr int Code_contrainte = 41;
constexpr int Code_detresse = 42;

// Address of byte `octet` of Riposte_detresse in the configuration image.
Adresse A_detresse(int octet) { return A_champ(&Image_centrale::Riposte_detresse, octet); }

// Horizontal scroll bar given the object name `nom`.
QScrollBar* Barre(const char* nom) {
  return Nomme(new QScrollBar(Qt::Horizontal), QString::fromUtf8(nom));
}

// Rows of check boxes `nom`1 .. `nom`n, `par_ligne` a row, each row captioned
// "a à b :".
QGridLayout* Rangees_cases(const QString& nom, int n, int par_ligne, QCheckBox** cases) {
  // Example: n = 32 and par_ligne = 8 give rows 0-3 captioned "1 à 8 :", "9 à 16 :" and so on,
  // with box i in column 1 + (i - 1) % 8. `cases` must have room for n pointers.
  auto* g = new QGridLayout;
  g->setSpacing(1);
  for (int i = 1; i <= n; ++i) {
    const int ligne = (i - 1) / par_ligne;
    if ((i - 1) % par_ligne == 0)
      g->addWidget(Legende(QStringLiteral("%1 à %2 :").arg(i).arg(i + par_ligne - 1)), ligne, 0);
    cases[i - 1] = Case(nom + QString::number(i), QString());
    g->addWidget(cases[i - 1], ligne, 1 + (i - 1) % par_ligne);
  }
  return g;
}

// The hidden alarm code of a column: "Code Alarme : (1)" and two hex digits.
QLineEdit* Code_alarme(Liaisons& l, const char* nom, int octet, const QString& aide,
                       QLayout* dans) {
  // The editor is bound and loaded like any control but stays hidden with its caption, so the code
  // byte is read and written without being shown.
  auto* e = Nomme(new QLineEdit, QString::fromUtf8(nom));
  auto* legende = Legende("Code Alarme : (1)");
  e->setToolTip(aide);
  l.Hexa(e, A_champ(&Image_centrale::Codes_alarme, octet));
  dans->addWidget(legende);
  dans->addWidget(e);
  legende->hide();
  e->hide();
  return e;
}

// Tail shared by the timed-output tooltips of both columns.
const char* const Aide_tempo =
    "Les sorties cochées seront positionnées dans l'état ON pendant leur délai de "
    "temporisation respectif précisé dans l'onglet \"Universelles\" du menu d'installation (de 1s "
    "à 4H15).";

}  // namespace

// Used for the value captions of every scroll bar on the page.
QLabel* TForm_Inst_Cont_Det::Champ_lecture(const char* nom) {
  QLabel* l = Legende(QString(), nullptr, QString::fromUtf8(nom));
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setAlignment(Qt::AlignCenter);
  l->setMinimumWidth(70);
  Colore_fond(l, Qt::white);
  return l;
}

TForm_Inst_Cont_Det::TForm_Inst_Cont_Det(QWidget* parent)
    : TPage({2, "ID_HLP_INST_CONT_DET"}, Form_Inst_Cont_Det, parent),
      Inscription(Page_enr_cont_det, this) {
  setObjectName("Form_Inst_Cont_Det");
  setWindowTitle("Paramètrage Télécommandes, surveillances détresse et contrainte ");
  // Chargement stays set until construction ends, so handlers that test it, such as
  // ComboNiceChange, return at once.
  Garde_chargement g(Chargement);
  // Liaisons_page holds fixed addresses. The other two sets address Fiche_telec and
  // Fiche_pendentif and are loaded only once a remote or pendant is chosen.
  Liaisons_page = new Liaisons(Chargement, this);
  Liaisons_telec = new Liaisons(Chargement, this);
  Liaisons_pendentif = new Liaisons(Chargement, this);

  QWidget* fond = Fond_defilant(this);
  Colore_fond(fond, QColor(236, 233, 216));
  auto* l = new QHBoxLayout(fond);
  l->addWidget(Cree_telec(), 0, Qt::AlignTop);
  l->addWidget(Cree_detresse(), 0, Qt::AlignTop);
  l->addWidget(Cree_contrainte(), 0, Qt::AlignTop);
  l->addStretch();

  // Loading must follow construction of all three columns because the triples and bindings refer
  // to their controls. The confirmation text comes after the page load so that it can replace the
  // loaded value.
  Triple_det->Charge();
  Triple_cont->Charge();
  Liaisons_page->Charge();
  Affiche_sortie_confirmation();
  Decrit_survol(fond);
}

// These four helpers are created by plain new without a parent argument; the widgets they refer to
// belong to the page's widget tree.
TForm_Inst_Cont_Det::~TForm_Inst_Cont_Det() {
  delete Triple_det;
  delete Triple_cont;
  delete Flags_det;
  delete Flags_cont;
}

// Ends the registration taken in the constructor by the Inscription member under
// Page_enr_cont_det.
void TForm_Inst_Cont_Det::FormClose() { Inscription.Desinscrit(); }

QFrame* TForm_Inst_Cont_Det::Cree_detresse() {
  Detresse = Panneau_titre("Detresse", " Surveillance détresse");
  Colore_fond(Detresse, QColor(187, 234, 189));
  // Relies on Panneau_titre giving the panel a vertical box layout.
  auto* v = static_cast<QVBoxLayout*>(Detresse->layout());
  v->addWidget(Legende("(pendentifs radio et via les radars)"));
  Liaisons& l = *Liaisons_page;

  // Radars and their delay.
  auto* radars = Cadre("fen_radars", " Affectation des radars en fonction détresse ");
  radars->setToolTip(
      "Les radars cochés déclencheront une alarme détresse en non détection de personne pendant "
      "le temps paramétré dans cette fenêtre. Cette fonction est inhibée en groupes "
      "(correspondants aux boucles) surveillés et tous les jours de 22H00 à 06H59");
  auto* r = new QHBoxLayout(radars);
  r->addWidget(Legende("Radar(s)\nconcerné(s) :"));
  auto* droite = new QVBoxLayout;
  droite->addLayout(Rangees_cases("Det_radar_", 32, 8, Det_radar.data()));
  // Must follow Rangees_cases, which fills Det_radar. The 32 boxes map to the 32 bits starting at
  // the Radars byte.
  Liaisons_page->Masque({Det_radar.begin(), Det_radar.end()}, A_detresse(detresse::Radars), 32);
  Edit_Valeur_delai_radar = Champ_lecture("Edit_Valeur_delai_radar");
  Reglage_delai_radar_Scroll = Barre("Reglage_delai_radar_Scroll");
  auto* delai =
      new Barre_liee(Reglage_delai_radar_Scroll, Edit_Valeur_delai_radar, Chargement, this);
  // Position 1 is the lowest setting, so the delay never reads as zero.
  delai->Definit(Valeur_champ(A_detresse(detresse::Delai_radars), 0, 8, 1, 255,
                              [](int p) { return Texte_heure_min(uint16_t(5 * p)); }));
  delai->Charge_avec(l);
  auto* d = new QHBoxLayout;
  d->addWidget(Legende(" Délai maximum en non détéction :"));
  d->addWidget(Edit_Valeur_delai_radar);
  droite->addLayout(d);
  droite->addWidget(Reglage_delai_radar_Scroll);
  r->addLayout(droite);
  v->addWidget(radars);

  // Outputs.
  auto ligne = [](const char* nom, const char* titre, int masque, Adresse banque, uint8_t bit,
                  const char* survol) {
    Description_ligne d;
    d.nom_cases = QString::fromUtf8(nom) + QStringLiteral("_%1");
    d.nom_banque = QString::fromUtf8(nom);
    d.titre = QString::fromUtf8(titre);
    d.masque = A_detresse(masque);
    d.banque = std::move(banque);
    d.bit_banque = bit;
    d.texte_survol = QString::fromUtf8(survol);
    return d;
  };
  // The ON bank is bit 7 (0x80) of the Scenario byte and the OFF bank is bit 6 (0x40). For
  // example, byte 0xC5 holds scenario 5 with both banks set.
  auto* on =
      new Ligne_universelles(ligne("Det_aux_ON", " Forçage Universelles ON ", detresse::Masque_on,
                                   A_detresse(detresse::Scenario), 0x80, " -> Universelle ON N° "),
                             Chargement);
  auto* off = new Ligne_universelles(
      ligne("Det_aux_OFF", " Forçage Universelles OFF ", detresse::Masque_off,
            A_detresse(detresse::Scenario), 0x40, " -> Universelle OFF N° "),
      Chargement);
  auto* tempo = new Ligne_universelles(
      ligne("Det_aux_Tempo", " Universelles Temporisées ", detresse::Masque_tempo,
            A_detresse(detresse::Banque_tempo), 0x80, " -> Universelle Temporisées N° "),
      Chargement);
  on->setToolTip(
      "Forçage en marche, en alarme détresse, des sorties universelles cochées jusqu'à "
      "l'acquittement");
  off->setToolTip(
      "Forçage à l'arrêt, en alarme détresse, des sorties universelles cochées jusqu'à "
      "l'acquittement");
  tempo->setToolTip(
      QStringLiteral("Action sur les sorties universelles temporisés en alarme détresse. ") +
      QString::fromUtf8(Aide_tempo));
  // Grouped so that the constructor loads the three rows together and Decrit_survol describes
  // them.
  Triple_det = new Triple_universelles(on, off, tempo);
  for (QWidget* w :
       {static_cast<QWidget*>(on), static_cast<QWidget*>(off), static_cast<QWidget*>(tempo)})
    v->addWidget(w);

  // Scenario and strikes.
  Edit_Scenario = Champ_lecture("Edit_Scenario");
  Edit_Scenario->setToolTip("Scénario à traiter lors d'une alarme détresse");
  Reglage_Scenario = Barre("Reglage_Scenario");
  auto* scenario = new Barre_liee(Reglage_Scenario, Edit_Scenario, Chargement, this);
  // The scenario lives in bits 0-5 of the same byte as the two bank bits.
  scenario->Definit(Valeur_scenario(A_detresse(detresse::Scenario), true));
  scenario->Charge_avec(l);
  // Each user change of the scenario is echoed as text in the main window.
  connect(scenario, &Barre_liee::Ecrite, this, [](int p) {
    Ecrit_info_principale(Texte_info_scenario(QStringLiteral("Scénario sur détresse"), p));
  });
  auto* scen = Cadre("fen_scenario_det", " Traitement de scénario ");
  auto* sf = new QFormLayout(scen);
  sf->addRow("Scénario  :", Edit_Scenario);
  sf->addRow(Reglage_Scenario);
  auto* gaches = Cadre("fen_gaches", " Action sur les gâches ");
  gaches->setToolTip("Action sur les gâches cochées en alarme détresse");
  auto* gl = new QHBoxLayout(gaches);
  gl->addWidget(Legende("Gâche 1 à 8 :"));
  for (int n = 1; n <= 8; ++n) {
    det_gache[n - 1] = Case(QStringLiteral("det_gache_") + QString::number(n), QString());
    gl->addWidget(det_gache[n - 1]);
  }
  // The eight gate boxes map to the eight bits of the Gaches byte.
  l.Masque({det_gache.begin(), det_gache.end()}, A_detresse(detresse::Gaches), 8);
  v->addWidget(scen);
  v->addWidget(gaches);

  // Sirens and call cycle.
  Flags_det = new Editeur_flags_riposte(
      l, A_detresse(detresse::Flags),
      {"Combo_Cycle_Tel_Det", "Det_Fin_Al", "Det_buzzer", "Det_sir_syst_ext", "Det_sir_syst_int",
       QStringLiteral("Sirène système intérieure :"), QStringLiteral(" Sirènes ")});
  Flags_det->Renvoi->setTitle("Renvoi téléphonique");
  // The end-of-alarm control is built by the editor but not used for distress.
  Flags_det->Fin_alarme->hide();
  Flags_det->Sirene_ext->setToolTip("Action sur la sirène système extérieure en alarme détresse");
  Flags_det->Buzzer->setToolTip("Action sur le buzzer en alarme détresse");
  Flags_det->Sirene_int->setToolTip("Action sur la sirène système intérieure en alarme détresse");
  // Placed inside the call box, so the hidden code follows that box's layout.
  Code_tel_Det = Code_alarme(l, "Code_tel_Det", Code_detresse,
                             "Code alarme détresse transmis au télésurveilleur : 100",
                             Flags_det->Renvoi->layout());
  auto* bas = new QHBoxLayout;
  bas->addWidget(Flags_det->Sirenes);
  bas->addWidget(Flags_det->Renvoi);
  v->addLayout(bas);
  v->addStretch();
  return Detresse;
}

QFrame* TForm_Inst_Cont_Det::Cree_contrainte() {
  // Unlike distress, the duress fields are addressed as an offset from the start of
  // Riposte_contrainte, using the shared riposte:: field layout through A_config.
  Contrainte = Panneau_titre("Contrainte", " Surveillance contrainte (code + 3) ");
  Colore_fond(Contrainte, QColor(187, 234, 189));
  auto* v = static_cast<QVBoxLayout*>(Contrainte->layout());
  Liaisons& l = *Liaisons_page;
  const int base = Decalage(&Image_centrale::Riposte_contrainte);
  const Adresse banques = A_config(base + riposte::Banques);

  Cont_al = Radio("Cont_al", "Alarme");
  Cont_autom = Radio("Cont_autom", "Automatisme");
  Cont_al->setToolTip(
      "La frappe d'un code utilisateur + 3 est considérée comme une alarme avec action sur la "
      "gâche groupe correspondante");
  Cont_autom->setToolTip(
      "La frappe d'un code utilisateur + 3 entraine l'action sur les sorties universelles cochées "
      "sans action sur les gâches");
  // Both radios share bit 0 of the bank byte; Cont_autom stands for the clear bit and Cont_al for
  // the set bit.
  l.Choix_bit(Cont_autom, Cont_al, banques, Bit_contrainte_alarme);
  v->addWidget(Cadre_vertical("fen_cont_mode", " Alarme ou automatisme ", {Cont_al, Cont_autom}));

  // Only the timed row gets a title and hover text here; the ON and OFF entries are left empty.
  Noms_triple n;
  n.cases_on = "Cont_aux_ON_%1";
  n.banque_on = "Cont_aux_ON";
  n.cases_off = "Cont_aux_OFF_%1";
  n.banque_off = "Cont_aux_OFF";
  n.cases_tempo = "Cont_aux_Tempo_%1";
  n.banque_tempo = "Cont_aux_Tempo";
  n.titres = {QString(), QString(), QStringLiteral(" Universelles Temporisées ")};
  n.textes_survol = {QString(), QString(), QStringLiteral(" -> Universelle Temporisées N° ")};
  // d holds the ON, OFF and timed descriptions in that order.
  const auto d = Lignes_riposte(base, n);
  auto* on = new Ligne_universelles(d[0], Chargement);
  auto* off = new Ligne_universelles(d[1], Chargement);
  auto* tempo = new Ligne_universelles(d[2], Chargement);
  on->setToolTip(
      "Forçage ON sur les sorties universelles en alarme contrainte jusqu'à l'acquittement");
  off->setToolTip(
      "Forçage OFF sur les sorties universelles en alarme contrainte jusqu'à l'acquittement");
  tempo->setToolTip(
      QStringLiteral("Action sur les sorties universelles temporisées en alarme contrainte. ") +
      QString::fromUtf8(Aide_tempo));
  Triple_cont = new Triple_universelles(on, off, tempo);
  for (QWidget* w :
       {static_cast<QWidget*>(on), static_cast<QWidget*>(off), static_cast<QWidget*>(tempo)})
    v->addWidget(w);

  Flags_cont = new Editeur_flags_riposte(
      l, A_config(base + riposte::Flags),
      {"Combo_Cycle_Tel_Cont", "Cont_Fin_Al", "Cont_buzzer", "Cont_sir_syst_ext",
       "Cont_sir_syst_int", QStringLiteral("Sirène système intérieure :"),
       QStringLiteral(" Sirènes ")});
  // Renamed so that these boxes do not share the names used by the distress editor.
  Flags_cont->Renvoi->setObjectName("Cont_param_tel");
  Flags_cont->Sirenes->setObjectName("Cont_param_sir");
  Flags_cont->Fin_alarme->hide();
  Flags_cont->Sirene_ext->setToolTip(
      "Action sur la sirène système extérieure en alarme contrainte");
  Flags_cont->Buzzer->setToolTip("Action sur le buzzer en alarme contrainte");
  Flags_cont->Sirene_int->setToolTip(
      "Action sur la sirène système intérieure en alarme contrainte");
  Code_tel_Cont = Code_alarme(l, "Code_tel_Cont", Code_contrainte,
                              "Code alarme contrainte transmis au télésurveilleur : 121",
                              Flags_cont->Renvoi->layout());
  // The sirens and the call are those of an alarm only.
  const auto alarme = [banques] { return (*banques() >> Bit_contrainte_alarme) & 1; };
  l.Visible_si(Flags_cont->Renvoi, alarme);
  l.Visible_si(Flags_cont->Sirenes, alarme);
  v->addWidget(Flags_cont->Sirenes);
  v->addWidget(Flags_cont->Renvoi);
  v->addStretch();
  return Contrainte;
}

void TForm_Inst_Cont_Det::Decrit_survol(QWidget* fond) {
  Survol& s = Survol_page();
  const std::function<QString()> rien;
  s.Decrit(this, QString());
  s.Decrit(fond, QString());
  // Each column panel is given an empty text and itself as the panel to bevel.
  for (QFrame* p : {Telec, Detresse, Contrainte}) s.Decrit(p, QString(), p);
  for (Ligne_universelles* r : {Triple_det->on, Triple_det->off, Triple_det->tempo})
    r->Decrit(
        s, [] { return QStringLiteral("Alarme Détresse"); }, Detresse);
  for (Ligne_universelles* r : {Triple_cont->on, Triple_cont->off, Triple_cont->tempo})
    r->Decrit(
        s, [] { return QStringLiteral("Alarme Contrainte"); }, Contrainte);
  // The lambdas build the text when called, so loop and group names are read from Config_centrale
  // at that time rather than at page creation.
  for (int n = 1; n <= 32; ++n)
    s.Decrit(
        Det_radar[n - 1],
        [n] {
          return QStringLiteral(" Fonction détresse sur radar ") + QString::number(n) +
                 QStringLiteral(" [") + Libelle(Config_centrale.Noms_boucles, n) + u']';
        },
        Detresse);
  for (int n = 1; n <= 8; ++n)
    s.Decrit(
        det_gache[n - 1],
        [n] {
          return QStringLiteral(" Actionne la gâche du groupe ") + QString::number(n) +
                 QStringLiteral(" [") + Libelle(Config_centrale.Noms_groupes, n) + u']';
        },
        Detresse);
}
