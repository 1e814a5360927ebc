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

#include "core/Config_centrale.h"
#include "core/Controles_page.h"
#include "core/Liaisons_controles.h"
#include "core/Panneaux_valeur.h"
#include "core/Riposte.h"
#include "install_alarm/Inst_Boucle.h"

namespace {

constexpr int Riposte_AP = 2226;
constexpr int Riposte_sup = 2389;
constexpr int Code_alarme_AP = 6105;
constexpr int Code_alarme_sup = 6128;
constexpr int Ouverture = 2200;

// A hidden alarm-code edit with its caption, added to the call frame.
QLineEdit* Code_alarme(QGroupBox* renvoi, const QString& nom, const QString& legende,
                       const QString& aide) {
  auto* e = Nomme(new QLineEdit, nom);
  e->setInputMask(QStringLiteral(">HH;_"));
  e->setToolTip(aide);
  auto* l = Legende(legende);
  auto* ligne = new QHBoxLayout;
  ligne->addWidget(l);
  ligne->addWidget(e);
  static_cast<QVBoxLayout*>(renvoi->layout())->addLayout(ligne);
  e->hide();
  l->hide();
  return e;
}

// The three rows of a Riposte_alarme, the flags below them.
Triple_universelles* Rangees(QGridLayout* g, const std::array<Description_ligne, 3>& d,
                             Drapeau_chargement& chargement) {
  auto* on = new Ligne_universelles(d[0], chargement);
  auto* off = new Ligne_universelles(d[1], chargement);
  auto* tempo = new Ligne_universelles(d[2], chargement);
  g->addWidget(on, 1, 0, 1, 3);
  g->addWidget(off, 2, 0, 1, 3);
  g->addWidget(tempo, 3, 0, 1, 3);
  return new Triple_universelles(on, off, tempo);
}

}  // namespace

QWidget* TForm_Inst_Boucle::Cree_commun_AP() {
  Panel_AP = Nomme(new QFrame, "Panel_AP");
  Panel_AP->setFrameShape(QFrame::Panel);
  auto* g = new QGridLayout(Panel_AP);
  auto* titre = new QVBoxLayout;
  titre->addWidget(Legende(" Paramètrage commun aux boucles d'A-P"));
  titre->addWidget(Legende("- concerne tous les détecteurs vol (radio et filaire) et AP de l'UC"));
  g->addLayout(titre, 0, 0, 1, 3);
  Triple_AP = Rangees(g,
                      Lignes_riposte(Riposte_AP, {"AP_ON_aux_%1", "AP_aux_ON", "AP_OFF_aux_%1",
                                                  "AP_aux_OFF", "AP_Tempo_aux_%1", "AP_aux_Tempo"}),
                      Chargement_commun);

  Liaisons& l = *Liaisons_commun;
  Noms_flags n;
  n.cycle = "Combo_Cycle_Tel_AP";
  n.fin_alarme = "Fin_al_AP";
  n.buzzer = "A_P_buz";
  n.sirene_ext = "A_P_sir_syst_ext";
  n.sirene_int = "A_P_sir_syst_int";
  Flags_AP = new Editeur_flags_riposte(l, A_config(Riposte_AP + riposte::Flags), n);
  Flags_AP->Fin_alarme->hide();
  Code_Tel = Code_alarme(Flags_AP->Renvoi, "Code_Tel", "Code Alarme : (1)",
                         "Code alarme transmis au télésurveilleur (137 par défaut)");
  l.Hexa(Code_Tel, A_config(Code_alarme_AP));
  A_P_sir_gr_int = Case("A_P_sir_gr_int", "Sirène groupe :");
  Texte_a_gauche(A_P_sir_gr_int);
  l.Bit(A_P_sir_gr_int, A_config(Riposte_AP + riposte::Banques), 1);
  Flags_AP->Sirenes->layout()->addWidget(A_P_sir_gr_int);
  auto* central = Cadre("AP_centrale", " A-P centrale et extérieure ");
  AP_UC = Case("AP_UC", "Validation de la boucle d'auto-protection TOR : ");
  Texte_a_gauche(AP_UC);
  l.Bit(AP_UC, A_config(Riposte_AP + riposte::Banques), 0);
  (new QVBoxLayout(central))->addWidget(AP_UC);
  g->addWidget(Flags_AP->Renvoi, 4, 0);
  g->addWidget(Flags_AP->Sirenes, 4, 1);
  g->addWidget(central, 4, 2);
  return Panel_AP;
}

QWidget* TForm_Inst_Boucle::Cree_commun_sup() {
  Panel_sup = Nomme(new QFrame, "Panel_sup");
  Panel_sup->setFrameShape(QFrame::Panel);
  auto* g = new QGridLayout(Panel_sup);
  auto* titre = new QVBoxLayout;
  titre->addWidget(Legende(" Paramètrage commun aux supervisions radio et UD"));
  titre->addWidget(
      Legende("- détecteurs radio intrusion et techniques PELSO, sondes radio Oregon"));
  titre->addWidget(Legende("- unités déportées (UD) sur EIB/KNX"));
  g->addLayout(titre, 0, 0, 1, 3);
  Triple_sup =
      Rangees(g,
              Lignes_riposte(Riposte_sup, {"Sup_ON_aux_%1", "sup_aux_ON", "Sup_OFF_aux_%1",
                                           "sup_aux_OFF", "Sup_tempo_aux_%1", "sup_aux_tempo"}),
              Chargement_commun);

  Liaisons& l = *Liaisons_commun;
  Noms_flags n;
  n.cycle = "Combo_Cycle_Tel_Sup";
  n.fin_alarme = "Fin_Al_Sup";
  n.buzzer = "Sup_buz";
  n.sirene_ext = "Sup_sir_syst_ext";
  n.sirene_int = "Sup_sir_syst_int";
  n.texte_sirene_int = "Sirène système interieure :";
  Flags_sup = new Editeur_flags_riposte(l, A_config(Riposte_sup + riposte::Flags), n);
  Flags_sup->Fin_alarme->hide();
  Code_Tel_sup = Code_alarme(Flags_sup->Renvoi, "Code_Tel_sup", "Code Alarme : (3)",
                             "Code alarme transmis au télésurveilleur (381 par défaut)");
  l.Hexa(Code_Tel_sup, A_config(Code_alarme_sup));
  g->addWidget(Flags_sup->Renvoi, 4, 0);
  g->addWidget(Flags_sup->Sirenes, 4, 1);
  return Panel_sup;
}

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
    Liaisons_commun->Bit(buzzers[i], A_config(Ouverture + 4), i);
  }
  g->addWidget(Reglage_action_bc, 3, 0, 1, 8);

  // Tags 0 to 3 name the bytes 2200, 2202, 2201, 2203.
  Valeurs_ouverture = new Panneaux_valeur(Reglage_action_bc, Chargement_commun, this);
  Valeurs_ouverture->Ajoute(Delai_1_bc, Valeur_delai_sec(A_config(Ouverture)));
  Valeurs_ouverture->Ajoute(Scen_1_delai, Valeur_scenario(A_config(Ouverture + 2), false));
  Valeurs_ouverture->Ajoute(Delai_2_bc, Valeur_delai_sec(A_config(Ouverture + 1)));
  Valeurs_ouverture->Ajoute(Scen_2_delai, Valeur_scenario(A_config(Ouverture + 3), false));
  return Panel_ouverture;
}

void TForm_Inst_Boucle::Charge_commun() {
  Garde_chargement g(Chargement_commun);
  Triple_AP->Charge();
  Triple_sup->Charge();
  Liaisons_commun->Charge();
}

void TForm_Inst_Boucle::Charge_ouverture() {
  Garde_chargement g(Chargement_commun);
  Valeurs_ouverture->Affiche();
}
