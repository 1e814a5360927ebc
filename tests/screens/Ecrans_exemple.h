// Photo screens written straight into Ecrans_perso for the tests, and the
// mouse gestures on the screen window's controls.
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <cstring>

#include "core/Ecrans_perso.h"
#include "core/Relations_ecrans.h"
#include "screens/Ecran_Perso.h"

// Screen i in use, numbered i + 1, named "Ecran <i + 1>".
inline Fiche_ecran& Pose_ecran(int i, const QString& fond = QString(), bool verrouille = false) {
  Fiche_ecran& e = Ecrans_perso[i];
  std::memset(&e, 0, sizeof e);
  for (Fiche_image& s : e.Images) Raz_image(s);
  Ecrit_entier(e.Numero, i + 1);
  Ecrit_nom_ecran(e, QStringLiteral("Ecran %1").arg(i + 1));
  Ecrit_fichier_fond(e, fond);
  e.Verrouille = verrouille ? 1 : 0;
  return e;
}

// Icon of kind `g` in slot `slot` of screen `ecran`, bound to `entree` and
// `sortie`, at (40 + 60 slot, 100).
inline void Pose_icone(int ecran, int slot, Genre_icone g, int entree, int sortie) {
  Fiche_image& i = Ecrans_perso[ecran].Images[slot];
  const Icone_bibliotheque* b = Icone_de_genre(g);
  i.Utilisee = 1;
  Ecrit_entier(i.Nb_etats, b->nb_etats);
  for (int k = 0; k < b->nb_etats; ++k) Ecrit_nom_etat(i, k, QString::fromLatin1(b->images[k]));
  Ecrit_entier(i.Relation_entree, entree);
  Ecrit_entier(i.Relation_sortie, sortie);
  Ecrit_entier(i.Gauche, 40 + 60 * slot);
  Ecrit_entier(i.Haut, 100);
}

// A mouse event on `cible` at the point `p` of the screen window.
inline void Souris(TForm_Ecran_Perso* w, QWidget* cible, QEvent::Type genre, QPoint p,
                   Qt::MouseButton b = Qt::LeftButton) {
  const QPoint local = cible->mapFrom(w, p);
  QMouseEvent e(genre, local, cible->mapToGlobal(local), b,
                genre == QEvent::MouseButtonRelease ? Qt::NoButton : b, Qt::NoModifier);
  QCoreApplication::sendEvent(cible, &e);
}

// A left click on icon `slot` in the middle of it.
inline void Clic_icone(TForm_Ecran_Perso* w, int slot) {
  QLabel* l = w->Image[size_t(slot)];
  const QPoint centre = l->geometry().center();
  Souris(w, l, QEvent::MouseButtonPress, centre);
  Souris(w, l, QEvent::MouseButtonRelease, centre);
}

// `l` dragged to the point `vers` of the window, through the background.
inline void Glisse_sur(TForm_Ecran_Perso* w, QLabel* l, QPoint vers) {
  Souris(w, l, QEvent::MouseButtonPress, l->geometry().topLeft() + QPoint(5, 5));
  Souris(w, l, QEvent::MouseMove, vers);
  Souris(w, l, QEvent::MouseButtonRelease, vers);
}
