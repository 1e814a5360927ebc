// The source check run with the tests: each kind of numeric image address
// and an include going up are found; named fields and record offsets pass.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <set>
#include <string>

namespace {

// One source file for the check: its path under the temporary root, its text, and whether the
// script must report it.
struct Cas_source {
  const char* fichier;
  const char* texte;
  bool refuse;
};

// Numbers passed straight to A_config, or used to index or offset Octets_config(), are reported,
// even through a named constant or an alias pointer. A variable offset, a named field, a
// commented-out line and the offsetof check pass. core/ including kit/ and eib/ including
// install_alarm/ are reported, while eib/ including kit/ passes.
const Cas_source Cas_sources[] = {
    {"core/Image_centrale.h", "static_assert(offsetof(Image_centrale, Boucles) == 1944);\n", false},
    {"kit/litteral.cpp", "auto a = A_config(2200);\n", true},
    {"kit/constante.cpp", "constexpr int Zone = 4262;\nauto a = A_config(Zone + 1);\n", true},
    {"kit/variable.cpp", "Adresse f(int offset) { return A_config(offset + 4); }\n", false},
    {"kit/index.cpp", "uint8_t b = Octets_config()[6043];\n", true},
    {"kit/decalage.cpp", "const int Base = 10715;\nauto* p = Octets_config() + Base;\n", true},
    {"core/alias.cpp", "uint8_t* c = Octets_config();\nc[3659] = 5;\n", true},
    {"core/alias_variable.cpp", "uint8_t* c = Octets_config();\nc[i] = 5;\n", false},
    {"kit/nomme.cpp", "auto a = A_champ(&Image_centrale::Boucles_EIB, 4);\n", false},
    {"kit/commentaire.cpp", "// l.Bit(c, A_config(2200), 0);\n", false},
    {"core/monte.cpp", "#include \"kit/Page.h\"\n", true},
    {"eib/voisin.cpp", "#include \"install_alarm/Inst_Boucle.h\"\n", true},
    {"eib/descend.cpp", "#include \"kit/Page.h\"\n", false},
};

QString Script() { return QStringLiteral(BRIVANE_RACINE "/scripts/verifie-couches"); }

}  // namespace

TEST(Verifie_couches, AdressesNumeriquesEtInclusionsMontantes) {
  QTemporaryDir src;
  ASSERT_TRUE(src.isValid());
  // Writes each case under the temporary root, creating its directories first.
  for (const Cas_source& c : Cas_sources) {
    const QString chemin = src.filePath(QString::fromUtf8(c.fichier));
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.texte);
  }
  QProcess p;
  // Runs the script with sh on that root. A reported file shows up in standard output as its path
  // followed by a colon, which is what the loop below matches.
  p.start(QStringLiteral("sh"), {Script(), src.path()});
  ASSERT_TRUE(p.waitForFinished(60000));
  const QString sortie = QString::fromUtf8(p.readAllStandardOutput());
  std::set<std::string> attendus, trouves;
  for (const Cas_source& c : Cas_sources) {
    if (c.refuse) attendus.insert(c.fichier);
    if (sortie.contains(QString::fromUtf8(c.fichier) + u':')) trouves.insert(c.fichier);
  }
  EXPECT_EQ(trouves, attendus) << sortie.toStdString();
  // Exit status 1 is expected, since some of the cases must be refused.
  EXPECT_EQ(p.exitCode(), 1);
}
