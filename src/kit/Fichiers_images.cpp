/*
 * Lit_image checks that the path exists, is a file and is within the size limit. It then reads the
 * bytes, and Decode_image picks a decoder from the leading bytes. For JPEG, the frame header is
 * parsed first to refuse oversized or four-component pictures before jpeg::Decode runs. For BMP,
 * the size comes from Qt's reader, or from the header when Qt refuses it, and is checked before
 * the read under an allocation limit. Every failure passes back its text through erreur.
 */
#include "kit/Fichiers_images.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <climits>
#include <optional>

#include "core/Fichier_sur.h"
#include "platform/Causes_erreurs.h"
#include "platform/Jpeg.h"
#include "platform/Module_es.h"

QString Texte_format_non_supporte() { return QStringLiteral("Format non supporté"); }

QString Cause_lecteur_image(QImageReader::ImageReaderError e, const QString& mots) {
  const char* cause;
  switch (e) {
    case QImageReader::InvalidDataError:
      cause = "données de l'image invalides ou incomplètes";
      break;
    case QImageReader::UnsupportedFormatError:
      cause = "variante du format non prise en charge";
      break;
    case QImageReader::DeviceError:
    case QImageReader::FileNotFoundError:
      cause = "lecture impossible";
      break;
    default:
      cause = "image illisible";
  }
  return Avec_detail(QString::fromUtf8(cause), mots);
}

namespace {

// A buffer shorter than n never matches.
bool Debut(const QByteArray& o, const char* signature, int n) {
  return o.size() >= n && std::equal(signature, signature + n, o.constData());
}

QString Texte_trop_grande(QSize taille) {
  return QStringLiteral(
             "Image trop grande : %1 x %2 pixels (au plus %3 pixels de côté et %4 "
             "pixels en tout)")
      .arg(taille.width())
      .arg(taille.height())
      .arg(jpeg::Cote_max)
      .arg(jpeg::Pixels_max);
}

// The product is taken in 64 bits, so two large sides cannot overflow int.
bool Trop_grande(QSize taille) {
  return taille.width() > jpeg::Cote_max || taille.height() > jpeg::Cote_max ||
         qint64(taille.width()) * taille.height() > jpeg::Pixels_max;
}

QString Endommagee(const QString& cause) { return QStringLiteral("Image endommagée : ") + cause; }

// The frame header of a JPEG picture: its size and number of components.
struct Entete_jpeg {
  QSize taille;
  int composantes = 0;
};

// Walks the markers from the start of image to the first frame header;
// nothing when the bytes end or stray first.
std::optional<Entete_jpeg> Lit_entete_jpeg(const QByteArray& o) {
  const auto* p = reinterpret_cast<const uchar*>(o.constData());
  const qsizetype n = o.size();
  // Starts after the two start-of-image bytes, which Decode_image has already matched.
  qsizetype i = 2;
  // Keeps the marker and its two length bytes within the buffer.
  while (i + 4 <= n) {
    if (p[i] != 0xFF) return std::nullopt;
    const uchar m = p[i + 1];
    // A fill byte advances by one, so the next 0xFF is read as the marker prefix.
    if (m == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (m == 0x01 || (m >= 0xD0 && m <= 0xD8)) {  // markers without a length
      i += 2;
      continue;
    }
    if (m == 0xD9 || m == 0xDA) return std::nullopt;  // end, or data before any frame
    // The big-endian length counts its own two bytes. For example, FF E0 00 10 at i = 2 moves i to
    // 2 + 2 + 16 = 20.
    const int longueur = (p[i + 2] << 8) | p[i + 3];
    if (longueur < 2) return std::nullopt;
    // SOF0 to SOF15 but DHT, JPG and DAC.
    if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
      if (longueur < 8 || i + 10 > n) return std::nullopt;
      // After the length come the precision (i + 4), the height (i + 5, i + 6), the width (i + 7,
      // i + 8) and the component count (i + 9). The i + 10 test makes sure the count byte is
      // present.
      return Entete_jpeg{QSize((p[i + 7] << 8) | p[i + 8], (p[i + 5] << 8) | p[i + 6]), p[i + 9]};
    }
    i += 2 + longueur;
  }
  return std::nullopt;
}

QImage Decode_jpeg(const QByteArray& octets, QSize cible, QString* erreur) {
  if (const auto e = Lit_entete_jpeg(octets)) {
    if (Trop_grande(e->taille)) {
      *erreur = Texte_trop_grande(e->taille);
      return {};
    }
    // These checks apply only when a frame header was found. Otherwise the decoder alone judges
    // the bytes.
    if (e->composantes == 4) {
      *erreur = Texte_format_non_supporte() + QStringLiteral(" (JPEG en CMJN)");
      return {};
    }
  }
  QString e;
  QImage i = jpeg::Decode(octets, cible, &e);
  // Without its decoder nothing says the picture is damaged: the decoder's
  // own reason goes as it is.
  if (i.isNull()) *erreur = es::Module_es() ? Endommagee(e) : e;
  return i;
}

// The size a BMP header announces (Windows or OS/2 header), invalid when
// there is none. Qt's reader gives none for a size it refuses.
QSize Taille_bmp(const QByteArray& o) {
  const auto* p = reinterpret_cast<const uchar*>(o.constData());
  // Reads n little-endian bytes starting at offset at.
  auto le = [p](int at, int n) {
    quint32 v = 0;
    for (int k = n - 1; k >= 0; --k) v = (v << 8) | p[at + k];
    return v;
  };
  // 26 bytes cover the file header, the header size and the Windows height field, which ends at
  // offset 25.
  if (o.size() < 26) return {};
  const quint32 entete = le(14, 4);
  // A 12-byte header holds 16-bit width and height.
  if (entete == 12) return QSize(int(le(18, 2)), int(le(20, 2)));
  if (entete < 40) return {};
  // The height is signed, and a negative one marks a top-down picture, so its magnitude is used.
  // Both sides are capped at INT_MAX.
  const qint64 h = qint32(le(22, 4));
  return QSize(int(std::min<qint64>(qint32(le(18, 4)), INT_MAX)),
               int(std::min<qint64>(h < 0 ? -h : h, INT_MAX)));
}

QImage Decode_bmp(const QByteArray& octets, QString* erreur) {
  QBuffer tampon;
  tampon.setData(octets);
  tampon.open(QIODevice::ReadOnly);
  QImageReader lecteur(&tampon, "bmp");
  lecteur.setAutoTransform(false);
  QSize taille = lecteur.size();
  // The header's own size is used only when it is too large, so the message gives the real size.
  // Any other size Qt's reader refuses ends as an unreadable header.
  if (!taille.isValid() && Trop_grande(Taille_bmp(octets))) taille = Taille_bmp(octets);
  if (!taille.isValid()) {
    *erreur = Endommagee(QStringLiteral("en-tête BMP illisible"));
    return {};
  }
  if (Trop_grande(taille)) {
    *erreur = Texte_trop_grande(taille);
    return {};
  }
  // This limit is a process-wide setting of QImageReader, applied just before the read.
  QImageReader::setAllocationLimit(images_fichiers::Allocation_max_mo);
  QImage i = lecteur.read();
  if (i.isNull()) *erreur = Endommagee(Cause_lecteur_image(lecteur.error(), lecteur.errorString()));
  return i;
}

}  // namespace

// The extension is set whenever the signature matches, even if decoding then fails. erreur is
// written only for a null picture.
QImage Decode_image(const QByteArray& octets, QString* erreur, QString* extension, QSize cible) {
  QImage i;
  QString e;
  if (Debut(octets, "\xFF\xD8\xFF", 3)) {
    i = Decode_jpeg(octets, cible, &e);
    if (extension) *extension = QStringLiteral(".jpg");
  } else if (Debut(octets, "BM", 2)) {
    i = Decode_bmp(octets, &e);
    if (extension) *extension = QStringLiteral(".bmp");
  } else {
    e = Texte_format_non_supporte() + QStringLiteral(" (JPEG ou BMP attendu)");
  }
  if (i.isNull() && erreur) *erreur = e;
  return i;
}

// Only a missing path sets absent, which lets callers tell it apart from other failures.
Image_lue Lit_image(const QString& chemin, QSize cible) {
  Image_lue r;
  const QFileInfo info(chemin);
  if (!info.exists()) {
    r.absent = true;
    r.erreur = QStringLiteral("Fichier introuvable");
    return r;
  }
  if (!info.isFile()) {
    r.erreur = QStringLiteral("Ce n'est pas un fichier");
    return r;
  }
  const auto trop_grand = [](qint64 taille) {
    return QStringLiteral("Fichier trop grand : %1 octets (au plus %2 octets)")
        .arg(taille)
        .arg(images_fichiers::Taille_max);
  };
  if (info.size() > images_fichiers::Taille_max) {
    r.erreur = trop_grand(info.size());
    return r;
  }
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) {
    r.erreur = QStringLiteral("Lecture impossible : ") +
               Avec_detail(Raison_fichier(f.error()), f.errorString());
    return r;
  }
  // Reading one byte past the limit catches a file that grew after the size check. The message
  // then reports the file's current size.
  r.octets = f.read(images_fichiers::Taille_max + 1);
  if (r.octets.size() > images_fichiers::Taille_max) {
    r.octets.clear();
    r.erreur = trop_grand(f.size());
    return r;
  }
  r.image = Decode_image(r.octets, &r.erreur, &r.extension, cible);
  return r;
}
