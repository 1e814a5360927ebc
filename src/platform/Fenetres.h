// Search for a top-level window by its exact title, among every program's
// windows of the desktop (X11). Elsewhere nothing is found.
#pragma once

#include <QString>
#include <functional>

bool Fenetre_existe(const QString& titre);

// Tests replace the desktop search; an empty function brings it back.
void Remplace_recherche_fenetres(std::function<bool(const QString&)> recherche);
