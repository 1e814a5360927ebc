// JPEG decoding from memory: sound stills decode, anything else is refused
// without ending the program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

// jpeglib.h needs size_t and FILE declared first; jerror.h after it.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <jerror.h>

#include "platform/Instantane.h"
#include "platform/Jpeg.h"
#include "platform/module_es/Implementations.h"
#include "support/Images_jpeg.h"

namespace {

const QString Trop_grande = QStringLiteral("image trop grande");

// The still with the width and height of its frame header replaced.
QByteArray Avec_dimensions(QByteArray j, int largeur, int hauteur) {
  for (qsizetype i = 2; i + 9 < j.size();) {
    const uchar m = uchar(j[i + 1]);
    if (m >= 0xC0 && m <= 0xC2) {
      j[i + 5] = char(hauteur >> 8);
      j[i + 6] = char(hauteur);
      j[i + 7] = char(largeur >> 8);
      j[i + 8] = char(largeur);
      return j;
    }
    i += 2 + ((uchar(j[i + 2]) << 8) | uchar(j[i + 3]));
  }
  ADD_FAILURE() << "no frame header";
  return j;
}

// A marker in the middle of the compressed data.
QByteArray Marqueur_dans_les_donnees(QByteArray j) {
  const qsizetype debut = j.indexOf("\xFF\xDA");
  const qsizetype milieu = debut + (j.size() - debut) / 2;
  j[milieu] = char(0xFF);
  j[milieu + 1] = char(0xD9);
  return j;
}

}  // namespace

TEST(Jpeg, decode_les_stills_sains) {
  struct Cas {
    const char* nom;
    int l, h;
    Options_jpeg o;
    QImage::Format format;
  } cas[] = {
      {"couleur", 64, 48, {}, QImage::Format_RGB32},
      {"gris", 64, 48, {.gris = true}, QImage::Format_Grayscale8},
      {"progressif", 64, 48, {.progressif = true}, QImage::Format_RGB32},
      {"taille impaire", 33, 17, {}, QImage::Format_RGB32},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    QString erreur;
    const QImage i = jpeg::Decode(Image_jpeg(c.l, c.h, c.o), QSize(), &erreur);
    ASSERT_FALSE(i.isNull()) << erreur.toStdString();
    EXPECT_EQ(i.size(), QSize(c.l, c.h));
    EXPECT_EQ(i.format(), c.format);
    if (c.format == QImage::Format_RGB32) {
      // Red grows to the right, green downwards.
      EXPECT_LT(qRed(i.pixel(0, 0)), 50);
      EXPECT_GT(qRed(i.pixel(c.l - 1, 0)), 200);
      EXPECT_LT(qGreen(i.pixel(0, 0)), 50);
      EXPECT_GT(qGreen(i.pixel(0, c.h - 1)), 200);
    }
  }
}

// Each refusal gives its cause in French first; libjpeg's own words, when
// it is libjpeg that refuses, follow as a detail.
TEST(Jpeg, refuse_ce_qui_nest_pas_un_still_entier_et_sain) {
  const QByteArray j = Image_jpeg(64, 48);
  const QString pas_jpeg = QStringLiteral("pas d'image JPEG");
  struct Cas {
    const char* nom;
    QByteArray octets;
    QString raison;
    const char* detail = nullptr;  // libjpeg's words
  } cas[] = {
      {"vide", {}, pas_jpeg},
      {"autre format", QByteArray("GIF89a\x01\x00\x01\x00", 10), pas_jpeg},
      {"début seul", j.left(2), pas_jpeg},
      {"en-tête coupé", j.left(40), QStringLiteral("fichier JPEG incomplet"),
       "Premature end of JPEG file"},
      {"coupé au milieu", j.left(j.size() / 2), QStringLiteral("fichier JPEG incomplet"),
       "Premature end of JPEG file"},
      {"sans fin d'image", j.left(j.size() - 2), QStringLiteral("fichier JPEG incomplet"),
       "Premature end of JPEG file"},
      {"marqueur dans les données", Marqueur_dans_les_donnees(j),
       QStringLiteral("données JPEG corrompues"), "Corrupt JPEG data"},
      {"CMJN", Image_jpeg(16, 16, {.cmjn = true}), QStringLiteral("espace de couleurs refusé")},
      {"190 balayages", Image_jpeg(16, 16, {.balayages_unitaires = true}),
       QStringLiteral("plus de 100 balayages")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    QString erreur;
    EXPECT_TRUE(jpeg::Decode(c.octets, QSize(), &erreur).isNull());
    if (c.detail)
      EXPECT_TRUE(erreur.startsWith(c.raison + QStringLiteral(" (détail : ") +
                                    QString::fromLatin1(c.detail)) &&
                  erreur.endsWith(u')'))
          << erreur.toStdString();
    else
      EXPECT_EQ(erreur.toStdString(), c.raison.toStdString());
  }
  // 64 scans in grey are within the cap.
  EXPECT_FALSE(
      jpeg::Decode(Image_jpeg(16, 16, {.gris = true, .balayages_unitaires = true})).isNull());
}

// libjpeg's messages by their code: a French cause for each kind, a general
// one for the others, the words after it.
TEST(Jpeg, cause_francaise_des_messages_de_libjpeg) {
  const struct {
    int code;
    const char* mots;
    const char* cause;
  } cas[] = {
      {JWRN_JPEG_EOF, "Premature end of JPEG file", "fichier JPEG incomplet"},
      {JERR_INPUT_EMPTY, "Empty input file", "fichier JPEG vide"},
      {JWRN_HUFF_BAD_CODE, "Corrupt JPEG data: bad Huffman code", "données JPEG corrompues"},
      {JERR_NO_SOI, "Not a JPEG file: starts with 0x47 0x49", "ce n'est pas un fichier JPEG"},
      {JERR_NO_HUFF_TABLE, "Huffman table 0x01 was not defined",
       "tables de décodage JPEG invalides"},
      {JERR_SOS_NO_SOF, "Invalid JPEG file structure: SOS before SOF",
       "structure du fichier JPEG invalide"},
      {JERR_SOF_UNSUPPORTED, "Unsupported JPEG process: SOF type 0xc3",
       "codage JPEG non pris en charge"},
      {JERR_OUT_OF_MEMORY, "Insufficient memory (case 4)", "mémoire insuffisante"},
      {JWRN_JFIF_MAJOR, "Warning: unknown JFIF revision number 3.01", "image JPEG illisible"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.mots);
    EXPECT_EQ(es_module::Cause_libjpeg(c.code, QString::fromLatin1(c.mots)).toStdString(),
              std::string(c.cause) + " (détail : " + c.mots + ")");
  }
  EXPECT_EQ(es_module::Cause_libjpeg(JWRN_JPEG_EOF, {}), QStringLiteral("fichier JPEG incomplet"));
}

TEST(Jpeg, dimensions_refusees_avant_decompression) {
  const QByteArray j = Image_jpeg(64, 48);
  struct Cas {
    int l, h;
    bool trop_grande;
  } cas[] = {
      {8192, 8, false}, {8193, 8, true},     {8, 8192, false},
      {8, 8193, true},  {8192, 4096, false}, {8192, 4097, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.l << " x " << c.h);
    QString erreur;
    // The data are those of a smaller still: refused either way, but only
    // the oversized header for its size.
    EXPECT_TRUE(jpeg::Decode(Avec_dimensions(j, c.l, c.h), QSize(), &erreur).isNull());
    EXPECT_EQ(erreur == Trop_grande, c.trop_grande) << erreur.toStdString();
  }
}

TEST(Jpeg, echelle_reduite_tant_que_la_cible_est_couverte) {
  struct Cas {
    QSize taille, cible;
    int echelle;
  } cas[] = {
      {{640, 480}, {}, 1},         {{640, 480}, {640, 480}, 1},   {{640, 480}, {320, 240}, 2},
      {{640, 480}, {321, 240}, 1}, {{640, 480}, {160, 120}, 4},   {{640, 480}, {80, 60}, 8},
      {{640, 480}, {10, 10}, 8},   {{1920, 1080}, {360, 270}, 4}, {{33, 17}, {5, 3}, 8},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(jpeg::Echelle(c.taille, c.cible), c.echelle)
        << c.taille.width() << " " << c.cible.width();
  const QImage i = jpeg::Decode(Image_jpeg(640, 480), QSize(160, 120));
  EXPECT_EQ(i.size(), QSize(160, 120));
}

TEST(Jpeg, decode_dans_reutilise_sans_toucher_une_copie) {
  const QByteArray a = Image_jpeg(64, 48, {.graine = 1});
  const QByteArray b = Image_jpeg(64, 48, {.graine = 2});
  QImage image;
  ASSERT_TRUE(jpeg::Decode_dans(image, a));
  const uchar* memoire = image.constBits();
  ASSERT_TRUE(jpeg::Decode_dans(image, b));
  EXPECT_EQ(image.constBits(), memoire);
  EXPECT_EQ(image, jpeg::Decode(b));

  // A picture that shares the memory (one handed to the window) keeps its
  // pixels.
  const QImage montree = image;
  ASSERT_TRUE(jpeg::Decode_dans(image, a));
  EXPECT_EQ(montree, jpeg::Decode(b));
  EXPECT_EQ(image, jpeg::Decode(a));

  // Another size, another scale, then a refusal that leaves no picture.
  ASSERT_TRUE(jpeg::Decode_dans(image, Image_jpeg(640, 480), QSize(160, 120)));
  EXPECT_EQ(image.size(), QSize(160, 120));
  QString erreur;
  EXPECT_FALSE(jpeg::Decode_dans(image, Marqueur_dans_les_donnees(a), QSize(), &erreur));
  EXPECT_TRUE(image.isNull());
  EXPECT_FALSE(erreur.isEmpty());
}

TEST(Instantane, nom_des_entiers_et_fichier_remplace_entier) {
  const uint8_t ip[4] = {192, 168, 1, 30};
  EXPECT_EQ(Instantane_camera(ip, 80), QStringLiteral("192.168.1.30-80.jpg"));
  const uint8_t ip2[4] = {10, 0, 0, 255};
  EXPECT_EQ(Instantane_camera(ip2, 65535), QStringLiteral("10.0.0.255-65535.jpg"));

  const QString dossier = QDir::currentPath();
  const QString chemin = dossier + QStringLiteral("/192.168.1.30-80.jpg");
  // Shorter, longer, of the same length, empty, then one byte:
  // the file is always the last body, byte for byte.
  for (const char* corps : {"premier still, plus long", "second", "un troisième, plus long.",
                            "un quatrième, aussi long", "", "x"}) {
    SCOPED_TRACE(corps);
    ASSERT_TRUE(Ecrit_instantane(chemin, corps));
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(corps));
  }
  // No temporary file left behind.
  EXPECT_EQ(QDir(dossier).entryList(QDir::Files), QStringList{"192.168.1.30-80.jpg"});

  // A directory that does not exist: refused, nothing written.
  EXPECT_FALSE(Ecrit_instantane(dossier + QStringLiteral("/absent/1.2.3.4-80.jpg"), "x"));

  // A link at the name is never written through.
  const QString autre = dossier + QStringLiteral("/autre.txt");
  QFile a(autre);
  ASSERT_TRUE(a.open(QIODevice::WriteOnly));
  a.write("intact");
  a.close();
  const QString lien = dossier + QStringLiteral("/10.0.0.1-80.jpg");
  ASSERT_TRUE(QFile::link(autre, lien));
  EXPECT_FALSE(Ecrit_instantane(lien, "still"));
  ASSERT_TRUE(a.open(QIODevice::ReadOnly));
  EXPECT_EQ(a.readAll(), QByteArray("intact"));
}
