// Reading a record file back ("Ouvrir" of the "Alarme" tab), from the
// button through the file dialog to the list painted, on files of 10 MB and
// 100 MB (2 and 20 million records, alarms and events mixed):
// (a) opening: time until the first screen of lines is painted, and the
//     growth of the process's peak memory;
// (b) scrolling: the list taken to its end again and again (each time the
//     next block is read and painted), time per 1,000 records and memory;
// (c) reference, in the same run: the whole file read at once and every
//     line built into a list widget (the former way), on the 10 MB file.
// Goal: memory under 100 MB for a 100 MB file, time linear in what is shown.
// Figures, not a test.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/Main.h"
#include "core/Config_centrale.h"
#include "core/Textes_evenements.h"
#include "platform/Dialogues.h"
#include "supervision/Exploitation.h"
#include "supervision/Liste_evenements.h"

namespace {

// The open dialog answers the file to read.
struct Dialogues_banc : dialogues::Service {
  QString fichier;
  dialogues::Bouton message(QWidget*, const QString&, const QString&, dialogues::Icone,
                            int) override {
    return dialogues::Ok;
  }
  QString ouvrir_fichier(QWidget*, const QString&, const QString&, const QString&) override {
    return fichier;
  }
  QString enregistrer_fichier(QWidget*, const QString&, const QString&, const QString&) override {
    return {};
  }
  int execute(QDialog&) override { return 0; }
};

// A field of /proc/self/status, in MB.
double Memoire_mo(const char* champ) {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& l : f.readAll().split('\n'))
    if (l.startsWith(champ))
      return l.mid(int(std::strlen(champ))).trimmed().split(' ')[0].toDouble() / 1024;
  return -1;
}

// The peak starts again from the memory in use now.
void Remet_pic() {
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// `mo` MB of records: an alarm of type 1-66 every third record, events
// between, dates and times running.
void Ecrit_journal(const QString& chemin, int mo) {
  QFile f(chemin);
  if (!f.open(QIODevice::WriteOnly)) return;
  const qint64 n = qint64(mo) * 1000 * 1000 / Taille_fiche_evt_fil;
  QByteArray bloc;
  for (qint64 i = 0; i < n; ++i) {
    const char r[5] = {char(i % 3 == 0 ? 1 + i % 66 : 0), char(0x01 + i % 28 + (i % 8 << 5)),
                       char(1 + i % 12), char(i / 60 % 24), char(i % 60)};
    bloc.append(r, 5);
    if (bloc.size() >= (1 << 20)) {
      f.write(bloc);
      bloc.clear();
    }
  }
  f.write(bloc);
}

struct Mesure {
  double ms = 0;
  double mo = 0;  // peak growth
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dossier;
  QDir::setCurrent(dossier.path());
  Dialogues_banc d;
  dialogues::installe(&d);
  Reinitialise_config_centrale();

  const int tailles[2] = {10, 100};
  for (int mo : tailles) Ecrit_journal(dossier.filePath(QStringLiteral("j%1.evt").arg(mo)), mo);

  TMainForm principale;
  auto* f = new TForm_Exploitation;
  principale.Ajoute_fenetre(f);
  principale.resize(1280, 900);
  principale.show();
  f->PageExploitation->setCurrentIndex(Onglet_alarme);
  QCoreApplication::processEvents();

  constexpr int Defilements = 200;
  Mesure ouverture[2], defilement[2];
  qint64 lignes_defilees[2] = {};
  for (int k = 0; k < 2; ++k) {
    d.fichier = dossier.filePath(QStringLiteral("j%1.evt").arg(tailles[k]));
    f->Liste_evt->Vide();
    QCoreApplication::processEvents();
    Remet_pic();
    const double avant = Memoire_mo("VmRSS:");
    QElapsedTimer t;
    t.start();
    f->Ouvrir_Evt_Fil->click();
    QCoreApplication::processEvents();
    f->Liste_evt->viewport()->repaint();
    ouverture[k] = {double(t.nsecsElapsed()) / 1e6, Memoire_mo("VmHWM:") - avant};

    // The user takes the list to its end, again and again.
    const int debut = f->Liste_evt->count();
    t.start();
    for (int i = 0; i < Defilements; ++i) {
      f->Liste_evt->scrollToBottom();
      QCoreApplication::processEvents();
      f->Liste_evt->viewport()->repaint();
    }
    lignes_defilees[k] = f->Liste_evt->count() - debut;
    defilement[k] = {double(t.nsecsElapsed()) / 1e6, Memoire_mo("VmHWM:") - avant};
    std::printf(
        "%3d MB file (%lld records): open and paint %.1f ms, peak memory +%.1f MB (process peak "
        "%.0f MB, Qt and the windows included)\n",
        tailles[k], f->Liste_evt->Nombre_fiches(), ouverture[k].ms, ouverture[k].mo,
        Memoire_mo("VmHWM:"));
    std::printf(
        "             %d scrolls to the end: %lld more records read, %.2f ms per 1,000, peak "
        "memory +%.1f MB since the opening\n",
        Defilements, lignes_defilees[k],
        lignes_defilees[k] ? defilement[k].ms * 1000 / double(lignes_defilees[k]) : 0.0,
        defilement[k].mo);
  }
  f->Liste_evt->Vide();

  // Reference: the whole 10 MB file read and every line built at once.
  {
    QListWidget liste;
    liste.resize(800, 600);
    liste.show();
    QCoreApplication::processEvents();
    Remet_pic();
    const double avant = Memoire_mo("VmRSS:");
    QElapsedTimer t;
    t.start();
    QFile fichier(dossier.filePath(QStringLiteral("j10.evt")));
    if (!fichier.open(QIODevice::ReadOnly)) return 1;
    const QByteArray contenu = fichier.readAll();
    const auto* p = reinterpret_cast<const uint8_t*>(contenu.constData());
    const qsizetype n = contenu.size() / Taille_fiche_evt_fil;
    QStringList lignes;
    lignes.reserve(n);
    for (qsizetype i = n - 1; i >= 0; --i)
      lignes.append(Ligne_evt_fil(Config_centrale, p + Taille_fiche_evt_fil * i));
    liste.addItems(lignes);
    QCoreApplication::processEvents();
    liste.viewport()->repaint();
    std::printf("reference, 10 MB read whole and every line built: %.1f ms, peak memory +%.1f MB\n",
                double(t.nsecsElapsed()) / 1e6, Memoire_mo("VmHWM:") - avant);
  }
  std::printf(
      "time 100 MB / 10 MB: opening x%.2f, per 1,000 records scrolled x%.2f (linear: x10 for "
      "the whole file, x1 per record)\n",
      ouverture[1].ms / ouverture[0].ms,
      (lignes_defilees[0] && lignes_defilees[1])
          ? (defilement[1].ms / double(lignes_defilees[1])) /
                (defilement[0].ms / double(lignes_defilees[0]))
          : 0.0);
  std::printf("goal: peak memory under 100 MB for the 100 MB file (%s), time linear\n",
              ouverture[1].mo < 100 && defilement[1].mo < 100 ? "met" : "NOT met");
  dialogues::installe(nullptr);
  return 0;
}
