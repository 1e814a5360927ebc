// Hint timings of the whole application: the pause before a hint shows and
// the time it stays. Both are kept by the application's own style.
#pragma once

// Sets the application's style (the toolkit's own, with the hint delay and
// standard icons read without image plugins); done before the first window,
// so that no window is laid out again for a new style.
void Installe_style_programme();

void Regle_bulles(int delai_ms, int duree_ms);
int Delai_bulles_ms();
int Duree_bulles_ms();
