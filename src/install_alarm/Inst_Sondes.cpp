/*
 * Builds the temperature probe page: a probe chooser with a calibration bar and a read-only
 * location, above two threshold panels built the same way by Cree_seuil. Every control is bound
 * through Liaisons_sonde or a Barre_liee to bytes reached through Calibrage and each Seuil's
 * fiche. These pointers stay null, and the panels disabled, until Select_ent_sondeClick points
 * them at the chosen probe's records in Config_centrale and reloads every binding under
 * Chargement. The threshold type radios show or hide the siren and call-cycle groups, and a
 * scenario change writes the information line. Probe 8 can show its thresholds shifted when the
 * valve bit is set.
 */
#include "install_alarm/Inst_Sondes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Fonctions_entrees.h"
#include "core/Noms_points.h"
#include "kit/Barre_liee.h"
#include "kit/Controles_page.h"
#include "kit/Fenetre_principale.h"
#include "kit/Liaisons_controles.h"
#include "kit/Riposte.h"
#include "kit/Valeurs_bits.h"

TForm_Inst_Sondes* Form_Inst_Sondes = nullptr;

namespace {

// Fiche_seuil_sonde: 13 bytes, probe i at Seuils_bas / Seuils_hauts + 13 i.
namespace seuil {
// Nine probes: zones 1-8 and the outside probe at index 8.
constexpr int Nombre = 9;
constexpr int Taille = 13;
constexpr int Etat = 0;  // bit 7 used, 6 alarm type, 5 timed bank, 1-0 threshold bits 9-8
constexpr int Bit_utilise = 7;
constexpr int Bit_alarme = 6;
constexpr uint8_t Banque_tempo = 0x20;
constexpr int Masque_on = 2;
// The three output masks start 3 bytes apart: at offsets 2, 5 and 8.
constexpr int Masque_off = 5;
constexpr int Masque_tempo = 8;
constexpr int Flags = 11;
constexpr int Scenario = 12;  // bits 5-0; bit 7 bank of ON, bit 6 bank of OFF
constexpr uint8_t Banque_on = 0x80;
constexpr uint8_t Banque_off = 0x40;
}  // namespace seuil
// These asserts stop the build if the arrays in Image_centrale no longer hold nine 13-byte records
// or nine calibration bytes.
static_assert(seuil::Nombre * seuil::Taille == sizeof(Image_centrale::Seuils_bas));
static_assert(seuil::Nombre * seuil::Taille == sizeof(Image_centrale::Seuils_hauts));
static_assert(seuil::Nombre == sizeof(Image_centrale::Calibrage_sondes));

// The bar shows the calibration byte plus 226, so byte 0 is 226 and byte 255 is 481; byte 128
// gives 354, no offset.
constexpr int Decalage_min = 226;  // calibration byte 0 (-12,8)
constexpr int Decalage_max = 481;
constexpr int Decalage_nul = 354;    // 0,0 °C
constexpr int Sonde_de_vanne = 7;    // probe 8 with the valve bit set
constexpr uint8_t Bit_vanne = 0x80;  // of Regulation_vanne
// For the valve probe a raw threshold is shown as raw plus 440, so raw 100 is formatted as 540.
constexpr int Decalage_vanne = 440;  // shown raw + 440

const char* const Bas_haut[2] = {"bas", "haut"};

// A sunken, centred, white value panel of fixed height placed beside a bar.
QLabel* Valeur(const char* nom) {
  QLabel* l = Legende(QString(), nullptr, nom);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setAlignment(Qt::AlignCenter);
  l->setMinimumWidth(80);
  l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  Colore_fond(l, Qt::white);
  return l;
}

// Any kind without its own label, Aucune included, reads as an unassigned probe.
QString Localisation_texte(const fonction_entree::Localisation& l) {
  using L = fonction_entree::Localisation;
  switch (l.genre) {
    case L::Analogique:
      return QStringLiteral("Entrée analogique UC");
    case L::Oregon_THR:
      return QStringLiteral("Oregon THR");
    case L::Oregon_THGR_T:
      return QStringLiteral("Oregon THGR-T");
    case L::EIB:
      return QStringLiteral("Entrée EIB");
    case L::Aucune:
      break;
  }
  return QStringLiteral("Sonde non affectée");
}

}  // namespace

TForm_Inst_Sondes::TForm_Inst_Sondes(QWidget* parent)
    : TPage({8, "ID_HLP_INST_SONDES"}, Form_Inst_Sondes, parent) {
  setObjectName("Form_Inst_Sondes");
  setWindowTitle("Paramètrage des sondes de températures");
  // Chargement stays set for the whole construction, so binding the controls writes nothing into
  // the image.
  Garde_chargement g(Chargement);
  Liaisons_sonde = new Liaisons(Chargement, this);

  QWidget* fond = Fond_defilant(this);
  auto* l = new QVBoxLayout(fond);
  auto* haut = new QHBoxLayout;

  Panel1 = Panneau_page("Panel1");
  auto* sel = new QGridLayout(Panel1);
  sel->addWidget(Legende("Sondes :"), 0, 0);
  sel->addWidget(Legende(" Sélection de l'entrée sonde de température "), 0, 1);
  QStringList sondes;
  // The eight zone probes come first and the outside probe last, so the combo index equals the
  // probe index Select_ent_sondeClick uses.
  for (int n = 1; n <= 8; ++n)
    sondes << QStringLiteral("Sonde Température N° ") + QString::number(n) + QStringLiteral(" : ") +
                  Libelle(Config_centrale.Noms_zones, n);
  sondes << QStringLiteral("Sonde Extérieure");
  Select_ent_sonde = Liste_deroulante("Select_ent_sonde", sondes);
  // No probe is selected at start, so Calibrage and the record pointers stay null.
  Select_ent_sonde->setCurrentIndex(-1);
  Select_ent_sonde->setToolTip("Sélection de l'entrée à visualiser/modifier");
  sel->addWidget(Select_ent_sonde, 1, 0, 1, 2);
  sel->addWidget(Legende("Décalage :"), 2, 0);
  Reglage_decal_Scroll = Nomme(new QScrollBar(Qt::Horizontal), "Reglage_decal_Scroll");
  Reglage_decal_Scroll->setToolTip(
      "Décalage de la mesure de température pour étalonnage (que pour les sondes filaires, ne "
      "concerne ni les sondes radio Orégon, ni les sondes EIB/KNX)");
  Valeur_decal = Valeur("Valeur_decal");
  auto* decal = new QHBoxLayout;
  decal->addWidget(Reglage_decal_Scroll, 1);
  decal->addWidget(Valeur_decal);
  sel->addLayout(decal, 2, 1);
  Decalage = new Barre_liee(Reglage_decal_Scroll, Valeur_decal, Chargement, this);
  // Before a probe is chosen the bar rests at no offset and shows nothing.
  Decalage->Definit(
      {Decalage_min, Decalage_max,
       [this] { return Calibrage ? *Calibrage + Decalage_min : Decalage_nul; },
       [this](int p) {
         // Example: position 300 stores byte 74; with no probe chosen nothing is written.
         if (Calibrage) *Calibrage = uint8_t(p - Decalage_min);
       },
       [this](int p) { return Calibrage ? Texte_temperature(uint16_t(p)) : QString(); }});
  haut->addWidget(Panel1, 1);

  Panel2 = Panneau_page("Panel2");
  auto* loc = new QFormLayout(Panel2);
  loc->addRow(Legende(" Localisation de l'entrée "));
  Type_module = Nomme(new QLineEdit, "Type_module");
  Num_entree = Nomme(new QLineEdit, "Num_entree");
  for (QLineEdit* e : {Type_module, Num_entree}) {
    e->setReadOnly(true);
    e->setMinimumWidth(170);
    e->setEnabled(false);
  }
  loc->addRow("Type :", Type_module);
  loc->addRow("Entrée :", Num_entree);
  haut->addWidget(Panel2);
  l->addLayout(haut);

  auto* seuils = new QHBoxLayout;
  for (int s = 0; s < 2; ++s) {
    Cree_seuil(s);
    seuils->addWidget(Seuils[s].fen);
  }
  l->addLayout(seuils);
  l->addStretch();
  // The bar stays disabled until a probe is chosen.
  Reglage_decal_Scroll->setEnabled(false);

  Survol& sv = Survol_page();
  sv.Decrit(Panel1, std::function<QString()>(), Panel1);
  sv.Decrit(Panel2, std::function<QString()>(), Panel2);
  sv.Declare_panneau(Panel1);
  for (Seuil& t : Seuils) sv.Decrit(t.fen, QString(), t.fen);
  sv.Decrit(this, QString());
  sv.Decrit(fond, QString());
  for (int s = 0; s < 2; ++s) {
    Seuil& t = Seuils[s];
    const QString prefixe = QStringLiteral("Seuil %1 ").arg(Bas_haut[s]);
    // Each output row's hover text is the threshold prefix plus Texte_sonde, read when the text is
    // shown, so it names the probe chosen at that time.
    for (Ligne_universelles* r : {t.triple->on, t.triple->off, t.triple->tempo})
      r->Decrit(
          sv, [this, prefixe] { return prefixe + Texte_sonde; }, t.fen);
  }

  // activated is emitted only for a choice made by the user, not for setCurrentIndex from code.
  connect(Select_ent_sonde, &QComboBox::activated, this, &TForm_Inst_Sondes::Select_ent_sondeClick);
}

// Each threshold's triple and flag editor are created with new in Cree_seuil and are deleted here.
TForm_Inst_Sondes::~TForm_Inst_Sondes() {
  for (Seuil& t : Seuils) {
    delete t.triple;
    delete t.flags;
  }
}

void TForm_Inst_Sondes::Cree_seuil(int s) {
  Seuil& t = Seuils[s];
  const QString n = QStringLiteral("S%1").arg(s + 1);
  const QString bh = QString::fromUtf8(Bas_haut[s]);
  // The lambda captures the Seuil by reference and passes t.fiche to A_fiche; bindings are built
  // while t.fiche is still null and are only loaded after a probe sets it.
  auto octet = [&t](int o) { return A_fiche(t.fiche, o); };
  Liaisons& l = *Liaisons_sonde;

  t.fen = Panneau_titre("fen_" + n,
                        s == 0 ? " Actions sur le seuil bas " : " Actions sur le seuil haut ");
  t.fen->setEnabled(false);
  // The static_cast relies on Panneau_titre giving the frame a QVBoxLayout.
  auto* g = static_cast<QVBoxLayout*>(t.fen->layout());

  auto* general = Cadre("General_" + n, "Paramètrage Général");
  auto* gg = new QGridLayout(general);
  gg->addWidget(Legende(s == 0 ? "Seuil Bas < à :" : "Seuil Haut > à :"), 0, 0);
  t.Reglage_seuil = Nomme(new QScrollBar(Qt::Horizontal), "Reglage_Seuil_" + n + "_Scroll");
  t.Valeur_seuil = Valeur(s == 0 ? "Valeur_seuil_S1" : "Valeur_seuil_S2");
  gg->addWidget(t.Reglage_seuil, 0, 1);
  gg->addWidget(t.Valeur_seuil, 0, 2);
  t.seuil = new Barre_liee(t.Reglage_seuil, t.Valeur_seuil, Chargement, this);
  // A 10-bit value from 0 to 1023: the Etat byte holds bits 9-8 in its bits 1-0. Its text goes
  // through Texte_seuil, which applies the valve shift.
  t.seuil->Definit(
      Valeur_10_bits(octet(seuil::Etat), 0, 1023, [this](int v) { return Texte_seuil(v); }));
  t.seuil->Charge_avec(l);
  t.seuil_val = Case("seuil_val_" + QString::number(s + 1), "Utilisé :");
  Texte_a_gauche(t.seuil_val);
  l.Bit(t.seuil_val, octet(seuil::Etat), seuil::Bit_utilise);
  gg->addWidget(t.seuil_val, 1, 0);
  t.type_al = Radio(s == 0 ? "type_al_S1" : "type_al_S2", "Alarme");
  t.type_al->setToolTip(QStringLiteral("Seuil %1 déclaré en surveillance de température").arg(bh));
  t.type_automat = Radio(s == 0 ? "Type_automat_S1" : "Type_automat_S2", "Automatisme");
  t.type_automat->setToolTip(QStringLiteral("Seuil %1 déclaré pour des automatismes").arg(bh));
  // Both radios share bit 6 of Etat; Type_change then shows or hides the alarm-only groups.
  l.Choix_bit(t.type_automat, t.type_al, octet(seuil::Etat), seuil::Bit_alarme,
              [this, s] { Type_change(s); });
  gg->addWidget(t.type_al, 1, 1);
  gg->addWidget(t.type_automat, 1, 2);
  g->addWidget(general);

  // Builds one row of output check boxes from a mask offset plus a bank bit kept in another byte
  // of the record.
  auto ligne = [&](const char* genre, const QString& titre, int masque, int banque, uint8_t bit,
                   const char* survol) {
    Description_ligne d;
    d.nom_cases = n + QStringLiteral("_aux_") + genre + QStringLiteral("_%1");
    d.nom_banque = n + QStringLiteral("_aux_") + genre;
    d.titre = titre;
    d.masque = octet(masque);
    d.banque = octet(banque);
    d.bit_banque = bit;
    d.texte_survol = QString::fromUtf8(survol);
    return new Ligne_universelles(d, Chargement);
  };
  // ON and OFF keep their bank bits in the scenario byte (bits 7 and 6), while the timed row keeps
  // its bank bit in Etat bit 5.
  auto* on = ligne("ON", " Action Universelles ON ", seuil::Masque_on, seuil::Scenario,
                   seuil::Banque_on, " -> Universelle ON N° ");
  auto* off = ligne("OFF", " Action Universelles OFF ", seuil::Masque_off, seuil::Scenario,
                    seuil::Banque_off, " -> Universelle OFF N° ");
  auto* tempo = ligne("Tempo", " Universelles Temporisées ", seuil::Masque_tempo, seuil::Etat,
                      seuil::Banque_tempo, " -> Universelle Temporisée N° ");
  const QString sens =
      s == 0 ? QStringLiteral("en dessous du seuil") : QStringLiteral("au dessus du seuil");
  on->setToolTip("Action ON sur les sorties universelles " + sens);
  off->setToolTip("Action OFF sur les sorties universelles " + sens);
  tempo->setToolTip(
      QStringLiteral("Les sorties universelles cochées sont mises en marche pendant leur propre "
                     "temporisation, réglée dans l'onglet des sorties universelles du menu "
                     "installation (de 1s à 4H15), quand la température passe ") +
      (s == 0 ? "en dessous du seuil" : "au dessus du seuil"));
  // The three rows are grouped so that they can be loaded together.
  t.triple = new Triple_universelles(on, off, tempo);
  g->addWidget(on);
  g->addWidget(off);
  g->addWidget(tempo);

  Noms_flags noms{"Combo_Cycle_Tel_" + n, "Sonde_" + n + "_fin_al", "Sonde_" + n + "_buzzer",
                  "Sonde_" + n + "_sir_syst_ext", "Sonde_" + n + "_sir_syst_int"};
  noms.titre_sirenes = QStringLiteral(" Sirènes ");
  t.flags = new Editeur_flags_riposte(l, octet(seuil::Flags), noms);
  t.flags->Sirene_int->setToolTip("Cocher pour enclencher sur le seuil " + bh +
                                  " la sirène système intérieure");
  t.flags->Sirene_ext->setToolTip("Cocher pour enclencher sur le seuil " + bh +
                                  " la sirène système extérieure");
  t.flags->Buzzer->setToolTip("Cocher pour enclencher sur le seuil " + bh +
                              " le buzzer jusqu'à l'acquittement ");
  t.flags->Fin_alarme->setToolTip("Cocher pour retransmettre la fin d'alarme seuil " + bh +
                                  " via le cycle d'appel ci-contre");

  auto* scen = Cadre("Scenario_" + n, " Traitement de scénario ");
  auto* sl = new QHBoxLayout(scen);
  sl->addWidget(Legende("Scénario  :"));
  t.Reglage_Scenario = Nomme(new QScrollBar(Qt::Horizontal), "Reglage_Scenario_" + n);
  t.Reglage_Scenario->setMinimumWidth(100);
  t.Reglage_Scenario->setToolTip("Scénario à lancer sur le seuil " + bh + " de la sonde");
  t.Valeur_scenario = Valeur(s == 0 ? "Valeur_scenario_S1" : "Valeur_scenario_S2");
  sl->addWidget(t.Reglage_Scenario, 1);
  sl->addWidget(t.Valeur_scenario);
  t.scenario = new Barre_liee(t.Reglage_Scenario, t.Valeur_scenario, Chargement, this);
  // Uses the low six bits of the scenario byte, from 0 to 48, leaving its two bank bits untouched;
  // 0 means no scenario.
  t.scenario->Definit(Valeur_champ(octet(seuil::Scenario), 0, 6, 0, 48, Texte_scenario));
  t.scenario->Charge_avec(l);
  // Each written scenario updates the information line for this threshold.
  connect(t.scenario, &Barre_liee::Ecrite, this, [this, s](int v) { Info_scenario(s, v); });

  // The alarm groups hidden for an automation threshold keep their room,
  // so that both threshold panels stay in line.
  auto* bas = new QHBoxLayout;
  for (QWidget* w :
       {static_cast<QWidget*>(t.flags->Sirenes), static_cast<QWidget*>(t.flags->Renvoi)}) {
    QSizePolicy garde = w->sizePolicy();
    garde.setRetainSizeWhenHidden(true);
    w->setSizePolicy(garde);
    bas->addWidget(w);
  }
  bas->addWidget(scen);
  g->addLayout(bas);
}

bool TForm_Inst_Sondes::Sonde_vanne() const {
  // True only for probe 8 (index 7) when bit 7 of Regulation_vanne[0] is set.
  return Sonde == Sonde_de_vanne && (Config_centrale.Regulation_vanne[0] & Bit_vanne);
}

QString TForm_Inst_Sondes::Texte_seuil(int brut) const {
  return Texte_temperature(uint16_t(Sonde_vanne() ? brut + Decalage_vanne : brut));
}

void TForm_Inst_Sondes::Type_change(int s) {
  // An alarm threshold shows its siren and call-cycle groups; an automation threshold hides them.
  const bool alarme = Seuils[s].type_al->isChecked();
  Seuils[s].flags->Sirenes->setVisible(alarme);
  Seuils[s].flags->Renvoi->setVisible(alarme);
}

void TForm_Inst_Sondes::Info_scenario(int s, int scenario) {
  const QString bh = QString::fromUtf8(Bas_haut[s]);
  // Scenario 0 gives the "no scenario" text; otherwise the number and its bounded name.
  Ecrit_info_principale(scenario ? QStringLiteral("Traitement du Scénario N°") +
                                       QString::number(scenario) + QStringLiteral(" [") +
                                       Libelle_borne(Config_centrale.Noms_scenarios, scenario) +
                                       QStringLiteral("] sur seuil ") + bh
                                 : QStringLiteral("Aucun traitement de scénario sur seuil ") + bh);
}

void TForm_Inst_Sondes::Select_ent_sondeClick(int i) {
  // Rejects -1 and any index past the outside probe.
  if (i < 0 || i >= seuil::Nombre) return;
  // Loading under Chargement keeps the controls from writing back while they are filled.
  Garde_chargement g(Chargement);
  Sonde = i;
  // Example: probe 2 uses calibration byte 2 and the records at Seuils_bas + 26 and Seuils_hauts +
  // 26.
  Calibrage = Config_centrale.Calibrage_sondes + i;
  Seuils[0].fiche = Config_centrale.Seuils_bas + seuil::Taille * i;
  Seuils[1].fiche = Config_centrale.Seuils_hauts + seuil::Taille * i;
  // Only the zone probes have a name in Noms_zones; the outside probe gets a fixed text.
  Texte_sonde = i < 8 ? QStringLiteral("Sonde ") + QString::number(i + 1) + QStringLiteral(" [") +
                            Libelle(Config_centrale.Noms_zones, i + 1) + u']'
                      : QStringLiteral("Sonde extérieure");
  for (QLineEdit* e : {Type_module, Num_entree}) {
    e->setEnabled(true);
    Colore_fond(e, Qt::white);
  }
  const fonction_entree::Localisation loc = fonction_entree::Localisation_sonde(Config_centrale, i);
  Type_module->setText(Localisation_texte(loc));
  // A location number of 0 leaves the field empty.
  Num_entree->setText(loc.numero ? QString::number(loc.numero) : QString());
  // The offset bar is loaded on its own, since it is not registered with Liaisons_sonde as the
  // threshold and scenario bars are.
  Decalage->Charge();
  Liaisons_sonde->Charge();
  for (int s = 0; s < 2; ++s) {
    Seuil& t = Seuils[s];
    // The output rows are loaded through their triple, apart from Liaisons_sonde.
    t.triple->Charge();
    // Run after loading so that the visible groups follow the stored type bit.
    Type_change(s);
    const QString bh = QString::fromUtf8(Bas_haut[s]);
    // The tooltip range depends on whether the valve shift applies.
    t.Valeur_seuil->setToolTip(
        Sonde_vanne() ? QStringLiteral("Seuil %1 de température de +8,6° à +110,9°C (sonde QKM7 "
                                       "pour vanne 3 voies)")
                            .arg(bh)
                      : QStringLiteral("Seuil %1 de température de -35,4° à +66,9°C").arg(bh));
    t.fen->setEnabled(true);
  }
  Reglage_decal_Scroll->setEnabled(true);
}
