/*
 * Checks the plain helpers behind the EIB variables, mostly through their results. It covers the
 * encoding of an output command into its three stored bytes and back, and the snapping of a
 * temperature slider position. It also covers the 13-character text of a text output, the input
 * functions still offered once the central's inputs have taken some, the text of an input in its
 * list and the marks put on a driven input. The Variables_EIB fixture zeroes all Taille_config
 * bytes of the image before each TEST_F, so every expected byte is measured against zero.
 */
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/Config_centrale.h"
#include "core/Variables_EIB.h"

namespace {

// Writable reference into the image by offset, used both to set up a case and to read back what a
// helper wrote.
uint8_t& Octet(int offset) { return Octets_config()[offset]; }

class Variables_EIB : public testing::Test {
 protected:
  void SetUp() override { std::memset(Octets_config(), 0, Taille_config); }
};

// True when `code` is in the list computed from the image as it stands now, so call it only after
// the bytes of a case are set.
bool Offerte(int code) {
  const std::vector<int> o = Fonctions_entrees_offertes(Config_centrale);
  return std::find(o.begin(), o.end(), code) != o.end();
}

}  // namespace

TEST(Variables_EIB_commandes, LesSeizeReglesEtLeurRelecture) {
  using M = Mode_EIB;
  using C = Choix_EIB;
  // One rule: the mode, the radios of the ON and OFF edges, the two typed values and the expected
  // type byte, Valeur_1 and Valeur_2.
  struct Cas {
    M mode;
    C on, off;
    int valeur_on, valeur_off;
    Commande_EIB attendu;
  };
  // A 16-bit value is split high byte first into Valeur_1 and Valeur_2: 1000 = 3 * 256 + 232 gives
  // {3, 232}, and 65535 gives {255, 255}. In Implicite an 8-bit ON value goes to Valeur_1 and an
  // 8-bit OFF value to Valeur_2. In both edge modes the 8-bit value goes to Valeur_2 ({0x04, 0,
  // 77}, {0x05, 0, 255}).
  const Cas cas[] = {
      {M::Implicite, C::On, C::Off, 9, 9, {0x02, 1, 0}},
      {M::Implicite, C::Bits_8, C::Off, 200, 9, {0x12, 200, 0}},
      {M::Implicite, C::On, C::Bits_8, 9, 50, {0x22, 1, 50}},
      {M::Implicite, C::Bits_8, C::Bits_8, 200, 50, {0x3E, 200, 50}},
      {M::Sur_ON, C::On, C::Off, 0, 0, {0x00, 1, 0}},
      {M::Sur_ON, C::Off, C::Aucun, 0, 0, {0x00, 0, 0}},
      {M::Sur_ON, C::On_force, C::Aucun, 0, 0, {0x00, 3, 0}},
      {M::Sur_ON, C::Off_force, C::Aucun, 0, 0, {0x00, 2, 0}},
      {M::Sur_ON, C::Bits_8, C::Off, 77, 0, {0x04, 0, 77}},
      {M::Sur_ON, C::Bits_16, C::Off, 1000, 0, {0x08, 3, 232}},
      {M::Sur_OFF, C::Off, C::On, 0, 0, {0x01, 1, 0}},
      {M::Sur_OFF, C::Aucun, C::Off, 0, 0, {0x01, 0, 0}},
      {M::Sur_OFF, C::Aucun, C::On_force, 0, 0, {0x01, 3, 0}},
      {M::Sur_OFF, C::Aucun, C::Off_force, 0, 0, {0x01, 2, 0}},
      {M::Sur_OFF, C::On, C::Bits_8, 0, 255, {0x05, 0, 255}},
      {M::Sur_OFF, C::On, C::Bits_16, 0, 65535, {0x09, 255, 255}},
  };
  for (const Cas& c : cas) {
    // Every row must give a command; the type byte is printed to tell failing rows apart.
    const auto r = Regle_commande_EIB(c.mode, c.on, c.off, c.valeur_on, c.valeur_off);
    ASSERT_TRUE(r.has_value()) << int(c.attendu.type);
    EXPECT_EQ(*r, c.attendu) << int(c.attendu.type) << " " << int(r->valeur_1) << " "
                             << int(r->valeur_2);
    // The stored command shows the same mode and the radio of the edge it uses.
    const uint8_t fiche[5] = {0, 0, r->type, r->valeur_1, r->valeur_2};
    // The record is two address bytes and then type, Valeur_1 and Valeur_2, so the command sits at
    // indexes 2 to 4.
    const auto a = Affichage_commande(fiche);
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->mode, c.mode);
    // A one-edge mode is compared on the edge it uses; the radio of the other edge is not checked.
    if (c.mode != M::Sur_OFF) {
      EXPECT_EQ(a->on, c.on) << int(c.attendu.type);
    }
    if (c.mode != M::Sur_ON) {
      EXPECT_EQ(a->off, c.off) << int(c.attendu.type);
    }
  }
  // Values are clamped, never cut to their width.
  EXPECT_EQ(Regle_commande_EIB(M::Implicite, C::Bits_8, C::Bits_8, 300, -4),
            (Commande_EIB{0x3E, 255, 0}));
  // 70000 is first clamped to 65535 and then split into {255, 255}; the call above shows 300
  // clamped to 255 and -4 to 0.
  EXPECT_EQ(Regle_commande_EIB(M::Sur_ON, C::Bits_16, C::Aucun, 70000, 0),
            (Commande_EIB{0x08, 255, 255}));
  // Radios that match no stored form leave the record alone.
  EXPECT_FALSE(Regle_commande_EIB(M::Implicite, C::Off, C::Off, 0, 0));
  // Pairs with no stored form give an empty optional: Off on both Implicite edges, a 16-bit value
  // in Implicite, text radios, and a Sur_OFF rule whose OFF edge is Aucun.
  EXPECT_FALSE(Regle_commande_EIB(M::Implicite, C::Bits_16, C::Off, 0, 0));
  EXPECT_FALSE(Regle_commande_EIB(M::Sur_ON, C::Texte, C::Texte, 0, 0));
  EXPECT_FALSE(Regle_commande_EIB(M::Sur_OFF, C::On, C::Aucun, 0, 0));
}

TEST(Variables_EIB_commandes, RelectureDesValeursEtFormesInconnues) {
  // Type 0x08 is the 16-bit ON form: 3 * 256 + 232 reads back as 1000.
  const uint8_t seize[5] = {0, 0, 0x08, 3, 232};
  EXPECT_EQ(Affichage_commande(seize)->valeur_on, 1000);
  // Type 0x05 is the 8-bit OFF form, whose OFF value comes from the last byte (40).
  const uint8_t off8[5] = {0, 0, 0x05, 9, 40};
  EXPECT_EQ(Affichage_commande(off8)->valeur_off, 40);
  const uint8_t on_off[5] = {0, 0, 0x22, 1, 70};
  EXPECT_EQ(Affichage_commande(on_off)->on, Choix_EIB::On);
  EXPECT_EQ(Affichage_commande(on_off)->valeur_off, 70);
  // With type 0x00 the ON radio comes from Valeur_1; the table above uses 0 to 3 there, and 9
  // reads back as Aucun rather than failing.
  const uint8_t un_bit_hors[5] = {0, 0, 0x00, 9, 0};
  EXPECT_EQ(Affichage_commande(un_bit_hors)->on, Choix_EIB::Aucun);
  // Type bytes outside the sixteen forms give no display at all.
  for (uint8_t t : {0x03, 0x32, 0x06, 0xFF}) {
    const uint8_t fiche[5] = {0, 0, t, 1, 1};
    EXPECT_FALSE(Affichage_commande(fiche)) << int(t);
  }
}

TEST(Variables_EIB_commandes, PlageDeTemperature) {
  struct Cas {
    int position, attendu;
  };
  // Positions inside 0x1800–0x1FFF and 0x9800–0x9FFF are kept. A position in the gap between them
  // goes to 0x9800 up to 0x3C04, and to 0x1FFF from 0x3C05 on.
  for (const Cas& c : {Cas{0x1800, 0x1800}, Cas{0x1FFF, 0x1FFF}, Cas{0x2000, 0x9800},
                       Cas{0x3C04, 0x9800}, Cas{0x3C05, 0x1FFF}, Cas{0x5000, 0x1FFF},
                       Cas{0x97FF, 0x1FFF}, Cas{0x9800, 0x9800}, Cas{0x9FFF, 0x9FFF}})
    EXPECT_EQ(Position_temperature_EIB(c.position), c.attendu) << std::hex << c.position;
}

TEST_F(Variables_EIB, TexteDeSortieEnTreizeCaracteres) {
  // Text output 1 holds 14 bytes from 11530. Byte 11544 starts the next record and is marked so
  // that an overrun would show.
  uint8_t* texte = Octets_config() + 11530;  // text output 1
  Octet(11544) = 0x5A;                       // next record
  EXPECT_TRUE(Ecrit_texte_sortie_EIB(texte, "ABCDEFGHIJKLM"));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(texte), 13), "ABCDEFGHIJKLM");
  // 13 characters fill the text and its 14th byte is written as zero.
  EXPECT_EQ(Octet(11543), 0);
  EXPECT_EQ(Octet(11544), 0x5A);
  // É is stored as the single byte 0xC9, and the zero comes right after the third character, at
  // 11533.
  EXPECT_TRUE(Ecrit_texte_sortie_EIB(texte, "Été"));
  EXPECT_EQ(Octet(11530), 0xC9);
  EXPECT_EQ(Octet(11533), 0);
  // A refused string returns false, and the checked bytes keep their values.
  EXPECT_FALSE(Ecrit_texte_sortie_EIB(texte, "€ ok ☃"));
  EXPECT_EQ(Octet(11530), 0xC9);
  EXPECT_EQ(Octet(11544), 0x5A);
}

TEST_F(Variables_EIB, FonctionsDejaPriseParUneEntreeDeLaCentrale) {
  // Base offsets used below; automation input records are 18 bytes apart and loop records 8.
  const int affect = 2697, oregon = 6849, aut_tech = 2827, boucles = 1944;
  // With the zeroed image all 188 functions are offered.
  EXPECT_EQ(Fonctions_entrees_offertes(Config_centrale).size(), 188u);
  struct Cas {
    const char* nom;
    int offset;
    uint8_t valeur;
    // Codes that must leave the list when only this case's byte is set.
    std::vector<int> caches;
  };
  const Cas cas[] = {
      {"sonde_z1_analogique", affect + 7, 65, {65}},
      {"sonde_z1_sur_tor_est_un_scenario", affect + 8, 65, {}},
      {"sonde_ext_analogique", affect + 0, 73, {73}},
      {"sonde_z2_canal_7", oregon + 7, 34, {66}},
      {"canal_8_n_est_pas_une_sonde", oregon + 8, 34, {}},
      {"aut_tech_1_cable", affect + 17, 33, {90}},
      {"aut_tech_32_canal_15", oregon + 15, 32, {121}},
      {"aut_tech_2_radio", aut_tech + 18, 0x40, {91}},
      {"boucle_3_cablee", affect + 12, 3, {124, 156}},
      {"boucle_32_radio", boucles + 8 * 31, 0x40, {153, 185}},
      {"tarif_2_tor", affect + 8, 106, {187}},
      {"tarif_1_analogique_ignore", affect + 7, 105, {}},
      {"detresse_tor", affect + 17, 107, {188}},
  };
  // Each case starts from a zeroed image, so only its one byte counts; the size check also proves
  // that no other code was dropped. Loop functions go in pairs: loop 3 hides 124 and 156, loop 32
  // hides 153 and 185.
  for (const Cas& c : cas) {
    std::memset(Octets_config(), 0, Taille_config);
    Octet(c.offset) = c.valeur;
    const std::vector<int> o = Fonctions_entrees_offertes(Config_centrale);
    EXPECT_EQ(o.size(), 188 - c.caches.size()) << c.nom;
    for (int code : c.caches) EXPECT_FALSE(Offerte(code)) << c.nom << " " << code;
  }
}

TEST_F(Variables_EIB, TexteDeLaListeDesEntrees) {
  const std::vector<int> offertes = Fonctions_entrees_offertes(Config_centrale);
  // Input index 6 is shown as number 7; with no address it reads [libre].
  EXPECT_EQ(Texte_liste_entree_EIB(Config_centrale, 6, offertes), "Entrée EIB n° 7 : [libre]");
  // The address of input j sits at 10523 + 2 * j. Here 0x0A holds main 1 from bit 3 up and middle
  // 2 in its low three bits, and the next byte is the sub group 3.
  Octet(10523 + 12) = 0x0A;
  Octet(10523 + 13) = 3;
  EXPECT_EQ(Texte_liste_entree_EIB(Config_centrale, 6, offertes), "Entrée EIB n° 7 : 1/2/3");
  // Function codes of inputs sit at 10715 + j; code 73 adds its name to the text.
  Octet(10715 + 6) = 73;
  EXPECT_EQ(Texte_liste_entree_EIB(Config_centrale, 6, offertes),
            "Entrée EIB n° 7 : 1/2/3 : Sonde temp. ext.");
  // A function no longer offered shows no text.
  Octet(2697) = 73;
  // Once a central input takes code 73, a list computed again no longer offers it: the name is
  // dropped and the address stays.
  EXPECT_EQ(Texte_liste_entree_EIB(Config_centrale, 6, Fonctions_entrees_offertes(Config_centrale)),
            "Entrée EIB n° 7 : 1/2/3");
}

TEST_F(Variables_EIB, MarquesDesEntreesPilotees) {
  // Record of automation input 3, the one that code 92 marks.
  const int fiche_3 = 2827 + 18 * 2;
  struct Cas {
    int type;
    uint8_t octet_2_avant, octet_2_apres;
  };
  // In each case byte 0 goes from 0x01 to 0x81. Byte 2 depends on the type, whatever it held
  // before: type 1 gives 0x80, types 2 and 8 give 0x90, and types 0 and 6 give 0x10.
  for (const Cas& c : {Cas{1, 0x90, 0x80}, Cas{2, 0x00, 0x90}, Cas{6, 0x80, 0x10},
                       Cas{8, 0x00, 0x90}, Cas{0, 0x00, 0x10}}) {
    Octet(fiche_3) = 0x01;
    Octet(fiche_3 + 2) = c.octet_2_avant;
    Marque_entree_EIB(Config_centrale, 92, c.type);
    EXPECT_EQ(Octet(fiche_3), 0x81) << c.type;
    EXPECT_EQ(Octet(fiche_3 + 2), c.octet_2_apres) << c.type;
  }
  // Loop marks go to that loop's 8-byte record: the alarm code sets 0x80 and the tamper code then
  // adds 0x10.
  Marque_entree_EIB(Config_centrale, 126, 1);  // alarm of loop 5
  EXPECT_EQ(Octet(1944 + 8 * 4), 0x80);
  Marque_entree_EIB(Config_centrale, 158, 1);  // tamper of loop 5
  EXPECT_EQ(Octet(1944 + 8 * 4), 0x90);
  const auto avant = std::vector<uint8_t>(Octets_config(), Octets_config() + Taille_config);
  // These codes mark neither an automation input nor a loop, and they leave every byte of the
  // image unchanged.
  for (int code : {0, 1, 73, 89, 186, 188, 189, 255}) Marque_entree_EIB(Config_centrale, code, 2);
  EXPECT_TRUE(std::equal(avant.begin(), avant.end(), Octets_config()));
}
