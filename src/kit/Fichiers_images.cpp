#include "kit/Fichiers_images.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>

#include "platform/Jpeg.h"

QString Texte_format_non_supporte() { return QStringLiteral("Format non supporté"); }

namespace {

bool Debut(const QByteArray& o, const char* signature, int n) {
  return o.size() >= n && std::equal(signature, signature + n, o.constData());
}

QImage Decode_bmp(const QByteArray& octets, QString* erreur) {
  QBuffer tampon;
  tampon.setData(octets);
  tampon.open(QIODevice::ReadOnly);
  QImageReader lecteur(&tampon, "bmp");
  lecteur.setAutoTransform(false);
  const QSize taille = lecteur.size();
  if (!taille.isValid() || taille.width() > jpeg::Cote_max || taille.height() > jpeg::Cote_max ||
      qint64(taille.width()) * taille.height() > jpeg::Pixels_max) {
    if (erreur) *erreur = QStringLiteral("image trop grande ou illisible");
    return {};
  }
  QImageReader::setAllocationLimit(images_fichiers::Allocation_max_mo);
  QImage i = lecteur.read();
  if (i.isNull() && erreur) *erreur = lecteur.errorString();
  return i;
}

}  // namespace

QImage Decode_image(const QByteArray& octets, QString* erreur, QString* extension, QSize cible) {
  QImage i;
  QString e;
  if (Debut(octets, "\xFF\xD8\xFF", 3)) {
    i = jpeg::Decode(octets, cible, &e);
    if (extension) *extension = QStringLiteral(".jpg");
  } else if (Debut(octets, "BM", 2)) {
    i = Decode_bmp(octets, &e);
    if (extension) *extension = QStringLiteral(".bmp");
  } else {
    e = Texte_format_non_supporte();
  }
  if (i.isNull() && erreur) *erreur = e;
  return i;
}

Image_lue Lit_image(const QString& chemin, QSize cible) {
  Image_lue r;
  const QFileInfo info(chemin);
  if (!info.exists()) {
    r.absent = true;
    r.erreur = QStringLiteral("fichier introuvable");
    return r;
  }
  if (!info.isFile()) {
    r.erreur = QStringLiteral("ce n'est pas un fichier");
    return r;
  }
  if (info.size() > images_fichiers::Taille_max) {
    r.erreur = QStringLiteral("fichier trop grand");
    return r;
  }
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) {
    r.erreur = QStringLiteral("lecture impossible");
    return r;
  }
  r.octets = f.read(images_fichiers::Taille_max + 1);
  if (r.octets.size() > images_fichiers::Taille_max) {
    r.octets.clear();
    r.erreur = QStringLiteral("fichier trop grand");
    return r;
  }
  r.image = Decode_image(r.octets, &r.erreur, &r.extension, cible);
  return r;
}
