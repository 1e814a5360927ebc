/*
 * Edits the settings of the eight surveillance groups and a few settings shared by all of them.
 * Picking a row in Select_gr runs Select_grClick, which sets Groupe_choisi, Fiche and Texte_groupe
 * and then reloads every group-bound control. Those controls were bound once, in Cree_groupe, to
 * addresses rather than values: octet(o) reaches byte o of the group record through A_fiche on
 * Fiche, and par_groupe indexes a central table by Groupe_choisi, so the same widgets serve every
 * group. Liaisons_groupe holds the group-bound bindings and is reloaded on each pick, while
 * Liaisons_commun and Sirenes_communes are loaded once in the constructor. Until a group is
 * picked, fen_delai stays disabled and the par_groupe addresses resolve to nullptr.
 */
#include "install_alarm/Inst_Groupes.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Fiche_boucle.h"
#include "core/Fiche_groupe.h"
#include "core/Noms_points.h"
#include "kit/Barre_liee.h"
#include "kit/Choix_crepuscule.h"
#include "kit/Controles_page.h"
#include "kit/Ensemble_reglages.h"
#include "kit/Liaisons_controles.h"
#include "kit/Panneaux_valeur.h"
#include "kit/Riposte.h"
#include "kit/Valeurs_bits.h"

// Handed to the TPage base in the constructor.
TForm_Inst_Groupes* Form_Inst_Groupes = nullptr;

namespace {

constexpr int Temps_sirene_int = 0;  // in Temps_sirenes, then outdoor, then groups 1-8
constexpr int Temps_sirene_ext = 1;
constexpr int Temps_sirene_groupes = 2;
constexpr int Bit_RAZ_sirenes = 0;  // of Options_centrale

// A fixed 90 by 22 label used as the value display of a Panneaux_valeur.
QLabel* Panneau_valeur(const char* nom) {
  QLabel* l = Legende(QString(), nullptr, nom);
  l->setFixedSize(90, 22);
  return l;
}

// The value is converted to uint16_t before Texte_min_sec formats it.
QString Min_sec(int v) { return Texte_min_sec(uint16_t(v)); }

// 255 is shown as the word Permanente; any other value is formatted as a time.
QString Gache(int v) { return v == 255 ? QStringLiteral("Permanente") : Min_sec(v); }

// Seconds in a whole byte, min..255.
Valeur_panneau Secondes(Adresse a, int min, std::function<QString(int)> texte = Min_sec) {
  // The field starts at bit 0 and is 8 bits wide, with a range of min to 255 shown through texte.
  return Valeur_champ(std::move(a), 0, 8, min, 255, std::move(texte));
}

}  // namespace

TForm_Inst_Groupes::TForm_Inst_Groupes(QWidget* parent)
    : TPage({7, "ID_HLP_INST_GROUPES"}, Form_Inst_Groupes, parent) {
  setObjectName("Form_Inst_Groupes");
  setWindowTitle("Groupes de surveillance");
  Garde_chargement g(Chargement);
  // Two binding sets with different lifetimes: the group set is reloaded by Select_grClick, while
  // the common set is loaded once below.
  Liaisons_groupe = new Liaisons(Chargement, this);
  Liaisons_commun = new Liaisons(Chargement, this);
  Reglages = new Ensemble_reglages(this);

  QWidget* fond = Fond_defilant(this);
  auto* l = new QVBoxLayout(fond);
  l->addWidget(Cree_selection());
  auto* bas = new QHBoxLayout;
  bas->addWidget(Cree_groupe(), 1);
  bas->addWidget(Cree_commun(), 0, Qt::AlignTop);
  l->addLayout(bas);
  l->addStretch();

  // The loop strip is filled only here and is not refreshed when another group is picked.
  Remplit_boucles();
  for (int n = 1; n <= 8; ++n)
    Select_gr->addItem(QStringLiteral("Groupe surv. N° ") + QString::number(n) +
                       QStringLiteral(" : ") + Libelle(Config_centrale.Noms_groupes, n));
  // Makes the list exactly eight rows tall plus its frame, so all groups are visible without
  // scrolling.
  Select_gr->setFixedHeight(Select_gr->sizeHintForRow(0) * 8 + 2 * Select_gr->frameWidth());
  // Starts with no group picked. The currentRowChanged signal is connected only at the end of the
  // constructor, so changes made during setup never run Select_grClick.
  Select_gr->setCurrentRow(-1);
  Liaisons_commun->Charge();
  Sirenes_communes->Affiche();
  // Disabled until a group is picked, because the group-bound addresses have nothing to point at
  // before that.
  fen_delai->setEnabled(false);
  Decrit_survol(fond);
  connect(Select_gr, &QListWidget::currentRowChanged, this, &TForm_Inst_Groupes::Select_grClick);
}

// Triple_al and Flags_gr are created with new in Cree_groupe without a parent argument, which is
// why they are deleted here.
TForm_Inst_Groupes::~TForm_Inst_Groupes() {
  delete Triple_al;
  delete Flags_gr;
}

QWidget* TForm_Inst_Groupes::Cree_selection() {
  Selection = Panneau_titre("Selection", " Choix du groupe et affectation des boucles :");
  auto* l = new QHBoxLayout;
  Select_gr = Nomme(new QListWidget, "Select_gr");
  l->addWidget(Select_gr);
  auto* bande = new QGridLayout;
  bande->setSpacing(1);
  // A single row of 32 read-only, non-selectable loop numbers placed under the Bc labels.
  Grid = Nomme(new QTableWidget(1, 32), "Grid");
  Grid->horizontalHeader()->hide();
  Grid->verticalHeader()->hide();
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->setSelectionMode(QAbstractItemView::NoSelection);
  // A strip of numbers: Tab goes on to the next control, not round its cells.
  Grid->setTabKeyNavigation(false);
  Grid->setFixedHeight(Grid->rowHeight(0) + 4);
  for (int n = 1; n <= 32; ++n) {
    QLabel* b = Legende(QString(), nullptr, QStringLiteral("Bc") + QString::number(n));
    // The Tag property holds the loop number, 1 to 32.
    b->setProperty("Tag", n);
    b->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    b->setAlignment(Qt::AlignCenter);
    b->setMinimumWidth(22);
    Bc[n - 1] = b;
    bande->addWidget(b, 0, n - 1);
    auto* numero = new QTableWidgetItem(QString::number(n));
    numero->setTextAlignment(Qt::AlignCenter);
    Grid->setItem(0, n - 1, numero);
    Grid->setColumnWidth(n - 1, 24);
  }
  auto* droite = new QVBoxLayout;
  droite->addLayout(bande);
  droite->addWidget(Grid);
  droite->addStretch();
  l->addLayout(droite, 1);
  // Relies on Panneau_titre having given the frame a QVBoxLayout; the static_cast does not check
  // this.
  static_cast<QVBoxLayout*>(Selection->layout())->addLayout(l);
  return Selection;
}

QWidget* TForm_Inst_Groupes::Cree_groupe() {
  fen_delai = Panneau_titre("fen_delai", " Paramètrage du groupe selectionné");
  auto* grille = new QGridLayout;
  static_cast<QVBoxLayout*>(fen_delai->layout())->addLayout(grille);
  Liaisons& l = *Liaisons_groupe;
  auto octet = [this](int o) { return A_fiche(Fiche, o); };
  // Returns an address function that reads Groupe_choisi each time it is called, not when it is
  // bound. For example, with Groupe_choisi 2 it yields table + 2, and before any pick it yields
  // nullptr.
  auto par_groupe = [this](uint8_t* table) -> Adresse {
    return [this, table]() -> uint8_t* {
      return Groupe_choisi >= 0 ? table + Groupe_choisi : nullptr;
    };
  };

  // Delays.
  Delai_Sortie = Panneau_valeur("Delai_Sortie");
  Delai_Entree = Panneau_valeur("Delai_Entree");
  Reglage_Delai_G = Nomme(new QScrollBar(Qt::Horizontal), "Reglage_Delai_G");
  Delais = new Panneaux_valeur(Reglage_Delai_G, Chargement, this);
  // Each delay uses the low 7 bits of its byte (1 to 127). Bit 7 of the Delai_sortie byte belongs
  // to Renvoi_En_Hors, and bit 7 of the Delai_entree byte to Al_gr_sir_gr.
  Delais->Ajoute(Delai_Sortie, Valeur_champ(octet(groupe::Delai_sortie), 0, 7, 1, 127, Min_sec));
  Delais->Ajoute(Delai_Entree, Valeur_champ(octet(groupe::Delai_entree), 0, 7, 1, 127, Min_sec));
  Renvoi_En_Hors = Case("Renvoi_En_Hors", "Envoi par e-mail :");
  Texte_a_gauche(Renvoi_En_Hors);
  Renvoi_En_Hors->setToolTip(
      "Envoi d'un e-mail à chaque mise En et Hors surveillance du groupe, aux adresses du cycle "
      "d'appel du groupe.\nCe renvoi d'e-mail est toujours valide.");
  l.Bit(Renvoi_En_Hors, octet(groupe::Delai_sortie), 7);
  auto* delais = Cadre("fen_delais", " Délais ");
  auto* d = new QFormLayout(delais);
  d->addRow("Délai de sortie en seconde :", Delai_Sortie);
  d->addRow("Délai d'entrée en seconde :", Delai_Entree);
  d->addRow(Reglage_Delai_G);
  d->addRow(Renvoi_En_Hors);
  grille->addWidget(delais, 0, 0);

  // Arming and disarming scenarios: Tags 0 after the exit delay, 1 disarming,
  // 2 immediate.
  En_Surv_Scen_im = Panneau_valeur("En_Surv_Scen_im");
  En_Surv_Scen = Panneau_valeur("En_Surv_Scen");
  Hors_Surv_Scen = Panneau_valeur("Hors_Surv_Scen");
  Reglage_Scenario = Nomme(new QScrollBar(Qt::Horizontal), "Reglage_Scenario");
  Scenarios = new Panneaux_valeur(Reglage_Scenario, Chargement, this);
  // The order of the Ajoute calls fixes the panel indices: 0 En_Surv_Scen, 1 Hors_Surv_Scen, 2
  // En_Surv_Scen_im. These must match the prefixes table in Info_scenario. Each scenario takes 6
  // bits, with values 0 to 48.
  for (auto [panneau, o] : {std::pair{En_Surv_Scen, groupe::Scenario_en_surveillance},
                            std::pair{Hors_Surv_Scen, groupe::Scenario_hors_surveillance},
                            std::pair{En_Surv_Scen_im, groupe::Scenario_immediat}})
    Scenarios->Ajoute(panneau, Valeur_champ(octet(o), 0, 6, 0, 48, Texte_scenario));
  // Both after a value is written and when a panel is picked, the main info line describes that
  // panel's scenario.
  Scenarios->apres_ecriture = [this](int panneau, int v) { Info_scenario(panneau, v); };
  Scenarios->apres_selection = [this](int panneau) {
    Info_scenario(panneau, Scenarios->Valeur(panneau));
  };
  auto* scenarios = Cadre("fen_scenarios", " Scénarios ");
  auto* s = new QFormLayout(scenarios);
  s->addRow("Scénario à la mise En surveillance :", En_Surv_Scen_im);
  s->addRow("Scénario à la mise En surveillance :\naprès le délai de sortie", En_Surv_Scen);
  s->addRow("Scénario à la mise Hors surveillance :", Hors_Surv_Scen);
  s->addRow(Reglage_Scenario);
  grille->addWidget(scenarios, 0, 1);

  // Group siren and strike.
  Sir_Gr = Panneau_valeur("Sir_Gr");
  Gache_Gr = Panneau_valeur("Gache_Gr");
  Gache_Gr->setToolTip(
      "Temps de fonctionnement de la gâche groupe sélectionnée ou état permanent (ventouse "
      "alimentée tant que le groupe est surveillé)");
  Reglage_Sir_Gache = Nomme(new QScrollBar(Qt::Horizontal), "Reglage_Sir_Gache");
  Sir_gache = new Panneaux_valeur(Reglage_Sir_Gache, Chargement, this);
  // Group times follow the two system sirens in the table. For example, group 3 (Groupe_choisi 2)
  // reads Temps_sirenes[2 + 2], which is Temps_sirenes[4].
  Sir_gache->Ajoute(Sir_Gr,
                    Secondes(par_groupe(Config_centrale.Temps_sirenes + Temps_sirene_groupes), 2));
  // Minimum 2; the value 255 is displayed as Permanente through Gache.
  Sir_gache->Ajoute(Gache_Gr, Secondes(par_groupe(Config_centrale.Temps_gaches), 2, Gache));
  auto* sir_gache = Cadre("fen_sir_gache", " Sirène et gâche du groupe ");
  auto* sg = new QFormLayout(sir_gache);
  sg->addRow("Sirène groupe :", Sir_Gr);
  sg->addRow("Gâche groupe :", Gache_Gr);
  sg->addRow(Reglage_Sir_Gache);
  grille->addWidget(sir_gache, 0, 2);

  // Registered together so that Reglages->Deselectionne in Select_grClick reaches all of them;
  // Sirenes_communes joins the set in Cree_commun.
  for (Panneaux_valeur* p : {Delais, Scenarios, Sir_gache}) Reglages->Ajoute(p);

  // Alarm reaction: the triple, its flags, the group siren and the scenario.
  auto ligne = [&octet](const char* cases, const char* banque, const char* titre, int masque,
                        int octet_banque, uint8_t bit, const char* survol) {
    Description_ligne d;
    d.nom_cases = QString::fromUtf8(cases);
    d.nom_banque = QString::fromUtf8(banque);
    d.titre = QString::fromUtf8(titre);
    d.masque = octet(masque);
    d.banque = octet(octet_banque);
    d.bit_banque = bit;
    d.texte_survol = QString::fromUtf8(survol);
    return d;
  };
  auto* on = new Ligne_universelles(
      ligne("Al_gr_aux_ON_%1", "Al_gr_aux_ON", " Action Universelles ON ", groupe::Masque_on,
            groupe::Scenario_hors_surveillance, groupe::Banque_on, " -> Universelle ON N° "),
      Chargement);
  auto* off = new Ligne_universelles(
      ligne("Al_gr_aux_OFF_%1", "Al_gr_aux_OFF", " Action Universelles OFF ", groupe::Masque_off,
            groupe::Scenario_hors_surveillance, groupe::Banque_off, " -> Universelle OFF N° "),
      Chargement);
  auto* tempo = new Ligne_universelles(
      ligne("Al_gr_aux_Tempo_%1", "Al_gr_aux_Tempo", " Universelles Temporisées ",
            groupe::Masque_tempo, groupe::Scenario_en_surveillance, groupe::Banque_tempo,
            " -> Universelle Temporisée N° "),
      Chargement);
  on->setToolTip(
      "Sorties universelles mises en marche sur alarme du groupe, jusqu'à l'acquittement");
  off->setToolTip("Sorties universelles arrêtées sur alarme du groupe, jusqu'à l'acquittement");
  tempo->setToolTip(
      "Sorties universelles en marche pendant leur propre temporisation, réglée dans l'écran des "
      "sorties universelles (de 1s à 4H15)");
  Triple_al = new Triple_universelles(on, off, tempo);
  // The flags byte is edited through controls with these object names. The end-of-alarm control is
  // hidden right after, so this page does not offer it.
  Flags_gr = new Editeur_flags_riposte(l, octet(groupe::Flags),
                                       {"Combo_Cycle_Tel_Al_gr", "Al_gr_fin_al", "Al_gr_buzzer",
                                        "Gr_sir_syst_ext", "Gr_sir_syst_int"});
  Flags_gr->Fin_alarme->hide();
  Al_gr_sir_gr = Case("Al_gr_sir_gr", "Sirène groupe  :");
  Texte_a_gauche(Al_gr_sir_gr);
  l.Bit(Al_gr_sir_gr, octet(groupe::Delai_entree), 7);
  Flags_gr->Sirenes->layout()->addWidget(Al_gr_sir_gr);
  Rip_Scenar = Panneau_valeur("Rip_Scenar");
  Rip_Scenar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Rip_Scenar->setAlignment(Qt::AlignCenter);
  Colore_fond(Rip_Scenar, Qt::white);
  Reglage_Rip_Scenario = Nomme(new QScrollBar(Qt::Horizontal), "Reglage_Rip_Scenario");
  // Pairs the scroll bar with the Rip_Scenar label. Charge_avec(l) puts it in Liaisons_groupe so
  // it reloads with the group, and each write signals Ecrite, which updates the info line.
  Scenario_alarme = new Barre_liee(Reglage_Rip_Scenario, Rip_Scenar, Chargement, this);
  Scenario_alarme->Definit(
      Valeur_champ(octet(groupe::Scenario_alarme), 0, 6, 0, 48, Texte_scenario));
  Scenario_alarme->Charge_avec(l);
  connect(Scenario_alarme, &Barre_liee::Ecrite, this, &TForm_Inst_Groupes::Info_scenario_alarme);
  auto* rip_scen = Cadre("fen_rip_scenario", " Scénario ");
  auto* rs = new QFormLayout(rip_scen);
  rs->addRow("Scénario  :", Rip_Scenar);
  rs->addRow(Reglage_Rip_Scenario);

  auto* riposte = Cadre("fen_riposte", " Riposte sur alarme du groupe ");
  auto* r = new QGridLayout(riposte);
  r->addWidget(on, 0, 0, 1, 3);
  r->addWidget(off, 1, 0, 1, 3);
  r->addWidget(tempo, 2, 0, 1, 3);
  r->addWidget(Flags_gr->Renvoi, 3, 0);
  r->addWidget(Flags_gr->Sirenes, 3, 1);
  r->addWidget(rip_scen, 3, 2);
  grille->addWidget(riposte, 1, 0, 1, 3);

  // Presence simulation: a single row with its own bank, and the twilight
  // dependence.
  fen_simu = new Ligne_universelles(
      ligne("Simul_aux%1", "Simul_aux", " Simulation de présence ->Universelles",
            groupe::Masque_simulation, groupe::Scenario_en_surveillance, groupe::Banque_simulation,
            " -> Universelle N° "),
      Chargement);
  fen_simu->setObjectName("fen_simu");
  fen_simu->setToolTip(
      "Les sorties universelles cochées sont gérées aléatoirement et automatiquement à la mise "
      "En surveillance du groupe (sauf de 00H00 à 05H59) avec ou sans asservissement à la "
      "luminosité extérieure");
  // Bound to bit groupe::Bit_cellule_seuil1 of the Scenario_alarme byte, which it shares with the
  // 6-bit alarm scenario field.
  AsservCell = new Choix_crepuscule("AsservCell", " Asservissement cellule ", l,
                                    octet(groupe::Scenario_alarme), groupe::Bit_cellule_seuil1);
  // Placed in row 3 of the simulation row's own grid, spanning 13 columns.
  fen_simu->Grille()->addWidget(AsservCell, 3, 0, 1, 13);
  grille->addWidget(fen_simu, 2, 0, 1, 3);
  return fen_delai;
}

QWidget* TForm_Inst_Groupes::Cree_commun() {
  Commun = Panneau_titre("Commun", " Paramètrages communs");
  Val_sir_syst_int = Panneau_valeur("Val_sir_syst_int");
  Val_sir_syst_ext = Panneau_valeur("Val_sir_syst_ext");
  Val_delai_sir_ext = Panneau_valeur("Val_delai_sir_ext");
  Val_delai_sir_ext->setToolTip(
      "Délai avant le déclenchement de la sirène système extérieure à partir du traitement des "
      "ripostes d'alarme.\nPermet de ne pas déranger inutilement le voisinage.");
  Reglage_Sir_Com = Nomme(new QScrollBar(Qt::Horizontal), "Reglage_Sir_Com");
  Sirenes_communes = new Panneaux_valeur(Reglage_Sir_Com, Chargement, this);
  // These fields sit in Image_centrale itself and are reached through A_champ, not through the
  // group record, so one value applies to every group.
  Sirenes_communes->Ajoute(Val_sir_syst_int,
                           Secondes(A_champ(&Image_centrale::Temps_sirenes, Temps_sirene_int), 2));
  Sirenes_communes->Ajoute(Val_sir_syst_ext,
                           Secondes(A_champ(&Image_centrale::Temps_sirenes, Temps_sirene_ext), 2));
  // Unlike the two siren times, which start at 2, this delay may be 0.
  Sirenes_communes->Ajoute(Val_delai_sir_ext,
                           Secondes(A_champ(&Image_centrale::Retard_sirene_ext), 0));
  Reglages->Ajoute(Sirenes_communes);
  RAZ_sirene = Case("RAZ_sirene", "RAZ sirènes à la mise hors surveillance :");
  Texte_a_gauche(RAZ_sirene);
  Liaisons_commun->Bit(RAZ_sirene, A_champ(&Image_centrale::Options_centrale), Bit_RAZ_sirenes);
  auto* f = new QFormLayout;
  f->addRow("Sirène système intérieure :", Val_sir_syst_int);
  f->addRow("Sirène système extérieure :", Val_sir_syst_ext);
  f->addRow("Délai avant sir. syst. ext. :", Val_delai_sir_ext);
  f->addRow(Reglage_Sir_Com);
  f->addRow(RAZ_sirene);
  static_cast<QVBoxLayout*>(Commun->layout())->addLayout(f);
  static_cast<QVBoxLayout*>(Commun->layout())->addStretch();
  return Commun;
}

// For each loop, shows the group bits of its state byte. The text is bold black if the loop is in
// use and grey if not, on a yellow background for a radio detector. For example, a state byte with
// Utilisee set and group bits equal to 3 shows a bold black 3.
void TForm_Inst_Groupes::Remplit_boucles() {
  for (int n = 1; n <= 32; ++n) {
    const uint8_t b0 = Fiche_boucle(Config_centrale, n)[boucle::Etat];
    QLabel* b = Bc[n - 1];
    b->setText(QString::number(b0 & boucle::Bits_groupe));
    const bool utilisee = b0 & boucle::Utilisee;
    QFont f = b->font();
    f.setBold(utilisee);
    b->setFont(f);
    Colore_texte(b, utilisee ? QColor(Qt::black) : QColor(192, 192, 192));
    Colore_fond(b, (b0 & boucle::Detecteur_radio) ? QColor(Qt::yellow) : QColor(Qt::white));
  }
}

void TForm_Inst_Groupes::Decrit_survol(QWidget* fond) {
  Survol& s = Survol_page();
  const std::function<QString()> rien;
  for (QFrame* p : {Selection, fen_delai, Commun}) s.Decrit(p, rien, p);
  s.Decrit(this, QString());
  s.Decrit(fond, QString());
  // Each loop's hover text builds its name when shown, so it uses the current name in
  // Config_centrale.
  for (int n = 1; n <= 32; ++n)
    s.Decrit(
        Bc[n - 1],
        [n] {
          return QStringLiteral("Boucle surveillance n°") + QString::number(n) +
                 QStringLiteral(" [") + Libelle(Config_centrale.Noms_boucles, n) + u']';
        },
        Selection);
  // These hover texts read Texte_groupe when shown, which is empty until a group has been picked.
  for (Ligne_universelles* r : {Triple_al->on, Triple_al->off, Triple_al->tempo})
    r->Decrit(
        s, [this] { return QStringLiteral("En alarme ") + Texte_groupe; }, fen_delai);
  fen_simu->Decrit(
      s, [this] { return QStringLiteral("Simulation de présence ") + Texte_groupe; }, fen_delai);
}

void TForm_Inst_Groupes::Select_grClick() {
  const int g = Select_gr->currentRow();
  // Rows outside 0 to 7 are ignored, such as -1 when the list has no current row.
  if (g < 0 || g >= 8) return;
  Garde_chargement garde(Chargement);
  // Groupe_choisi and Fiche must be set before the loads below, because every group-bound address
  // reads through them. The loads run while Chargement is held by garde.
  Groupe_choisi = g;
  Fiche = Fiche_groupe(Config_centrale, g + 1);
  Texte_groupe = QStringLiteral("Groupe ") + QString::number(g + 1) + QStringLiteral(" [") +
                 Libelle(Config_centrale.Noms_groupes, g + 1) + u']';
  Triple_al->Charge();
  fen_simu->Charge();
  Liaisons_groupe->Charge();
  for (Panneaux_valeur* p : {Delais, Scenarios, Sir_gache}) p->Affiche();
  Reglages->Deselectionne();
  Reglage_Rip_Scenario->setEnabled(true);
  fen_delai->setEnabled(true);
  fen_simu->setEnabled(true);
}

void TForm_Inst_Groupes::Info_scenario(int panneau, int scenario) {
  static const char* const prefixes[3] = {"Scénario à la mise EN surv. après délai du ",
                                          "Scénario à la mise HORS surveillance du ",
                                          "Scénario à la mise EN surv. immédiate du "};
  // Only panel indices 0 to 2 have a prefix; any other index shows nothing.
  if (panneau < 0 || panneau > 2) return;
  Ecrit_info_principale(
      Texte_info_scenario(QString::fromUtf8(prefixes[panneau]) + Texte_groupe, scenario));
}

void TForm_Inst_Groupes::Info_scenario_alarme(int scenario) {
  // The same info line as the panel scenarios, here for the scenario run on a group alarm.
  Ecrit_info_principale(Texte_info_scenario(QStringLiteral("En alarme ") + Texte_groupe, scenario));
}
