/*
 * Forwards JPEG decoding to the devices module, which is loaded on first use. When it cannot be
 * loaded, every entry point gives a null image and reports the module's load error as the reason.
 */
#include "platform/Jpeg.h"

#include "platform/Module_es.h"

namespace jpeg {

namespace {

// Failure path shared by both decoders: the caller sees the same result as when the decoder
// refuses a still.
bool Sans_module(QImage& image, QString* erreur) {
  if (erreur) *erreur = es::Erreur_module();
  image = QImage();
  return false;
}

}  // namespace

QImage Decode(const uchar* donnees, qsizetype taille, QSize cible, QString* erreur) {
  const es::Module* m = es::Module_es();
  if (!m) {
    QImage image;
    Sans_module(image, erreur);
    return image;
  }
  return m->Decode_jpeg(donnees, taille, cible, erreur);
}

bool Decode_dans(QImage& image, const QByteArray& donnees, QSize cible, QString* erreur) {
  const es::Module* m = es::Module_es();
  if (!m) return Sans_module(image, erreur);
  return m->Decode_jpeg_dans(image, reinterpret_cast<const uchar*>(donnees.constData()),
                             donnees.size(), cible, erreur);
}

// Views the array's bytes in place and goes through the pointer overload.
QImage Decode(const QByteArray& donnees, QSize cible, QString* erreur) {
  return Decode(reinterpret_cast<const uchar*>(donnees.constData()), donnees.size(), cible, erreur);
}

}  // namespace jpeg
