/*
 * Holds the globals of the page framework and a map from page id to the window that carries the
 * page. Ferme_page_active looks up the window through that map, Reinitialise_pages clears all of
 * it, and the save functions report failures in a dialog.
 */
#include "kit/Pages.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>
#include <map>

#include "core/Droits.h"
#include "core/Ecrans_perso.h"
#include "kit/Fenetre_principale.h"
#include "platform/Dialogues.h"

uint8_t Page_active = 0;
QString Id_aide;
Mode_affichage_t Mode_affichage = Mode_affichage_t::Exploitation;
int Camera_active[7] = {1, 1, 1, 1, 1, 1, 1};
int Ecran_perso_courant = -1;

namespace {
// A function-local static map holding QPointer values, so a window that has been deleted reads as
// nullptr through Fenetre_page.
std::map<int, QPointer<QWidget>>& Fenetres() {
  static std::map<int, QPointer<QWidget>> f;
  return f;
}
}  // namespace

void Declare_fenetre_page(int id, QWidget* fenetre) {
  if (fenetre)
    Fenetres()[id] = fenetre;
  else
    Fenetres().erase(id);
}

QWidget* Fenetre_page(int id) {
  auto it = Fenetres().find(id);
  return it == Fenetres().end() ? nullptr : it->second.data();
}

void Ferme_page_active() {
  int id = Page_active;
  // Ids 0, 15 and Id_accueil close nothing but still go on to the steps below.
  if (id != 0 && id != 15 && id != Id_accueil) {
    if (QWidget* w = Fenetre_page(id)) {
      // Close the sub-window that carries the page so that its close handler runs.
      QWidget* cadre = w;
      for (QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(p)) {
          cadre = p;
          break;
        }
      cadre->close();
    }
  }
  Maximise_accueil();
  // Page_active is zeroed even when no window was found.
  Page_active = 0;
}

void Reinitialise_pages() {
  Page_active = 0;
  Id_aide.clear();
  Mode_affichage = Mode_affichage_t::Exploitation;
  for (int& c : Camera_active) c = 1;
  Menus_initialises = 0;
  Ecran_perso_courant = -1;
  Reinitialise_ecrans_perso();
  // Only the registry is emptied; the windows it listed are not closed.
  Fenetres().clear();
  Reinitialise_droits();
}

bool Sauve_ecrans_perso(QWidget* parent) {
  QString erreur;
  if (Ecrit_fichier_ecrans(&erreur)) return true;
  // The error names the screens file and shows the message Ecrit_fichier_ecrans returned.
  dialogues::Erreur(parent, QString::fromUtf8(Titre_message),
                    QStringLiteral("Impossible d'enregistrer le fichier %1 : %2")
                        .arg(QString::fromLatin1(Nom_fichier_ecrans), erreur));
  return false;
}

void Sauve_ecran_perso_courant() {
  // Nothing is written while no photo screen has been opened.
  if (Ecran_perso_courant != -1) Sauve_ecrans_perso();
}
