// The JPEG decoder of the module: libjpeg from memory.
#include "platform/Jpeg.h"
#include "platform/Causes_erreurs.h"
#include "platform/module_es/Implementations.h"

// jpeglib.h needs size_t and FILE declared first.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
// After jpeglib.h: the codes of its messages.
#include <jerror.h>

#include <climits>
#include <csetjmp>
#include <memory>

namespace jpeg {

namespace {

// The handlers below recover this struct from c->err; `message` holds either libjpeg's formatted
// text or a French reason of ours, and `code` tells Decode_vers which one it is.
struct Erreur {
  jpeg_error_mgr mgr;  // first: libjpeg hands back this pointer
  std::jmp_buf saut;
  char message[JMSG_LENGTH_MAX];
  int code;  // libjpeg's code of `message`, -1 for a reason of ours (in French)
};

// Everything the decoder touches between a setjmp and its longjmp lives
// here, outside the functions that call setjmp.
struct Decodage {
  // d.err points into e and d.progress into progres, all in this single allocation, so those
  // pointers stay valid as long as d is used.
  jpeg_decompress_struct d;
  Erreur e;
  jpeg_progress_mgr progres;
};

// Returns control to whichever of Ouvre or Lit_lignes last called setjmp, which then returns
// false; message and code must already be set.
[[noreturn]] void Saute(j_common_ptr c) {
  auto* e = reinterpret_cast<Erreur*>(c->err);
  std::longjmp(e->saut, 1);
}

// Replaces libjpeg's error_exit so that a fatal error never returns into libjpeg: it keeps the
// formatted text and its code, then jumps out.
[[noreturn]] void Sortie_erreur(j_common_ptr c) {
  auto* e = reinterpret_cast<Erreur*>(c->err);
  (*c->err->format_message)(c, e->message);
  e->code = c->err->msg_code;
  Saute(c);
}

// Level -1 is a warning (corrupt or missing data): an error here. Trace
// messages are dropped.
void Message(j_common_ptr c, int niveau) {
  // A truncated or damaged stream therefore fails with its warning code, which Cause_libjpeg maps,
  // instead of decoding on past the damage.
  if (niveau < 0) Sortie_erreur(c);
}

// Called by libjpeg as decoding advances; it stops a stream whose scan count passes Balayages_max,
// bounding the work a file with many progressive scans can cause.
void Progres(j_common_ptr c) {
  if (!c->is_decompressor) return;
  auto* d = reinterpret_cast<j_decompress_ptr>(c);
  if (d->input_scan_number > Balayages_max) {
    auto* e = reinterpret_cast<Erreur*>(c->err);
    std::snprintf(e->message, sizeof e->message, "plus de %d balayages", Balayages_max);
    e->code = -1;
    Saute(c);
  }
}

// Records a failure found by our own checks, outside libjpeg's error path; code -1 makes
// Decode_vers show the text as it is.
void Motif(Decodage& s, const char* texte) {
  std::snprintf(s.e.message, sizeof s.e.message, "%s", texte);
  s.e.code = -1;
}

// Reads the header, checks it and starts the decompression. Only trivially
// destructible locals: libjpeg leaves through longjmp.
bool Ouvre(Decodage& s, const uchar* donnees, unsigned long taille, int echelle_cible_l,
           int echelle_cible_h) {
  // Nonzero means a handler jumped back from inside libjpeg, with the reason already stored.
  if (setjmp(s.e.saut)) return false;
  jpeg_create_decompress(&s.d);
  // Set after jpeg_create_decompress, which clears the struct except its error manager.
  s.d.progress = &s.progres;
  jpeg_mem_src(&s.d, donnees, taille);
  if (jpeg_read_header(&s.d, TRUE) != JPEG_HEADER_OK) {
    Motif(s, "pas d'image JPEG");
    return false;
  }
  const qint64 l = s.d.image_width, h = s.d.image_height;
  // Computed in 64 bits: 65535 × 65535 is about 4.3 billion and would overflow an int.
  if (l <= 0 || h <= 0 || l > Cote_max || h > Cote_max || l * h > Pixels_max) {
    Motif(s, "image trop grande");
    return false;
  }
  // Each output space matches the QImage format Decode_vers chooses: one byte per pixel for grey,
  // four for colour.
  switch (s.d.jpeg_color_space) {
    case JCS_GRAYSCALE:
      s.d.out_color_space = JCS_GRAYSCALE;
      break;
    case JCS_YCbCr:
    case JCS_RGB:
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
      s.d.out_color_space = JCS_EXT_BGRX;  // QImage::Format_RGB32 in memory
#else
      // Same 0xffRRGGBB word as Format_RGB32, in big-endian byte order.
      s.d.out_color_space = JCS_EXT_XRGB;
#endif
      break;
    default:  // CMYK, YCCK, unknown
      Motif(s, "espace de couleurs refusé");
      return false;
  }
  // libjpeg scales the output by scale_num/scale_denom, so Echelle's result is the divisor taken
  // from the picture's size and the target.
  s.d.scale_num = 1;
  s.d.scale_denom =
      unsigned(Echelle(QSize(int(l), int(h)), QSize(echelle_cible_l, echelle_cible_h)));
  // From here output_width and output_height hold the scaled size that Decode_vers gives the
  // image.
  jpeg_start_decompress(&s.d);
  return true;
}

// Decompresses into rows of `pas` bytes from `base`, then reads to the end.
bool Lit_lignes(Decodage& s, uchar* base, qsizetype pas) {
  // A new setjmp is needed because Ouvre's frame has returned, and jumping into a finished frame
  // is undefined.
  if (setjmp(s.e.saut)) return false;
  // Rows are read at most 16 at a time, and each pointer is computed from output_scanline; for 40
  // rows the batches are 16, 16 and 8.
  JSAMPROW lignes[16];
  while (s.d.output_scanline < s.d.output_height) {
    const unsigned reste = s.d.output_height - s.d.output_scanline;
    const unsigned n = reste < 16 ? reste : 16;
    for (unsigned k = 0; k < n; ++k) lignes[k] = base + qsizetype(s.d.output_scanline + k) * pas;
    // Stops a read that makes no progress, which would otherwise loop forever.
    if (jpeg_read_scanlines(&s.d, lignes, n) == 0) {
      Motif(s, "données manquantes");
      return false;
    }
  }
  // Reads the stream up to its end, so damage after the last row still fails through the warning
  // handler.
  jpeg_finish_decompress(&s.d);
  return true;
}

}  // namespace

namespace {

// Checks the leading bytes, then opens, sizes the target image and reads the rows. Every failure
// leaves `image` null and, if `erreur` is given, a reason in it.
bool Decode_vers(QImage& image, const uchar* donnees, qsizetype taille, QSize cible,
                 QString* erreur) {
  // Used for refusals made before libjpeg is involved, when there is nothing to destroy yet.
  auto refuse = [erreur, &image](const char* texte) {
    if (erreur) *erreur = QString::fromUtf8(texte);
    image = QImage();
    return false;
  };
  // Start of image then the first marker.
  if (!donnees || taille < 3 || donnees[0] != 0xFF || donnees[1] != 0xD8 || donnees[2] != 0xFF)
    return refuse("pas d'image JPEG");
  // jpeg_mem_src takes an unsigned long, which is 32 bits on some platforms, so a larger size
  // would be cut short.
  if (quint64(taille) > ULONG_MAX) return refuse("image trop grande");

  auto s = std::make_unique<Decodage>();  // zeroed
  // The handlers are wired before Ouvre, because jpeg_create_decompress already reports through
  // err.
  s->d.err = jpeg_std_error(&s->e.mgr);
  s->e.mgr.error_exit = Sortie_erreur;
  s->e.mgr.emit_message = Message;
  s->progres.progress_monitor = Progres;

  bool ok = Ouvre(*s, donnees, static_cast<unsigned long>(taille), cible.width(), cible.height());
  if (ok) {
    const QSize taille_sortie(int(s->d.output_width), int(s->d.output_height));
    const QImage::Format format =
        s->d.out_color_space == JCS_GRAYSCALE ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
    // Reuses the caller's buffer when its size and format match and no other QImage shares it.
    // Repeated frames then need no allocation, and pixels shared with another image are never
    // written.
    if (image.size() != taille_sortie || image.format() != format || !image.isDetached())
      image = QImage(taille_sortie, format);
    // A QImage whose allocation fails is null.
    if (image.isNull()) {
      Motif(*s, "mémoire insuffisante");
      ok = false;
    } else {
      // Rows are padded to 4 bytes, e.g. grey of width 30 uses 32 bytes per line, so the stride
      // comes from the image rather than the width.
      ok = Lit_lignes(*s, image.bits(), image.bytesPerLine());
    }
  }
  // Runs on every path once the decoder exists, including both jump exits, and frees libjpeg's
  // memory.
  jpeg_destroy_decompress(&s->d);
  if (!ok) {
    // Code -1 means a French text of ours; otherwise libjpeg's message becomes the detail after
    // its French cause.
    if (erreur)
      *erreur = s->e.code < 0
                    ? QString::fromUtf8(s->e.message)
                    : es_module::Cause_libjpeg(s->e.code, QString::fromLatin1(s->e.message));
    image = QImage();
    return false;
  }
  return true;
}

}  // namespace

}  // namespace jpeg

namespace es_module {

// Groups libjpeg codes into a few French causes, the rest falling to a generic one. Warning codes
// appear because Message turns warnings into errors.
QString Cause_libjpeg(int code, const QString& mots) {
  const char* cause;
  switch (code) {
    case JERR_INPUT_EMPTY:
      cause = "fichier JPEG vide";
      break;
    case JWRN_JPEG_EOF:
    case JERR_INPUT_EOF:
      cause = "fichier JPEG incomplet";
      break;
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_EXTRANEOUS_DATA:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_BOGUS_PROGRESSION:
    case JERR_BAD_PROGRESSION:
    case JERR_BAD_DCT_COEF:
      cause = "données JPEG corrompues";
      break;
    case JERR_NO_SOI:
      cause = "ce n'est pas un fichier JPEG";
      break;
    case JERR_BAD_HUFF_TABLE:
    case JERR_NO_HUFF_TABLE:
    case JERR_HUFF_CLEN_OVERFLOW:
    case JERR_HUFF_MISSING_CODE:
    case JERR_DHT_INDEX:
    case JERR_NO_QUANT_TABLE:
    case JERR_DQT_INDEX:
    case JERR_DAC_INDEX:
    case JERR_DAC_VALUE:
      cause = "tables de décodage JPEG invalides";
      break;
    case JERR_SOS_NO_SOF:
    case JERR_SOF_DUPLICATE:
    case JERR_SOF_NO_SOS:
    case JERR_SOI_DUPLICATE:
    case JERR_EOI_EXPECTED:
    case JERR_BAD_LENGTH:
    case JERR_UNKNOWN_MARKER:
    case JERR_NO_IMAGE:
    case JERR_EMPTY_IMAGE:
    case JERR_BAD_COMPONENT_ID:
    case JERR_COMPONENT_COUNT:
    case JERR_BAD_SAMPLING:
    case JERR_BAD_MCU_SIZE:
    case JERR_WIDTH_OVERFLOW:
    case JERR_IMAGE_TOO_BIG:
      cause = "structure du fichier JPEG invalide";
      break;
    case JERR_SOF_UNSUPPORTED:
    case JERR_ARITH_NOTIMPL:
    case JERR_NOT_COMPILED:
    case JERR_NOTIMPL:
    case JERR_BAD_PRECISION:
    case JERR_CONVERSION_NOTIMPL:
    case JERR_FRACT_SAMPLE_NOTIMPL:
      cause = "codage JPEG non pris en charge";
      break;
    case JERR_OUT_OF_MEMORY:
      cause = "mémoire insuffisante";
      break;
    default:
      cause = "image JPEG illisible";
  }
  return Avec_detail(QString::fromUtf8(cause), mots);
}

// Null image on failure.
QImage Decode_jpeg(const uchar* donnees, qsizetype taille, QSize cible, QString* erreur) {
  QImage image;
  jpeg::Decode_vers(image, donnees, taille, cible, erreur);
  return image;
}

// On failure returns false and nulls `image`; on success `image` may keep its earlier buffer.
bool Decode_jpeg_dans(QImage& image, const uchar* donnees, qsizetype taille, QSize cible,
                      QString* erreur) {
  return jpeg::Decode_vers(image, donnees, taille, cible, erreur);
}

}  // namespace es_module
