// Writes pictures as pixels into a C++ source, for the program to use in
// place at start (no decoding, no copy):
//   image_brute <output.cpp> <key>=<picture> ...
// <picture> is a PNG file or one of the toolkit's own resources (":/...");
// the pixels are those QImage reads from it, in the format it reads them
// when it has 32 bits a pixel, otherwise as the screen takes it.
// The output defines the table of platform/Images_brutes.h. A picture that
// cannot be read stops the tool: the build then fails with its name. Run
// with QT_QPA_PLATFORM=offscreen where there is no display.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Entree {
  std::string cle;
  QImage image;
};

// Every byte as a three-digit octal escape: no following digit can extend it.
void Ecrit_octets(FILE* f, const uchar* d, qsizetype n) {
  for (qsizetype i = 0; i < n; ++i) {
    if (i % 32 == 0) std::fputs(i ? "\"\n    \"" : "    \"", f);
    std::fprintf(f, "\\%03o", unsigned(d[i]));
  }
  std::fputs("\"", f);
}

}  // namespace

int main(int argc, char* argv[]) {
  // The widgets application registers the toolkit's own pictures.
  int argc_app = 1;
  QApplication app(argc_app, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: image_brute <output.cpp> <key>=<picture> ...\n");
    return 2;
  }
  std::vector<Entree> entrees;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    const auto egal = a.find('=');
    if (egal == std::string::npos || egal == 0) {
      std::fprintf(stderr, "image_brute: expected <key>=<picture>: %s\n", argv[i]);
      return 2;
    }
    QImageReader lecteur(QString::fromStdString(a.substr(egal + 1)), "png");
    lecteur.setAutoDetectImageFormat(false);
    QImage image = lecteur.read();
    if (image.isNull()) {
      std::fprintf(stderr, "image_brute: cannot read %s: %s\n", a.substr(egal + 1).c_str(),
                   qPrintable(lecteur.errorString()));
      return 1;
    }
    // 32 bits a pixel: a picture with a palette or in grey as the screen
    // takes it.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
      image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                            : QImage::Format_RGB32);
    // Lines packed to their width, as a picture made from these bytes expects.
    if (image.bytesPerLine() != qsizetype(image.width()) * 4) {
      std::fprintf(stderr, "image_brute: %s has padded lines\n", argv[i]);
      return 1;
    }
    entrees.push_back({a.substr(0, egal), image});
  }

  const QString sortie = QString::fromLocal8Bit(argv[1]);
  const QString provisoire = sortie + QStringLiteral(".tmp");
  FILE* f = std::fopen(provisoire.toLocal8Bit().constData(), "w");
  if (!f) {
    std::perror(argv[1]);
    return 1;
  }
  std::fputs("// Written by image_brute at build time.\n#include \"platform/Images_brutes.h\"\n\n",
             f);
  std::fputs("namespace {\n", f);
  for (std::size_t i = 0; i < entrees.size(); ++i) {
    const QImage& im = entrees[i].image;
    std::fprintf(f, "alignas(64) const unsigned char Pixels_%zu[] =\n", i);
    Ecrit_octets(f, im.constBits(), im.sizeInBytes());
    std::fputs(";\n", f);
  }
  std::fputs("}  // namespace\n\nconst Image_brute Images_brutes[] = {\n", f);
  for (std::size_t i = 0; i < entrees.size(); ++i) {
    const QImage& im = entrees[i].image;
    std::fprintf(f, "    {\"%s\", %d, %d, %d, Pixels_%zu},\n", entrees[i].cle.c_str(), im.width(),
                 im.height(), int(im.format()), i);
  }
  std::fprintf(f, "};\nconst int Nombre_images_brutes = %zu;\n", entrees.size());
  const bool ecrit = std::ferror(f) == 0;
  if (std::fclose(f) != 0 || !ecrit) {
    std::perror(argv[1]);
    return 1;
  }
  QFile::remove(sortie);
  if (!QFile::rename(provisoire, sortie)) {
    std::fprintf(stderr, "image_brute: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
