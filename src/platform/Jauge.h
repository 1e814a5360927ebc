// Gauges (progress bars) that show a value outside their range at the
// nearest end instead of ignoring it, as the original gauges did.
#pragma once

class QProgressBar;

// Position `valeur`, brought into the gauge's range.
void Pose_jauge(QProgressBar* jauge, int valeur);
// Maximum (minimum 0) then position.
void Regle_jauge(QProgressBar* jauge, int maximum, int valeur);
