// The live-state block accessors live in the link layer, where the floor
// plans read them too.
#pragma once

#include "link/Blocs_etat.h"
