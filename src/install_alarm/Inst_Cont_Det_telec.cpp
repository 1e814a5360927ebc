// Left column of the remote controls page: remotes, the maker's remote,
// pendants and the scenario commands by telephone and chime.
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/Config_centrale.h"
#include "core/Noms_points.h"
#include "install_alarm/Inst_Cont_Det.h"
#include "kit/Barre_liee.h"
#include "kit/Controles_page.h"
#include "kit/Fenetre_principale.h"
#include "kit/Liaisons_controles.h"
#include "kit/Panneaux_valeur.h"
#include "kit/Valeurs_bits.h"
#include "link/Etat_liaison.h"

namespace {

// Fiche_telecommande (6 bytes), Fiche_pendentif (2 bytes).
constexpr int Taille_telec = 6;
constexpr int Taille_pendentif = 2;
constexpr int Octet_canal1 = 2;
// Bits of byte 0 of a remote or pendant record: bit 7 means in use and bit 6 means enrolled.
constexpr int Bit_utilise = 7;
constexpr int Bit_enregistre = 6;
// Bits of a channel byte, whose bits 0-5 hold the scenario: bit 7 confirms by the universal output
// and bit 6 by the indoor siren.
constexpr int Bit_confirme_sortie = 7;
constexpr int Bit_confirme_sirene = 6;
// Telecommande_talven.
constexpr int Bit_talven_utilisee = 4;
// Bit 0 of Telecommande_talven[0] means enrolled, while bit 4 of the same field means in use.
constexpr uint8_t Talven_enregistree = 0x01;

const QColor Vert(0, 176, 0);
const QColor Rouge(255, 0, 0);

// %1 receives " à l'installation" or nothing, according to Aide_enregistrement.
const char* const Avertissement_enr =
    " : Appuyer sur le bouton \"Enregistrement\" et actionner cette télécommande dans les 30 "
    "secondes (votre PC doit-être connecté%1 en mode exploitation temps réel). Attention! "
    "n'effectuez jamais de transmission après avoir enregistré des badges ou des émetteurs radio "
    "(télécommandes, détecteurs) via le mode \"exploitation\" du logiciel sous peine d'écraser "
    "ces enregistrements qui ne sont mémorisés, à ce stade de la procèdure, que dans la mémoire "
    "de la centrale. Dans ce dernier cas, faites une acquisition avant toutes modifications. ";

// The object text is followed by the common warning. The warning says "à l'installation" only when
// `installation` is true, as it is for the maker's remote and the pendants.
QString Aide_enregistrement(const char* objet, bool installation) {
  return QString::fromUtf8(objet) +
         QString::fromUtf8(Avertissement_enr)
             .arg(installation ? QStringLiteral(" à l'installation") : QString());
}

// Enrolment state caption, red until a result says otherwise.
QLabel* Resultat(const char* nom) {
  QLabel* l = Legende(QString(), nullptr, QString::fromUtf8(nom));
  Colore_texte(l, Rouge);
  return l;
}

// Green for enrolled and red otherwise, with the matching text.
void Montre_etat(QLabel* l, bool enregistre, const char* oui, const char* non) {
  l->setText(QString::fromUtf8(enregistre ? oui : non));
  Colore_texte(l, enregistre ? Vert : Rouge);
}

QGroupBox* Cadre_vert(const char* nom, const char* titre) {
  QGroupBox* c = Cadre(QString::fromUtf8(nom), QString::fromUtf8(titre));
  Colore_fond(c, QColor(187, 234, 189));
  return c;
}

}  // namespace

// Stacks the remotes, the maker's remote, the pendants and the scenario commands from top to
// bottom.
QFrame* TForm_Inst_Cont_Det::Cree_telec() {
  Telec = Panneau_titre("Telec", "Télécommandes");
  Colore_fond(Telec, QColor(187, 234, 189));
  auto* v = static_cast<QVBoxLayout*>(Telec->layout());
  v->addWidget(Cree_telecommandes());
  v->addWidget(Cree_talven());
  v->addWidget(Cree_pendentifs());
  v->addWidget(Cree_commandes_scenarios());
  v->addStretch();
  return Telec;
}

QWidget* TForm_Inst_Cont_Det::Cree_telecommandes() {
  auto* cadre = Cadre_vert("Nice", " Télécommandes NICE ");
  auto* v = new QVBoxLayout(cadre);
  auto* titre = Legende(" Télécommandes KUPO ");
  QFont gras = titre->font();
  gras.setBold(true);
  titre->setFont(gras);
  v->addWidget(titre);

  // With no remote selected, the bound controls stay disabled until ComboNiceChange.
  ComboNice = Liste_deroulante("ComboNice", {});
  for (int i = 1; i <= 12; ++i) ComboNice->addItem(QStringLiteral("Kupo ") + QString::number(i));
  ComboNice->setCurrentIndex(-1);
  pelso_util = Case("pelso_util", "Utilisée :");
  Texte_a_gauche(pelso_util);
  pelso_util->setToolTip("Cocher pour valider l'utilisation de la télécommande KUPO sélectionnées");
  // Fiche_telec is null here; Liaisons_telec is loaded only in ComboNiceChange, after Fiche_telec
  // points at the chosen record.
  Liaisons_telec->Bit(pelso_util, A_fiche(Fiche_telec, 0), Bit_utilise);
  bouton_enr_nice = Nomme(new QPushButton("Enregistrement"), "bouton_enr_nice");
  bouton_enr_nice->setToolTip(Aide_enregistrement(
      "Pour enregistrer le code de sécurité de la télécommande radio NICE ou autres fabricants",
      false));
  Enr_Nice = Resultat("Enr_Nice");
  auto* haut = new QHBoxLayout;
  haut->addWidget(ComboNice);
  haut->addWidget(pelso_util);
  haut->addWidget(bouton_enr_nice);
  v->addLayout(haut);
  v->addWidget(Enr_Nice);

  Affectation = Cadre("Affectation", " Affectation ");
  auto* g = new QGridLayout(Affectation);
  g->addWidget(Legende("Confirmation de l'action sur :"), 0, 1, 1, 2);
  auto* sortie = Legende("Sort. univ.");
  sortie->setToolTip(
      "Cochez pour confirmer la commande du scénario par l'action pendant 4s (ou 4mn) de la "
      "sortie universelle précisée ci-dessous");
  auto* sirene = Legende("Sirène");
  sirene->setToolTip(
      "Cochez pour confirmer la commande du scénario par l'action pendant 2s de la sirène "
      "système intérieure");
  g->addWidget(sortie, 1, 1);
  g->addWidget(sirene, 1, 2);
  // Item 0 is "Aucun" and item j names scenario j, for 49 items in all, within the 6-bit field
  // bound below.
  QStringList scenarios{QStringLiteral("Aucun")};
  for (int j = 1; j <= 48; ++j)
    scenarios << QStringLiteral("Scenario ") + QString::number(j) + QStringLiteral(" : ") +
                     Libelle(Config_centrale.Noms_scenarios, j);
  for (int c = 1; c <= 4; ++c) {
    const QString n = QString::number(c);
    QComboBox* combo = Liste_deroulante(QStringLiteral("ComboScenario_") + n, scenarios);
    // The combo tag is the channel number 1-4, while the check boxes carry the zero-based index
    // 0-3.
    combo->setProperty("Tag", c);
    combo->setToolTip(QStringLiteral("Sélection du scénario associé au canal ") + n);
    QCheckBox* s = Case(QStringLiteral("Canal%1_S").arg(n), QString());
    QCheckBox* cs = Case(QStringLiteral("Canal%1_C").arg(n), QString());
    s->setProperty("Tag", c - 1);
    cs->setProperty("Tag", c - 1);
    s->setToolTip(
        "Cocher pour actionner pendant 4s (ou 4mn) la sortie universelle ci-dessous afin de "
        "confirmer l'action");
    cs->setToolTip(
        "Cocher pour actionner pendant 2s la sirène intérieure afin de confirmer l'action");
    // Channel c lives at byte 2 + c - 1 of the record; for example, channel 4 is byte 5.
    const Adresse canal = A_fiche(Fiche_telec, Octet_canal1 + c - 1);
    Liaisons_telec->Champ(combo, canal, 0, 6);
    Liaisons_telec->Bit(s, canal, Bit_confirme_sortie);
    Liaisons_telec->Bit(cs, canal, Bit_confirme_sirene);
    ComboScenario[c - 1] = combo;
    Canal_S[c - 1] = s;
    Canal_C[c - 1] = cs;
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(Legende(QStringLiteral("Canal %1 : ").arg(n)));
    ligne->addWidget(combo, 1);
    g->addLayout(ligne, 1 + c, 0);
    g->addWidget(s, 1 + c, 1, Qt::AlignCenter);
    g->addWidget(cs, 1 + c, 2, Qt::AlignCenter);
  }
  // The confirmation output is common to the remotes, loaded with the page.
  num_aux_nice = Champ_lecture("num_aux_nice");
  num_aux_nice->setToolTip(
      "Sortie universelle actionnée pendant 4s (ou 4mn suivant l'unité paramètrée dans l'onglet "
      "\"Universelle\" ) lors de la commande d'un scénario par une touche de télécommande KUPO "
      "déclarée en confirmation de type 1 (case Sort. univ.)");
  Reglage_aux_nice = Nomme(new QScrollBar(Qt::Horizontal), "Reglage_aux_nice");
  Sortie_confirmation = new Barre_liee(Reglage_aux_nice, num_aux_nice, Chargement, this);
  // Positions run from 0 to 48, with 0 shown as "Aucune"; a page click moves 5 steps.
  Valeur_panneau sortie_conf =
      Valeur_champ(A_champ(&Image_centrale::Sortie_confirmation), 0, 8, 0, 48,
                   [](int p) { return p ? QString::number(p) : QStringLiteral("Aucune"); });
  sortie_conf.pas_page = 5;
  Sortie_confirmation->Definit(sortie_conf);
  Sortie_confirmation->Charge_avec(*Liaisons_page);
  auto* f = new QHBoxLayout;
  f->addWidget(Legende("Sortie universelle commandée :"));
  f->addWidget(num_aux_nice);
  g->addLayout(f, 6, 0, 1, 3);
  g->addWidget(Reglage_aux_nice, 7, 0, 1, 3);
  v->addWidget(Affectation);

  // Stay disabled until a remote is chosen, since their bindings need Fiche_telec.
  for (QWidget* w : {static_cast<QWidget*>(Affectation), static_cast<QWidget*>(pelso_util),
                     static_cast<QWidget*>(bouton_enr_nice)})
    w->setEnabled(false);
  // The enrolment state keeps its room until a remote is chosen.
  Garde_place({Enr_Nice});
  Enr_Nice->hide();
  // QComboBox::activated fires only on a user choice, not on a programmatic index change.
  connect(ComboNice, &QComboBox::activated, this, &TForm_Inst_Cont_Det::ComboNiceChange);
  connect(bouton_enr_nice, &QPushButton::clicked, this, &TForm_Inst_Cont_Det::bouton_enr_niceClick);
  return cadre;
}

QWidget* TForm_Inst_Cont_Det::Cree_talven() {
  auto* cadre = Cadre_vert("Talven", " Télécommande TALVEN ");
  auto* h = new QHBoxLayout(cadre);
  talven_util = Case("talven_util", "Utilisée :");
  Texte_a_gauche(talven_util);
  talven_util->setToolTip("Cocher pour valider l'utilisation des télécommandes domotique Talven");
  // The maker's remote uses one fixed field, so it is bound with the page bindings and loaded by
  // the constructor.
  Liaisons_page->Bit(talven_util, A_champ(&Image_centrale::Telecommande_talven),
                     Bit_talven_utilisee);
  bouton_enr_talven = Nomme(new QPushButton("Enregistrement"), "bouton_enr_talven");
  bouton_enr_talven->setToolTip(Aide_enregistrement(
      "Pour enregistrer le code de sécurité de la télécommande radio Talven", true));
  Enr_Talven = Resultat("Enr_Talven");
  // The state shown is read once, from byte 0 bit 0, when the column is built.
  Montre_etat(Enr_Talven, Config_centrale.Telecommande_talven[0] & Talven_enregistree,
              "Télécommande TALVEN enregistrée", "Télécommande TALVEN non enregistrée");
  auto* v = new QVBoxLayout;
  auto* haut = new QHBoxLayout;
  haut->addWidget(talven_util);
  haut->addWidget(bouton_enr_talven);
  v->addLayout(haut);
  v->addWidget(Enr_Talven);
  h->addLayout(v);
  connect(bouton_enr_talven, &QPushButton::clicked, this,
          &TForm_Inst_Cont_Det::bouton_enr_talvenClick);
  return cadre;
}

QWidget* TForm_Inst_Cont_Det::Cree_pendentifs() {
  auto* cadre = Cadre_vert("Pendentifs", " Pendentifs détresse ");
  auto* v = new QVBoxLayout(cadre);
  ComboDet = Liste_deroulante("ComboDet", {});
  // Index i is labelled "Pendentif i + 2"; index 0 is "Pendentif 2" and index 79 is "Pendentif
  // 81".
  for (int i = 0; i < 80; ++i)
    ComboDet->addItem(QStringLiteral("Pendentif ") + QString::number(i + 2));
  ComboDet->setCurrentIndex(-1);
  detr_util = Case("detr_util", "Utilisé :");
  Texte_a_gauche(detr_util);
  detr_util->setToolTip(
      "Cocher pour valider la surveillance détresse via la télécommande détresse radio Pelso "
      "(réf. PLOM/8N) et les radars cochés ci-dessus");
  // Loaded only in ComboDetChange, once Fiche_pendentif is set.
  Liaisons_pendentif->Bit(detr_util, A_fiche(Fiche_pendentif, 0), Bit_utilise);
  bouton_enr_det = Nomme(new QPushButton("Enregistrement"), "bouton_enr_det");
  bouton_enr_det->setToolTip(Aide_enregistrement(
      "Pour enregistrer le code de sécurité d'une télécommande détresse radio Pelso (PLOM/8N)",
      true));
  Enr_Det = Resultat("Enr_Det");
  auto* haut = new QHBoxLayout;
  haut->addWidget(ComboDet);
  haut->addWidget(detr_util);
  haut->addWidget(bouton_enr_det);
  v->addLayout(haut);
  v->addWidget(Enr_Det);
  detr_util->setEnabled(false);
  bouton_enr_det->setEnabled(false);
  Garde_place({Enr_Det});
  Enr_Det->hide();
  connect(ComboDet, &QComboBox::activated, this, &TForm_Inst_Cont_Det::ComboDetChange);
  connect(bouton_enr_det, &QPushButton::clicked, this, &TForm_Inst_Cont_Det::bouton_enr_detClick);
  return cadre;
}

QWidget* TForm_Inst_Cont_Det::Cree_commandes_scenarios() {
  auto* w = new QWidget;
  auto* v = new QVBoxLayout(w);
  v->setContentsMargins(0, 0, 0, 0);

  auto* tel = Cadre("Tel_int", " Commande des scénarios par les téléphones intérieurs ");
  Colore_fond(tel, QColor(215, 225, 225));
  Scenario_limit = Champ_lecture("Scenario_limit");
  Scenario_limit->setToolTip(
      "Scénarios commandables des téléphones intérieurs par la frappe de la séquence de touches "
      ": '## x #' ou '## xx #', x représentant le N° de scénario");
  Reglage_Scenario_dtmf = Nomme(new QScrollBar(Qt::Horizontal), "Reglage_Scenario_dtmf");
  auto* limite = new Barre_liee(Reglage_Scenario_dtmf, Scenario_limit, Chargement, this);
  // For example, p = 12 shows "de 1 à 12" and p = 0 shows "Aucun".
  Valeur_panneau max_tel =
      Valeur_champ(A_champ(&Image_centrale::Scenario_max_tel), 0, 8, 0, 48, [](int p) {
        return p ? QStringLiteral("de 1 à ") + QString::number(p) : QStringLiteral("Aucun");
      });
  max_tel.pas_page = 5;
  limite->Definit(max_tel);
  limite->Charge_avec(*Liaisons_page);
  auto* tf = new QFormLayout(tel);
  tf->addRow("Scénarios commandables :", Scenario_limit);
  tf->addRow(Reglage_Scenario_dtmf);
  v->addWidget(tel);

  auto* carillon = Cadre("Carillon", " Commande d'un scénario par la fonction carillon ");
  Colore_fond(carillon, QColor(215, 225, 225));
  carillon->setToolTip(
      "Configurez ici le scénario lancé par la frappe de la commande carillon (\"0A\") sur les "
      "claviers déportés");
  Carillon_Scenar = Champ_lecture("Carillon_Scenar");
  Carillon_Scenar->setToolTip(
      "Sélection du scénario à traiter lors d'un carillon (frappe des touches \"0A\" sur les "
      "claviers déportés)");
  Reglage_Carillon_Scenario = Nomme(new QScrollBar(Qt::Horizontal), "Reglage_Carillon_Scenario");
  auto* scen = new Barre_liee(Reglage_Carillon_Scenario, Carillon_Scenar, Chargement, this);
  // Texte_scenario gives the caption of each position from 0 to 48.
  scen->Definit(
      Valeur_champ(A_champ(&Image_centrale::Scenario_carillon), 0, 8, 0, 48, Texte_scenario));
  scen->Charge_avec(*Liaisons_page);
  connect(scen, &Barre_liee::Ecrite, this, [](int p) {
    Ecrit_info_principale(Texte_info_scenario(QStringLiteral("Scénario lors d'un carillon"), p));
  });
  auto* cf = new QFormLayout(carillon);
  cf->addRow("Scénario :", Carillon_Scenar);
  cf->addRow(Reglage_Carillon_Scenario);
  v->addWidget(carillon);
  return w;
}

// Replaces the loaded caption with "aucune" when byte 0 of Sortie_confirmation is zero. Every load
// of Sortie_confirmation is followed by this call.
void TForm_Inst_Cont_Det::Affiche_sortie_confirmation() {
  if (Config_centrale.Sortie_confirmation[0] == 0) num_aux_nice->setText("aucune");
}

void TForm_Inst_Cont_Det::ComboNiceChange() {
  const int i = ComboNice->currentIndex();
  // Returns while loading and for index -1 (no choice) or beyond the 12 remotes.
  if (Chargement || i < 0 || i >= 12) return;
  Garde_chargement g(Chargement);
  Telec_choisie = i;
  // Record i starts 6 × i bytes into Telecommandes; for example, remote 3 (index 2) starts at byte
  // 12.
  Fiche_telec = Config_centrale.Telecommandes + Taille_telec * i;
  Affectation->setEnabled(true);
  pelso_util->setEnabled(true);
  bouton_enr_nice->setEnabled(true);
  // Loaded under the guard, so the values set on the controls are not taken as user edits.
  Liaisons_telec->Charge();
  Montre_etat(Enr_Nice, Fiche_telec[0] & (1 << Bit_enregistre), "Télécommande KUPO enregistrée",
              "Télécommande KUPO non enregistrée");
  Enr_Nice->show();
  // Reloaded so that the shared output shows the current configuration each time a remote is
  // chosen.
  Sortie_confirmation->Charge();
  Affiche_sortie_confirmation();
}

void TForm_Inst_Cont_Det::ComboDetChange() {
  const int i = ComboDet->currentIndex();
  if (Chargement || i < 0 || i >= 80) return;
  Garde_chargement g(Chargement);
  Pendentif_choisi = i;
  // Record i starts 2 × i bytes in; for example, index 79 starts at byte 158.
  Fiche_pendentif = Config_centrale.Pendentifs + Taille_pendentif * i;
  detr_util->setEnabled(true);
  bouton_enr_det->setEnabled(true);
  Liaisons_pendentif->Charge();
  Montre_etat(Enr_Det, Fiche_pendentif[0] & (1 << Bit_enregistre), "Pendentif détresse enregistré",
              "Pendentif détresse non enregistré");
  Enr_Det->show();
}

void TForm_Inst_Cont_Det::bouton_enr_talvenClick() {
  // The lambda shows the short refusal text in red and restores the caption to live display, the
  // same text bouton_enr_niceClick shows itself when its request returns false.
  Demande_enregistrement(this, Radio_telecommande_talven, 0, [this] {
    Retablit_au_direct(Enr_Talven, QString::fromUtf8(Texte_enr_impossible_court));
    Colore_texte(Enr_Talven, Rouge);
    Enr_Talven->show();
    Enr_Talven->setText(QString::fromUtf8(Texte_enr_impossible_court));
  });
}

void TForm_Inst_Cont_Det::bouton_enr_niceClick() {
  // No request is made before a remote is chosen.
  if (Telec_choisie < 0) return;
  // Refused for want of live supervision only: a busy mailbox says nothing.
  if (!Demande_enregistrement(this, Radio_telecommande, Telec_choisie) &&
      Etat_liaison.Action_liaison != Action_liaison_t::Exploitation) {
    Retablit_au_direct(Enr_Nice, QString::fromUtf8(Texte_enr_impossible_court));
    Enr_Nice->setText(QString::fromUtf8(Texte_enr_impossible_court));
  }
}

void TForm_Inst_Cont_Det::bouton_enr_detClick() {
  // No request is made before a pendant is chosen.
  if (Pendentif_choisi < 0) return;
  Demande_enregistrement(this, Radio_pendentif, Pendentif_choisi, [this] {
    Retablit_au_direct(Enr_Det, QString::fromUtf8(Texte_enr_impossible_court));
    Enr_Det->setText(QString::fromUtf8(Texte_enr_impossible_court));
  });
}

void TForm_Inst_Cont_Det::Affiche_resultat_enregistrement(uint8_t genre, bool enregistre,
                                                          const QString& texte) {
  // The record kind selects the caption; any other kind leaves the page unchanged.
  QLabel* l = genre == Radio_telecommande_talven ? Enr_Talven
              : genre == Radio_telecommande      ? Enr_Nice
              : genre == Radio_pendentif         ? Enr_Det
                                                 : nullptr;
  if (!l) return;
  l->setText(texte);
  // Green when enrolment succeeded and red otherwise, whatever the text says.
  Colore_texte(l, enregistre ? Vert : Rouge);
}
