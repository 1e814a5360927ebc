// Hint timings of the whole application: the pause before a hint shows and
// the time it stays.
#pragma once

void Regle_bulles(int delai_ms, int duree_ms);
int Delai_bulles_ms();
int Duree_bulles_ms();
