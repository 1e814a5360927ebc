// Pictures kept in the program as pixels, made from their files when the
// program is built: those the windows shown at start draw, which are then
// neither decoded nor copied at start.
#pragma once

#include <QAnyStringView>
#include <QImage>
#include <QString>

struct Image_brute {
  const char* cle;  // the picture's name, or the toolkit's resource path
  int largeur, hauteur;
  int format;  // QImage::Format, as the PNG reader gives it
  const unsigned char* pixels;
};
extern const Image_brute Images_brutes[];
extern const int Nombre_images_brutes;

// The picture kept under `cle`, in place (read only: a change to it copies
// it first); a null picture when none is.
QImage Image_gardee(QAnyStringView cle);
// The picture kept under `cle`, or else the compiled-in PNG file `chemin`
// read as such, without asking every image plugin of the system whether it
// knows the file (which loads them all).
QImage Image_png(QAnyStringView cle, const QString& chemin);
