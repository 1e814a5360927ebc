/*
 * Checks the French texts built from journal records and the journal files around them. A record's
 * four bytes carry the date in their low bits: day in the low 5 bits of byte 0, month in the low
 * nibble of byte 1, hour in the low 5 bits of byte 2 and minute in the low 6 bits of byte 3. The
 * high bits carry flags and numbers. Bracketed names come from the configuration image, which the
 * fixture fills before each test. Wire lines add a leading byte: 0 for an event, or type + 1 for
 * an alarm. The memory image keeps an 8-byte slot at 1 + 8 × type for alarm types 0-79, followed
 * by 4-byte events from offset 641.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cstring>
#include <vector>

#include "core/Config_centrale.h"
#include "core/Journal_evt.h"
#include "core/Noms_points.h"
#include "core/Texte_champ.h"
#include "core/Textes_evenements.h"

namespace {

using Fiche = std::array<uint8_t, 4>;

void Nomme(int offset, int n, const QString& nom) {
  // ASSERT_EQ inside a void helper ends only the helper, so a name that fails to encode stops that
  // naming but not the test.
  ASSERT_EQ(Ecrit_texte(Octets_config() + offset + Taille_libelle * (n - 1), Taille_libelle, nom),
            Ecriture_texte::Ok);
}

// Name tables at their raw offsets.
class Textes_evt : public testing::Test {
 protected:
  void SetUp() override {
    Nomme(6865, 1, u"Porte"_qs);     // loop 1
    Nomme(6865, 32, u"Fenêtre"_qs);  // loop 32
    Nomme(7281, 1, u"Cuve"_qs);      // input 1
    Nomme(7281, 5, u"Gel"_qs);       // input 5
    Nomme(8321, 8, u"Garage"_qs);    // zone 8
    Nomme(8425, 1, u"Rez"_qs);       // group 1
    Nomme(8425, 3, u"Etage"_qs);     // group 3
    Nomme(8425, 4, u"Combles"_qs);   // group 4
    Nomme(8425, 8, u"Cave"_qs);      // group 8
    Nomme(9205, 19, u"Départ"_qs);   // scenario 19
    Nomme(8581, 1, u"Alice"_qs);     // user 1
    // Users past 48 come from this second table at offset 96, not from the one at 8581.
    Nomme(96, 1, u"Bruno"_qs);       // user 49
  }
};

struct Cas {
  int type;  // -1: event text
  Fiche f;
  const char* texte;
  const char* origine;
};

}  // namespace

// Types 42-50 and 51-59 are the low and high probe thresholds, outside probe first and then zones
// 1-8, so 50 is zone 8 and 52 is zone 1. For a low battery, byte 2's top three bits pick the
// source: 000 remote, 010 intrusion detector, 011 technical detector, 100 none. Unknown types such
// as 67 and 255 give "Alarme inconnue" with no origin.
TEST_F(Textes_evt, AlarmesOriginesEtEvenements) {
  // Types 0-31 are automation inputs 1-32 and types 32-39 are intrusion in groups 1-8. The origin
  // number is (byte 0 >> 5) × 16 + (byte 1 >> 4) + 1. So 0x45, 0x03 give 2 × 16 + 0 + 1 = 33, and
  // 0x65, 0x03 give user 3 × 16 + 1 = 49.
  const Cas cas[] = {
      {0, {5, 3, 14, 7}, "Alarme seuil entrée technique 1 [Cuve]", ""},
      {4, {5, 3, 14, 7}, "Alarme seuil entrée technique 5 [Gel]", ""},
      {31, {5, 3, 14, 7}, "Alarme seuil entrée technique 32 []", ""},
      // Slot 35, scenario bit: group 4 and scenario 1*16+2+1 = 19.
      {35,
       {0x25, 0x23, 14, 0x87},
       "Alarme (par scénario) du groupe 4 [Combles]",
       "par le scénario : 19 [Départ]"},
      {32,
       {0x05, 0x03, 14, 7},
       "Alarme effraction du groupe 1 [Rez]",
       "par le détecteur : 1 [Porte]"},
      // Origin 33 is beyond the 32 loop names.
      {39, {0x45, 0x03, 14, 7}, "Alarme effraction du groupe 8 [Cave]", "par le détecteur : 33 []"},
      {40, {5, 3, 14, 0x07}, "Alarme auto-protection", "TOR de l'Unité Centrale ou extérieure"},
      {40,
       {0x25, 0xF3, 14, 0x47},
       "Alarme auto-protection",
       "boucle équilibrée par court-circuit N° 32 [Fenêtre]"},
      {40, {5, 3, 14, 0x87}, "Alarme auto-protection", "du détecteur radio N° 1 [Porte]"},
      {40, {5, 3, 0x40, 0xC7}, "Alarme auto-protection", "TOR de l'Unité Déportée N° 3"},
      {41, {5, 3, 14, 7}, "Alarme détresse", "de la técommande Talven"},
      {41, {5, 0x13, 14, 7}, "Alarme détresse", "du pendentif Détresse N°2"},
      {42, {5, 3, 14, 7}, "Alarme seuil bas de la sonde de température Extérieure", ""},
      {50, {5, 3, 14, 7}, "Alarme seuil bas de la sonde de température N°8 [Garage]", ""},
      {51, {5, 3, 14, 7}, "Alarme seuil haut de la sonde de température Extérieure", ""},
      {52, {5, 3, 14, 7}, "Alarme seuil haut de la sonde de température N°1 []", ""},
      {60, {5, 3, 14, 7}, "Alarme manque secteur", ""},
      {62, {5, 3, 0x0E, 7}, "Alarme pile faible", "de la télécommande Talven"},
      {62, {5, 3, 0x4E, 7}, "Alarme pile faible", "du détecteur vol N°1 [Porte]"},
      {62, {5, 3, 0x6E, 7}, "Alarme pile faible", "du détecteur technique N°1 [Cuve]"},
      {62, {5, 3, 0x8E, 7}, "Alarme pile faible", ""},
      {63, {5, 3, 0x8E, 7}, "Alarme supervision", "de l'Unité Déporté N°1"},
      {63, {5, 0x43, 0xCE, 7}, "Alarme supervision", "de la sonde Oregon THGR 2"},
      {63, {5, 0x23, 0xCE, 7}, "Alarme supervision", "de la sonde Oregon THR 3"},
      {63, {5, 0x83, 0xCE, 7}, "Alarme supervision", "de la sonde Oregon U-V"},
      {63, {0xE5, 0xF3, 0xCE, 7}, "Alarme supervision", "de la sonde Oregon Anémomètre"},
      {64, {5, 3, 14, 7}, "Alarme auto coupure, vérifier l'horloge du système", ""},
      // User 49 from the second table; 100 is beyond both.
      {65, {0x65, 0x03, 14, 7}, "Alarme contrainte", "de l'utilisateur N° 49 [Bruno]"},
      {65, {0xC5, 0x33, 14, 7}, "Alarme contrainte", "de l'utilisateur N° 100 []"},
      {66, {5, 0x93, 14, 7}, "Alarme défaut appel téléphonique", "du numéro : 2 du cycle 3"},
      {67, {5, 3, 14, 7}, "Alarme inconnue", ""},
      {255, {0xFF, 0xFF, 0xFF, 0xFF}, "Alarme inconnue", ""},
  };
  // Alarm text and origin come from separate calls on the same record, so each is checked on its
  // own.
  for (const Cas& c : cas) {
    EXPECT_EQ(Texte_alarme(Config_centrale, c.type, c.f.data()), QString::fromUtf8(c.texte))
        << c.type;
    EXPECT_EQ(Texte_origine(Config_centrale, c.type, c.f.data()), QString::fromUtf8(c.origine))
        << c.type;
  }
  // Events take their kind from the top three bits of byte 0: 0x05 access, 0x25 arming, 0x45
  // strike, 0x65 tariff, 0x85 shedding, 0xA5 connection, 0xC5 call forward, 0xE5 scenario. User
  // and scenario numbers use (byte 1 >> 4) × 8 + (byte 2 >> 5) + 1, so 0xF3, 0xEE give 15 × 8 + 7
  // + 1 = 128 and 0x23, 0x4E give scenario 19. Bit 7 of byte 3 turns a code into a badge, and bit
  // 7 of byte 2 tells tariff on from off.
  const Cas evenements[] = {
      {-1, {0x05, 0x03, 14, 7}, "Frappe du code d'accès de l'utilisateur 1 [Alice]", ""},
      {-1, {0x05, 0x63, 14, 0x87}, "Présentation du badge de l'utilisateur 49 [Bruno]", ""},
      {-1, {0x05, 0xF3, 0xEE, 7}, "Frappe du code d'accès de l'utilisateur 128 []", ""},
      // Groups 1 (byte 3 bit 7) and 3 (byte 2 bit 6); bit 6 of byte 3 arms.
      {-1, {0x25, 0x03, 0x4E, 0xC7}, "Mise En surveillance du groupe : 1 [Rez], 3 [Etage]", ""},
      {-1, {0x25, 0x83, 0x0E, 0x07}, "Mise Hors surveillance des groupes : 8 [Cave]", ""},
      {-1, {0x45, 0x13, 0x2E, 0x07}, "Ouverture gâche des groupes : 2 [], 5 []", ""},
      {-1, {0x65, 0x03, 0x8E, 7}, "Apparition du tarif EDF", ""},
      {-1, {0x65, 0x03, 0x0E, 7}, "Disparition du tarif EDF", ""},
      {-1, {0x85, 0x03, 0x0E, 7}, "Délestage de l'installation", ""},
      {-1, {0xA5, 0x03, 0x0E, 7}, "Connexion locale au système", ""},
      {-1, {0xA5, 0x03, 0x8E, 7}, "Connexion distante via GSM au système", ""},
      {-1, {0xA5, 0x03, 0xCE, 7}, "Connexion au système", ""},
      {-1, {0xC5, 0x93, 0x0E, 7}, "Renvoi d'alarme au numéro : 2 du cycle 3", ""},
      {-1, {0xE5, 0x23, 0x4E, 7}, "Traitement du scénario n°19 [Départ]", ""},
  };
  for (const Cas& c : evenements)
    EXPECT_EQ(Texte_evenement(Config_centrale, c.f.data()), QString::fromUtf8(c.texte)) << c.texte;
}

TEST_F(Textes_evt, DatesEtLignes) {
  // Bytes are day, month, hour and minute, and each part is zero-padded to two digits.
  const Fiche f = {3, 11, 0, 5};
  EXPECT_EQ(Texte_date_evenement(u"x "_qs, f.data()), u"x 03/11 à 00H05"_qs);
  EXPECT_EQ(Texte_date_csv(f.data()), u"03/11"_qs);
  EXPECT_EQ(Texte_heure_csv(f.data()), u"00:05"_qs);

  const uint8_t fil_alarme[5] = {61, 5, 3, 14, 7};
  // Leading byte 61 is alarm type 60; the line adds "ALARME ! " and keeps the blank before an
  // empty origin.
  EXPECT_EQ(Ligne_evt_fil(Config_centrale, fil_alarme),
            u"Le 05/03 à 14H07 : ALARME ! Alarme manque secteur "_qs);
  const uint8_t fil_evt[5] = {0, 0x85, 12, 23, 59};
  EXPECT_EQ(Ligne_evt_fil(Config_centrale, fil_evt),
            u"Le 05/12 à 23H59 : Délestage de l'installation"_qs);
  // A memory slot holds the first record and then the last. The second origin is (0x06 >> 5) × 16
  // + (0x13 >> 4) + 1 = 2.
  const uint8_t slot[8] = {0x05, 0x03, 14, 7, 0x06, 0x13, 15, 8};
  EXPECT_EQ(Ligne_memoire_alarme(Config_centrale, 32, slot),
            u"Le 05/03 à 14H07 : Alarme effraction du groupe 1 [Rez] par le détecteur : 1 [Porte]"
            " ---> Derniere apparition le 06/03 à 15H08 par le détecteur : 2 []"_qs);
}

TEST_F(Textes_evt, LignesCsv) {
  // Type 60: "X", trailing blank of the empty origin, LF only.
  const uint8_t alarme[5] = {61, 5, 3, 14, 7};
  EXPECT_EQ(Ligne_csv_evt(Config_centrale, alarme),
            QByteArray("05/03 14:07;X;Alarme manque secteur \n"));
  const uint8_t evt[5] = {0, 0x85, 3, 14, 7};
  // Event lines leave the alarm column empty and encode in Windows-1252, é as 0xE9; only the
  // header ends with CR LF.
  EXPECT_EQ(Ligne_csv_evt(Config_centrale, evt),
            QByteArray("05/03 14:07;;D\xE9lestage de l'installation\n"));
  EXPECT_EQ(Entete_csv_evt(), QByteArray("Date;Alarme;Information\r\n"));
  // A name holding ";" or a double quote is quoted.
  Nomme(8425, 1, u"A;B"_qs);
  Nomme(8425, 2, u"Le \"2\""_qs);
  const uint8_t gache[5] = {0, 0x45, 0x03, 0x2E, 0x87};
  // The whole text field is quoted, and quotes inside it are doubled.
  EXPECT_EQ(Ligne_csv_evt(Config_centrale, gache),
            QByteArray("05/03 14:07;;\"Ouverture g\xE2"
                       "che des groupes : 1 [A;B], 2 [Le \"\"2\"\"]\"\n"));
}

TEST(Journal_evt, NomsCsv) {
  const std::pair<const char*, bool> cas[] = {
      {"a.csv", true},  {"/tmp/x/a.b.csv", true}, {"a.CSV", false}, {"a.csvx", false},
      {"a.evt", false}, {"rep.csv/a", false},     {"a", false},
  };
  // Only a final name ending in lower-case ".csv" counts; ".csv" inside a directory name, or
  // followed by more letters, does not.
  for (const auto& [nom, csv] : cas) EXPECT_EQ(Nom_fichier_csv(QString::fromUtf8(nom)), csv) << nom;
}

// Records 0, 1, ... of a file, 5 bytes each with the record number in
// bytes 1-2, then `reste` bytes of a cut record.
static QByteArray Journal_numerote(int n, int reste = 0) {
  QByteArray o;
  for (int i = 0; i < n; ++i) {
    // Bytes 1-2 hold the record number high byte first, which the test reads back to check the
    // order.
    const char r[5] = {0, char(i >> 8), char(i & 0xFF), 0x0E, 0x07};
    o.append(r, 5);
  }
  return o + QByteArray(reste, '\x01');
}

// Read from the end a block at a time: record 0 of the list is the last of
// the file, and blocks join without a gap or an overlap.
TEST(Journal_evt, LectureDUnFichierDEnregistrementParBlocs) {
  QTemporaryDir dir;
  const QString chemin = dir.filePath(u"j.evt"_qs);
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(Journal_numerote(1000, 3));
  f.close();
  Lecture_journal_evt l;
  ASSERT_TRUE(l.Ouvre(chemin));
  EXPECT_EQ(l.Nombre(), 1000);  // the cut tail is not a record
  QByteArray tout;
  // Blocks start at 0, 300, 600 and 900. The last asks for 300 but gets the 100 that remain, so
  // the total is 5000 bytes.
  for (qint64 premier = 0; premier < 1000; premier += 300) tout += l.Lit(premier, 300);
  ASSERT_EQ(tout.size(), 5000);
  for (int i = 0; i < 1000; ++i) {
    // List position i must hold file record 999 − i.
    const int numero = (uint8_t(tout[5 * i + 1]) << 8) | uint8_t(tout[5 * i + 2]);
    ASSERT_EQ(numero, 999 - i) << i;
  }
  EXPECT_TRUE(l.Lit(1000, 5).isEmpty());
  EXPECT_EQ(l.Lit(998, 5).size(), 10);  // cut at the end of the list

  // A file cut meanwhile gives nothing rather than other records.
  ASSERT_TRUE(f.resize(2500));
  EXPECT_TRUE(l.Lit(0, 10).isEmpty());
  EXPECT_EQ(l.Lit(600, 10).size(), 50);

  // A failed open leaves a count of 0, and a directory path also fails.
  EXPECT_FALSE(l.Ouvre(dir.filePath(u"absent.evt"_qs)));
  EXPECT_EQ(l.Nombre(), 0);
  EXPECT_FALSE(l.Ouvre(dir.path()));
}

TEST(Journal_evt, ImageMemoire) {
  std::vector<uint8_t> m(Taille_sauvegarde_evt, 0);
  EXPECT_TRUE(Lignes_memoire_evenements(Config_centrale, m.data()).isEmpty());
  EXPECT_TRUE(Lignes_memoire_alarmes(Config_centrale, m.data()).isEmpty());

  // Type 79 (byte 80) goes to slot 79 at 1 + 8 x 79: first, then last, then
  // the last again.
  const uint8_t a[5] = {80, 1, 2, 3, 4}, b[5] = {80, 5, 6, 7, 8}, c[5] = {80, 9, 10, 11, 12};
  // Slot 79 lies at 1 + 8 × 79 = 633. The first record fills its first half once, and each later
  // one overwrites the second half, so after a, b and c it holds a then c.
  EXPECT_TRUE(Note_alarme_fil(m.data(), a));
  EXPECT_TRUE(Note_alarme_fil(m.data(), b));
  EXPECT_TRUE(Note_alarme_fil(m.data(), c));
  const uint8_t attendu[8] = {1, 2, 3, 4, 9, 10, 11, 12};
  EXPECT_EQ(std::memcmp(m.data() + 633, attendu, 8), 0);
  EXPECT_EQ(Lignes_memoire_alarmes(Config_centrale, m.data()).size(), 1);
  // No slot beyond 80, and events leave the image alone.
  const std::vector<uint8_t> avant = m;
  // Leading byte 0 marks an event, and 81 or more points past slot 79, so each is refused.
  for (uint8_t t : {uint8_t(0), uint8_t(81), uint8_t(255)}) {
    const uint8_t r[5] = {t, 1, 2, 3, 4};
    EXPECT_FALSE(Note_alarme_fil(m.data(), r)) << int(t);
  }
  EXPECT_EQ(m, avant);

  // Events at 641 + 4i, listed in order.
  m[641 + 4 * 255] = 0x85;
  m[641] = 0xA1;
  const QStringList ev = Lignes_memoire_evenements(Config_centrale, m.data());
  ASSERT_EQ(ev.size(), 2);
  EXPECT_TRUE(ev[0].endsWith(u"Connexion locale au système"_qs));
  EXPECT_TRUE(ev[1].endsWith(u"Délestage de l'installation"_qs));
}

TEST(Journal_evt, SauvegardeEtFichiers) {
  QTemporaryDir dir;
  std::vector<uint8_t> m(Taille_sauvegarde_evt);
  // i × 7 wraps at 256, giving a pattern that varies across the whole image.
  for (int i = 0; i < Taille_sauvegarde_evt; ++i) m[i] = uint8_t(i * 7);
  const QString chemin = dir.filePath(u"s.evt"_qs);
  ASSERT_TRUE(Ecrit_sauvegarde_evt(chemin, m.data()));
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray contenu = f.readAll();
  std::vector<uint8_t> lu(Taille_sauvegarde_evt, 0);
  ASSERT_TRUE(Lit_sauvegarde_evt(contenu, lu.data()));
  EXPECT_EQ(lu, m);
  // A shorter content leaves the image alone; a longer one gives its first
  // bytes.
  for (int taille : {0, 100, 1799}) {
    EXPECT_FALSE(Lit_sauvegarde_evt(QByteArray(taille, '\x55'), lu.data())) << taille;
    EXPECT_EQ(lu, m) << taille;
  }
  QByteArray plus(Taille_sauvegarde_evt + 1, '\x55');
  plus[0] = '\x11';
  // The extra byte is ignored: the first Taille_sauvegarde_evt bytes are copied, with 0x11 at the
  // front and 0x55 at the back.
  ASSERT_TRUE(Lit_sauvegarde_evt(plus, lu.data()));
  EXPECT_EQ(lu.front(), 0x11);
  EXPECT_EQ(lu.back(), 0x55);
  // Writing fails when the directory does not exist.
  EXPECT_FALSE(Ecrit_sauvegarde_evt(dir.filePath(u"absent/s.evt"_qs), m.data()));

  const QString journal = dir.filePath(u"j.evt"_qs);
  // The first call creates the file and the second appends after it, giving "abcde".
  ASSERT_TRUE(Ajoute_fichier(journal, "abc"));
  ASSERT_TRUE(Ajoute_fichier(journal, "de"));
  QFile j(journal);
  ASSERT_TRUE(j.open(QIODevice::ReadOnly));
  EXPECT_EQ(j.readAll(), QByteArray("abcde"));
  EXPECT_FALSE(Ajoute_fichier(dir.filePath(u"absent/j.evt"_qs), "x"));
}
