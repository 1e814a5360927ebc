// Fuzz target: what the alarm tab reads, with name tables of any content.
// The first byte picks the reader, the rest is its input: a record file
// (every record lists), records as the real-time path takes them (every CSV
// line ends with its LF, the alarm image is written only within its slots),
// or a snapshot of the alarm image (taken whole or not at all). Records are
// read independently of each other: a file of at most Fiches_max records
// keeps each input fast; a snapshot is whole.
#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Harnais.h"
#include "core/Config_centrale.h"
#include "core/Journal_evt.h"
#include "core/Textes_evenements.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The reader's byte and a whole snapshot, the longest input read.
  fuzz::Options_par_defaut(argc, argv, {"-max_len=1801"});
  fuzz::Initialise_programme();
  return 0;
}

namespace {

constexpr size_t Fiches_max = 32;

// The alarm image with a guard byte after it.
std::vector<uint8_t> Memoire_gardee() {
  std::vector<uint8_t> m(Taille_sauvegarde_evt + 1, 0);
  m.back() = 0xA5;
  return m;
}

void Verifie_listes(const uint8_t* memoire) {
  if (Lignes_memoire_alarmes(Config_centrale, memoire).size() > Nb_alarmes_memoire ||
      Lignes_memoire_evenements(Config_centrale, memoire).size() > Nb_evenements_memoire)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  if (taille == 0) return 0;
  // Names from the input, cyclically.
  uint8_t* image = Octets_config();
  for (size_t i = 0; i < size_t(Taille_config); i += taille)
    std::memcpy(image + i, donnees, std::min(taille, size_t(Taille_config) - i));
  const uint8_t* fichier = donnees + 1;
  const int choix = donnees[0] % 3;
  const size_t n =
      choix == 2 ? taille - 1 : std::min(taille - 1, Fiches_max * Taille_fiche_evt_fil + 4);
  const QByteArray contenu(reinterpret_cast<const char*>(fichier), qsizetype(n));

  switch (choix) {
    case 0: {  // a record file, read back from its end in blocks as the list
               // reads it: every record once, last first, each with its line
      fuzz::Dans_dossier_travail dossier;
      const QString nom = QStringLiteral("journal.evt");
      QFile f(nom);
      if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(contenu) != contenu.size())
        std::abort();
      f.close();
      Lecture_journal_evt journal;
      if (!journal.Ouvre(nom)) std::abort();
      const qint64 nb = journal.Nombre();
      if (nb != qint64(n / Taille_fiche_evt_fil)) std::abort();
      const qint64 pas = 1 + donnees[0] % 16;
      for (qint64 premier = 0; premier < nb; premier += pas) {
        const QByteArray bloc = journal.Lit(premier, pas);
        if (bloc.size() != std::min(pas, nb - premier) * Taille_fiche_evt_fil) std::abort();
        for (qint64 i = 0; i * Taille_fiche_evt_fil < bloc.size(); ++i) {
          const auto* r =
              reinterpret_cast<const uint8_t*>(bloc.constData()) + i * Taille_fiche_evt_fil;
          if (std::memcmp(r, fichier + (nb - 1 - premier - i) * Taille_fiche_evt_fil,
                          Taille_fiche_evt_fil) != 0 ||
              Ligne_evt_fil(Config_centrale, r).isEmpty())
            std::abort();
        }
      }
      if (!journal.Lit(nb, 1).isEmpty()) std::abort();
      break;
    }
    case 1: {  // records as they come: CSV line and alarm slot
      std::vector<uint8_t> memoire = Memoire_gardee();
      for (size_t i = 0; i + Taille_fiche_evt_fil <= n; i += Taille_fiche_evt_fil) {
        const QByteArray csv = Ligne_csv_evt(Config_centrale, fichier + i);
        if (csv.isEmpty() || !csv.endsWith('\n')) std::abort();
        Note_alarme_fil(memoire.data(), fichier + i);
      }
      if (memoire[0] != 0 || memoire.back() != 0xA5) std::abort();
      break;
    }
    default: {  // a snapshot
      std::vector<uint8_t> memoire = Memoire_gardee();
      const std::vector<uint8_t> avant(memoire);
      const bool lu = Lit_sauvegarde_evt(contenu, memoire.data());
      if (lu != (n >= size_t(Taille_sauvegarde_evt))) std::abort();
      if (!lu && memoire != avant) std::abort();
      if (memoire.back() != 0xA5) std::abort();
      Verifie_listes(memoire.data());
      break;
    }
  }
  std::memset(image, 0, Taille_config);
  return 0;
}
