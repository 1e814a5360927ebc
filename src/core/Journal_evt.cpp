/*
 * Turns event-log records into CSV lines and display text, reads a record log file in blocks, and
 * fills or saves the event memory image. Lecture_journal_evt must be opened with Ouvre before Lit,
 * and Lit returns records newest first. In each log record, the first byte is 0 for an event or
 * alarm number t + 1, and an event record follows it. Ligne_csv_evt renders that record, and
 * Note_alarme_fil files it into the memory image.
 */
#include "core/Journal_evt.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

#include "core/Fichier_sur.h"
#include "core/Texte_champ.h"
#include "core/Textes_evenements.h"

QByteArray Entete_csv_evt() { return QByteArrayLiteral("Date;Alarme;Information\r\n"); }

// A field is quoted only when it holds a separator, a quote or a line break, and each inner quote
// is doubled: a"b becomes "a""b".
QString Champ_csv(const QString& champ) {
  if (!champ.contains(u';') && !champ.contains(u'"') && !champ.contains(u'\n') &&
      !champ.contains(u'\r'))
    return champ;
  QString t = champ;
  t.replace(u'"', QStringLiteral("\"\""));
  return u'"' + t + u'"';
}

QByteArray Ligne_csv_evt(const Image_centrale& c, const uint8_t* r) {
  const uint8_t* f = r + 1;
  QString texte;
  if (r[0] == 0) {
    texte = Texte_evenement(c, f);
  } else {
    const int t = r[0] - 1;
    texte = Texte_alarme(c, t, f) + u' ' + Texte_origine(c, t, f);
  }
  // Date and time share the first column, and the second column is X for alarm records and empty
  // for events.
  const QString ligne = Champ_csv(Texte_date_csv(f) + u' ' + Texte_heure_csv(f)) + u';' +
                        (r[0] == 0 ? QString() : QStringLiteral("X")) + u';' + Champ_csv(texte) +
                        u'\n';
  return Vers_cp1252(ligne);
}

bool Nom_fichier_csv(const QString& nom) {
  return QFileInfo(nom).suffix() == QStringLiteral("csv");
}

bool Lecture_journal_evt::Ouvre(const QString& chemin) {
  Ferme();
  // A pipe or a device could block or never end.
  if (!QFileInfo(chemin).isFile()) return false;
  fichier_.setFileName(chemin);
  // Unbuffered: each block comes from the file as it is now, never from
  // bytes kept from an earlier read.
  if (!fichier_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
  // A trailing partial record is left out of the count.
  nombre_ = fichier_.size() / Taille_fiche_evt_fil;
  return true;
}

void Lecture_journal_evt::Ferme() {
  fichier_.close();
  nombre_ = 0;
}

QByteArray Lecture_journal_evt::Lit(qint64 premier, qint64 n) {
  // The clamp keeps the block inside the file, and a negative premier or an empty range gives an
  // empty array.
  n = std::min(n, nombre_ - premier);
  if (premier < 0 || n <= 0 || !fichier_.isOpen()) return {};
  // The block of the file holding them, first record of the file first.
  const qint64 debut = (nombre_ - premier - n) * Taille_fiche_evt_fil;
  const qint64 taille = n * Taille_fiche_evt_fil;
  if (!fichier_.seek(debut)) return {};
  const QByteArray bloc = fichier_.read(taille);
  if (bloc.size() != taille) return {};
  QByteArray fiches(taille, Qt::Uninitialized);
  for (qint64 i = 0; i < n; ++i)
    std::memcpy(fiches.data() + i * Taille_fiche_evt_fil,
                bloc.constData() + (n - 1 - i) * Taille_fiche_evt_fil, Taille_fiche_evt_fil);
  return fiches;
}

QStringList Lignes_memoire_evenements(const Image_centrale& c, const uint8_t* m) {
  QStringList lignes;
  for (int i = 0; i < Nb_evenements_memoire; ++i) {
    const uint8_t* f = m + Debut_evenements_memoire + Taille_fiche_evenement * i;
    // A zero first byte marks an empty slot, which gives no line.
    if (f[0] != 0) lignes.append(Ligne_evenement(c, f));
  }
  return lignes;
}

QStringList Lignes_memoire_alarmes(const Image_centrale& c, const uint8_t* m) {
  QStringList lignes;
  for (int k = 0; k < Nb_alarmes_memoire; ++k) {
    const uint8_t* s = m + Debut_alarmes_memoire + Taille_fiche_alarme * k;
    if (s[0] != 0) lignes.append(Ligne_memoire_alarme(c, k, s));
  }
  return lignes;
}

bool Note_alarme_fil(uint8_t* m, const uint8_t* r) {
  if (r[0] == 0 || r[0] > Nb_alarmes_memoire) return false;
  uint8_t* s = m + Debut_alarmes_memoire + Taille_fiche_alarme * (r[0] - 1);
  // An empty slot takes the record at its start; once the slot is filled, later records overwrite
  // only the part after it, so the first record kept stays.
  std::memcpy(s[0] != 0 ? s + Taille_fiche_evenement : s, r + 1, Taille_fiche_evenement);
  return true;
}

bool Ecrit_sauvegarde_evt(const QString& chemin, const uint8_t* m, QString* erreur) {
  return Ecrit_fichier_sur(
      chemin, QByteArray(reinterpret_cast<const char*>(m), Taille_sauvegarde_evt), erreur);
}

bool Lit_sauvegarde_evt(const QByteArray& contenu, uint8_t* m) {
  // Shorter content is refused and m is left untouched, while bytes past the backup size are
  // ignored.
  if (contenu.size() < Taille_sauvegarde_evt) return false;
  std::memcpy(m, contenu.constData(), Taille_sauvegarde_evt);
  return true;
}
