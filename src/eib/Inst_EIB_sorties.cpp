// EIB/KNX page: the output variables, their command controls, the conversion
// display of the sent values and the emitted objects.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Config_centrale.h"
#include "core/Tables_EIB.h"
#include "core/Texte_champ.h"
#include "core/Variables_EIB.h"
#include "eib/Inst_EIB.h"
#include "eib/Saisie_adresse_EIB.h"
#include "kit/Controles_page.h"
#include "kit/Molette.h"
#include "platform/Dialogues.h"

namespace {

// Same title colour as the input panel.
constexpr uint32_t Sarcelle = 0x808000;
// Starting slider position when 16 bits is chosen on the ON edge. The OFF edge starts at 0.
constexpr int Depart_16_bits_ON = 32767;

// Active titles take the Sarcelle colour. Inactive ones take the palette's disabled text colour,
// so a title greys out together with its controls.
QColor Couleur_titre(bool actif) {
  return actif ? Couleur_windows(Sarcelle)
               : QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
}

// A radio of an exclusive row cannot be unticked by setChecked alone.
void Decoche(QRadioButton* r) {
  // An auto-exclusive radio that is checked ignores setChecked(false). Exclusivity is dropped for
  // the call, then restored so the row stays exclusive for the user.
  r->setAutoExclusive(false);
  r->setChecked(false);
  r->setAutoExclusive(true);
}

// Sur_ON is tested first. When neither personalised radio is checked, the mode is Implicite.
Mode_EIB Mode_coche(const QRadioButton* sur_on, const QRadioButton* sur_off) {
  return sur_on->isChecked()    ? Mode_EIB::Sur_ON
         : sur_off->isChecked() ? Mode_EIB::Sur_OFF
                                : Mode_EIB::Implicite;
}

// Returns the first checked radio in the listed order. With none checked (after Decoche of the
// text radio, for instance), it returns Aucun.
Choix_EIB Choix_coche(const TForm_Inst_EIB::Front& f) {
  using C = Choix_EIB;
  const std::pair<QRadioButton*, C> radios[] = {{f.on, C::On},
                                                {f.off, C::Off},
                                                {f.on_force, C::On_force},
                                                {f.off_force, C::Off_force},
                                                {f.bits_8, C::Bits_8},
                                                {f.bits_16, C::Bits_16},
                                                {f.chaine, C::Texte}};
  for (auto [r, c] : radios)
    if (r->isChecked()) return c;
  return C::Aucun;
}

// Inverse of Choix_coche. Aucun gives null, and the montre helper in Affiche_sortie_EIB then
// leaves the edge untouched.
QRadioButton* Radio_du_choix(const TForm_Inst_EIB::Front& f, Choix_EIB c) {
  switch (c) {
    case Choix_EIB::On:
      return f.on;
    case Choix_EIB::Off:
      return f.off;
    case Choix_EIB::On_force:
      return f.on_force;
    case Choix_EIB::Off_force:
      return f.off_force;
    case Choix_EIB::Bits_8:
      return f.bits_8;
    case Choix_EIB::Bits_16:
      return f.bits_16;
    case Choix_EIB::Texte:
      return f.chaine;
    case Choix_EIB::Aucun:
      break;
  }
  return nullptr;
}

// QString::toInt returns 0 for empty or non-numeric text, so an empty edit reads as 0.
int Nombre(const QLineEdit* e) { return e->text().toInt(); }

}  // namespace

// --- Building ---

QGroupBox* TForm_Inst_EIB::Cree_front(Front& f, const QString& nom, const QString& cote) {
  // For cote "on", haut is "ON" and mixte is "On". This gives widget names such as Chk_ON_ON,
  // ON_ScrollBar and On_Unite.
  const QString haut = cote.toUpper();                                   // ON, OFF
  const QString mixte = cote.left(1).toUpper() + cote.mid(1).toLower();  // On, Off
  f.groupe =
      Cadre(nom, QStringLiteral(" Commande EIB envoyée sur l'état  %1 de la sortie ").arg(haut));
  f.on = Radio("Chk_" + haut + "_ON", "On");
  f.on->setToolTip("Commande 1 bit On (donnée 0x81)");
  f.off = Radio("Chk_" + haut + "_OFF", "Off");
  f.off->setToolTip("Commande 1 bit Off (donnée 0x80)");
  f.on_force = Radio("Chk_" + haut + "_ON_F", "On forcé");
  f.on_force->setToolTip("Commande EIS 8 On forcé (donnée 0x83) : bloque les sorties KNX sur On");
  f.off_force = Radio("Chk_" + haut + "_OFF_F", "Off forcé");
  f.off_force->setToolTip(
      "Commande EIS 8 Off forcé (donnée 0x82) : bloque les sorties KNX sur Off");
  f.bits_8 = Radio("Chk_" + haut + "_8_Bits", "8 bits");
  f.bits_8->setToolTip("Valeur sur 8 bits (0 à 255, ou un pourcentage)");
  f.bits_16 = Radio("Chk_" + haut + "_16_Bits", "16 bits");
  f.bits_16->setToolTip("Valeur sur 16 bits (0 à 65535, ou une vitesse ou une température)");
  f.chaine = Radio("Chk_" + mixte + "_Chaine", "Texte");
  f.barre = Nomme(new QScrollBar(Qt::Horizontal), haut + "_ScrollBar");
  // The slider starts with the 8-bit range. Choix_16_bits and Convertit widen or narrow it later.
  f.barre->setRange(0, 255);
  Protege_molette(f.barre);
  f.valeur = Nomme(new QLineEdit("0"), haut + "_ScrollBar_Ind");
  f.valeur->setAlignment(Qt::AlignRight);
  // The validator accepts up to 99999, more than either width. Valeur_change brings a larger entry
  // down to the top of the checked width.
  f.valeur->setValidator(new QIntValidator(0, 99999, f.valeur));
  f.valeur->setMaximumWidth(60);
  f.valeur->setToolTip("Réelle Valeur décimale (sur 8 ou 16 bits) qui sera envoyée sur le bus");
  f.unite = Liste_deroulante(mixte + "_Unite", {});
  f.unite->setPlaceholderText("Unitée");
  f.unite_valeur = Nomme(new QLineEdit("0"), mixte + "_Unite_Ind");
  f.unite_valeur->setReadOnly(true);
  f.unite_valeur->setAlignment(Qt::AlignRight);
  // The unit box and the converted value take the tooltip background colour.
  for (QWidget* w : std::initializer_list<QWidget*>{f.unite, f.unite_valeur})
    Colore_fond(w, QApplication::palette().color(QPalette::ToolTipBase));

  auto* g = new QGridLayout(f.groupe);
  g->addWidget(f.on, 0, 0);
  g->addWidget(f.off, 0, 1);
  g->addWidget(f.on_force, 0, 2);
  g->addWidget(f.off_force, 0, 3);
  g->addWidget(f.bits_8, 1, 0);
  g->addWidget(f.bits_16, 1, 1);
  g->addWidget(f.chaine, 1, 2);
  g->addWidget(f.barre, 2, 0, 1, 3);
  g->addWidget(f.valeur, 2, 3);
  g->addWidget(f.unite, 3, 0, 1, 2);
  g->addWidget(f.unite_valeur, 3, 2, 1, 2);

  // Wraps a handler so that any store triggered inside it is skipped. Exactly one store then
  // follows, with the final state. The guard is set back to true unconditionally afterwards.
  const auto stocke = [this](auto travail) {
    return [this, travail] {
      Garde_sorties_EIB = false;
      travail();
      Garde_sorties_EIB = true;
      Enregistre_sortie_EIB();
    };
  };
  for (QRadioButton* r : {f.on, f.off, f.on_force, f.off_force})
    connect(r, &QRadioButton::clicked, this, stocke([this, &f] { Choix_1_bit(f); }));
  connect(f.bits_8, &QRadioButton::clicked, this, stocke([this, &f] { Choix_8_bits(f); }));
  // The edge is identified by address. Only Cmd_ON starts its 16-bit slider at Depart_16_bits_ON.
  const int depart = &f == &Cmd_ON ? Depart_16_bits_ON : 0;
  connect(f.bits_16, &QRadioButton::clicked, this,
          stocke([this, &f, depart] { Choix_16_bits(f, depart); }));
  connect(f.chaine, &QRadioButton::clicked, this, stocke([this] { Active_commandes_sortie(); }));
  // actionTriggered is emitted after sliderPosition moves but before the value is set. Barre_bouge
  // therefore reads sliderPosition.
  connect(f.barre, &QScrollBar::actionTriggered, this, stocke([this, &f] { Barre_bouge(f); }));
  // Typing only moves the slider and updates the display, without storing. The typed number
  // reaches the record at the next store, through Nombre.
  connect(f.valeur, &QLineEdit::textEdited, this, [this, &f] { Valeur_change(f); });
  // On leaving the edit, text that disagrees with the slider is replaced by the slider position.
  // For example, an emptied edit reads 0 while the slider stays at 40, so 40 is written back.
  connect(f.valeur, &QLineEdit::editingFinished, this, [&f] {
    if (f.valeur->isEnabled() && Nombre(f.valeur) != f.barre->sliderPosition())
      f.valeur->setText(QString::number(f.barre->sliderPosition()));
  });
  // A unit change only redisplays the conversion; nothing is stored.
  connect(f.unite, &QComboBox::activated, this, &TForm_Inst_EIB::Affiche_conversion_unite);
  return f.groupe;
}

QWidget* TForm_Inst_EIB::Cree_sorties() {
  // The layout already set on Panel_Sort_EIB must be a QVBoxLayout.
  auto* l = static_cast<QVBoxLayout*>(Panel_Sort_EIB->layout());
  QGroupBox* g =
      Cadre("Groupe_sorties", " Configuration des 120 variables universelles de sortie EIB : ");
  Colore_texte(g, Couleur_windows(Sarcelle));
  liste_nom_sorties = Liste_deroulante("liste_nom_sorties", {});
  Lignes_deroulees(liste_nom_sorties, 20);
  liste_fonctions_sorties = Liste_deroulante("liste_fonctions_sorties", {});
  Lignes_deroulees(liste_fonctions_sorties, 20);
  liste_fonctions_sorties_analog = Liste_deroulante("liste_fonctions_sorties_analog", {});
  // Hidden until an analog output is shown. Active_commandes_sortie swaps it with the function
  // list.
  liste_fonctions_sorties_analog->hide();
  S_addr_gr = Spins<3>("S_addr_gr_", {31, 7, 255});
  btn_del_sortie = Nomme(new QPushButton, "btn_del_sortie");
  btn_del_sortie->setFixedSize(22, 22);
  btn_del_sortie->setStyleSheet("background-color: red; border-radius: 11px;");
  btn_del_sortie->setToolTip("Supprimer la variable de sortie EIB");

  Mode_Fonctionnement = Cadre("Mode_Fonctionnement", " Mode de Fonctionement ");
  Chk_Implicite = Radio("Chk_Implicite", "Implicite");
  // Implicite is the initial mode. The On and Off defaults of the two edges are checked once both
  // edges exist.
  Chk_Implicite->setChecked(true);
  Chk_personalise_ON = Radio("Chk_personalise_ON", "Personnalisé sur ON");
  Chk_personalise_OFF = Radio("Chk_personalise_OFF", "Personnalisé sur OFF");
  auto* lm = new QHBoxLayout(Mode_Fonctionnement);
  for (QRadioButton* r : {Chk_Implicite, Chk_personalise_ON, Chk_personalise_OFF}) {
    lm->addWidget(r);
    connect(r, &QRadioButton::clicked, this, &TForm_Inst_EIB::Mode_change);
  }
  Cree_front(Cmd_ON, "Groupe_Cmd_ON", "on");
  Cree_front(Cmd_OFF, "Groupe_Cmd_OFF", "off");
  Cmd_ON.on->setChecked(true);
  Cmd_OFF.off->setChecked(true);
  GroupChaine = Cadre("GroupChaine", " Texte à Envoyer ");
  Edit_Chaine = Nomme(new QLineEdit, "Edit_Chaine");
  Regle_texte_enregistre(Edit_Chaine, Taille_texte_envoi_EIB - 1);
  Edit_Chaine->setToolTip(
      "Saisissez le texte qui sera envoyé au module EIB (13 charactères maximum)");
  // Disabled until a text output is shown.
  Edit_Chaine->setEnabled(false);
  (new QHBoxLayout(GroupChaine))->addWidget(Edit_Chaine);

  auto* lg = new QVBoxLayout(g);
  auto* choix = new QHBoxLayout;
  choix->addWidget(liste_nom_sorties, 1);
  choix->addWidget(btn_del_sortie);
  lg->addLayout(choix);
  lg->addWidget(liste_fonctions_sorties);
  lg->addWidget(liste_fonctions_sorties_analog);
  auto* adresse = Ligne_spins(S_addr_gr);
  adresse->insertWidget(0, Legende("Envoi vers :"));
  adresse->insertWidget(4, Legende(" (envoi au chgt d'état) "));
  lg->addLayout(adresse);
  lg->addWidget(Legende("Le changement d'état d'un 'objet domotique' peut"));
  lg->addWidget(Legende("envoyer plusieurs datagrammes sur le BUS EIB"));
  lg->addWidget(Mode_Fonctionnement);
  lg->addWidget(Cmd_ON.groupe);
  lg->addWidget(Cmd_OFF.groupe);
  lg->addWidget(GroupChaine);
  l->addWidget(g);

  connect(liste_nom_sorties, &QComboBox::activated, this, &TForm_Inst_EIB::liste_nom_sortiesClick);
  connect(liste_fonctions_sorties, &QComboBox::activated, this,
          &TForm_Inst_EIB::liste_fonctions_sortiesClick);
  connect(liste_fonctions_sorties_analog, &QComboBox::activated, this,
          &TForm_Inst_EIB::liste_fonctions_sorties_analogClick);
  connect(btn_del_sortie, &QPushButton::clicked, this, &TForm_Inst_EIB::btn_del_sortieClick);
  connect(Edit_Chaine, &QLineEdit::textEdited, this, &TForm_Inst_EIB::Edit_ChaineChange);
  // The target record is fetched again on each use through Adresse_sortie_choisie, so it follows
  // the chosen output. Enregistre_sortie_EIB is passed as the entry's action.
  Saisie_sortie = new Saisie_adresse_EIB(
      Genre_saisie_EIB::Limitee, Vecteur(S_addr_gr), [this] { return Adresse_sortie_choisie(); },
      Chargement, this, [this] { Enregistre_sortie_EIB(); });

  // Emitted objects.
  const auto objet = [&](const char* nom_cadre, const char* titre, QCheckBox*& c,
                         const char* nom_case, std::array<Spin_EIB*, 3>& s, const char* prefixe,
                         const char* bulle) {
    // Every emitted object has the same legend and an upper bound of 255 for the third spin.
    QGroupBox* cadre = Cadre(nom_cadre, QString::fromUtf8(titre));
    Colore_texte(cadre, Couleur_windows(Sarcelle));
    c = Case(nom_case, "Envoi vers :");
    c->setToolTip(QString::fromUtf8(bulle));
    s = Spins<3>(prefixe, {31, 7, 255});
    auto* h = new QHBoxLayout(cadre);
    h->addWidget(c);
    h->addLayout(Ligne_spins(s, QString::fromUtf8(bulle)));
    return cadre;
  };
  auto* synchro = Cadre("Synchro_emission", " Synchronisation de l'horloge ");
  Colore_texte(synchro, Couleur_windows(Sarcelle));
  auto* ls = new QHBoxLayout(synchro);
  ls->addWidget(objet("Date_emission", " Date ", syncrho_ext_date_sortie, "syncrho_ext_date_sortie",
                      SD_addr_gr, "SD_addr_gr_",
                      "La centrale envoie sa date au module EIB à cette adresse"));
  ls->addWidget(objet("Heure_emission", " Heure ", syncrho_ext_heure_sortie,
                      "syncrho_ext_heure_sortie", SH_addr_gr, "SH_addr_gr_",
                      "La centrale envoie son heure au module EIB à cette adresse"));
  l->addWidget(synchro);
  auto* rangee = new QHBoxLayout;
  rangee->addWidget(objet("TI_emission", " Transformateur d'Intensité ", chk_TI_Sortie,
                          "chk_TI_Sortie", TI_S_addr_gr, "TI_S_addr_gr_",
                          "La centrale envoie la valeur analogique de son transformateur "
                          "d'intensité au module EIB à cette adresse"));
  rangee->addWidget(objet("Cellule_emission", " Cellule Crépusculaire ", chk_cellule_dediee_Sortie,
                          "chk_cellule_dediee_Sortie", cellule_S_addr_gr, "cellule_S_addr_gr_",
                          "La centrale envoie la valeur analogique de sa cellule crépusculaire "
                          "au module EIB à cette adresse"));
  l->addLayout(rangee);
  l->addStretch();
  // As for received objects: the flag is the field itself and the address is at offset 1.
  Objet(syncrho_ext_date_sortie, SD_addr_gr, A_champ(&Image_centrale::Emission_date),
        A_champ(&Image_centrale::Emission_date, 1));
  Objet(syncrho_ext_heure_sortie, SH_addr_gr, A_champ(&Image_centrale::Emission_heure),
        A_champ(&Image_centrale::Emission_heure, 1));
  Objet(chk_TI_Sortie, TI_S_addr_gr, A_champ(&Image_centrale::Emission_TI),
        A_champ(&Image_centrale::Emission_TI, 1));
  Objet(chk_cellule_dediee_Sortie, cellule_S_addr_gr, A_champ(&Image_centrale::Emission_cellule),
        A_champ(&Image_centrale::Emission_cellule, 1));
  return Panel_Sort_EIB;
}

// --- Lists ---

void TForm_Inst_EIB::Remplit_fonctions_sorties_EIB() {
  // Combo index i stands for code i + 1, from 1 to Nb_fonctions_sorties_EIB. For the analog list,
  // index i stands for code Premiere_fonction_analog_EIB + i. Affiche_sortie_EIB and
  // Enregistre_sortie_EIB rely on both mappings.
  liste_fonctions_sorties->clear();
  for (int code = 1; code <= Nb_fonctions_sorties_EIB; ++code)
    liste_fonctions_sorties->addItem(Texte_fonction_sortie_EIB(code));
  liste_fonctions_sorties->setCurrentIndex(-1);
  liste_fonctions_sorties_analog->clear();
  for (int i = 0; i < Nb_fonctions_analog_EIB; ++i)
    liste_fonctions_sorties_analog->addItem(
        Texte_fonction_analog_EIB(Premiere_fonction_analog_EIB + i));
  liste_fonctions_sorties_analog->setCurrentIndex(-1);
}

// Clearing leaves no selection; callers put the chosen output back.
void TForm_Inst_EIB::Remplit_liste_sorties_EIB() {
  liste_nom_sorties->clear();
  for (int k = 0; k < Nb_sorties_EIB; ++k) liste_nom_sorties->addItem(Texte_liste_sortie_EIB(k));
  liste_nom_sorties->setCurrentIndex(-1);
}

// Returns -1 while no output is selected.
int TForm_Inst_EIB::Sortie_choisie() const { return liste_nom_sorties->currentIndex(); }

uint8_t* TForm_Inst_EIB::Adresse_sortie_choisie() { return Adresse_sortie_EIB(Sortie_choisie()); }

// --- Command controls ---

void TForm_Inst_EIB::Active_front(Front& f, bool actif) {
  // Covers every control of the edge except the group box itself, whose title is coloured
  // separately.
  for (QWidget* w :
       std::initializer_list<QWidget*>{f.on, f.off, f.on_force, f.off_force, f.bits_8, f.bits_16,
                                       f.chaine, f.barre, f.valeur, f.unite, f.unite_valeur})
    w->setEnabled(actif);
}

void TForm_Inst_EIB::Montre_valeur(Front& f, int valeur) {
  // setValue clamps to the current range, and the text is read back from the slider. For example,
  // with range 0..255, a value of 300 shows 255.
  f.barre->setValue(valeur);
  f.valeur->setText(QString::number(f.barre->value()));
}

void TForm_Inst_EIB::Choix_1_bit(Front& f) {
  // 1-bit commands carry no value, so the value and unit controls are disabled.
  for (QWidget* w : std::initializer_list<QWidget*>{f.barre, f.valeur, f.unite, f.unite_valeur})
    w->setEnabled(false);
}

void TForm_Inst_EIB::Choix_8_bits(Front& f) {
  for (QWidget* w : std::initializer_list<QWidget*>{f.barre, f.valeur, f.unite, f.unite_valeur})
    w->setEnabled(true);
  // Each switch to 8 bits resets the range, the value to 0 and the unit list with Aucune selected.
  // The conversion display is then redone.
  f.barre->setRange(0, 255);
  Montre_valeur(f, 0);
  f.unite->clear();
  f.unite->addItems({"Aucune", "0-100%"});
  f.unite->setCurrentIndex(0);
  Affiche_conversion_unite();
}

void TForm_Inst_EIB::Choix_16_bits(Front& f, int depart) {
  for (QWidget* w : std::initializer_list<QWidget*>{f.barre, f.valeur, f.unite, f.unite_valeur})
    w->setEnabled(true);
  // As for 8 bits, but the range is 0..0xFFFF and the slider starts at depart.
  f.barre->setRange(0, 0xFFFF);
  Montre_valeur(f, depart);
  f.unite->clear();
  f.unite->addItems({"Aucune", "Temp.", "Vitesse"});
  f.unite->setCurrentIndex(0);
  Affiche_conversion_unite();
}

void TForm_Inst_EIB::Active_commandes_sortie() {
  // The caller's guard state is saved and put back at the end. Any store triggered while the
  // controls are rearranged is skipped.
  const bool garde = Garde_sorties_EIB;
  Garde_sorties_EIB = false;
  liste_fonctions_sorties->show();
  liste_fonctions_sorties_analog->hide();
  const int k = Sortie_choisie();
  // The kind of the chosen output picks one of three layouts: text, analog, or universal/none.
  const Genre_sortie_EIB genre = Genre_sortie(k);
  const QColor gris_texte = Couleur_titre(false);

  // For a text output both edges check their text radio and the edges are disabled. The text radio
  // is then enabled only on the edge whose personalised mode is checked. Implicite cannot be
  // chosen.
  if (genre == Genre_sortie_EIB::Texte) {
    Cmd_ON.chaine->setChecked(true);
    Cmd_OFF.chaine->setChecked(true);
    Chk_personalise_ON->setEnabled(true);
    Chk_personalise_OFF->setEnabled(true);
    Chk_Implicite->setEnabled(false);
    Active_front(Cmd_ON, false);
    Active_front(Cmd_OFF, false);
    Edit_Chaine->setEnabled(true);
    Colore_texte(GroupChaine, Couleur_titre(true));
    if (Chk_personalise_ON->isChecked()) Cmd_ON.chaine->setEnabled(true);
    if (Chk_personalise_OFF->isChecked()) Cmd_OFF.chaine->setEnabled(true);
  } else if (genre == Genre_sortie_EIB::Analogique) {
    // For an analog output the analog list replaces the function list, and every mode and edge
    // control is disabled.
    liste_fonctions_sorties->hide();
    liste_fonctions_sorties_analog->show();
    Decoche(Cmd_ON.chaine);
    Decoche(Cmd_OFF.chaine);
    Active_front(Cmd_ON, false);
    Active_front(Cmd_OFF, false);
    Edit_Chaine->setEnabled(false);
    for (QRadioButton* r : {Chk_Implicite, Chk_personalise_ON, Chk_personalise_OFF})
      r->setEnabled(false);
  } else {
    // Universal output, or none chosen. The function may force the mode.
    const int f = liste_fonctions_sorties->currentIndex() + 1;
    // f is the 1-based function code, so no function gives 0 and neither range matches. Scenario
    // codes run from Sortie_EIB_scenario + 1 to Sortie_EIB_scenario + 48. Regulation codes run
    // from above Sortie_EIB_regulation up to the last code.
    const bool scenario = f > Sortie_EIB_scenario && f <= Sortie_EIB_scenario + 48;
    const bool regulation = f > Sortie_EIB_regulation && f <= Nb_fonctions_sorties_EIB;
    // The forced mode is checked before the mode is read on the next line.
    if (scenario) Chk_personalise_ON->setChecked(true);
    if (regulation) Chk_Implicite->setChecked(true);
    const Mode_EIB mode = Mode_coche(Chk_personalise_ON, Chk_personalise_OFF);

    Decoche(Cmd_ON.chaine);
    Decoche(Cmd_OFF.chaine);
    Edit_Chaine->setEnabled(false);
    Colore_texte(GroupChaine, gris_texte);
    for (QRadioButton* r : {Chk_Implicite, Chk_personalise_ON, Chk_personalise_OFF})
      r->setEnabled(true);
    // Read before Active_front disables everything, so that Sur_OFF can give the OFF value edit
    // its earlier state again.
    const bool valeur_off = Cmd_OFF.valeur->isEnabled();
    Active_front(Cmd_ON, false);
    Active_front(Cmd_OFF, false);
    // In Implicite mode only On and 8 bits on the ON edge, and Off and 8 bits on the OFF edge, are
    // enabled. The value controls stay disabled.
    if (mode == Mode_EIB::Implicite) {
      for (QRadioButton* r : {Cmd_ON.on, Cmd_ON.bits_8, Cmd_OFF.off, Cmd_OFF.bits_8})
        r->setEnabled(true);
      Cmd_ON.on->setChecked(true);
      Cmd_OFF.off->setChecked(true);
    } else {
      // In a personalised mode only the chosen edge is enabled: its six command radios (not the
      // text one) and its slider, with On checked.
      Front& actif = mode == Mode_EIB::Sur_ON ? Cmd_ON : Cmd_OFF;
      for (QRadioButton* r :
           {actif.on, actif.off, actif.bits_8, actif.bits_16, actif.on_force, actif.off_force})
        r->setEnabled(true);
      actif.on->setChecked(true);
      // The edge's slider is enabled; the OFF value edit keeps its state.
      actif.barre->setEnabled(true);
      if (mode == Mode_EIB::Sur_OFF) Cmd_OFF.valeur->setEnabled(valeur_off);
    }
    // The ON title greys only in Sur_OFF, and the OFF title only in Sur_ON.
    Colore_texte(Cmd_ON.groupe, Couleur_titre(mode != Mode_EIB::Sur_OFF));
    Colore_texte(Cmd_OFF.groupe, Couleur_titre(mode != Mode_EIB::Sur_ON));
    // Both edges go back to the 8-bit range at 0. Affiche_sortie_EIB reapplies the stored values
    // after this call.
    for (Front* f : {&Cmd_ON, &Cmd_OFF}) {
      f->barre->setRange(0, 255);
      Montre_valeur(*f, 0);
    }
    // A scenario locks the mode to Sur_ON and disables the ON slider. The ON title takes the
    // normal text colour.
    if (scenario) {
      Chk_personalise_OFF->setEnabled(false);
      Chk_Implicite->setEnabled(false);
      Cmd_ON.barre->setEnabled(false);
      Colore_texte(Cmd_ON.groupe, QApplication::palette().color(QPalette::WindowText));
    } else if (regulation) {
      // Regulation locks the mode to Implicite, disables both edges and greys both titles.
      Chk_personalise_ON->setEnabled(false);
      Chk_personalise_OFF->setEnabled(false);
      Active_front(Cmd_ON, false);
      Active_front(Cmd_OFF, false);
      Colore_texte(Cmd_ON.groupe, QColor(128, 128, 128));
      Colore_texte(Cmd_OFF.groupe, QColor(128, 128, 128));
    }
  }
  // The caller's guard state is restored, not forced to true.
  Garde_sorties_EIB = garde;
}

// --- Conversion display ---

// Converts one edge's raw value; true when the slider had to move. Reads the
// slider's position, which runs ahead of its value while the user moves it.
bool TForm_Inst_EIB::Convertit(Front& f) {
  QScrollBar* b = f.barre;
  const int avant = b->sliderPosition();
  const int rang = f.unite->currentIndex();
  const bool b8 = f.bits_8->isChecked(), b16 = f.bits_16->isChecked();
  // With 8 bits and percent, the range stays 0..255 and only the percentage text changes, so the
  // slider never moves here.
  if (b8 && rang == 1) {
    b->setRange(0, 255);
    f.unite_valeur->setText(Pourcent_8_bits(b->sliderPosition()) + "%");
  } else if (b16 && rang == 1) {
    // For temperature the range narrows to the temperature bounds and the position is snapped by
    // Position_temperature_EIB. A raw value outside the bounds is moved, which makes the result
    // true.
    b->setRange(Temperature_min_EIB, Temperature_max_EIB);
    b->setValue(Position_temperature_EIB(b->sliderPosition()));
    f.unite_valeur->setText(Flottant_16_bits(b->sliderPosition()) + " °C");
  } else if (b16 && rang == 2) {
    // Speed keeps the range and shows the raw value as a 16-bit float.
    f.unite_valeur->setText(Flottant_16_bits(b->sliderPosition()) + " m/s");
  } else if ((b8 || b16) && rang == 0) {
    // With no unit, the range is the full width of the chosen size and the raw number is shown.
    // For 1-bit or text choices no branch runs and the result is false.
    b->setRange(0, b8 ? 255 : 0xFFFF);
    f.unite_valeur->setText(QString::number(b->sliderPosition()));
  }
  return b->sliderPosition() != avant;
}

void TForm_Inst_EIB::Affiche_conversion_unite() {
  // In Implicite mode both edges are converted. In a personalised mode only the edge in use is
  // converted.
  const Mode_EIB mode = Mode_coche(Chk_personalise_ON, Chk_personalise_OFF);
  for (Front* f : {&Cmd_ON, &Cmd_OFF}) {
    if ((f == &Cmd_ON && mode == Mode_EIB::Sur_OFF) || (f == &Cmd_OFF && mode == Mode_EIB::Sur_ON))
      continue;
    // A value the slider cannot take is shown as the one it took.
    if (Convertit(*f) || (f->valeur->isEnabled() && !f->valeur->hasFocus() &&
                          Nombre(f->valeur) != f->barre->sliderPosition()))
      f->valeur->setText(QString::number(f->barre->sliderPosition()));
  }
}

void TForm_Inst_EIB::Barre_bouge(Front& f) {
  // The moved position becomes the value now, so that a change of range
  // below keeps it.
  f.barre->setValue(f.barre->sliderPosition());
  // The text follows the new position at once.
  f.valeur->setText(QString::number(f.barre->sliderPosition()));
  // When the conversion moved the slider (a temperature snap, for instance), the text is shown
  // again.
  if (Convertit(f)) f.valeur->setText(QString::number(f.barre->sliderPosition()));
}

void TForm_Inst_EIB::Valeur_change(Front& f) {
  // Empty text is left as it is. editingFinished later writes the slider position back.
  if (f.valeur->text().isEmpty()) return;
  int v = Nombre(f.valeur);
  // With neither width checked, the limit is the number itself, so nothing is clamped. For
  // example, with 8 bits, typing 300 gives v = 255, and 255 is written back.
  const int haut = f.bits_8->isChecked() ? 255 : f.bits_16->isChecked() ? 0xFFFF : v;
  bool montre = false;
  if (v > haut) {
    v = haut;
    montre = true;
  }
  // setValue also clamps to a narrowed range. Convertit may then move the slider again, which also
  // rewrites the text.
  f.barre->setValue(v);
  if (Convertit(f)) montre = true;
  if (montre) f.valeur->setText(QString::number(f.barre->sliderPosition()));
}

// --- Show and store ---

void TForm_Inst_EIB::Affiche_sortie_EIB() {
  const int k = Sortie_choisie();
  const Genre_sortie_EIB genre = Genre_sortie(k);
  // With no output, or an output of no kind, the controls are left untouched.
  if (genre == Genre_sortie_EIB::Aucune) return;
  const int code = *Fonction_sortie_EIB(k);
  if (genre == Genre_sortie_EIB::Analogique) {
    // Analog code Premiere_fonction_analog_EIB maps to index 0. A code outside the analog table
    // selects nothing.
    const int i = code - Premiere_fonction_analog_EIB;
    liste_fonctions_sorties_analog->setCurrentIndex(i >= 0 && i < Nb_fonctions_analog_EIB ? i : -1);
  } else {
    // Universal code c maps to index c - 1. A code of 0, or one above the table, selects nothing.
    liste_fonctions_sorties->setCurrentIndex(
        code >= 1 && code <= Nb_fonctions_sorties_EIB ? code - 1 : -1);
  }
  // The address spins are reloaded from the output's record.
  Saisie_sortie->Charge();

  std::optional<Affichage_commande_EIB> a;
  // A text record selects Sur_ON when its edge byte is 1 and Sur_OFF otherwise. A command of
  // unknown form, where the decode gives no value, leaves the mode radios as they are.
  const uint8_t* texte = Fiche_sortie_texte_EIB(k);
  if (texte) {
    (texte[Octet_front_envoi] == 1 ? Chk_personalise_ON : Chk_personalise_OFF)->setChecked(true);
  } else if (const uint8_t* fiche = Fiche_sortie_EIB(k)) {
    a = Affichage_commande(fiche);
    if (a) {
      QRadioButton* modes[] = {Chk_Implicite, Chk_personalise_ON, Chk_personalise_OFF};
      // Indexed by the enum's integer value, so the array order follows Mode_EIB.
      modes[int(a->mode)]->setChecked(true);
    }
  }
  // This arranges the controls for the mode and resets both edges to 8 bits at 0. The stored
  // choices below are therefore applied after it.
  Active_commandes_sortie();

  if (texte) {
    (texte[Octet_front_envoi] == 1 ? Cmd_ON : Cmd_OFF).chaine->setChecked(true);
    // The stored text is loaded into the edit, limited to Taille_texte_envoi_EIB bytes.
    Edit_Chaine->setEnabled(true);
    Edit_Chaine->setText(Lit_texte(texte + Octet_texte_envoi, Taille_texte_envoi_EIB));
  } else if (a) {
    // Checks the stored choice on one edge, then sets its value controls. Choix_8_bits and
    // Choix_16_bits reset the value, so Montre_valeur runs after them. A choice of Aucun changes
    // nothing.
    const auto montre = [this](Front& f, Choix_EIB c, int valeur, int depart) {
      QRadioButton* r = Radio_du_choix(f, c);
      if (!r) return;
      r->setChecked(true);
      if (c == Choix_EIB::Bits_8) {
        Choix_8_bits(f);
        Montre_valeur(f, valeur);
      } else if (c == Choix_EIB::Bits_16) {
        Choix_16_bits(f, depart);
        Montre_valeur(f, valeur);
      } else {
        Choix_1_bit(f);
      }
      Affiche_conversion_unite();
    };
    // Depart_16_bits_ON only sets the starting position; the stored value replaces it at once.
    montre(Cmd_ON, a->on, a->valeur_on, Depart_16_bits_ON);
    montre(Cmd_OFF, a->off, a->valeur_off, 0);
  }
  // The list selection is set back to k.
  liste_nom_sorties->setCurrentIndex(k);
}

void TForm_Inst_EIB::Enregistre_sortie_EIB(bool apres_affichage) {
  const int k = Sortie_choisie();
  uint8_t* a = Adresse_sortie_EIB(k);
  // Nothing is written while the guard is off or no output is selected.
  if (!Garde_sorties_EIB || !a) return;
  const std::vector<int> v = Saisie_sortie->Valeurs();
  // The first byte packs principal and median; the second holds the sub field clamped to 0..255.
  a[0] = Code_adresse_groupe(v[0], v[1]);
  a[1] = uint8_t(std::clamp(v[2], 0, 255));
  uint8_t* code = Fonction_sortie_EIB(k);
  // No entry chosen: the stored code (none, or one out of the table) stays.
  if (Genre_sortie(k) == Genre_sortie_EIB::Analogique) {
    const int i = liste_fonctions_sorties_analog->currentIndex();
    // No analog entry chosen keeps the stored code. Otherwise index i is stored as code
    // Premiere_fonction_analog_EIB + i.
    if (i >= 0) *code = uint8_t(Premiere_fonction_analog_EIB + i);
  } else {
    const int i = liste_fonctions_sorties->currentIndex();
    // Index i is stored as code i + 1.
    if (i >= 0) *code = uint8_t(i + 1);
  }
  if (uint8_t* texte = Fiche_sortie_texte_EIB(k)) {
    // With Implicite checked neither line runs, and the stored edge byte is kept.
    if (Chk_personalise_ON->isChecked()) texte[Octet_front_envoi] = 1;
    if (Chk_personalise_OFF->isChecked()) texte[Octet_front_envoi] = 0;
  } else if (uint8_t* fiche = Fiche_sortie_EIB(k)) {
    // A command of unknown form is only rewritten by the user's own change.
    if (!apres_affichage || Affichage_commande(fiche)) {
      // The type byte and two value bytes are built from the mode, the two checked choices and the
      // two typed numbers. When no command comes back, the record is left as it is.
      const std::optional<Commande_EIB> c = Regle_commande_EIB(
          Mode_coche(Chk_personalise_ON, Chk_personalise_OFF), Choix_coche(Cmd_ON),
          Choix_coche(Cmd_OFF), Nombre(Cmd_ON.valeur), Nombre(Cmd_OFF.valeur));
      if (c) {
        fiche[Octet_type_commande] = c->type;
        fiche[Octet_valeur_1] = c->valeur_1;
        fiche[Octet_valeur_2] = c->valeur_2;
      }
    }
  }
  // Line texts depend on the record, so the list is rebuilt. Rebuilding clears the selection,
  // which the next line restores.
  Remplit_liste_sorties_EIB();
  liste_nom_sorties->setCurrentIndex(k);
}

// --- Handlers ---

void TForm_Inst_EIB::Mode_change() {
  // The controls are rearranged without storing, then one store records the new mode.
  Garde_sorties_EIB = false;
  Active_commandes_sortie();
  Garde_sorties_EIB = true;
  Enregistre_sortie_EIB();
}

void TForm_Inst_EIB::liste_nom_sortiesClick() {
  // The function lists are cleared before showing, so a record with no valid code shows none. The
  // final store passes true, so a command of unknown form keeps its bytes.
  Garde_sorties_EIB = false;
  {
    Garde_chargement g(Chargement);
    liste_fonctions_sorties->show();
    liste_fonctions_sorties_analog->hide();
    liste_fonctions_sorties->setCurrentIndex(-1);
    liste_fonctions_sorties_analog->setCurrentIndex(-1);
    Affiche_sortie_EIB();
  }
  Garde_sorties_EIB = true;
  Enregistre_sortie_EIB(true);
}

void TForm_Inst_EIB::liste_fonctions_sortiesClick() {
  // The new function code is stored first. Active_commandes_sortie and Affiche_sortie_EIB then
  // read it back under the guard, and the resulting command is stored once.
  Enregistre_sortie_EIB();
  Garde_sorties_EIB = false;
  {
    Garde_chargement g(Chargement);
    Active_commandes_sortie();
    Affiche_sortie_EIB();
  }
  Garde_sorties_EIB = true;
  Enregistre_sortie_EIB();
}

void TForm_Inst_EIB::liste_fonctions_sorties_analogClick() {
  // Same sequence as for the universal list. Affiche_sortie_EIB already calls
  // Active_commandes_sortie.
  Enregistre_sortie_EIB();
  Garde_sorties_EIB = false;
  {
    Garde_chargement g(Chargement);
    Affiche_sortie_EIB();
  }
  Garde_sorties_EIB = true;
  Enregistre_sortie_EIB();
}

void TForm_Inst_EIB::btn_del_sortieClick() {
  if (dialogues::Question(this, QString::fromUtf8(Titre_message),
                          QStringLiteral("Voulez vous supprimer la sortie EIB ?"),
                          dialogues::Oui | dialogues::Non) != dialogues::Oui)
    return;
  // Address, function code, command type and first value byte are zeroed. The list is rebuilt with
  // nothing selected.
  const int k = Sortie_choisie();
  uint8_t* a = Adresse_sortie_EIB(k);
  if (!a) return;
  a[0] = a[1] = 0;
  *Fonction_sortie_EIB(k) = 0;
  if (uint8_t* fiche = Fiche_sortie_EIB(k)) {
    fiche[Octet_type_commande] = 0;
    fiche[Octet_valeur_1] = 0;
  }
  Remplit_liste_sorties_EIB();
  liste_fonctions_sorties->setCurrentIndex(-1);
  liste_fonctions_sorties_analog->setCurrentIndex(-1);
}

void TForm_Inst_EIB::Edit_ChaineChange() {
  // Each keystroke writes straight into the text record without calling Enregistre_sortie_EIB.
  if (uint8_t* texte = Fiche_sortie_texte_EIB(Sortie_choisie()))
    Ecrit_texte_sortie_EIB(texte + Octet_texte_envoi, Edit_Chaine->text());
}

// --- Loading ---

void TForm_Inst_EIB::Charge_variables() {
  // Reloads the page from Config_centrale with Chargement held throughout. The function codes are
  // rebuilt and every bound object is reloaded.
  Garde_chargement g(Chargement);
  Remplit_fonctions_entrees_EIB();
  for (Spin_EIB* s : E_addr_gr) s->setValue(0);
  for (Saisie_adresse_EIB* o : Objets) o->Charge();
  liste_fonctions_sorties->setCurrentIndex(-1);
  liste_fonctions_sorties_analog->setCurrentIndex(-1);
  Edit_Chaine->clear();
  Edit_Chaine->setEnabled(false);
  // The output spins are zeroed with the store guard off, so no output record is written during
  // the reload.
  Garde_sorties_EIB = false;
  for (Spin_EIB* s : S_addr_gr) s->setValue(0);
  Garde_sorties_EIB = true;
  Active_commandes_sortie();
  Remplit_liste_sorties_EIB();
  Remplit_fonctions_sorties_EIB();
  Remplit_liste_sorties_EIB();
  Remplit_liste_entrees_EIB();
}
