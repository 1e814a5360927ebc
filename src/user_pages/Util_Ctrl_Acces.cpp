/*
 * Builds and runs the access-control page. The left panel edits one access user's record: name,
 * code, groups, badge behaviour and, for users 41 to 48, alarm conditions. The right panel edits
 * one of the 16 validity programs, and a week chart with a summary line shows which programs
 * validate the user picked in Aff_Util. Widgets are bound to bytes through two Liaisons sets, one
 * for the user record (Fiche, Code, Nom, Validation) and one for the program record (Fiche_prog);
 * picking a user or a program repoints those members and then reloads the matching set. Every
 * change that can alter validity ends in Affiche_prog_validite_utilisateur, which rebuilds the
 * summary and redraws the chart.
 */
#include "user_pages/Util_Ctrl_Acces.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Noms_points.h"
#include "core/Texte_champ.h"
#include "core/Utilisateurs_acces.h"
#include "kit/Cases_utilisateurs.h"
#include "kit/Champ_secret.h"
#include "kit/Controles_page.h"
#include "kit/Enregistrement.h"
#include "kit/Fenetre_aide.h"
#include "kit/Graphe_semaine.h"
#include "kit/Liaisons_controles.h"
#include "kit/Liste_scenarios.h"
#include "kit/Selection_listes.h"
#include "link/Etat_liaison.h"
#include "user_pages/Info_clavier.h"
#include "user_pages/Info_lecteur.h"

TForm_Util_Ctrl_Acces* Form_Util_Ctrl_Acces = nullptr;

namespace {

// Bytes per program record; Fiche_programme(3) starts at Programmes_acces + 22.
constexpr int Taille_prog = 11;
// The alarm-condition range in 1-based user numbers; Avec_alarmes takes a 0-based index, so index
// 40 is user 41 and passes.
constexpr int Premier_alarme = 41;  // users 41 to 48 have alarm conditions
constexpr int Dernier_alarme = 48;
constexpr uint32_t Rouge_texte = 0x0000FF;

// p is 1-based (1 to 16): record p is the p-th run of Taille_prog bytes.
uint8_t* Fiche_programme(int p) { return Config_centrale.Programmes_acces + Taille_prog * (p - 1); }

// Group g's label, read at hover time so a renamed group shows its current name.
QString Nom_groupe(int g) { return Libelle(Config_centrale.Noms_groupes, g); }

bool Avec_alarmes(int u) { return u + 1 >= Premier_alarme && u + 1 <= Dernier_alarme; }

// A user list as wide as "96 : " and a whole name, whatever the names.
void Largeur_liste_utilisateurs(QComboBox* c) {
  c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // Five characters cover the "96 : " prefix and Taille_libelle - 1 the name, so the width never
  // depends on the names loaded.
  c->setMinimumContentsLength(5 + Taille_libelle - 1);
}

}  // namespace

// Builds the text in three exclusive cases, in order: super user, no program, then the list of
// programs with a singular or plural verb. For example n 3, nom "Hall" and programs {2, 5} give
// "Utilisateur 3 : Hall est validé par les programmes : 2, 5.".
QString Texte_info_validite(int n, const QString& nom, const Validite_utilisateur& v) {
  QString t = QStringLiteral("Utilisateur %1 : ").arg(n) + nom;
  if (v.super_utilisateur)
    return t +
           QStringLiteral(" est toujours validé car il est défini en tant que SUPER-UTILISATEUR");
  if (v.programmes.empty()) return t + QStringLiteral(" n'est validé par aucun programme.");
  t += v.programmes.size() == 1 ? QStringLiteral(" est validé par le programme : ")
                                : QStringLiteral(" est validé par les programmes : ");
  QStringList numeros;
  for (int p : v.programmes) numeros << QString::number(p);
  return t + numeros.join(QStringLiteral(", ")) + u'.';
}

TForm_Util_Ctrl_Acces::TForm_Util_Ctrl_Acces(QWidget* parent)
    : TPage({14, "ID_HLP_UTIL_CTRL_ACCES"}, Form_Util_Ctrl_Acces, parent) {
  setObjectName("Form_Util_Ctrl_Acces");
  setWindowTitle(QStringLiteral("Contrôle d'accès"));
  Garde_chargement garde(Chargement);
  // Two binding sets: the first follows the selected user's pointers, the second Fiche_prog, so
  // each can be reloaded alone when its selection changes.
  Liaisons_util_ = new Liaisons(Chargement, this);
  Liaisons_prog_ = new Liaisons(Chargement, this);

  // Both builders must run before the layout below, which places Panel_Gen, ProgInv and Graphe.
  Cree_utilisateur();
  Cree_programmes();

  auto* page = new QVBoxLayout(Fond_defilant(this));
  auto* haut = new QHBoxLayout;
  haut->addWidget(Panel_Gen);
  haut->addWidget(ProgInv);
  haut->addStretch();
  page->addLayout(haut);
  page->addWidget(Graphe, 0, Qt::AlignLeft);
  page->addStretch();
  Survol_page().Decrit(this, QString());

  // The lists are filled before any user is chosen; Remplit_listes_utilisateurs restores the
  // current indexes, still -1 here.
  Remplit_listes_utilisateurs();
  Remplit_liste_scenarios(badge_scenario, QStringLiteral("Aucun"));
  // No scenario shown until a user is loaded into the record.
  badge_scenario->setCurrentIndex(-1);
  // The last badge read is shown only in an Exploitation connection and when it is a valid user
  // number; otherwise "00" stays.
  const int badge = Dernier_badge_bloc_5();
  if (Etat_liaison.Action_liaison == Action_liaison_t::Exploitation && badge >= 1 &&
      badge <= Nb_utilisateurs_acces)
    num_badge->setText(QString::number(badge));
  Programmes->Charge();
  // No program chosen yet: the bank shown is users 1-48.
  for (int k = 1; k <= 48; ++k)
    Usagers->Util[k - 1]->setEnabled(!Super_utilisateur(Config_centrale, k));
  // Index 0 matches Util_affiche's starting value, so the chart opens on user 1.
  Aff_Util->setCurrentIndex(0);
  Affiche_prog_validite_utilisateur();
  // Marks this page in Pages_enregistrement and registers it as the receiver of the badge
  // enrolment callbacks overridden below.
  Etat_liaison.Pages_enregistrement |= Page_enr_ctrl_acces;
  Enregistre_page_enregistrement(Page_enr_ctrl_acces, this);
}

TForm_Util_Ctrl_Acces::~TForm_Util_Ctrl_Acces() {
  // Each clean-up runs only if this object still holds the global pointer or the registration, so
  // a newer page's entries are left alone.
  if (Form_Util_Ctrl_Acces == this) FormClose();
  if (Page_enregistrement_de(Page_enr_ctrl_acces) == this)
    Enregistre_page_enregistrement(Page_enr_ctrl_acces, nullptr);
}

void TForm_Util_Ctrl_Acces::FormClose() {
  // The uint8_t cast keeps the complement to eight bits before it masks the flag byte.
  Etat_liaison.Pages_enregistrement &= uint8_t(~Page_enr_ctrl_acces);
  if (Page_enregistrement_de(Page_enr_ctrl_acces) == this)
    Enregistre_page_enregistrement(Page_enr_ctrl_acces, nullptr);
}

QString TForm_Util_Ctrl_Acces::Texte_survol() const {
  // The helpers take 1-based user numbers, hence the + 1.
  return Texte_survol_utilisateur(Config_centrale, Util_choisi + 1);
}

void TForm_Util_Ctrl_Acces::Cree_utilisateur() {
  Survol& survol = Survol_page();
  Liaisons& l = *Liaisons_util_;
  Panel_Gen = Panneau_page("Panel_Gen", this);
  auto* colonne = new QVBoxLayout(Panel_Gen);

  auto* choix = new QHBoxLayout;
  Select_Util = Liste_deroulante("Select_Util", {}, Panel_Gen);
  Largeur_liste_utilisateurs(Select_Util);
  Select_Util->setToolTip(
      QStringLiteral("Sélectionner l'utilisateur à visualiser ou à paramètrer"));
  connect(Select_Util, &QComboBox::activated, this, &TForm_Util_Ctrl_Acces::Select_UtilClick);
  choix->addWidget(Legende(QStringLiteral("Utilisateur :"), Panel_Gen));
  choix->addWidget(Select_Util);
  Edit_nom = Nomme(new QLineEdit(Panel_Gen), "Edit_nom");
  // Edit_nom writes at most Taille_libelle into Nom; after a store Nom_utilisateur_stocke
  // refreshes both lists so the new name shows there.
  l.Texte(Edit_nom, A_fiche(Nom, 0), Taille_libelle, [this] { Nom_utilisateur_stocke(); });
  Valid_nom_bouton = Nomme(new QPushButton(QStringLiteral("Ok"), Panel_Gen), "Valid_nom_bouton");
  connect(Valid_nom_bouton, &QPushButton::clicked, this,
          &TForm_Util_Ctrl_Acces::Valide_nom_utilisateur);
  choix->addWidget(Legende(QStringLiteral("Nom :"), Panel_Gen));
  choix->addWidget(Edit_nom);
  choix->addWidget(Valid_nom_bouton);
  choix->addStretch();
  colonne->addLayout(choix);
  Saisie_apres_liste(Select_Util, Edit_nom, Valid_nom_bouton);

  // General settings.
  General = Cadre("General", QStringLiteral(" Paramètrage général "), Panel_Gen);
  auto* g = new QGridLayout(General);
  Code_acces = Nomme(new QLineEdit(General), "Code_acces");
  Code_en_clair = Case("Code_en_clair", QStringLiteral("En clair"), General);
  // The code field is bound to Code with its "En clair" box deciding whether the digits are shown.
  Lie_code_secret(l, Code_acces, Code_en_clair, A_fiche(Code, 0));
  g->addWidget(Legende(QStringLiteral("Code d'accès :"), General), 0, 0);
  g->addWidget(Code_acces, 0, 1);
  g->addWidget(Code_en_clair, 0, 2);

  tous_gr = Radio("tous_gr", QStringLiteral("Sur tous les groupes"), General);
  indiv_gr = Radio("indiv_gr", QStringLiteral("Individuellement"), General);
  auto* modes = new QButtonGroup(General);
  modes->addButton(tous_gr);
  modes->addButton(indiv_gr);
  // The two radios split bit 5 of Fiche[0] between its two states.
  l.Choix_bit(tous_gr, indiv_gr, A_fiche(Fiche, 0), 5);
  g->addWidget(tous_gr, 1, 0, 1, 2);
  g->addWidget(indiv_gr, 1, 2, 1, 2);

  auto* groupes = new QHBoxLayout;
  groupes->addWidget(Legende(QStringLiteral("Groupes :"), General));
  for (int i = 0; i < 8; ++i) {
    const int n = i + 1;
    Gr[i] = Case(QStringLiteral("Gr_%1").arg(n), QString::number(n), General);
    groupes->addWidget(Gr[i]);
    // The lambda builds the text each time it is asked, so it follows the selected user and the
    // current group names.
    survol.Decrit(
        Gr[i],
        [this, n] {
          return Texte_survol() + QStringLiteral(" agit sur le groupe %1 [").arg(n) +
                 Nom_groupe(n) + u']';
        },
        Panel_Gen);
  }
  // Box i is bit i of Fiche[1]; every change calls Maj_cases_groupes so the confirmation and
  // alarm-group boxes follow the ticked groups.
  l.Masque({Gr.begin(), Gr.end()}, A_fiche(Fiche, 1), 8, [this](int) { Maj_cases_groupes(); });
  g->addLayout(groupes, 2, 0, 1, 4);

  Root = Case("Root", QStringLiteral("Super Utilisateur :"), General);
  Texte_a_gauche(Root);
  // Bit 3 of Fiche[0]; RootClick updates the program bank and the summary at once.
  l.Bit(Root, A_fiche(Fiche, 0), 3, [this] { RootClick(); });
  g->addWidget(Root, 3, 0, 1, 2);
  badge_scenario = Liste_deroulante("badge_scenario", {}, General);
  // The scenario list is stored in Fiche[3]; its first entry is the "Aucun" added in the
  // constructor.
  l.Champ(badge_scenario, A_fiche(Fiche, 3), 0, 6);
  g->addWidget(Legende(QStringLiteral("Scénario :"), General), 3, 2);
  g->addWidget(badge_scenario, 3, 3);

  Asser_al = Cadre("Asser_al",
                   QStringLiteral(" Validation du code et du badge sur présence d'alarme  (pour "
                                  "les utilisateurs 41 à 48) "),
                   General);
  auto* a = new QGridLayout(Asser_al);
  static const char* const alarmes[8] = {"Technique 1 à 8 :",
                                         "Technique 9 à 16 :",
                                         "Technique 17 à 24 :",
                                         "Technique 25 à 32 :",
                                         "N.U",
                                         "Seuil Temp. :",
                                         "Détresse :",
                                         "Secteur :"};
  for (int i = 0; i < 8; ++i) {
    Ass_al[i] =
        Case(QStringLiteral("Ass_al_%1").arg(i + 1), QString::fromUtf8(alarmes[i]), Asser_al);
    Texte_a_gauche(Ass_al[i]);
    // Four per row: box 5 (index 5) lands on row 1, column 1.
    a->addWidget(Ass_al[i], i / 4, i % 4);
  }
  // The "N.U" box is still built and bound so that box indexes keep matching bits 0 to 7 of
  // Validation[0]; it is only hidden.
  Ass_al[4]->hide();
  Titre_ass_al_gr = Legende(QStringLiteral("Surveillance groupes :"), Asser_al, "Titre_ass_al_gr");
  a->addWidget(Titre_ass_al_gr, 2, 0);
  auto* ligne_gr = new QHBoxLayout;
  for (int i = 0; i < 8; ++i) {
    Ass_al_Gr[i] =
        Case(QStringLiteral("Ass_al_Gr_%1").arg(i + 1), QString::number(i + 1), Asser_al);
    ligne_gr->addWidget(Ass_al_Gr[i]);
  }
  a->addLayout(ligne_gr, 2, 1, 1, 3);
  // Validation[0] holds the eight alarm conditions, Validation[1] the eight monitored groups.
  l.Masque({Ass_al.begin(), Ass_al.end()}, A_fiche(Validation, 0), 8);
  l.Masque({Ass_al_Gr.begin(), Ass_al_Gr.end()}, A_fiche(Validation, 1), 8);
  g->addWidget(Asser_al, 4, 0, 1, 4);
  colonne->addWidget(General);

  Cree_badges(Panel_Gen);
  colonne->addWidget(Badges);
  // Everything about a user stays greyed until Select_UtilClick loads one.
  for (QWidget* w : {static_cast<QWidget*>(General), static_cast<QWidget*>(Badges),
                     static_cast<QWidget*>(Edit_nom), static_cast<QWidget*>(Valid_nom_bouton)})
    w->setEnabled(false);
  Asser_al->setEnabled(false);
  survol.Decrit(Panel_Gen, QString(), Panel_Gen);
  survol.Decrit(General, QString(), Panel_Gen);
}

void TForm_Util_Ctrl_Acces::Cree_badges(QWidget* parent) {
  Survol& survol = Survol_page();
  Liaisons& l = *Liaisons_util_;
  Badges = Cadre("Badges", QStringLiteral(" Badges "), parent);
  auto* b = new QGridLayout(Badges);

  Action_1_badge =
      Radio("Action_1_badge", QStringLiteral("Mise Hors surveillance + gâche"), Badges);
  Action_2_badge =
      Radio("Action_2_badge", QStringLiteral("Gâche (uniquement si le groupe n'est pas surveillé)"),
            Badges);
  Scenario =
      Radio("Scenario", QStringLiteral("Uniquement scénario (scénario précisé ci-contre à gauche)"),
            Badges);
  Action_3_badge =
      Radio("Action_3_badge", QStringLiteral("En / Hors surveillance à l'alternat"), Badges);
  auto* actions = new QButtonGroup(Badges);
  // The ids are the values of the top two bits of Fiche[0], masked with 0xC0 below; for example
  // 0x85 & 0xC0 = 0x80 picks Action_2_badge.
  actions->addButton(Scenario, 0x00);
  actions->addButton(Action_1_badge, 0x40);
  actions->addButton(Action_2_badge, 0x80);
  actions->addButton(Action_3_badge, 0xC0);
  l.Groupe_radio(actions, A_fiche(Fiche, 0), 0xC0);
  b->addWidget(Action_1_badge, 0, 0, 1, 3);
  b->addWidget(Action_2_badge, 1, 0, 1, 3);
  b->addWidget(Scenario, 2, 0, 1, 3);
  b->addWidget(Action_3_badge, 3, 0, 1, 3);

  Action_lecteur_sec = Case(
      "Action_lecteur_sec",
      QStringLiteral("Scénario (1 à 48) associé au lecteur de badge secondaire (11 à 58)"), Badges);
  // Bit 4 of Fiche[0].
  l.Bit(Action_lecteur_sec, A_fiche(Fiche, 0), 4);
  b->addWidget(Action_lecteur_sec, 4, 0, 1, 3);

  b->addWidget(Legende(QStringLiteral("Badge + code d'accès pour les groupes cochés :"), Badges), 5,
               0, 1, 3);
  auto* confirm = new QHBoxLayout;
  for (int i = 0; i < 8; ++i) {
    const int n = i + 1;
    Confirm[i] =
        Case(QStringLiteral("Confirm_%1").arg(n), QStringLiteral("Gr %1 :").arg(n), Badges);
    Texte_a_gauche(Confirm[i]);
    Confirm[i]->setToolTip(
        QStringLiteral(
            "Le code d'accès tapé sur le clavier du groupe %1 doit être confirmé dans les "
            "10 secondes par le badge présenté au lecteur du groupe %1. La mise en "
            "surveillance (code + 1) et la commande de scénario (code + 4) ne demandent "
            "pas de confirmation.")
            .arg(n));
    confirm->addWidget(Confirm[i]);
    survol.Decrit(
        Confirm[i],
        [this, n] {
          return Texte_survol() + QStringLiteral(" en confirmation dans le groupe %1 [").arg(n) +
                 Nom_groupe(n) + u']';
        },
        Panel_Gen);
  }
  // Box i is bit i of Fiche[2]; a box is enabled only while its group is ticked in Gr.
  l.Masque({Confirm.begin(), Confirm.end()}, A_fiche(Fiche, 2), 8);
  b->addLayout(confirm, 6, 0, 1, 3);

  Valid_badge = Case("Valid_badge", QStringLiteral("Badge valide"), Badges);
  // Bit 0 of Fiche[0]; Badge_enregistre ticks it after an enrolment. Bit 1, read when a user is
  // selected, drives the enrolment text instead.
  l.Bit(Valid_badge, A_fiche(Fiche, 0), 0);
  Uniquement_g1 =
      Case("Uniquement_g1", QStringLiteral("Toujours action sur gâche 1 (produits Simons-Voss) :"),
           Badges);
  Texte_a_gauche(Uniquement_g1);
  // Bit 2 of Fiche[0].
  l.Bit(Uniquement_g1, A_fiche(Fiche, 0), 2);
  b->addWidget(Valid_badge, 7, 0);
  b->addWidget(Uniquement_g1, 7, 1, 1, 2);

  Enr_badge = Nomme(new QPushButton(QStringLiteral("Enregistrement"), Badges), "Enr_badge");
  Enr_badge->setToolTip(QStringLiteral(
      "Présenter le badge à un lecteur de l'installation dans les 30 secondes, en étant connecté "
      "en exploitation. Attention : une transmission faite après des enregistrements les écrase "
      "(ils n'existent que dans la centrale jusqu'à une acquisition)."));
  connect(Enr_badge, &QPushButton::clicked, this, &TForm_Util_Ctrl_Acces::Enr_badgeClick);
  Texte_enr = Legende(QStringLiteral("Badge non enregistré"), Badges, "Texte_enr");
  Texte_enr->setToolTip(
      QStringLiteral("Attention, l'information n'est valide qu'en connexion de type exploitation"));
  num_badge = Legende(QStringLiteral("00"), Badges, "num_badge");
  survol.Decrit(
      num_badge,
      [] {
        // Computed at hover time; outside 1 to Nb_utilisateurs_acces no text is shown.
        const int n = Dernier_badge_bloc_5();
        if (n < 1 || n > Nb_utilisateurs_acces) return QString();
        return QStringLiteral("Badge %1 [").arg(n) + Nom_utilisateur_acces(Config_centrale, n) +
               u']';
      },
      Panel_Gen);
  Bouton_info_clavier = Nomme(new QPushButton(QStringLiteral("?"), Badges), "Bouton_info_clavier");
  Bouton_info_le = Nomme(new QPushButton(QStringLiteral("?"), Badges), "Bouton_info_le");
  connect(Bouton_info_clavier, &QPushButton::clicked, this,
          &TForm_Util_Ctrl_Acces::Bouton_info_clavierClick);
  connect(Bouton_info_le, &QPushButton::clicked, this, &TForm_Util_Ctrl_Acces::Bouton_info_leClick);
  auto* enr = new QHBoxLayout;
  enr->addWidget(Enr_badge);
  enr->addStretch();
  enr->addWidget(Legende(QStringLiteral("Dernier badge :"), Badges));
  enr->addWidget(num_badge);
  enr->addWidget(Legende(QStringLiteral("Claviers :"), Badges));
  enr->addWidget(Bouton_info_clavier);
  enr->addWidget(Legende(QStringLiteral("Lecteurs :"), Badges));
  enr->addWidget(Bouton_info_le);
  b->addLayout(enr, 8, 0, 1, 3);
  // A line of its own, wrapped: a longer state never widens the panel.
  Texte_enr->setWordWrap(true);
  b->addWidget(Texte_enr, 9, 0, 1, 3);
  survol.Decrit(Badges, QString(), Panel_Gen);
}

void TForm_Util_Ctrl_Acces::Cree_programmes() {
  Survol& survol = Survol_page();
  Liaisons& l = *Liaisons_prog_;
  // The same redraw is given to the program controls, the user bank and the program boxes, so any
  // of their changes refreshes the summary and the chart.
  auto redessine = [this] { Affiche_prog_validite_utilisateur(); };
  ProgInv = Panneau_page("ProgInv", this);
  auto* g = new QGridLayout(ProgInv);
  // Bound to Fiche_prog, which stays null until Select_PasClick picks a program.
  Prog = Cree_controles_programme("Select_Pas", l, Fiche_prog, redessine, {}, ProgInv);
  Prog.to_time_aux->setToolTip(QStringLiteral("Minute de fin incluse"));
  connect(Prog.choix, &QComboBox::activated, this, &TForm_Util_Ctrl_Acces::Select_PasClick);
  g->addLayout(Prog.ligne_choix, 0, 0, 1, 2);
  g->addWidget(Prog.Tranche_horaire, 1, 0);
  g->addWidget(Prog.Jours, 1, 1, 2, 1);

  Utilisateur = Cadre("Utilisateur", QStringLiteral(" Code(s) et Badge(s) à valider "), ProgInv);
  auto* u = new QVBoxLayout(Utilisateur);
  Usagers = new Cases_utilisateurs(Chargement, QStringLiteral("1-48 ou"), Utilisateur);
  // The bank is bound to bytes 5 and 1 of the program record.
  Usagers->Lie(A_fiche(Fiche_prog, 5), A_fiche(Fiche_prog, 1), 7);
  Usagers->apres_changement = redessine;
  Usagers->Decrit(survol, ProgInv);
  u->addWidget(Usagers);
  g->addWidget(Utilisateur, 3, 0, 1, 2);

  // Fiche_programme lets the boxes locate each program's record themselves, independently of
  // Fiche_prog.
  Programmes = new Cases_programmes(Fiche_programme, Chargement, ProgInv);
  Programmes->apres_changement = redessine;
  Programmes->OK_pas(1)->parentWidget()->setToolTip(Bulle_programmes_utilises());
  Programmes->Prog_Tout->setText(QStringLiteral("Activer/Désactiver tous les programmes"));
  g->addWidget(Programmes, 0, 2, 3, 1);

  auto* aff = new QHBoxLayout;
  Aff_Util = Liste_deroulante("Aff_Util", {}, ProgInv);
  Largeur_liste_utilisateurs(Aff_Util);
  Aff_Util->setToolTip(QStringLiteral("Sélectionner l'utilisateur à visualiser"));
  connect(Aff_Util, &QComboBox::activated, this, &TForm_Util_Ctrl_Acces::Aff_UtilClick);
  aff->addWidget(Legende(QStringLiteral("Visualisation :"), ProgInv));
  aff->addWidget(Aff_Util);
  Rac_Calend = new Lien("Rac_Calend", QStringLiteral("\"Calendrier\""), ProgInv);
  connect(Rac_Calend, &Lien::clicked, this, &TForm_Util_Ctrl_Acces::Rac_CalendClick);
  aff->addStretch();
  aff->addWidget(Rac_Calend);
  g->addLayout(aff, 3, 2);
  Info = Legende(QString(), ProgInv, "Info");
  Info->setWordWrap(true);
  g->addWidget(Info, 4, 0, 1, 3);

  // Greyed until a program is chosen; Select_PasClick enables them.
  for (QWidget* w : {static_cast<QWidget*>(Prog.Jours), static_cast<QWidget*>(Prog.Tranche_horaire),
                     static_cast<QWidget*>(Utilisateur)}) {
    w->setEnabled(false);
    survol.Decrit(w, QString(), ProgInv);
  }
  survol.Decrit(ProgInv, QString(), ProgInv);

  Graphe = new Graphe_semaine(Genre_graphe::Acces, this);
  Graphe->Titres({QStringLiteral("Titre_Util")}, {QStringLiteral("Util. :")});
  // The lambda reads Util_affiche at each redraw, so changing it and calling Redessine is enough.
  Graphe->Barres = [this] { return Barres_acces(Config_centrale, Util_affiche).barres; };
}

void TForm_Util_Ctrl_Acces::Remplit_listes_utilisateurs() {
  Garde_chargement g(Chargement);
  // Indexes are saved before clear and restored after the refill, so a rename keeps both
  // selections; -1 stays -1.
  const int choisi = Select_Util->currentIndex(), affiche = Aff_Util->currentIndex();
  Select_Util->clear();
  Aff_Util->clear();
  for (int n = 1; n <= Nb_utilisateurs_acces; ++n) {
    const QString t = Texte_utilisateur_acces(Config_centrale, n);
    Select_Util->addItem(t);
    Aff_Util->addItem(t);
  }
  Select_Util->setCurrentIndex(choisi);
  Aff_Util->setCurrentIndex(affiche);
}

void TForm_Util_Ctrl_Acces::Select_UtilClick(int index) {
  // Ignores the -1 that a combo reports with no current item.
  if (index < 0 || index >= Nb_utilisateurs_acces) return;
  {
    Garde_chargement g(Chargement);
    for (QWidget* w : {static_cast<QWidget*>(General), static_cast<QWidget*>(Badges),
                       static_cast<QWidget*>(Edit_nom), static_cast<QWidget*>(Valid_nom_bouton),
                       static_cast<QWidget*>(badge_scenario)}) {
      w->setEnabled(true);
    }
    for (QWidget* w : {static_cast<QWidget*>(Edit_nom), static_cast<QWidget*>(Code_acces),
                       static_cast<QWidget*>(badge_scenario)})
      Colore_fond(w, Qt::white);
    Util_choisi = index;
    const int n = index + 1;
    // The pointers are repointed to user n's places before Charge, which reads the widgets' values
    // through them.
    Fiche = Fiche_utilisateur_acces(Config_centrale, n);
    Code = Code_utilisateur_acces(Config_centrale, n);
    Nom = Libelle_utilisateur_acces(Config_centrale, n);
    // Two bytes per alarm user: user 43 uses Validation_alarme + 4. Other users get null, which
    // disables the alarm frame below.
    Validation = Avec_alarmes(index) ? Config_centrale.Validation_alarme + 2 * (n - Premier_alarme)
                                     : nullptr;
    Liaisons_util_->Charge();
    ::Affiche_resultat_enregistrement(Texte_enr, Fiche[0] & 0x02,
                                      QStringLiteral("(Badge enregistré)"),
                                      QStringLiteral("(Attention! Badge non enregistré)"));
    const bool alarmes = Validation != nullptr;
    for (int i = 0; i < 8; ++i) {
      Ass_al[i]->setEnabled(alarmes);
      Ass_al_Gr[i]->setEnabled(alarmes);
    }
    Asser_al->setEnabled(alarmes);
    Titre_ass_al_gr->setEnabled(alarmes);
    // Runs under the guard, so the unticks it makes only change boxes and leave the record as
    // loaded.
    Maj_cases_groupes();
  }
}

void TForm_Util_Ctrl_Acces::Maj_cases_groupes() {
  const bool alarmes = Validation != nullptr;
  for (int i = 0; i < 8; ++i) {
    // Group i + 1 is bit i: group 3 uses 0x04.
    const uint8_t bit = uint8_t(1u << i);
    const bool groupe = Gr[i]->isChecked();
    Confirm[i]->setEnabled(groupe);
    if (alarmes) Ass_al_Gr[i]->setEnabled(groupe);
    // A ticked group keeps its boxes; only an unticked group's dependent boxes are cleared.
    if (groupe) continue;
    // An untick by the user's change clears the bit, as its click would.
    if (Confirm[i]->isChecked()) {
      Confirm[i]->setChecked(false);
      // Outside loading, the matching bit is cleared by hand: unticking group 3 with Confirm[2]
      // ticked does Fiche[2] &= ~0x04.
      if (!Chargement && Fiche) Fiche[2] &= uint8_t(~bit);
    }
    if (alarmes && Ass_al_Gr[i]->isChecked()) {
      Ass_al_Gr[i]->setChecked(false);
      if (!Chargement) Validation[1] &= uint8_t(~bit);
    }
  }
}

// Forces the binding of Edit_nom to store its text now.
void TForm_Util_Ctrl_Acces::Valide_nom_utilisateur() { Liaisons_util_->Valide(Edit_nom); }

void TForm_Util_Ctrl_Acces::Nom_utilisateur_stocke() {
  // Refill, then select and reload the same user, then redraw, since the name appears in the
  // lists, the fields and the summary.
  Remplit_listes_utilisateurs();
  Select_Util->setCurrentIndex(Util_choisi);
  Select_UtilClick(Util_choisi);
  Affiche_prog_validite_utilisateur();
}

void TForm_Util_Ctrl_Acces::RootClick() {
  // The bank works in 1-based user numbers.
  Usagers->Maj_super_utilisateur(Util_choisi + 1);
  Affiche_prog_validite_utilisateur();
}

void TForm_Util_Ctrl_Acces::Enr_badgeClick() {
  // No user chosen yet: nothing to enrol.
  if (Util_choisi < 0) return;
  // The lambda, when called, shows Texte_enr_impossible in Texte_enr.
  Demande_enregistrement(this, Radio_badge, Util_choisi, [this] {
    Retablit_au_direct(Texte_enr, QString::fromUtf8(Texte_enr_impossible));
    Texte_enr->setText(QString::fromUtf8(Texte_enr_impossible));
  });
}

void TForm_Util_Ctrl_Acces::Affiche_resultat_enregistrement(uint8_t genre, bool enregistre,
                                                            const QString&) {
  // Only badge enrolments concern this page; other kinds are ignored.
  if (genre != Radio_badge) return;
  ::Affiche_resultat_enregistrement(Texte_enr, enregistre, QStringLiteral("(Badge enregistré.)"),
                                    QStringLiteral("(Badge NON enregistré.)"));
}

void TForm_Util_Ctrl_Acces::Badge_enregistre(int index) {
  // The record of that user is already written; the box follows it only when
  // the user is still the one shown.
  if (index != Util_choisi) return;
  // The guard keeps the tick from being written back into a record that already holds it.
  Garde_chargement g(Chargement);
  Valid_badge->setChecked(true);
}

void TForm_Util_Ctrl_Acces::Affiche_dernier_badge(int n) { num_badge->setText(QString::number(n)); }

void TForm_Util_Ctrl_Acces::Select_PasClick(int index) {
  // 16 programs, indexes 0 to 15; Fiche_programme takes 1-based numbers.
  if (index < 0 || index > 15) return;
  {
    Garde_chargement g(Chargement);
    Prog.Tranche_horaire->setEnabled(true);
    Prog.Jours->setEnabled(true);
    Utilisateur->setEnabled(true);
    Fiche_prog = Fiche_programme(index + 1);
    Liaisons_prog_->Charge();
    Usagers->Charge();
  }
  // Outside the guard, once the new record is fully loaded.
  Affiche_prog_validite_utilisateur();
}

void TForm_Util_Ctrl_Acces::Aff_UtilClick(int index) {
  // Ignored while loading, so only a user's choice moves the chart.
  if (Chargement || index < 0 || index >= Nb_utilisateurs_acces) return;
  Util_affiche = index;
  Affiche_prog_validite_utilisateur();
}

void TForm_Util_Ctrl_Acces::Affiche_prog_validite_utilisateur() {
  // The summary is computed here; the chart computes the same bars again through its Barres
  // lambda.
  Affiche_info_validite_utilisateur(Barres_acces(Config_centrale, Util_affiche));
  Graphe->Redessine();
}

void TForm_Util_Ctrl_Acces::Affiche_info_validite_utilisateur(const Validite_utilisateur& v) {
  Info->setText(Texte_info_validite(Util_affiche + 1,
                                    Nom_utilisateur_acces(Config_centrale, Util_affiche + 1), v));
}

void TForm_Util_Ctrl_Acces::Bouton_info_clavierClick() {
  Ouvre_aide<TForm_Info_clavier>(this, QStringLiteral("Informations sur les claviers déportés"));
}

void TForm_Util_Ctrl_Acces::Bouton_info_leClick() {
  Ouvre_aide<TForm_info_lecteur>(this, QStringLiteral("Informations sur les lecteurs de badge"));
}

void TForm_Util_Ctrl_Acces::Rac_CalendClick() { Va_menu_utilisation(5); }
