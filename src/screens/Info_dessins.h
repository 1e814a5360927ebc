// Information text of the floor-plan object selected in the locked window:
// the point it names and its live state, without widgets.
#pragma once

#include <QString>

#include "core/Dessins.h"
#include "core/Noms_points.h"

// "n°" n " [" name "]", the name read from a table of Libelle.
template <std::size_t N>
QString Numero_nom(int n, const uint8_t (&noms)[N]) {
  return QString::fromUtf8("n°") + QString::number(n) + QStringLiteral(" [") +
         Libelle_borne(noms, n) + QStringLiteral("]");
}
// "Sortie Universelle n°" n " [" name "]".
QString Sortie_nommee(int n);

struct Texte_info {
  QString texte;  // the whole text, several lines
  QString ligne;  // its first part, for the main window's information line
};

// Text of `o` (nullptr: nothing selected). An object bound to no point
// gives the starting texts.
Texte_info Info_texte(const TObjet* o);
