// Background pictures read from files: JPEG and BMP only, decided by the
// content, within the decoders' limits; picture names read from a file are
// only looked up among the program's own pictures.
#include <gtest/gtest.h>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>

#include "kit/Fichiers_images.h"
#include "kit/Images.h"
#include "support/Images_jpeg.h"

namespace {

QByteArray Encode(const QImage& i, const char* format) {
  QByteArray o;
  QBuffer b(&o);
  b.open(QIODevice::WriteOnly);
  i.save(&b, format);
  return o;
}

// A BMP header of w x h pixels of 24 bits with no pixel data.
QByteArray Entete_bmp(int32_t w, int32_t h) {
  QByteArray o(54, '\0');
  auto le32 = [&o](int at, uint32_t v) {
    for (int k = 0; k < 4; ++k) o[at + k] = char(v >> (8 * k));
  };
  o[0] = 'B';
  o[1] = 'M';
  le32(2, 54);
  le32(10, 54);
  le32(14, 40);
  le32(18, uint32_t(w));
  le32(22, uint32_t(h));
  o[26] = 1;
  o[28] = 24;
  return o;
}

}  // namespace

// Refusals say why: the format, a damaged picture (the cause in French, the
// decoder's own words after it), or a picture too large with its size and
// the limits, told from the JPEG header before anything is decoded.
TEST(Fichiers_images, JpegEtBmpSeulementEtLaRaisonDUnRefus) {
  QImage bmp(30, 20, QImage::Format_RGB32);
  bmp.fill(Qt::darkGreen);
  const QByteArray jpeg = Image_jpeg(64, 48);
  const QString format = QStringLiteral("Format non supporté (JPEG ou BMP attendu)");
  // A reason ending with a blank is the start of the text.
  const QString endommagee = QStringLiteral("Image endommagée : ");
  auto trop_grande = [](int l, int h) {
    return QStringLiteral(
               "Image trop grande : %1 x %2 pixels (au plus 8192 pixels de côté et 33554432 "
               "pixels en tout)")
        .arg(l)
        .arg(h);
  };
  const struct {
    const char* cas;
    QByteArray octets;
    QSize taille;    // invalid: refused
    QString raison;  // the start of it when it ends with "("
    const char* extension;
  } cas[] = {
      {"jpeg", jpeg, {64, 48}, {}, ".jpg"},
      {"jpeg de 8192 x 16", Jpeg_annonce(8192, 16), {}, endommagee, ""},
      {"jpeg de 8193 x 16", Jpeg_annonce(8193, 16), {}, trop_grande(8193, 16), ""},
      {"jpeg de 8192 x 4097", Jpeg_annonce(8192, 4097), {}, trop_grande(8192, 4097), ""},
      {"jpeg de 10000 x 10000", Jpeg_annonce(10000, 10000), {}, trop_grande(10000, 10000), ""},
      // The frame header is the first SOF met, not the tables before it.
      {"jpeg, tables de Huffman avant l'en-tête",
       Tables_huffman_d_abord(jpeg),
       {64, 48},
       {},
       ".jpg"},
      {"jpeg de 10000 x 10000, tables de Huffman avant l'en-tête",
       Tables_huffman_d_abord(Jpeg_annonce(10000, 10000)),
       {},
       trop_grande(10000, 10000),
       ""},
      {"jpeg cmjn",
       Image_jpeg(16, 16, {.cmjn = true}),
       {},
       QStringLiteral("Format non supporté (JPEG en CMJN)"),
       ""},
      {"jpeg coupé",
       jpeg.left(jpeg.size() / 2),
       {},
       endommagee + QStringLiteral("fichier JPEG incomplet (détail : Premature end of JPEG file)"),
       ""},
      {"jpeg sans image", jpeg.left(3), {}, endommagee, ""},
      {"bmp", Encode(bmp, "BMP"), {30, 20}, {}, ".bmp"},
      {"bmp géant", Entete_bmp(100000, 100000), {}, trop_grande(100000, 100000), ""},
      {"bmp sans pixels",
       Entete_bmp(40, 40),
       {},
       endommagee + QStringLiteral("données de l'image invalides ou incomplètes (détail : "),
       ""},
      {"png", Encode(bmp, "PNG"), {}, format, ""},
      {"vide", {}, {}, format, ""},
      {"texte", "BONJOUR", {}, format, ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    QString erreur, extension;
    const QImage i = Decode_image(c.octets, &erreur, &extension);
    if (c.taille.isValid()) {
      EXPECT_EQ(i.size(), c.taille);
      EXPECT_EQ(extension, QString::fromLatin1(c.extension));
    } else {
      EXPECT_TRUE(i.isNull());
      if (c.raison.endsWith(u' '))
        EXPECT_TRUE(erreur.startsWith(c.raison) && erreur.size() > c.raison.size() + 1)
            << erreur.toStdString();
      else
        EXPECT_EQ(erreur.toStdString(), c.raison.toStdString());
    }
  }
}

// Qt's picture reader: a French cause for each kind of failure, its own
// words after it.
TEST(Fichiers_images, CauseFrancaiseDuLecteurDImages) {
  const struct {
    QImageReader::ImageReaderError e;
    const char* cause;
  } cas[] = {
      {QImageReader::InvalidDataError, "données de l'image invalides ou incomplètes"},
      {QImageReader::UnsupportedFormatError, "variante du format non prise en charge"},
      {QImageReader::DeviceError, "lecture impossible"},
      {QImageReader::UnknownError, "image illisible"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Cause_lecteur_image(c.e, QStringLiteral("Unable to read image data")).toStdString(),
              std::string(c.cause) + " (détail : Unable to read image data)");
  EXPECT_EQ(Cause_lecteur_image(QImageReader::InvalidDataError, {}),
            QStringLiteral("données de l'image invalides ou incomplètes"));
}

// A file of the largest size allowed is read; one byte more is refused with
// its size and the limit, before it is read.
TEST(Fichiers_images, FichierTropGrandAuDelaDeLaLimite) {
  for (const qint64 taille : {images_fichiers::Taille_max, images_fichiers::Taille_max + 1}) {
    QFile f(QStringLiteral("grand.jpg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(f.resize(taille));  // sparse
    f.close();
    const Image_lue l = Lit_image(QStringLiteral("grand.jpg"));
    EXPECT_TRUE(l.image.isNull());
    if (taille == images_fichiers::Taille_max)
      EXPECT_EQ(l.erreur, QStringLiteral("Format non supporté (JPEG ou BMP attendu)"));
    else
      EXPECT_EQ(l.erreur,
                QStringLiteral("Fichier trop grand : 67108865 octets (au plus 67108864 octets)"));
  }
  QFile::remove(QStringLiteral("grand.jpg"));
}

TEST(Fichiers_images, FichierAbsentDistinctDUnFichierIllisible) {
  const Image_lue absent = Lit_image(QStringLiteral("rien.jpg"));
  EXPECT_TRUE(absent.absent);
  EXPECT_TRUE(absent.image.isNull());
  QFile f(QStringLiteral("faux.jpg"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("pas une image");
  f.close();
  const Image_lue faux = Lit_image(QStringLiteral("faux.jpg"));
  EXPECT_FALSE(faux.absent);
  EXPECT_TRUE(faux.image.isNull());
  QFile j(QStringLiteral("vrai.jpg"));
  ASSERT_TRUE(j.open(QIODevice::WriteOnly));
  j.write(Image_jpeg(80, 60));
  j.close();
  const Image_lue vrai = Lit_image(QStringLiteral("vrai.jpg"));
  EXPECT_EQ(vrai.image.size(), QSize(80, 60));
  EXPECT_EQ(vrai.octets, Image_jpeg(80, 60));
}

TEST(Images_nommees, SeulementParmiLesImagesDuProgramme) {
  const struct {
    const char* nom;
    bool valide;
  } cas[] = {{"IMG_PP_LAMPE_ON", true}, {"IMG_INCONNUE", true},       {"IMG_pp_lampe_on", false},
             {"../IMG_PP_ON", false},   {"IMG_PP_ON/../../x", false}, {":/images/IMG_PP_ON", false},
             {"PP_ON", false},          {"IMG_PP_ON ", false},        {"", false}};
  for (const auto& c : cas)
    EXPECT_EQ(Nom_image_valide(QString::fromLatin1(c.nom)), c.valide) << c.nom;
  QLabel l;
  Charge_image_nommee(&l, QStringLiteral("IMG_PP_LAMPE_ON"));
  EXPECT_EQ(Image_de(&l), QStringLiteral("IMG_PP_LAMPE_ON"));
  EXPECT_FALSE(l.pixmap().isNull());
  Charge_image_nommee(&l, QStringLiteral("../IMG_PP_ON"));
  EXPECT_TRUE(Image_de(&l).isEmpty());
  EXPECT_TRUE(l.pixmap().isNull());
  EXPECT_TRUE(Image_nommee(QStringLiteral("IMG_INCONNUE")).isNull());
}
