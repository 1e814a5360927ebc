/*
 * The installed services live in a function-local static. Each forwarder checks that its function
 * is set, so before Installe_principale every call does nothing, Bouton_connexion returns nullptr
 * and Nouveau_cadre_principale returns a plain QMdiSubWindow.
 */
#include "kit/Fenetre_principale.h"

#include <QMdiSubWindow>
#include <utility>

namespace {
Services_principale& Services() {
  static Services_principale s;
  return s;
}
}  // namespace

// Replaces every service at once, and a member left empty turns its call off.
void Installe_principale(Services_principale s) { Services() = std::move(s); }

void Ecrit_info_principale(const QString& texte) {
  const auto& s = Services();
  if (!s.ecrit_info) return;
  // When texte_info is unset, there is no comparison and the text is always written.
  if (s.texte_info && s.texte_info() == texte) return;
  s.ecrit_info(texte);
}

void Ecrit_statut_principale(int panneau, const QString& texte) {
  if (Services().ecrit_statut) Services().ecrit_statut(panneau, texte);
}

void Va_onglet_installation(int onglet) {
  if (Services().va_onglet_installation) Services().va_onglet_installation(onglet);
}

void Va_menu_utilisation(int onglet) {
  if (Services().va_menu_utilisation) Services().va_menu_utilisation(onglet);
}

void Maximise_accueil() {
  if (Services().maximise_accueil) Services().maximise_accueil();
}

void Premier_onglet_utilisation() {
  if (Services().premier_onglet_utilisation) Services().premier_onglet_utilisation();
}

QWidget* Bouton_connexion() {
  return Services().bouton_connexion ? Services().bouton_connexion() : nullptr;
}

QMdiSubWindow* Nouveau_cadre_principale() {
  return Services().nouveau_cadre ? Services().nouveau_cadre() : new QMdiSubWindow;
}
