// What pages and views ask of the main window: the information line, the
// status bar, the tab jumps, the welcome window, the tool bar's Connexion
// button and the frame of the windows shown in its MDI area. The main window
// installs these when it is created; without it (a page tested alone) they do
// nothing.
#pragma once

#include <QString>
#include <functional>

class QMdiSubWindow;
class QWidget;

struct Services_principale {
  std::function<void(const QString&)> ecrit_info;
  std::function<QString()> texte_info;
  std::function<void(int panneau, const QString&)> ecrit_statut;
  std::function<void(int onglet)> va_onglet_installation;
  std::function<void(int onglet)> va_menu_utilisation;
  std::function<void()> maximise_accueil;
  std::function<QWidget*()> bouton_connexion;
  // Back to the first tab of the "Utilisation" menu, with its tab change.
  std::function<void()> premier_onglet_utilisation;
  std::function<QMdiSubWindow*()> nouveau_cadre;
};

void Installe_principale(Services_principale s);

// Information line of the hover texts; written only when it changes.
void Ecrit_info_principale(const QString& texte);
// Its text while nothing is described (at start, once a page has closed).
inline const QString Texte_info_depart =
    QStringLiteral("Informations sur l'objet pointé par la souris");
// Status bar panel 0 to 2.
void Ecrit_statut_principale(int panneau, const QString& texte);
// Page links: select installation tab `onglet` and run its tab change; or
// switch to the "Utilisation" menu asking for its tab `onglet`.
void Va_onglet_installation(int onglet);
void Va_menu_utilisation(int onglet);
void Maximise_accueil();
void Premier_onglet_utilisation();
// The tool bar's Connexion button, nullptr without a main window.
QWidget* Bouton_connexion();
// A frame for a window shown in the main window's MDI area: Tab at either end
// of the window goes on in the main window's order. A plain frame without a
// main window.
QMdiSubWindow* Nouveau_cadre_principale();
