// What every fuzz target and every replay test shares: a message service
// that answers at once, and the start state of the program's globals.
#pragma once

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>
#include <memory>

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

// One application for the whole run, on the offscreen platform, with the
// muted message service installed.
inline void Initialise_programme() {
  if (QCoreApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char nom[] = "fuzz";
  static char* argv[] = {nom, nullptr};
  // Never destroyed: the run ends with the process, and what the
  // application holds stays reachable for the leak check.
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
  static Service_muet service;
  dialogues::installe(&service);
  (void)Dossier_travail();
}

// Posted events are delivered and objects closed with deleteLater go now,
// so a long run does not grow.
inline void Libere_differes() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace fuzz
