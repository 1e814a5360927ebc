/*
 * Builds the customer-details dialog from a table of the record's fields, where each row gives an
 * edit's name, caption, length and bytes through the field's offset and size in Fiche_client_t.
 * The system-name edit works on the image's Nom_systeme instead. Every edit is filled from the
 * stored bytes first and only then connected to textEdited, so each keystroke writes its field
 * back at once. The name and system-name handlers also refresh the main window title.
 */
#include "app/Coord_Client.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstddef>

#include "app/Main.h"
#include "core/Config_centrale.h"
#include "core/Texte_champ.h"
#include "kit/Liaisons_controles.h"
#include "kit/Page.h"

namespace {

// One record field: its name, its byte offset and size within Fiche_client_t, and its caption.
struct Champ_client {
  const char* nom;
  std::size_t decalage;
  std::size_t taille;
  const char* legende;
};

// The field name becomes the edit's object name; offsetof and sizeof tie each row to the struct's
// actual layout.
#define CHAMP(n, legende) \
  { #n, offsetof(Fiche_client_t, n), sizeof(Fiche_client_t::n), legende }
// Rows follow record order, so index 0 is Nom, which NomChange relies on; more entries than
// Nb_champs_client would not compile.
const Champ_client Champs_client[Nb_champs_client] = {
    CHAMP(Nom, "Nom et Prénom :"),
    CHAMP(Adresse, "Adresse du site :"),
    CHAMP(Adresse_siege, "Adresse du siège :"),
    CHAMP(Telephone, "Téléphone du site :"),
    CHAMP(Telephone_siege, "Téléphone du siège :"),
    CHAMP(Tel_install, "Téléphone installateur :"),
    CHAMP(Resp_client, "Nom du responsable technique :"),
    CHAMP(Nom_install, "Nom de l'installateur :"),
    CHAMP(Date_inst, "Date d'installation :"),
    CHAMP(Commentaire, "Commentaire :"),
    CHAMP(Date_interv, "Date dernière intervention :"),
    CHAMP(Intervention, "Dernière intervention :"),
    CHAMP(Coor_install, "Coordonnées installateur :"),
};
#undef CHAMP

// Points into the global Fiche_client at field i; callers keep i within the table.
uint8_t* Octets_client(int i) {
  return reinterpret_cast<uint8_t*>(&Fiche_client) + Champs_client[i].decalage;
}

}  // namespace

TForm_Coord_Client::TForm_Coord_Client(QWidget* parent) : QDialog(parent) {
  setObjectName("Form_Coord_Client");
  setWindowTitle(QStringLiteral("Coordonnées Client"));

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  auto* grille = new QGridLayout(Panel1);
  auto ajoute = [&](int ligne, const char* nom, const QString& legende, int longueur) {
    auto* l = new QLabel(legende, Panel1);
    auto* e = new QLineEdit(Panel1);
    e->setObjectName(nom);
    Regle_texte_enregistre(e, longueur);
    // Fields allowing more than 30 characters get the wider edit, e.g. a 41-byte field gives a
    // length of 40 and a width of 420.
    e->setMinimumWidth(longueur > 30 ? 420 : 220);
    l->setBuddy(e);
    grille->addWidget(l, ligne, 0);
    grille->addWidget(e, ligne, 1);
    return e;
  };

  Societe = ajoute(0, "Societe", QStringLiteral("Nom du Système :"),
                   int(sizeof Config_centrale.Nom_systeme) - 1);
  Societe->setText(Lit_texte(Config_centrale.Nom_systeme, sizeof Config_centrale.Nom_systeme));
  auto* note = new QLabel(
      QStringLiteral("(Attention, seul le nom du système est mémorisé dans la centrale Zorvan)"),
      Panel1);
  grille->addWidget(note, 1, 1);
  for (int i = 0; i < Nb_champs_client; ++i) {
    const Champ_client& c = Champs_client[i];
    // As with the system name, the length passed is one less than the field's byte size.
    Champs[i] = ajoute(i + 2, c.nom, QString::fromUtf8(c.legende), int(c.taille) - 1);
    Champs[i]->setText(Lit_texte(Octets_client(i), c.taille));
  }
  auto* note2 = new QLabel(
      QStringLiteral("(Les autres informations ne sont mémorisées qu'en fichier informatique)"),
      Panel1);
  grille->addWidget(note2, Nb_champs_client + 2, 1);
  // Nom aliases Champs[0]; it is connected to NomChange alone, which is why the loop below starts
  // at 1.
  Nom = Champs[0];

  Ok = new QPushButton(QStringLiteral("Ok"), this);
  Ok->setObjectName("Ok");
  Ok->setDefault(true);
  auto* v = new QVBoxLayout(this);
  v->addWidget(Panel1);
  v->addWidget(Ok, 0, Qt::AlignHCenter);
  v->setSizeConstraint(QLayout::SetFixedSize);

  // Only the user's typing stores: filling the edits above writes nothing.
  connect(Societe, &QLineEdit::textEdited, this, &TForm_Coord_Client::SocieteChange);
  connect(Nom, &QLineEdit::textEdited, this, &TForm_Coord_Client::NomChange);
  for (int i = 1; i < Nb_champs_client; ++i)
    connect(Champs[i], &QLineEdit::textEdited, this, [this, i] { ChampChange(i); });
  connect(Ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* survol = new Survol(this);
  survol->Decrit(this, QString());
  survol->Decrit(Panel1, std::function<QString()>(), Panel1);
}

void TForm_Coord_Client::ChampChange(int index) {
  // Indices outside the table are ignored instead of writing past Fiche_client.
  if (index < 0 || index >= Nb_champs_client) return;
  Ecrit_texte(Octets_client(index), Champs_client[index].taille, Champs[index]->text());
}

void TForm_Coord_Client::NomChange() {
  ChampChange(0);
  // Refreshes the main window title after the name changes; skipped when no main window exists.
  if (MainForm) MainForm->Affiche_titre();
}

void TForm_Coord_Client::SocieteChange() {
  Ecrit_texte(Config_centrale.Nom_systeme, sizeof Config_centrale.Nom_systeme, Societe->text());
  if (MainForm) MainForm->Affiche_titre();
}
