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

TEST(Fichiers_images, JpegEtBmpSeulement) {
  QImage bmp(30, 20, QImage::Format_RGB32);
  bmp.fill(Qt::darkGreen);
  const QByteArray jpeg = Image_jpeg(64, 48);
  const struct {
    const char* cas;
    QByteArray octets;
    QSize taille;  // invalid: refused
    const char* extension;
  } cas[] = {
      {"jpeg", jpeg, {64, 48}, ".jpg"},
      {"bmp", Encode(bmp, "BMP"), {30, 20}, ".bmp"},
      {"png", Encode(bmp, "PNG"), {}, ""},
      {"jpeg coupé", jpeg.left(jpeg.size() / 2), {}, ""},
      {"bmp géant", Entete_bmp(100000, 100000), {}, ""},
      {"bmp sans pixels", Entete_bmp(40, 40), {}, ""},
      {"vide", {}, {}, ""},
      {"texte", "BONJOUR", {}, ""},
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
      EXPECT_FALSE(erreur.isEmpty());
    }
  }
  QString erreur;
  Decode_image(Encode(bmp, "PNG"), &erreur);
  EXPECT_EQ(erreur, QStringLiteral("Format non supporté"));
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
