/*
 * Builds the energy settings page, with panels for frost mode, load shedding, cooling minimum
 * time, tariff, three-way valve, and the heating outputs that drive one universal output. Each
 * control is bound to bits or bytes of Config_centrale (Param_energie, Param_delestage,
 * Regulation_vanne, Param_vanne, Sortie_chauffages) through the page's Liaisons object or
 * Lie_barre, so editing a control writes the configuration directly. The constructor builds every
 * panel first, then loads the grouped output rows and links from the configuration. It then shows
 * the tariff panels and the valve curve. After that, tariff clicks rewrite the tariff bits, and
 * the curve and limiter bars redraw the curve picture.
 */
#include "install_power/Inst_Energie.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Noms_points.h"
#include "install_power/Courbes_energie.h"
#include "kit/Barre_liee.h"
#include "kit/Controles_page.h"
#include "kit/Fenetre_principale.h"
#include "kit/Liaisons_controles.h"
#include "kit/Riposte.h"

// Passed to TPage by the constructor.
TForm_Inst_Energie* Form_Inst_Energie = nullptr;

// Text for the shedding threshold: 0 shows "Non", any other value shows amperes, for example 40
// gives "40 A".
QString Texte_calibre(int amperes) {
  return amperes == 0 ? QStringLiteral("Non") : QStringLiteral("%1 A").arg(amperes);
}

// 0 means no universal output is driven and shows "Non"; otherwise the output number, for example
// 12 gives "12".
QString Texte_sortie_chauffages(int sortie) {
  return sortie == 0 ? QStringLiteral("Non") : QString::number(sortie);
}

// Status line for the chosen output: 0 or less gives the "aucunne" ending; 5 gives the prefix,
// then 5, then the name Libelle finds for entry 5 of Noms_universelles in brackets.
QString Info_sortie_chauffages(int sortie) {
  const QString debut = QStringLiteral("Sorties chauffages ON -> sortie universelle ");
  if (sortie <= 0) return debut + QStringLiteral(": aucunne");
  return debut + QString::number(sortie) + QStringLiteral(" [") +
         Libelle(Config_centrale.Noms_universelles, sortie) + u']';
}

namespace {

// Param_energie: tariff byte, masks, zones, water heaters, frost.
constexpr int Tarif_octet = 0, Tarif_on = 1, Tarif_off = 4, Tarif_tempo = 7, Tarif_et = 10,
              Zones_absence = 13, Cumulus_tarif = 14, Consigne_gel = 15, Gel_octet = 16,
              Gel_on = 17, Gel_off = 20, Gel_tempo = 23;
// Param_delestage: cooling minimum, threshold, water heaters shed, outputs shed.
constexpr int Temps_clim = 0, Calibre = 1, Cumulus_delestes = 2, Sorties_delestees = 3;
// Bit positions in the Regulation_vanne byte, shared with the curve number in its low nibble: bit
// 7 is the Non/Oui valve choice and bit 6 is the unseizing choice.
constexpr int Bit_vanne = 7, Bit_degrippage = 6;
// The tariff kind 0..3 (none, night, EJP, tempo) sits in the low two bits of Param_energie[0]; the
// other bits are kept on every write.
constexpr uint8_t Masque_tarif = 0x03;

const QColor Fond_page(236, 233, 216);
const QColor Fond_panneau(187, 234, 189);

// Hover text: `debut` with the number, then the name of entry n of `table`.
std::function<QString()> Texte_nomme(const QString& debut, const uint8_t* table, int n) {
  // The text is built at hover time, so a renamed entry shows at once; for example debut "Coupure
  // du cumulus N° %1 [" with n = 2 gives "Coupure du cumulus N° 2 [" plus the name, then "]".
  return [debut, table, n] { return debut.arg(n) + Libelle(table, n) + u']'; };
}

// Both helpers return an Adresse for one byte of the field; it is dereferenced as *a() at each
// read or write, never held as a raw pointer here.
Adresse Energie(int octet) { return A_champ(&Image_centrale::Param_energie, octet); }
Adresse Delestage_(int octet) { return A_champ(&Image_centrale::Param_delestage, octet); }

QLabel* Panneau_valeur(const QString& nom) {
  auto* p = Nomme(new QLabel, nom);
  p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  p->setAlignment(Qt::AlignCenter);
  p->setMinimumWidth(60);
  return p;
}

// Every value bar on the page moves by 1 per arrow click; callers pass their own page step when 10
// does not suit.
QScrollBar* Barre(const QString& nom, int pas_page = 10) {
  auto* b = Nomme(new QScrollBar(Qt::Horizontal), nom);
  b->setSingleStep(1);
  b->setPageStep(pas_page);
  b->setMinimumWidth(140);
  return b;
}

// A value of `largeur` low bits of a byte, the other bits kept; a stored
// value outside min..max puts the bar at the nearest bound.
Valeur_panneau Bits_bas(Adresse a, int min, int max, uint8_t masque,
                        std::function<QString(int)> texte) {
  // Reads mask the byte, and writes keep the bits outside the mask. For example, with mask 0x7F
  // and stored 0xC5 the bar reads 69; writing 40 stores (0xC5 & 0x80) | 40 = 0xA8. Written values
  // are also cut to the mask.
  return {min, max, [a, masque] { return int(*a() & masque); },
          [a, masque](int v) { *a() = uint8_t((*a() & ~masque) | (v & masque)); },
          std::move(texte)};
}

// The kit's titled panel, on the page's panel colour.
QFrame* Panneau_titre(const QString& nom, const QString& titre, QWidget* parent,
                      QBoxLayout*& contenu) {
  // The leading :: calls the kit's two-argument function, not this overload. The static_cast below
  // relies on the kit panel's layout being a box layout.
  QFrame* p = ::Panneau_titre(nom, titre);
  p->setParent(parent);
  Colore_fond(p, Fond_panneau);
  contenu = static_cast<QBoxLayout*>(p->layout());
  return p;
}

// Boxes are named by filling %1 with 1..nombre and carry that number as their Tag; for example
// "ch_%1" with 8 gives ch_1 to ch_8, tagged 1 to 8.
std::vector<QCheckBox*> Cases_numerotees(const QString& nom, int nombre, QWidget* parent) {
  std::vector<QCheckBox*> c;
  for (int t = 1; t <= nombre; ++t) {
    auto* b = Case(nom.arg(t), QString(), parent);
    b->setProperty("Tag", t);
    c.push_back(b);
  }
  return c;
}

// For example, prefixe "Gel" and mot "ON" give boxes "Gel_aux_ON_%1" and bank control
// "Gel_aux_ON". masque and banque are byte offsets in Param_energie, and bit picks the bank bit
// inside the banque byte.
Description_ligne Ligne(const QString& prefixe, const QString& mot, const QString& titre,
                        int masque, int banque, uint8_t bit, const QString& survol) {
  Description_ligne d;
  d.nom_cases = prefixe + QStringLiteral("_aux_") + mot + QStringLiteral("_%1");
  d.nom_banque = prefixe + QStringLiteral("_aux_") + mot;
  d.titre = titre;
  d.masque = Energie(masque);
  d.banque = Energie(banque);
  d.bit_banque = bit;
  d.texte_survol = survol;
  return d;
}

}  // namespace

// Layout: frost (0,0), shedding (1,0), cooling (2,0); the tariff spans rows 0-1 of column 1; the
// valve is at (0,2); the heating-output panel spans rows 1-2 of column 2.
TForm_Inst_Energie::TForm_Inst_Energie(QWidget* parent)
    : TPage({3, "ID_HLP_INST_ENERGIE"}, Form_Inst_Energie, parent) {
  setObjectName("Form_Inst_Energie");
  setWindowTitle("Energie (délestage, tarifs EDF, sorties clim., mode hors-gel, vanne)");
  Colore_fond(this, Fond_page);
  // Created before the Cree_* builders, because each of them registers its bindings on Liaisons_.
  Liaisons_ = new Liaisons(Chargement, this);
  auto* page = new QGridLayout(Fond_defilant(this));
  page->addWidget(Cree_hors_gel(), 0, 0);
  page->addWidget(Cree_delestage(), 1, 0);
  page->addWidget(Cree_clim(), 2, 0);
  page->addWidget(Cree_tarif(), 0, 1, 2, 1);
  page->addWidget(Cree_vanne(), 0, 2);
  page->addWidget(Cree_sort_univ(), 1, 2, 2, 1);
  Survol_page().Decrit(this, QString());

  // The loads run while the guard over Chargement is alive. Bout_tarifClick does nothing while
  // Chargement is true.
  Garde_chargement garde(Chargement);
  Gel->Charge();
  Tarif_rangs->Charge();
  Tarif_ET->Charge();
  Liaisons_->Charge();
  // Only the two tariff bits pick the button; for example byte 0x06 gives 2, so EJP is shown.
  Affiche_tarif(Config_centrale.Param_energie[Tarif_octet] & Masque_tarif);
  // Drawn after the links are loaded, from the configuration bytes themselves.
  Affiche_courbe();
}

// Gel and Tarif_rangs were made with plain new and no parent, so they are deleted here; their
// rows, and Tarif_ET, have widget parents.
TForm_Inst_Energie::~TForm_Inst_Energie() {
  delete Gel;
  delete Tarif_rangs;
}

QWidget* TForm_Inst_Energie::Cree_hors_gel() {
  QBoxLayout* c = nullptr;
  Hors_Gel = Panneau_titre("Hors_Gel", " Mode hors-gel ", this, c);
  Liaisons& l = *Liaisons_;
  Survol& s = Survol_page();
  auto* haut = new QHBoxLayout;
  auto* cumulus = Cadre("Cumulus_hors_gel", " Cumulus à couper  ", Hors_Gel);
  cumulus->setToolTip(QStringLiteral("Coupure des cumulus cochés en mode \"hors-gel\""));
  auto* cl = new QHBoxLayout(cumulus);
  const char* noms[4] = {"ECS_H_G", "ECS_H_G_2", "ECS_H_G_3", "ECS_H_G_4"};
  for (int i = 0; i < 4; ++i) {
    ECS_H_G[i] = Case(noms[i], QString(), cumulus);
    ECS_H_G[i]->setProperty("Tag", i + 1);
    // Water heater i + 1 is bit i of Param_energie[Gel_octet], the same byte the three rows below
    // use for their bank bits.
    l.Bit(ECS_H_G[i], Energie(Gel_octet), i);
    cl->addWidget(ECS_H_G[i]);
    s.Decrit(ECS_H_G[i],
             Texte_nomme(QStringLiteral("Coupure du cumulus N° %1 ["), Config_centrale.Noms_cumulus,
                         i + 1),
             Hors_Gel);
  }
  haut->addWidget(cumulus);
  auto* temperature = Cadre("Temperature_hors_gel", " Température de Hors-gel ", Hors_Gel);
  temperature->setToolTip(
      QStringLiteral("Ne concerne pas les convecteurs électrique à fil pilote"));
  auto* tl = new QHBoxLayout(temperature);
  THG = Panneau_valeur("THG");
  Reglage_THG = Barre("Reglage_THG");
  tl->addWidget(THG);
  tl->addWidget(Reglage_THG);
  // The setpoint is stored raw, 0..255. The text adds 256 before formatting, so stored 10 is shown
  // as Texte_temperature(266).
  const Adresse consigne = Energie(Consigne_gel);
  Lie_barre(l, Reglage_THG, THG,
            {0, 255, [consigne] { return int(*consigne()); },
             [consigne](int v) { *consigne() = uint8_t(v); },
             [](int v) { return Texte_temperature(uint16_t(v + 256)); }});
  haut->addWidget(temperature);
  c->addLayout(haut);

  const QString prefixe = QStringLiteral("Mode Hors-gel");
  // The three frost rows keep their output masks at offsets Gel_on, Gel_off and Gel_tempo, and
  // their bank bits in the Gel_octet byte.
  auto* on = new Ligne_universelles(Ligne("Gel", "ON", " Forçage Auxiliaires ON ", Gel_on,
                                          Gel_octet, riposte::Banque_on, " -> Universelle ON N° "),
                                    Chargement, Hors_Gel);
  auto* off =
      new Ligne_universelles(Ligne("Gel", "OFF", " Forçage Auxiliaires OFF ", Gel_off, Gel_octet,
                                   riposte::Banque_off, " -> Universelle OFF N° "),
                             Chargement, Hors_Gel);
  auto* tempo = new Ligne_universelles(
      Ligne("Gel", "Tempo", " Universelles Temporisées ", Gel_tempo, Gel_octet,
            riposte::Banque_tempo, " -> Universelle Temporisée N° "),
      Chargement, Hors_Gel);
  // Groups the three rows for the single Gel->Charge() in the constructor.
  Gel = new Triple_universelles(on, off, tempo);
  for (Ligne_universelles* r : {on, off, tempo}) {
    c->addWidget(r);
    // Every row's hover text is prefixed with "Mode Hors-gel".
    r->Decrit(
        s, [prefixe] { return prefixe; }, Hors_Gel);
  }
  s.Decrit(Hors_Gel, std::function<QString()>(), Hors_Gel);
  return Hors_Gel;
}

QWidget* TForm_Inst_Energie::Cree_delestage() {
  QBoxLayout* c = nullptr;
  Delestage = Panneau_titre("Delestage", " Délestage ", this, c);
  Liaisons& l = *Liaisons_;
  Survol& s = Survol_page();
  // This procedure text serves as the panel's tooltip and is also appended to the threshold's
  // tooltip.
  const QString procedure = QStringLiteral(
      "En cas de surconsommation le système coupe toutes les sorties chauffage ou climatisation et "
      "tous les cumulus déclarés ci-dessous. Les sorties universelles cochées seront "
      "éventuellement délestées 1seconde après en cas de dépassement toujours présent. A la "
      "minute suivante, le système essaie de relester 2 sorties chauffage / climatisation (la 1 "
      "et la 5), puis, toutes les 5 minutes, il essaiera de faire tourner les 2 autres sorties "
      "chauffage / climatisation suivantes, etc... Après 20 minutes, la centrale essaie de "
      "relester toutes l'installation. Pendant ce cycle, la moindre surconsommation provoque le "
      "retraitement de cette procédure au début.");
  Delestage->setToolTip(procedure);

  auto* haut = new QHBoxLayout;
  auto* calibre = Cadre("Calibre", " Calibre ", Delestage);
  auto* kl = new QHBoxLayout(calibre);
  Val_calibre = Panneau_valeur("Val_calibre");
  Val_calibre->setToolTip(
      QStringLiteral("Seuil de consommation électrique en Ampère au delà duquel il   aura "
                     "enclenchement de la procédure de délestage. ") +
      procedure);
  Reglage_Cal_Scroll = Barre("Reglage_Cal_Scroll");
  Reglage_Cal_Scroll->setToolTip(QStringLiteral("Réglage du calibre (1à 127 A)"));
  kl->addWidget(Val_calibre);
  kl->addWidget(Reglage_Cal_Scroll);
  // The threshold is the low 7 bits of Param_delestage[1], with bit 7 kept; the bar runs 0..127,
  // and 0 shows "Non".
  Lie_barre(l, Reglage_Cal_Scroll, Val_calibre,
            Bits_bas(Delestage_(Calibre), 0, 127, 0x7F, Texte_calibre));
  haut->addWidget(calibre);
  auto* cumulus = Cadre("Cumulus_delestes", " Cumulus à délester  ", Delestage);
  cumulus->setToolTip(QStringLiteral("Cumulus à délester en dépassement du seuil ci-dessus"));
  auto* cl = new QHBoxLayout(cumulus);
  for (int i = 0; i < 4; ++i) {
    Delest_1_ECS[i] = Case(QStringLiteral("Delest_1_ECS_%1").arg(i + 1), QString(), cumulus);
    Delest_1_ECS[i]->setProperty("Tag", i + 1);
    // Shed water heaters are bits 0..3 of Param_delestage[2].
    l.Bit(Delest_1_ECS[i], Delestage_(Cumulus_delestes), i);
    cl->addWidget(Delest_1_ECS[i]);
    s.Decrit(Delest_1_ECS[i],
             Texte_nomme(QStringLiteral("Délestage du cumulus %1 ["), Config_centrale.Noms_cumulus,
                         i + 1),
             Delestage);
  }
  haut->addWidget(cumulus);
  c->addLayout(haut);

  auto* sorties = Cadre("Sorties_delestees", " Sorties Auxiliaires à delester ", Delestage);
  auto* g = new QGridLayout(sorties);
  g->setHorizontalSpacing(2);
  g->setVerticalSpacing(0);
  // Box index i goes to grid row i / 12, column 1 + i % 12, and column 0 holds the row legends.
  // For example, output 26 (i = 25) lands at row 2, column 2.
  const auto cases = Cases_numerotees(QStringLiteral("Delest_aux_%1"), 48, sorties);
  const char* legendes[4] = {"1 à 12 :", "13 à 24 :", "25 à 36 :", "37 à 48 :"};
  for (int r = 0; r < 4; ++r) g->addWidget(Legende(QString::fromUtf8(legendes[r])), r, 0);
  for (int i = 0; i < 48; ++i) {
    Delest_aux[i] = cases[i];
    g->addWidget(cases[i], i / 12, 1 + i % 12);
    s.Decrit(cases[i],
             Texte_nomme(QStringLiteral("Délestage de l'Universelle %1 ["),
                         Config_centrale.Noms_universelles, i + 1),
             Delestage);
  }
  // All 48 boxes are bound as one mask at Param_delestage offset 3.
  l.Masque(cases, Delestage_(Sorties_delestees), 48);
  c->addWidget(sorties);
  s.Decrit(Delestage, QString(), Delestage);
  return Delestage;
}

QWidget* TForm_Inst_Energie::Cree_clim() {
  QBoxLayout* c = nullptr;
  Sorties_Clim = Panneau_titre("Sorties_Clim", " Sorties climatisations ", this, c);
  auto* ligne = new QHBoxLayout;
  ligne->addWidget(Legende("Temps minimum :"));
  Val_temps_climat = Panneau_valeur("Val_temps_climat");
  Reglage_temps_climat_Scroll = Barre("Reglage_temps_climat_Scroll");
  const QString aide = QStringLiteral(
      "Temps minimum de fonctionnement ou d'arrêt des sorties climatisation (afin de protéger les "
      "compresseurs)");
  Val_temps_climat->setToolTip(aide);
  Reglage_temps_climat_Scroll->setToolTip(aide);
  ligne->addWidget(Val_temps_climat);
  ligne->addWidget(Reglage_temps_climat_Scroll);
  c->addLayout(ligne);
  // The minimum time is the low 6 bits of Param_delestage[0], range 1..63, with the upper bits
  // kept.
  Lie_barre(*Liaisons_, Reglage_temps_climat_Scroll, Val_temps_climat,
            Bits_bas(Delestage_(Temps_clim), 1, 63, 0x3F,
                     [](int v) { return Texte_heure_min(uint16_t(v)); }));
  Survol_page().Decrit(Sorties_Clim, std::function<QString()>(), Sorties_Clim);
  return Sorties_Clim;
}

QWidget* TForm_Inst_Energie::Cree_tarif() {
  QBoxLayout* c = nullptr;
  Tarif = Panneau_titre("Tarif", " Tarif EDF ", this, c);
  Liaisons& l = *Liaisons_;
  Survol& s = Survol_page();
  auto* type = Cadre("Type_tarification", " Type de tarification ", Tarif);
  auto* tl = new QHBoxLayout(type);
  Bout_pas_tarif = Radio("Bout_pas_tarif", "Pas de tarif", type);
  Bout_nuit = Radio("Bout_nuit", "Nuit", type);
  Bout_nuit->setToolTip(QStringLiteral("Tarif de nuit"));
  Bout_EJP = Radio("Bout_EJP", "EJP", type);
  Bout_EJP->setToolTip(QStringLiteral("Tarif EJP"));
  Bout_tempo = Radio("Bout_tempo", "Tempo", type);
  Bout_tempo->setToolTip(QStringLiteral("Tarif tempo (bleu/blanc/rouge)"));
  auto* groupe = new QButtonGroup(type);
  // Button ids 0..3 follow the same order as the tariff bits and the array in Affiche_tarif. Each
  // click lambda captures its own id.
  int genre = 0;
  for (QRadioButton* b : {Bout_pas_tarif, Bout_nuit, Bout_EJP, Bout_tempo}) {
    groupe->addButton(b, genre);
    tl->addWidget(b);
    connect(b, &QRadioButton::clicked, this, [this, genre] { Bout_tarifClick(genre); });
    ++genre;
  }
  c->addWidget(type);

  auto* contacts = new QHBoxLayout;
  contact_1 = Cadre("contact_1", " Action sur fermeture du contact tarif EDF 1 ", Tarif);
  Contact_2 = Cadre("Contact_2", " Action sur fermeture du contact tarif EDF 2 ", Tarif);
  Text_cumulus = Legende(QString(), contact_1, "Text_cumulus");
  Text_cumulus_2 = Legende(QString(), Contact_2, "Text_cumulus_2");
  // Each contact frame gets a nested " Cumulus " frame that holds its text label; Affiche_tarif
  // fills these labels.
  for (auto [cadre, texte] : {std::pair{contact_1, Text_cumulus}, {Contact_2, Text_cumulus_2}}) {
    auto* v = new QVBoxLayout(cadre);
    auto* cu = Cadre(QString(), " Cumulus ", cadre);
    (new QVBoxLayout(cu))->addWidget(texte);
    v->addWidget(cu);
    contacts->addWidget(cadre);
  }
  c->addLayout(contacts);

  const QString prefixe = QStringLiteral("Tarif EDF");
  auto* on =
      new Ligne_universelles(Ligne("Tarif", "ON", " Action Universelles ON ", Tarif_on, Tarif_octet,
                                   riposte::Banque_on, " -> Universelle ON N° "),
                             Chargement, Tarif);
  auto* off =
      new Ligne_universelles(Ligne("Tarif", "OFF", "Action Universelles OFF", Tarif_off,
                                   Tarif_octet, riposte::Banque_off, " -> Universelle OFF N° "),
                             Chargement, Tarif);
  auto* tempo = new Ligne_universelles(
      Ligne("Tarif", "Tempo", " Universelles Temporisées ", Tarif_tempo, Tarif_octet,
            riposte::Banque_tempo, " -> Universelle Temporisée N° "),
      Chargement, Tarif);
  // Uses bank bit 0x10 and is loaded by its own Charge() in the constructor, outside Tarif_rangs.
  Tarif_ET = new Ligne_universelles(Ligne("Tarif", "ET", " Fonction ET sur Universelles", Tarif_et,
                                          Tarif_octet, 0x10, " -> Conditionne l'Universelle N° "),
                                    Chargement, Tarif);
  Tarif_ET->setToolTip(QStringLiteral(
      "Cocher les sorties universelles à asservir à la présence de la tarification (fonction ET). "
      "Les sorties cochées ne seront autorisées à fonctionner qu'en présence de la tarification "
      "EDF."));
  // Groups only ON, OFF and tempo; Tarif_ET is handled separately.
  Tarif_rangs = new Triple_universelles(on, off, tempo);
  for (Ligne_universelles* r : {on, off, tempo, Tarif_ET}) {
    c->addWidget(r);
    r->Decrit(
        s, [prefixe] { return prefixe; }, Tarif);
  }

  auto* bas = new QHBoxLayout;
  auto* zones = Cadre("Absence_chauffage", " Forçage absence chauffage ", Tarif);
  zones->setToolTip(QStringLiteral(
      "Zones chauffage/climatisation à forcer en absence en présence de la tarification."));
  auto* zl = new QHBoxLayout(zones);
  zl->addWidget(Legende("Zone 1 à 8 :"));
  const auto cases_zones = Cases_numerotees(QStringLiteral("Tarif_ABS_ch_%1"), 8, zones);
  for (int i = 0; i < 8; ++i) {
    Tarif_ABS_ch[i] = cases_zones[i];
    zl->addWidget(cases_zones[i]);
    s.Decrit(
        cases_zones[i],
        Texte_nomme(
            QStringLiteral("Tarif EDF -> Force en Absence la zone chauffage/climatisation N° %1 ["),
            Config_centrale.Noms_zones, i + 1),
        Tarif);
  }
  // Zones 1..8 are bits of Param_energie[Zones_absence]. Zone 8's box (index 7) is also driven by
  // the valve choice.
  l.Masque(cases_zones, Energie(Zones_absence), 8);
  bas->addWidget(zones);
  Cumulus = Cadre("Cumulus", " Cumulus gérés par la tarification ", Tarif);
  Cumulus->setToolTip(
      QStringLiteral("Préciser les cumulus gérés automatiquement par la tarification EDF."));
  auto* cl = new QHBoxLayout(Cumulus);
  for (int i = 0; i < 4; ++i) {
    Tarif_Cumulus[i] = Case(QStringLiteral("Tarif_Cumulus_%1").arg(i + 1), QString(), Cumulus);
    Tarif_Cumulus[i]->setProperty("Tag", i + 1);
    Tarif_Cumulus[i]->setToolTip(
        QStringLiteral("Cocher les cumulus gérer par la tarification EDF"));
    // Tariff-managed water heaters are bits 0..3 of Param_energie[Cumulus_tarif]. This frame is
    // hidden while no tariff is chosen.
    l.Bit(Tarif_Cumulus[i], Energie(Cumulus_tarif), i);
    cl->addWidget(Tarif_Cumulus[i]);
  }
  bas->addWidget(Cumulus);
  c->addLayout(bas);
  s.Decrit(Tarif, QString(), Tarif);
  return Tarif;
}

QWidget* TForm_Inst_Energie::Cree_vanne() {
  QBoxLayout* c = nullptr;
  Vanne = Panneau_titre("Vanne", " Vanne 3 voies ", this, c);
  Liaisons& l = *Liaisons_;
  Survol& s = Survol_page();
  const Adresse regulation = A_champ(&Image_centrale::Regulation_vanne);

  auto* haut = new QHBoxLayout;
  auto* gestion = Cadre("Gestion_vanne", " Gestion vanne 3 voies ", Vanne);
  gestion->setToolTip(QStringLiteral(
      "Sélectionner le bouton Oui pour gérer une vanne 3 voies de régulation d'un chauffage à eau "
      "chaude en fonction de la température extérieure (plus de gestion de la 8ème zone de "
      "chauff/climat dans ce cas)"));
  auto* gl = new QHBoxLayout(gestion);
  Bout_3V_non = Radio("Bout_3V_non", "Non", gestion);
  Bout_3V_oui = Radio("Bout_3V_oui", "Oui", gestion);
  gl->addWidget(Bout_3V_non);
  gl->addWidget(Bout_3V_oui);
  // Ties Non/Oui to bit 7 of Regulation_vanne and runs the lambda on change. Choosing Oui leaves
  // zone 8's forced-absence box unticked with its bit cleared, and disables the box.
  l.Choix_bit(Bout_3V_non, Bout_3V_oui, regulation, Bit_vanne, [this] {
    const bool vanne = Bout_3V_oui->isChecked();
    QCheckBox* zone8 = Tarif_ABS_ch[7];
    if (vanne && zone8->isChecked()) zone8->click();  // its handler clears the bit
    // Set from code too: the box is unticked, its bit cleared.
    if (vanne) Efface_bit8(7, Config_centrale.Param_energie + Zones_absence);
    zone8->setEnabled(!vanne);
  });
  // After each load, only zone 8's enabled state follows the loaded Oui button; its bit is not
  // touched.
  l.Ajoute_chargeur([this] { Tarif_ABS_ch[7]->setEnabled(!Bout_3V_oui->isChecked()); });
  haut->addWidget(gestion);

  auto* degrippage = Cadre("Degrippage", " Fonction de dégrippage ", Vanne);
  auto* dl = new QGridLayout(degrippage);
  Bout_degrip_non = Radio("Bout_degrip_non", "Non", degrippage);
  Bout_degrip_oui = Radio("Bout_degrip_oui", "Oui", degrippage);
  Bout_degrip_oui->setToolTip(
      QStringLiteral("Sélectionner le bouton Oui pour forcer l'ouverture de la vanne pendant 10 "
                     "mn tous les lundi à 12H01 en mode été"));
  dl->addWidget(Bout_degrip_non, 0, 0);
  dl->addWidget(Bout_degrip_oui, 0, 1);
  dl->addWidget(Legende("Zone 1 à 7 :"), 1, 0);
  auto* zones = new QHBoxLayout;
  // The unseizing zones 1..7 are bits 0..6 of Param_vanne[1]; Param_vanne[0] holds the limiter.
  const Adresse forcages = A_champ(&Image_centrale::Param_vanne, 1);
  for (int i = 0; i < 7; ++i) {
    degrip_Z[i] = Case(QStringLiteral("degrip_Z%1").arg(i + 1), QString(), degrippage);
    degrip_Z[i]->setProperty("Tag", i + 1);
    degrip_Z[i]->setToolTip(
        QStringLiteral("Cocher pour forcer la sortie chauffage de la zone %1 (circulateur) tous "
                       "les lundi à 12H01 en mode été (seulement en fonction de dégrippage "
                       "validée)")
            .arg(i + 1));
    l.Bit(degrip_Z[i], forcages, i);
    zones->addWidget(degrip_Z[i]);
    s.Decrit(
        degrip_Z[i],
        Texte_nomme(QStringLiteral("Degrippage -> Zone %1 ["), Config_centrale.Noms_zones, i + 1),
        Vanne);
  }
  dl->addLayout(zones, 1, 1);
  // Runs both when the choice changes and after a load, so the zone boxes are enabled only while
  // Oui is checked.
  auto degrip_actif = [this] {
    for (QCheckBox* b : degrip_Z) b->setEnabled(Bout_degrip_oui->isChecked());
  };
  l.Choix_bit(Bout_degrip_non, Bout_degrip_oui, regulation, Bit_degrippage, degrip_actif);
  l.Ajoute_chargeur(degrip_actif);
  haut->addWidget(degrippage);
  c->addLayout(haut);

  auto* regulation_cadre = Cadre("Regulation", " Régulation ", Vanne);
  auto* rl = new QGridLayout(regulation_cadre);
  rl->addWidget(Legende("Sélection de la courbe de régulation :"), 0, 0);
  // Both the arrow and page steps are 4, matching the curve's ×4 scale below.
  Courbe_Scroll = Barre("Courbe_Scroll", 4);
  Courbe_Scroll->setSingleStep(4);
  rl->addWidget(Courbe_Scroll, 1, 0);
  rl->addWidget(Legende("Limitation de la température départ :"), 2, 0);
  Limiteur_Scroll = Barre("Limiteur_Scroll", 10);
  Limiteur_Scroll->setToolTip(QStringLiteral(
      "Réglage du limiteur de température de l'eau en départ vanne, attention utiliser une sonde "
      "de départ réf. QKM7 uniquement"));
  rl->addWidget(Limiteur_Scroll, 3, 0);
  Courbe = Nomme(new QLabel(regulation_cadre), "Courbe");
  Courbe->setFixedSize(160, 110);
  rl->addWidget(Courbe, 0, 1, 4, 1);
  // There is no value label, and the change callback redraws the curve. The low nibble n shows as
  // 4n, and writing v stores v / 4 with bits 4..7 kept. For example, nibble 5 puts the bar at 20,
  // and a dragged value of 22 stores 5.
  Lie_barre(l, Courbe_Scroll, nullptr,
            {4,
             28,
             [regulation] { return 4 * (*regulation() & 0x0F); },
             [regulation](int v) { *regulation() = uint8_t((*regulation() & 0xF0) | (v / 4)); },
             {}},
            [this] { Affiche_courbe(); });
  const Adresse limiteur = A_champ(&Image_centrale::Param_vanne);
  // The limiter is the whole byte Param_vanne[0], kept between Limiteur_min and Limiteur_max; each
  // change redraws the curve.
  Lie_barre(l, Limiteur_Scroll, nullptr,
            {Limiteur_min,
             Limiteur_max,
             [limiteur] { return int(*limiteur()); },
             [limiteur](int v) { *limiteur() = uint8_t(v); },
             {}},
            [this] { Affiche_courbe(); });
  c->addWidget(regulation_cadre);
  s.Decrit(Vanne, std::function<QString()>(), Vanne);
  s.Decrit(Courbe, std::function<QString()>(), Vanne);
  return Vanne;
}

QWidget* TForm_Inst_Energie::Cree_sort_univ() {
  QBoxLayout* c = nullptr;
  Sort_univ = Panneau_titre("Sort_univ", " Sorties chauffages -> sortie universelle ", this, c);
  Liaisons& l = *Liaisons_;
  Survol& s = Survol_page();
  auto* ligne = new QHBoxLayout;
  ligne->addWidget(Legende("Sorties chauffages (fonct. OU) :"));
  const auto cases = Cases_numerotees(QStringLiteral("ch_%1"), 8, Sort_univ);
  for (int i = 0; i < 8; ++i) {
    ch[i] = cases[i];
    ch[i]->setToolTip(
        QStringLiteral("Cocher pour que l'état ON de la sortie chauffage de la zone %1 force la "
                       "sortie universelle ci-dessous en ON (fonction OU entre toutes les sorties "
                       "chauffages)")
            .arg(i + 1));
    ligne->addWidget(ch[i]);
    s.Decrit(
        ch[i],
        Texte_nomme(QStringLiteral("Sortie chauffage N° %1 ["), Config_centrale.Noms_zones, i + 1),
        Sort_univ);
  }
  // Heating outputs 1..8 are bits of Sortie_chauffages[0]; the driven universal output sits in the
  // low 6 bits of Sortie_chauffages[1].
  l.Masque(cases, A_champ(&Image_centrale::Sortie_chauffages), 8);
  c->addLayout(ligne);

  auto* sortie = Cadre("Sortie_a_commander", " Sortie universelle à commander en ON ", Sort_univ);
  sortie->setToolTip(QStringLiteral(
      "Cette sortie universelle sera ON dès qu'au moins une des sorties chauffages ci-dessus "
      "cochées sera ON. Ceci afin de commander par exemple la chaudière ou le circulateur d'eau."));
  auto* sl = new QHBoxLayout(sortie);
  sl->addWidget(Legende("Sortie universelle :"));
  Val_ch_univ = Panneau_valeur("Val_ch_univ");
  Reglage_ch_univ = Barre("Reglage_ch_univ");
  sl->addWidget(Val_ch_univ);
  sl->addWidget(Reglage_ch_univ);
  // Range 0..48 fits in mask 0x3F, and 0 means none. The callback uses sliderPosition so the
  // status line follows a drag as it moves.
  Lie_barre(
      l, Reglage_ch_univ, Val_ch_univ,
      Bits_bas(A_champ(&Image_centrale::Sortie_chauffages, 1), 0, 48, 0x3F,
               Texte_sortie_chauffages),
      [this] { Ecrit_info_principale(Info_sortie_chauffages(Reglage_ch_univ->sliderPosition())); });
  // Hovering the value only shows its text.
  s.Decrit(
      Val_ch_univ, [this] { return Info_sortie_chauffages(Reglage_ch_univ->value()); }, Sort_univ);
  c->addWidget(sortie);
  s.Decrit(Sort_univ, QString(), Sort_univ);
  return Sort_univ;
}

// Kinds outside 0..3 are ignored. Kind 0 hides both contacts and the water heater frame. Contact 1
// reads "Action sur ouverture" only for tempo. Its text is: night gives the closing command, EJP
// gives the implicit 01H00-06H00 command, tempo gives no action. Contact 2 gets the command only
// for tempo.
void TForm_Inst_Energie::Affiche_tarif(int genre) {
  QRadioButton* boutons[4] = {Bout_pas_tarif, Bout_nuit, Bout_EJP, Bout_tempo};
  if (genre < 0 || genre > 3) return;
  boutons[genre]->setChecked(true);
  const bool tarif = genre != 0;
  contact_1->setVisible(tarif);
  Contact_2->setVisible(tarif);
  Cumulus->setVisible(tarif);
  if (!tarif) return;
  const QString commande = QStringLiteral("Commande des cumulus à la fermeture du contact");
  const QString rien = QStringLiteral("Pas d'action");
  contact_1->setTitle(genre == 3 ? QStringLiteral(" Action sur ouverture du contact tarif EDF 1 ")
                                 : QStringLiteral(" Action sur fermeture du contact tarif EDF 1 "));
  Text_cumulus->setText(genre == 1 ? commande
                        : genre == 2
                            ? QStringLiteral("Commande implicite des cumulus de 01H00 à 06H00")
                            : rien);
  Text_cumulus_2->setText(genre == 3 ? commande : rien);
}

// Writes the tariff bits and keeps the rest; for example byte 0xA5 with kind 2 becomes (0xA5 &
// 0xFC) | 2 = 0xA6.
void TForm_Inst_Energie::Bout_tarifClick(int genre) {
  if (Chargement || genre < 0 || genre > 3) return;
  uint8_t& octet = Config_centrale.Param_energie[Tarif_octet];
  octet = uint8_t((octet & ~Masque_tarif) | genre);
  Affiche_tarif(genre);
}

// Reads the curve nibble and limiter from the configuration rather than from the bars. When
// Courbe_avec_limiteur gives a null picture, Y_ligne_limiteur is set to -1.
void TForm_Inst_Energie::Affiche_courbe() {
  const int courbe = Config_centrale.Regulation_vanne[0] & 0x0F;
  const int limiteur = Config_centrale.Param_vanne[0];
  QPixmap image = Courbe_avec_limiteur(courbe, limiteur);
  Y_ligne_limiteur = image.isNull() ? -1 : Y_limiteur(limiteur);
  Courbe->setPixmap(image);
}
