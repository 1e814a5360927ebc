// Pictures read from files (the backgrounds of the photo screens): JPEG
// through the camera kit's decoder, BMP through Qt's reader with an
// allocation limit; any other content is refused as "Format non supporté".
// The content decides, not the name. A refusal comes with its reason, the
// text callers show after the file's name: format not supported, picture
// damaged, picture or file too large (its size and the limit), or what
// keeps the decoder from working at all.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QString>

namespace images_fichiers {
// Files larger than this are not read.
constexpr qint64 Taille_max = qint64(64) * 1024 * 1024;
// Memory Qt's BMP reader may take for one picture (MiB).
constexpr int Allocation_max_mo = 128;
}  // namespace images_fichiers

QString Texte_format_non_supporte();

// The French cause of a failure of Qt's picture reader, its own words as
// detail.
QString Cause_lecteur_image(QImageReader::ImageReaderError e, const QString& mots);

// The picture in `octets`: null, with the reason in `erreur`, when it is not
// a JPEG or BMP picture within the decoders' limits (the size of a JPEG
// picture is checked from its header, before anything is decoded). `extension` receives
// ".jpg" or ".bmp" for a picture decoded. `cible`, when valid, lets a JPEG
// picture be decoded at a smaller scale that still covers it.
QImage Decode_image(const QByteArray& octets, QString* erreur = nullptr,
                    QString* extension = nullptr, QSize cible = QSize());

// A whole picture file: its bytes and the picture decoded from them.
struct Image_lue {
  QImage image;  // null on failure
  QByteArray octets;
  QString extension;  // ".jpg" or ".bmp"
  QString erreur;
  bool absent = false;  // the file does not exist
};
Image_lue Lit_image(const QString& chemin, QSize cible = QSize());
