// Files of the alarm tab: the continuous record of real-time alarms and
// events (5-byte Fiche_evt_fil records, appended raw), its CSV form
// (Windows-1252, header with CR LF, lines with LF) and the snapshot of the
// memory image (exactly Taille_sauvegarde_evt raw bytes). Also the updates
// of that image the tab makes itself.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/Fichier_sur.h"
#include "core/Image_centrale.h"

// Memory image: a count byte, 80 alarm slots of 8 bytes, 256 events of 4
// bytes, then a tail the central's blocks do not fill.
constexpr int Taille_sauvegarde_evt = 1800;
constexpr int Nb_alarmes_memoire = 80;
constexpr int Nb_evenements_memoire = 256;
constexpr int Debut_alarmes_memoire = 1;
constexpr int Debut_evenements_memoire = Debut_alarmes_memoire + 8 * Nb_alarmes_memoire;  // 641

constexpr const char* Nom_journal_evt = "record.evt";  // in the start directory

// CSV form.
QByteArray Entete_csv_evt();  // "Date;Alarme;Information" CR LF
// One line, LF-terminated: date and time, "X" for an alarm, the text. A field
// holding ";", a double quote or a line break is quoted.
QByteArray Ligne_csv_evt(const Image_centrale& c, const uint8_t* fiche_fil);
QString Champ_csv(const QString& champ);
// The second record file is CSV when its name's suffix is exactly "csv".
bool Nom_fichier_csv(const QString& nom);

// A record file read from its end, a block at a time, as it is listed (last
// record first, each record having been put on top): the file stays open,
// its content is never held whole. A shorter tail is ignored.
class Lecture_journal_evt {
 public:
  // Opens `chemin` (a regular file) and counts its whole records; false when
  // it cannot be read.
  bool Ouvre(const QString& chemin);
  void Ferme();
  qint64 Nombre() const { return nombre_; }
  // Records `premier` to `premier` + n - 1 in list order (0 is the last of
  // the file), Taille_fiche_evt_fil bytes each; n is cut at the end of the
  // list. Empty when the file no longer holds them (cut meanwhile).
  QByteArray Lit(qint64 premier, qint64 n);

 private:
  QFile fichier_;
  qint64 nombre_ = 0;
};

// Listings of the memory image: used events in order (empty when none) and
// used alarm slots in order.
QStringList Lignes_memoire_evenements(const Image_centrale& c, const uint8_t* memoire);
QStringList Lignes_memoire_alarmes(const Image_centrale& c, const uint8_t* memoire);

// A real-time alarm record into its slot: the first occurrence of an empty
// slot, else the last. A type beyond the 80 slots (or an event) changes
// nothing; returns whether the image changed.
bool Note_alarme_fil(uint8_t* memoire, const uint8_t* fiche_fil);

// Records are appended by Ajoute_fichier (core/Fichier_sur.h): a failed
// append leaves whole records only.
// Snapshot: a checked whole-file write through a temporary file (a failure
// keeps the old file; its reason in `erreur`); reading takes the first
// Taille_sauvegarde_evt bytes of a content, and a shorter one changes nothing.
bool Ecrit_sauvegarde_evt(const QString& chemin, const uint8_t* memoire, QString* erreur = nullptr);
bool Lit_sauvegarde_evt(const QByteArray& contenu, uint8_t* memoire);
