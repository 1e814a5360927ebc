/*
 * Builds the widgets of the weekly program pages: a group of day boxes, a group of 16 "used" boxes
 * that write bit 7 of byte 0 of each program's record, a chooser of 16 display buttons plus
 * "Tous", and the program combo with its days and time slot bound through a Liaisons. Records are
 * reached through a callback `fiche(p)` that may return null, and each read and write checks for
 * that. Writes happen only while the loading flag is clear, and each one is followed by the
 * optional apres_changement callback. Cree_panneau_programmes stacks the two groups in one panel
 * and gives both the same callback.
 */
#include "kit/Cases_programmes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "kit/Controles_page.h"
#include "kit/Liaisons_controles.h"
#include "kit/Page.h"

QGroupBox* Cadre_jours(std::array<QCheckBox*, 7>& jours, QWidget* parent) {
  // `noms` are the object names and `textes` the captions; index 0 is Monday and index 6 is
  // Sunday, giving Tags 1-7.
  static const char* const noms[7] = {"Lun", "Mar", "Mer", "Jeu", "Ven", "Sam", "Dim"};
  static const char* const textes[7] = {"Lundi",    "Mardi",  "Mercredi", "Jeudi",
                                        "Vendredi", "Samedi", "Dimanche"};
  QGroupBox* cadre = Cadre(QStringLiteral("Jours"), QStringLiteral(" Jours "), parent);
  auto* l = new QVBoxLayout(cadre);
  for (int d = 0; d < 7; ++d) {
    jours[d] = Case(QString::fromLatin1(noms[d]), QString::fromUtf8(textes[d]), cadre);
    jours[d]->setProperty("Tag", d + 1);
    l->addWidget(jours[d]);
  }
  return cadre;
}

QString Bulle_programmes_utilises() {
  return QStringLiteral(
      "Ne pas oublier de valider (autoriser son traitement) le programme sélectionné. Les 16 "
      "programmes peuvent être validés ou invalidés en même temps :\n"
      "- par les commandes du calendrier,\n"
      "- par les scénarios domotiques,\n"
      "- par l'onglet validité de la fenêtre d'exploitation.");
}

Cases_programmes::Cases_programmes(std::function<uint8_t*(int)> fiche,
                                   Drapeau_chargement& chargement, QWidget* parent)
    : QGroupBox(QStringLiteral(" Programmes utilisés "), parent),
      fiche_(std::move(fiche)),
      chargement_(chargement) {
  auto* g = new QGridLayout(this);
  // Four rows of four: program p sits at row (p-1)/4, column (p-1)%4, so p = 6 lands at row 1,
  // column 1; Prog_Tout takes row 4 underneath.
  for (int p = 1; p <= 16; ++p) {
    QCheckBox* c =
        Case(QStringLiteral("OK_pas_%1").arg(p), QStringLiteral("Prog. %1").arg(p), this);
    c->setProperty("Tag", p);
    OK_pas_[p - 1] = c;
    g->addWidget(c, (p - 1) / 4, (p - 1) % 4);
    // `p` is captured by value, so each box's handler knows its own program number.
    connect(c, &QCheckBox::clicked, this, [this, p] { OK_pas_1Click(p); });
  }
  Prog_Tout = Case(QStringLiteral("Prog_Tout"), QStringLiteral("Tous"), this);
  Prog_Tout->setToolTip(QStringLiteral("Activer/Désactiver tous les programmes"));
  g->addWidget(Prog_Tout, 4, 0, 1, 4);
  connect(Prog_Tout, &QCheckBox::clicked, this, &Cases_programmes::Prog_ToutClick);
}

void Cases_programmes::Charge() {
  Garde_chargement g(chargement_);
  for (int p = 1; p <= 16; ++p)
    if (const uint8_t* f = fiche_(p)) OK_pas_[p - 1]->setChecked(f[0] & 0x80);
  // Prog_Tout is not derived from the boxes: it starts unticked even when all 16 bits are set.
  Prog_Tout->setChecked(false);
}

void Cases_programmes::OK_pas_1Click(int p) {
  uint8_t* f = fiche_(p);
  // Returns without writing when the page is loading or the program has no record.
  if (chargement_ || !f) return;
  const bool coche = OK_pas_[p - 1]->isChecked();
  // Only bit 7 changes; the day bits 0-6 that share this byte keep their values.
  f[0] = coche ? uint8_t(f[0] | 0x80) : uint8_t(f[0] & 0x7F);
  if (!coche) {
    // Unticked under the guard, so the change counts as a load.
    Garde_chargement g(chargement_);
    Prog_Tout->setChecked(false);
  }
  // Runs once per box written, so a Prog_Tout click can trigger it up to 16 times.
  if (apres_changement) apres_changement();
}

void Cases_programmes::Prog_ToutClick() {
  if (chargement_) return;
  // setChecked does not emit clicked, so each box's handler is called directly to write its bit;
  // with `tout` false, each call also unticks Prog_Tout. The final setChecked leaves Prog_Tout
  // matching the click.
  const bool tout = Prog_Tout->isChecked();
  for (int p = 1; p <= 16; ++p) {
    OK_pas_[p - 1]->setChecked(tout);
    OK_pas_1Click(p);
  }
  Prog_Tout->setChecked(tout);
}

Choix_affichage::Choix_affichage(Drapeau_chargement& chargement, QWidget* parent)
    : QGroupBox(QStringLiteral(" Affichage "), parent), chargement_(chargement) {
  auto* g = new QGridLayout(this);
  // Exclusive group; button ids 1-16 are the programs and 0 is "Tous", the same numbers as the
  // Tags.
  auto* groupe = new QButtonGroup(this);
  for (int p = 1; p <= 16; ++p) {
    QRadioButton* r = Radio(QStringLiteral("Aff_Pas_%1").arg(p), QString::number(p), this);
    r->setProperty("Tag", p);
    Aff_Pas_[p - 1] = r;
    groupe->addButton(r, p);
    // Two rows of eight: p = 9 lands at row 1, column 0; "Tous" spans both rows in column 8.
    g->addWidget(r, (p - 1) / 8, (p - 1) % 8);
  }
  Aff_Pas_Tous = Radio(QStringLiteral("Aff_Pas_Tous"), QStringLiteral("Tous"), this);
  Aff_Pas_Tous->setProperty("Tag", 0);
  groupe->addButton(Aff_Pas_Tous, 0);
  g->addWidget(Aff_Pas_Tous, 0, 8, 2, 1);
  // "Tous" starts checked, so Affichage() returns 0 until the user picks a program.
  Aff_Pas_Tous->setChecked(true);
  connect(groupe, &QButtonGroup::buttonClicked, this, [this] {
    // Nothing is stored; a click only runs the callback.
    if (!chargement_ && apres_changement) apres_changement();
  });
}

// Returns the first checked program button, or 0 when "Tous" is the checked one.
int Choix_affichage::Affichage() const {
  for (int p = 1; p <= 16; ++p)
    if (Aff_Pas_[p - 1]->isChecked()) return p;
  return 0;
}

void Choix_affichage::Decrit(Survol& survol, QFrame* panneau) {
  for (int p = 1; p <= 16; ++p)
    survol.Decrit(Aff_Pas_[p - 1], QStringLiteral("Affichage du programme %1 uniquement").arg(p),
                  panneau);
  survol.Decrit(Aff_Pas_Tous, QStringLiteral("Affichage de tous les programmes "), panneau);
}

Controles_programme Cree_controles_programme(const QString& nom, Liaisons& l, uint8_t* const& fiche,
                                             std::function<void()> apres,
                                             std::function<void()> apres_fin_tranche,
                                             QWidget* parent) {
  Controles_programme c;
  // Items "1" to "16" with no current item, so no program is chosen until the caller sets one.
  c.choix = Liste_deroulante(nom, {}, parent);
  for (int p = 1; p <= 16; ++p) c.choix->addItem(QString::number(p));
  c.choix->setCurrentIndex(-1);
  c.choix->setToolTip(QStringLiteral("Sélectionner le programme à visualiser ou à programmer"));
  c.ligne_choix = new QHBoxLayout;
  c.ligne_choix->addWidget(Legende(QStringLiteral("Programme :"), parent));
  c.ligne_choix->addWidget(c.choix);
  c.ligne_choix->addStretch();

  c.Jours = Cadre_jours(c.jour, parent);
  // The seven day boxes are bound as a mask over byte 0; the callback ignores its int argument and
  // runs `apres`.
  l.Masque({c.jour.begin(), c.jour.end()}, A_fiche(fiche, 0), 8, [apres](int) { apres(); });

  c.Tranche_horaire =
      Cadre(QStringLiteral("Tranche_horaire"), QStringLiteral(" Tranche horaire "), parent);
  c.tranche = new QFormLayout(c.Tranche_horaire);
  c.from_time_aux = Nomme(new QTimeEdit(c.Tranche_horaire), QStringLiteral("from_time_aux"));
  c.to_time_aux = Nomme(new QTimeEdit(c.Tranche_horaire), QStringLiteral("to_time_aux"));
  // The start hour and minute are bytes 1 and 2, the end hour and minute bytes 3 and 4.
  l.Heure(c.from_time_aux, A_fiche(fiche, 1), A_fiche(fiche, 2), apres);
  l.Heure(c.to_time_aux, A_fiche(fiche, 3), A_fiche(fiche, 4), apres);
  c.tranche->addRow(QStringLiteral("Début :"), c.from_time_aux);
  c.tranche->addRow(QStringLiteral("Fin :"), c.to_time_aux);
  if (apres_fin_tranche) {
    c.Fin_tranche = Case(QStringLiteral("Fin_tranche"),
                         QStringLiteral("Non traitement en fin de tranche : "), c.Tranche_horaire);
    Texte_a_gauche(c.Fin_tranche);
    // Bit 7 of byte 2 shares its byte with the start minute.
    l.Bit(c.Fin_tranche, A_fiche(fiche, 2), 7, apres_fin_tranche);
    c.tranche->addRow(c.Fin_tranche);
  }
  return c;
}

Panneau_programmes Cree_panneau_programmes(const QString& nom, std::function<uint8_t*(int)> fiche,
                                           Drapeau_chargement& chargement, Survol& survol,
                                           std::function<void()> apres, QWidget* parent) {
  Panneau_programmes r;
  r.panneau = Panneau_page(nom, parent);
  r.panneau->setToolTip(Bulle_programmes_utilises());
  r.colonne = new QVBoxLayout(r.panneau);
  r.utilises = new Cases_programmes(std::move(fiche), chargement, r.panneau);
  // The same callback goes to both groups, so a used-bit change and a display change trigger the
  // same redraw.
  r.utilises->apres_changement = apres;
  r.colonne->addWidget(r.utilises);
  r.affichage = new Choix_affichage(chargement, r.panneau);
  r.affichage->apres_changement = apres;
  r.affichage->Decrit(survol, r.panneau);
  r.colonne->addWidget(r.affichage);
  survol.Decrit(r.panneau, QString(), r.panneau);
  return r;
}
