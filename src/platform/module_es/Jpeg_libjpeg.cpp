// The JPEG decoder of the module: libjpeg from memory.
#include "platform/Jpeg.h"
#include "platform/module_es/Implementations.h"

// jpeglib.h needs size_t and FILE declared first.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <climits>
#include <csetjmp>
#include <memory>

namespace jpeg {

namespace {

struct Erreur {
  jpeg_error_mgr mgr;  // first: libjpeg hands back this pointer
  std::jmp_buf saut;
  char message[JMSG_LENGTH_MAX];
};

// Everything the decoder touches between a setjmp and its longjmp lives
// here, outside the functions that call setjmp.
struct Decodage {
  jpeg_decompress_struct d;
  Erreur e;
  jpeg_progress_mgr progres;
};

[[noreturn]] void Saute(j_common_ptr c) {
  auto* e = reinterpret_cast<Erreur*>(c->err);
  std::longjmp(e->saut, 1);
}

[[noreturn]] void Sortie_erreur(j_common_ptr c) {
  auto* e = reinterpret_cast<Erreur*>(c->err);
  (*c->err->format_message)(c, e->message);
  Saute(c);
}

// Level -1 is a warning (corrupt or missing data): an error here. Trace
// messages are dropped.
void Message(j_common_ptr c, int niveau) {
  if (niveau < 0) Sortie_erreur(c);
}

void Progres(j_common_ptr c) {
  if (!c->is_decompressor) return;
  auto* d = reinterpret_cast<j_decompress_ptr>(c);
  if (d->input_scan_number > Balayages_max) {
    auto* e = reinterpret_cast<Erreur*>(c->err);
    std::snprintf(e->message, sizeof e->message, "plus de %d balayages", Balayages_max);
    Saute(c);
  }
}

void Motif(Decodage& s, const char* texte) {
  std::snprintf(s.e.message, sizeof s.e.message, "%s", texte);
}

// Reads the header, checks it and starts the decompression. Only trivially
// destructible locals: libjpeg leaves through longjmp.
bool Ouvre(Decodage& s, const uchar* donnees, unsigned long taille, int echelle_cible_l,
           int echelle_cible_h) {
  if (setjmp(s.e.saut)) return false;
  jpeg_create_decompress(&s.d);
  s.d.progress = &s.progres;
  jpeg_mem_src(&s.d, donnees, taille);
  if (jpeg_read_header(&s.d, TRUE) != JPEG_HEADER_OK) {
    Motif(s, "pas d'image JPEG");
    return false;
  }
  const qint64 l = s.d.image_width, h = s.d.image_height;
  if (l <= 0 || h <= 0 || l > Cote_max || h > Cote_max || l * h > Pixels_max) {
    Motif(s, "image trop grande");
    return false;
  }
  switch (s.d.jpeg_color_space) {
    case JCS_GRAYSCALE:
      s.d.out_color_space = JCS_GRAYSCALE;
      break;
    case JCS_YCbCr:
    case JCS_RGB:
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
      s.d.out_color_space = JCS_EXT_BGRX;  // QImage::Format_RGB32 in memory
#else
      s.d.out_color_space = JCS_EXT_XRGB;
#endif
      break;
    default:  // CMYK, YCCK, unknown
      Motif(s, "espace de couleurs refusé");
      return false;
  }
  s.d.scale_num = 1;
  s.d.scale_denom =
      unsigned(Echelle(QSize(int(l), int(h)), QSize(echelle_cible_l, echelle_cible_h)));
  jpeg_start_decompress(&s.d);
  return true;
}

// Decompresses into rows of `pas` bytes from `base`, then reads to the end.
bool Lit_lignes(Decodage& s, uchar* base, qsizetype pas) {
  if (setjmp(s.e.saut)) return false;
  JSAMPROW lignes[16];
  while (s.d.output_scanline < s.d.output_height) {
    const unsigned reste = s.d.output_height - s.d.output_scanline;
    const unsigned n = reste < 16 ? reste : 16;
    for (unsigned k = 0; k < n; ++k) lignes[k] = base + qsizetype(s.d.output_scanline + k) * pas;
    if (jpeg_read_scanlines(&s.d, lignes, n) == 0) {
      Motif(s, "données manquantes");
      return false;
    }
  }
  jpeg_finish_decompress(&s.d);
  return true;
}

}  // namespace

namespace {

bool Decode_vers(QImage& image, const uchar* donnees, qsizetype taille, QSize cible,
                 QString* erreur) {
  auto refuse = [erreur, &image](const char* texte) {
    if (erreur) *erreur = QString::fromUtf8(texte);
    image = QImage();
    return false;
  };
  // Start of image then the first marker.
  if (!donnees || taille < 3 || donnees[0] != 0xFF || donnees[1] != 0xD8 || donnees[2] != 0xFF)
    return refuse("pas d'image JPEG");
  if (quint64(taille) > ULONG_MAX) return refuse("image trop grande");

  auto s = std::make_unique<Decodage>();  // zeroed
  s->d.err = jpeg_std_error(&s->e.mgr);
  s->e.mgr.error_exit = Sortie_erreur;
  s->e.mgr.emit_message = Message;
  s->progres.progress_monitor = Progres;

  bool ok = Ouvre(*s, donnees, static_cast<unsigned long>(taille), cible.width(), cible.height());
  if (ok) {
    const QSize taille_sortie(int(s->d.output_width), int(s->d.output_height));
    const QImage::Format format =
        s->d.out_color_space == JCS_GRAYSCALE ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
    if (image.size() != taille_sortie || image.format() != format || !image.isDetached())
      image = QImage(taille_sortie, format);
    if (image.isNull()) {
      Motif(*s, "mémoire insuffisante");
      ok = false;
    } else {
      ok = Lit_lignes(*s, image.bits(), image.bytesPerLine());
    }
  }
  jpeg_destroy_decompress(&s->d);
  if (!ok) return refuse(s->e.message);
  return true;
}

}  // namespace

}  // namespace jpeg

namespace es_module {

QImage Decode_jpeg(const uchar* donnees, qsizetype taille, QSize cible, QString* erreur) {
  QImage image;
  jpeg::Decode_vers(image, donnees, taille, cible, erreur);
  return image;
}

bool Decode_jpeg_dans(QImage& image, const uchar* donnees, qsizetype taille, QSize cible,
                      QString* erreur) {
  return jpeg::Decode_vers(image, donnees, taille, cible, erreur);
}

}  // namespace es_module
