/*
 * Builds the page that edits the 16 surveillance programs of Config_centrale, each a 7-byte
 * record, and draws their week chart. Choosing a program in ComboBox1 points Fiche at its record,
 * reloads the controls bound through Liaisons_ and sets the three state boxes of each group from
 * bytes 5 and 6. Until then the days, time slot and group frames stay disabled. The group handlers
 * keep the two masks exclusive and redraw the chart, whose bars come from Barres_surveillance for
 * the programs chosen for display. Every handler returns at once while Chargement is set, and
 * Garde_chargement surrounds each fill of the controls.
 */
#include "user_pages/Util_Prog_Surv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "core/Config_centrale.h"
#include "core/Noms_points.h"
#include "kit/Cases_programmes.h"
#include "kit/Controles_page.h"
#include "kit/Graphe_semaine.h"
#include "kit/Liaisons_controles.h"

TForm_Util_Prog_Surv* Form_Util_Prog_Surv = nullptr;

namespace {

constexpr int Taille_fiche = 7;

// Program p is 1-based: program 1 starts at byte 0 and program 16 at 7 × 15 = 105.
uint8_t* Fiche_programme(int p) {
  return Config_centrale.Programmes_surveillance + Taille_fiche * (p - 1);
}

QString Nom_groupe(int g) { return Libelle(Config_centrale.Noms_groupes, g); }

}  // namespace

TForm_Util_Prog_Surv::TForm_Util_Prog_Surv(QWidget* parent)
    : TPage({18, "ID_HLP_UTIL_PROG_SURV"}, Form_Util_Prog_Surv, parent) {
  setObjectName("Form_Util_Prog_Surv");
  setWindowTitle("Programmation des mises En/Hors surveillance");
  Garde_chargement garde(Chargement);
  Survol& survol = Survol_page();
  Liaisons_ = new Liaisons(Chargement, this);
  Liaisons& l = *Liaisons_;
  // Given to every bound control, so that any write to the record is followed by a redraw of the
  // chart.
  auto redessine = [this] { Affiche_prog_hebdo_surv(); };

  // Settings of the selected program.
  Panel2 = Panneau_page("Panel2", this);
  auto* reglages = new QGridLayout(Panel2);
  Prog = Cree_controles_programme(
      "ComboBox1", l, Fiche, redessine,
      [this] {
        // A checked Fin_tranche disables the slot end; ComboBox1Click applies the same rule on
        // load from bit 7 of byte 2.
        Prog.to_time_aux->setEnabled(!Prog.Fin_tranche->isChecked());
        Affiche_prog_hebdo_surv();
      },
      Panel2);
  connect(Prog.choix, &QComboBox::activated, this, &TForm_Util_Prog_Surv::ComboBox1Click);
  Prog.from_time_aux->setToolTip(
      "Heure de début de tranche incluse. En début de tranche les états de surveillance des "
      "groupes modifiés sont mémorisés afin d'être restitués en fin de tranche horaire (sauf "
      "modification manuelle de l'état de surveillance).");
  Prog.to_time_aux->setToolTip(
      "Heure de fin de tranche non incluse. Par exemple si le champ indique 10H31, la fin de ce "
      "programme sera 10H30. En fin de tranche horaire, les groupes retrouvent leurs états de "
      "début de tranche sauf en cas de changement d'état de surveillance manuel.");
  Prog.Fin_tranche->setToolTip(
      "Cocher pour que les auxiliaires ne soient pas traitées en fin de tranche");
  reglages->addLayout(Prog.ligne_choix, 0, 0, 1, 2);
  reglages->addWidget(Prog.Jours, 1, 0);
  reglages->addWidget(Prog.Tranche_horaire, 1, 1);

  Etat_Groupes = Cadre("Etat_Groupes", " Etat des groupes  ", Panel2);
  auto* eg = new QGridLayout(Etat_Groupes);
  eg->addWidget(Legende("Inchangé :", Etat_Groupes), 1, 0);
  eg->addWidget(Legende("Hors surveillance :", Etat_Groupes), 2, 0);
  eg->addWidget(Legende("En surveillance :", Etat_Groupes), 3, 0);
  for (int g = 0; g < 8; ++g) {
    const int n = g + 1;
    eg->addWidget(Legende(QStringLiteral("%1").arg(n), Etat_Groupes), 0, 1 + g, Qt::AlignHCenter);
    // Makes box nom+n, for example Inch_3 for g = 2, tagged with the 1-based n. Its click calls
    // the member handler with the 0-based g. The hover text is built each time it is shown, so a
    // renamed group appears under its new name.
    auto boite = [&](const char* nom, const char* survol_texte, auto handler) {
      QCheckBox* b =
          Case(QStringLiteral("%1%2").arg(QLatin1String(nom)).arg(n), QString(), Etat_Groupes);
      b->setProperty("Tag", n);
      connect(b, &QCheckBox::clicked, this, [this, g, handler] { (this->*handler)(g); });
      survol.Decrit(
          b,
          [n, survol_texte] {
            return QString::fromUtf8(survol_texte) + QString::number(n) + QStringLiteral(" [") +
                   Nom_groupe(n) + u']';
          },
          Panel2);
      return b;
    };
    Inch[g] = boite("Inch_", "Etat inchangé sur groupe ", &TForm_Util_Prog_Surv::inch_G1Click);
    Hors[g] =
        boite("Hors_", "Mise HORS surveillance du groupe ", &TForm_Util_Prog_Surv::Hors_G1Click);
    En[g] = boite("En_", "Mise EN surveillance du groupe ", &TForm_Util_Prog_Surv::En_G1Click);
    eg->addWidget(Inch[g], 1, 1 + g);
    eg->addWidget(Hors[g], 2, 1 + g);
    eg->addWidget(En[g], 3, 1 + g);
  }
  reglages->addWidget(Etat_Groupes, 2, 0, 1, 2);
  // These frames stay disabled until ComboBox1Click enables them, because their handlers do
  // nothing while Fiche is null.
  for (QWidget* w : {static_cast<QWidget*>(Prog.Jours), static_cast<QWidget*>(Prog.Tranche_horaire),
                     static_cast<QWidget*>(Etat_Groupes)}) {
    w->setEnabled(false);
    survol.Decrit(w, QString(), Panel2);
  }
  survol.Decrit(Panel2, QString(), Panel2);

  // Programs in use and programs shown.
  Programmes =
      Cree_panneau_programmes("Panel1", Fiche_programme, Chargement, survol, redessine, this);
  Programmes.colonne->addStretch();

  Graphe = new Graphe_semaine(Genre_graphe::Surveillance, this);
  QStringList noms, textes;
  for (int g = 1; g <= 8; ++g) {
    noms << QStringLiteral("Titre_Gr_%1").arg(g);
    textes << QStringLiteral("Gr.%1 :").arg(g);
  }
  Graphe->Titres(noms, textes);
  Graphe->Decrit_titres(
      survol, [](int g) { return QStringLiteral("Groupe %1 [").arg(g) + Nom_groupe(g) + u']'; });
  // The bars are recomputed from the whole configuration at every redraw, for the programs
  // selected in the display panel.
  Graphe->Barres = [this] {
    return Barres_surveillance(Config_centrale, Programmes.affichage->Affichage());
  };

  auto* page = new QVBoxLayout(Fond_defilant(this));
  auto* haut = new QHBoxLayout;
  haut->addWidget(Panel2);
  haut->addWidget(Programmes.panneau);
  haut->addStretch();
  page->addLayout(haut);
  page->addWidget(Graphe, 0, Qt::AlignLeft);
  page->addStretch();
  survol.Decrit(this, QString());

  Programmes.utilises->Charge();
}

void TForm_Util_Prog_Surv::Affiche_prog_hebdo_surv() { Graphe->Redessine(); }

void TForm_Util_Prog_Surv::ComboBox1Click(int index) {
  // Only indices 0-15 map to records. The -1 of an empty selection, or any larger index, returns
  // without touching Fiche.
  if (index < 0 || index > 15) return;
  {
    Garde_chargement g(Chargement);
    Prog.Tranche_horaire->setEnabled(true);
    Prog.Jours->setEnabled(true);
    Etat_Groupes->setEnabled(true);
    Fiche = Fiche_programme(index + 1);
    Liaisons_->Charge();
    // Bit 7 of byte 2 is the Fin_tranche bit. When it is set, the slot end cannot be edited.
    Prog.to_time_aux->setEnabled(!(Fiche[2] & 0x80));
    // Byte 5 is the out-of-surveillance mask and byte 6 the in-surveillance mask, with bit gr for
    // group gr + 1; out wins when both bits are set. Example: byte 5 = 0x04 and byte 6 = 0x05 give
    // group 1 state 2 (in), group 2 state 0 (unchanged) and group 3 state 1 (out).
    for (int gr = 0; gr < 8; ++gr)
      Coche_etat_groupe((Fiche[5] >> gr) & 1 ? 1 : (Fiche[6] >> gr) & 1 ? 2 : 0, gr);
  }
  Affiche_prog_hebdo_surv();
}

// Checks exactly one of the group's three boxes, so they behave as a radio group that can be
// driven from the record.
void TForm_Util_Prog_Surv::Coche_etat_groupe(int etat, int g) {
  Garde_chargement garde(Chargement);
  Inch[g]->setChecked(etat == 0);
  Hors[g]->setChecked(etat == 1);
  En[g]->setChecked(etat == 2);
}

// Checking sets the group's bit in byte 5; unchecking clears it and falls back to unchanged. The
// bit in byte 6 is cleared in both cases, so a group is never in both masks.
void TForm_Util_Prog_Surv::Hors_G1Click(int g) {
  if (Chargement || !Fiche) return;
  const uint8_t b = uint8_t(1 << g);
  int etat = 0;
  if (Hors[g]->isChecked()) {
    Fiche[5] |= b;
    etat = 1;
  } else {
    Fiche[5] &= uint8_t(~b);
  }
  Fiche[6] &= uint8_t(~b);
  Coche_etat_groupe(etat, g);
  Affiche_prog_hebdo_surv();
}

// Mirror of Hors_G1Click: the bit in byte 5 is always cleared, and the bit in byte 6 follows the
// box.
void TForm_Util_Prog_Surv::En_G1Click(int g) {
  if (Chargement || !Fiche) return;
  const uint8_t b = uint8_t(1 << g);
  int etat = 0;
  Fiche[5] &= uint8_t(~b);
  if (En[g]->isChecked()) {
    Fiche[6] |= b;
    etat = 2;
  } else {
    Fiche[6] &= uint8_t(~b);
  }
  Coche_etat_groupe(etat, g);
  Affiche_prog_hebdo_surv();
}

// Only a box that has just been checked clears both masks. Clicking it off changes no byte, but
// the chart is still redrawn.
void TForm_Util_Prog_Surv::inch_G1Click(int g) {
  if (Chargement || !Fiche) return;
  if (Inch[g]->isChecked()) {
    const uint8_t b = uint8_t(1 << g);
    Fiche[5] &= uint8_t(~b);
    Fiche[6] &= uint8_t(~b);
    Coche_etat_groupe(0, g);
  }
  Affiche_prog_hebdo_surv();
}
