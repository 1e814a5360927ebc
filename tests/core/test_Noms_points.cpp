/*
 * Checks the French names built for the numbered input and output points of the central unit, and
 * the X10 code tables. The fixture writes labels into chosen slots of the shared Config_centrale
 * name tables, including first and last slots. Each expected text therefore checks both the range
 * arithmetic of a code and the label read back from its slot. Nom_entree and Nom_sortie must also
 * leave their result in the global Nom_point. Objets_X10 and bit 7 of Regulation_vanne[0] are
 * global switches, and the tests that set them clear them again before they end.
 */
#include <gtest/gtest.h>

#include <QString>
#include <cstring>
#include <set>

#include "core/Config_centrale.h"
#include "core/Noms_points.h"
#include "core/Texte_champ.h"

namespace {

// Slot n is 1-based, so it starts Taille_libelle*(n-1) bytes in. A failed write stops only this
// helper, because ASSERT_EQ returns from the enclosing void function.
void Nomme(uint8_t* table, int n, const QString& nom) {
  ASSERT_EQ(Ecrit_texte(table + Taille_libelle * (n - 1), Taille_libelle, nom), Ecriture_texte::Ok);
}

class Noms_points : public testing::Test {
 protected:
  // Slots not named here are expected to come back as "[]" in the tests below, for example loop 2
  // or universal 48.
  void SetUp() override {
    Image_centrale& c = Config_centrale;
    Nomme(c.Noms_boucles, 1, u"Entrée"_qs);
    Nomme(c.Noms_boucles, 32, u"Douze caract"_qs);
    Nomme(c.Noms_aut_tech, 3, u"Portail"_qs);
    Nomme(c.Noms_universelles, 1, u"Lampe"_qs);
    Nomme(c.Noms_zones, 1, u"Salon"_qs);
    Nomme(c.Noms_zones, 8, u"Garage"_qs);
    Nomme(c.Noms_cumulus, 1, u"Ballon"_qs);
    Nomme(c.Noms_groupes, 1, u"Rez"_qs);
    Nomme(c.Noms_groupes, 8, u"Cave"_qs);
    Nomme(c.Noms_scenarios, 1, u"Départ"_qs);
    Nomme(c.Noms_scenarios, 32, u"Nuit"_qs);
    Nomme(c.Noms_scenarios, 48, u"Dernier"_qs);
  }
  // Sets or clears only bit 7 of the first regulation byte and keeps the other seven bits. The
  // last checks of VanneTroisVoiesRemplaceLaZoneHuit rely on those bits being ignored.
  static void Vanne(bool posee) {
    uint8_t& r = Config_centrale.Regulation_vanne[0];
    r = posee ? (r | 0x80) : (r & 0x7F);
  }
};

struct Cas_nom {
  int code;
  const char* attendu;
};

}  // namespace

// Input codes: 1-32 are loops and 33-64 automation inputs (35 is input 3). 65-72 are zone sensors
// and 73 the outside sensor. 74-105 are scenarios 1-32 (code minus 73), 106-113 groups 1-8 and
// 114-116 fixed points. Codes 0, -1 and 117 give "Erreur nom".
TEST_F(Noms_points, Entrees) {
  const Cas_nom cas[] = {
      {1, "Boucle surv. 1 [Entrée]"},
      {2, "Boucle surv. 2 []"},
      {32, "Boucle surv. 32 [Douze caract]"},
      {35, "Entrée auto/tech 3 [Portail]"},
      {64, "Entrée auto/tech 32 []"},
      {65, "Sonde chauff/climat Z1 [Salon]"},
      {72, "Sonde chauff/climat Z8 [Garage]"},
      {73, "Sonde température extérieure"},
      {74, "Commande du scénario 1 [Départ]"},
      {105, "Commande du scénario 32 [Nuit]"},
      {106, "Action sur gâche zone 1 [Rez]"},
      {113, "Action sur gâche zone 8 [Cave]"},
      {114, "Contact tarif EDF N°1"},
      {115, "Contact tarif EDF N°2"},
      {116, "Alarme détresse/SOS"},
      {117, "Erreur nom"},
      {0, "Erreur nom"},
      {-1, "Erreur nom"},
  };
  for (const Cas_nom& c : cas) {
    EXPECT_EQ(Nom_entree(c.code), QString::fromUtf8(c.attendu)) << c.code;
    // Nom_point must hold the same text, including "Erreur nom" for codes out of range.
    EXPECT_EQ(Nom_point, QString::fromUtf8(c.attendu)) << c.code;
  }
}

// Output codes: 1-48 are universals, followed by eight-code blocks per zone for heating (49-56),
// pilot wire (57-64) and cooling (65-72). 73-76 are cumulus and 77-83 fixed outputs. 84-91 are
// group strikes, with sirens from 92. Thresholds run 102-119, with the outside sensor at 110 and
// 119. Automation inputs start at 120 (122 is input 3), and LEDs fill 152-161.
TEST_F(Noms_points, Sorties) {
  const Cas_nom cas[] = {
      {1, "Universelle 1 [Lampe]"},
      {48, "Universelle 48 []"},
      {49, "Chauffage Z1 [Salon]"},
      {56, "Chauffage Z8 [Garage]"},
      {57, "Fil pilote Z1 [Salon]"},
      {65, "Climatisation Z1 [Salon]"},
      {72, "Climatisation Z8 [Garage]"},
      {73, "Cumulus 1 [Ballon]"},
      {76, "Cumulus 4 []"},
      {77, "Mode hiver"},
      {78, "Mode été"},
      {79, "Mode hors-gel"},
      {80, "Tarif EDF contact 1"},
      {81, "Tarif EDF contact 2"},
      {82, "Commun fil pilote"},
      {83, "Acquittement / RAZ Alarmes"},
      {84, "Gâche du groupe 1 [Rez]"},
      {91, "Gâche du groupe 8 [Cave]"},
      {92, "Sirène système intérieure"},
      {93, "Sirène système extérieure"},
      {94, "Sirène groupe 1 [Rez]"},
      {102, "Seuil bas temp Z 1 [Salon]"},
      {109, "Seuil bas temp Z 8 [Garage]"},
      {110, "Seuil bas sonde extérieure"},
      {111, "Seuil haut temp Z 1 [Salon]"},
      {119, "Seuil haut sonde extérieure"},
      {122, "Etat entrée aut/tech 3 [Portail]"},
      {151, "Etat entrée aut/tech 32 []"},
      {152, "LED dérogation sonde 1 [Salon]"},
      {159, "LED dérogation sonde 8 [Garage]"},
      {160, "LED WIEGAND 1 [Rez]"},
      {161, "LED WIEGAND 2 []"},
      {162, "Erreur nom"},
      {0, "Erreur nom"},
  };
  for (const Cas_nom& c : cas) {
    EXPECT_EQ(Nom_sortie(c.code), QString::fromUtf8(c.attendu)) << c.code;
    EXPECT_EQ(Nom_point, QString::fromUtf8(c.attendu)) << c.code;
  }
}

TEST_F(Noms_points, SortiesDesCommandesX10) {
  // With Objets_X10 set, 57-64 become zone absence outputs and codes from 82 become scenarios
  // 1-48, so 129 is 129-81 = scenario 48. Codes past that, such as 161, no longer have a name.
  Objets_X10 = 1;
  const Cas_nom cas[] = {
      {1, "Universelle 1 [Lampe]"},
      {56, "Chauffage Z8 [Garage]"},
      {57, "Absence Chauffage Z1 [Salon]"},
      {64, "Absence Chauffage Z8 [Garage]"},
      {65, "Climatisation Z1 [Salon]"},
      {81, "Tarif EDF contact 2"},
      {82, "Scénario 1 [Départ]"},
      {113, "Scénario 32 [Nuit]"},
      {129, "Scénario 48 [Dernier]"},
      {130, "Erreur nom"},
      {161, "Erreur nom"},
  };
  for (const Cas_nom& c : cas)
    EXPECT_EQ(Nom_sortie(c.code), QString::fromUtf8(c.attendu)) << c.code;
  // Objets_X10 is global; clearing it restores the plain naming, checked here on code 57.
  Objets_X10 = 0;
  EXPECT_EQ(Nom_sortie(57), u"Fil pilote Z1 [Salon]"_qs);
}

TEST_F(Noms_points, VanneTroisVoiesRemplaceLaZoneHuit) {
  // With the valve bit set, zone 8's sensor (input 72), heating output (56) and cooling output
  // (72) take valve names, still labelled from zone 8's slot. Zone 7, zone 8's pilot wire and its
  // LED keep their usual names.
  Vanne(true);
  EXPECT_EQ(Nom_entree(72), u"Sonde départ vanne [Garage]"_qs);
  EXPECT_EQ(Nom_entree(71), u"Sonde chauff/climat Z7 []"_qs);
  EXPECT_EQ(Nom_sortie(56), u"Ouverture vanne [Garage]"_qs);
  EXPECT_EQ(Nom_sortie(72), u"Fermeture vanne [Garage]"_qs);
  EXPECT_EQ(Nom_sortie(55), u"Chauffage Z7 []"_qs);
  EXPECT_EQ(Nom_sortie(64), u"Fil pilote Z8 [Garage]"_qs);
  EXPECT_EQ(Nom_sortie(159), u"LED dérogation sonde 8 [Garage]"_qs);
  // The valve name for 56 takes precedence over X10 mode, while 64 still follows the X10 renaming.
  Objets_X10 = 1;
  EXPECT_EQ(Nom_sortie(56), u"Ouverture vanne [Garage]"_qs);
  EXPECT_EQ(Nom_sortie(64), u"Absence Chauffage Z8 [Garage]"_qs);
  Objets_X10 = 0;
  Vanne(false);
  Config_centrale.Regulation_vanne[0] = 0x7F;  // only bit 7 counts
  EXPECT_EQ(Nom_entree(72), u"Sonde chauff/climat Z8 [Garage]"_qs);
  EXPECT_EQ(Nom_sortie(56), u"Chauffage Z8 [Garage]"_qs);
}

TEST_F(Noms_points, LibelleLuDansSaCase) {
  uint8_t* b = Config_centrale.Noms_boucles;
  // A slot with no zero is read within its 13 bytes, never into the next one.
  std::memset(b + Taille_libelle * 4, 'A', Taille_libelle);
  std::memset(b + Taille_libelle * 5, 'B', Taille_libelle);
  EXPECT_EQ(Libelle(b, 5), QString(Taille_libelle, u'A'));
  EXPECT_EQ(Libelle(b, 1), u"Entrée"_qs);
  // Slot numbers below 1 give an empty QString.
  EXPECT_EQ(Libelle(b, 0), QString());
  EXPECT_EQ(Libelle(b, -3), QString());
}

// Index_vers_X10 maps indices 1-16 to codes. X10_vers_adresse takes a code back to its index, and
// X10_vers_house to the letter A-P of that index, so index 1 gives code 6, address 1 and house
// "A". The second loop checks all 16 codes directly against both tables.
TEST(X10, TablesDesCodes) {
  const int codes[16] = {6, 14, 2, 10, 1, 9, 5, 13, 7, 15, 3, 11, 0, 8, 4, 12};
  const char maisons[] = "MECKOGAINFDLPHBJ";
  const int adresses[16] = {13, 5, 3, 11, 15, 7, 1, 9, 14, 6, 4, 12, 16, 8, 2, 10};
  for (int i = 1; i <= 16; ++i) {
    EXPECT_EQ(Index_vers_X10(i), codes[i - 1]) << i;
    EXPECT_EQ(X10_vers_adresse(Index_vers_X10(i)), i) << i;
    EXPECT_EQ(X10_vers_house(Index_vers_X10(i)), QString(QChar(u'A' + i - 1))) << i;
  }
  for (int code = 0; code < 16; ++code) {
    EXPECT_EQ(X10_vers_house(code), QString(QChar(maisons[code]))) << code;
    EXPECT_EQ(X10_vers_adresse(code), adresses[code]) << code;
  }
  EXPECT_EQ(X10_vers_house(6), "A");
  EXPECT_EQ(X10_vers_adresse(12), 16);
}

// Values outside each table come back unchanged: indices outside 1-16 from Index_vers_X10, and
// codes outside 0-15 as the same number or its decimal text.
TEST(X10, ValeursHorsTableRenduesTellesQuelles) {
  for (int v : {0, 17, -1, 255}) EXPECT_EQ(Index_vers_X10(v), v) << v;
  for (int v : {16, 17, -1, 255}) {
    EXPECT_EQ(X10_vers_adresse(v), v) << v;
    EXPECT_EQ(X10_vers_house(v), QString::number(v)) << v;
  }
}
