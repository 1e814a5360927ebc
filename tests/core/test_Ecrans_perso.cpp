// The photo-screen file and the copies of its backgrounds: the file read and
// written whole, the removals moving the copies, and names taken from a
// record that never reach a file outside the copies.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cstring>

#include "core/Chemins_depart.h"
#include "core/Ecrans_perso.h"
#include "core/Repertoire.h"
#include "support/Fichiers_test.h"

namespace {

// Returns the whole content of the file at chemin.
QByteArray Lit(const QString& chemin) { return Contenu_fichier(chemin); }

// Writes the bytes and fails the test when the write does not succeed.
void Ecrit(const QString& chemin, const QByteArray& octets) {
  ASSERT_TRUE(Ecrit_fichier(chemin, octets));
}

// Screen i in use, numbered i + 1, its background `fond`.
void Pose_ecran(int i, const QString& fond) {
  // Zeroes the record first so that no earlier values remain; the input relation 100 + i marks
  // which screen a record came from, so its place after a removal can be checked.
  Fiche_ecran& e = Ecrans_perso[i];
  std::memset(&e, 0, sizeof e);
  Ecrit_entier(e.Numero, i + 1);
  Ecrit_nom_ecran(e, QStringLiteral("Ecran %1").arg(i + 1));
  Ecrit_fichier_fond(e, fond);
  e.Images[0].Utilisee = 1;
  Ecrit_entier(e.Images[0].Relation_entree, 100 + i);
}

// Files resolve in the test's own directory, whatever a main window of an
// earlier test noted as start directory.
class Fichier_ecrans : public testing::Test {
 protected:
  // Clearing the start directory makes relative names resolve from the current directory; the
  // screen table is reset both before and after each test.
  void SetUp() override {
    Repertoire_depart.clear();
    Reinitialise_ecrans_perso();
  }
  void TearDown() override {
    Repertoire_depart.clear();
    Reinitialise_ecrans_perso();
  }
};

}  // namespace

TEST_F(Fichier_ecrans, LectureEtEcritureAlIdentique) {
  // A file of exactly the expected size filled with seeded random bytes, so writing it back byte
  // for byte shows that no field is changed by reading or by writing.
  QByteArray octets(Taille_fichier_ecrans, Qt::Uninitialized);
  QRandomGenerator g(7);
  for (char& c : octets) c = char(g.bounded(256));
  Ecrit(QStringLiteral("page_perso.log"), octets);
  ASSERT_EQ(Lit_fichier_ecrans(), Lecture_ecrans::Lu);
  // Integers little-endian: screen 1's number is the first four bytes.
  EXPECT_EQ(Entier(Ecrans_perso[0].Numero),
            int32_t(uint8_t(octets[0]) | uint8_t(octets[1]) << 8 | uint8_t(octets[2]) << 16 |
                    uint32_t(uint8_t(octets[3])) << 24));
  // Removed first so that the comparison reads the newly written file.
  QFile::remove(QStringLiteral("page_perso.log"));
  ASSERT_TRUE(Ecrit_fichier_ecrans());
  EXPECT_EQ(Lit(QStringLiteral("page_perso.log")), octets);
}

TEST_F(Fichier_ecrans, FichierAbsentCourtOuIllisible) {
  Pose_ecran(0, QString());
  EXPECT_EQ(Lit_fichier_ecrans(), Lecture_ecrans::Absent);
  EXPECT_TRUE(Ecran_utilise(Ecrans_perso[0]));  // nothing read, nothing changed

  // A short file fills only the beginning.
  Pose_ecran(5, QString());
  // Two bytes more than one record: record 0 is overwritten with zeros and so becomes unused,
  // while record 5, beyond the end of the file, keeps its values.
  Ecrit(QStringLiteral("page_perso.log"), QByteArray(Taille_fiche_ecran + 2, '\0'));
  EXPECT_EQ(Lit_fichier_ecrans(), Lecture_ecrans::Lu);
  EXPECT_FALSE(Ecran_utilise(Ecrans_perso[0]));
  EXPECT_TRUE(Ecran_utilise(Ecrans_perso[5]));

  QFile::remove(QStringLiteral("page_perso.log"));
  // A directory with the file's name exists but cannot be read as a file, which gives Illisible
  // with a message and leaves the table unchanged.
  QDir().mkdir(QStringLiteral("page_perso.log"));
  QString erreur;
  EXPECT_EQ(Lit_fichier_ecrans(&erreur), Lecture_ecrans::Illisible);
  EXPECT_FALSE(erreur.isEmpty());
  EXPECT_TRUE(Ecran_utilise(Ecrans_perso[5]));
}

TEST_F(Fichier_ecrans, RetraitDeLEcran2Sur4DeplaceLesCopies) {
  const QString fonds[4] = {"Images\\Image_1.jpg", "Images\\Image_2.jpg", "Images\\Image_3.jpg",
                            "_image4.bmp"};
  for (int i = 0; i < 4; ++i) {
    Pose_ecran(i, fonds[i]);
    Ecrit(*Chemin_confine(fonds[i]), QByteArray("photo ") + QByteArray::number(i + 1));
  }
  // Removing screen 2 deletes its copy and moves each later screen down one place, renaming its
  // copy to the new number: Image_3.jpg becomes Image_2.jpg, and _image4.bmp becomes
  // Images\Image_3.bmp with its extension kept.
  Retire_ecran_perso(1);

  EXPECT_EQ(Nb_ecrans_utilises(), 3);
  const char* attendus[3] = {"Images\\Image_1.jpg", "Images\\Image_2.jpg", "Images\\Image_3.bmp"};
  const char* contenus[3] = {"photo 1", "photo 3", "photo 4"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Entier(Ecrans_perso[i].Numero), i + 1);
    EXPECT_EQ(Fichier_fond(Ecrans_perso[i]), QString::fromLatin1(attendus[i]));
    EXPECT_EQ(Lit(*Chemin_confine(QString::fromLatin1(attendus[i]))), contenus[i]);
  }
  // The records keep their order; the last one is free and blanked.
  EXPECT_EQ(Entier(Ecrans_perso[1].Images[0].Relation_entree), 102);
  EXPECT_EQ(Entier(Ecrans_perso[2].Images[0].Relation_entree), 103);
  EXPECT_FALSE(Ecran_utilise(Ecrans_perso[3]));
  EXPECT_EQ(Fichier_fond(Ecrans_perso[3]), QString(11, u' '));
  EXPECT_EQ(Entier(Ecrans_perso[3].Images[0].Relation_entree), -1);
  EXPECT_EQ(QDir(QStringLiteral("Images")).entryList(QDir::Files),
            (QStringList{"Image_1.jpg", "Image_2.jpg", "Image_3.bmp"}));
  EXPECT_FALSE(QFile::exists(QStringLiteral("_image4.bmp")));

  // Removing the last screen deletes only its copy.
  Retire_ecran_perso(2);
  EXPECT_EQ(QDir(QStringLiteral("Images")).entryList(QDir::Files),
            (QStringList{"Image_1.jpg", "Image_2.jpg"}));
  EXPECT_EQ(Nb_ecrans_utilises(), 2);
}

TEST_F(Fichier_ecrans, UnEcranSansFondGardeUnNomVide) {
  // Screen 2, which has no background, moves to place 0 and keeps its empty name instead of
  // getting a copy name.
  Pose_ecran(0, QStringLiteral("Images\\Image_1.jpg"));
  Pose_ecran(1, QString());
  Retire_ecran_perso(0);
  EXPECT_TRUE(Ecran_utilise(Ecrans_perso[0]));
  EXPECT_EQ(Fichier_fond(Ecrans_perso[0]), QString());
}

TEST_F(Fichier_ecrans, NomsForgesNeTouchentQueLesCopies) {
  // The start directory inside a folder holding files of its own.
  QDir().mkpath(QStringLiteral("depart/Images"));
  const QString parent = QDir::currentPath();
  Ecrit(parent + QStringLiteral("/x.jpg"), "x");
  Repertoire_depart = parent + QStringLiteral("/depart");
  // Witness files outside Images, plus one named like screen 3's copy; none of them may be
  // changed, renamed or deleted.
  const QStringList temoins = {parent + "/x.jpg", parent + "/depart/soft.log", parent + "/depart/y",
                               parent + "/depart/Images/Image_3.jpg"};
  for (const QString& t : temoins) Ecrit(t, "temoin");
  const char* noms[] = {"soft.log",
                        "/etc/passwd",
                        "..\\x.jpg",
                        "Images\\Image_1.x\\..\\..\\y",
                        "Images\\..\\..\\x.jpg",
                        "C:\\Images\\Image_1.jpg",
                        "Images\\Image_3.jpg"};  // the copy of another screen
  for (const char* nom : noms) {
    SCOPED_TRACE(nom);
    // The record as screen 1 removed, moved down from place 2, and with all.
    Pose_ecran(0, QString::fromLatin1(nom));
    Retire_ecran_perso(0);
    Pose_ecran(0, QString());
    Pose_ecran(1, QString::fromLatin1(nom));
    Retire_ecran_perso(0);
    EXPECT_EQ(Fichier_fond(Ecrans_perso[0]), QString::fromLatin1(nom));
    Retire_tous_ecrans();
    for (const QString& t : temoins) EXPECT_EQ(Lit(t), "temoin") << t.toStdString();
  }
}

// Backslashes become slashes and single dots are dropped, which gives a path under the current
// directory; empty names, rooted, network and drive-lettered names, and any name containing ..,
// even one that cancels out as in a/.., are refused.
TEST_F(Fichier_ecrans, CheminsRefusesOuResolus) {
  const struct {
    const char* nom;
    const char* chemin;  // nullptr: refused
  } cas[] = {
      {"page_perso.log", "page_perso.log"},
      {"Images\\Image_1.jpg", "Images/Image_1.jpg"},
      {"a\\.\\b", "a/b"},
      {"", nullptr},
      {"/etc/passwd", nullptr},
      {"\\\\serveur\\partage", nullptr},
      {"C:\\x.jpg", nullptr},
      {"c:x.jpg", nullptr},
      {"..\\x.jpg", nullptr},
      {"Images\\Image_1.x\\..\\..\\y", nullptr},
      {"a/..", nullptr},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const auto r = Chemin_confine(QString::fromLatin1(c.nom));
    if (!c.chemin) {
      EXPECT_FALSE(r.has_value());
      continue;
    }
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(*r, QDir::current().filePath(QString::fromLatin1(c.chemin)));
  }
}

// A copy name is Images\Image_N, or _imageN at the top level, with N from 1 to 12 and no leading
// zero, and an extension of at most five letters or digits; the prefix is case-sensitive.
TEST_F(Fichier_ecrans, SeulsLesNomsDesCopiesDuProgramme) {
  const struct {
    const char* nom;
    int numero;  // 0: not a copy of the program
    const char* extension;
  } cas[] = {
      {"Images\\Image_1.jpg", 1, ".jpg"},
      {"Images/Image_12.jpeg", 12, ".jpeg"},
      {"_image3.bmp", 3, ".bmp"},
      {"_image7.A1b2C", 7, ".A1b2C"},
      {"Images\\Image_13.jpg", 0, ""},
      {"Images\\Image_0.jpg", 0, ""},
      {"Images\\Image_01.jpg", 0, ""},
      {"Images\\Image_1", 0, ""},
      {"Images\\Image_1.abcdef", 0, ""},
      {"Images\\Image_1.j-g", 0, ""},
      {"images\\image_1.jpg", 0, ""},
      {"Images\\Image_1.x\\..\\..\\y", 0, ""},
      {"soft.log", 0, ""},
      {"x\\_image1.jpg", 0, ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const auto r = Copie_du_programme(QString::fromLatin1(c.nom));
    EXPECT_EQ(r.has_value(), c.numero != 0);
    if (r) {
      EXPECT_EQ(r->numero, c.numero);
      EXPECT_EQ(r->extension, QString::fromLatin1(c.extension));
    }
  }
  // The source's extension is kept, case included, when it would be accepted; otherwise the given
  // fallback is used, since .longue has six characters.
  EXPECT_EQ(Extension_copie(QStringLiteral("/home/a/photo.JPG"), ".bmp"), ".JPG");
  EXPECT_EQ(Extension_copie(QStringLiteral("/home/a/photo"), ".bmp"), ".bmp");
  EXPECT_EQ(Extension_copie(QStringLiteral("/home/a/photo.longue"), ".jpg"), ".jpg");
}

TEST_F(Fichier_ecrans, RazBlanchitSansToucherEtatsNiCouleurs) {
  Pose_ecran(2, QStringLiteral("Images\\Image_3.jpg"));
  Fiche_ecran& e = Ecrans_perso[2];
  Ecrit_nom_ecran(e, QStringLiteral("Salon du haut"));
  e.Verrouille = 1;
  Ecrit_entier(e.Images[4].Etat_courant, 3);
  Ecrit_nom_etat(e.Images[4], 0, QStringLiteral("IMG_PP_ON"));
  Ecrit_entier(e.Couleurs_textes[41], 0xFF00FF);
  // Blanks the names to spaces, clears the use and lock flags, sets the output relation to -1 and
  // the image position to the values checked below, and keeps the current state and the text
  // colours.
  Raz_ecran_perso(2);
  EXPECT_FALSE(Ecran_utilise(e));
  EXPECT_EQ(e.Verrouille, 0);
  EXPECT_EQ(Nom_ecran(e), QString(13, u' '));
  EXPECT_EQ(Nom_etat(e.Images[4], 0), QString(9, u' '));
  EXPECT_EQ(Entier(e.Images[4].Relation_sortie), -1);
  EXPECT_EQ(Entier(e.Images[4].Gauche), 526);
  EXPECT_EQ(Entier(e.Images[4].Haut), 482);
  EXPECT_EQ(Entier(e.Images[4].Etat_courant), 3);
  EXPECT_EQ(Couleur_texte(e, 41), 0xFF00FFu);
  EXPECT_EQ(Premier_ecran_libre(), 0);
}
