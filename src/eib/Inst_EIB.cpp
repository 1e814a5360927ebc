// EIB/KNX page: creation, the general settings and the help buttons.
#include "eib/Inst_EIB.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Config_centrale.h"
#include "core/Octets.h"
#include "core/Tables_EIB.h"
#include "eib/Info_EIB.h"
#include "eib/Info_EmE.h"
#include "eib/Info_IV.h"
#include "eib/Info_RE.h"
#include "eib/Saisie_adresse_EIB.h"
#include "eib/Textes_aide_EIB.h"
#include "kit/Controles_page.h"
#include "kit/Liaisons_controles.h"

// Global pointer to the page. It starts null and is handed to TPage by the constructor.
TForm_Inst_EIB* Form_Inst_EIB = nullptr;

namespace {

// These colours go through Couleur_windows before use: the page background, the two variable
// panels and the general panel.
constexpr uint32_t Couleur_page = 0xD8E9EC;
constexpr uint32_t Couleur_panneaux_variables = 0xBDEABB;
constexpr uint32_t Couleur_panneau_general = 0xE1E1D7;

// Builds a named panel with a coloured background and a vertical layout whose first item is the
// bold title. Callers add items below the title, and Cree_general casts the layout back, relying
// on it being a QVBoxLayout.
QFrame* Panneau(const QString& nom, uint32_t couleur, const QString& titre) {
  auto* p = Nomme(new QFrame, nom);
  p->setFrameShape(QFrame::Panel);
  Colore_fond(p, Couleur_windows(couleur));
  auto* l = new QVBoxLayout(p);
  auto* t = Legende(titre);
  QFont f = t->font();
  f.setBold(true);
  t->setFont(f);
  l->addWidget(t);
  return p;
}

// Tooltip for a sharing address. `objet`, read as UTF-8, fills %1 with what is shared.
QString Texte_partage(const char* objet) {
  return QStringLiteral(
             "Adresse de groupe EIB de la centrale pour le partage des %1 avec les autres "
             "centrales Zorvan3 présentes sur le réseau EIB / KNX")
      .arg(QString::fromUtf8(objet));
}

}  // namespace

// Order matters. The guard and Liaisons_gen come first because Cree_general and Cree_blocs
// register bindings and address inputs with them. Every widget exists before Charge_general and
// Charge_variables fill it. Decrit_survol runs last, over the finished panels.
TForm_Inst_EIB::TForm_Inst_EIB(QWidget* parent) : TPage({27, QString()}, Form_Inst_EIB, parent) {
  setObjectName("Form_Inst_EIB");
  setWindowTitle("Paramètrages des fonctions EIB/KNX et des U.D.");
  Colore_fond(this, Couleur_windows(Couleur_page));
  // Chargement stays guarded until the constructor returns, which covers the loads below.
  Garde_chargement g(Chargement);
  Liaisons_gen = new Liaisons(Chargement, this);

  QWidget* fond = Fond_defilant(this);

  Panel_Ent_EIB = Panneau("Panel_Ent_EIB", Couleur_panneaux_variables,
                          "Paramètrage des entrées EIB/KNX de la centrale ou de l'UD");
  Panel_Sort_EIB = Panneau("Panel_Sort_EIB", Couleur_panneaux_variables,
                           "Paramètrage des sorties EIB/KNX de la centrale ou de l'UD");
  Cree_entrees();
  Cree_sorties();
  // Row 0 holds the inputs across columns 0-1 and the outputs in column 2. Row 1 holds the general
  // settings, the filters and the three blocks. The empty row 2 takes any spare height.
  auto* grille = new QGridLayout(fond);
  grille->addWidget(Panel_Ent_EIB, 0, 0, 1, 2);
  grille->addWidget(Panel_Sort_EIB, 0, 2);
  grille->addWidget(Cree_general(), 1, 0);
  grille->addWidget(Cree_filtres(), 1, 1);
  grille->addWidget(Cree_blocs(), 1, 2);
  grille->setRowStretch(2, 1);

  Charge_general();
  Charge_variables();
  Decrit_survol(fond);
}

// --- Building ---

QGroupBox* TForm_Inst_EIB::Cree_partage(const QString& nom, const QString& titre,
                                        const QString& prefixe, QCheckBox*& reception,
                                        QCheckBox*& emission, std::array<Spin_EIB*, 3>& adresse) {
  // The out parameters receive the new widgets, so the caller's members are set before it adds
  // tooltips and bindings. The spins are named prefixe + "_addr_gr_" and given 31, 7 and 255.
  QGroupBox* g = Cadre(nom, titre);
  reception = Case("Chk_Rec_" + prefixe, "Réception");
  emission = Case("Chk_Em_" + prefixe, "Emission");
  adresse = Spins<3>(prefixe + "_addr_gr_", {31, 7, 255});
  auto* l = new QVBoxLayout(g);
  auto* cases = new QHBoxLayout;
  cases->addWidget(reception);
  cases->addWidget(emission);
  l->addLayout(cases);
  l->addLayout(Ligne_spins(adresse));
  return g;
}

QWidget* TForm_Inst_EIB::Cree_general() {
  Panel_Gen = Panneau("Panel_Gen", Couleur_panneau_general,
                      "Configuration avancée centrale (UC), Unité Déportée (UD)");
  // Panneau installed a QVBoxLayout, so this cast holds. Items go below the title.
  auto* l = static_cast<QVBoxLayout*>(Panel_Gen->layout());

  // Index 0 is the central unit and 1-8 are the remote units, matching the 0-8 range bound to
  // Choix_unite below.
  QStringList unites{"Unité Centrale"};
  for (int n = 1; n <= 8; ++n) unites << QStringLiteral("Unité Déportée n°%1").arg(n);
  ChoixUnit = Liste_deroulante("ChoixUnit", unites);
  ChoixUnit->setToolTip(
      "Sélection du type de produit (Unité Centrale ou Unités Déportées 1 à 8). Le nom de l'UC ou "
      "de l'UD, qui apparaît dans la barre d'information supérieure de Windows, se renseigne par : "
      "Fichier->Coordonnée Client.");
  auto* unite = new QHBoxLayout;
  unite->addWidget(Legende("UC ou indice de l'UD :"));
  unite->addWidget(ChoixUnit);
  l->addLayout(unite);

  // The physical address spins are given 15, 15 and 255, unlike the group address spins.
  addr_phys = Spins<3>("addr_phys_", {15, 15, 255});
  auto* physique = Ligne_spins(
      addr_phys, "Attention à ce que cette adresse physique soit unique dans le réseau EIB");
  physique->insertWidget(0, Legende("Adresse physique UC ou UD :"));
  l->addLayout(physique);

  // Each call fills the reception box, the emission box and the three address spins of one
  // sharing.
  QGroupBox* cr = Cree_partage("Communication_Radio", " Communication Radio ", "CR", Chk_Rec_CR,
                               Chk_Em_CR, CR_addr_gr);
  QGroupBox* mode = Cree_partage("Mode_ete_hiver", " Mode : Eté/Hiver/H-G ", "Mode", Chk_Rec_Mode,
                                 Chk_Em_Mode, Mode_addr_gr);
  QGroupBox* ca =
      Cree_partage("Controle_acces", " Contrôle d'accés ", "CA", Chk_Rec_CA, Chk_Em_CA, CA_addr_gr);
  Chk_Rec_CR->setToolTip(
      "La centrale accepte et traite les trames radios reçues par le récepteur radio d'une autre "
      "centrale ou Unité Déportée connectée sur le réseau EIB / KNX (permet d'étendre la "
      "couverture de réception radio)");
  Chk_Em_CR->setToolTip(
      "La centrale envoie sur le réseau EIB / KNX, à l'adresse ci-dessous,  toutes les trames "
      "radios reçues par son récepteur radio (permet d'étendre la couverture de réception radio)");
  Chk_Rec_Mode->setToolTip(
      "La centrale accepte et traite les changements de mode de chauffage / climatisation (été, "
      "hiver, hors-gel) d'une autre centrale ou Unité Déporté connectée sur le réseau EIB / KNX");
  Chk_Em_Mode->setToolTip(
      "La centrale envoie sur le réseau EIB / KNX, à l'adresse ci-dessous, tous ses changements de "
      "mode de chauffage / climatisation (été, hiver, hors-gel)");
  Chk_Rec_CA->setToolTip(
      "La centrale accepte et traite les codes d'accès tapés ou les badges présentés sur les "
      "périphériques de contrôle d'accès d'une autre centrale ou Unité Déportée connectée sur le "
      "réseau EIB / KNX");
  Chk_Em_CA->setToolTip(
      "La centrale envoie sur le réseau EIB / KNX, à l'adresse ci-dessous,  tous les codes d'accès "
      "tapés ou les badges présentés sur ses propres périphériques de contrôle d'accès");
  for (Spin_EIB* s : CR_addr_gr) s->setToolTip(Texte_partage("informations radios"));
  for (Spin_EIB* s : Mode_addr_gr)
    s->setToolTip(Texte_partage("modes de chauffage / climatisation"));
  for (Spin_EIB* s : CA_addr_gr) s->setToolTip(Texte_partage("informations de contrôle d'accès"));
  auto* partages = new QHBoxLayout;
  partages->addWidget(cr);
  partages->addWidget(mode);
  partages->addWidget(ca);
  l->addLayout(partages);

  Ack_all_DT = Radio("Ack_all_DT", "Oui");
  Nack_all_DT = Radio("Nack_all_DT", "Non");
  Ack_all_DT->setToolTip(
      "Cochez pour que la centrale envoie systématiquement un accusé de réception à tous "
      "datagrammes EIB reçus (attention ! mêmes à ceux non destinés à la centrale, ce qui peut "
      "comporter un risque pour des modules qui communiqueraient directement sans passer par la "
      "centrale)");
  Nack_all_DT->setToolTip(
      "Cochez pour que la centrale n'envoie jamais d'accusé de réception aux datagrammes EIB "
      "reçus");
  Traiter_all_DT_Repeat = Radio("Traiter_all_DT_Repeat", "Oui");
  Pas_Traiter_DT_Repeat = Radio("Pas_Traiter_DT_Repeat", "Non");
  Traiter_all_DT_Repeat->setToolTip(
      "Cochez pour traiter tous les datagrammes répétés (au nombre de 2 par commande EIB si les "
      "datagrammes ne sont pas accusés)");
  Pas_Traiter_DT_Repeat->setToolTip(
      "Cochez pour ne jamais traiter les datagrammes répétés (seul le premier datagramme d'une "
      "commande EIB sera traité par la centrale, les éventuels deux datagrammes répétés suivants "
      "seront systématiquement ignorés)");
  // Puts an Oui/Non radio pair side by side in a named group box.
  auto paire = [](const QString& nom, const QString& titre, QRadioButton* oui, QRadioButton* non) {
    QGroupBox* g = Cadre(nom, titre);
    auto* h = new QHBoxLayout(g);
    h->addWidget(oui);
    h->addWidget(non);
    return g;
  };
  auto* options = new QHBoxLayout;
  options->addWidget(paire("Accuses_reception", " Accusés de réception ", Ack_all_DT, Nack_all_DT));
  options->addWidget(paire("Trames_repetees", " Traitement trames répétées ", Traiter_all_DT_Repeat,
                           Pas_Traiter_DT_Repeat));
  l->addLayout(options);

  QGroupBox* bs = Cadre("Boucles_surveillance", " Boucles de surveillance ");
  bs->setToolTip(
      "Adresse de groupe EIB commune à l'émission (boucles réglées en émission de leur état) et à "
      "la réception (boucles réglées en réception) des états de boucles entre la centrale et les "
      "Unités Déportées : une boucle garde son numéro 1 à 32 de l'unité qui l'envoie à celle qui "
      "la reçoit (réglages dans l'onglet \"Boucles de surv.\"). La même adresse transporte "
      "l'autoprotection des UD et leur supervision par l'UC.");
  // One group address serves the loop states. The eight boxes below choose which remote units the
  // central supervises.
  BS_addr_gr = Spins<3>("BS_addr_gr_", {31, 7, 255});
  auto* lbs = new QVBoxLayout(bs);
  lbs->addLayout(Ligne_spins(BS_addr_gr));
  auto* superv = new QHBoxLayout;
  superv->addWidget(Legende("Supervision des UD par l'UC :"));
  // The boxes are named and labelled 1-8, while the array counts from 0.
  for (int i = 0; i < 8; ++i) {
    superv_UD[i] = Case(QStringLiteral("superv_UD%1").arg(i + 1), QString::number(i + 1));
    superv_UD[i]->setToolTip(
        QStringLiteral(
            "La centrale supervise l'Unité Déportée %1 : l'alarme \"supervision de l'U.D. %1\" est "
            "créée après 5 minutes sans communication sur le bus EIB/KNX")
            .arg(i + 1));
    superv->addWidget(superv_UD[i]);
  }
  superv->addStretch();
  lbs->addLayout(superv);
  l->addWidget(bs);
  l->addStretch();

  // Bindings.
  Liaisons& b = *Liaisons_gen;
  // The unit choice is stored as 0-8. Each change re-runs Active_superv_UD, so the supervision
  // boxes follow the choice.
  b.Champ(ChoixUnit, A_champ(&Image_centrale::Choix_unite), 0, 8, [this] { Active_superv_UD(); });
  // The eight supervision boxes share the 8-bit mask Supervision_UD.
  b.Masque({superv_UD.begin(), superv_UD.end()}, A_champ(&Image_centrale::Supervision_UD), 8);
  // Acknowledgement uses bit 2 of Options_centrale and repeat handling uses bit 3; each bit is
  // chosen by its radio pair.
  b.Choix_bit(Nack_all_DT, Ack_all_DT, A_champ(&Image_centrale::Options_centrale), 2);
  b.Choix_bit(Pas_Traiter_DT_Repeat, Traiter_all_DT_Repeat,
              A_champ(&Image_centrale::Options_centrale), 3);
  // Physique covers the whole Adresse_physique_EIB field. The loop address is a Limitee input on
  // Adresse_boucles_EIB.
  Physique =
      new Saisie_adresse_EIB(Genre_saisie_EIB::Physique, Vecteur(addr_phys),
                             A_champ(&Image_centrale::Adresse_physique_EIB), Chargement, this);
  Boucles = new Saisie_adresse_EIB(Genre_saisie_EIB::Limitee, Vecteur(BS_addr_gr),
                                   A_champ(&Image_centrale::Adresse_boucles_EIB), Chargement, this);
  // Byte 0 of each 3-byte sharing field holds the flags: bit 0 for reception and bit 1 for
  // emission. The address starts at byte 1. Partage keeps the two boxes, the address input and the
  // field itself.
  auto partage = [&](Partage& p, QCheckBox* rec, QCheckBox* em,
                     const std::array<Spin_EIB*, 3>& adresse, uint8_t(Image_centrale::*fiche)[3]) {
    p = {rec, em,
         new Saisie_adresse_EIB(Genre_saisie_EIB::Limitee, Vecteur(adresse), A_champ(fiche, 1),
                                Chargement, this),
         Config_centrale.*fiche};
    // The callbacks capture a copy taken after p is filled, so each tick redisplays its own
    // sharing.
    const Partage q = p;
    b.Bit(rec, A_champ(fiche), 0, [this, q] { Affiche_partage(q); });
    b.Bit(em, A_champ(fiche), 1, [this, q] { Affiche_partage(q); });
  };
  partage(Partage_CA, Chk_Rec_CA, Chk_Em_CA, CA_addr_gr, &Image_centrale::Partage_controle_acces);
  partage(Partage_CR, Chk_Rec_CR, Chk_Em_CR, CR_addr_gr, &Image_centrale::Partage_radio);
  partage(Partage_mode, Chk_Rec_Mode, Chk_Em_Mode, Mode_addr_gr, &Image_centrale::Partage_mode);
  return Panel_Gen;
}

// Six ranges of 4 bytes each in Filtres_supervision: the start address at 4k and the end at 4k +
// 2. Range k uses grid rows 2k and 2k + 1, so row 12 is the stretch below the last range.
QWidget* TForm_Inst_EIB::Cree_filtres() {
  QGroupBox* g = Cadre("Filtrage_supervision", " Filtrage supervision ");
  auto* l = new QGridLayout(g);
  for (int k = 0; k < 6; ++k) {
    const QString n = QString::number(k + 1);
    Filtre_de[k] = {new Spin_EIB("Filtre" + n + "_de_P", 15),
                    new Spin_EIB("Filtre" + n + "_de_M", 7),
                    new Spin_EIB("Filtre" + n + "_de_S", 255)};
    Filtre_a[k] = {new Spin_EIB("Filtre" + n + "_a_P", 15), new Spin_EIB("Filtre" + n + "_a_M", 7),
                   new Spin_EIB("Filtre" + n + "_a_S", 255)};
    auto* de = Legende("de :", nullptr, "Filtre" + n + "_de");
    auto* a = Legende("à :", nullptr, "Filtre" + n + "_a");
    const QString conseil =
        " des adresses EIB visibles des superviseurs 'SNMP' (iPhone, PDA, PC). Il est conseillé de "
        "réduire au maximum les plages de supervision.";
    de->setToolTip("Début de la plage " + n + conseil);
    a->setToolTip("Fin de la plage " + n + conseil);
    l->addWidget(de, 2 * k, 0);
    l->addLayout(Ligne_spins(Filtre_de[k]), 2 * k, 1);
    l->addWidget(a, 2 * k + 1, 0);
    l->addLayout(Ligne_spins(Filtre_a[k]), 2 * k + 1, 1);
    // A change at either end calls Filtre_change(k), which keeps the end at or above the start.
    Filtres_de[k] = new Saisie_adresse_EIB(Genre_saisie_EIB::Libre, Vecteur(Filtre_de[k]),
                                           A_champ(&Image_centrale::Filtres_supervision, 4 * k),
                                           Chargement, this, [this, k] { Filtre_change(k); });
    Filtres_a[k] = new Saisie_adresse_EIB(Genre_saisie_EIB::Libre, Vecteur(Filtre_a[k]),
                                          A_champ(&Image_centrale::Filtres_supervision, 4 * k + 2),
                                          Chargement, this, [this, k] { Filtre_change(k); });
  }
  l->setRowStretch(12, 1);
  return g;
}

// Bloc holds references to members, so filling a table row sets Autorisation, IV_addr_gr, Info_IV
// and the matching EmE and RE members.
QWidget* TForm_Inst_EIB::Cree_blocs() {
  auto* colonne = new QWidget;
  auto* l = new QVBoxLayout(colonne);
  l->setContentsMargins(0, 0, 0, 0);
  struct Bloc {
    const char* cadre;
    const char* titre;
    QCheckBox*& autorisation;
    const char* nom_autorisation;
    std::array<Spin_EIB*, 2>& spins;
    const char* prefixe;
    QPushButton*& info;
    const char* nom_info;
    uint8_t (Image_centrale::*octets)[2];
    const char* bulle_autorisation;
    const char* bulle_info;
  };
  Bloc blocs[] = {
      {"Interrogation_etats", " Interrogation états domo. ", Autorisation, "Autorisation",
       IV_addr_gr, "IV_addr_gr_", Info_IV, "Info_IV", &Image_centrale::Lecture_variables,
       "Cocher pour autoriser la  lecture des variables domotiques de la centrale via EIB à partir "
       "de l'adresse précisée ci-dessous (cliquer sur le bouton d'aide).",
       "Renseignements sur la lecture des variables domotiques de la centrale via le bus EIB"},
      {"Emission_etats", " Emission états domo.", Auto_EmE, "Auto_EmE", EmE_addr_gr, "EmE_addr_gr_",
       Info_EmE, "Info_EmE", &Image_centrale::Emission_etats,
       "Cocher pour autoriser l'émission des états de certaines variables domotiques (état des "
       "boucles, état des groupes et état de régulation) de la centrale Zorvan via EIB à partir de "
       "l'adresse précisée ci-dessous (cliquer sur le bouton d'aide)",
       "Renseignements sur l'émission des états de certaines variables domotiques et d'entrées / "
       "sorties de la centrale Zorvan via EIB à partir de l'adresse précisée ci-dessous"},
      {"Retour_etat", " Retour d'état EIB ", Auto_RE, "Auto_RE", RE_addr_gr, "RE_addr_gr_", Info_RE,
       "Info_RE", &Image_centrale::Retours_etat,
       "Cocher pour autoriser la gestion par la centrale des retours d'état des modules EIB "
       "(concernant les sorties universelles) à partir de l'adresse précisée ci-dessous. (cliquer "
       "sur le bouton d'aide).",
       "Renseignements sur la gestion par la centrale des retours d'état des modules EIB à partir "
       "de l'adresse précisée ci-dessous"},
  };
  // In each block, the authorisation box is a flag on byte 0 of its 2-byte field. The address
  // spins, given 15 and 7, feed a Bloc input that starts at byte 1.
  for (int i = 0; i < 3; ++i) {
    Bloc& b = blocs[i];
    QGroupBox* g = Cadre(b.cadre, QString::fromUtf8(b.titre));
    b.autorisation = Case(b.nom_autorisation, "Autorisation");
    b.autorisation->setToolTip(QString::fromUtf8(b.bulle_autorisation));
    b.spins = Spins<2>(b.prefixe, {15, 7});
    b.info = Nomme(new QPushButton("?"), b.nom_info);
    b.info->setToolTip(QString::fromUtf8(b.bulle_info));
    b.info->setMaximumWidth(28);
    auto* h = new QHBoxLayout(g);
    h->addWidget(b.autorisation);
    h->addLayout(Ligne_spins(b.spins));
    h->addWidget(b.info);
    l->addWidget(g);
    Liaisons_gen->Drapeau(b.autorisation, A_champ(b.octets));
    Blocs[i] = new Saisie_adresse_EIB(Genre_saisie_EIB::Bloc, Vecteur(b.spins),
                                      A_champ(b.octets, 1), Chargement, this);
  }
  // These are connected only after the loop, because the loop creates the buttons.
  connect(Info_IV, &QPushButton::clicked, this, &TForm_Inst_EIB::Info_IVClick);
  connect(Info_EmE, &QPushButton::clicked, this, &TForm_Inst_EIB::Info_EmEClick);
  connect(Info_RE, &QPushButton::clicked, this, &TForm_Inst_EIB::Info_REClick);

  auto* infos = new QHBoxLayout;
  auto* texte = new QVBoxLayout;
  texte->addWidget(Legende("Infos sur"));
  texte->addWidget(Legende("EIB / KNX"));
  infos->addLayout(texte);
  Info_Oregon = Nomme(new QPushButton("?"), "Info_Oregon");
  Info_Oregon->setToolTip("Informations sur le réseau EIB/KNX et sur les Unités Déportées");
  Info_Oregon->setMaximumWidth(28);
  connect(Info_Oregon, &QPushButton::clicked, this, &TForm_Inst_EIB::Info_OregonClick);
  infos->addWidget(Info_Oregon);
  infos->addStretch();
  l->addLayout(infos);
  l->addStretch();
  return colonne;
}

// Registers hover descriptions with the page's Survol: the three panels with no text, each
// supervision box with its own text attached to Panel_Gen, and the scrolling background last.
void TForm_Inst_EIB::Decrit_survol(QWidget* fond) {
  Survol& s = Survol_page();
  for (QFrame* p : {Panel_Ent_EIB, Panel_Sort_EIB, Panel_Gen}) s.Decrit(p, QString(), p);
  for (int i = 0; i < 8; ++i)
    s.Decrit(superv_UD[i], QStringLiteral("Supervision de l'Unité Déportée %1").arg(i + 1),
             Panel_Gen);
  s.Decrit(fond, QString());
}

// --- Loading ---

void TForm_Inst_EIB::Charge_general() {
  // Bound fields load first, so Choix_unite is current when Active_superv_UD enables the boxes.
  // Then each address input loads, and lastly the three sharings are shown from their flag bytes.
  Garde_chargement g(Chargement);
  Liaisons_gen->Charge();
  Active_superv_UD();
  Physique->Charge();
  // A physical address never set (area 0) is shown and stored with area 1.
  uint8_t* phys = Config_centrale.Adresse_physique_EIB;
  if (Decode_adresse_physique(phys).zone == 0) {
    addr_phys[0]->setValue(1);
    // Only the area changes; the low four bits of byte 0 are kept.
    phys[0] = Code_adresse_physique(1, phys[0] & 0x0F);
  }
  Boucles->Charge();
  for (Saisie_adresse_EIB* s : Blocs) s->Charge();
  for (int k = 0; k < 6; ++k) {
    Filtres_de[k]->Charge();
    Filtres_a[k]->Charge();
  }
  // These run after the bindings load, and each reads its flag byte directly.
  Affiche_partage(Partage_CA);
  Affiche_partage(Partage_CR);
  Affiche_partage(Partage_mode);
}

void TForm_Inst_EIB::Affiche_partage(const Partage& p) {
  // The guard is taken here as well, because this also runs from the checkbox callbacks after
  // construction.
  Garde_chargement g(Chargement);
  // Reception reads bit 0 only. A flag byte of 3 ticks both boxes, 2 ticks only emission, and 1
  // ticks only reception.
  p.reception->setChecked(p.fiche[0] & 0x01);
  // Any flag byte above 1 shows the emission ticked.
  p.emission->setChecked(p.fiche[0] > 1);
  p.adresse->Charge();
}

// --- Handlers ---

void TForm_Inst_EIB::Active_superv_UD() {
  // Index 0 of ChoixUnit is the central unit. Selecting any remote unit disables the supervision
  // boxes.
  const bool centrale = Config_centrale.Choix_unite[0] == 0;
  for (QCheckBox* c : superv_UD) c->setEnabled(centrale);
}

// Reads range k as already stored in the image: the start at 4k and the end at 4k + 2, each a
// big-endian 16-bit value. An end below its start is raised to it in both bytes and spins. For
// example, start 0x1203 with end 0x1100 leaves both at 0x1203.
void TForm_Inst_EIB::Filtre_change(int k) {
  uint8_t* plage = Config_centrale.Filtres_supervision + 4 * k;
  if (octets::lit_be16(plage + 2) >= octets::lit_be16(plage)) return;
  plage[2] = plage[0];
  plage[3] = plage[1];
  Filtres_a[k]->Affiche(Filtres_de[k]->Valeurs());
}

// --- Help windows: each click opens a new one, owned by the page ---

void TForm_Inst_EIB::Info_OregonClick() { Ouvre_aide<TForm_Info_EIB>(this, Titre_info_EIB); }
// Ouvre_aide takes the window class and its title. These three open from the blocks' ? buttons.
void TForm_Inst_EIB::Info_IVClick() { Ouvre_aide<TForm_Info_IV>(this, Titre_info_IV); }
void TForm_Inst_EIB::Info_EmEClick() { Ouvre_aide<TForm_Info_EmE>(this, Titre_info_EmE); }
void TForm_Inst_EIB::Info_REClick() { Ouvre_aide<TForm_Info_RE>(this, Titre_info_RE); }
