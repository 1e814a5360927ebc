// Fuzz target: the pictures of the photo screens read from files, decoded
// as the gallery and the screen window decode them (at most the size of the
// background). Whatever the bytes, the reader returns, and a picture it
// gives stays within the decoders' limits.
#include <cstdlib>

#include "Harnais.h"
#include "kit/Fichiers_images.h"
#include "platform/Jpeg.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // A photo at the background's size (760 x 570) as a JPEG file; BMP
  // headers and pixels of small pictures.
  fuzz::Options_par_defaut(argc, argv,
                           {"-max_len=262144", "-dict=" FUZZ_DOSSIER "/fuzz_images.dict"});
  fuzz::Initialise_programme();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const QByteArray octets =
      QByteArray::fromRawData(reinterpret_cast<const char*>(donnees), qsizetype(taille));
  QString erreur, extension;
  const QImage i = Decode_image(octets, &erreur, &extension, QSize(760, 570));
  if (i.isNull() ? erreur.isEmpty()
                 : (i.width() > jpeg::Cote_max || i.height() > jpeg::Cote_max ||
                    qint64(i.width()) * i.height() > jpeg::Pixels_max || extension.isEmpty()))
    std::abort();
  return 0;
}
