/*
 * Builds the mains, battery, clock and power page and binds each of its controls to bytes of
 * Config_centrale. One builder makes both alarm panels from a constant Alarme record: three
 * universal-output rows grouped in a Triple_universelles, plus a flags editor over that alarm's
 * 11-byte reaction block. The mains delay, the clock correction and the summer-time box bind
 * through the page's Liaisons. The twenty declared powers share one vertical bar through a
 * Panneaux_valeur. The constructor builds everything first, then loads it once under a
 * Garde_chargement on Chargement, the flag the click handler checks before writing.
 */
#include "install_power/Inst_Sect_Bat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>
#include <array>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Noms_points.h"
#include "core/Octets.h"
#include "kit/Barre_liee.h"
#include "kit/Controles_page.h"
#include "kit/Liaisons_controles.h"
#include "kit/Panneaux_valeur.h"
#include "kit/Riposte.h"

TForm_Inst_Sect_Bat* Form_Inst_Sect_Bat = nullptr;

// Only bits 0-4 count. With bit 4 set, the low nibble is the seconds added; otherwise the text
// shows 15 minus the value. So bar position 0 reads "- 15s", 15 reads "- 0s", 16 reads "+ 0s" and
// 31 reads "+ 15s". For example, 0x13 gives "+ 3s" and 5 gives "- 10s".
QString Texte_horloge(int valeur) {
  valeur &= 0x1F;
  return valeur & 0x10 ? QStringLiteral("+ %1s").arg(valeur & 0x0F)
                       : QStringLiteral("- %1s").arg(15 - valeur);
}

QString Texte_puissance(int watts) {
  // Up to exactly 10000 W the watts are shown whole. Above that, the kilowatts get two decimals
  // from the hundreds and tens of watts, and the units digit is dropped: 12345 gives "12.34kW" and
  // 10010 gives "10.01kW".
  if (watts <= 10000) return QStringLiteral("%1W").arg(watts);
  return QStringLiteral("%1.%2kW")
      .arg(watts / 1000)
      .arg((watts % 1000) / 10, 2, 10, QLatin1Char('0'));
}

// The entry is read big-endian and masked to 13 bits, so the largest readable value is 8191 units;
// the page's bar stops lower, at Puissance_max.
int Lit_puissance(const uint8_t* entree) { return octets::lit_be16(entree) & 0x1FFF; }

void Ecrit_puissance(uint8_t* entree, int unites) {
  // Only the low 5 bits of the first byte take the high part of the value, and its top 3 bits are
  // kept. For example, 300 units written over a first byte of 0xE0 store 0xE1, 0x2C.
  entree[0] = uint8_t((entree[0] & 0xE0) | ((unites >> 8) & 0x1F));
  entree[1] = uint8_t(unites & 0xFF);
}

namespace {

// At the bar's end, 5000 units are shown as "50.00kW".
constexpr int Puissance_max = 5000;  // units of 10 W on the bar
constexpr int Bit_heure_ete = 7;     // of Options_centrale, set = no automatic change
const QColor Fond_page(236, 233, 216);
const QColor Fond_panneau(187, 234, 189);

// Makes a sunken, centred text panel at least 70 pixels wide, with an optional tooltip.
QLabel* Panneau_texte(const QString& nom, const QString& survol = {}) {
  auto* p = Nomme(new QLabel, nom);
  p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  p->setAlignment(Qt::AlignCenter);
  p->setMinimumWidth(70);
  p->setToolTip(survol);
  return p;
}

// Every bar moves one step per arrow click and ten per page click; horizontal ones are at least
// 160 pixels wide.
QScrollBar* Barre(const QString& nom, Qt::Orientation o, const QString& survol = {}) {
  auto* b = Nomme(new QScrollBar(o), nom);
  b->setSingleStep(1);
  b->setPageStep(10);
  b->setToolTip(survol);
  if (o == Qt::Horizontal) b->setMinimumWidth(160);
  return b;
}

// One alarm panel: the three rows, the call cycle and the sirens.
struct Alarme {
  const char* nom;
  const char* titre;
  const char* prefixe;  // P: "Manque secteur", B: "Défaut batterie"
  // Pointer to the alarm's 11-byte reaction block in Image_centrale. The builder turns it into an
  // offset for the output rows and an address for the block's Flags field.
  uint8_t (Image_centrale::*riposte)[11];
  const char* radical;  // Sect, Bat
  // Object names given to the flags editor's controls: end of alarm, buzzer, outside and inside
  // sirens.
  const char *fin, *buzzer, *ext, *int_;
  std::array<const char*, 3> bulles;  // hints of the ON, OFF and timed rows
};

const Alarme Alarme_secteur = {
    "Secteur",
    " Manque secteur ",
    "Manque secteur",
    &Image_centrale::Riposte_secteur,
    "Sect",
    "Sect_Fin_Al",
    "Sect_buzzer",
    "Sect_sir_syst_ext",
    "Sect_sir_syst_int",
    {"Forçage en marche des sorties universelles cochées jusqu'au retour "
     "du secteur",
     "Forçage à l'arrêt des sorties universelles cochées au moment de "
     "l'alarme manque secteur",
     "Mise en marche, au manque secteur, des sorties universelles "
     "cochées pendant leur propre temporisation, réglée dans l'onglet "
     "\"Universelles\" (de 1s à 4H15)"}};
const Alarme Alarme_batterie = {"Batterie",
                                " Défaut batterie ",
                                "Défaut batterie",
                                &Image_centrale::Riposte_batterie,
                                "Bat",
                                "Bat_Fin_Al",
                                "Bat_buzzer",
                                "Bat_sir_syst_ext",
                                "Bat_sir_syst_int",
                                {"Forçage en marche des sorties universelles cochées jusqu'à la "
                                 "fin du défaut batterie (< à 10,7 V)",
                                 "Forçage à l'arrêt des sorties universelles cochées au moment de "
                                 "l'alarme défaut batterie (< à 10,7 V)",
                                 "Mise en marche, au défaut batterie (< à 10,7 V), des sorties "
                                 "universelles cochées pendant leur propre temporisation, réglée "
                                 "dans l'onglet \"Universelles\" (de 1s à 4H15)"}};

}  // namespace

TForm_Inst_Sect_Bat::TForm_Inst_Sect_Bat(QWidget* parent)
    : TPage({21, "ID_HLP_INST_SECT_BAT"}, Form_Inst_Sect_Bat, parent) {
  setObjectName("Form_Inst_Sect_Bat");
  setWindowTitle("Défaut secteur, batterie, réglage horloge, puissanses déclarées");
  Colore_fond(this, Fond_page);
  Liaisons_ = new Liaisons(Chargement, this);
  Liaisons& l = *Liaisons_;
  Survol& survol = Survol_page();
  auto* page = new QGridLayout(Fond_defilant(this));

  // Builds one alarm panel and returns it with its grid, so the caller can add rows below. It
  // creates triple and flags through the reference arguments; the page keeps them and deletes them
  // in its destructor.
  auto cree_alarme = [&](const Alarme& a, Triple_universelles*& triple,
                         Editeur_flags_riposte*& flags) {
    QFrame* panneau = Panneau_page(a.nom, this);
    Colore_fond(panneau, Fond_panneau);
    auto* g = new QGridLayout(panneau);
    g->addWidget(Legende(QString::fromUtf8(a.titre)), 0, 0, 1, 2);
    const QString r = QString::fromUtf8(a.radical);
    // Object-name patterns and captions of the three rows in the order ON, OFF, timed, which is
    // also the order of the hints in bulles.
    Noms_triple n{
        r + "_aux_ON_%1",
        r + "_aux_ON",
        r + "_aux_OFF_%1",
        r + "_aux_OFF",
        r + "_aux_Tempo_%1",
        r + "_aux_Tempo",
        {QStringLiteral(" Forçage Auxiliaires ON "), QStringLiteral(" Forçage Auxiliaires OFF "),
         QStringLiteral(" Forçage Auxiliaires Temporisées ")},
        {QStringLiteral(" -> Universelle ON N° "), QStringLiteral(" -> Universelle OFF N° "),
         QStringLiteral(" -> Universelle Temporisées N° ")}};
    // The rows' data start at the reaction block's offset inside the image, and Lignes_riposte
    // derives one description per row from that start.
    const int debut = Decalage(a.riposte);
    const auto d = Lignes_riposte(debut, n);
    std::array<Ligne_universelles*, 3> lignes;
    for (int i = 0; i < 3; ++i) {
      lignes[i] = new Ligne_universelles(d[i], Chargement, panneau);
      lignes[i]->setToolTip(QString::fromUtf8(a.bulles[size_t(i)]));
      g->addWidget(lignes[i], 1 + i, 0, 1, 2);
    }
    // The three rows, parented to panneau, are grouped so the page can load them together through
    // Sect or Bat.
    triple = new Triple_universelles(lignes[0], lignes[1], lignes[2]);
    const QString prefixe = QString::fromUtf8(a.prefixe);
    // Every row gets the same hover prefix, the alarm's own name.
    for (Ligne_universelles* ligne : lignes)
      ligne->Decrit(
          survol, [prefixe] { return prefixe; }, panneau);
    Noms_flags nf{QStringLiteral("Combo_Cycle_Tel_") + r, QString::fromUtf8(a.fin),
                  QString::fromUtf8(a.buzzer), QString::fromUtf8(a.ext), QString::fromUtf8(a.int_)};
    nf.titre_sirenes = QStringLiteral(" Sirènes ");
    // The flags editor works on the Flags field of the same reaction block and binds through the
    // page's Liaisons, so l.Charge() loads it too.
    flags = new Editeur_flags_riposte(l, A_champ(a.riposte, riposte::Flags), nf);
    flags->Cycle->setToolTip(QStringLiteral(
        "Un cycle d'appel (4 numéros de téléphone du réseau public et 2 e-mails) est lancé sur le "
        "défaut : voir l'onglet \"Téléphone, IP\""));
    // Row 4 holds the call-cycle choice and the sirens; row 5 stays free for the mains delay
    // frame.
    g->addWidget(flags->Renvoi, 4, 0);
    g->addWidget(flags->Sirenes, 4, 1);
    survol.Decrit(panneau, QString(), panneau);
    return std::pair{panneau, g};
  };

  auto [secteur, gs] = cree_alarme(Alarme_secteur, Sect, Flags_sect);
  Secteur = secteur;
  auto* tempo = Cadre("Temporisation", " Temporisation ", Secteur);
  auto* t = new QHBoxLayout(tempo);
  t->addWidget(Legende("Temporisation : "));
  Val_manq_sect = Panneau_texte("Val_manq_sect", QStringLiteral("Délai autorisé en manque secteur "
                                                                "avant déclenchement des actions"));
  t->addWidget(Val_manq_sect);
  Reglage_sect_Scroll = Barre("Reglage_sect_Scroll", Qt::Horizontal,
                              QStringLiteral("Réglage du délai avant l'alarme manque secteur"));
  t->addWidget(Reglage_sect_Scroll);
  // The delay byte ranges from 0 to 255 and its text is Texte_heure_min of five times the value,
  // so 12 is shown as Texte_heure_min(60).
  const Adresse retard = A_champ(&Image_centrale::Retard_secteur);
  Lie_barre(
      l, Reglage_sect_Scroll, Val_manq_sect,
      {0, 255, [retard] { return int(*retard()); }, [retard](int v) { *retard() = uint8_t(v); },
       [](int v) { return Texte_heure_min(uint16_t(5 * v)); }});
  gs->addWidget(tempo, 5, 0, 1, 2);
  page->addWidget(Secteur, 0, 0);

  // The battery panel gets no delay row, so its grid is not used.
  auto [batterie, gb] = cree_alarme(Alarme_batterie, Bat, Flags_bat);
  Batterie = batterie;
  (void)gb;
  page->addWidget(Batterie, 0, 1);

  // Clock.
  Horloge = Panneau_page("Horloge", this);
  Colore_fond(Horloge, Fond_panneau);
  auto* h = new QGridLayout(Horloge);
  h->addWidget(Legende("Réglage de l'horloge de la centrale"), 0, 0, 1, 3);
  h->addWidget(Legende("-15s"), 1, 0);
  h->addWidget(Legende("0"), 1, 1, Qt::AlignCenter);
  h->addWidget(Legende("+15s"), 1, 2, Qt::AlignRight);
  Reglage_horl = Barre("Reglage_horl", Qt::Horizontal);
  h->addWidget(Reglage_horl, 2, 0, 1, 3);
  h->addWidget(Legende("Etalonnage horloge"), 3, 0);
  h->addWidget(Legende("tous les 4 jours :"), 4, 0);
  Etal_horl =
      Panneau_texte("Etal_horl", QStringLiteral("Etalonnage effectué tous les 4 jours (le 4, "
                                                "le 8, etc de chaque mois) à 00H00 et 30s"));
  h->addWidget(Etal_horl, 3, 1, 2, 1);
  // Only the low 5 bits of the calibration byte are read, matching the 0-31 bar. A write stores
  // the bar position as it is, so the byte's upper bits become zero.
  const Adresse horloge = A_champ(&Image_centrale::Calibrage_horloge);
  Lie_barre(l, Reglage_horl, Etal_horl,
            {0, 31, [horloge] { return *horloge() & 0x1F; },
             [horloge](int v) { *horloge() = uint8_t(v); }, Texte_horloge});
  chk_heureEte = Case("chk_heureEte", "Passage automatique heure d'été/heure d'hiver", Horloge);
  chk_heureEte->setToolTip(
      QStringLiteral("Passage à l'heure d'été : dernier dimanche de mars à 2h (+1h).\nPassage à "
                     "l'heure d'hiver : dernier dimanche d'octobre à 3h (-1h)."));
  // The box reads bit Bit_heure_ete inverted: a set bit means no automatic change, so the box is
  // ticked when the bit is clear.
  l.Ajoute_chargeur([this] {
    chk_heureEte->setChecked(!(Config_centrale.Options_centrale[0] & (1u << Bit_heure_ete)));
  });
  connect(chk_heureEte, &QCheckBox::clicked, this, &TForm_Inst_Sect_Bat::chk_heureEteClick);
  h->addWidget(chk_heureEte, 5, 0, 1, 3);
  survol.Decrit(Horloge, QString(), Horloge);
  page->addWidget(Horloge, 1, 0);

  page->addWidget(Cree_consommation(), 1, 1);
  survol.Decrit(this, QString());

  // Loading under the guard: Sect and Bat fill their rows, l.Charge() fills every binding
  // including both flags editors, and Puissances shows the power panels.
  Garde_chargement garde(Chargement);
  Sect->Charge();
  Bat->Charge();
  l.Charge();
  Puissances->Affiche();
}

// These four helpers were made with new and no parent, so the page deletes them; the widgets they
// refer to belong to their panels.
TForm_Inst_Sect_Bat::~TForm_Inst_Sect_Bat() {
  delete Sect;
  delete Bat;
  delete Flags_sect;
  delete Flags_bat;
}

QWidget* TForm_Inst_Sect_Bat::Cree_consommation() {
  Consommation = Panneau_page("Consommation", this);
  Colore_fond(Consommation, QColor(215, 225, 225));
  auto* c = new QGridLayout(Consommation);
  c->addWidget(Legende("Puissance électrique des sorties"), 0, 0, 1, 2);
  // The top of the bar stands for the most power.
  scroll_Conso = Barre("scroll_Conso", Qt::Vertical);
  // One Panneaux_valeur drives all power panels with the single bar; ajoute registers each panel
  // with its own read and write on a 2-byte entry.
  Puissances = new Panneaux_valeur(scroll_Conso, Chargement, this);
  const QString survol = QStringLiteral("Consommation électrique en Watts");
  auto ajoute = [&](QLabel* p, uint8_t* entree) {
    Colore_fond(p, Qt::white);
    p->setToolTip(survol);
    // The value is the entry in 10 W units and the text shows ten times that, so 150 reads
    // "1500W".
    Puissances->Ajoute(p, {0, Puissance_max, [entree] { return Lit_puissance(entree); },
                           [entree](int v) { Ecrit_puissance(entree, v); },
                           [](int v) { return Texte_puissance(10 * v); }, 0, true});
    Survol_page().Decrit(p, survol, Consommation);
  };

  const QString usage = QStringLiteral(
      "Puissances déclarées des sorties : elles servent à l'affichage des consommations dans "
      "l'onglet \"Statistiques\" de l'exploitation et sur le serveur Web");
  auto* zones = Cadre("Chauffages_Climatisations", "Chauffages / Climatisations", Consommation);
  zones->setToolTip(usage);
  auto* z = new QGridLayout(zones);
  z->addWidget(Legende("Chauffage"), 0, 1);
  z->addWidget(Legende("Climatisation"), 0, 2);
  for (int i = 0; i < 8; ++i) {
    // Each zone label is its number followed by its name from Noms_zones, counted from 1.
    lbl_Z[i] =
        Legende(QStringLiteral("Z%1 : ").arg(i + 1) + Libelle(Config_centrale.Noms_zones, i + 1),
                zones, QStringLiteral("lbl_Z%1").arg(i + 1));
    pnl_Conso_Ch[i] = Panneau_texte(QStringLiteral("pnl_Conso_Ch_Z%1").arg(i + 1));
    pnl_Conso_Cl[i] = Panneau_texte(QStringLiteral("pnl_Conso_Cl_Z%1").arg(i + 1));
    z->addWidget(lbl_Z[i], i + 1, 0);
    z->addWidget(pnl_Conso_Ch[i], i + 1, 1);
    z->addWidget(pnl_Conso_Cl[i], i + 1, 2);
  }
  // Entries lie 2 bytes apart: heating zone i sits at Puissances_chauffage + 2i. Cooling zones and
  // the four water heaters follow the same rule, 20 panels in all.
  for (int i = 0; i < 8; ++i) ajoute(pnl_Conso_Ch[i], Config_centrale.Puissances_chauffage + 2 * i);
  for (int i = 0; i < 8; ++i)
    ajoute(pnl_Conso_Cl[i], Config_centrale.Puissances_climatisation + 2 * i);
  auto* cumulus = Cadre("Cumulus", "Cumulus", Consommation);
  cumulus->setToolTip(usage);
  auto* e = new QGridLayout(cumulus);
  for (int i = 0; i < 4; ++i) {
    lbl_ECS[i] =
        Legende(QStringLiteral("%1 : ").arg(i + 1) + Libelle(Config_centrale.Noms_cumulus, i + 1),
                cumulus, QStringLiteral("lbl_ECS%1").arg(i + 1));
    pnl_Conso_ECS[i] = Panneau_texte(QStringLiteral("pnl_Conso_ECS%1").arg(i + 1));
    e->addWidget(lbl_ECS[i], i, 0);
    e->addWidget(pnl_Conso_ECS[i], i, 1);
    ajoute(pnl_Conso_ECS[i], Config_centrale.Puissances_cumulus + 2 * i);
  }
  auto* colonne = new QVBoxLayout;
  colonne->addWidget(zones);
  colonne->addWidget(cumulus);
  c->addLayout(colonne, 1, 0);
  c->addWidget(scroll_Conso, 1, 1);
  Survol_page().Decrit(Consommation, QString(), Consommation);
  return Consommation;
}

// Does nothing while the page loads. Otherwise it writes the inverse of the box into the
// summer-time option bit, since a set bit means no automatic change.
void TForm_Inst_Sect_Bat::chk_heureEteClick() {
  if (Chargement) return;
  Ecrit_bit8(!chk_heureEte->isChecked(), Bit_heure_ete + 1, Config_centrale.Options_centrale);
}
