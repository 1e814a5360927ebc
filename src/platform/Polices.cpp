#include "platform/Polices.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace {

// Joined at the latest when the program ends.
struct Chargement {
  std::thread fil;
  ~Chargement() { Attends(); }
  void Attends() {
    if (fil.joinable()) fil.join();
  }
} Polices;

}  // namespace

// Qt takes the configuration made here: FcInit keeps the first one made.
void Lance_chargement_polices() {
  if (!Polices.fil.joinable()) Polices.fil = std::thread([] { FcInit(); });
}

void Attends_chargement_polices() { Polices.Attends(); }
