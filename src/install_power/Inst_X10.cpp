/*
 * Edits the X10 settings of the central: implicit commands on auxiliary outputs, 32 custom
 * commands of three bytes each, X10 addresses and validity for 32 scenarios and 32 automation
 * inputs, and a list of all assigned addresses with a search address shown in red. Controls reach
 * `Config_centrale` through `Liaisons` bindings and `Panneaux_valeur` lambdas. The lambdas for the
 * command and input parts read the selection (`Numero_commande`, `Entree_courante`) through
 * `Fiche`, `Adresse_entree_courante` and `Ensemble_validite`, and get null while nothing is
 * selected. Each click handler writes the record first and then redraws, usually through
 * `Affiche_commande_X10`. Redraws run under the `Chargement` guard, so the signals they trigger do
 * not write back.
 */
#include "install_power/Inst_X10.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Noms_points.h"
#include "install_power/Textes_X10.h"
#include "kit/Controles_page.h"
#include "kit/Ensemble_reglages.h"
#include "kit/Liaisons_controles.h"
#include "kit/Liste_scenarios.h"
#include "kit/Panneaux_valeur.h"

TForm_Inst_X10* Form_Inst_X10 = nullptr;

namespace {

// When this bit is set, received radio X10 commands are not repeated. The `TM13` box shows the
// opposite of the bit.
constexpr int Bit_pas_de_repetition = 6;  // of Options_centrale: radio X10 not repeated
constexpr int Nb_commandes = 32;
// Indexes 0 to 31 are scenarios and 32 to 63 are automation inputs, in the same order as the items
// of `Select_entrees_X10`.
constexpr int Nb_entrees = 64;  // scenarios 1-32, then automation inputs 1-32

// The command radios of a group, in the order of Groupe_commande_X10::radios.
struct Radio_commande {
  // Appended to the group prefix to form the object name, for example "ON_seuil".
  const char* suffixe;
  const char* texte;
  // The genre that a click on this radio writes into byte 1 of the command, and that
  // `Affiche_groupe` matches to decide which radio to tick.
  uint8_t genre;
  // Optional tooltip; null means the radio has none.
  const char* survol;
};
// The order fixes the radio indexes: `Radio_on` and `Radio_off` below, and the row at which
// `Cree_groupe` places the level panel.
const Radio_commande Radios_commande[7] = {
    {"on", "ON", X10_on, nullptr},
    {"off", "OFF", X10_off, nullptr},
    {"seuil", "En variation (avec OFF) :", X10_variation_off,
     "La centrale envoie un OFF individuel puis une variation au niveau réglé (pour un module "
     "LW11 ou LD11)"},
    {"seuil_bis", "En variation (avec \"All Units OFF\") :", X10_variation_all_off,
     "La centrale envoie un \"Toutes Unités OFF\" de groupe puis une variation au niveau réglé "
     "(pour le premier module d'un ensemble)"},
    {"seuil_seul", "En variation (seul) :", X10_variation_seule,
     "La centrale envoie une variation seule au niveau réglé (à partir du deuxième module d'un "
     "ensemble)"},
    {"all_on", "All Lights ON", X10_all_lights_on, nullptr},
    {"all_off", "All Units OFF", X10_all_units_off, nullptr},
};
// Positions of the ON and OFF radios in each group, used when the implicit mode shows only those
// two.
constexpr int Radio_off = 1, Radio_on = 0;

// These three genres are the only ones whose level is written into `val_seuil`.
bool Genre_variation(uint8_t genre) {
  return genre == X10_variation_off || genre == X10_variation_all_off ||
         genre == X10_variation_seule;
}

// Qt will not uncheck the checked button of an auto-exclusive set with `setChecked(false)` alone,
// so exclusivity is turned off around the call.
void Decoche(QRadioButton* r) {
  r->setAutoExclusive(false);
  r->setChecked(false);
  r->setAutoExclusive(true);
}

// An address half of a byte on a 1..16 bar: the house code in bits 4-7 or
// the unit code in bits 0-3.
Valeur_panneau Code_X10(std::function<uint8_t*()> octet, bool house) {
  // The bar runs from 1 to 16 in both directions. Reading: with no record it shows 1; otherwise it
  // takes the high nibble for the house code or the low nibble for the unit code and passes it
  // through `X10_vers_adresse`. Writing: it converts the bar position with `Index_vers_X10`, keeps
  // 4 bits and replaces only its own nibble, so moving the house code of 0x3A leaves the low 0xA
  // in place.
  return {1, 16,
          [octet, house] {
            const uint8_t* p = octet();
            return p ? X10_vers_adresse(house ? *p >> 4 : *p & 0x0F) : 1;
          },
          [octet, house](int v) {
            uint8_t* p = octet();
            if (!p) return;
            const int code = Index_vers_X10(v) & 0x0F;
            *p = house ? uint8_t((*p & 0x0F) | (code << 4)) : uint8_t((*p & 0xF0) | code);
          },
          [house](int v) {
            const int code = Index_vers_X10(v);
            return house ? X10_vers_house(code) : QString::number(X10_vers_adresse(code));
          }};
}

// A searched code held by the page.
Valeur_panneau Code_recherche(int& code, bool house) {
  // Same conversions as `Code_X10`, but on an int captured by reference, so the int has to outlive
  // the panels. Here they are members of the page.
  return {1, 16, [&code] { return X10_vers_adresse(code); },
          [&code](int v) { code = Index_vers_X10(v) & 0x0F; },
          [house](int v) {
            const int c = Index_vers_X10(v);
            return house ? X10_vers_house(c) : QString::number(X10_vers_adresse(c));
          }};
}

QLabel* Panneau_code(const QString& nom, QWidget* parent) {
  auto* p = Nomme(new QLabel(parent), nom);
  p->setMinimumWidth(32);
  Colore_fond(p, Qt::white);
  return p;
}

QScrollBar* Barre_code(const QString& nom, QWidget* parent) {
  auto* b = Nomme(new QScrollBar(Qt::Horizontal, parent), nom);
  // 16 positions, one for each house or unit code.
  b->setRange(1, 16);
  b->setPageStep(4);
  b->setMinimumWidth(120);
  return b;
}

}  // namespace

TForm_Inst_X10::TForm_Inst_X10(QWidget* parent)
    : TPage({25, "ID_HLP_INST_X10"}, Form_Inst_X10, parent) {
  setObjectName("Form_Inst_X10");
  setWindowTitle("Paramètrage des produits X10");
  // The guard covers the whole construction, including the `Charge` and `Affiche` calls at the
  // end.
  Garde_chargement garde(Chargement);
  Liaisons_ = new Liaisons(Chargement, this);
  Reglages = new Ensemble_reglages(this);

  QWidget* fond = Fond_defilant(this);
  auto* page = new QHBoxLayout(fond);
  auto* gauche = new QVBoxLayout;
  gauche->addWidget(Cree_commande());
  gauche->addWidget(Cree_entree());
  gauche->addStretch();
  page->addLayout(gauche);
  page->addWidget(Cree_liste(), 0, Qt::AlignTop);
  page->addStretch();

  // `Reglages` gathers the four panel sets so that `Efface_selection_X10` can deselect them all in
  // one call.
  for (Panneaux_valeur* p : {Maisons_aux, Adresse_commande, Adresse_entree, Recherche})
    Reglages->Ajoute(p);

  Survol& s = Survol_page();
  for (QFrame* p : {Commande, Entree, Liste}) s.Decrit(p, QString(), p);
  s.Decrit(this, QString());
  s.Decrit(fond, QString());

  Liaisons_->Charge();
  // Only the auxiliary houses and the search address are shown now. The command and input
  // addresses are shown once a selection points them at a record.
  Maisons_aux->Affiche();
  Recherche->Affiche();
  // Filled and then set to index -1, so no command is selected and `Fiche` stays null until the
  // user picks one.
  Remplit_liste_commandes_X10();
  Select_comm_X10->setCurrentIndex(-1);
  // Item 0 means "no assignment" and items 1 to `Dernier_objet_scenario` follow, so the item index
  // equals the object code written into byte 0.
  Select_sorties_X10->addItem(QStringLiteral("Pas d'affectation"));
  for (int o = 1; o <= Dernier_objet_scenario; ++o) Select_sorties_X10->addItem(Nom_objet_X10(o));
  Select_sorties_X10->setCurrentIndex(-1);
  // 32 scenarios and then 32 automation inputs, so the item index is `Entree_courante` itself.
  for (int n = 1; n <= 32; ++n) Select_entrees_X10->addItem(Texte_liste_scenario(n));
  for (int n = 1; n <= 32; ++n)
    Select_entrees_X10->addItem(QStringLiteral("Entrée Automatisme/Technique %1 : ").arg(n) +
                                Libelle(Config_centrale.Noms_aut_tech, n));
  Select_entrees_X10->setCurrentIndex(-1);
  Affiche_liste_X10(House_recherche, Unite_recherche);
}

QWidget* TForm_Inst_X10::Cree_commande() {
  Commande = Panneau_page("Commande");
  Colore_fond(Commande, Couleur_windows(12446395));
  auto* c = new QVBoxLayout(Commande);
  c->addWidget(Legende(" Paramètrage des sorties X10 ", Commande));

  Fen_aux_X10 =
      Cadre("Fen_aux_X10", " Commandes implicites X10 sur sorties auxiliaires : ", Commande);
  auto* g = new QGridLayout(Fen_aux_X10);
  g->setVerticalSpacing(1);
  Reglage_X10_Aux = Barre_code("Reglage_X10_Aux", Fen_aux_X10);
  Maisons_aux = new Panneaux_valeur(Reglage_X10_Aux, Chargement, this);
  std::vector<QCheckBox*> cases;
  // 48 boxes in three rows of 16. Each row shares one house code, stored in
  // `Maisons_X10_implicites[groupe]`, and its units are implicitly 1 to 16.
  for (int groupe = 0; groupe < 3; ++groupe) {
    g->addWidget(Legende(QStringLiteral("%1 à %2 :").arg(16 * groupe + 1).arg(16 * groupe + 16),
                         Fen_aux_X10),
                 groupe, 0);
    for (int u = 0; u < 16; ++u) {
      const int i = 16 * groupe + u;
      X10_aux[i] = Case(QStringLiteral("X10_aux_%1").arg(i + 1), QString(), Fen_aux_X10);
      g->addWidget(X10_aux[i], groupe, 1 + u);
      cases.push_back(X10_aux[i]);
      // The text is built at hover time from the current configuration. Box index 20 is in row 1,
      // so it shows universal output 21 and unit 20 % 16 + 1 = 5, with the house code of row 1.
      Survol_page().Decrit(X10_aux[i], [i, groupe] {
        return QStringLiteral("Universelle %1 [").arg(i + 1) +
               Libelle(Config_centrale.Noms_universelles, i + 1) +
               QStringLiteral("] -> commande X10 à l'adresse ") +
               X10_vers_house(Config_centrale.Maisons_X10_implicites[groupe]) + u' ' +
               QString::number(i % 16 + 1);
      });
    }
    g->addWidget(Legende("Code Maison", Fen_aux_X10), groupe, 17);
    House_X10_aux[groupe] =
        Panneau_code(QStringLiteral("House_X10_aux_%1").arg(groupe + 1), Fen_aux_X10);
    House_X10_aux[groupe]->setToolTip(
        QStringLiteral("Code Maison commun aux 16 modules courant porteur X10 des sorties "
                       "auxiliaires %1 à %2, les codes Unité sont implicitement 1 à 16")
            .arg(16 * groupe + 1)
            .arg(16 * groupe + 16));
    // The three house panels point at consecutive bytes and share the single bar
    // `Reglage_X10_Aux`.
    uint8_t* maison = Config_centrale.Maisons_X10_implicites + groupe;
    Maisons_aux->Ajoute(House_X10_aux[groupe],
                        {1, 16, [maison] { return X10_vers_adresse(*maison); },
                         [maison](int v) { *maison = uint8_t(Index_vers_X10(v)); },
                         [](int v) { return X10_vers_house(Index_vers_X10(v)); }});
    g->addWidget(House_X10_aux[groupe], groupe, 18);
  }
  g->addWidget(Reglage_X10_Aux, 3, 17, 1, 2);
  // Ties the 48 boxes to `Sorties_X10_implicites`.
  Liaisons_->Masque(cases, A_champ(&Image_centrale::Sorties_X10_implicites), 48);
  c->addWidget(Fen_aux_X10);

  auto* choix = new QGridLayout;
  auto* titre = Legende("N° de commande X10 :", Commande);
  Colore_texte(titre, Couleur_windows(4227327));
  Select_comm_X10 = Liste_deroulante("Select_comm_X10", {}, Commande);
  choix->addWidget(titre, 0, 0);
  choix->addWidget(Select_comm_X10, 0, 1);
  choix->addWidget(Legende("Sortie domotique associée à la commande :", Commande), 1, 0);
  Select_sorties_X10 = Liste_deroulante("Select_sorties_X10", {}, Commande);
  // Stays disabled until `Select_comm_X10Click` enables it, so no object can be written while
  // there is no record.
  Select_sorties_X10->setEnabled(false);
  choix->addWidget(Select_sorties_X10, 1, 1);
  c->addLayout(choix);
  // `activated` fires only on a user choice. The `setCurrentIndex` calls made by redraws therefore
  // do not reach these handlers.
  connect(Select_comm_X10, &QComboBox::activated, this, &TForm_Inst_X10::Select_comm_X10Click);
  connect(Select_sorties_X10, &QComboBox::activated, this,
          &TForm_Inst_X10::Select_sorties_X10Click);

  auto* modes = new QHBoxLayout;
  Mode = Cadre("Mode", " Mode de fonctionnement ", Commande);
  auto* m = new QHBoxLayout(Mode);
  Mode_implicite = Radio("Mode_implicite", "Implicite", Mode);
  Mode_perso = Radio("Mode_perso", "Personnalisé", Mode);
  m->addWidget(Mode_implicite);
  m->addWidget(Mode_perso);
  Etat = Cadre("Etat", " Etat pour la commande ", Commande);
  auto* e = new QHBoxLayout(Etat);
  Etat_OFF = Radio("Etat_OFF", "OFF", Etat);
  Etat_ON = Radio("Etat_ON", "ON", Etat);
  e->addWidget(Etat_OFF);
  e->addWidget(Etat_ON);
  modes->addWidget(Mode);
  modes->addWidget(Etat);
  c->addLayout(modes);
  connect(Mode_implicite, &QRadioButton::clicked, this, &TForm_Inst_X10::Mode_impliciteClick);
  connect(Mode_perso, &QRadioButton::clicked, this, &TForm_Inst_X10::Mode_persoClick);
  connect(Etat_OFF, &QRadioButton::clicked, this, &TForm_Inst_X10::Etat_OFFClick);
  connect(Etat_ON, &QRadioButton::clicked, this, &TForm_Inst_X10::Etat_ONClick);

  auto* groupes = new QHBoxLayout;
  Cree_groupe(X10_OFF, "OFF_", " Commande X10 sur l'état OFF de la sortie ");
  Cree_groupe(X10_ON, "ON_", " Commande X10 sur l'état ON de la sortie ");
  X10_OFF.cadre->setObjectName("X10_OFF");
  X10_ON.cadre->setObjectName("X10_ON");
  groupes->addWidget(X10_OFF.cadre);
  groupes->addWidget(X10_ON.cadre);
  c->addLayout(groupes);

  // Edits byte 2, the address, of the current command. With no command it gets null, shows 1 and
  // ignores writes.
  Adresse_commande = Cree_adressage("Adressage", "", Commande, Adressage, Code_house, Code_adresse,
                                    Reglage_X10, [this]() -> uint8_t* {
                                      uint8_t* f = Fiche();
                                      return f ? f + 2 : nullptr;
                                    });
  c->addWidget(Adressage);

  // These frames stay disabled until a command is chosen.
  for (QWidget* w : {static_cast<QWidget*>(Mode), static_cast<QWidget*>(Etat),
                     static_cast<QWidget*>(X10_OFF.cadre), static_cast<QWidget*>(X10_ON.cadre),
                     static_cast<QWidget*>(Adressage)})
    w->setEnabled(false);
  // What a command shows or hides keeps its room: choosing one moves
  // nothing under the mouse.
  Garde_place({Mode, Etat});
  for (Groupe_commande_X10* g : {&X10_OFF, &X10_ON}) {
    Garde_place({g->cadre, g->val_seuil, g->varia});
    for (QRadioButton* r : g->radios) Garde_place({r});
  }
  return Commande;
}

void TForm_Inst_X10::Cree_groupe(Groupe_commande_X10& g, const QString& prefixe,
                                 const QString& titre) {
  g.cadre = Cadre(QString(), titre, Commande);
  auto* l = new QGridLayout(g.cadre);
  // Seven radios on rows 0 to 6. Each click passes the genre of its row to `Genre_commandeClick`.
  for (int k = 0; k < 7; ++k) {
    const Radio_commande& r = Radios_commande[k];
    g.radios[k] = Radio(prefixe + QLatin1String(r.suffixe), QString::fromUtf8(r.texte), g.cadre);
    if (r.survol) g.radios[k]->setToolTip(QString::fromUtf8(r.survol));
    l->addWidget(g.radios[k], k, 0);
    const uint8_t genre = r.genre;
    connect(g.radios[k], &QRadioButton::clicked, this,
            [this, genre] { Genre_commandeClick(genre); });
  }
  g.val_seuil = Nomme(new QLabel(g.cadre), prefixe + QStringLiteral("val_seuil"));
  g.val_seuil->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  g.val_seuil->setMinimumWidth(44);
  g.val_seuil->setAlignment(Qt::AlignCenter);
  Colore_fond(g.val_seuil, Qt::white);
  // Row 2 puts the level panel beside the first variation radio.
  l->addWidget(g.val_seuil, 2, 1);
  g.varia = Nomme(new QScrollBar(Qt::Vertical, g.cadre),
                  QStringLiteral("Reglage_varia_") + prefixe.left(prefixe.size() - 1));
  // 16 levels, from 0 to 15.
  g.varia->setRange(0, 15);
  g.varia->setInvertedAppearance(true);  // the level grows upwards
  g.varia->setInvertedControls(true);
  l->addWidget(g.varia, 0, 2, 7, 1);
  QLabel* panneau = g.val_seuil;
  // Does nothing while loading or with no command. That covers the `setValue` in `Affiche_groupe`,
  // which runs under the guard, so only a user move stores the level and rewrites the panel text.
  connect(g.varia, &QScrollBar::valueChanged, this, [this, panneau](int niveau) {
    if (Chargement || !Fiche()) return;
    Reglage_variaScroll(niveau);
    panneau->setText(Texte_niveau_X10(niveau));
  });
}

QWidget* TForm_Inst_X10::Cree_entree() {
  Entree = Panneau_page("Entree");
  Colore_fond(Entree, Couleur_windows(14803415));
  auto* c = new QVBoxLayout(Entree);
  c->addWidget(Legende(" Paramètrage des entrées X10 ", Entree));
  auto* choix = new QHBoxLayout;
  auto* titre = Legende("Affectation :", Entree);
  Colore_texte(titre, Couleur_windows(4227327));
  Select_entrees_X10 = Liste_deroulante("Select_entrees_X10", {}, Entree);
  Select_entrees_X10->setToolTip(QStringLiteral(
      "Sélection de l'entrée du système commandée par radio et/ou courant porteur X10 (les "
      "entrées EIB/KNX et radio Pelso restent éventuellement fonctionnelles)"));
  choix->addWidget(titre);
  choix->addWidget(Select_entrees_X10, 1);
  c->addLayout(choix);
  connect(Select_entrees_X10, &QComboBox::activated, this,
          &TForm_Inst_X10::Select_entrees_X10Click);

  auto* bas = new QHBoxLayout;
  auto* validites = new QVBoxLayout;
  Valid_X10_ent = Case("Valid_X10_ent", "Valide courant porteur X10 :", Entree);
  Valid_X10_ent_rad = Case("Valid_X10_ent_rad", "Valide radio X10 / consoles PRONTO :", Entree);
  // Maps the 64 entries onto items 1 to 32 of their own set: entry 5 gives item 6, and entry 40,
  // automation input 9, gives item 9.
  auto item = [this] { return Entree_courante % 32 + 1; };
  for (bool radio : {false, true}) {
    QCheckBox* b = radio ? Valid_X10_ent_rad : Valid_X10_ent;
    Texte_a_gauche(b);
    b->setEnabled(false);
    // Ties the box to that item of whichever set `Ensemble_validite` returns for the current
    // entry: scenario or input, and carrier current or radio.
    Liaisons_->Item(
        b, [this, radio] { return Ensemble_validite(radio); }, 32, item);
    validites->addWidget(b);
  }
  bas->addLayout(validites);
  // Edits the address byte that `Adresse_entree_courante` returns. The frame stays disabled until
  // an entry is chosen.
  Adresse_entree = Cree_adressage("Adressage_Ent", "_ent", Entree, Adressage_Ent, Code_house_ent,
                                  Code_adresse_ent, Reglage_X10_ent,
                                  [this] { return Adresse_entree_courante(); });
  Adressage_Ent->setEnabled(false);
  bas->addWidget(Adressage_Ent);
  c->addLayout(bas);

  TM13 = Case("TM13",
              "Les commandes X10 radio reçues n'ayant pas d'action paramétrée sont retransmises "
              "en courant porteur (comme le TM13)",
              Entree);
  // Runs with each load and ticks the box when bit `Bit_pas_de_repetition` is clear.
  Liaisons_->Ajoute_chargeur([this] {
    TM13->setChecked(!Test_bit8(Bit_pas_de_repetition, Config_centrale.Options_centrale));
  });
  connect(TM13, &QCheckBox::clicked, this, &TForm_Inst_X10::TM13Click);
  c->addWidget(TM13);
  return Entree;
}

Panneaux_valeur* TForm_Inst_X10::Cree_adressage(const QString& nom, const QString& suffixe,
                                                QWidget* parent, QGroupBox*& cadre, QLabel*& house,
                                                QLabel*& unite, QScrollBar*& barre,
                                                std::function<uint8_t*()> octet) {
  cadre = Cadre(nom, " Adressage ", parent);
  auto* a = new QHBoxLayout(cadre);
  house = Panneau_code("Code_house" + suffixe, cadre);
  unite = Panneau_code("Code_adresse" + suffixe, cadre);
  barre = Barre_code("Reglage_X10" + suffixe, cadre);
  a->addWidget(Legende("Code Maison :", cadre));
  a->addWidget(house);
  a->addWidget(Legende("Code Unité :", cadre));
  a->addWidget(unite);
  a->addWidget(barre);
  auto* panneaux = new Panneaux_valeur(barre, Chargement, this);
  // Both panels work on the same byte, one nibble each, and share the bar `barre`.
  panneaux->Ajoute(house, Code_X10(octet, true));
  panneaux->Ajoute(unite, Code_X10(octet, false));
  // After each write, the list is redrawn so that the new address appears and its red highlight is
  // checked against the search address.
  panneaux->apres_ecriture = [this](int, int) {
    Affiche_liste_X10(House_recherche, Unite_recherche);
  };
  return panneaux;
}

QWidget* TForm_Inst_X10::Cree_liste() {
  Liste = Panneau_page("Liste");
  Colore_fond(Liste, Couleur_windows(14803415));
  auto* c = new QVBoxLayout(Liste);
  c->addWidget(Legende("Liste d'affectation des commandes X10", Liste));
  auto* g = new QGridLayout;
  g->setVerticalSpacing(0);
  g->addWidget(Legende("Scénario : ", Liste), 0, 0);
  g->addWidget(Legende("Auto/Tech :", Liste), 0, 1);
  g->addWidget(Legende("Commande\nperso. :", Liste), 0, 2);
  // Row `i` shows, for number `i + 1`, the scenario address, the automation input address and byte
  // 2 of the custom command.
  for (int i = 0; i < 32; ++i) {
    Scenario[i] = Legende(QString(), Liste, QStringLiteral("Scenario_%1").arg(i + 1));
    Auto_Tech[i] = Legende(QString(), Liste, QStringLiteral("Auto_Tech_%1").arg(i + 1));
    Commande_perso[i] = Legende(QString(), Liste, QStringLiteral("Commande_%1").arg(i + 1));
    g->addWidget(Scenario[i], i + 1, 0);
    g->addWidget(Auto_Tech[i], i + 1, 1);
    g->addWidget(Commande_perso[i], i + 1, 2);
  }
  c->addLayout(g);

  auto* recherche = Cadre("Recherche", QString(), Liste);
  recherche->setToolTip(QStringLiteral(
      "Permet la recherche de l'affectation d'une adresse X10 dans les différents paramètrages "
      "possibles. L'adresse spécifiée dans ce cadre apparaîtra en rouge dans la liste ci-dessus "
      "si elle est utilisée."));
  auto* r = new QGridLayout(recherche);
  Code_House_Search = Panneau_code("Code_House_Search", recherche);
  Code_Unit_Search = Panneau_code("Code_Unit_Search", recherche);
  Search_ScrollBar = Barre_code("Search_ScrollBar", recherche);
  r->addWidget(Code_House_Search, 0, 0);
  r->addWidget(Code_Unit_Search, 0, 1);
  auto* rouge = Legende("(En rouge dans la liste)", recherche);
  Colore_texte(rouge, Qt::red);
  r->addWidget(rouge, 0, 2);
  r->addWidget(Search_ScrollBar, 1, 0, 1, 3);
  // The search address lives only in `House_recherche` and `Unite_recherche`. It is never written
  // into the configuration.
  Recherche = new Panneaux_valeur(Search_ScrollBar, Chargement, this);
  Recherche->Ajoute(Code_House_Search, Code_recherche(House_recherche, true));
  Recherche->Ajoute(Code_Unit_Search, Code_recherche(Unite_recherche, false));
  Recherche->apres_ecriture = [this](int, int) {
    Affiche_liste_X10(House_recherche, Unite_recherche);
  };
  c->addWidget(recherche);
  return Liste;
}

uint8_t* TForm_Inst_X10::Fiche() const {
  // Each command takes three bytes. Byte 0 holds the object and the ON-state bit, byte 1 the genre
  // and level, and byte 2 the address. Command 5 (`Numero_commande` 4) starts at offset 12. Any
  // number outside 0 to 31 gives null.
  return Numero_commande >= 0 && Numero_commande < Nb_commandes
             ? Config_centrale.Commandes_X10 + 3 * Numero_commande
             : nullptr;
}

uint8_t* TForm_Inst_X10::Adresse_entree_courante() const {
  // Entry 40, for example, gives `Adresses_X10_entrees + 8`.
  if (Entree_courante < 0 || Entree_courante >= Nb_entrees) return nullptr;
  return Entree_courante < 32 ? Config_centrale.Adresses_X10_scenarios + Entree_courante
                              : Config_centrale.Adresses_X10_entrees + (Entree_courante - 32);
}

// Picks one of four validity sets from the kind of entry and the medium. Out of range, it returns
// null.
uint8_t* TForm_Inst_X10::Ensemble_validite(bool radio) const {
  if (Entree_courante < 0 || Entree_courante >= Nb_entrees) return nullptr;
  const bool scenario = Entree_courante < 32;
  if (radio)
    return scenario ? Config_centrale.X10_scenarios_radio : Config_centrale.X10_entrees_radio;
  return scenario ? Config_centrale.X10_scenarios_cpl : Config_centrale.X10_entrees_cpl;
}

void TForm_Inst_X10::Affiche_liste_X10(int house, int unite) {
  auto montre = [house, unite](QLabel* l, int n, uint8_t adresse) {
    l->setText(QStringLiteral("%1 : ").arg(n) + Texte_adresse_X10(adresse));
    // The high nibble is compared with `house` and the low nibble with `unite`, both in the stored
    // code form. For example, house 2 and unit 5 highlight every stored 0x25.
    const bool trouvee = (adresse >> 4) == house && (adresse & 0x0F) == unite;
    Colore_texte(l, trouvee ? QColor(Qt::red) : QColor(Qt::black));
  };
  for (int i = 0; i < 32; ++i) {
    montre(Scenario[i], i + 1, Config_centrale.Adresses_X10_scenarios[i]);
    montre(Auto_Tech[i], i + 1, Config_centrale.Adresses_X10_entrees[i]);
    montre(Commande_perso[i], i + 1, Config_centrale.Commandes_X10[3 * i + 2]);
  }
}

void TForm_Inst_X10::Efface_selection_X10() { Reglages->Deselectionne(); }

// The command names depend on the object in byte 0, so the list is rebuilt after an object
// changes. The previous index is restored afterwards.
void TForm_Inst_X10::Remplit_liste_commandes_X10() {
  Garde_chargement g(Chargement);
  const int choisie = Select_comm_X10->currentIndex();
  Select_comm_X10->clear();
  for (int n = 1; n <= Nb_commandes; ++n)
    Select_comm_X10->addItem(
        QStringLiteral("Commande %1 : ").arg(n) +
        Nom_objet_X10(Config_centrale.Commandes_X10[3 * (n - 1)] & Masque_objet_X10));
  Select_comm_X10->setCurrentIndex(choisie);
}

// Undoes the hiding done by the implicit mode and enables both groups and the state frame.
void TForm_Inst_X10::Montre_commandes_X10() {
  for (Groupe_commande_X10* g : {&X10_OFF, &X10_ON}) {
    g->cadre->show();
    g->cadre->setEnabled(true);
    for (QRadioButton* r : g->radios) r->show();
    g->val_seuil->show();
    g->varia->show();
  }
  Etat->setEnabled(true);
  Etat->show();
}

// Dereferences `Fiche()` without a check; callers reach it only when a command is selected. It
// ticks the radio whose genre matches byte 1 and clears the others, so the implicit genre leaves
// all of them clear. The bar always takes the level, but the panel shows it only for the variation
// genres.
void TForm_Inst_X10::Affiche_groupe(Groupe_commande_X10& actif, Groupe_commande_X10& inactif) {
  const uint8_t* f = Fiche();
  inactif.cadre->setEnabled(false);
  actif.cadre->setEnabled(true);
  actif.val_seuil->clear();
  const uint8_t genre = f[1] & Masque_genre_X10;
  const int niveau = f[1] & Masque_niveau_X10;
  for (int k = 0; k < 7; ++k)
    if (Radios_commande[k].genre == genre && genre != X10_implicite) {
      actif.radios[k]->setChecked(true);
    } else {
      Decoche(actif.radios[k]);
    }
  if (Genre_variation(genre)) actif.val_seuil->setText(Texte_niveau_X10(niveau));
  actif.varia->setValue(niveau);
}

void TForm_Inst_X10::Affiche_commande_X10() {
  const uint8_t* f = Fiche();
  if (!f) return;
  Garde_chargement g(Chargement);
  const int objet = f[0] & Masque_objet_X10;
  const uint8_t genre = f[1] & Masque_genre_X10;
  // Objects beyond `Dernier_objet_scenario` have no item, so the list shows no selection.
  Select_sorties_X10->setCurrentIndex(objet <= Dernier_objet_scenario ? objet : -1);
  X10_OFF.val_seuil->clear();
  X10_ON.val_seuil->clear();
  // Object 0 is a command sent by hand from the PC. Only the ON group is active, and there is no
  // mode or state.
  if (objet == 0) {
    Montre_commandes_X10();
    Mode->hide();
    Etat->hide();
    Affiche_groupe(X10_ON, X10_OFF);
    X10_ON.cadre->setTitle(QStringLiteral(" Commande X10 envoyée manuellement du PC "));
  } else if (objet <= Dernier_objet_sortie) {
    Mode->show();
    Etat->show();
    X10_ON.cadre->setTitle(QStringLiteral(" Commande X10 sur l'état ON de la sortie "));
    // In custom mode, the ON-state bit of byte 0 decides which group is active and which one is
    // greyed.
    if (genre != X10_implicite) {
      Montre_commandes_X10();
      Mode_perso->setChecked(true);
      if (f[0] & Bit_etat_on_X10) {
        Etat_ON->setChecked(true);
        Affiche_groupe(X10_ON, X10_OFF);
      } else {
        Etat_OFF->setChecked(true);
        Affiche_groupe(X10_OFF, X10_ON);
      }
    } else {
      // In implicit mode, only OFF is shown and ticked in the OFF group and only ON in the ON
      // group, both greyed, and the state frame is hidden.
      Mode_implicite->setChecked(true);
      for (Groupe_commande_X10* gr : {&X10_OFF, &X10_ON}) {
        gr->cadre->show();
        gr->cadre->setEnabled(false);
        for (QRadioButton* r : gr->radios) r->hide();
        gr->val_seuil->hide();
        gr->varia->hide();
      }
      X10_OFF.radios[Radio_off]->show();
      X10_OFF.radios[Radio_off]->setChecked(true);
      X10_ON.radios[Radio_on]->show();
      X10_ON.radios[Radio_on]->setChecked(true);
      Etat->setEnabled(false);
      Etat->hide();
    }
  } else {
    // A scenario (or a code past the list, shown the same way).
    Montre_commandes_X10();
    Mode->hide();
    Etat->hide();
    Affiche_groupe(X10_ON, X10_OFF);
    X10_ON.cadre->setTitle(QStringLiteral(" Commande X10 sur traitement du scénario "));
  }
  Adresse_commande->Affiche();
  // Clears any panel selection left over from the previous command, so the shared bars do not keep
  // editing an old label.
  Efface_selection_X10();
}

void TForm_Inst_X10::Select_comm_X10Click(int item) {
  if (item < 0 || item >= Nb_commandes) return;
  // The selection moves first, so the `Fiche()` calls made by the redraw reach the new record.
  Numero_commande = item;
  Select_sorties_X10->setEnabled(true);
  Colore_fond(Select_sorties_X10, Qt::white);
  Mode->setEnabled(true);
  Adressage->setEnabled(true);
  Affiche_commande_X10();
}

void TForm_Inst_X10::Select_sorties_X10Click(int item) {
  uint8_t* f = Fiche();
  if (Chargement || !f || item < 0 || item > Dernier_objet_scenario) return;
  // The combo item is the object code. Choosing it sets the ON-state bit, and byte 1 is rewritten
  // by `Octet_genre_objet_X10` for the new object.
  f[0] = uint8_t(item | Bit_etat_on_X10);
  f[1] = Octet_genre_objet_X10(f[1], item);
  Remplit_liste_commandes_X10();
  Affiche_commande_X10();
}

void TForm_Inst_X10::Mode_impliciteClick() {
  uint8_t* f = Fiche();
  if (Chargement || !f) return;
  // Byte 1 is rewritten by `Octet_genre_objet_X10` with 0 in place of an object. The redraw then
  // picks the layout from the genre that this leaves.
  f[1] = Octet_genre_objet_X10(f[1], 0);
  Affiche_commande_X10();
}

void TForm_Inst_X10::Mode_persoClick() {
  uint8_t* f = Fiche();
  if (Chargement || !f) return;
  f[0] |= Bit_etat_on_X10;
  // Custom mode starts as an ON command on the ON state. In byte 1, everything except
  // `Bit_garde_X10` is replaced, including the level.
  f[1] = uint8_t((f[1] & Bit_garde_X10) | X10_on);
  Affiche_commande_X10();
}

void TForm_Inst_X10::Etat_OFFClick() {
  uint8_t* f = Fiche();
  if (Chargement || !f) return;
  // The state bit chooses which group `Affiche_commande_X10` makes active.
  f[0] &= uint8_t(~Bit_etat_on_X10);
  Affiche_commande_X10();
}

void TForm_Inst_X10::Etat_ONClick() {
  uint8_t* f = Fiche();
  if (Chargement || !f) return;
  f[0] |= Bit_etat_on_X10;
  Affiche_commande_X10();
}

void TForm_Inst_X10::Genre_commandeClick(uint8_t genre) {
  uint8_t* f = Fiche();
  if (Chargement || !f) return;
  f[1] = Avec_genre_X10(f[1], genre);
  Garde_chargement g(Chargement);
  // Only the group already active is redrawn. It is found by which frame is enabled, and the
  // redraw runs under the guard so the bar's `setValue` does not write.
  if (X10_ON.cadre->isEnabled())
    Affiche_groupe(X10_ON, X10_OFF);
  else
    Affiche_groupe(X10_OFF, X10_ON);
}

void TForm_Inst_X10::Reglage_variaScroll(int niveau) {
  uint8_t* f = Fiche();
  if (Chargement || !f) return;
  // Replaces only the level part of byte 1 through `Avec_niveau_X10`.
  f[1] = Avec_niveau_X10(f[1], niveau);
}

void TForm_Inst_X10::Select_entrees_X10Click(int item) {
  if (item < 0 || item >= Nb_entrees) return;
  // The selection is set first so that the reloads below read the new entry's address and validity
  // set.
  Entree_courante = item;
  Garde_chargement g(Chargement);
  Adressage_Ent->setEnabled(true);
  Valid_X10_ent->setEnabled(true);
  Valid_X10_ent_rad->setEnabled(true);
  Adresse_entree->Deselectionne();
  Adresse_entree->Affiche();
  // Reloads every binding. The validity boxes then follow the new entry, and `TM13` and the
  // auxiliary boxes are re-read as well.
  Liaisons_->Charge();
  Affiche_liste_X10(House_recherche, Unite_recherche);
}

void TForm_Inst_X10::TM13Click(bool coche) {
  if (Chargement) return;
  // A ticked box means repeated, so ticking clears the bit and unticking sets it.
  if (coche)
    Efface_bit8(Bit_pas_de_repetition, Config_centrale.Options_centrale);
  else
    Pose_bit8(Bit_pas_de_repetition, Config_centrale.Options_centrale);
}
