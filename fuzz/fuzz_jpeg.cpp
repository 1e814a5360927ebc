// Fuzz target: the JPEG decoder of the camera stills. Whatever the bytes, it
// returns, and a picture it gives stays within its limits.
#include <cstdlib>

#include "Harnais.h"
#include "platform/Jpeg.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Stills of a few tens of kilobytes, as cameras send at 320 x 240.
  fuzz::Options_par_defaut(argc, argv, {"-max_len=65537"});
  fuzz::Initialise_programme();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  // The first byte picks the size of the picture control, as the views do.
  fuzz::Lecteur l(donnees, taille);
  const uint8_t choix = l.octet();
  const QSize cible = choix & 1 ? QSize(choix, choix * 3 / 4) : QSize();
  const uint8_t* jpeg;
  const size_t n = l.morceau(taille, &jpeg);
  const QImage i = jpeg::Decode(jpeg, qsizetype(n), cible);
  if (!i.isNull() && (i.width() > jpeg::Cote_max || i.height() > jpeg::Cote_max ||
                      qint64(i.width()) * i.height() > jpeg::Pixels_max))
    std::abort();
  return 0;
}
