/*
 * Builds JPEGs in memory with libjpeg for the tests: a synthetic picture of a chosen size, colour
 * model and scan layout; a small picture whose frame header claims another size; and a reordering
 * that moves the Huffman tables ahead of the frame header.
 */
#include "support/Images_jpeg.h"

#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

QByteArray Image_jpeg(int largeur, int hauteur, const Options_jpeg& o) {
  jpeg_compress_struct c{};
  jpeg_error_mgr e{};
  c.err = jpeg_std_error(&e);  // a fault here is a fault of the test itself
  jpeg_create_compress(&c);
  unsigned char* sortie = nullptr;
  unsigned long taille = 0;
  jpeg_mem_dest(&c, &sortie, &taille);
  c.image_width = JDIMENSION(largeur);
  c.image_height = JDIMENSION(hauteur);
  c.input_components = o.gris ? 1 : o.cmjn ? 4 : 3;
  c.in_color_space = o.gris ? JCS_GRAYSCALE : o.cmjn ? JCS_CMYK : JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, o.qualite, TRUE);
  if (o.progressif) jpeg_simple_progression(&c);
  std::vector<jpeg_scan_info> balayages;
  // One DC scan over all components, then one AC scan per component and coefficient: with 3
  // components, 1 + 3 × 63 = 190 scans.
  if (o.balayages_unitaires) {
    jpeg_scan_info dc{};
    dc.comps_in_scan = c.num_components;
    for (int k = 0; k < c.num_components; ++k) dc.component_index[k] = k;
    balayages.push_back(dc);
    for (int k = 0; k < c.num_components; ++k)
      for (int coef = 1; coef < 64; ++coef) {
        jpeg_scan_info ac{};
        ac.comps_in_scan = 1;
        ac.component_index[0] = k;
        ac.Ss = ac.Se = coef;
        balayages.push_back(ac);
      }
    c.scan_info = balayages.data();
    c.num_scans = int(balayages.size());
  }
  jpeg_start_compress(&c, TRUE);
  std::vector<unsigned char> ligne(size_t(largeur) * size_t(c.input_components));
  // The seed starts a linear congruential generator; the top 4 bits minus 8 give noise from -8 to
  // 7.
  unsigned x_alea = o.graine * 2654435761u + 7;
  for (int y = 0; y < hauteur; ++y) {
    for (int x = 0; x < largeur; ++x) {
      x_alea = x_alea * 1664525u + 1013904223u;
      const int bruit = int(x_alea >> 28) - 8;
      unsigned char* p = &ligne[size_t(x) * size_t(c.input_components)];
      // Gradients across and down, a 16-pixel checkerboard, and a constant fourth channel used
      // only for CMYK.
      const int v[4] = {x * 255 / std::max(1, largeur - 1) + bruit,
                        y * 255 / std::max(1, hauteur - 1) + bruit,
                        ((x / 16 + y / 16) % 2 ? 200 : 60) + bruit, 40 + bruit};
      for (int k = 0; k < c.input_components; ++k) p[k] = (unsigned char)std::clamp(v[k], 0, 255);
    }
    JSAMPROW r = ligne.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  QByteArray jpeg(reinterpret_cast<const char*>(sortie), qsizetype(taille));
  std::free(sortie);
  return jpeg;
}

QByteArray Jpeg_annonce(int largeur, int hauteur) {
  QByteArray o = Image_jpeg(64, 48);
  // After the SOF0 marker come a 2-byte length and a precision byte, then height and width as
  // big-endian 16-bit values; only these change, the 64×48 data stays.
  const qsizetype i = o.indexOf(QByteArray("\xFF\xC0", 2));
  if (i < 0) return {};
  o[i + 5] = char(hauteur >> 8);
  o[i + 6] = char(hauteur);
  o[i + 7] = char(largeur >> 8);
  o[i + 8] = char(largeur);
  return o;
}

QByteArray Tables_huffman_d_abord(const QByteArray& jpeg) {
  QByteArray avant, tables, apres;
  // Starts past the 2-byte SOI; each segment is its marker plus a length that counts its own two
  // bytes.
  qsizetype i = 2;
  bool entete_vu = false;
  while (i + 4 <= jpeg.size()) {
    const uchar m = uchar(jpeg[i + 1]);
    if (m == 0xDA) break;  // the scan: the rest as it is
    const qsizetype n = 2 + ((uchar(jpeg[i + 2]) << 8) | uchar(jpeg[i + 3]));
    const QByteArray segment = jpeg.mid(i, n);
    if (m == 0xC4)
      tables += segment;
    else if (entete_vu || (m >= 0xC0 && m <= 0xC2 && (entete_vu = true)))
      apres += segment;
    else
      avant += segment;
    i += n;
  }
  return jpeg.left(2) + avant + tables + apres + jpeg.mid(i);
}
