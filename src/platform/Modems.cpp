#include "platform/Modems.h"

namespace {
std::function<QList<Ligne_modem>()>& Remplacement() {
  static std::function<QList<Ligne_modem>()> f;
  return f;
}
}  // namespace

QList<Ligne_modem> Liste_modems() {
  if (Remplacement()) return Remplacement()();
  return {};
}

void Remplace_liste_modems(std::function<QList<Ligne_modem>()> liste) {
  Remplacement() = std::move(liste);
}
