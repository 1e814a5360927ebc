// The " Contrôle  " group of a motorised camera's view: seven buttons laid
// out as a cross, each giving its pan, tilt or zoom command.
#pragma once

#include <array>
#include <functional>

#include "core/Cameras.h"

class QGroupBox;
class QToolButton;
class QWidget;

struct Croix_ptz {
  QGroupBox* groupe = nullptr;  // group_control_ptz, hidden
  // LMDSpeedButton2 to LMDSpeedButton8: up, home, down, right, left, zoom in,
  // zoom out.
  std::array<QToolButton*, 7> boutons{};
};

// `commande` runs on each button's click.
Croix_ptz Cree_croix_ptz(QWidget* parent, std::function<void(Commande_ptz)> commande);
