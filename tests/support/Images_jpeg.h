// JPEG stills made with libjpeg for the tests, the fuzz seeds and the
// benchmarks: a colour gradient with some texture, so that they compress as
// a camera still does.
#pragma once

#include <QByteArray>

struct Options_jpeg {
  bool gris = false;
  bool progressif = false;
  // Progressive with one scan per AC coefficient and component (190 scans
  // in colour, 64 in grey).
  bool balayages_unitaires = false;
  bool cmjn = false;  // CMYK
  int qualite = 85;
  unsigned graine = 1;  // changes the texture
};

QByteArray Image_jpeg(int largeur, int hauteur, const Options_jpeg& o = {});

// A small still whose frame header announces `largeur` x `hauteur` (a
// picture too large, told before anything is decoded).
QByteArray Jpeg_annonce(int largeur, int hauteur);

// `jpeg` with its Huffman tables (DHT segments) moved before its frame
// header, as some encoders write them.
QByteArray Tables_huffman_d_abord(const QByteArray& jpeg);
