/*
 * Edits the 16 dated commands, each a 13-byte record in Config_centrale.Calendrier. Picking a
 * number in the list points Fiche at that record, fills the date and time pickers from it and
 * reloads every bound control. Until then Fiche is null and the editing panels stay disabled. The
 * checkboxes, radio buttons, scenario list, user boxes and program triples are bound to bytes and
 * bits of the record. The date and time handlers write bytes 0-4 themselves and keep the flag bits
 * that share those bytes.
 */
#include "user_pages/Util_Calend.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "core/Config_centrale.h"
#include "kit/Cases_utilisateurs.h"
#include "kit/Controles_page.h"
#include "kit/Liaisons_controles.h"
#include "kit/Liste_scenarios.h"
#include "kit/Molette.h"
#include "kit/Triples_programmes.h"

TForm_Util_Calend* Form_Util_Calend = nullptr;

namespace {

// Bytes used here: 0-2 for the date, 3-4 for the time, bits 7-6 of byte 4 for the season mode,
// byte 5 for the used bit and more, byte 6 for the program triples, and byte 7 onward for the user
// boxes.
constexpr int Taille_fiche = 13;
constexpr int Nb_commandes = 16;
// The year is stored as year - 2000 in one byte.
const QDate Date_min(2000, 1, 1);
// This is 2000 plus 255, the largest value one byte can hold.
const QDate Date_max(2255, 12, 31);

// Commands are numbered from 1: command 1 is at offset 0 and command 16 at 13 × 15 = 195.
uint8_t* Fiche_commande(int c) { return Config_centrale.Calendrier + Taille_fiche * (c - 1); }

}  // namespace

// The high bits of these bytes are flags, so they are masked off. Example: bytes 24, 0x43, 0x0F,
// 12, 30 give 15/03/2024 12:30, where the 0x40 in 0x43 is the year flag. A month or day of 0 gives
// an invalid QDate, and then the outputs are left unchanged.
bool Date_commande_stockee(const uint8_t* f, QDate* date, QTime* heure) {
  const QDate d(2000 + f[0], f[1] & 0x0F, f[2] & 0x3F);
  const QTime h(f[3] & 0x3F, f[4] & 0x3F, 0);
  if (!d.isValid() || !h.isValid()) return false;
  *date = d;
  *heure = h;
  return true;
}

TForm_Util_Calend::TForm_Util_Calend(QWidget* parent)
    : TPage({12, "ID_HLP_UTIL_CALEND"}, Form_Util_Calend, parent) {
  setObjectName("Form_Util_Calend");
  setWindowTitle(QStringLiteral("Programmation des actions dans le calendrier"));
  Garde_chargement garde(Chargement);
  Liaisons_ = new Liaisons(Chargement, this);
  Survol& survol = Survol_page();

  Panel1 = Panneau_page("Panel1", this);
  auto* choix = new QHBoxLayout(Panel1);
  Select_commande = Liste_deroulante("Select_commande", {}, Panel1);
  for (int c = 1; c <= Nb_commandes; ++c) Select_commande->addItem(QString::number(c));
  // No command is selected at first: Fiche stays null and the panels below stay disabled until the
  // user picks one.
  Select_commande->setCurrentIndex(-1);
  Select_commande->setToolTip(
      QStringLiteral("Sélectionner la commande dans le calendrier à visualiser ou à programmer"));
  // activated fires on every user choice, even when the same number is picked again, which reloads
  // that record. setCurrentIndex does not fire it.
  connect(Select_commande, &QComboBox::activated, this, &TForm_Util_Calend::Select_commandeClick);
  Valid_commande = Case("Valid_commande", QStringLiteral("Utilisée :"), Panel1);
  Texte_a_gauche(Valid_commande);
  Valid_commande->setToolTip(
      QStringLiteral("Ne pas oublier de valider (autoriser son traitement) la commande dans le "
                     "calendrier sélectionnée. "));
  // This is bit 7 of byte 5. The scenario list and the user boxes are bound to the same byte.
  Liaisons_->Bit(Valid_commande, A_fiche(Fiche, 5), 7);
  choix->addWidget(Legende(QStringLiteral("Commande :"), Panel1));
  choix->addWidget(Select_commande);
  choix->addWidget(Valid_commande);
  choix->addStretch();
  Rac_Ctrl_Acces = new Lien("Rac_Ctrl_Acces", QStringLiteral("\"Contrôle d'accès\""), Panel1);
  connect(Rac_Ctrl_Acces, &Lien::clicked, this, &TForm_Util_Calend::Rac_Ctrl_AccesClick);
  choix->addWidget(Rac_Ctrl_Acces);
  survol.Decrit(Panel1, QString(), Panel1);

  Date_Heure_commande = Cree_date_heure();
  Actions_cal = Cree_actions();
  for (QWidget* w :
       {static_cast<QWidget*>(Valid_commande), static_cast<QWidget*>(Date_Heure_commande),
        static_cast<QWidget*>(Actions_cal)})
    w->setEnabled(false);

  auto* page = new QVBoxLayout(Fond_defilant(this));
  page->addWidget(Panel1);
  page->addWidget(Date_Heure_commande);
  page->addWidget(Actions_cal);
  page->addStretch();
  survol.Decrit(this, QString());
}

QFrame* TForm_Util_Calend::Cree_date_heure() {
  QFrame* p = Panneau_page("Date_Heure_commande", this);
  auto* g = new QGridLayout(p);
  g->addWidget(Legende(QStringLiteral(" Date et heure des actions "), p), 0, 0, 1, 4);
  Date_commande = Nomme(new QDateEdit(p), "Date_commande");
  Date_commande->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  Date_commande->setCalendarPopup(true);
  Date_commande->setDateRange(Date_min, Date_max);
  Date_commande->setKeyboardTracking(false);
  Protege_molette(Date_commande);
  connect(Date_commande, &QDateEdit::dateChanged, this, &TForm_Util_Calend::Date_commandeChange);
  Heure_commande = Nomme(new QTimeEdit(p), "Heure_commande");
  Heure_commande->setDisplayFormat(QStringLiteral("HH:mm"));
  Heure_commande->setKeyboardTracking(false);
  Protege_molette(Heure_commande);
  connect(Heure_commande, &QTimeEdit::timeChanged, this, &TForm_Util_Calend::Heure_commandeChange);
  g->addWidget(Legende(QStringLiteral("Date :"), p), 1, 0);
  g->addWidget(Date_commande, 1, 1);
  g->addWidget(Legende(QStringLiteral("Heure :"), p), 1, 2);
  g->addWidget(Heure_commande, 1, 3);

  // Each "no analysis" flag lies in the top bits of a date or time byte, above the bits that
  // Date_commandeChange and Heure_commandeChange write.
  const struct {
    QCheckBox** c;
    const char* nom;
    const char* texte;
    int octet, bit;
  } analyses[] = {{&analyse_annee, "analyse_annee", "Pas d'analyse de l'année", 1, 6},
                  {&analyse_mois, "analyse_mois", "Pas d'analyse du mois", 1, 7},
                  {&analyse_jour, "analyse_jour", "Pas d'analyse du jour", 2, 7},
                  {&analyse_heure, "analyse_heure", "Pas d'analyse de l'heure", 3, 7}};
  // r runs from 2 to 5 and places two boxes per row under the date row: 2 goes to row 2, column 0;
  // 3 to row 2, column 2; 4 to row 3, column 0; 5 to row 3, column 2.
  int r = 2;
  for (const auto& a : analyses) {
    *a.c = Case(QString::fromLatin1(a.nom), QString::fromUtf8(a.texte), p);
    Liaisons_->Bit(*a.c, A_fiche(Fiche, a.octet), a.bit);
    g->addWidget(*a.c, r / 2 + 1, (r % 2) * 2, 1, 2);
    ++r;
  }
  Survol_page().Decrit(p, QString(), p);
  return p;
}

QFrame* TForm_Util_Calend::Cree_actions() {
  Survol& survol = Survol_page();
  QFrame* p = Panneau_page("Actions_cal", this);
  auto* g = new QGridLayout(p);
  g->addWidget(Legende(QStringLiteral(" Actions de la commande sélectionnée "), p), 0, 0, 1, 3);

  scenario_calendrier = Liste_deroulante("scenario_calendrier", {}, p);
  Remplit_liste_scenarios(scenario_calendrier, QStringLiteral("Aucun"));
  scenario_calendrier->setCurrentIndex(-1);
  scenario_calendrier->setToolTip(
      QStringLiteral("Le scénario précisé sera traité à la date et heure de la commande dans le "
                     "calendrier sélectionnée"));
  Liaisons_->Champ(scenario_calendrier, A_fiche(Fiche, 5), 0, 6);
  auto* ligne = new QHBoxLayout;
  ligne->addWidget(Legende(QStringLiteral("Scénario :"), p));
  ligne->addWidget(scenario_calendrier);
  ligne->addStretch();
  g->addLayout(ligne, 1, 0, 1, 3);

  QGroupBox* mode = Cadre("Mode", QStringLiteral(" Mode Chauffage/Climatisation "), p);
  Non_mode = Radio("Non_mode", QStringLiteral("Pas de modification"), mode);
  Hiver = Radio("Hiver", QStringLiteral("Hiver"), mode);
  Ete = Radio("Ete", QStringLiteral("Eté"), mode);
  Hors_gel = Radio("Hors_gel", QStringLiteral("Hors-gel"), mode);
  auto* m = new QVBoxLayout(mode);
  for (QRadioButton* b : {Non_mode, Hiver, Ete, Hors_gel}) m->addWidget(b);
  auto* modes = new QButtonGroup(mode);
  // The button ids are the values of bits 7-6 of byte 4, matching the 0xC0 mask given below. Bits
  // 5-0 of that byte hold the minute.
  modes->addButton(Non_mode, 0x00);
  modes->addButton(Hiver, 0x40);
  modes->addButton(Ete, 0x80);
  modes->addButton(Hors_gel, 0xC0);
  Liaisons_->Groupe_radio(modes, A_fiche(Fiche, 4), 0xC0);
  g->addWidget(mode, 2, 0);

  QGroupBox* users = Cadre("Utilisateurs", QStringLiteral(" Utilisateurs "), p);
  auto* u = new QVBoxLayout(users);
  Valid = Radio("Valid", QStringLiteral("Validation"), users);
  Invalid = Radio("Invalid", QStringLiteral("Invalidation"), users);
  Valid->setProperty("Tag", 1);
  Invalid->setProperty("Tag", 2);
  auto* vi = new QButtonGroup(users);
  vi->addButton(Valid);
  vi->addButton(Invalid);
  // This is bit 5 of byte 1, between the month in bits 3-0 and the year and month flags in bits
  // 6-7.
  Liaisons_->Choix_bit(Valid, Invalid, A_fiche(Fiche, 1), 5);
  auto* lvi = new QHBoxLayout;
  lvi->addWidget(Valid);
  lvi->addWidget(Invalid);
  lvi->addStretch();
  u->addLayout(lvi);
  Usagers = new Cases_utilisateurs(Chargement, QStringLiteral("1-48 ou "), users);
  Usagers->Lie(A_fiche(Fiche, 7), A_fiche(Fiche, 5), 6);
  Usagers->Decrit(survol, p);
  u->addWidget(Usagers);
  g->addWidget(users, 2, 1, 2, 2);

  Textes_triples textes;
  textes.titres = {QStringLiteral(" Traitement programme des sorties Auxiliaires "),
                   QStringLiteral(" Traitement programme d'invalidation des utilisateurs "),
                   QStringLiteral(" Traitement programme des mises En/Hors surveillance ")};
  textes.traite = QStringLiteral("Programme traité");
  textes.non_traite = QStringLiteral("Programme non traité");
  textes.inch = QStringLiteral("Pas de modification");
  // The three program families are bound to byte 6.
  Triples = new Triples_programmes(Chargement, A_fiche(Fiche, 6), textes, p);
  auto* familles = new QHBoxLayout;
  for (const Triple_programme& t : Triples->Familles) {
    familles->addWidget(t.cadre);
    survol.Decrit(t.cadre, QString(), p);
  }
  g->addLayout(familles, 4, 0, 1, 3);
  survol.Decrit(p, QString(), p);
  return p;
}

// index is 0-based, so index 0 selects command 1. Out-of-range indexes, including -1, change
// nothing.
void TForm_Util_Calend::Select_commandeClick(int index) {
  if (index < 0 || index >= Nb_commandes) return;
  // Chargement stays held while the pickers and bound controls take the stored values. The date
  // and time handlers test it, so loading does not write back into the record.
  Garde_chargement g(Chargement);
  Fiche = Fiche_commande(index + 1);
  QDate date;
  QTime heure;
  if (Date_commande_stockee(Fiche, &date, &heure)) {
    Date_commande->setDate(date);
    Heure_commande->setTime(heure);
  } else {
    // When the stored date or time is not valid, the pickers keep the previous command's values
    // while the rest of the page shows the new record.
    Ecrit_info_principale(QStringLiteral("Erreur format date"));
  }
  // This runs after Fiche has changed, so every bound control shows the new record.
  Liaisons_->Charge();
  for (QWidget* w : {static_cast<QWidget*>(Date_Heure_commande), static_cast<QWidget*>(Actions_cal),
                     static_cast<QWidget*>(Valid_commande)})
    w->setEnabled(true);
  for (QWidget* w : {static_cast<QWidget*>(Date_commande), static_cast<QWidget*>(Heure_commande),
                     static_cast<QWidget*>(scenario_calendrier)})
    Colore_fond(w, Qt::white);
  Triples->Charge();
  Usagers->Charge();
}

void TForm_Util_Calend::Date_commandeChange(const QDate& date) {
  // Changes are ignored while loading, before any command is chosen, and outside 2000-2255, since
  // the year must fit in one byte. Example: 05/11/2031 stores 31 in byte 0, 11 in the low nibble
  // of byte 1 and 5 under the top two bits of byte 2.
  if (Chargement || !Fiche || !date.isValid() || date < Date_min || date > Date_max) return;
  Fiche[0] = uint8_t(date.year() - 2000);
  Fiche[1] = uint8_t((Fiche[1] & 0xF0) | date.month());
  Fiche[2] = uint8_t((Fiche[2] & 0xC0) | date.day());
}

void TForm_Util_Calend::Heure_commandeChange(const QTime& heure) {
  if (Chargement || !Fiche || !heure.isValid()) return;
  // Bits 7-6 are kept: in byte 3 they hold the hour flag, in byte 4 the season mode.
  Fiche[3] = uint8_t((Fiche[3] & 0xC0) | heure.hour());
  Fiche[4] = uint8_t((Fiche[4] & 0xC0) | heure.minute());
}

// Goes to entry 4 through Va_menu_utilisation, the page named by the link's caption.
void TForm_Util_Calend::Rac_Ctrl_AccesClick() { Va_menu_utilisation(4); }
