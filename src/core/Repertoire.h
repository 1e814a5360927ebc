// The start directory, noted at start-up: the program's own files ("soft.log",
// "record.evt", ...) are resolved against it.
#pragma once

#include <QString>

extern QString Repertoire_depart;

// `nom` in the start directory (the current directory while none is noted).
QString Chemin_depart(const QString& nom);
