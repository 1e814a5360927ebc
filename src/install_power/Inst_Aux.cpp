/*
 * Builds the page for the 48 universal outputs. Each output has a name label, a delay label driven
 * by one shared scroll bar through Panneaux_valeur, and a combo box for its image kind, stored in
 * Type_universelles. Delays are one byte each in Tempos_universelles, and each output's unit
 * (seconds or minutes) is one bit of Unite_tempos, which the two radio buttons write for every
 * selected delay. A mouse press on a combo box, caught by eventFilter, highlights it. Choosing the
 * bus-shutter kind forces that output's delay to 0.
 */
#include "install_power/Inst_Aux.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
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
#include "kit/Controles_page.h"
#include "kit/Images.h"
#include "kit/Liaisons_controles.h"
#include "kit/Panneaux_valeur.h"

TForm_Inst_Aux* Form_Inst_Aux = nullptr;

// Kinds 0-2 have fixed names. From 3 up to Nb_genres_sortie - 1, kinds are numbered shutters:
// (genre - 1) / 2 gives the number, odd kinds are "haut" and even ones "bas". So 3 gives
// "Persienne 1 haut", 4 gives "Persienne 1 bas" and 5 gives "Persienne 2 haut". Out-of-range kinds
// give an empty text.
QString Texte_genre_sortie(int genre) {
  switch (genre) {
    case 0:
      return QStringLiteral("On/Off");
    case 1:
      return QStringLiteral("Eclairage");
    case 2:
      return QStringLiteral("Persienne X10 / KNX");
    default:
      if (genre < 3 || genre >= Nb_genres_sortie) return QString();
      return QStringLiteral("Persienne %1 %2")
          .arg((genre - 1) / 2)
          .arg(genre % 2 ? QStringLiteral("haut") : QStringLiteral("bas"));
  }
}

// Returns null outside the kind range. Odd kinds from 3 (the "haut" shutters) get the ON shutter
// image; kind 2 and the even shutters get the OFF one.
const char* Image_genre_sortie(int genre) {
  if (genre < 0 || genre >= Nb_genres_sortie) return nullptr;
  if (genre == 0) return "IMG_OFF";
  if (genre == 1) return "IMG_LAMPE_ON";
  return genre >= 3 && genre % 2 ? "IMG_PERSIENNE_ON" : "IMG_PERSIENNE_OFF";
}

// The same raw byte is read as a count of minutes or of seconds, depending on the output's unit
// bit.
QString Texte_delai_sortie(int delai, bool minutes) {
  return minutes ? Texte_heure_min(uint16_t(delai)) : Texte_min_sec(uint16_t(delai));
}

namespace {

constexpr int Genre_persienne_bus = 2;  // an X10 or KNX shutter has no delay
constexpr int Bit_auto_on = 5;          // of Options_centrale

// A set bit i of Unite_tempos means output i counts its delay in minutes.
bool En_minutes(int i) { return Test_bit48(i, Config_centrale.Unite_tempos); }

const char* const Survol_ack =
    "Cochez pour que les actions 'Auto ON' sur les sorties universelles à partir des "
    "superviseurs (de Brivane, du serveur web, iPhone, SmartPhone et des  superviseurs SNMP) "
    "enclenchent les temporisations associées aux sorties universelles concernées (action ON "
    "temporisée sur les valeurs ci-dessus).";
const char* const Survol_nack =
    "Cochez pour que les actions 'Auto ON' sur les sorties universelles à partir des "
    "superviseurs (de Brivane, du serveur web, iPhone, SmartPhone et des  superviseurs SNMP) "
    "n'enclenchent pas les temporisations associées aux sorties universelles concernées (action "
    "ON permanent jusqu'à un ordre inverse).";

}  // namespace

TForm_Inst_Aux::TForm_Inst_Aux(QWidget* parent)
    : TPage({24, "ID_HLP_INST_AUX"}, Form_Inst_Aux, parent) {
  setObjectName("Form_Inst_Aux");
  setWindowTitle("Temporisation et images des sorties universelles d'automatisme");
  Colore_fond(this, QColor(236, 233, 216));
  Liaisons_ = new Liaisons(Chargement, this);
  Liaisons& l = *Liaisons_;
  auto* page = new QVBoxLayout(Fond_defilant(this));

  Panel1 = Panneau_page("Panel1", this);
  Colore_fond(Panel1, QColor(187, 234, 189));
  auto* p = new QVBoxLayout(Panel1);
  p->addWidget(Legende(" Temporisation et images associées aux sorties universelles ", Panel1));
  auto* grille = new QGridLayout;
  grille->setHorizontalSpacing(4);
  grille->setVerticalSpacing(1);
  Reglage_tempo_aux = Nomme(new QScrollBar(Qt::Horizontal, Panel1), "Reglage_tempo_aux");
  Reglage_tempo_aux->setToolTip(QStringLiteral(
      "Réglage de la temporisation de LA ou DES sorties universelles sélectionnées"));
  Reglage_tempo_aux->setSingleStep(1);
  Reglage_tempo_aux->setPageStep(10);
  Delais = new Panneaux_valeur(Reglage_tempo_aux, Chargement, this);
  Delais->Selection_multiple = true;
  QStringList genres;
  for (int k = 0; k < Nb_genres_sortie; ++k) genres << Texte_genre_sortie(k);
  // Outputs fill 12 rows in four groups of three columns; for example, n = 30 (i = 29) lands in
  // column 6, row 5.
  for (int n = 1; n <= 48; ++n) {
    const int i = n - 1;
    const int colonne = 3 * (i / 12), rang = i % 12;
    Nom_aux[i] =
        Legende(QStringLiteral("%1 : ").arg(n) + Libelle(Config_centrale.Noms_universelles, n),
                Panel1, QStringLiteral("Nom_aux_%1").arg(n));
    Val_temp_aux[i] = Nomme(new QLabel(Panel1), QStringLiteral("Val_temp_aux_%1").arg(n));
    Val_temp_aux[i]->setMinimumWidth(60);
    Colore_fond(Val_temp_aux[i], palette().color(QPalette::Window));
    uint8_t* delai = Config_centrale.Tempos_universelles + i;
    // The accessors read and write the config byte directly within 0-255. The text reads the unit
    // bit each time it is drawn, so Affiche after a unit change shows the new reading.
    Delais->Ajoute(Val_temp_aux[i], {0, 255, [delai] { return int(*delai); },
                                     [delai](int v) { *delai = uint8_t(v); },
                                     [i](int v) { return Texte_delai_sortie(v, En_minutes(i)); }});
    // This label's Tag is the 1-based n, while the combo box's Tag below is the 0-based i that
    // eventFilter hands to Image_S1Click.
    Val_temp_aux[i]->setProperty("Tag", n);
    Image_S[i] = Liste_deroulante(QStringLiteral("Image_S%1").arg(n), genres, Panel1);
    Image_S[i]->setProperty("Tag", i);
    Colore_fond(Image_S[i], Qt::white);
    Image_S[i]->installEventFilter(this);
    // Binds the combo box to Type_universelles[i] with the bounds 0 and 8; Image_S1Change(i) runs
    // when its value changes.
    l.Champ(Image_S[i], A_champ(&Image_centrale::Type_universelles, i), 0, 8,
            [this, i] { Image_S1Change(i); });
    grille->addWidget(Nom_aux[i], rang, colonne);
    grille->addWidget(Val_temp_aux[i], rang, colonne + 1);
    grille->addWidget(Image_S[i], rang, colonne + 2);
  }
  p->addLayout(grille);

  auto* bas = new QHBoxLayout;
  auto* reglage = Cadre("Reglage", " Réglage temporisation ", Panel1);
  auto* r = new QVBoxLayout(reglage);
  aux_sec = Radio("aux_sec", "Seconde", reglage);
  aux_sec->setToolTip(
      QStringLiteral("Unité de temporisation de l'auxiliaire sélectionnée en secondes"));
  aux_min = Radio("aux_min", "Minute", reglage);
  aux_min->setToolTip(
      QStringLiteral("Unité de temporisation de l'auxiliaire sélectionnée en minutes"));
  auto* unites = new QHBoxLayout;
  unites->addWidget(aux_sec);
  unites->addWidget(aux_min);
  r->addLayout(unites);
  r->addWidget(Reglage_tempo_aux);
  // The unit buttons stay disabled until a delay is selected. apres_selection then enables them
  // and checks the unit of the output just selected.
  for (QRadioButton* b : {aux_sec, aux_min}) b->setEnabled(false);
  connect(aux_sec, &QRadioButton::clicked, this, &TForm_Inst_Aux::aux_secClick);
  connect(aux_min, &QRadioButton::clicked, this, &TForm_Inst_Aux::aux_minClick);
  Delais->apres_selection = [this](int i) {
    aux_sec->setEnabled(true);
    aux_min->setEnabled(true);
    (En_minutes(i) ? aux_min : aux_sec)->setChecked(true);
  };
  bas->addWidget(reglage);

  auto* image = Cadre("Image_selectionnee", " Image selectionnée ", Panel1);
  auto* im = new QVBoxLayout(image);
  Image = Nomme(new QLabel(image), "Image");
  Image->setFixedSize(48, 48);
  Image->setScaledContents(true);
  im->addWidget(Image, 0, Qt::AlignCenter);
  bas->addWidget(image);

  auto* textes = new QVBoxLayout;
  for (const char* t :
       {"Les sorties universelles cochées dans les encadrées \"Universelles Temporisées\" de "
        "toutes les fonctions domotiques",
        "font références aux valeurs de temporisation renseignées dans cet écran.",
        "Une sortie universelles dont la temporisation est à 0",
        "sera commandée en ON permanent (jusqu'à l'ordre inverse)",
        "lors d'une commande 'Auto ON' dans les superviseurs."})
    textes->addWidget(Legende(QString::fromUtf8(t), Panel1));
  bas->addLayout(textes);

  auto* action = Cadre("Action_temporisee", " Action temporisée via les superviseurs ", Panel1);
  auto* a = new QHBoxLayout(action);
  Ack_all_DT = Radio("Ack_all_DT", "Oui", action);
  Ack_all_DT->setToolTip(QString::fromUtf8(Survol_ack));
  Nack_all_DT = Radio("Nack_all_DT", "Non", action);
  Nack_all_DT->setToolTip(QString::fromUtf8(Survol_nack));
  // The group makes Oui and Non mutually exclusive.
  auto* choix = new QButtonGroup(action);
  choix->addButton(Ack_all_DT);
  choix->addButton(Nack_all_DT);
  a->addWidget(Ack_all_DT);
  a->addWidget(Nack_all_DT);
  // Ties the Oui/Non pair to bit 5 of Options_centrale.
  l.Choix_bit(Nack_all_DT, Ack_all_DT, A_champ(&Image_centrale::Options_centrale), Bit_auto_on);
  bas->addWidget(action);
  p->addLayout(bas);
  page->addWidget(Panel1);
  page->addStretch();

  Survol_page().Decrit(Panel1, QString(), Panel1);
  Survol_page().Decrit(this, QString());

  // Loading runs only after every binding exists, and under Chargement so that the handlers that
  // test it skip their work.
  Garde_chargement garde(Chargement);
  l.Charge();
  Delais->Affiche();
}

// Applies the unit to every selected output and then redraws. Only the bit changes, so a stored 90
// turns from 90 seconds into 90 minutes.
void TForm_Inst_Aux::Ecrit_unite(bool minutes) {
  if (Chargement) return;
  for (int i = 0; i < 48; ++i) {
    if (!Delais->Est_selectionne(i)) continue;
    if (minutes)
      Pose_bit48(i, Config_centrale.Unite_tempos);
    else
      Efface_bit48(i, Config_centrale.Unite_tempos);
  }
  Delais->Affiche();
}

void TForm_Inst_Aux::aux_secClick() { Ecrit_unite(false); }
void TForm_Inst_Aux::aux_minClick() { Ecrit_unite(true); }

// Out-of-range tags are ignored. Otherwise the preview image follows the chosen kind, and an X10
// or KNX shutter gets its delay set to 0 and redrawn.
void TForm_Inst_Aux::Image_S1Change(int tag) {
  if (tag < 0 || tag >= 48) return;
  const int genre = Image_S[tag]->currentIndex();
  if (const char* nom = Image_genre_sortie(genre)) Charge_image(Image, nom);
  if (genre == Genre_persienne_bus) {
    Config_centrale.Tempos_universelles[tag] = 0;
    Delais->Affiche();
  }
}

// Highlights the pressed combo box and resets the 47 others to white; it does nothing while
// loading.
void TForm_Inst_Aux::Image_S1Click(int tag) {
  if (Chargement) return;
  for (int i = 0; i < 48; ++i)
    Colore_fond(Image_S[i], i == tag ? Couleur_windows(Couleur_lime) : QColor(Qt::white));
}

// Mouse presses on a combo box pass its 0-based Tag to Image_S1Click. The event still goes on to
// the base filter, so the combo box opens as usual.
bool TForm_Inst_Aux::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress)
    if (auto* c = qobject_cast<QComboBox*>(o)) Image_S1Click(c->property("Tag").toInt());
  return TPage::eventFilter(o, e);
}
