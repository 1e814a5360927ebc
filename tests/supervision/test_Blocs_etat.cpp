/*
 * Checks how blocs decodes the status blocks kept in Etat_liaison. Stocke copies a received buffer
 * into its block array, and refuses codes 0 and 6 and buffers that are too short. The getters then
 * read bit fields and 10-bit words straight from those arrays, so several tests write the arrays
 * directly and skip Stocke. Multi-byte bit sets are big-endian: the last byte of a range holds the
 * lowest numbers. Radio texts are checked both from explicit arguments and from a stored block 5.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/Config_centrale.h"
#include "link/Etat_liaison.h"
#include "link/Blocs_etat.h"

namespace {

// Returns n bytes, all equal to remplissage (zero by default), to serve as a block payload.
std::vector<uint8_t> Donnees(int n, uint8_t remplissage = 0) {
  return std::vector<uint8_t>(n, remplissage);
}

}  // namespace

TEST(Blocs_etat, Bloc5DecodeUvVentDirectionEtPeripherique) {
  // 29 bytes: the 25 stored in Bloc_etat_5, plus four trailing bytes that are decoded separately.
  auto d = Donnees(29, 0x55);
  d[25] = 0xA7;
  d[26] = 0x10;
  d[27] = 179;
  d[28] = 12;
  ASSERT_TRUE(blocs::Stocke(5, d.data(), int(d.size())));
  // UV is byte 25 shifted right by two, and wind speed puts its low two bits above byte 26: 0xA7
  // gives 167 >> 2 = 41, and (3 << 8) | 0x10 = 784.
  EXPECT_EQ(blocs::Indice_uv(), 41);
  EXPECT_EQ(blocs::Vitesse_vent(), 784);
  EXPECT_EQ(blocs::Direction_vent(), 179);
  EXPECT_EQ(blocs::Num_peripherique(), 12);
  // Only the first 25 bytes go into the block array.
  EXPECT_EQ(0, std::memcmp(Etat_liaison.Bloc_etat_5, d.data(), 25));
}

TEST(Blocs_etat, StockageRefuseSousCodeInconnuOuDonneesCourtes) {
  auto d = Donnees(32, 0xFF);
  EXPECT_FALSE(blocs::Stocke(0, d.data(), 32));
  EXPECT_FALSE(blocs::Stocke(6, d.data(), 32));
  // Block 1 needs 32 bytes, block 4 more than 26 and block 5 at least 29; a shorter buffer is
  // refused whole.
  EXPECT_FALSE(blocs::Stocke(1, d.data(), 31));
  EXPECT_FALSE(blocs::Stocke(4, d.data(), 26));
  EXPECT_FALSE(blocs::Stocke(5, d.data(), 28));  // block 5 needs its four trailing bytes
  const Etat_liaison_t vide{};
  // Compares the whole state with a value-initialised Etat_liaison_t after the refused calls.
  EXPECT_EQ(0, std::memcmp(&Etat_liaison, &vide, sizeof vide));
  // Each block overwrites only itself.
  ASSERT_TRUE(blocs::Stocke(3, d.data(), 32));
  EXPECT_EQ(Etat_liaison.Bloc_etat_2[31], 0);
  EXPECT_EQ(Etat_liaison.Bloc_etat_3[31], 0xFF);
  EXPECT_EQ(Etat_liaison.Bloc_etat_4[0], 0);
}

TEST(Blocs_etat, MotDeMesureIgnoreLesDrapeauxDeSonOctetHaut) {
  struct Cas {
    uint8_t haut, bas;
    int valeur;
  };
  // A measure word is 10 bits, the low two bits of the high byte above the low byte: 0x81,0x62
  // gives 256 + 98 = 354 and 0x7E,0x01 gives 512 + 1 = 513. Bits 2 to 7 of the high byte are
  // flags.
  for (const Cas c : {Cas{0x00, 0x00, 0}, Cas{0x03, 0xFF, 1023}, Cas{0xFC, 0x10, 16},
                      Cas{0x81, 0x62, 354}, Cas{0x7E, 0x01, 513}}) {
    // Zone n sits at bytes 2(n-1) and 2(n-1)+1 of block 1, and input n at the same offsets of
    // block 3.
    Etat_liaison.Bloc_etat_1[2] = c.haut;  // zone 2
    Etat_liaison.Bloc_etat_1[3] = c.bas;
    Etat_liaison.Bloc_etat_3[30] = c.haut;  // input 32
    Etat_liaison.Bloc_etat_3[31] = c.bas;
    EXPECT_EQ(blocs::Mesure_zone(2), c.valeur);
    EXPECT_EQ(blocs::Valeur_entree(32), c.valeur);
    // Bit 7 of the high byte is the input's threshold flag and stays out of the value.
    EXPECT_EQ(blocs::Seuil_entree(32), (c.haut & 0x80) != 0);
  }
  // Numbers outside the range read as 0.
  EXPECT_EQ(blocs::Valeur_entree(33), 0);
  EXPECT_EQ(blocs::Mesure_zone(0), 0);
}

TEST(Blocs_etat, ZoneHuitAjoute440SeulementAvecLaVanne) {
  Etat_liaison.Bloc_etat_1[14] = 0x01;
  Etat_liaison.Bloc_etat_1[15] = 0x00;  // 256
  Etat_liaison.Bloc_etat_1[12] = 0x01;  // zone 7, same value
  // Bit 7 of Regulation_vanne[0] alone decides the offset: 0x7F keeps 256, and 0x80 gives 256 +
  // 440 = 696.
  Config_centrale.Regulation_vanne[0] = 0x7F;
  EXPECT_EQ(blocs::Temperature_zone(8), 256);
  Config_centrale.Regulation_vanne[0] = 0x80;
  EXPECT_EQ(blocs::Temperature_zone(8), 696);
  EXPECT_EQ(blocs::Temperature_zone(7), 256);
}

TEST(Blocs_etat, DrapeauxDuBloc1) {
  uint8_t* b = Etat_liaison.Bloc_etat_1;
  b[4] = 0xBC;   // zone 3: level 2, flags 5, 4, 3, 2
  b[16] = 0xEC;  // outdoor: twilight 1 and 2, low threshold, season 3
  b[18] = 0x1B;  // heaters 00 01 10 11
  b[19] = 0xA8;  // tariff 1, valve opening, mains
  b[24] = 0x3D;  // zone 4: cycle 7, mode 5
  b[29] = 0x80;  // zone 8 shed
  b[31] = 135;
  // Byte 4 is also the high byte of zone 3's measure: its top two bits give level 2 and bits 5 to
  // 2 its flags, which leaves the measure bits at 00.
  EXPECT_EQ(blocs::Niveau_regulation(3), 2);
  EXPECT_TRUE(blocs::Zone_seuil_bas(3));
  EXPECT_TRUE(blocs::Zone_seuil_haut(3));
  EXPECT_TRUE(blocs::Zone_sortie_active(3));
  EXPECT_TRUE(blocs::Zone_anti_gaspi(3));
  EXPECT_EQ(blocs::Saison(), 3);
  EXPECT_TRUE(blocs::Cellule_seuil_1());
  EXPECT_TRUE(blocs::Cellule_seuil_2());
  EXPECT_TRUE(blocs::Exterieur_seuil_bas());
  EXPECT_FALSE(blocs::Exterieur_seuil_haut());
  // Heater 1 reads the two top bits of byte 18, and heater 4 the two bottom ones.
  EXPECT_EQ(blocs::Etat_cumulus(1), 0);
  EXPECT_EQ(blocs::Etat_cumulus(2), 1);
  EXPECT_EQ(blocs::Etat_cumulus(3), 2);
  EXPECT_EQ(blocs::Etat_cumulus(4), 3);
  EXPECT_TRUE(blocs::Tarif_1_present());
  EXPECT_FALSE(blocs::Tarif_2_present());
  EXPECT_TRUE(blocs::Vanne_ouverture());
  EXPECT_FALSE(blocs::Vanne_fermeture());
  EXPECT_TRUE(blocs::Secteur_present());
  EXPECT_FALSE(blocs::Delestage_depasse());
  // 0x3D holds cycle 7 in bits 5 to 3 and mode 5 in bits 2 to 0.
  EXPECT_EQ(blocs::Mode_zone(4), 5);
  EXPECT_EQ(blocs::Cycle_zone(4), 7);
  EXPECT_TRUE(blocs::Zone_delestee(8));
  EXPECT_FALSE(blocs::Zone_delestee(1));
  EXPECT_DOUBLE_EQ(blocs::Tension_batterie(), 8.0);
}

TEST(Blocs_etat, EnsemblesGrosBoutiste) {
  uint8_t* b4 = Etat_liaison.Bloc_etat_4;
  // Loop n is at byte 11 - (n-1)/8, bit (n-1)%8. The ejected, tamper-open and tamper-short sets
  // follow in the next three 4-byte ranges, so loop 31 short-circuited is byte 23 - 3 = 20, bit 6.
  b4[11] = 0x01;  // loop 1 open
  b4[8] = 0x80;   // loop 32 open
  b4[15] = 0x02;  // loop 2 ejected
  b4[19] = 0x04;  // loop 3 tamper open
  b4[20] = 0x40;  // loop 31 tamper short-circuited
  b4[7] = 0x01;   // user 1 valid
  // Users 1 to 48 fill bytes 2 to 7: user 48 is byte 7 - 47/8 = 2, bit 7.
  b4[2] = 0x80;   // user 48 valid
  b4[25] = 0x81;  // groups 1 and 8 armed
  b4[26] = 0x02;  // strike 2
  b4[24] = 0x10;  // remote unit 5 tamper
  b4[0] = 0x8D;
  EXPECT_TRUE(blocs::Boucle_ouverte(1));
  EXPECT_TRUE(blocs::Boucle_ouverte(32));
  EXPECT_FALSE(blocs::Boucle_ouverte(2));
  EXPECT_TRUE(blocs::Boucle_ejectee(2));
  EXPECT_TRUE(blocs::Boucle_ap_ouverte(3));
  EXPECT_TRUE(blocs::Boucle_ap_cc(31));
  EXPECT_TRUE(blocs::Utilisateur_valide(1));
  EXPECT_TRUE(blocs::Utilisateur_valide(48));
  // User 49 lies beyond those six bytes and reads false.
  EXPECT_FALSE(blocs::Utilisateur_valide(49));
  EXPECT_TRUE(blocs::Groupe_en_surveillance(1));
  EXPECT_TRUE(blocs::Groupe_en_surveillance(8));
  EXPECT_FALSE(blocs::Groupe_en_surveillance(2));
  EXPECT_TRUE(blocs::Gache_active(2));
  EXPECT_TRUE(blocs::AP_unite_deportee(5));
  EXPECT_TRUE(blocs::Validite_49_96());
  EXPECT_TRUE(blocs::AP_centrale_ouverte());
  EXPECT_EQ(blocs::Programmes_non_traites(), 5);

  uint8_t* b5 = Etat_liaison.Bloc_etat_5;
  // Each output takes two bits in bytes 0 to 11: output 1 is bits 1-0 of byte 11, output 2 is bits
  // 3-2 of the same byte, and output 48 is bits 7-6 of byte 0.
  b5[0] = 0xC0;   // output 48 Forcée ON
  b5[11] = 0x09;  // output 1 Auto ON, output 2 Forcée OFF
  b5[12] = 0x80;  // output 48 shed
  b5[17] = 0x01;  // output 1 shed
  b5[18] = 0x04;  // unit 3 present
  EXPECT_EQ(blocs::Etat_sortie(48), 3);
  EXPECT_EQ(blocs::Etat_sortie(1), 1);
  EXPECT_EQ(blocs::Etat_sortie(2), 2);
  EXPECT_EQ(blocs::Etat_sortie(47), 0);
  EXPECT_TRUE(blocs::Sortie_active(48));
  // State 3 reads as active and state 2 does not.
  EXPECT_FALSE(blocs::Sortie_active(2));
  EXPECT_TRUE(blocs::Sortie_delestee(48));
  EXPECT_TRUE(blocs::Sortie_delestee(1));
  EXPECT_FALSE(blocs::Sortie_delestee(2));
  EXPECT_TRUE(blocs::Unite_presente(3));
  // Output 49 is out of range and reads as state 0.
  EXPECT_FALSE(blocs::Etat_sortie(49));
}

TEST(Blocs_etat, TextesDesSourcesRadio) {
  struct Cas {
    uint8_t radio, adresse, num;
    const char* texte;
  };
  // A zero number adds no suffix. DETRESSE shows its number plus one, while KUPO shows it as is.
  // PELSO numbers 1-32 are Vol, 33-47 are Tech counted from 1 (47 - 32 = 15), and 48 gets the bare
  // name. Codes from 0x0D up are unknown.
  const Cas cas[] = {
      {0x00, 0x66, 5, ""},
      {0x01, 0, 0, "TALVEN"},
      {0x02, 0, 0, "KUPO"},
      {0x02, 0, 7, "KUPO 7"},
      {0x03, 0, 0, "DETRESSE"},
      {0x03, 0, 4, "DETRESSE 5"},
      {0x94, 0x66, 0, "X10 Radio : A1 ON "},  // house A, unit 1
      {0x04, 0xE2, 0, "X10 CP : B3 OFF "},    // house B, unit 3
      {0xA4, 0xCC, 0, "X10 Radio : P16 BRIGHT "},
      {0x44, 0x00, 0, "X10 CP : M13 DIM "},
      {0x34, 0x66, 0, "X10 CP : A1"},  // command 3 has no text
      {0x05, 0, 0, "OREGON THR-128"},
      {0x06, 0, 1, "PELSO Vol1"},
      {0x06, 0, 32, "PELSO Vol32"},
      {0x06, 0, 33, "PELSO Tech1"},
      {0x06, 0, 47, "PELSO Tech15"},
      {0x06, 0, 48, "PELSO"},
      {0x07, 0, 0, "OREGON PISCINE"},
      {0x08, 0, 0, "OREGON T/H 3 CAN"},
      {0x09, 0, 0, "OREGON UV"},
      {0x0A, 0, 0, "OREGON PLUIE"},
      {0x0B, 0, 0, "OREGON T/H 5 CAN"},
      {0x0C, 0, 0, "OREGON ANEMOMETRE"},
      {0x0D, 0, 0, "RADIO INCONNUE"},
      {0xFF, 0, 0, "RADIO INCONNUE"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(blocs::Texte_source_radio(c.radio, c.adresse, c.num), QString::fromUtf8(c.texte))
        << "radio " << int(c.radio);

  // From the stored block and the decoded device number.
  auto d = Donnees(29);
  // Byte 23 is the radio source, and byte 28 is the device number that the argument-free overload
  // appends.
  d[23] = 0x02;
  d[28] = 9;
  ASSERT_TRUE(blocs::Stocke(5, d.data(), 29));
  EXPECT_EQ(blocs::Source_radio(), 2);
  EXPECT_EQ(blocs::Texte_source_radio(), QStringLiteral("KUPO 9"));
}
