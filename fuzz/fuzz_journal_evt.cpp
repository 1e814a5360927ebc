// Fuzz target: reading a record file or a snapshot of the alarm tab, with
// name tables of any content. Every record is read back in its place, every CSV line ends with
// its LF, a snapshot is taken whole or not at all, and the alarm image is
// written only within its slots.
#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Harnais.h"
#include "core/Config_centrale.h"
#include "core/Journal_evt.h"
#include "core/Textes_evenements.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Initialise_programme();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  // Names from the input, cyclically.
  uint8_t* image = Octets_config();
  for (int i = 0; taille && i < Taille_config; ++i) image[i] = donnees[size_t(i) % taille];
  const QByteArray contenu(reinterpret_cast<const char*>(donnees), qsizetype(taille));

  // The record file read back from its end in blocks, as the list reads it:
  // every record once, last first, each with its line.
  {
    fuzz::Dans_dossier_travail dossier;
    const QString nom = QStringLiteral("journal.evt");
    QFile f(nom);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(contenu) != contenu.size())
      std::abort();
    f.close();
    Lecture_journal_evt journal;
    if (!journal.Ouvre(nom)) std::abort();
    const qint64 n = journal.Nombre();
    if (n != qint64(taille / Taille_fiche_evt_fil)) std::abort();
    const qint64 pas = 1 + (taille ? donnees[0] % 16 : 0);
    for (qint64 premier = 0; premier < n; premier += pas) {
      const QByteArray bloc = journal.Lit(premier, pas);
      if (bloc.size() != std::min(pas, n - premier) * Taille_fiche_evt_fil) std::abort();
      for (qint64 i = 0; i * Taille_fiche_evt_fil < bloc.size(); ++i) {
        const auto* r =
            reinterpret_cast<const uint8_t*>(bloc.constData()) + i * Taille_fiche_evt_fil;
        if (std::memcmp(r, donnees + (n - 1 - premier - i) * Taille_fiche_evt_fil,
                        Taille_fiche_evt_fil) != 0 ||
            Ligne_evt_fil(Config_centrale, r).isEmpty())
          std::abort();
      }
    }
    if (!journal.Lit(n, 1).isEmpty()) std::abort();
  }

  // Each record as the real-time path takes it: CSV line and alarm slot.
  std::vector<uint8_t> memoire(Taille_sauvegarde_evt + 1, 0);
  memoire.back() = 0xA5;
  for (size_t i = 0; i + Taille_fiche_evt_fil <= taille; i += Taille_fiche_evt_fil) {
    const QByteArray csv = Ligne_csv_evt(Config_centrale, donnees + i);
    if (csv.isEmpty() || !csv.endsWith('\n')) std::abort();
    Note_alarme_fil(memoire.data(), donnees + i);
  }
  if (memoire[0] != 0 || memoire.back() != 0xA5) std::abort();

  std::vector<uint8_t> avant(memoire);
  const bool lu = Lit_sauvegarde_evt(contenu, memoire.data());
  if (lu != (taille == size_t(Taille_sauvegarde_evt))) std::abort();
  if (!lu && memoire != avant) std::abort();
  if (memoire.back() != 0xA5) std::abort();
  if (Lignes_memoire_alarmes(Config_centrale, memoire.data()).size() > Nb_alarmes_memoire ||
      Lignes_memoire_evenements(Config_centrale, memoire.data()).size() > Nb_evenements_memoire)
    std::abort();
  std::memset(image, 0, Taille_config);
  return 0;
}
