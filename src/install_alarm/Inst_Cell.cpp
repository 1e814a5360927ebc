/*
 * Builds the twilight cell page: two threshold panels side by side, each bound to its own 34-byte
 * record in Seuils_cellule. On/off choices and output masks go through Liaisons_page, while the
 * threshold, hysteresis and scenarios go through two Panneaux_valeur per threshold, each driven by
 * one scroll bar. The constructor builds both panels, then loads the bindings, then shows the
 * value panels, then deselects the settings set, then sets hover texts, all under the page's
 * loading guard. Ticking an output in one of the ON, OFF, Tempo or OFF_RON rows clears it in the
 * other three through Exclut; the ET row is independent.
 */
#include "install_alarm/Inst_Cell.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Noms_points.h"
#include "kit/Controles_page.h"
#include "kit/Ensemble_reglages.h"
#include "kit/Fenetre_principale.h"
#include "kit/Liaisons_controles.h"
#include "kit/Panneaux_valeur.h"
#include "kit/Valeurs_bits.h"

TForm_Inst_Cell* Form_Inst_Cell = nullptr;

namespace {

// Fiche_seuil_cellule, one per threshold in Seuils_cellule.
namespace cellule {
// Each 48-output mask takes 6 bytes, so the five masks fill bytes 0 to 29. The ET mask sits at 18,
// before OFF_RON at 24, which differs from the Rangee order.
constexpr int Taille = 34;
constexpr int Masque_on = 0;
constexpr int Masque_off = 6;
constexpr int Masque_tempo = 12;
constexpr int Masque_et = 18;
constexpr int Masque_off_ron = 24;
constexpr int Scenario_passage = 30;
constexpr int Scenario_retour = 31;
constexpr int Reglage = 32;  // bit 7 day, bits 6-2 hysteresis step, bits 1-0 threshold 9-8
constexpr int Bit_jour = 7;
}  // namespace cellule

struct Description_rangee {
  // Also used as the frame name S<s>_aux_<nom>.
  const char* nom;  // S<s>_aux_<nom>_<n>
  int masque;
  const char* titre;
  const char* survol;
  const char* aide;  // %1: the threshold
};

// Indexed by Rangee, so entries must follow the enum order ON, OFF, Tempo, OFF_RON, ET, not the
// byte order of the masks.
const Description_rangee Rangees[TForm_Inst_Cell::Nb_rangees] = {
    {"ON", cellule::Masque_on, " Action Universelles ON avec retour OFF ", "Universelle ON N° ",
     "Action ON des sorties universelles cochées en dépassement du seuil %1 de luminosité  avec "
     "retour à l'état OFF de ces sorties au passage inactif du seuil %1"},
    {"OFF", cellule::Masque_off, " Action Universelles OFF ", "Universelle OFF N° ",
     "Action OFF des sorties universelles cochées en dépassement du seuil %1 de luminosité sans "
     "modification d'état de ces sorties au passage inactif du seuil %1"},
    {"Tempo", cellule::Masque_tempo, " Universelles Temporisées ", "Universelle Temporisées N° ",
     "Action temporisée des sorties universelles cochées en dépassement du seuil %1 de "
     "luminosité. Les sorties cochées seront positionnées dans l'état ON pendant leur délai de "
     "temporisation respectif précisé dans l'onglet \"Universelles\" du menu d'installation (de "
     "1s à 4H15)."},
    {"OFF_RON", cellule::Masque_off_ron, " Action Universelles OFF avec retour en ON ",
     "Universelle OFF avec retour ON N° ",
     "Action OFF des sorties universelles cochées en dépassement du seuil %1 de luminosité avec "
     "retour à l'état ON de ces sorties au passage inactif du seuil %1"},
    {"ET", cellule::Masque_et, " Fonction ET sur les sorties Universelles ",
     "Conditionne l'auxiliaire N° ",
     "Cocher pour asservir les sorties universelles au seuil %1 de luminosité (fonction ET). Les "
     "sorties cochées ne seront autorisées à être commandées qu'en seuil %1 atteint"},
};

// Address of one byte of threshold s's record. For example, s = 1 with Reglage gives 34 + 32 =
// byte 66 of Seuils_cellule.
Adresse Octet_seuil(int s, int octet) {
  return A_champ(&Image_centrale::Seuils_cellule, cellule::Taille * s + octet);
}

QLabel* Panneau_valeur(const QString& nom) {
  QLabel* l = Legende(QString(), nullptr, nom);
  l->setFixedSize(70, 20);
  Colore_fond(l, Qt::white);
  return l;
}

// Bars are created disabled.
QScrollBar* Barre(const QString& nom) {
  auto* b = Nomme(new QScrollBar(Qt::Horizontal), nom);
  b->setEnabled(false);
  return b;
}

QString Pourcent(int v) { return Texte_pourcent(uint16_t(v)); }

}  // namespace

TForm_Inst_Cell::TForm_Inst_Cell(QWidget* parent)
    : TPage({1, "ID_HLP_INST_CELL"}, Form_Inst_Cell, parent) {
  setObjectName("Form_Inst_Cell");
  setWindowTitle("Paramètrage de la cellule crépusculaire");
  // The guard is held across creation and the initial loads below.
  Garde_chargement g(Chargement);
  Liaisons_page = new Liaisons(Chargement, this);
  Reglages = new Ensemble_reglages(this);

  QWidget* fond = Fond_defilant(this);
  Colore_fond(fond, QColor(236, 233, 216));
  auto* l = new QHBoxLayout(fond);
  l->addWidget(Cree_seuil(0), 0, Qt::AlignTop);
  l->addWidget(Cree_seuil(1), 0, Qt::AlignTop);
  l->addStretch();

  // Bindings are loaded before the value panels display, and Deselectionne runs after both are
  // registered with Reglages.
  Liaisons_page->Charge();
  for (Seuil& s : Seuils) {
    s.valeurs->Affiche();
    s.scenarios->Affiche();
  }
  Reglages->Deselectionne();
  Decrit_survol(fond);
}

QFrame* TForm_Inst_Cell::Cree_seuil(int s) {
  Seuil& t = Seuils[s];
  const QString n = QString::number(s + 1);
  t.panneau =
      Panneau_titre(QStringLiteral("Panel") + n,
                    s == 0 ? QStringLiteral(" Action sur seuil 1 de la cellule crépusculaire")
                           : QStringLiteral("Action sur seuil 2 de la cellule crépusculaire"));
  Colore_fond(t.panneau, QColor(187, 234, 189));
  auto* v = static_cast<QVBoxLayout*>(t.panneau->layout());

  // General settings: day or night, threshold and hysteresis on one bar.
  t.nuit = Radio(QStringLiteral("Seuil_%1_nuit").arg(n), "Nuit");
  t.jour = Radio(QStringLiteral("Seuil_%1_jour").arg(n), "Jour");
  t.nuit->setToolTip("Déclenche les actions sur le passage en nuit du seuil  ci-contre");
  t.jour->setToolTip("Déclenche les actions sur le passage en jour du seuil  ci-contre");
  // One bit, bit 7 of the Reglage byte, picks between the two radios.
  Liaisons_page->Choix_bit(t.nuit, t.jour, Octet_seuil(s, cellule::Reglage), cellule::Bit_jour);
  t.val_seuil = Panneau_valeur(QStringLiteral("Val_seuil_") + n);
  t.val_hyst = Panneau_valeur(QStringLiteral("Val_hyst_") + n);
  t.val_seuil->setToolTip(QStringLiteral("Valeur du seuil %1 d'obscurité extérieure (en "
                                         "pourcentage, 0% : plein jour, 100% : pleine nuit)")
                              .arg(n));
  t.val_hyst->setToolTip(
      "Représente le décalage du seuil pour annuler (lors du passage inactif du seuil) les "
      "actions commandées précédemment (au passage actif du seuil)");
  t.reglage = Barre(s == 0 ? QStringLiteral("Reglage_Seuil_Scroll")
                           : QStringLiteral("Reglage_Seuil_2_Scroll"));
  t.valeurs = new Panneaux_valeur(t.reglage, Chargement, this);
  // The threshold is a 0 to 1023 value shown through Pourcent. A page step of 51 is about a
  // twentieth of the range (51 × 20 = 1020).
  Valeur_panneau seuil = Valeur_10_bits(Octet_seuil(s, cellule::Reglage), 0, 1023, Pourcent);
  seuil.pas_page = 51;
  // Hysteresis is a 5-bit field at bit 2 of the same byte, 0 to 31, displayed as Pourcent(4 × k);
  // k = 31 passes 124.
  Valeur_panneau hyst = Valeur_champ(Octet_seuil(s, cellule::Reglage), 2, 5, 0, 31,
                                     [](int k) { return Pourcent(4 * k); });
  hyst.pas_page = 10;
  t.valeurs->Ajoute(t.val_seuil, seuil);
  t.valeurs->Ajoute(t.val_hyst, hyst);
  auto* general = Cadre(QStringLiteral("General_%1").arg(n), " Paramètrage général ");
  auto* gl = new QGridLayout(general);
  gl->addWidget(t.nuit, 0, 0);
  gl->addWidget(t.jour, 1, 0);
  gl->addWidget(Legende("Seuil :"), 0, 1);
  gl->addWidget(t.val_seuil, 0, 2);
  gl->addWidget(Legende("Hystérésis :"), 1, 1);
  gl->addWidget(t.val_hyst, 1, 2);
  gl->addWidget(t.reglage, 2, 0, 1, 3);
  v->addWidget(general);

  // Rows are added in enum order, so the ET row comes last on screen.
  for (int r = 0; r < Nb_rangees; ++r) v->addWidget(Cree_rangee(s, Rangee(r)));

  // Scenarios at the crossing (Tag 0) and at the return (Tag 1).
  t.scenar_passage = Panneau_valeur(QStringLiteral("Scenar1_S") + n);
  t.scenar_retour = Panneau_valeur(QStringLiteral("Scenar2_S") + n);
  t.scenar_passage->setToolTip(QStringLiteral("Scénario à lancer au passage du seuil ") + n);
  t.scenar_retour->setToolTip(QStringLiteral("Scénario à lancer au retour du seuil ") + n);
  t.reglage_scenario = Barre(QStringLiteral("Reglage_Scenario_S") + n);
  t.scenarios = new Panneaux_valeur(t.reglage_scenario, Chargement, this);
  t.scenarios->Ajoute(t.scenar_passage,
                      Valeur_scenario(Octet_seuil(s, cellule::Scenario_passage), true));
  t.scenarios->Ajoute(t.scenar_retour,
                      Valeur_scenario(Octet_seuil(s, cellule::Scenario_retour), true));
  // After a scenario write, puts a line in the main window's info area naming passage (panel 0) or
  // return (any other) and the threshold number.
  auto info = [s](int panneau, int scenario) {
    Ecrit_info_principale(Texte_info_scenario(
        QStringLiteral("Scénario au %1 du seuil %2")
            .arg(panneau == 0 ? QStringLiteral("passage") : QStringLiteral("retour"))
            .arg(s + 1),
        scenario));
  };
  // A click stores the scenario the bar shows (a number above 48 becomes 48).
  t.scenarios->Ecrit_a_la_selection = true;
  t.scenarios->apres_ecriture = info;
  auto* scen = Cadre(QStringLiteral("Scenarios_%1").arg(n), " Traitement Scénario ");
  scen->setToolTip(
      QStringLiteral("Scénario à exécuter en dépassement du seuil %1 de luminosité").arg(n));
  auto* sf = new QFormLayout(scen);
  sf->addRow("Au passage du seuil : ", t.scenar_passage);
  sf->addRow("Au retour du seuil : ", t.scenar_retour);
  sf->addRow(t.reglage_scenario);
  v->addWidget(scen);

  // Both value panels of the threshold join the shared settings set.
  Reglages->Ajoute(t.valeurs);
  Reglages->Ajoute(t.scenarios);
  return t.panneau;
}

QWidget* TForm_Inst_Cell::Cree_rangee(int s, Rangee r) {
  const Description_rangee& d = Rangees[r];
  auto* cadre = Cadre(QStringLiteral("S%1_aux_%2").arg(s + 1).arg(QString::fromUtf8(d.nom)),
                      QString::fromUtf8(d.titre));
  QFont gras = cadre->font();
  gras.setBold(true);
  cadre->setFont(gras);
  cadre->setToolTip(QString::fromUtf8(d.aide).arg(s + 1));
  auto* grille = new QGridLayout(cadre);
  grille->setSpacing(1);
  std::vector<QCheckBox*> cases;
  for (int ligne = 0; ligne < 3; ++ligne) {
    auto* legende = Legende(QStringLiteral("%1 à %2 :").arg(16 * ligne + 1).arg(16 * ligne + 16));
    legende->setFont(font());
    grille->addWidget(legende, ligne, 0);
    for (int c = 0; c < 16; ++c) {
      const int m = 16 * ligne + c + 1;
      QCheckBox* b =
          Case(QStringLiteral("S%1_aux_%2_%3").arg(s + 1).arg(QString::fromUtf8(d.nom)).arg(m),
               QString());
      Seuils[s].cases[r][m - 1] = b;
      cases.push_back(b);
      grille->addWidget(b, ligne, c + 1);
    }
  }
  // The ET row gets an empty callback, so its boxes never clear other rows.
  std::function<void(int)> apres;
  if (r != ET) apres = [this, s, r](int m) { Exclut(s, r, m); };
  // Binds the 48 boxes to the row's 6-byte mask. The callback passes Exclut the output number it
  // reports, used as 1-based.
  Liaisons_page->Masque(cases, Octet_seuil(s, d.masque), 48, apres);
  return cadre;
}

// Does nothing when the box was just unticked. Otherwise, for each of the three other exclusive
// rows, it unticks the same output and clears its bit directly in that row's mask with
// Ecrit_bit48.
void TForm_Inst_Cell::Exclut(int s, Rangee r, int sortie) {
  if (!Seuils[s].cases[r][sortie - 1]->isChecked()) return;
  for (Rangee autre : {ON, OFF, Tempo, OFF_RON}) {
    if (autre == r) continue;
    Seuils[s].cases[autre][sortie - 1]->setChecked(false);
    Ecrit_bit48(0, sortie, Octet_seuil(s, Rangees[autre].masque)());
  }
}

// The page and background get empty texts. Each output box's text is built at hover time, so it
// shows the output's current name from Noms_universelles; the prefix and number are captured by
// value.
void TForm_Inst_Cell::Decrit_survol(QWidget* fond) {
  Survol& sv = Survol_page();
  sv.Decrit(this, QString());
  sv.Decrit(fond, QString());
  for (int s = 0; s < 2; ++s) {
    Seuil& t = Seuils[s];
    sv.Decrit(t.panneau, std::function<QString()>(), t.panneau);
    for (int r = 0; r < Nb_rangees; ++r) {
      const QString prefixe = QStringLiteral("Seuil %1 cellule crépusculaire -> ").arg(s + 1) +
                              QString::fromUtf8(Rangees[r].survol);
      for (int m = 1; m <= 48; ++m)
        sv.Decrit(
            t.cases[r][m - 1],
            [prefixe, m] {
              return prefixe + QString::number(m) + QStringLiteral(" [") +
                     Libelle(Config_centrale.Noms_universelles, m) + u']';
            },
            t.panneau);
    }
    const QString seuil = QStringLiteral(" du seuil %1 de la cellule crépusculaire").arg(s + 1);
    sv.Decrit(t.scenar_passage, QStringLiteral("Scénario à lancer au passage") + seuil, t.panneau);
    sv.Decrit(t.scenar_retour, QStringLiteral("Scénario à lancer au retour") + seuil, t.panneau);
  }
}
