// What every fuzz target and every replay test shares: a message service
// that answers at once, and the start state of the program's globals.
#pragma once

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/Config_centrale.h"
#include "core/Droits.h"
#include "core/Param_logiciel.h"
#include "link/Etat_liaison.h"
#include "platform/Dialogues.h"

namespace fuzz {

// Answers every prompt with its first safe choice and opens no file.
class Service_muet : public dialogues::Service {
 public:
  dialogues::Bouton message(QWidget*, const QString&, const QString&, dialogues::Icone,
                            int boutons) override {
    if (boutons & dialogues::Annuler) return dialogues::Annuler;
    if (boutons & dialogues::Non) return dialogues::Non;
    return dialogues::Ok;
  }
  QString ouvrir_fichier(QWidget*, const QString&, const QString&, const QString&) override {
    return {};
  }
  QString enregistrer_fichier(QWidget*, const QString&, const QString&, const QString&) override {
    return {};
  }
  int execute(QDialog&) override { return 0; }
};

// Reads bytes from the input in order; past its end every read gives 0.
class Lecteur {
 public:
  Lecteur(const uint8_t* d, size_t n) : d_(d), n_(n) {}
  bool fini() const { return i_ >= n_; }
  uint8_t octet() { return i_ < n_ ? d_[i_++] : 0; }
  // Up to `max` bytes; fewer at the end.
  size_t morceau(size_t max, const uint8_t** debut) {
    const size_t k = std::min(max, n_ - std::min(i_, n_));
    *debut = d_ + std::min(i_, n_);
    i_ += k;
    return k;
  }
  size_t reste() const { return n_ - std::min(i_, n_); }

 private:
  const uint8_t* d_;
  size_t n_;
  size_t i_ = 0;
};

// The directory where the targets write their files: in memory where
// possible (the settings file is synced on every write).
inline const QString& Dossier_travail() {
  static QTemporaryDir dossier(QDir(QStringLiteral("/dev/shm")).exists()
                                   ? QStringLiteral("/dev/shm/brivane-fuzz-XXXXXX")
                                   : QDir::tempPath() + QStringLiteral("/brivane-fuzz-XXXXXX"));
  static const QString chemin = dossier.path();
  return chemin;
}

// The current directory is the work directory while it lives (libFuzzer
// itself keeps the start directory for its corpus and artefacts).
class Dans_dossier_travail {
 public:
  Dans_dossier_travail() : avant_(QDir::currentPath()) { QDir::setCurrent(Dossier_travail()); }
  ~Dans_dossier_travail() { QDir::setCurrent(avant_); }

 private:
  QString avant_;
};

// Flags a target runs with unless its command line gives them (libFuzzer
// reads its flags after LLVMFuzzerInitialize): its maximum input length, its
// dictionary. They go before the command line's own arguments.
inline void Options_par_defaut(int* argc, char*** argv,
                               std::initializer_list<const char*> options) {
  static std::vector<std::string> ajoutees;
  static std::vector<char*> args;
  const auto donnee = [&](const char* o) {
    const size_t n = std::strcspn(o, "=") + 1;
    for (int i = 1; i < *argc; ++i)
      if (std::strncmp((*argv)[i], o, n) == 0) return true;
    return false;
  };
  for (const char* o : options)
    if (!donnee(o)) ajoutees.emplace_back(o);
  args.assign(*argv, *argv + 1);
  for (std::string& o : ajoutees) args.push_back(o.data());
  args.insert(args.end(), *argv + 1, *argv + *argc);
  args.push_back(nullptr);
  *argc = int(args.size()) - 1;
  *argv = args.data();
}

// One application for the whole run, on the offscreen platform, with the
// muted message service installed. Qt's runtime directory is made inside
// the work directory, so the run writes nothing elsewhere.
inline void Initialise_programme() {
  if (QCoreApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QString execution = Dossier_travail() + QStringLiteral("/execution");
  QDir().mkpath(execution);
  QFile::setPermissions(execution,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(execution));
  static int argc = 1;
  static char nom[] = "fuzz";
  static char* argv[] = {nom, nullptr};
  // Never destroyed: the run ends with the process, and what the
  // application holds stays reachable for the leak check.
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
  static Service_muet service;
  dialogues::installe(&service);
}

// Posted events and the window system's events (showing or hiding a window
// queues some, which only the event loop takes) are delivered, and objects
// closed with deleteLater go now, so a long run does not grow. Timers and
// sockets wait.
inline void Libere_differes() {
  QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers |
                                  QEventLoop::X11ExcludeTimers);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace fuzz
