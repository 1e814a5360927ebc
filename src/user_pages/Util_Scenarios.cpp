/*
 * Builds the page that edits the 48 life scenarios, each a 32-byte record in
 * Config_centrale.Scenarios. Its panels cover the universal outputs, the deferred launch,
 * surveillance, heating, conditions, alarm responses and weekly programs. Most controls are bound
 * through Liaisons_ to a bit, mask or field of the record that Fiche_courante points at. The
 * arming masks, the choice of time, the cell threshold and the zone derogations are written by the
 * page's own handlers instead. indice_scenarioClick repoints the record and reloads everything
 * under Garde_chargement. Several bindings share a byte, so the handlers shown change only their
 * own bits.
 */
#include "user_pages/Util_Scenarios.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Noms_points.h"
#include "core/Texte_champ.h"
#include "kit/Coche_masque.h"
#include "kit/Controles_page.h"
#include "kit/Images.h"
#include "kit/Liaisons_controles.h"
#include "kit/Liste_scenarios.h"
#include "kit/Panneaux_valeur.h"
#include "kit/Riposte.h"
#include "kit/Selection_listes.h"
#include "kit/Triples_programmes.h"

TForm_Util_Scenarios* Form_Util_Scenarios = nullptr;

namespace {

constexpr int Nb_scenarios = 48;
constexpr int Taille_fiche = 32;
constexpr int Scenarios_differes = 32;  // only scenarios 1-32 have a deferred launch
// Kind 5, in the low three bits of a zone byte, marks a daily cycle. Kinds 0-4 are the first five
// lines of the zone combo.
constexpr int Derogation_cycle = 5;
constexpr uint32_t Couleur_panneau = 0xBDEABB;
constexpr uint32_t Couleur_asserv = 0xE6E6FF;
constexpr uint32_t Couleur_page = 0xD8E9EC;
constexpr uint32_t Rouge = 0x0000FF;
constexpr uint32_t Gris_texte = 0x808080;

// Bytes of a scenario record.
namespace octet {
constexpr int Tempo_aux = 12;
constexpr int Options = 13;  // bit 0 deferred not conditioned, 1 own time, 2-3 holding, 4-7 banks
constexpr int Hors_surv = 14;
constexpr int En_surv = 15;
constexpr int Gaches = 16;
constexpr int Zone_1 = 17;  // bit 7: strikes only when disarmed
constexpr int Seuil_1 = 18;
constexpr int Seuil_2 = 19;
constexpr int En_et = 20;
constexpr int Hors_et = 21;
constexpr int Memo = 22;
constexpr int Raz_cp = 23;
constexpr int Divers = 25;  // water heaters, delayed arming, acknowledgement, mode
constexpr int Tempo_differe = 26;
constexpr int Num_differe = 27;
constexpr int Asserv_en = 28;
constexpr int Asserv_hors = 29;
constexpr int Programmes = 30;
constexpr int Ripostes = 31;
}  // namespace octet

// index is 0-based: scenario 1 starts at byte 0 and scenario 48 at 32 × 47 = 1504.
uint8_t* Fiche_scenario(int index) { return Config_centrale.Scenarios + Taille_fiche * index; }

QString Nom_groupe(int g) { return Libelle(Config_centrale.Noms_groupes, g); }

QStringList Lignes_zone() {
  QStringList l{QStringLiteral("Inchangée"), QStringLiteral("Sous Programmation"),
                QStringLiteral("Absence"), QStringLiteral("Présence"), QStringLiteral("Confort")};
  for (int c = 1; c <= 8; ++c) l << QStringLiteral("Cycle %1").arg(c);
  return l;
}

// Empty hover callback, given to frames that leave the information line as it is.
std::function<QString()> Sans_texte() { return {}; }

// One byte has two readings. With minutes it is passed to Texte_heure_min, otherwise to
// Texte_min_sec.
QString Texte_tempo_differe(int v, bool minutes) {
  return minutes ? Texte_heure_min(uint16_t(v)) : Texte_min_sec(uint16_t(v));
}

}  // namespace

// Maps a zone byte to its combo line and ignores bit 7. Kinds 0-4 are the line itself. For the
// other kinds, the kind is added to bits 3-6 and one is subtracted. Example: 0x1D is kind 5 with 3
// in bits 3-6, giving 5 + 3 - 1 = 7, "Cycle 3".
int Ligne_derogation(uint8_t octet) {
  const int genre = octet & 0x07;
  const int ligne = genre < Derogation_cycle ? genre : genre + ((octet >> 3) & 0x0F) - 1;
  // A sum past 12 gives -1, which leaves the combo with no line shown.
  return ligne <= 12 ? ligne : -1;
}

// Inverse of Ligne_derogation that keeps bit 7, which for zone 1 is the strike condition. A line
// outside 0-12, such as the -1 of an empty combo, returns the byte unchanged.
uint8_t Octet_derogation(uint8_t octet, int ligne) {
  if (ligne < 0 || ligne > 12) return octet;
  const uint8_t garde = uint8_t(octet & 0x80);
  if (ligne < Derogation_cycle) return uint8_t(garde | ligne);
  return uint8_t(garde | Derogation_cycle | ((ligne - 4) << 3));
}

TForm_Util_Scenarios::TForm_Util_Scenarios(QWidget* parent)
    : TPage({19, "ID_HLP_UTIL_SCEN"}, Form_Util_Scenarios, parent) {
  setObjectName("Form_Util_Scenarios");
  setWindowTitle(QStringLiteral("Programmation des scénarios"));
  Colore_fond(this, Couleur_windows(Couleur_page));
  Garde_chargement garde(Chargement);
  Liaisons_ = new Liaisons(Chargement, this);

  // Choice bar across the top; automations on the left over three rows; surveillance, heating and
  // conditions stacked on the right; responses and programs on the bottom row.
  auto* page = new QGridLayout(Fond_defilant(this));
  page->addWidget(Cree_panel2(), 0, 0, 1, 2);
  page->addWidget(Cree_panel_auto(), 1, 0, 3, 1);
  page->addWidget(Cree_panel_surv(), 1, 1);
  page->addWidget(Cree_panel_chauf(), 2, 1);
  page->addWidget(Cree_panel_asserv(), 3, 1);
  auto* bas = new QHBoxLayout;
  bas->addWidget(Cree_panel_ripostes());
  bas->addWidget(Cree_panel_prog());
  page->addLayout(bas, 4, 0, 1, 2);
  page->setRowStretch(5, 1);
  page->setColumnStretch(2, 1);
  // Each panel is disabled until indice_scenarioClick enables it; the conditions panel gets its
  // own background colour.
  for (QFrame* p : {PanelAuto, PanelSurv, PanelChauf, PanelAsserv, PanelRipostes, PanelProg}) {
    Colore_fond(p, Couleur_windows(p == PanelAsserv ? Couleur_asserv : Couleur_panneau));
    p->setEnabled(false);
  }
  for (QWidget* w : {static_cast<QWidget*>(Edit_nom), static_cast<QWidget*>(valid_nom_scenario),
                     static_cast<QWidget*>(memo_evts)})
    w->setEnabled(false);
  // The window and the panels of the choice and of the automations leave
  // the information line as it is.
  Survol_page().Decrit(this, Sans_texte());

  // Zone 8 does not exist with the three-way valve.
  const bool vanne = Config_centrale.Regulation_vanne[0] & 0x80;
  Combos_zones[7]->setVisible(!vanne);
  Textes_zones[7]->setVisible(!vanne);
  // The list is filled and then left with no selection, so no record is shown until the user picks
  // one.
  Remplit_liste_scenarios();
  indice_scenario->setCurrentIndex(-1);
}

// Triple_ is made with plain new and no parent in Cree_panel_auto, so the page frees it.
TForm_Util_Scenarios::~TForm_Util_Scenarios() { delete Triple_; }

QFrame* TForm_Util_Scenarios::Cree_panel2() {
  Panel2 = Panneau_page("Panel2", this);
  auto* l = new QHBoxLayout(Panel2);
  l->addWidget(Legende(QStringLiteral(" Sélection du Scénario de Vie"), Panel2));
  l->addWidget(Legende(QStringLiteral("Scénario :"), Panel2));
  indice_scenario = Liste_deroulante("indice_scenario", {}, Panel2);
  // A renamed scenario shows whole at once.
  indice_scenario->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  connect(indice_scenario, &QComboBox::activated, this,
          &TForm_Util_Scenarios::indice_scenarioClick);
  l->addWidget(indice_scenario);
  l->addWidget(Legende(QStringLiteral("Nom du scénario :"), Panel2));
  Edit_nom = Nomme(new QLineEdit(Panel2), "Edit_nom");
  // Binds the name field to the Taille_libelle bytes of the current scenario's name. The getter
  // yields null while Scenario_courant is 48 or more. After a write, the list is refilled to show
  // the new name.
  Liaisons_->Texte(
      Edit_nom,
      [this]() -> uint8_t* {
        return Scenario_courant < Nb_scenarios
                   ? Config_centrale.Noms_scenarios + Taille_libelle * Scenario_courant
                   : nullptr;
      },
      Taille_libelle, [this] { Remplit_liste_scenarios(); });
  l->addWidget(Edit_nom);
  valid_nom_scenario = Nomme(new QPushButton(QStringLiteral("OK"), Panel2), "valid_nom_scenario");
  connect(valid_nom_scenario, &QPushButton::clicked, this,
          &TForm_Util_Scenarios::Valide_nom_scenario);
  l->addWidget(valid_nom_scenario);
  Saisie_apres_liste(indice_scenario, Edit_nom, valid_nom_scenario);
  memo_evts = Case("memo_evts", QStringLiteral("Mémo. journal évts :"), Panel2);
  Texte_a_gauche(memo_evts);
  memo_evts->setToolTip(QStringLiteral(
      "Cocher pour mémoriser les traitements du scénario sélectionné dans le journal "
      "d'événement."));
  // Bit 7 of byte 22: record this scenario's treatments in the event log.
  Liaisons_->Bit(memo_evts, A_fiche(Fiche_courante, octet::Memo), 7);
  l->addWidget(memo_evts);
  l->addStretch();
  Survol_page().Decrit(Panel2, Sans_texte(), Panel2);
  return Panel2;
}

QFrame* TForm_Util_Scenarios::Cree_panel_auto() {
  Survol& survol = Survol_page();
  PanelAuto = Panneau_page("PanelAuto", this);
  auto* colonne = new QVBoxLayout(PanelAuto);
  colonne->addWidget(Legende(QStringLiteral("Automatismes"), PanelAuto));
  action_aux =
      Cadre("action_aux", QStringLiteral(" Actions sur les sorties Universelles "), PanelAuto);
  auto* lignes = new QVBoxLayout(action_aux);

  // Read when a hover text is shown, so the text follows the scenario chosen later.
  const auto prefixe = [this] { return Texte_scenario; };
  // Builds one row of output boxes on a mask starting at byte `masque` (0, 3, 6 and 9, three bytes
  // apart), with its bank on one bit of byte 13. The four rows use bits 7, 6, 4 and 5.
  auto ligne = [&](const char* nom, const char* titre, int masque, uint8_t bit,
                   const char* survol_texte) {
    Description_ligne d;
    d.nom_cases = QStringLiteral("Scenar_aux_%1_").arg(QLatin1String(nom)) + QStringLiteral("%1");
    d.nom_banque = QStringLiteral("Scenar_aux_%1").arg(QLatin1String(nom));
    d.titre = QString::fromUtf8(titre);
    d.masque = A_fiche(Fiche_courante, masque);
    d.banque = A_fiche(Fiche_courante, octet::Options);
    d.bit_banque = bit;
    d.texte_survol = QString::fromUtf8(survol_texte);
    auto* l = new Ligne_universelles(d, Chargement, action_aux);
    l->Decrit(survol, prefixe, PanelAuto);
    lignes->addWidget(l);
    return l;
  };
  Ligne_ON = ligne("ON", " Action Universelles ON ", 0, 0x80, " -> Universelle ON N° ");
  Ligne_ON->setToolTip(QStringLiteral(
      "Le scénario sélectionné actionne en marche les sorties universelles cochées"));
  Ligne_OFF = ligne("OFF", " Action Universelles OFF ", 3, 0x40, " -> Universelle OFF N° ");
  Ligne_OFF->setToolTip(
      QStringLiteral("Le scénario sélectionné arrête les sorties universelles cochées"));
  Ligne_Tempo =
      ligne("Tempo", " Universelles Temporisées ", 9, 0x10, " -> Universelle Temporisée N° ");
  Ligne_Tempo->setToolTip(QStringLiteral(
      "Le scénario sélectionné actionne en marche temporisée les sorties universelles cochées"));
  Ligne_DEV = ligne("DEV", " Déverrouillage des sorties Universelles ", 6, 0x20,
                    " -> Dévérouillage Universelle N° ");
  Ligne_DEV->setToolTip(
      QStringLiteral("Cocher les sorties universelles à libérer d'un forçage ON ou OFF fait par la "
                     "fonction \"Maintien\" ou depuis les écrans d'exploitation"));
  // Built from the three rows that can start, time or stop outputs; the unlocking row is loaded on
  // its own in indice_scenarioClick.
  Triple_ = new Triple_universelles(Ligne_ON, Ligne_OFF, Ligne_Tempo);
  // A bank change shifts which outputs the boxes stand for, so their minute colouring is redone.
  Ligne_Tempo->apres_changement = [this](bool banque) {
    if (banque) Colore_tempo_minutes();
  };

  ON_aux_maintien = Case("ON_aux_maintien", QStringLiteral("Maintien :"), Ligne_ON);
  ON_aux_maintien->setToolTip(QStringLiteral(
      "Cocher pour forcer en marche les sorties universelles déclarées jusqu'au déverrouillage par "
      "un autre scénario ou via les écrans d'exploitation."));
  OFF_aux_maintien = Case("OFF_aux_maintien", QStringLiteral("Maintien :"), Ligne_OFF);
  OFF_aux_maintien->setToolTip(QStringLiteral(
      "Cocher pour forcer à l'arrêt les sorties universelles déclarées jusqu'au déverrouillage par "
      "un autre scénario ou via les écrans d'exploitation."));
  for (QCheckBox* c : {ON_aux_maintien, OFF_aux_maintien}) Texte_a_gauche(c);
  // Bits 2 and 3 of byte 13 hold the ON and OFF forcing. Each change retitles its row.
  Liaisons_->Bit(ON_aux_maintien, A_fiche(Fiche_courante, octet::Options), 2,
                 [this] { Titre_maintien(); });
  Liaisons_->Bit(OFF_aux_maintien, A_fiche(Fiche_courante, octet::Options), 3,
                 [this] { Titre_maintien(); });
  // The forcing boxes, and the time panel below, go in row 3 of the row's own grid, spanning its
  // 13 columns.
  Ligne_ON->Grille()->addWidget(ON_aux_maintien, 3, 0, 1, 13, Qt::AlignRight);
  Ligne_OFF->Grille()->addWidget(OFF_aux_maintien, 3, 0, 1, 13, Qt::AlignRight);

  // Time of the timed row.
  Panel_Tempo = Panneau_page("Panel_Tempo", Ligne_Tempo);
  auto* t = new QGridLayout(Panel_Tempo);
  Aux_Tempo_Scenar =
      Radio("Aux_Tempo_Scenar", QStringLiteral("Temporisation propre au scénario :"), Panel_Tempo);
  Aux_Tempo_Scenar->setToolTip(QStringLiteral(
      "Cocher pour temporiser les sorties universelles cochées sur la temporisation précisée "
      "ci-dessous (temporisation propre à ce scénario)."));
  Aux_Tempo_Aux =
      Radio("Aux_Tempo_Aux", QStringLiteral("Temporisations propres aux sorties Universelles"),
            Panel_Tempo);
  Aux_Tempo_Aux->setToolTip(QStringLiteral(
      "Les sorties universelles cochées ci-dessus fonctionnent sur leur propre temporisation, "
      "réglée dans l'onglet des sorties universelles du menu installation."));
  auto* tempo = new QButtonGroup(Panel_Tempo);
  tempo->addButton(Aux_Tempo_Scenar);
  tempo->addButton(Aux_Tempo_Aux);
  connect(Aux_Tempo_Scenar, &QRadioButton::clicked, this,
          &TForm_Util_Scenarios::Aux_Tempo_ScenarClick);
  connect(Aux_Tempo_Aux, &QRadioButton::clicked, this, &TForm_Util_Scenarios::Aux_Tempo_AuxClick);
  Tempo_Aux_Min = Legende(QString(), Panel_Tempo, "Tempo_Aux_Min");
  Tempo_Aux_Sec = Legende(QString(), Panel_Tempo, "Tempo_Aux_Sec");
  Tempo_Aux_Min->setToolTip(QStringLiteral(
      "Les sorties universelles ci-dessus cochées et cerclées de rouge fonctionneront sur le temps "
      "indiqué dans cette fenêtre au lancement du scénario"));
  Tempo_Aux_Sec->setToolTip(QStringLiteral(
      "Les sorties universelles ci-dessus cochées et non cerclée de rouge fonctionneront sur le "
      "temps indiqué dans cette fenêtre au lancement du scénario"));
  for (QLabel* p : {Tempo_Aux_Min, Tempo_Aux_Sec}) {
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p->setAlignment(Qt::AlignCenter);
    p->setMinimumWidth(60);
  }
  // A byte of time, 0-255, moved in steps of 10 by page and shown in both readings at once.
  Reglage_Tempo_Aux = Nomme(new QScrollBar(Qt::Vertical, Panel_Tempo), "Reglage_Tempo_Aux");
  Reglage_Tempo_Aux->setRange(0, 255);
  Reglage_Tempo_Aux->setPageStep(10);
  Reglage_Tempo_Aux->setInvertedAppearance(true);
  connect(Reglage_Tempo_Aux, &QScrollBar::valueChanged, this,
          &TForm_Util_Scenarios::Reglage_Tempo_AuxScroll);
  t->addWidget(Aux_Tempo_Scenar, 0, 0);
  t->addWidget(Tempo_Aux_Min, 0, 1);
  t->addWidget(Reglage_Tempo_Aux, 0, 2, 2, 1);
  t->addWidget(Aux_Tempo_Aux, 1, 0);
  t->addWidget(Tempo_Aux_Sec, 1, 1);
  Ligne_Tempo->Grille()->addWidget(Panel_Tempo, 3, 0, 1, 13);
  colonne->addWidget(action_aux);
  survol.Decrit(action_aux, QString(), PanelAuto);

  // Deferred launch.
  scen_diff = Cadre("scen_diff", QStringLiteral(" Lancement de scénario différé "), PanelAuto);
  auto* d = new QGridLayout(scen_diff);
  Tempo_scen = Legende(QString(), scen_diff, "Tempo_scen");
  Tempo_scen->setToolTip(QStringLiteral(
      "Au traitement du scénario sélectionné, temps avant le lancement automatique du scénario "
      "précisé ci-dessous"));
  Num_scen = Legende(QString(), scen_diff, "Num_scen");
  Num_scen->setToolTip(QStringLiteral(
      "Numéro de scénario lancé automatiquement à la fin de la temporisation précisée ci-dessus"));
  Reglage_Scenario = Nomme(new QScrollBar(Qt::Vertical, scen_diff), "Reglage_Scenario");
  Reglage_Scenario->setRange(0, 48);
  Reglage_Scenario->setValue(2);
  Reglage_Scenario->setInvertedAppearance(true);
  // One scrollbar drives two value panels: panel 0 is the deferred time in byte 26 and panel 1 is
  // the scenario number in byte 27.
  Differe_ = new Panneaux_valeur(Reglage_Scenario, Chargement, this);
  Differe_->Ajoute(
      Tempo_scen,
      {0, 255, [this] { return int(Fiche_courante[octet::Tempo_differe]); },
       [this](int v) { Fiche_courante[octet::Tempo_differe] = uint8_t(std::max(v, 2)); },
       [this](int v) {
         // Bit 7 of byte 27 selects minutes over seconds, so the unit shares the byte with the
         // scenario number.
         return Texte_tempo_differe(v, Fiche_courante[octet::Num_differe] & 0x80);
       }});
  Differe_->Ajoute(Num_scen, Valeur_scenario(A_fiche(Fiche_courante, octet::Num_differe), true));
  // As wide as their longest value: choosing a scenario moves nothing.
  QStringList temps, numeros{QStringLiteral("Non")};
  // All 256 times in both units, and "Non" followed by 1 to 48.
  for (int v = 0; v <= 255; ++v)
    temps << Texte_tempo_differe(v, false) << Texte_tempo_differe(v, true);
  for (int n = 1; n <= Nb_scenarios; ++n) numeros << QString::number(n);
  Largeur_des_textes(Tempo_scen, temps);
  Largeur_des_textes(Num_scen, numeros);
  Differe_->apres_selection = [this](int panneau) {
    // Steps of 10 for the time and single steps for the scenario number.
    Reglage_Scenario->setPageStep(panneau == 0 ? 10 : 1);
  };
  // The stored time is shown: a bar at 0 or 1 stores and shows 2.
  Differe_->apres_ecriture = [this](int panneau, int) {
    if (panneau == 0) Affiche_tempo_scen();
  };
  scen_mn = Radio("scen_mn", QStringLiteral("Minute"), scen_diff);
  scen_s = Radio("scen_s", QStringLiteral("Seconde"), scen_diff);
  auto* unite = new QButtonGroup(scen_diff);
  unite->addButton(scen_mn);
  unite->addButton(scen_s);
  connect(scen_mn, &QRadioButton::clicked, this, &TForm_Util_Scenarios::scen_mnClick);
  connect(scen_s, &QRadioButton::clicked, this, &TForm_Util_Scenarios::scen_sClick);
  asserv_dif = Case("asserv_dif", QStringLiteral("non asservi :"), scen_diff);
  Texte_a_gauche(asserv_dif);
  asserv_dif->setToolTip(QStringLiteral(
      "Cocher pour que le lancement de scénario différé soit toujours exécuté même si  le scénario "
      "sélectionné n'est pas exécuté à cause du ses conditions d'asservissement non présentes "));
  // Bit 0 of byte 13: the deferred launch runs even when this scenario's conditions stop it.
  Liaisons_->Bit(asserv_dif, A_fiche(Fiche_courante, octet::Options), 0);
  d->addWidget(Legende(QStringLiteral("Temporisation :"), scen_diff), 0, 0);
  d->addWidget(Tempo_scen, 0, 1);
  d->addWidget(scen_mn, 0, 2);
  d->addWidget(scen_s, 0, 3);
  d->addWidget(Reglage_Scenario, 0, 4, 2, 1);
  d->addWidget(Legende(QStringLiteral("N° de scénario :"), scen_diff), 1, 0);
  d->addWidget(Num_scen, 1, 1);
  d->addWidget(asserv_dif, 1, 2, 1, 2);
  survol.Decrit(scen_diff, Sans_texte(), PanelAuto);

  QGroupBox* raz =
      Cadre("RAZ", QStringLiteral(" RAZ de scénario différé et des 8 compteurs "), PanelAuto);
  auto* r = new QHBoxLayout(raz);
  RAZ_cp = Case("RAZ_cp", QStringLiteral("RAZ des 8 compteurs :"), raz);
  RAZ_cp->setToolTip(QStringLiteral(
      "Cliquer pour mettre à zéro les 8 compteurs associés aux 8 premières entrées d'automatisme / "
      "alarme technique"));
  RAZ_sce_1 = Case("RAZ_sce_1", QStringLiteral("RAZ scénario 1 :"), raz);
  RAZ_sce_2 = Case("RAZ_sce_2", QStringLiteral("RAZ scénario 2 :"), raz);
  const QString bulle_raz = QStringLiteral(
      "Cochez pour annuler lors du traitement du scénario sélectionné, un éventuel ordre de "
      "lancement de scénario différé (N° de scénario quelconque) qui aurait été commandé "
      "antérieurement par le scénario %1");
  RAZ_sce_1->setToolTip(bulle_raz.arg(1));
  RAZ_sce_2->setToolTip(bulle_raz.arg(2));
  for (QCheckBox* c : {RAZ_cp, RAZ_sce_1, RAZ_sce_2}) {
    Texte_a_gauche(c);
    r->addWidget(c);
  }
  // Counter reset is bit 7 of byte 23. The two deferred-launch resets use bits 7 and 3 of byte 30,
  // the byte the program triples below are also bound to.
  Liaisons_->Bit(RAZ_cp, A_fiche(Fiche_courante, octet::Raz_cp), 7);
  Liaisons_->Bit(RAZ_sce_1, A_fiche(Fiche_courante, octet::Programmes), 7);
  Liaisons_->Bit(RAZ_sce_2, A_fiche(Fiche_courante, octet::Programmes), 3);
  auto* bas = new QHBoxLayout;
  bas->addWidget(scen_diff);
  bas->addWidget(raz);
  colonne->addLayout(bas);
  survol.Decrit(PanelAuto, Sans_texte(), PanelAuto);
  return PanelAuto;
}

// A row of 8 group boxes named `nom`1..8, with hover texts.
static std::array<QCheckBox*, 8> Cases_groupes(const QString& nom, const QString& survol_texte,
                                               QWidget* parent, QHBoxLayout* ligne, Survol& survol,
                                               QFrame* panneau, const QString* prefixe) {
  // Boxes are named nom1 to nom8 and tagged 1-8, so they match the 1-based g of Groupe_exclusif.
  std::array<QCheckBox*, 8> c{};
  for (int g = 1; g <= 8; ++g) {
    c[g - 1] = Case(nom + QString::number(g), QString::number(g), parent);
    c[g - 1]->setProperty("Tag", g);
    ligne->addWidget(c[g - 1]);
    survol.Decrit(
        c[g - 1],
        [prefixe, survol_texte, g] {
          // prefixe is read through the pointer each time the text is shown, so it must outlive
          // the boxes; the page passes its member Texte_scenario.
          return *prefixe + survol_texte + QString::number(g) + QStringLiteral(" [") +
                 Nom_groupe(g) + u']';
        },
        panneau);
  }
  return c;
}

QFrame* TForm_Util_Scenarios::Cree_panel_surv() {
  Survol& survol = Survol_page();
  PanelSurv = Panneau_page("PanelSurv", this);
  auto* colonne = new QVBoxLayout(PanelSurv);
  colonne->addWidget(Legende(QStringLiteral("Surveillance vol / Contrôle d'accès"), PanelSurv));

  QGroupBox* en = Cadre("Mise_en_surv", QStringLiteral(" Mise En surveillance "), PanelSurv);
  en->setToolTip(
      QStringLiteral("Le scénario sélectionné commande en surveillance les groupes cochés"));
  auto* le = new QHBoxLayout(en);
  le->addWidget(Legende(QStringLiteral("Groupe 1 à 8 :"), en));
  Cases_en_surv = Cases_groupes(QStringLiteral("EN_surv_"),
                                QStringLiteral(" -> Mise EN surveillance du groupe "), en, le,
                                survol, PanelSurv, &Texte_scenario);
  Surv_Tempo = Radio("Surv_Tempo", QStringLiteral("Surv. temporisée"), en);
  Surv_Tempo->setToolTip(QStringLiteral(
      "Le scénario sélectionné force en surveillance temporisée les groupes cochés"));
  Surv_Imm = Radio("Surv_Imm", QStringLiteral("Surv. immédiate"), en);
  Surv_Imm->setToolTip(
      QStringLiteral("Le scénario sélectionné force en surveillance immédiate les groupes cochés"));
  auto* si = new QButtonGroup(en);
  si->addButton(Surv_Tempo);
  si->addButton(Surv_Imm);
  // Bit 4 of byte 25 chooses between timed and immediate arming.
  Liaisons_->Choix_bit(Surv_Imm, Surv_Tempo, A_fiche(Fiche_courante, octet::Divers), 4);
  le->addWidget(Surv_Tempo);
  le->addWidget(Surv_Imm);

  QGroupBox* hors = Cadre("Mise_hors_surv", QStringLiteral(" Mise Hors surveillance "), PanelSurv);
  hors->setToolTip(
      QStringLiteral("Le scénario sélectionné commande en non surveillance les groupes cochés"));
  auto* lh = new QHBoxLayout(hors);
  lh->addWidget(Legende(QStringLiteral("Groupe 1 à 8 :"), hors));
  Cases_hors_surv = Cases_groupes(QStringLiteral("HORS_surv_"),
                                  QStringLiteral(" -> Mise HORS surveillance du groupe "), hors, lh,
                                  survol, PanelSurv, &Texte_scenario);
  lh->addStretch();
  // The in and out boxes are not bound through Liaisons_. Groupe_exclusif writes them so that a
  // group is never in both masks, and indice_scenarioClick loads them with Coche_masque8.
  for (int g = 1; g <= 8; ++g) {
    connect(Cases_en_surv[g - 1], &QCheckBox::clicked, this, [this, g] {
      Groupe_exclusif(Cases_en_surv, octet::En_surv, Cases_hors_surv, octet::Hors_surv, g);
    });
    connect(Cases_hors_surv[g - 1], &QCheckBox::clicked, this, [this, g] {
      Groupe_exclusif(Cases_hors_surv, octet::Hors_surv, Cases_en_surv, octet::En_surv, g);
    });
  }

  QGroupBox* gaches = Cadre("Gaches", QStringLiteral(" Gâches groupes "), PanelSurv);
  gaches->setToolTip(QStringLiteral("Le scénario sélectionné agit sur les gâches cochées"));
  auto* lg = new QHBoxLayout(gaches);
  Cases_gaches = Cases_groupes(QStringLiteral("Gache_"), QStringLiteral(" -> Gâche du groupe "),
                               gaches, lg, survol, PanelSurv, &Texte_scenario);
  // The eight strike boxes share the whole of byte 16.
  Liaisons_->Masque({Cases_gaches.begin(), Cases_gaches.end()},
                    A_fiche(Fiche_courante, octet::Gaches), 8);
  Asserv_gache = Case("Asserv_gache", QStringLiteral("Si hors surveillance :"), gaches);
  Texte_a_gauche(Asserv_gache);
  Asserv_gache->setToolTip(
      QStringLiteral("Action sur gâches seulement si le groupe est hors surveillance"));
  // Shares byte 17 with the zone 1 derogation; Octet_derogation keeps this bit when the zone
  // changes.
  Liaisons_->Bit(Asserv_gache, A_fiche(Fiche_courante, octet::Zone_1), 7);
  lg->addWidget(Asserv_gache);

  QGroupBox* acquit = Cadre("Acquittement", QStringLiteral(" Acquittement "), PanelSurv);
  auto* la = new QHBoxLayout(acquit);
  Acquitt = Case("Acquitt", QStringLiteral("Acquittement alarme(s) :"), acquit);
  Texte_a_gauche(Acquitt);
  Acquitt->setToolTip(QStringLiteral(
      "Le scénario acquitte toutes les alarmes (Arrêt des ripostes et effacement de la mémoire "
      "d'alarme)"));
  // Bit 5 of byte 25: acknowledge every alarm.
  Liaisons_->Bit(Acquitt, A_fiche(Fiche_courante, octet::Divers), 5);
  la->addWidget(Acquitt);
  for (QGroupBox* g : {en, hors, gaches, acquit}) {
    colonne->addWidget(g);
    survol.Decrit(g, QString(), PanelSurv);
  }
  survol.Decrit(PanelSurv, QString(), PanelSurv);
  return PanelSurv;
}

// Frame " Mode Chauffage/Climatisation ": radios none (captioned by
// `legende`), winter, summer and frost-free on bits 6-7 of the byte at `a`.
QGroupBox* TForm_Util_Scenarios::Cadre_modes(const char* nom, const QString& bulle,
                                             const QString& legende,
                                             const std::array<const char*, 4>& noms,
                                             const std::array<QRadioButton**, 4>& radios, Adresse a,
                                             QWidget* parent) {
  QGroupBox* cadre =
      Cadre(QString::fromLatin1(nom), QStringLiteral(" Mode Chauffage/Climatisation "), parent);
  cadre->setToolTip(bulle);
  const QString textes[4] = {QString(), QStringLiteral("Mode Hiver :"), QStringLiteral("Eté :"),
                             QStringLiteral("Hors-gel :")};
  auto* l = new QGridLayout(cadre);
  auto* groupe = new QButtonGroup(cadre);
  l->addWidget(Legende(legende, cadre), 0, 0);
  for (int m = 0; m < 4; ++m) {
    QRadioButton* b = *radios[m] = Radio(QString::fromLatin1(noms[m]), textes[m], cadre);
    // The button ids 0, 0x40, 0x80 and 0xC0 are the values of bits 6-7, and the group is bound
    // with mask 0xC0. Example: a byte of 0x85 masks to 0x80, so summer (m = 2) is checked.
    groupe->addButton(b, m << 6);
    if (m == 0) {
      l->addWidget(b, 0, 1);
    } else {
      // Right-to-left puts each caption on the left of its button, in one column with the frame's
      // caption.
      b->setLayoutDirection(Qt::RightToLeft);
      l->addWidget(b, m, 0, 1, 2);
    }
  }
  Liaisons_->Groupe_radio(groupe, std::move(a), 0xC0);
  return cadre;
}

QFrame* TForm_Util_Scenarios::Cree_panel_chauf() {
  Survol& survol = Survol_page();
  PanelChauf = Panneau_page("PanelChauf", this);
  auto* colonne = new QHBoxLayout(PanelChauf);
  QGroupBox* mode = Cadre_modes(
      "Mode_force",
      QStringLiteral("Le scénario sélectionné force le mode chauffage/climatisation spécifié"),
      QStringLiteral("Pas de modification :"), {"mode_non", "mode_hiver", "mode_ete", "mode_H_G"},
      {&mode_non, &mode_hiver, &mode_ete, &mode_H_G}, A_fiche(Fiche_courante, octet::Divers),
      PanelChauf);
  colonne->addWidget(mode);

  QGroupBox* derog =
      Cadre("Derogation", QStringLiteral(" Dérogation Chauffage/Climatisation "), PanelChauf);
  derog->setToolTip(QStringLiteral(
      "Le scénario sélectionné force les dérogations chauffage/climatisation spécifiées"));
  auto* lz = new QGridLayout(derog);
  const QStringList lignes = Lignes_zone();
  for (int z = 1; z <= 8; ++z) {
    Textes_zones[z - 1] =
        Legende(QStringLiteral("Zone %1 :").arg(z), derog, QStringLiteral("Zone_%1").arg(z));
    Textes_zones[z - 1]->setProperty("Tag", z);
    QComboBox* c = Liste_deroulante(QStringLiteral("Combo_Z%1").arg(z), lignes, derog);
    c->setProperty("Tag", z);
    c->setToolTip(QStringLiteral("Choix de la dérogation pour la zone %1").arg(z));
    // Shows no line until a scenario is loaded.
    c->setCurrentIndex(-1);
    Colore_fond(c, Couleur_windows(Couleur_panneau));
    Combos_zones[z - 1] = c;
    // The zone number is captured, so one handler serves all eight combos.
    connect(c, &QComboBox::activated, this, [this, z](int ligne) { Combo_Z1Click(z, ligne); });
    survol.Decrit(
        Textes_zones[z - 1],
        [z] {
          return QStringLiteral("Dérogation de la zone %1 [").arg(z) +
                 Libelle(Config_centrale.Noms_zones, z) + u']';
        },
        PanelChauf);
    // Zones fill two column pairs of four rows. Zone 6 goes to row 1, columns 2-3.
    lz->addWidget(Textes_zones[z - 1], (z - 1) % 4, 2 * ((z - 1) / 4));
    lz->addWidget(c, (z - 1) % 4, 2 * ((z - 1) / 4) + 1);
  }
  auto* lecs = new QHBoxLayout;
  lecs->addWidget(Legende(QStringLiteral("Dérogation des cumulus 1 à 4 :"), derog));
  for (int n = 1; n <= 4; ++n) {
    ECS[n - 1] = Case(QStringLiteral("ECS_%1").arg(n), QString::number(n), derog);
    lecs->addWidget(ECS[n - 1]);
    survol.Decrit(
        ECS[n - 1],
        [this, n] {
          return Texte_scenario + QStringLiteral(" -> Dérogation ECS %1[").arg(n) +
                 Libelle(Config_centrale.Noms_cumulus, n) + u']';
        },
        PanelChauf);
  }
  // The four water-heater boxes share byte 25 with the arming choice (bit 4), acknowledgement (bit
  // 5) and mode (bits 6-7).
  Liaisons_->Masque({ECS.begin(), ECS.end()}, A_fiche(Fiche_courante, octet::Divers), 8);
  lz->addLayout(lecs, 4, 0, 1, 4);
  colonne->addWidget(derog);
  for (QGroupBox* g : {mode, derog}) survol.Decrit(g, QString(), PanelChauf);
  survol.Decrit(PanelChauf, QString(), PanelChauf);
  return PanelChauf;
}

QFrame* TForm_Util_Scenarios::Cree_panel_asserv() {
  Survol& survol = Survol_page();
  PanelAsserv = Panneau_page("PanelAsserv", this);
  auto* g = new QGridLayout(PanelAsserv);
  QLabel* titre = Legende(QStringLiteral("Asservissement du scénario"), PanelAsserv);
  titre->setToolTip(QStringLiteral(
      "Une commande KNX associée au scénario est toujours émise sur le bus EIB même si les "
      "conditions ne sont pas réunies ; une commande X10 par courant porteur associée n'est émise "
      "que si le scénario est traité."));
  g->addWidget(titre, 0, 0, 1, 2);

  QGroupBox* cell = Cadre("Cellule", QStringLiteral(" Cellule crépusculaire "), PanelAsserv);
  cell->setToolTip(QStringLiteral("Asservissement du scénario à la cellule crépusculaire"));
  auto* lc = new QHBoxLayout(cell);
  // Not bound through Liaisons_: AsservCellChange writes it and indice_scenarioClick loads it from
  // bytes 18 and 19.
  AsservCell = Liste_deroulante(
      "AsservCell", {QStringLiteral("Aucun"), QStringLiteral("Seuil 1"), QStringLiteral("Seuil 2")},
      cell);
  AsservCell->setCurrentIndex(-1);
  connect(AsservCell, &QComboBox::activated, this, &TForm_Util_Scenarios::AsservCellChange);
  lc->addWidget(Legende(QStringLiteral("Asservissement Cellule :"), cell));
  lc->addWidget(AsservCell);
  g->addWidget(cell, 1, 0);

  // Builds a condition frame of eight group boxes and an AND/OR pair on bit 7 of byte
  // `octet_logique` (20 for in, 21 for out).
  auto condition = [&](const char* nom_cadre, const char* titre_cadre, const char* bulle,
                       const QString& nom_cases, const QString& texte_survol,
                       std::array<QCheckBox*, 8>& cases, QRadioButton*& et, QRadioButton*& ou,
                       const char* nom_et, const char* nom_ou, const char* bulle_et,
                       const char* bulle_ou, int octet_logique) {
    QGroupBox* c =
        Cadre(QString::fromLatin1(nom_cadre), QString::fromUtf8(titre_cadre), PanelAsserv);
    c->setToolTip(QString::fromUtf8(bulle));
    auto* l = new QHBoxLayout(c);
    cases = Cases_groupes(nom_cases, texte_survol, c, l, survol, PanelAsserv, &Texte_scenario);
    l->addWidget(Legende(QStringLiteral("Fonction logique :"), c));
    et = Radio(QString::fromLatin1(nom_et), QStringLiteral("ET"), c);
    ou = Radio(QString::fromLatin1(nom_ou), QStringLiteral("OU"), c);
    et->setProperty("Tag", 0);
    ou->setProperty("Tag", 1);
    et->setToolTip(QString::fromUtf8(bulle_et));
    ou->setToolTip(QString::fromUtf8(bulle_ou));
    auto* b = new QButtonGroup(c);
    b->addButton(et);
    b->addButton(ou);
    Liaisons_->Choix_bit(ou, et, A_fiche(Fiche_courante, octet_logique), 7);
    l->addWidget(et);
    l->addWidget(ou);
    survol.Decrit(c, QString(), PanelAsserv);
    return c;
  };
  g->addWidget(
      condition("Cond_en_surv", " En surveillance ",
                "Le scénario n'est valide que si les groupes cochés sont EN surveillance",
                QStringLiteral("Asserv_EN_"),
                QStringLiteral(" -> conditionné à la mise EN surveillance du groupe "),
                Cases_asserv_en, En_Surv_ET, En_Surv_OU, "En_Surv_ET", "En_Surv_OU",
                "Fonction logique ET entre les groupes (il faut que tous les groupes cochés "
                "soient surveillés)",
                "Fonction logique OU entre les groupes (il suffit d'un seul groupe surveillé "
                "parmi tous les groupes cochés)",
                octet::En_et),
      2, 0, 1, 2);
  g->addWidget(
      condition("Cond_hors_surv", " Hors surveillance ",
                "Le scénario n'est valide que si les groupes cochés sont HORS surveillance",
                QStringLiteral("Asserv_HORS_"),
                QStringLiteral(" -> conditionné à la mise HORS surveillance du groupe "),
                Cases_asserv_hors, Hors_Surv_ET, Hors_Surv_OU, "Hors_Surv_ET", "Hors_Surv_OU",
                "Fonction logique ET entre les groupes (il faut que tous les groupes cochés "
                "soient non surveillés)",
                "Fonction logique OU entre les groupes (il suffit d'un seul groupe non "
                "surveillé parmi tous les groupes cochés)",
                octet::Hors_et),
      3, 0, 1, 2);
  // As for arming, a group cannot be both an in condition and an out condition.
  for (int n = 1; n <= 8; ++n) {
    connect(Cases_asserv_en[n - 1], &QCheckBox::clicked, this, [this, n] {
      Groupe_exclusif(Cases_asserv_en, octet::Asserv_en, Cases_asserv_hors, octet::Asserv_hors, n);
    });
    connect(Cases_asserv_hors[n - 1], &QCheckBox::clicked, this, [this, n] {
      Groupe_exclusif(Cases_asserv_hors, octet::Asserv_hors, Cases_asserv_en, octet::Asserv_en, n);
    });
  }

  // The mode condition uses bits 6-7 of byte 31. The same byte also holds the response group and
  // the memo bit 4 of the responses panel.
  QGroupBox* mode =
      Cadre_modes("Cond_mode",
                  QStringLiteral("Asservissement du scénario au mode de chauffage / climatisation"),
                  QStringLiteral("Pas d'asservissement :"),
                  {"asserv_mode_non", "asserv_hiver", "asserv_ete", "asserv_H_G"},
                  {&asserv_mode_non, &asserv_hiver, &asserv_ete, &asserv_H_G},
                  A_fiche(Fiche_courante, octet::Ripostes), PanelAsserv);
  g->addWidget(mode, 1, 1);
  for (QGroupBox* b : {cell, mode}) survol.Decrit(b, QString(), PanelAsserv);
  survol.Decrit(PanelAsserv, QString(), PanelAsserv);
  return PanelAsserv;
}

QFrame* TForm_Util_Scenarios::Cree_panel_ripostes() {
  PanelRipostes = Panneau_page("PanelRipostes", this);
  auto* l = new QVBoxLayout(PanelRipostes);
  l->addWidget(Legende(QStringLiteral("Ripostes et renvois d'alarme"), PanelRipostes));
  Select_Ripostes = Liste_deroulante("Select_Ripostes", {QStringLiteral("Aucune")}, PanelRipostes);
  for (int g = 1; g <= 8; ++g)
    Select_Ripostes->addItem(QStringLiteral("Ripostes d'al. du groupe %1 : ").arg(g) +
                             Nom_groupe(g));
  Select_Ripostes->setCurrentIndex(-1);
  Select_Ripostes->setToolTip(QStringLiteral(
      "Le scénario lancera les ripostes d'alarme paramétrées pour le groupe de surveillance "
      "indiqué dans cette fenêtre."));
  Liaisons_->Champ(Select_Ripostes, A_fiche(Fiche_courante, octet::Ripostes), 0, 4);
  l->addWidget(Select_Ripostes);
  Rip_al_avec_memo = Radio("Rip_al_avec_memo", QStringLiteral("avec mémorisation"), PanelRipostes);
  Rip_al_avec_memo->setToolTip(QStringLiteral(
      "Cocher pour mémoriser l'alarme sous la dénomination : groupe x (précisé ci-dessus), "
      "détecteur (N° du scénario concerné)"));
  Rip_al_sans_memo = Radio("Rip_al_sans_memo", QStringLiteral("sans mémorisation"), PanelRipostes);
  Rip_al_sans_memo->setToolTip(QStringLiteral(
      "Cocher pour ne pas mémoriser l'alarme. Seules les ripostes du groupe concerné seront "
      "exécutées. Attention, dans ce cas le N° de scénario et la date d'apparition renseignés en "
      "renvoi d'alarme par email sont erronés."));
  auto* b = new QButtonGroup(PanelRipostes);
  b->addButton(Rip_al_avec_memo);
  b->addButton(Rip_al_sans_memo);
  // Bit 4 of byte 31 chooses between the alarm responses with and without memory.
  Liaisons_->Choix_bit(Rip_al_avec_memo, Rip_al_sans_memo, A_fiche(Fiche_courante, octet::Ripostes),
                       4);
  l->addWidget(Rip_al_avec_memo);
  l->addWidget(Rip_al_sans_memo);
  Survol_page().Decrit(PanelRipostes, QString(), PanelRipostes);
  return PanelRipostes;
}

QFrame* TForm_Util_Scenarios::Cree_panel_prog() {
  PanelProg = Panneau_page("PanelProg", this);
  auto* l = new QVBoxLayout(PanelProg);
  l->addWidget(Legende(QStringLiteral("Traitement des programmes hebdomadaires"), PanelProg));
  Textes_triples textes;
  textes.titres = {QStringLiteral(" Traitement prog. des sorties Universelles "),
                   QStringLiteral(" Traitement prog. contrôle d'accès "),
                   QStringLiteral(" Traitement prog. des mises En/Hors surv.")};
  textes.traite = QStringLiteral("Prog. traité");
  textes.non_traite = QStringLiteral("Prog. non traité");
  // The three program families are all bound to byte 30, which also holds the two deferred-launch
  // resets.
  Triples = new Triples_programmes(Chargement, A_fiche(Fiche_courante, octet::Programmes), textes,
                                   PanelProg);
  const char* const familles[3] = {"de commande des sorties universelles", "du contrôle d'accès",
                                   "des mises En/Hors surveillance automatique"};
  auto* ligne = new QHBoxLayout;
  for (int f = 0; f < 3; ++f) {
    const Triple_programme& t = Triples->Familles[f];
    const QString bulle = QStringLiteral(
        "Le scénario sélectionné %1 le traitement des programmes temporels hebdomadaires ");
    t.traite->setToolTip(bulle.arg(QStringLiteral("autorisera")) + QString::fromUtf8(familles[f]));
    t.non_traite->setToolTip(bulle.arg(QStringLiteral("inhibera")) +
                             QString::fromUtf8(familles[f]));
    // Puts a caption in position 2 of each family frame's vertical layout.
    qobject_cast<QVBoxLayout*>(t.cadre->layout())
        ->insertWidget(2, Legende(QStringLiteral("Pas de modif."), t.cadre));
    ligne->addWidget(t.cadre);
  }
  l->addLayout(ligne);
  Survol_page().Decrit(PanelProg, QString(), PanelProg);
  return PanelProg;
}

// Refills the names after a rename and puts back the previous selection, while Chargement stays
// set.
void TForm_Util_Scenarios::Remplit_liste_scenarios() {
  Garde_chargement g(Chargement);
  const int index = indice_scenario->currentIndex();
  ::Remplit_liste_scenarios(indice_scenario);
  indice_scenario->setCurrentIndex(index);
}

void TForm_Util_Scenarios::indice_scenarioClick(int index) {
  // -1, or any index past 47, returns before anything changes.
  if (index < 0 || index >= Nb_scenarios) return;
  Garde_chargement g(Chargement);
  Scenario_courant = index;
  Fiche_courante = Fiche_scenario(index);
  const QString nom = Libelle(Config_centrale.Noms_scenarios, index + 1);
  for (QWidget* w : {static_cast<QWidget*>(Edit_nom), static_cast<QWidget*>(valid_nom_scenario),
                     static_cast<QWidget*>(memo_evts)})
    w->setEnabled(true);
  Colore_fond(Edit_nom, Qt::white);
  // Prefix of the hover texts of every panel, read through Cases_groupes and the row descriptions.
  Texte_scenario = QStringLiteral("Scénario %1 [").arg(index + 1) + nom + u']';
  for (QFrame* p : {PanelAuto, PanelSurv, PanelChauf, PanelAsserv, PanelRipostes, PanelProg})
    p->setEnabled(true);
  Colore_fond(AsservCell, Qt::white);

  // Deferred launch, scenarios 1 to 32 only.
  scen_diff->setVisible(index < Scenarios_differes);
  if (index < Scenarios_differes) {
    Differe_->Deselectionne();
    Colore_fond(Tempo_scen, Qt::white);
    Colore_fond(Num_scen, Qt::white);
    Differe_->Affiche();
    (Fiche_courante[octet::Num_differe] & 0x80 ? scen_mn : scen_s)->setChecked(true);
  }

  // Bound controls load first, because Titre_maintien reads the forcing boxes they set.
  Liaisons_->Charge();
  Triple_->Charge();
  Ligne_DEV->Charge();
  const bool propre = Fiche_courante[octet::Options] & 0x02;
  (propre ? Aux_Tempo_Scenar : Aux_Tempo_Aux)->setChecked(true);
  Affiche_tempo_aux();
  Titre_maintien();
  // The masks written by Groupe_exclusif are loaded here, outside Liaisons_.
  Coche_masque8(Cases_hors_surv.data(), Fiche_courante + octet::Hors_surv);
  Coche_masque8(Cases_en_surv.data(), Fiche_courante + octet::En_surv);
  Coche_masque8(Cases_asserv_en.data(), Fiche_courante + octet::Asserv_en);
  Coche_masque8(Cases_asserv_hors.data(), Fiche_courante + octet::Asserv_hors);
  // Bit 7 of byte 18 gives threshold 1, otherwise bit 7 of byte 19 gives threshold 2, otherwise
  // none. Byte 18 wins if both are set.
  AsservCell->setCurrentIndex(Fiche_courante[octet::Seuil_1] & 0x80   ? 1
                              : Fiche_courante[octet::Seuil_2] & 0x80 ? 2
                                                                      : 0);
  for (int z = 0; z < 8; ++z) {
    QComboBox* c = Combos_zones[z];
    Colore_fond(c, Qt::white);
    c->setEnabled(true);
    // Each combo is re-enabled and shows the line decoded from bytes 17-24, or none for an
    // undecodable byte.
    c->setCurrentIndex(Ligne_derogation(Fiche_courante[octet::Zone_1 + z]));
  }
  Triples->Charge();
}

void TForm_Util_Scenarios::Valide_nom_scenario() { Liaisons_->Valide(Edit_nom); }

// The row titles say forcing while holding is checked and action otherwise.
void TForm_Util_Scenarios::Titre_maintien() {
  Ligne_ON->setTitle(ON_aux_maintien->isChecked() ? QStringLiteral(" Forçage Universelles ON ")
                                                  : QStringLiteral(" Action Universelles ON "));
  Ligne_OFF->setTitle(OFF_aux_maintien->isChecked() ? QStringLiteral(" Forçage Universelles OFF ")
                                                    : QStringLiteral(" Action Universelles OFF "));
}

// The two time labels are enabled and coloured only while the scenario uses its own time; the
// minutes label turns red like the output boxes that count in minutes.
void TForm_Util_Scenarios::Affiche_tempo_aux() {
  const bool propre = Aux_Tempo_Scenar->isChecked();
  for (QLabel* p : {Tempo_Aux_Min, Tempo_Aux_Sec}) {
    p->setEnabled(propre);
    Colore_texte(p, Couleur_windows(propre ? 0x000000 : Gris_texte));
  }
  Colore_fond(Tempo_Aux_Min, Couleur_windows(propre ? Rouge : Couleur_panneau));
  Colore_fond(Tempo_Aux_Sec, propre ? QColor(Qt::white) : Couleur_windows(Couleur_panneau));
  Reglage_Tempo_Aux->setEnabled(propre);
  if (Fiche_courante) {
    const uint8_t v = Fiche_courante[octet::Tempo_aux];
    {
      Garde_chargement g(Chargement);
      Reglage_Tempo_Aux->setValue(v);
    }
    Tempo_Aux_Min->setText(Texte_heure_min(v));
    Tempo_Aux_Sec->setText(Texte_min_sec(v));
  }
  // Also called when the choice of time changes, since that alone decides whether any box is red.
  Colore_tempo_minutes();
}

void TForm_Util_Scenarios::Aux_Tempo_ScenarClick() {
  if (!Fiche_courante || Chargement) return;
  // Bit 1 of byte 13: the scenario's own time instead of each output's.
  Fiche_courante[octet::Options] |= 0x02;
  Affiche_tempo_aux();
}

void TForm_Util_Scenarios::Aux_Tempo_AuxClick() {
  if (!Fiche_courante || Chargement) return;
  Fiche_courante[octet::Options] &= uint8_t(~0x02);
  Affiche_tempo_aux();
}

// A box of the timed row is red when the scenario uses its own time and the output's unit bit in
// the 48-bit Unite_tempos is set. Bit 4 of byte 13 moves the test to bits 24-47. Example: box 3
// with that bit set tests bit 26.
void TForm_Util_Scenarios::Colore_tempo_minutes() {
  const bool propre = Fiche_courante && (Fiche_courante[octet::Options] & 0x02);
  const int decalage = Fiche_courante && (Fiche_courante[octet::Options] & 0x10) ? 24 : 0;
  for (int i = 1; i <= 24; ++i) {
    const bool minutes = propre && Test_bit48(i - 1 + decalage, Config_centrale.Unite_tempos);
    Ecrit_couleur(Ligne_Tempo->Case(i), minutes ? Rouge : Couleur_panneau);
  }
}

void TForm_Util_Scenarios::Reglage_Tempo_AuxScroll(int position) {
  if (Chargement || !Fiche_courante) return;
  // Stores the position 0-255 as it is and refreshes both readings.
  Fiche_courante[octet::Tempo_aux] = uint8_t(position);
  Tempo_Aux_Min->setText(Texte_heure_min(uint16_t(position)));
  Tempo_Aux_Sec->setText(Texte_min_sec(uint16_t(position)));
}

void TForm_Util_Scenarios::Affiche_tempo_scen() {
  if (!Fiche_courante) return;
  Tempo_scen->setText(Texte_tempo_differe(Fiche_courante[octet::Tempo_differe],
                                          Fiche_courante[octet::Num_differe] & 0x80));
}

void TForm_Util_Scenarios::scen_sClick() {
  if (Chargement || !Fiche_courante) return;
  // Changes only bit 7, so the scenario number in the low bits stays.
  Fiche_courante[octet::Num_differe] &= 0x7F;
  Affiche_tempo_scen();
}

void TForm_Util_Scenarios::scen_mnClick() {
  if (Chargement || !Fiche_courante) return;
  Fiche_courante[octet::Num_differe] |= 0x80;
  Affiche_tempo_scen();
}

void TForm_Util_Scenarios::Combo_Z1Click(int zone, int ligne) {
  if (Chargement || !Fiche_courante || zone < 1 || zone > 8) return;
  // Zone 1 is byte 17 and zone 8 is byte 24.
  uint8_t& o = Fiche_courante[octet::Zone_1 + zone - 1];
  o = Octet_derogation(o, ligne);
}

void TForm_Util_Scenarios::AsservCellChange(int index) {
  // Both threshold bits are cleared before at most one is set, so the record never holds both;
  // index 0 leaves both clear.
  if (Chargement || !Fiche_courante || index < 0 || index > 2) return;
  Fiche_courante[octet::Seuil_1] &= 0x7F;
  Fiche_courante[octet::Seuil_2] &= 0x7F;
  if (index == 1) Fiche_courante[octet::Seuil_1] |= 0x80;
  if (index == 2) Fiche_courante[octet::Seuil_2] |= 0x80;
}

// Writes box g (1-8) into its byte. A newly checked box also unchecks its twin and clears the
// twin's bit; unchecking leaves the twin alone.
void TForm_Util_Scenarios::Groupe_exclusif(std::array<QCheckBox*, 8>& cases, int octet_cases,
                                           std::array<QCheckBox*, 8>& jumelles, int octet_jumeau,
                                           int g) {
  if (Chargement || !Fiche_courante || g < 1 || g > 8) return;
  const bool coche = cases[g - 1]->isChecked();
  Ecrit_bit8(coche, g, Fiche_courante + octet_cases);
  if (coche && jumelles[g - 1]->isChecked()) {
    jumelles[g - 1]->setChecked(false);
    Ecrit_bit8(0, g, Fiche_courante + octet_jumeau);
  }
}
