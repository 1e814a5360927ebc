/*
 * Builds and runs the heating and cooling programming page: daily cycles of up to eight time
 * slots, and a weekly program giving each zone a cycle per day. Cycles 1 to 8 are 16-byte records
 * in Config_centrale.Cycles_jour whose slot modes and end times the user edits; cycles 9 to 11
 * show one fixed slot and store nothing. Slot ends go through Normalise_tranches, which gives the
 * corrected ends, the starts and how many slots show. Each zone's weekly program is a 4-byte
 * record in Config_centrale.Programme_hebdo holding one cycle number per day in a nibble, and
 * every change redraws the chart.
 */
#include "user_pages/Util_Prog_Ch.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "core/Config_centrale.h"
#include "core/Noms_points.h"
#include "kit/Controles_page.h"
#include "kit/Fenetre_principale.h"
#include "kit/Graphe_semaine.h"
#include "kit/Molette.h"
#include "user_pages/Cycle_jour.h"

TForm_Util_Prog_Ch* Form_Util_Prog_Ch = nullptr;

namespace {

// Used only to name the day combos, Select_lun to Select_dim.
const char* const Noms_jours[7] = {"lun", "mar", "mer", "jeu", "ven", "sam", "dim"};
const char* const Jours[7] = {
    "Lundi :", "Mardi :", "Mercredi :", "Jeudi :", "Vendredi :", "Samedi :", "Dimanche :"};

// Eleven entries, so a combo index from 0 to 10 is the cycle number minus one. Only the eleventh
// entry's text differs between callers.
QStringList Cycles(const char* onzieme) {
  QStringList l;
  for (int c = 1; c <= 8; ++c) l << QStringLiteral("Cycle %1").arg(c);
  l << QStringLiteral("Cycle 9 (absence)") << QStringLiteral("Cycle 10 (présence)")
    << QString::fromUtf8(onzieme);
  return l;
}

// Converts between QTime and the hour and minute pair the cycle helpers use; seconds are dropped.
QTime Temps(Heure_min t) { return QTime(t.h, t.m); }
Heure_min Heure(const QTime& t) { return {t.hour(), t.minute()}; }

}  // namespace

TForm_Util_Prog_Ch::TForm_Util_Prog_Ch(QWidget* parent)
    : TPage({17, "ID_HLP_UTIL_PROG_CH"}, Form_Util_Prog_Ch, parent) {
  setObjectName("Form_Util_Prog_Ch");
  setWindowTitle("Programmation Chauffage/Climatisation");
  Garde_chargement garde(Chargement);
  Survol& survol = Survol_page();
  // When bit 7 of Regulation_vanne[0] is set, zone 8 is left out of both the zone list and the
  // chart titles.
  const bool vanne = Config_centrale.Regulation_vanne[0] & 0x80;

  // Daily cycles.
  cyclejour = Panneau_page("cyclejour", this);
  auto* cj = new QVBoxLayout(cyclejour);
  auto* choix = new QHBoxLayout;
  choix->addWidget(Legende(" Cycle journalier :", cyclejour));
  Select_cycle_jour =
      Liste_deroulante("Select_cycle_jour", Cycles("cycle 11 (confort)"), cyclejour);
  Select_cycle_jour->setCurrentIndex(-1);
  Select_cycle_jour->setToolTip(
      "Sélection du N° de cycle journalier, les cyles précisent les états de régulation des "
      "zones sur 8 tranches horaires maximum par jour");
  connect(Select_cycle_jour, &QComboBox::activated, this,
          &TForm_Util_Prog_Ch::Select_cycle_jourClick);
  choix->addWidget(Select_cycle_jour);
  choix->addStretch();
  cj->addLayout(choix);
  auto* tranches = new QGridLayout;
  cj->addLayout(tranches);
  survol.Decrit(cyclejour, QString(), cyclejour);
  // Slots 1 to 7 get an editable end time; slot 8 always ends at 23:59 and only its start changes.
  for (int s = 0; s < 8; ++s) {
    const int n = s + 1;
    QGroupBox* boite =
        Cadre(QStringLiteral("T_%1").arg(n), QStringLiteral(" Tranche %1 ").arg(n), cyclejour);
    boite->setEnabled(false);
    auto* f = new QGridLayout(boite);
    f->addWidget(Legende("Début :", boite), 0, 0);
    T_debut[s] = Legende(QStringLiteral("00:00"), boite, QStringLiteral("T%1_debut").arg(n));
    T_debut[s]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    T_debut[s]->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    f->addWidget(T_debut[s], 0, 1);
    f->addWidget(Legende("Fin :", boite), 1, 0);
    if (s < 7) {
      auto* fin = Nomme(new QTimeEdit(boite), QStringLiteral("T%1_fin").arg(n));
      fin->setDisplayFormat(QStringLiteral("HH:mm"));
      // Without keyboard tracking, timeChanged comes when editing finishes rather than at each
      // typed digit, so the cycle is normalised once.
      fin->setKeyboardTracking(false);
      Protege_molette(fin);
      connect(fin, &QTimeEdit::timeChanged, this, &TForm_Util_Prog_Ch::T1_finChange);
      T_fin[s] = fin;
      f->addWidget(fin, 1, 1);
    } else {
      f->addWidget(Legende(QStringLiteral("23:59"), boite), 1, 1);
    }
    Modes_[s] = new QButtonGroup(this);
    const char* textes[3] = {"Absence", "Présence", "Confort"};
    const char* suffixes[3] = {"abs", "pre", "conf"};
    for (int mode = 0; mode < 3; ++mode) {
      QRadioButton* r = Radio(QStringLiteral("T%1_%2").arg(n).arg(QLatin1String(suffixes[mode])),
                              QString::fromUtf8(textes[mode]), boite);
      r->setProperty("Tag", s);
      // Button ids 0, 1 and 2 (Absence, Présence, Confort) are the mode values stored in the top
      // three bits of the slot's byte.
      Modes_[s]->addButton(r, mode);
      f->addWidget(r, 2 + mode, 0, 1, 2);
      connect(r, &QRadioButton::clicked, this, [this, s, mode] { T1_modeClick(s, mode); });
    }
    T_abs[s] = static_cast<QRadioButton*>(Modes_[s]->button(0));
    T_pre[s] = static_cast<QRadioButton*>(Modes_[s]->button(1));
    T_conf[s] = static_cast<QRadioButton*>(Modes_[s]->button(2));
    T[s] = boite;
    survol.Decrit(boite, QString(), cyclejour);
    // Four slots per row, so slot 6 (s = 5) sits in row 1, column 1.
    tranches->addWidget(boite, s / 4, s % 4);
    // A slot a cycle does not use keeps its room: the others stay put.
    Garde_place({boite});
  }

  // Weekly program.
  ProgHebd = Panneau_page("ProgHebd", this);
  auto* ph = new QGridLayout(ProgHebd);
  ph->addWidget(Legende(" Programme hebdomadaire ", ProgHebd), 0, 0, 1, 2);
  Select_zone_heb = Liste_deroulante("Select_zone_heb", {}, ProgHebd);
  // The list shows zones 1 to 7 or 1 to 8; the combo index is the zone number minus one and
  // doubles as the weekly record index.
  for (int z = 1; z <= (vanne ? 7 : 8); ++z)
    Select_zone_heb->addItem(QStringLiteral("Zone %1 : ").arg(z) +
                             Libelle(Config_centrale.Noms_zones, z));
  Select_zone_heb->setCurrentIndex(-1);
  Select_zone_heb->setToolTip(
      "Sélection de la zone chauffage/climatisation pour affectation d'un cycle journalier pour "
      "les 7 jours de la semaine");
  connect(Select_zone_heb, &QComboBox::activated, this, &TForm_Util_Prog_Ch::Select_zone_hebClick);
  ph->addWidget(Select_zone_heb, 1, 0, 1, 2);
  for (int d = 0; d < 7; ++d) {
    QComboBox* c = Liste_deroulante(QStringLiteral("Select_%1").arg(QLatin1String(Noms_jours[d])),
                                    Cycles("Cycle 11 (confort)"), ProgHebd);
    // Day combos stay disabled until a zone is chosen.
    c->setEnabled(false);
    // Each day combo passes its day, from 0 for Monday to 6 for Sunday.
    connect(c, &QComboBox::activated, this, [this, d](int i) { Select_lunClick(d, i); });
    Select_jour[d] = c;
    ph->addWidget(Legende(QString::fromUtf8(Jours[d]), ProgHebd), 2 + d, 0);
    ph->addWidget(c, 2 + d, 1);
  }
  Select_Sem = Liste_deroulante("Select_Sem", Cycles("Cycle 11 (confort)"), ProgHebd);
  Select_Sem->setCurrentIndex(-1);
  Select_Sem->setEnabled(false);
  Select_Sem->setToolTip("Affectation d'un cycle à toute la semaine ");
  connect(Select_Sem, &QComboBox::activated, this, &TForm_Util_Prog_Ch::Select_SemClick);
  ph->addWidget(Legende("Semaine :", ProgHebd), 9, 0);
  ph->addWidget(Select_Sem, 9, 1);
  auto* rac_temp = new Lien("Rac_Temp", "\"Temp. Chauff/Clim\"", ProgHebd);
  connect(rac_temp, &Lien::clicked, this, &TForm_Util_Prog_Ch::Rac_TempClick);
  ph->addWidget(rac_temp, 10, 0, 1, 2);
  survol.Decrit(ProgHebd, QString(), ProgHebd);

  // Chart.
  Graphe = new Graphe_semaine(Genre_graphe::Chauffage, this);
  QStringList noms, textes;
  for (int z = 1; z <= 8; ++z) {
    noms << QStringLiteral("Label_Z%1").arg(z);
    textes << QStringLiteral("Z%1 :").arg(z);
  }
  Graphe->Titres(noms, textes);
  Graphe->Decrit_titres(survol, [](int z) {
    return QStringLiteral("Zone Chauffage/Climatisation %1 [").arg(z) +
           Libelle(Config_centrale.Noms_zones, z) + u']';
  });
  if (vanne) Graphe->Titre(7)->hide();
  // Bars are computed from the whole configuration at each redraw.
  Graphe->Barres = [] { return Barres_chauffage(Config_centrale); };

  auto* page = new QVBoxLayout(Fond_defilant(this));
  auto* haut = new QHBoxLayout;
  haut->addWidget(cyclejour, 1);
  haut->addWidget(ProgHebd);
  page->addLayout(haut);
  page->addWidget(Graphe, 0, Qt::AlignLeft);
  page->addStretch();
  survol.Decrit(this, QString());
}

void TForm_Util_Prog_Ch::Affiche_prog_hebdo_chauffage() { Graphe->Redessine(); }

void TForm_Util_Prog_Ch::Select_cycle_jourClick(int i) {
  // Index 0 to 10 is cycle 1 to 11. The guard covers the whole load, so no change handler writes
  // while the slots are being shown.
  if (i < 0 || i > 10) return;
  Garde_chargement g(Chargement);
  for (QGroupBox* b : T) b->setEnabled(true);
  Cycle_choisi = i;
  if (i < 8) {
    // Each stored cycle takes 16 bytes, so cycle 3 (i = 2) starts at byte 32.
    Fiche_cycle = Config_centrale.Cycles_jour + 16 * i;
    for (int s = 0; s < 8; ++s) {
      if (s < 7) {
        T_fin[s]->setEnabled(true);
        T_fin[s]->setTime(Temps(Fin_tranche_stockee(Fiche_cycle, s)));
      }
      for (QAbstractButton* b : Modes_[s]->buttons()) b->setEnabled(true);
      // The mode is the top three bits of byte 2s. A value from 3 to 7 has no button, so all three
      // are unchecked, which an exclusive group allows only while exclusivity is briefly off.
      const int mode = Fiche_cycle[2 * s] >> 5;
      if (QAbstractButton* b = Modes_[s]->button(mode)) {
        b->setChecked(true);
      } else {
        Modes_[s]->setExclusive(false);
        for (QAbstractButton* b : Modes_[s]->buttons()) b->setChecked(false);
        Modes_[s]->setExclusive(true);
      }
    }
  } else {
    // Cycles 9, 10 and 11 show slot 1 in mode i - 8 (Absence, Présence or Confort), ending at
    // Fin_de_journee, with its end and mode locked.
    Modes_[0]->button(i - 8)->setChecked(true);
    T_fin[0]->setEnabled(false);
    for (QAbstractButton* b : Modes_[0]->buttons()) b->setEnabled(false);
    T_fin[0]->setTime(Temps(Fin_de_journee));
  }
  // What is shown is brought in order; nothing is stored until the user
  // changes a slot.
  Enregistre_cycle_jour(false);
}

// Reads the seven editable ends and lets Normalise_tranches correct them. It then shows the
// corrected ends and shows slots 2 to 8 only below t.visibles, with their starts; slot 1 is always
// shown.
void TForm_Util_Prog_Ch::Enregistre_cycle_jour(bool ecrit) {
  std::array<Heure_min, 7> fins;
  for (int s = 0; s < 7; ++s) fins[s] = Heure(T_fin[s]->time());
  const Tranches_jour t = Normalise_tranches(fins);
  {
    // Corrected ends are set under the guard so that T1_finChange does not run again from inside.
    Garde_chargement g(Chargement);
    for (int s = 0; s < 7; ++s)
      if (t.fins[s] != fins[s]) T_fin[s]->setTime(Temps(t.fins[s]));
  }
  for (int s = 1; s < 8; ++s) {
    T[s]->setVisible(s < t.visibles);
    if (s < t.visibles) T_debut[s]->setText(Temps(t.debuts[s]).toString(QStringLiteral("HH:mm")));
  }
  // Only stored cycles 1 to 8 are written, and only when ecrit is set.
  if (ecrit && Cycle_choisi < 8 && Fiche_cycle) Ecrit_tranches(Fiche_cycle, t);
  Affiche_prog_hebdo_chauffage();
}

void TForm_Util_Prog_Ch::T1_finChange() {
  // Ignores end changes made while loading or normalising.
  if (Chargement) return;
  Enregistre_cycle_jour();
}

void TForm_Util_Prog_Ch::T1_modeClick(int s, int mode) {
  // Acts only for stored cycles and slots 0 to 7.
  if (Chargement || Cycle_choisi >= 8 || !Fiche_cycle || s < 0 || s > 7) return;
  // Keeps the low five bits and puts the mode in the top three: slot 4 (s = 3) in Confort sets
  // byte 6 to (byte & 0x1F) | 0x40.
  Fiche_cycle[2 * s] = uint8_t((Fiche_cycle[2 * s] & 0x1F) | mode << 5);
  Affiche_prog_hebdo_chauffage();
}

void TForm_Util_Prog_Ch::Select_zone_hebClick(int z) {
  if (z < 0 || z >= Select_zone_heb->count()) return;
  // Each zone has a 4-byte weekly record, so zone 3 (z = 2) starts at byte 8.
  Fiche_zone = Config_centrale.Programme_hebdo + 4 * z;
  {
    Garde_chargement g(Chargement);
    for (int d = 0; d < 7; ++d) {
      // Monday and Tuesday share byte 0, Wednesday and Thursday byte 1, and so on, with even days
      // in the low nibble and odd days in the high one; Sunday (d = 6) is the low nibble of byte
      // 3. A stored value above 10 shows no choice.
      const uint8_t o = Fiche_zone[d / 2];
      const int n = d % 2 ? o >> 4 : o & 0x0F;
      Select_jour[d]->setCurrentIndex(n <= 10 ? n : -1);
      Select_jour[d]->setEnabled(true);
    }
    Select_Sem->setEnabled(true);
  }
  Affiche_prog_hebdo_chauffage();
}

void TForm_Util_Prog_Ch::Select_lunClick(int d, int i) {
  // There is no loading check here; it runs on user choices and from Select_SemClick.
  if (!Fiche_zone || d < 0 || d > 6 || i < 0 || i > 10) return;
  uint8_t& o = Fiche_zone[d / 2];
  // Example: Tuesday (d = 1) set to cycle 10 (i = 9) puts 9 in the high nibble of byte 0.
  o = d % 2 ? uint8_t((o & 0x0F) | i << 4) : uint8_t((o & 0xF0) | i);
  Affiche_prog_hebdo_chauffage();
}

void TForm_Util_Prog_Ch::Select_SemClick(int i) {
  // Writes the same cycle into all seven days through Select_lunClick and updates each day combo
  // on the way.
  if (!Fiche_zone || i < 0 || i > 10) return;
  for (int d = 0; d < 7; ++d) {
    Select_jour[d]->setCurrentIndex(i);
    Select_lunClick(d, i);
  }
  Affiche_prog_hebdo_chauffage();
}

void TForm_Util_Prog_Ch::Rac_TempClick() { Va_menu_utilisation(1); }
