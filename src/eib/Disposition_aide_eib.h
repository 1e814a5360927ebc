// Layout shared by the help windows of the EIB/KNX page: a text with a
// vertical scroll bar; some open centred, the others where the system puts them.
#pragma once

#include "kit/Fenetre_aide.h"

inline Disposition_aide Disposition_eib(bool centree) {
  Disposition_aide d;
  d.client = {760, 520};
  d.memo = {16, 16, 728, 448};
  d.bouton = {342, 480};
  d.centree = centree;
  d.defilement = true;
  return d;
}
