// Alarm loops page: creation, the controls of the selected loop, hover texts,
// enrolment and closing. The loop's loading is in Inst_Boucle_selection.cpp,
// the common settings in Inst_Boucle_commun.cpp.
#include "install_alarm/Inst_Boucle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Config_centrale.h"
#include "core/Fiche_boucle.h"
#include "core/Noms_points.h"
#include "kit/Choix_crepuscule.h"
#include "kit/Controles_page.h"
#include "kit/Enregistrement.h"
#include "kit/Liaisons_controles.h"
#include "kit/Riposte.h"
#include "link/Etat_liaison.h"

// Handed to TPage by the constructor below.
TForm_Inst_Boucle* Form_Inst_Boucle = nullptr;

namespace {

// For example, Numero("Groupe ", 3) gives "Groupe 3".
QString Numero(const char* texte, int n) { return QString::fromUtf8(texte) + QString::number(n); }

// A check box with its text placed on the left of the box.
QCheckBox* Case_g(const QString& nom, const QString& texte) {
  QCheckBox* c = Case(nom, texte);
  Texte_a_gauche(c);
  return c;
}

}  // namespace

// Two binding sets, one for the selected loop and one for the common settings, each answer only to
// their own loading flag. Both flags are held through construction, so nothing bound or filled
// here is taken for a user change.
TForm_Inst_Boucle::TForm_Inst_Boucle(QWidget* parent)
    : TPage({5, "ID_HLP_INST_BOUCLE"}, Form_Inst_Boucle, parent),
      Inscription(Page_enr_boucle, this) {
  setObjectName("Form_Inst_Boucle");
  setWindowTitle("Boucles de surveillance");
  Garde_chargement g_boucle(Chargement);
  Garde_chargement g_commun(Chargement_commun);
  Liaisons_boucle = new Liaisons(Chargement, this);
  Liaisons_commun = new Liaisons(Chargement_commun, this);

  QWidget* fond = Fond_defilant(this);

  auto* l = new QVBoxLayout(fond);
  auto* sos = new QHBoxLayout;
  sos->addWidget(Legende("Les boucles sont affectées à la surveillance détresse dans l'écran"));
  auto* rac_det = new Lien("Rac_Det", "\"SOS\"", fond);
  connect(rac_det, &Lien::clicked, this, &TForm_Inst_Boucle::Rac_DetClick);
  sos->addWidget(rac_det);
  sos->addWidget(Legende("du menu installation"));
  sos->addStretch();
  l->addLayout(sos);

  auto* haut = new QHBoxLayout;
  haut->addWidget(Cree_selection());
  haut->addWidget(Cree_boucle(), 1);
  l->addLayout(haut);
  auto* commun = new QHBoxLayout;
  commun->addWidget(Cree_commun_AP());
  commun->addWidget(Cree_commun_sup());
  l->addLayout(commun);
  l->addWidget(Cree_ouverture());
  l->addStretch();

  // Creation: the loop controls wait for a selection.
  Bc_A_G[7]->setEnabled(!(Config_centrale.Regulation_vanne[0] & 0x80));
  for (int n = 1; n <= 32; ++n)
    Indice_bc->addItem(Numero("Boucle surveillance N° ", n) + QStringLiteral(" : ") +
                       Libelle(Config_centrale.Noms_boucles, n));
  // No row is current, so no loop loads until the user activates one.
  Indice_bc->setCurrentIndex(-1);
  Charge_commun();
  // "Aucune" sits at index 0 and inputs 1 to 31 sit at their own numbers, so the combo index
  // equals the 5-bit field bound at bits 0 to 4 of byte 7 (0 to 31).
  Action_Auto_Tech->addItem(QStringLiteral("Aucune"));
  for (int n = 1; n <= 31; ++n)
    Action_Auto_Tech->addItem(Numero("Auto/Tech N° ", n) + QStringLiteral(" : ") +
                              Libelle(Config_centrale.Noms_aut_tech, n));
  Charge_ouverture();
  // These loop controls stay disabled until a loop is chosen.
  for (QWidget* w : std::initializer_list<QWidget*>{
           Action_Ent_Aut, DiversGroupBox, SirenesGroupBox, Double_equil, fen_aux_tempo, fen_anti,
           fen_gache, cadre_voc, Fen_EIB, Valid_bc, bc_ouv_prolongee, Button_enr})
    w->setEnabled(false);
  Texte_enr->hide();
  Decrit_survol(fond);
}

TForm_Inst_Boucle::~TForm_Inst_Boucle() {
  // Plain helpers of the common panels (their controls belong to the page).
  delete Triple_AP;
  delete Triple_sup;
  delete Flags_AP;
  delete Flags_sup;
}

// Undoes the Inscription made at construction.
void TForm_Inst_Boucle::FormClose() { Inscription.Desinscrit(); }

// Activating a row of the loop list calls Indice_bcClick, which loads that loop.
QWidget* TForm_Inst_Boucle::Cree_selection() {
  auto* colonne = new QWidget;
  auto* c = new QVBoxLayout(colonne);
  c->setContentsMargins(0, 0, 0, 0);

  Selection = Panneau_page("Selection", colonne);
  auto* s = new QVBoxLayout(Selection);
  s->addWidget(Legende(" Sélection de la boucle de surveillance ", Selection));
  Indice_bc = Liste_deroulante("Indice_bc", {}, Selection);
  Indice_bc->setToolTip("Sélection de la boucle à visualiser/modifier");
  connect(Indice_bc, &QComboBox::activated, this, &TForm_Inst_Boucle::Indice_bcClick);
  s->addWidget(Indice_bc);
  c->addWidget(Selection);

  Localisation = Panneau_page("Localisation", colonne);
  auto* loc = new QGridLayout(Localisation);
  loc->addWidget(Legende("Localisation physique de l'entrée \"boucle\"", Localisation), 0, 0, 1, 2);
  loc->addWidget(Legende("Type :", Localisation), 1, 0);
  Type = Legende(QString(), Localisation, "Type");
  loc->addWidget(Type, 1, 1);
  loc->addWidget(Legende("Entrée :", Localisation), 2, 0);
  Num = Legende(QString(), Localisation, "Num");
  loc->addWidget(Num, 2, 1);
  Button_enr = Nomme(new QPushButton("Enregistrement", Localisation), "Button_enr");
  Button_enr->setToolTip(
      "Enregistrement du détecteur radio : actionner le détecteur dans les 30 secondes qui "
      "suivent l'appui sur ce bouton.\nLe PC doit être connecté au système en exploitation.\n"
      "Après un enregistrement de détecteurs radio ou de badges en exploitation, ne pas "
      "transmettre de paramètrage : les enregistrements ne sont alors que dans la mémoire de "
      "la centrale (faire d'abord une acquisition).");
  connect(Button_enr, &QPushButton::clicked, this, &TForm_Inst_Boucle::Button_enrClick);
  loc->addWidget(Button_enr, 3, 0, 1, 2);
  Texte_enr = Legende(QString(), Localisation, "Texte_enr");
  Texte_enr->setWordWrap(true);
  loc->addWidget(Texte_enr, 4, 0, 1, 2);
  c->addWidget(Localisation);
  c->addStretch();
  return colonne;
}

// Each control is bound through Liaisons_boucle to a byte of the loop record, given as a bit, or
// as a field with its first bit and width. An optional callback runs after a change.
QWidget* TForm_Inst_Boucle::Cree_boucle() {
  Panel_boucle = Panneau_page("Panel_boucle", nullptr);
  auto* grille = new QGridLayout(Panel_boucle);
  grille->addWidget(Legende(" Paramètrage de la boucle sélectionnée ", Panel_boucle), 0, 0, 1, 3);
  Liaisons& l = *Liaisons_boucle;
  const Adresse b0 = A_fiche(Fiche, 0), b1 = A_fiche(Fiche, 1), b2 = A_fiche(Fiche, 2),
                b6 = A_fiche(Fiche, 6), b7 = A_fiche(Fiche, 7);

  // A box with its text on the left, bound to a bit of the record.
  auto bit = [&l](const char* nom, const char* texte, const Adresse& a, int n,
                  Liaisons::Apres apres) {
    QCheckBox* c = Case_g(nom, texte);
    l.Bit(c, a, n, std::move(apres));
    return c;
  };

  Valid_bc = bit("Valid_bc", "Utilisé :", b0, 7, {});
  bc_ouv_prolongee =
      bit("bc_ouv_prolongee", "Action en ouverture de boucle prolongée  ---->", b2, 3, {});
  grille->addWidget(Valid_bc, 1, 0);
  grille->addWidget(bc_ouv_prolongee, 1, 1, 1, 2);

  DiversGroupBox = Cadre("DiversGroupBox", " Divers ");
  auto* divers = new QFormLayout(DiversGroupBox);
  ComboGroupe = Liste_deroulante("ComboGroupe", {"Aucun"});
  for (int g = 1; g <= 8; ++g) ComboGroupe->addItem(Numero("Groupe ", g));
  // A 4-bit field: index 0 "Aucun" and indexes 1 to 8 for groups 1 to 8.
  l.Champ(ComboGroupe, b0, 0, 4);
  divers->addRow("Groupe :", ComboGroupe);
  ComboIntegration =
      Liste_deroulante("ComboIntegration",
                       {"0,25 s", "0,50 s", "0,75 s", "1 s", "1,25 s", "1,50 s", "1,75 s", "2 s",
                        "2,25 s", "2,50 s", "2,75 s", "3 s", "3,25 s", "3,50 s", "3,75 s", "4 s"});
  // Sixteen steps of 0.25 s in bits 0 to 3 of byte 1: a stored 3 shows "1 s".
  l.Champ(ComboIntegration, b1, 0, 4);
  Label_integration = Legende("Intégration :", nullptr, "Label_integration");
  divers->addRow(Label_integration, ComboIntegration);
  ComboEjection = Liste_deroulante("ComboEjection", {"Jamais", "5", "10", "15"});
  // A 2-bit field gives the four ejection choices.
  l.Champ(ComboEjection, b2, 0, 2);
  divers->addRow("Ejection :", ComboEjection);
  bc_On_Off = bit("bc_On_Off",
                  "Action ON / OFF (la sortie univers. suit l'état de la boucle) :", b7, 5, {});
  divers->addRow(bc_On_Off);
  grille->addWidget(DiversGroupBox, 2, 0);

  Bc_equil = bit("Bc_equil", "Double équilibrage A-P :", b0, 5,
                 [this] { Valid_AP->setEnabled(Bc_equil->isChecked()); });
  Valid_AP = bit("Valid_AP", "Validation A-P : ", b0, 4, {});
  Double_equil = Cadre_vertical("Double_equil", "Auto Protection", {Bc_equil, Valid_AP});
  grille->addWidget(Double_equil, 2, 1);

  Bc_eject = bit("Bc_eject", "Ejection boucle ouverte :", b2, 6, {});
  Bc_sir_gr_int = bit("Bc_sir_gr_int", "Sirène groupe :", b2, 2, {});
  Bc_sir_syst_int = bit("Bc_sir_syst_int", "Sirène syst. intérieure :", b2, 4, {});
  Bc_buz = bit("Bc_buz", "Buzzer :", b2, 5, {});
  // Arming-failure actions only while the open loop is not ejected.
  for (QCheckBox* c : {Bc_buz, Bc_sir_syst_int, Bc_sir_gr_int})
    l.Actif_si(c,
               [this] { return !Fiche || !(Fiche[boucle::Armement] & boucle::Ejection_ouverte); });
  SirenesGroupBox = Cadre_vertical("SirenesGroupBox", " Refus de mise en surveillance ",
                                   {Bc_eject, Bc_sir_gr_int, Bc_sir_syst_int, Bc_buz});
  grille->addWidget(SirenesGroupBox, 2, 2);

  Bc_gache_gr = bit("Bc_gache_gr", "Action sur gâche :", b1, 5, {});
  fen_gache = Cadre_vertical("fen_gache", " Gâche ", {Bc_gache_gr});
  Voc_surv = bit("Voc_surv", "En groupe surveillé :", b1, 4, {});
  cadre_voc = Cadre_vertical("cadre_voc", " Dissuasion vocale ", {Voc_surv});
  auto* petits = new QVBoxLayout;
  petits->addWidget(fen_gache);
  petits->addWidget(cadre_voc);
  grille->addLayout(petits, 3, 0);

  // The timed row takes its output mask from byte 3 and its bank flag from bit 0x80 of byte 2.
  Description_ligne d;
  d.nom_cases = QStringLiteral("bcf1_aux%1");
  d.nom_banque = QStringLiteral("bc_aux_tempo");
  d.titre = QStringLiteral("Actions temporisées :");
  d.nom_cadre = QStringLiteral("fen_aux_tempo");
  d.masque = A_fiche(Fiche, 3);
  d.banque = b2;
  d.bit_banque = 0x80;
  d.texte_survol = QStringLiteral(" -> Universelle temporisée ");
  fen_aux_tempo = new Ligne_universelles(d, Chargement);
  // The twilight choice is bound to byte 1 at Bit_cellule_seuil1 and is laid out under the timed
  // row across 13 columns.
  AsservCell = new Choix_crepuscule("AsservCell", " Asservissement cellule ", l, b1,
                                    boucle::Bit_cellule_seuil1);
  fen_aux_tempo->Grille()->addWidget(AsservCell, 3, 0, 1, 13);
  grille->addWidget(fen_aux_tempo, 3, 1, 1, 2);

  fen_anti = Cadre("fen_anti", " Anti-gaspi / Confort ");
  auto* anti = new QGridLayout(fen_anti);
  Anti_Conf = Liste_deroulante("Anti_Conf", {"Anti-Gaspi", "Confort"});
  // A 1-bit field at bit 6 of byte 7 picks anti-gaspi or comfort, and a change redraws the panel
  // through Affiche_anti_conf.
  l.Champ(Anti_Conf, b7, 6, 1, [this] { Affiche_anti_conf(Anti_Conf->currentIndex()); });
  anti->addWidget(Legende("Type :"), 0, 0);
  anti->addWidget(Anti_Conf, 0, 1, 1, 4);
  anti->addWidget(Legende("Z1 à Z8 :"), 1, 0);
  auto* zones = new QHBoxLayout;
  for (int z = 1; z <= 8; ++z) {
    Bc_A_G[z - 1] = Case(Numero("Bc_A_G_", z), QString());
    zones->addWidget(Bc_A_G[z - 1]);
  }
  // The eight zone boxes are bound together as an 8-bit mask on byte 6.
  l.Masque({Bc_A_G.begin(), Bc_A_G.end()}, b6, 8);
  anti->addLayout(zones, 1, 1, 1, 4);
  anti->addWidget(Legende("Durée :"), 2, 0);
  Der_Conf_10 = Radio("Der_Conf_10", "10 Min");
  Der_Conf_30 = Radio("Der_Conf_30", "30 Min");
  // One bit, bit 7 of byte 7, chooses between the two durations. The durations are usable only in
  // comfort mode.
  l.Choix_bit(Der_Conf_10, Der_Conf_30, b7, 7);
  for (QRadioButton* r : {Der_Conf_10, Der_Conf_30})
    l.Actif_si(r, [this] { return Fiche && (Fiche[boucle::Actions] & boucle::Confort); });
  anti->addWidget(Der_Conf_10, 2, 1);
  anti->addWidget(Der_Conf_30, 2, 2);
  grille->addWidget(fen_anti, 4, 0);

  Action_Ent_Aut = Cadre("Action_Ent_Aut", " Action sur entrée automatisme/technique ");
  Action_Auto_Tech = Liste_deroulante("Action_Auto_Tech", {});
  l.Champ(Action_Auto_Tech, b7, 0, 5);
  (new QFormLayout(Action_Ent_Aut))->addRow("Entrée :", Action_Auto_Tech);
  grille->addWidget(Action_Ent_Aut, 4, 1);

  Chk_Rec_BS_EIB = Case_g("Chk_Rec_BS_EIB", "Réception état boucle :");
  Chk_Em_BS_EIB = Case_g("Chk_Em_BS_EIB", "Emission état boucle :");
  // The EIB boxes are bound by loop number (Boucle_choisie + 1, from 1 to 32). Reception uses
  // Boucles_EIB and emission uses Boucles_EIB 4 bytes further on.
  auto numero = [this] { return Boucle_choisie + 1; };
  l.Item(Chk_Rec_BS_EIB, A_champ(&Image_centrale::Boucles_EIB), 32, numero);
  l.Item(Chk_Em_BS_EIB, A_champ(&Image_centrale::Boucles_EIB, 4), 32, numero);
  Fen_EIB = Cadre_vertical("Fen_EIB", " Emiss./récep. état boucle sur EIB/KNX pour les UD ",
                           {Chk_Rec_BS_EIB, Chk_Em_BS_EIB});
  grille->addWidget(Fen_EIB, 4, 2);
  return Panel_boucle;
}

// Panels, the page and the background get empty hover texts. The timed row and the zone boxes
// prefix the selected loop's Description, as in "<Description> -> Anti-gaspi Zone 3 [name]". The
// common rows use a fixed alarm name.
void TForm_Inst_Boucle::Decrit_survol(QWidget* fond) {
  Survol& s = Survol_page();
  const std::function<QString()> rien;
  for (QFrame* p : {Selection, Panel_AP, Panel_sup, Panel_ouverture}) s.Decrit(p, rien, p);
  s.Decrit(Panel_boucle, QString(), Panel_boucle);
  s.Decrit(this, QString());
  s.Decrit(fond, QString());
  fen_aux_tempo->Decrit(
      s, [this] { return Description; }, Panel_boucle);
  for (int z = 1; z <= 8; ++z)
    s.Decrit(
        Bc_A_G[z - 1],
        [this, z] {
          return Description + QStringLiteral(" -> Anti-gaspi Zone ") + QString::number(z) +
                 QStringLiteral(" [") + Libelle(Config_centrale.Noms_zones, z) + u']';
        },
        Panel_boucle);
  const QString ap = QStringLiteral("Alarme auto-protection");
  const QString sup = QStringLiteral("Alarme supervision");
  for (Ligne_universelles* r : {Triple_AP->on, Triple_AP->off, Triple_AP->tempo})
    r->Decrit(
        s, [ap] { return ap; }, Panel_AP);
  for (Ligne_universelles* r : {Triple_sup->on, Triple_sup->off, Triple_sup->tempo})
    r->Decrit(
        s, [sup] { return sup; }, Panel_sup);
  s.Decrit(AP_UC, QStringLiteral("Validité de l'auto-protection TOR de l'Unité Centrale"),
           Panel_AP);
}

void TForm_Inst_Boucle::Button_enrClick() {
  // Asks for enrolment only while a loop is selected, and shows progress in Texte_enr.
  if (Boucle_choisie >= 0)
    Demande_enregistrement_page(this, Radio_boucle, Boucle_choisie, Texte_enr);
}

void TForm_Inst_Boucle::Affiche_resultat_enregistrement(uint8_t genre, bool enregistre,
                                                        const QString& texte) {
  // Answers of any other kind are left to the pages they belong to.
  if (genre == Radio_boucle)
    Affiche_reponse_enregistrement(Texte_enr, Boucle_choisie, enregistre, texte);
}

// The SOS link opens the installation tab it names.
void TForm_Inst_Boucle::Rac_DetClick() { Va_onglet_installation(14); }
