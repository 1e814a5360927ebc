// Photo screens: the twelve records of "page_perso.log" held in memory
// (Ecrans_perso), their layout, the file itself and the copies of the
// background pictures kept beside it. No widgets.
//
// The file is 12 records of 3853 bytes back to back (46236 bytes), no header;
// integers are 32-bit little-endian, texts Windows-1252 and zero-terminated
// within their field. Everything read from it is checked where it is used:
// numbers are brought within their ranges and names never leave the start
// directory.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace ecrans {
constexpr int Nb_ecrans_max = 12;
constexpr int Nb_images_max = 20;
constexpr int Nb_etats_max = 6;
constexpr int Taille_nom_etat = 25;
constexpr int Taille_nom_ecran = 30;
constexpr int Longueur_nom_ecran = 25;  // characters the name edit takes
constexpr int Taille_fichier_fond = 150;
constexpr int Nb_couleurs_textes = 42;
// Where the slots of a blanked record stand.
constexpr int Gauche_repos = 526;
constexpr int Haut_repos = 482;
// No relation.
constexpr int Sans_relation = -1;
}  // namespace ecrans

#pragma pack(push, 1)
// One icon of a screen.
struct Fiche_image {
  uint8_t Utilisee;  // 1: placed
  uint8_t Nb_etats[4];
  uint8_t Etat_courant[4];
  uint8_t Noms_etats[ecrans::Nb_etats_max][ecrans::Taille_nom_etat];  // picture names
  uint8_t Relation_entree[4];
  uint8_t Relation_sortie[4];
  uint8_t Gauche[4];
  uint8_t Haut[4];
};
struct Fiche_ecran {
  uint8_t Numero[4];  // index + 1; 0 or less: free
  uint8_t Nom_ecran[ecrans::Taille_nom_ecran];
  uint8_t Fichier_fond[ecrans::Taille_fichier_fond];
  uint8_t Verrouille;  // 1 run mode, 0 edit mode
  Fiche_image Images[ecrans::Nb_images_max];
  uint8_t Couleurs_textes[ecrans::Nb_couleurs_textes][4];  // Windows colours
};
#pragma pack(pop)

constexpr int Taille_fiche_image = 175;
constexpr int Taille_fiche_ecran = 3853;
constexpr int Taille_fichier_ecrans = ecrans::Nb_ecrans_max * Taille_fiche_ecran;
static_assert(sizeof(Fiche_image) == Taille_fiche_image);
static_assert(offsetof(Fiche_image, Noms_etats) == 9);
static_assert(offsetof(Fiche_image, Relation_entree) == 159);
static_assert(offsetof(Fiche_image, Gauche) == 167);
static_assert(sizeof(Fiche_ecran) == Taille_fiche_ecran);
static_assert(offsetof(Fiche_ecran, Nom_ecran) == 4);
static_assert(offsetof(Fiche_ecran, Fichier_fond) == 34);
static_assert(offsetof(Fiche_ecran, Verrouille) == 184);
static_assert(offsetof(Fiche_ecran, Images) == 185);
static_assert(offsetof(Fiche_ecran, Couleurs_textes) == 3685);
static_assert(Taille_fichier_ecrans == 46236);

// The file's content in memory, all zero until it is read.
extern Fiche_ecran Ecrans_perso[ecrans::Nb_ecrans_max];
constexpr const char* Nom_fichier_ecrans = "page_perso.log";

// Integers of the records (little-endian, signed).
int32_t Entier(const uint8_t (&champ)[4]);
void Ecrit_entier(uint8_t (&champ)[4], int32_t v);

bool Ecran_utilise(const Fiche_ecran& e);
// The record of screen `index` (0-11), nullptr outside.
Fiche_ecran* Ecran(int index);
// Records in use; the first free one (-1 none); the last one in use (-1 none).
int Nb_ecrans_utilises();
int Premier_ecran_libre();
int Dernier_ecran_utilise();

QString Nom_ecran(const Fiche_ecran& e);
void Ecrit_nom_ecran(Fiche_ecran& e, const QString& nom);  // cut to 25 characters
QString Fichier_fond(const Fiche_ecran& e);
void Ecrit_fichier_fond(Fiche_ecran& e, const QString& nom);
// Picture name of state `etat` (0-5) of an icon; empty outside.
QString Nom_etat(const Fiche_image& i, int etat);
void Ecrit_nom_etat(Fiche_image& i, int etat, const QString& nom);
// Nb_etats brought within 1-6.
int Nb_etats(const Fiche_image& i);
// Colour of value caption `tag` (0-41), 0 outside.
uint32_t Couleur_texte(const Fiche_ecran& e, int tag);

// Every character before the zero replaced by a blank (length kept).
void Blanchit_texte(uint8_t* champ, std::size_t taille);
// An icon slot blanked: not used, no picture, no relation, at rest.
void Raz_image(Fiche_image& i);
// Record `index` blanked: free, edit mode, texts blanked, every slot blanked;
// Etat_courant and Couleurs_textes kept.
void Raz_ecran_perso(int index);
// Record `index` made a new screen: numbered index + 1, named "Page Perso
// <n>", edit mode, background `fond`, every slot blanked at (gauche, haut).
void Nouvel_ecran_perso(int index, const QString& fond, int gauche, int haut);

// --- The file ---

QByteArray Octets_ecrans_perso();
// Copies the bytes over the records; a short file fills only the beginning,
// bytes beyond the twelve records are ignored.
void Charge_octets_ecrans(const QByteArray& octets);

enum class Lecture_ecrans { Absent, Lu, Illisible };
// Reads "page_perso.log" of the start directory. Absent: no file, nothing
// changes (no screens at first use). Illisible: the file exists but cannot
// be read; nothing changes and `erreur` says why.
Lecture_ecrans Lit_fichier_ecrans(QString* erreur = nullptr);
// Writes the twelve records to "page_perso.log" of the start directory
// through a temporary file: a failed write leaves the previous file whole.
bool Ecrit_fichier_ecrans(QString* erreur = nullptr);

// --- Copies of the backgrounds ---
//
// The program copies a chosen background byte for byte to
// "Images\Image_<n><ext>" and a dropped one to "_image<n><ext>", n the
// screen's number (1-12), ext "." and 1 to 5 letters or digits. Only such
// names, and only the copy named after its own screen, are ever deleted or
// moved; any other name a record holds is left alone.

struct Copie_fond {
  int numero = 0;
  QString extension;
  bool deposee = false;  // "_image<n><ext>"
};
std::optional<Copie_fond> Copie_du_programme(const QString& nom);
bool Extension_valide(const QString& extension);
QString Nom_copie_fond(int numero, const QString& extension);
QString Nom_copie_deposee(int numero, const QString& extension);
// The extension of the copy of `fichier` (its own when valid, else
// `defaut`).
QString Extension_copie(const QString& fichier, const QString& defaut);

// Writes the bytes of a picture to the copy named `nom` (a name of the
// program's own copies), creating "Images" when needed. A failed write leaves
// the previous copy whole, and no "Images" it created.
bool Enregistre_copie(const QString& nom, const QByteArray& octets, QString* erreur = nullptr);
// Deletes the file `nom` when it is the copy of screen `index`; a missing
// file is no error.
void Supprime_copie(const QString& nom, int index);

// Removes screen k: the screens after it move down one place in order,
// take their new numbers and their copies the names of those numbers; the
// last record in use is blanked. Nothing for a free or out-of-range k.
// Writes no file.
void Retire_ecran_perso(int k);
// Deletes the copies of every screen and blanks the twelve records.
void Retire_tous_ecrans();

// Start state (tests): every record zero.
void Reinitialise_ecrans_perso();
