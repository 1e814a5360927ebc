// Pictures by name: every name the sources use is drawn, every drawing loads,
// the magenta key of symbols is transparent only where they are shown, and
// the pictures kept as pixels are those of their files.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "kit/Images.h"
#include "platform/Images_brutes.h"

namespace {

// Picture names in the string literals of src/: whole names, and family
// prefixes completed at run time ("IMG_ENERGIE_COURBE_" + n, "IMG_BC_%1").
struct Noms_sources {
  QMap<QString, QString> entiers;   // name -> first file naming it
  QMap<QString, QString> familles;  // prefix -> first file naming it
};

Noms_sources Lit_sources() {
  Noms_sources n;
  const QRegularExpression litteral(QString::fromLatin1(R"re("((?:[^"\\\n]|\\.)*)")re"));
  const QRegularExpression nom(QStringLiteral("IMG_[A-Za-z0-9_]*"));
  QDirIterator it(QStringLiteral(BRIVANE_RACINE "/src"), {"*.cpp", "*.h"}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString chemin = it.next();
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
    const QString texte = QString::fromUtf8(f.readAll());
    const QString court = QDir(QStringLiteral(BRIVANE_RACINE)).relativeFilePath(chemin);
    for (auto m = litteral.globalMatch(texte); m.hasNext();) {
      const QString l = m.next().captured(1);
      for (auto t = nom.globalMatch(l); t.hasNext();) {
        const auto tm = t.next();
        const QString jeton = tm.captured();
        const bool famille = jeton.endsWith('_') || tm.capturedEnd() < l.size();
        auto& table = famille ? n.familles : n.entiers;
        if (!table.contains(jeton)) table.insert(jeton, court);
      }
    }
  }
  return n;
}

QStringList Images_du_programme() {
  Image_existe(QStringLiteral("IMG_COMM_REPOS"));  // registers the resources
  QStringList noms;
  QDirIterator it(QStringLiteral(":/images"), {"*.png"}, QDir::Files);
  while (it.hasNext()) noms << QFileInfo(it.next()).completeBaseName();
  return noms;
}

}  // namespace

TEST(Images, ChaqueNomDesSourcesEstDessine) {
  const Noms_sources n = Lit_sources();
  // The scan itself works: the link button's pictures are named in src/.
  ASSERT_TRUE(n.entiers.contains("IMG_COMM_PC_OXLO"));
  ASSERT_TRUE(n.entiers.contains("IMG_ACCUEIL"));
  for (auto it = n.entiers.cbegin(); it != n.entiers.cend(); ++it)
    EXPECT_TRUE(Image_existe(it.key()))
        << it.value().toStdString() << " names " << it.key().toStdString()
        << ", which resources/ lacks: draw it in tools/dessine_images.cpp, then make images";
  const QStringList dessinees = Images_du_programme();
  for (auto it = n.familles.cbegin(); it != n.familles.cend(); ++it) {
    const QString prefixe = it.key();
    EXPECT_TRUE(std::any_of(dessinees.begin(), dessinees.end(),
                            [&](const QString& d) { return d.startsWith(prefixe); }))
        << it.value().toStdString() << " builds names from " << prefixe.toStdString()
        << ", of which resources/ holds none";
  }
}

TEST(Images, ChaqueImageSeCharge) {
  const QStringList noms = Images_du_programme();
  ASSERT_GT(noms.size(), 100);
  for (const QString& n : noms) {
    EXPECT_TRUE(n.startsWith("IMG_")) << n.toStdString();
    EXPECT_FALSE(Image_ressource(n).isNull()) << n.toStdString();
  }
  EXPECT_TRUE(Image_ressource(QStringLiteral("IMG_INCONNUE")).isNull());
  EXPECT_FALSE(Image_existe(QStringLiteral("IMG_INCONNUE")));
}

// Symbols keep their magenta key for the code that composes them; a label
// that shows one shows the key as transparent.
TEST(Images, CleMagentaTransparenteSeulementALAffichage) {
  const QImage brute = Image_ressource(QStringLiteral("IMG_GACHE_ON")).toImage();
  ASSERT_EQ(brute.pixel(14, 0) & 0xFFFFFFu, 0xFF00FFu);
  QLabel l;
  Charge_image(&l, "IMG_GACHE_ON");
  const QImage vue = l.pixmap().toImage();
  EXPECT_EQ(qAlpha(vue.pixel(14, 0)), 0);
  EXPECT_EQ(vue.pixel(3, 3), brute.pixel(3, 3));
  EXPECT_EQ(Image_ressource(QStringLiteral("IMG_GACHE_ON")).toImage().pixel(14, 0) & 0xFFFFFFu,
            0xFF00FFu);
  EXPECT_EQ(Image_de(&l), QStringLiteral("IMG_GACHE_ON"));
}

// The pictures kept as pixels are those their files give, the same pixmap
// once shown; a kept picture changed by its user is copied first.
TEST(Images, ImagesGardeesIdentiquesAuxFichiers) {
  ASSERT_GT(Nombre_images_brutes, 0);
  QSet<QString> cles;
  for (int i = 0; i < Nombre_images_brutes; ++i) {
    const QString cle = QString::fromLatin1(Images_brutes[i].cle);
    cles.insert(cle);
    const QString chemin = cle.startsWith(':') ? cle : QStringLiteral(":/images/%1.png").arg(cle);
    QImage fichier(chemin);
    ASSERT_FALSE(fichier.isNull()) << chemin.toStdString();
    if (fichier.format() != QImage::Format_RGB32 && fichier.format() != QImage::Format_ARGB32)
      fichier = fichier.convertToFormat(fichier.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                  : QImage::Format_RGB32);
    const QImage gardee = Image_gardee(cle);
    EXPECT_EQ(gardee, fichier) << chemin.toStdString();
    EXPECT_EQ(QPixmap::fromImage(gardee).toImage(), QPixmap(chemin).toImage())
        << chemin.toStdString();
  }
  // The welcome picture and the tool bar's are among them.
  for (const char* n : {"IMG_ACCUEIL", "IMG_OUTIL_NOUVEAU", "IMG_COMM_REPOS"})
    EXPECT_TRUE(cles.contains(QLatin1String(n))) << n;
  EXPECT_EQ(Image_ressource_lue(QStringLiteral("IMG_ACCUEIL")).constBits(),
            Image_gardee(u"IMG_ACCUEIL").constBits());
  EXPECT_TRUE(Image_gardee(u"IMG_INCONNUE").isNull());

  QImage changee = Image_gardee(u"IMG_ACCUEIL");
  const QRgb avant = changee.pixel(0, 0);
  changee.setPixel(0, 0, ~avant);
  EXPECT_EQ(changee.pixel(0, 0), ~avant | 0xFF000000u);
  EXPECT_EQ(Image_gardee(u"IMG_ACCUEIL").pixel(0, 0), avant);
}
