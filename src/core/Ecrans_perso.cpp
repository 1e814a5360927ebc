/*
 * Holds the twelve photo-screen records as one packed array whose bytes are exactly the file's
 * bytes, so reading and writing are plain copies. The accessors decode little-endian integers and
 * fixed-size texts in place. Screen numbers, record indexes and the names of background copies are
 * kept in step. Retire_ecran_perso shifts records down and has Deplace_copie rename each copy to
 * its new number. Only names that Copie_du_programme recognises and that belong to their own
 * screen are ever touched on disk.
 */
#include "core/Ecrans_perso.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>

#include "core/Chemins_depart.h"
#include "core/Fichier_sur.h"
#include "core/Octets.h"
#include "core/Repertoire.h"
#include "core/Texte_champ.h"

Fiche_ecran Ecrans_perso[ecrans::Nb_ecrans_max] = {};

using namespace ecrans;

// Little-endian on every platform, so the file reads the same whatever the host byte order.
int32_t Entier(const uint8_t (&champ)[4]) { return int32_t(octets::lit_le32(champ)); }

void Ecrit_entier(uint8_t (&champ)[4], int32_t v) { octets::ecrit_le32(champ, uint32_t(v)); }

// Any number of zero or less counts as free, including negative values read from a file.
bool Ecran_utilise(const Fiche_ecran& e) { return Entier(e.Numero) > 0; }

Fiche_ecran* Ecran(int index) {
  return index >= 0 && index < Nb_ecrans_max ? &Ecrans_perso[index] : nullptr;
}

int Nb_ecrans_utilises() {
  return int(std::count_if(std::begin(Ecrans_perso), std::end(Ecrans_perso), Ecran_utilise));
}

int Premier_ecran_libre() {
  for (int i = 0; i < Nb_ecrans_max; ++i)
    if (!Ecran_utilise(Ecrans_perso[i])) return i;
  return -1;
}

int Dernier_ecran_utilise() {
  for (int i = Nb_ecrans_max - 1; i >= 0; --i)
    if (Ecran_utilise(Ecrans_perso[i])) return i;
  return -1;
}

QString Nom_ecran(const Fiche_ecran& e) { return Lit_texte(e.Nom_ecran, sizeof e.Nom_ecran); }

void Ecrit_nom_ecran(Fiche_ecran& e, const QString& nom) {
  // The name is first cut to the 25 characters the edit takes, and then to whatever fits in the
  // 30-byte field.
  Ecrit_texte_tronque(e.Nom_ecran, sizeof e.Nom_ecran, nom.left(Longueur_nom_ecran));
}

QString Fichier_fond(const Fiche_ecran& e) {
  return Lit_texte(e.Fichier_fond, sizeof e.Fichier_fond);
}

void Ecrit_fichier_fond(Fiche_ecran& e, const QString& nom) {
  Ecrit_texte_tronque(e.Fichier_fond, sizeof e.Fichier_fond, nom);
}

QString Nom_etat(const Fiche_image& i, int etat) {
  if (etat < 0 || etat >= Nb_etats_max) return {};
  return Lit_texte(i.Noms_etats[etat], Taille_nom_etat);
}

void Ecrit_nom_etat(Fiche_image& i, int etat, const QString& nom) {
  if (etat >= 0 && etat < Nb_etats_max)
    Ecrit_texte_tronque(i.Noms_etats[etat], Taille_nom_etat, nom);
}

// An out-of-range count read from the file is brought within range, so 0 gives 1 and 9 gives 6.
int Nb_etats(const Fiche_image& i) { return std::clamp(Entier(i.Nb_etats), 1, Nb_etats_max); }

uint32_t Couleur_texte(const Fiche_ecran& e, int tag) {
  if (tag < 0 || tag >= Nb_couleurs_textes) return 0;
  return octets::lit_le32(e.Couleurs_textes[tag]);
}

// The loop stops at the first zero, so the terminator and the bytes after it are kept, and the
// text keeps its length as blanks.
void Blanchit_texte(uint8_t* champ, std::size_t taille) {
  for (std::size_t k = 0; k < taille && champ[k] != 0; ++k) champ[k] = ' ';
}

// Etat_courant is left as it was here; only Nouvel_ecran_perso resets it.
void Raz_image(Fiche_image& i) {
  i.Utilisee = 0;
  Ecrit_entier(i.Nb_etats, 0);
  for (auto& nom : i.Noms_etats) Blanchit_texte(nom, sizeof nom);
  Ecrit_entier(i.Relation_entree, Sans_relation);
  Ecrit_entier(i.Relation_sortie, Sans_relation);
  Ecrit_entier(i.Gauche, Gauche_repos);
  Ecrit_entier(i.Haut, Haut_repos);
}

void Raz_ecran_perso(int index) {
  Fiche_ecran* e = Ecran(index);
  if (!e) return;
  Ecrit_entier(e->Numero, 0);
  e->Verrouille = 0;
  Blanchit_texte(e->Nom_ecran, sizeof e->Nom_ecran);
  Blanchit_texte(e->Fichier_fond, sizeof e->Fichier_fond);
  for (Fiche_image& i : e->Images) Raz_image(i);
}

// Each slot is blanked and then moved from the rest position to (gauche, haut), with its current
// state set to 0.
void Nouvel_ecran_perso(int index, const QString& fond, int gauche, int haut) {
  Fiche_ecran* e = Ecran(index);
  if (!e) return;
  for (Fiche_image& i : e->Images) {
    Raz_image(i);
    Ecrit_entier(i.Etat_courant, 0);
    Ecrit_entier(i.Gauche, gauche);
    Ecrit_entier(i.Haut, haut);
  }
  // Record index 0 becomes screen 1 named "Page Perso 1".
  Ecrit_entier(e->Numero, index + 1);
  e->Verrouille = 0;
  Ecrit_fichier_fond(*e, fond);
  Ecrit_nom_ecran(*e, QStringLiteral("Page Perso ") + QString::number(index + 1));
}

// --- The file ---

QByteArray Octets_ecrans_perso() {
  // The bytes are taken straight from the packed array; the static_asserts on the layout keep this
  // equal to the file format.
  return QByteArray(reinterpret_cast<const char*>(Ecrans_perso), Taille_fichier_ecrans);
}

void Charge_octets_ecrans(const QByteArray& octets) {
  // A 100-byte file overwrites only the first 100 bytes and leaves the rest of the records as they
  // were.
  const qsizetype n = std::min<qsizetype>(octets.size(), Taille_fichier_ecrans);
  if (n > 0) std::memcpy(Ecrans_perso, octets.constData(), size_t(n));
}

Lecture_ecrans Lit_fichier_ecrans(QString* erreur) {
  const QString chemin = Chemin_depart(QString::fromLatin1(Nom_fichier_ecrans));
  if (!QFileInfo::exists(chemin)) return Lecture_ecrans::Absent;
  QByteArray octets;
  if (!Lit_debut_fichier(chemin, Taille_fichier_ecrans, &octets, erreur))
    return Lecture_ecrans::Illisible;
  Charge_octets_ecrans(octets);
  return Lecture_ecrans::Lu;
}

bool Ecrit_fichier_ecrans(QString* erreur) {
  return Ecrit_fichier_sur(Chemin_depart(QString::fromLatin1(Nom_fichier_ecrans)),
                           Octets_ecrans_perso(), erreur);
}

// --- Copies of the backgrounds ---

std::optional<Copie_fond> Copie_du_programme(const QString& nom) {
  // "Images/Image_3.png" gives numero 3, extension ".png" and deposee false. "_image12.jpg" gives
  // 12 and deposee true.
  static const QRegularExpression forme(
      QStringLiteral("^(Images/Image_|_image)([1-9][0-9]?)(\\.[A-Za-z0-9]{1,5})$"));
  QString n = nom;
  // Stored names use backslashes, so they are turned into slashes before matching the pattern.
  n.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QRegularExpressionMatch m = forme.match(n);
  if (!m.hasMatch()) return std::nullopt;
  const int numero = m.captured(2).toInt();
  // The pattern admits 1 to 99, but only real screen numbers, 1 to 12, are accepted.
  if (numero > Nb_ecrans_max) return std::nullopt;
  return Copie_fond{numero, m.captured(3), m.captured(1) == QLatin1String("_image")};
}

bool Extension_valide(const QString& extension) {
  static const QRegularExpression forme(QStringLiteral("^\\.[A-Za-z0-9]{1,5}$"));
  return forme.match(extension).hasMatch();
}

QString Nom_copie_fond(int numero, const QString& extension) {
  return QStringLiteral("Images\\Image_") + QString::number(numero) + extension;
}

QString Nom_copie_deposee(int numero, const QString& extension) {
  return QStringLiteral("_image") + QString::number(numero) + extension;
}

QString Extension_copie(const QString& fichier, const QString& defaut) {
  // A file with no suffix gives ".", which fails the check, so defaut is used.
  const QString e = QLatin1Char('.') + QFileInfo(fichier).suffix();
  return Extension_valide(e) ? e : defaut;
}

namespace {

// The copy `nom` of screen `index`, or nullopt when the name is anything else.
std::optional<Copie_fond> Copie_de(const QString& nom, int index) {
  const auto c = Copie_du_programme(nom);
  // A copy of the right form that carries another screen's number is treated as foreign and left
  // alone.
  return c && c->numero == index + 1 ? c : std::nullopt;
}

bool Cree_dossier_de(const QString& chemin) {
  return QDir().mkpath(QFileInfo(chemin).absolutePath());
}

// The folder of `chemin` when it does not exist yet; empty when it does.
QString Dossier_a_creer(const QString& chemin) {
  const QString dossier = QFileInfo(chemin).absolutePath();
  return QFileInfo(dossier).isDir() ? QString() : dossier;
}

// Record `e`, moved from index `ancien` to `nouveau`: its copy takes the
// name of its new number.
void Deplace_copie(Fiche_ecran& e, int ancien, int nouveau) {
  const QString nom = Fichier_fond(e);
  const auto c = Copie_de(nom, ancien);
  if (!c) return;
  const QString nouveau_nom = Nom_copie_fond(nouveau + 1, c->extension);
  // When either path is refused, nothing moves and the record keeps its old name.
  const auto source = Chemin_confine(nom);
  const auto cible = Chemin_confine(nouveau_nom);
  if (!source || !cible) return;
  if (QFileInfo::exists(*source)) {
    Cree_dossier_de(*cible);
    // QFile::rename does not overwrite, so any file already holding the new name is removed first.
    QFile::remove(*cible);
    // A copy that cannot move keeps its name, so the screen keeps its picture.
    if (!QFile::rename(*source, *cible)) return;
  }
  // When the source file is already missing, the record still takes the new name.
  Ecrit_fichier_fond(e, nouveau_nom);
}

}  // namespace

bool Enregistre_copie(const QString& nom, const QByteArray& octets, QString* erreur) {
  // The name must have the program's copy form and resolve through Chemin_confine; anything else
  // is refused before any folder is created.
  const auto chemin = Copie_du_programme(nom) ? Chemin_confine(nom) : std::nullopt;
  if (!chemin) {
    if (erreur) *erreur = QStringLiteral("nom de copie refusé");
    return false;
  }
  // This is captured before the folder is made, so that after a failed write only a folder this
  // call created is removed.
  const QString nouveau = Dossier_a_creer(*chemin);
  if (!Cree_dossier_de(*chemin)) {
    if (erreur) *erreur = QStringLiteral("dossier Images impossible à créer");
    return false;
  }
  if (Ecrit_fichier_sur(*chemin, octets, erreur)) return true;
  // QDir::rmdir removes only an empty folder.
  if (!nouveau.isEmpty()) QDir().rmdir(nouveau);
  return false;
}

void Supprime_copie(const QString& nom, int index) {
  if (!Copie_de(nom, index)) return;
  if (const auto chemin = Chemin_confine(nom)) QFile::remove(*chemin);
}

void Retire_ecran_perso(int k) {
  const int dernier = Dernier_ecran_utilise();
  if (k < 0 || k > dernier || !Ecran_utilise(Ecrans_perso[k])) return;
  // The removed screen's copy is deleted first, which frees its name for the copy of the next
  // screen.
  Supprime_copie(Fichier_fond(Ecrans_perso[k]), k);
  // Ascending order frees each name before it is reused. For k = 1 with records 0 to 3 in use,
  // record 2 moves to 1 and becomes screen 2 with Image_2, record 3 moves to 2 and becomes screen
  // 3 with Image_3, and record 3 is then blanked.
  for (int i = k; i < dernier; ++i) {
    Ecrans_perso[i] = Ecrans_perso[i + 1];
    Fiche_ecran& e = Ecrans_perso[i];
    // A free record inside the range is copied down but neither renumbered nor renamed.
    if (!Ecran_utilise(e)) continue;
    Ecrit_entier(e.Numero, i + 1);
    Deplace_copie(e, i + 1, i);
  }
  // The last record was copied one place down, so its old slot is blanked to avoid a duplicate.
  Raz_ecran_perso(dernier);
}

void Retire_tous_ecrans() {
  for (int i = 0; i < Nb_ecrans_max; ++i) {
    // Only records in use can own a copy; every record is blanked either way.
    if (Ecran_utilise(Ecrans_perso[i])) Supprime_copie(Fichier_fond(Ecrans_perso[i]), i);
    Raz_ecran_perso(i);
  }
}

// This sets every byte to zero, unlike Raz_ecran_perso, which blanks texts and keeps colours.
void Reinitialise_ecrans_perso() { std::memset(Ecrans_perso, 0, sizeof Ecrans_perso); }
