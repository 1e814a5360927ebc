// EIB/KNX page: the input variables and the received objects.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Config_centrale.h"
#include "core/Tables_EIB.h"
#include "core/Variables_EIB.h"
#include "eib/Inst_EIB.h"
#include "eib/Saisie_adresse_EIB.h"
#include "kit/Controles_page.h"
#include "platform/Dialogues.h"

namespace {

// Colour value handed to Couleur_windows for the frame titles of the input panel. The output panel
// defines the same constant separately.
constexpr uint32_t Sarcelle = 0x808000;

// Every frame of the input panel is built through here. It is a named group box from Cadre whose
// title text takes the Sarcelle colour.
QGroupBox* Cadre_sarcelle(const QString& nom, const QString& titre) {
  QGroupBox* g = Cadre(nom, titre);
  Colore_texte(g, Couleur_windows(Sarcelle));
  return g;
}

// Builds a 22 px square button with an 11 px radius, which draws as a red disc. It is named for
// lookup and carries the given tooltip.
QPushButton* Bouton_supprimer(const QString& nom, const QString& bulle) {
  auto* b = Nomme(new QPushButton, nom);
  b->setFixedSize(22, 22);
  b->setStyleSheet("background-color: red; border-radius: 11px;");
  b->setToolTip(bulle);
  return b;
}

}  // namespace

// Binds one received or emitted object. The check box goes to its flag field through Liaisons_gen,
// and the three spins go to its address field through a new Saisie_adresse_EIB. That entry is kept
// in Objets so that Charge_variables can reload every object. Liaisons_gen must already exist when
// this runs.
void TForm_Inst_EIB::Objet(QCheckBox* c, const std::array<Spin_EIB*, 3>& s, Adresse drapeau,
                           Adresse adresse) {
  Liaisons_gen->Drapeau(c, std::move(drapeau));
  Objets.push_back(new Saisie_adresse_EIB(Genre_saisie_EIB::Limitee, Vecteur(s), std::move(adresse),
                                          Chargement, this));
}

// Fills the layout already set on Panel_Ent_EIB and returns that panel. The static_cast requires
// that layout to be a QVBoxLayout.
QWidget* TForm_Inst_EIB::Cree_entrees() {
  auto* l = static_cast<QVBoxLayout*>(Panel_Ent_EIB->layout());
  QGroupBox* g = Cadre_sarcelle("Groupe_entrees",
                                " Configuration des 96 variables universelles d'entrée EIB : ");
  // The lists start empty. The Remplit_* methods fill them later from Config_centrale.
  liste_num_entree = Liste_deroulante("liste_num_entree", {});
  Lignes_deroulees(liste_num_entree, 20);
  Liste_Fonctions_Entrees = Liste_deroulante("Liste_Fonctions_Entrees", {});
  Lignes_deroulees(Liste_Fonctions_Entrees, 20);
  type_data_entree = Liste_deroulante("type_data_entree", {});
  // The three fields of the input's group address, with upper bounds 31, 7 and 255.
  E_addr_gr = Spins<3>("E_addr_gr_", {31, 7, 255});
  btn_del_entree = Bouton_supprimer("btn_del_entree", "Supprimer la variable d'entrée EIB");
  auto* grille = new QGridLayout(g);
  grille->addWidget(liste_num_entree, 0, 0, 1, 3);
  grille->addWidget(btn_del_entree, 0, 3);
  grille->addWidget(Liste_Fonctions_Entrees, 1, 0, 1, 4);
  grille->addWidget(type_data_entree, 2, 0, 1, 2);
  auto* adresse = Ligne_spins(E_addr_gr);
  adresse->insertWidget(0, Legende("Réc. de :"));
  grille->addLayout(adresse, 2, 2, 1, 2);
  l->addWidget(g);

  // QComboBox::activated is emitted only on user choice. The setCurrentIndex calls made in the
  // Remplit and Affiche methods therefore never re-enter these handlers.
  connect(liste_num_entree, &QComboBox::activated, this, &TForm_Inst_EIB::liste_num_entreeChange);
  connect(Liste_Fonctions_Entrees, &QComboBox::activated, this,
          &TForm_Inst_EIB::Liste_Fonctions_EntreesChange);
  connect(type_data_entree, &QComboBox::activated, this, &TForm_Inst_EIB::type_data_entreeChange);
  connect(btn_del_entree, &QPushButton::clicked, this, &TForm_Inst_EIB::btn_del_entreeClick);
  // The target record is fetched again on each use by Adresse_entree_choisie, so it follows the
  // chosen input. Enregistre_entree_EIB is passed as the entry's action.
  Saisie_entree = new Saisie_adresse_EIB(
      Genre_saisie_EIB::Limitee, Vecteur(E_addr_gr), [this] { return Adresse_entree_choisie(); },
      Chargement, this, [this] { Enregistre_entree_EIB(); });

  // Received objects.
  const auto objet = [&](const char* nom_cadre, const char* titre, QCheckBox*& c,
                         const char* nom_case, const char* legende, std::array<Spin_EIB*, 3>& s,
                         const char* prefixe, int haut_sous, const char* bulle) {
    // Builds one received-object frame: a check box and three spins sharing one tooltip. The
    // caller's references receive the widgets. haut_sous is the upper bound of the third spin.
    QGroupBox* cadre = Cadre_sarcelle(nom_cadre, QString::fromUtf8(titre));
    c = Case(nom_case, QString::fromUtf8(legende));
    c->setToolTip(QString::fromUtf8(bulle));
    s = Spins<3>(prefixe, {31, 7, haut_sous});
    auto* h = new QHBoxLayout(cadre);
    h->addWidget(c);
    h->addLayout(Ligne_spins(s, QString::fromUtf8(bulle)));
    return cadre;
  };
  // Date and hour sit side by side in one clock-synchronisation frame. Cell and current
  // transformer share the next row, and the access code sits alone below.
  auto* synchro = Cadre_sarcelle("Synchro_reception", " Synchronisation de l'horloge ");
  auto* ls = new QHBoxLayout(synchro);
  ls->addWidget(objet("Date_reception", " Date ", syncrho_ext_date, "syncrho_ext_date",
                      "Réception de :", ED_addr_gr, "ED_addr_gr_", 254,
                      "La date de la centrale est synchronisée par le module EIB à cette adresse"));
  ls->addWidget(objet("Heure_reception", " Heure ", syncrho_ext_heure, "syncrho_ext_heure",
                      "Réception de :", EH_addr_gr, "EH_addr_gr_", 255,
                      "L'heure de la centrale est synchronisée par le module EIB à cette adresse"));
  l->addWidget(synchro);
  auto* rangee = new QHBoxLayout;
  rangee->addWidget(objet("Cellule_reception", " Cellule Crépusculaire ", chk_cellule_dediee,
                          "chk_cellule_dediee", "Réc. de :", cellule_addr_gr, "cellule_addr_gr_",
                          255,
                          "Cellule crépusculaire EIB utilisée à la place de celle de la centrale"));
  rangee->addWidget(objet("TI_reception", " Transformateur d'Intensité ", chk_TI, "chk_TI",
                          "Réc. de :", TI_addr_gr, "TI_addr_gr_", 255,
                          "Transformateur d'intensité EIB utilisé à la place de celui de la "
                          "centrale"));
  l->addLayout(rangee);
  l->addWidget(objet("Code_reception", " Code d'accès ", chk_code_acces, "chk_code_acces",
                     "Réc. de :", code_addr_gr, "code_addr_gr_", 255,
                     "Codes d'accès reçus du bus, par exemple des écrans tactiles KNX (variable "
                     "EIB Interworking Standards \"EIB_Access\" de 4 octets)"));
  // The stretch keeps the frames packed at the top of the panel.
  l->addStretch();

  // Each object is bound after its widgets exist. The flag is the field itself and the address is
  // the same field at offset 1.
  Objet(syncrho_ext_date, ED_addr_gr, A_champ(&Image_centrale::Reception_date),
        A_champ(&Image_centrale::Reception_date, 1));
  Objet(syncrho_ext_heure, EH_addr_gr, A_champ(&Image_centrale::Reception_heure),
        A_champ(&Image_centrale::Reception_heure, 1));
  Objet(chk_cellule_dediee, cellule_addr_gr, A_champ(&Image_centrale::Reception_cellule),
        A_champ(&Image_centrale::Reception_cellule, 1));
  Objet(chk_TI, TI_addr_gr, A_champ(&Image_centrale::Reception_TI),
        A_champ(&Image_centrale::Reception_TI, 1));
  Objet(chk_code_acces, code_addr_gr, A_champ(&Image_centrale::Reception_code_acces),
        A_champ(&Image_centrale::Reception_code_acces, 1));
  return Panel_Ent_EIB;
}

// --- Lists ---

void TForm_Inst_EIB::Remplit_fonctions_entrees_EIB() {
  // Combo index i shows code Codes_fonctions_entrees[i]. The vector must stay in step with the
  // combo, because Affiche and Enregistre translate through it. The offered codes depend on
  // Config_centrale.
  Codes_fonctions_entrees = Fonctions_entrees_offertes(Config_centrale);
  Liste_Fonctions_Entrees->clear();
  for (int code : Codes_fonctions_entrees)
    Liste_Fonctions_Entrees->addItem(Texte_fonction_entree_EIB(code));
  Liste_Fonctions_Entrees->setCurrentIndex(-1);
}

// One line per input j from 0 to Nb_entrees_EIB - 1. Clearing leaves no selection, so callers put
// the chosen input back themselves.
void TForm_Inst_EIB::Remplit_liste_entrees_EIB() {
  liste_num_entree->clear();
  for (int j = 0; j < Nb_entrees_EIB; ++j)
    liste_num_entree->addItem(Texte_liste_entree_EIB(Config_centrale, j, Codes_fonctions_entrees));
  liste_num_entree->setCurrentIndex(-1);
}

// The first type is preselected when any exists. With none, the index is -1, which
// Enregistre_entree_EIB stores as type 0.
void TForm_Inst_EIB::Remplit_types_donnees(int fonction) {
  Codes_types_donnees = Types_fonction_entree_EIB(fonction);
  type_data_entree->clear();
  for (int t : Codes_types_donnees) type_data_entree->addItem(Texte_type_entree_EIB(t, fonction));
  type_data_entree->setCurrentIndex(Codes_types_donnees.empty() ? -1 : 0);
}

// One type offered: it is shown; all eight (automation inputs): the stored one.
void TForm_Inst_EIB::Choisit_type_stocke(int j) {
  // A stored type t is read as a 1-based position. For example, with n = 8 and t = 3, index 2 is
  // shown, while t = 0 or t > n shows nothing. With a single type offered, that type is shown
  // whatever is stored.
  const int n = int(Codes_types_donnees.size());
  int i = -1;
  if (n == 1) {
    i = 0;
  } else {
    const int t = Config_centrale.Types_entrees_EIB[j];
    if (t >= 1 && t <= n) i = t - 1;
  }
  type_data_entree->setCurrentIndex(i);
}

// While no function is chosen this returns null, so the address edits have nowhere to store.
uint8_t* TForm_Inst_EIB::Adresse_entree_choisie() {
  if (Liste_Fonctions_Entrees->currentIndex() < 0) return nullptr;
  return Adresse_entree_EIB(liste_num_entree->currentIndex());
}

// --- Show and store ---

void TForm_Inst_EIB::Affiche_entree_EIB() {
  // With no input chosen, nothing is shown or stored.
  const int j = liste_num_entree->currentIndex();
  if (j < 0) return;
  {
    // Chargement is held only for this block, so the single store at the end runs with it
    // released.
    Garde_chargement g(Chargement);
    const int code = Config_centrale.Fonctions_entrees_EIB[j];
    // A stored code that is not offered (0, for example) leaves no function selected. The address
    // is then shown but not stored.
    const auto it = std::find(Codes_fonctions_entrees.begin(), Codes_fonctions_entrees.end(), code);
    Liste_Fonctions_Entrees->setCurrentIndex(
        it == Codes_fonctions_entrees.end() ? -1 : int(it - Codes_fonctions_entrees.begin()));
    // Types are refilled from the stored code even when that code is not in the offered list.
    Remplit_types_donnees(code);
    Choisit_type_stocke(j);
    // Shown even without a function (the edits store nothing then).
    const Adresse_groupe_EIB d = Decode_adresse_groupe(Adresse_entree_EIB(j));
    // The stored bytes are decoded into the principal, median and sub fields for display.
    Saisie_entree->Affiche({d.principal, d.median, d.sous});
    liste_num_entree->setCurrentIndex(j);
  }
  // What is shown is stored back once, and the marks made again.
  Enregistre_entree_EIB();
}

// Returns without writing when there is no input, no function, or a function index outside the
// code list. Otherwise it writes the address: the first byte packs principal and median, the
// second holds the sub field clamped to 0..255. It then writes type and function, and redraws the
// input's line.
void TForm_Inst_EIB::Enregistre_entree_EIB() {
  const int j = liste_num_entree->currentIndex();
  const int f = Liste_Fonctions_Entrees->currentIndex();
  uint8_t* a = Adresse_entree_EIB(j);
  if (!a || f < 0 || f >= int(Codes_fonctions_entrees.size())) return;
  // Valeurs is read as three values, in the order principal, median, sub.
  const std::vector<int> v = Saisie_entree->Valeurs();
  a[0] = Code_adresse_groupe(v[0], v[1]);
  a[1] = uint8_t(std::clamp(v[2], 0, 255));
  const int t = type_data_entree->currentIndex();
  // With no type chosen, or an index outside Codes_types_donnees, type 0 is stored.
  const int type = t >= 0 && t < int(Codes_types_donnees.size()) ? Codes_types_donnees[t] : 0;
  const int code = Codes_fonctions_entrees[f];
  Config_centrale.Types_entrees_EIB[j] = uint8_t(type);
  Config_centrale.Fonctions_entrees_EIB[j] = uint8_t(code);
  // The line texts depend on the stored function, so the list is rebuilt. Rebuilding clears the
  // selection, which the next line restores.
  Remplit_liste_entrees_EIB();
  liste_num_entree->setCurrentIndex(j);
  Choisit_type_stocke(j);
  // Marks are made only after the new code and type are stored.
  Marque_entree_EIB(Config_centrale, code, type);
}

// --- Handlers ---

void TForm_Inst_EIB::liste_num_entreeChange() {
  const int j = liste_num_entree->currentIndex();
  // The offered functions depend on Config_centrale, so the code list is rebuilt before
  // Affiche_entree_EIB translates through it.
  Remplit_fonctions_entrees_EIB();
  liste_num_entree->setCurrentIndex(j);
  Affiche_entree_EIB();
}

void TForm_Inst_EIB::Liste_Fonctions_EntreesChange() {
  const int f = Liste_Fonctions_Entrees->currentIndex();
  // An index outside the code list is ignored.
  if (f < 0 || f >= int(Codes_fonctions_entrees.size())) return;
  // Refilling the types preselects the first one. The store below therefore saves the new function
  // with its first type.
  Remplit_types_donnees(Codes_fonctions_entrees[f]);
  Enregistre_entree_EIB();
}

void TForm_Inst_EIB::type_data_entreeChange() { Enregistre_entree_EIB(); }

void TForm_Inst_EIB::btn_del_entreeClick() {
  // Any answer other than Oui leaves the input untouched.
  if (dialogues::Question(this, QString::fromUtf8(Titre_message),
                          QStringLiteral("Voulez vous supprimer l'entrée EIB ?"),
                          dialogues::Oui | dialogues::Non) != dialogues::Oui)
    return;
  const int j = liste_num_entree->currentIndex();
  uint8_t* a = Adresse_entree_EIB(j);
  if (!a) return;
  // Address, function and type are all zeroed. Rebuilding the list leaves no input selected, so
  // the user must choose one again.
  a[0] = a[1] = 0;
  Config_centrale.Fonctions_entrees_EIB[j] = 0;
  Config_centrale.Types_entrees_EIB[j] = 0;
  Remplit_liste_entrees_EIB();
  Liste_Fonctions_Entrees->setCurrentIndex(-1);
}
