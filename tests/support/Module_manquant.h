// The devices module missing, as when libbrivane_es.so is not beside the
// program: while a Module_manquant lives, the loader is pointed at a file
// that does not exist; the program's own module comes back when it ends.
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include "platform/Module_es.h"

class Module_manquant {
 public:
  Module_manquant() { es::Charge_module_essai(chemin_); }
  ~Module_manquant() { es::Charge_module_essai({}); }
  Module_manquant(const Module_manquant&) = delete;
  Module_manquant& operator=(const Module_manquant&) = delete;

  // Where the loader looked.
  const QString& Chemin() const { return chemin_; }

 private:
  QTemporaryDir dossier_;
  QString chemin_ = dossier_.filePath(QStringLiteral("libbrivane_es.so"));
};
