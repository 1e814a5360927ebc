#include "platform/Module_es.h"

#include <QCoreApplication>
#include <QFile>
#include <QtDebug>
#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <dlfcn.h>

#include "platform/Causes_erreurs.h"

// Defined when the executable carries the module's code itself (the tests);
// the program loads it from its own folder.
extern "C" const es::Module* brivane_module_es() __attribute__((weak));

namespace es {

namespace {

constexpr const char* Nom_fichier = "libbrivane_es.so";

// Only the file beside the executable, by its full path: no search path
// chooses the code loaded.
const Module* Charge(QString& erreur) {
  if (brivane_module_es) return brivane_module_es();
  return Charge_module(QCoreApplication::applicationDirPath() + u'/' + QLatin1String(Nom_fichier),
                       &erreur);
}

struct Chargement {
  const Module* module = nullptr;
  QString erreur;
  mutable std::atomic<bool> signale{false};  // the reason logged
};

// The state a test chose. Every state chosen is kept to the end, since
// another thread may still read an earlier one.
std::atomic<const Chargement*> Essai{nullptr};
std::mutex Essais_verrou;
std::vector<std::unique_ptr<Chargement>> Essais;

// Loaded once, by the first caller of any thread.
const Chargement& Etat() {
  if (const Chargement* e = Essai.load(std::memory_order_acquire)) return *e;
  static const Chargement c = [] {
    QString erreur;
    const Module* m = Charge(erreur);
    return Chargement{m, std::move(erreur)};
  }();
  return c;
}

template <class T>
T* Cree(T* (*const Module::*creation)(QObject*), QObject* parent) {
  const Chargement& e = Etat();
  if (!e.module) {
    if (!e.signale.exchange(true)) qWarning("%s", qPrintable(e.erreur));
    return nullptr;
  }
  return (e.module->*creation)(parent);
}

}  // namespace

const Module* Charge_module(const QString& chemin, QString* erreur) {
  void* lib = ::dlopen(QFile::encodeName(chemin).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    const char* e = ::dlerror();
    if (erreur)
      *erreur = Cause_chargement_module(chemin, e ? QString::fromLocal8Bit(e) : QString());
    return nullptr;
  }
  using Entree = const Module* (*)();
  auto entree = reinterpret_cast<Entree>(::dlsym(lib, "brivane_module_es"));
  const Module* m = entree ? entree() : nullptr;
  if (!m || m->revision != Revision_module) {
    if (erreur)
      *erreur = QStringLiteral("module des périphériques d'une autre version : %1").arg(chemin);
    ::dlclose(lib);
    return nullptr;
  }
  return m;
}

const Module* Module_es() { return Etat().module; }

QString Erreur_module() { return Etat().erreur; }

void Charge_module_essai(const QString& chemin) {
  if (chemin.isEmpty()) {
    Essai.store(nullptr, std::memory_order_release);
    return;
  }
  auto c = std::make_unique<Chargement>();
  c->module = Charge_module(chemin, &c->erreur);
  const std::lock_guard verrou(Essais_verrou);
  Essai.store(Essais.emplace_back(std::move(c)).get(), std::memory_order_release);
}

Socket_tcp* Cree_socket_tcp(QObject* parent) { return Cree(&Module::Cree_socket_tcp, parent); }
Port_serie* Cree_port_serie(QObject* parent) { return Cree(&Module::Cree_port_serie, parent); }
Socket_udp* Cree_socket_udp(QObject* parent) { return Cree(&Module::Cree_socket_udp, parent); }

QString Texte_ipv4(quint32 ipv4) {
  return QStringLiteral("%1.%2.%3.%4")
      .arg(ipv4 >> 24)
      .arg((ipv4 >> 16) & 0xFF)
      .arg((ipv4 >> 8) & 0xFF)
      .arg(ipv4 & 0xFF);
}

}  // namespace es
