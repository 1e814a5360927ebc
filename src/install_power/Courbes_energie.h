// Heating curves of the 3-way valve, drawn from a table of end points: flow
// water temperature (20 to 90 °C, 12 pixels per 10 °C, 20 °C at y = 95)
// against outdoor temperature (-30 to +20 °C), every curve ending at 20 °C
// flow for 20 °C outdoor. The flow-temperature limiter is a blue line over a
// copy of the chart.
#pragma once

#include <QPixmap>

constexpr int Nb_courbes = 7;
constexpr int Limiteur_min = 50, Limiteur_max = 207;

// Chart of curve 1 to 7 (160 x 110); an empty picture for any other number.
QPixmap Dessine_courbe(int courbe);
// Height of the limiter line for a raw limiter value (brought into 50..207).
int Y_limiteur(int limiteur);
// The chart of `courbe` with the limiter line drawn over it.
QPixmap Courbe_avec_limiteur(int courbe, int limiteur);
