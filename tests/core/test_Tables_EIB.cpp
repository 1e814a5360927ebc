/*
 * Checks the EIB table helpers against fixed expectations: how addresses are packed and shown as
 * text, how typed fields are clamped, how raw values are formatted, where each output and input
 * entry sits in the configuration byte image, and the function labels built from names stored in
 * that image. The image is one global buffer reached through Octets_config(). Tests that read it
 * first clear it with memset or Reinitialise_config_centrale, then write only the bytes they need.
 */
#include <gtest/gtest.h>

#include <QString>
#include <cstring>
#include <vector>

#include "core/Config_centrale.h"
#include "core/Tables_EIB.h"
#include "core/Texte_champ.h"

namespace {

// Raw pointer into the configuration image; the offset is not range-checked.
uint8_t* Octet(int offset) { return Octets_config() + offset; }

// Name n is 1-based in a table of 13-byte fields, so zone 8 at 8321 lands at 8321 + 13 × 7 = 8412.
// The Ecrit_texte result is ignored here.
void Nomme(int table, int n, const char* nom) {
  Ecrit_texte(Octet(table + 13 * (n - 1)), 13, QString::fromUtf8(nom));
}

}  // namespace

TEST(Tables_EIB, CodageDesAdresses) {
  struct Cas {
    int principal, median;
    uint8_t attendu;
  };
  // The main part goes in the top five bits and the middle part in the low three, each wrapped to
  // its width. So 1/2 gives 8 + 2 = 0x0A, 16/0 gives 0x80, and 32/8 wraps both parts to 0.
  for (const Cas& c : {Cas{1, 2, 0x0A}, Cas{15, 7, 0x7F}, Cas{31, 7, 0xFF}, Cas{0, 0, 0x00},
                       Cas{32, 8, 0x00}, Cas{16, 0, 0x80}})
    EXPECT_EQ(Code_adresse_groupe(c.principal, c.median), c.attendu)
        << c.principal << "/" << c.median;
  // Zone goes in the high nibble and line in the low one, each wrapped, so 16/17 gives 0/1 = 0x01.
  EXPECT_EQ(Code_adresse_physique(1, 0), 0x10);
  EXPECT_EQ(Code_adresse_physique(15, 15), 0xFF);
  EXPECT_EQ(Code_adresse_physique(16, 17), 0x01);

  const uint8_t pleine[2] = {0xFF, 0xFF}, a123[2] = {0x0A, 0x03}, libre[2] = {0, 0},
                sous[2] = {0, 1};
  // The first byte splits 5/3 and the second byte is the 0-255 sub-part, so {0x0A, 0x03} reads
  // 1/2/3.
  EXPECT_EQ(Texte_adresse_groupe(pleine), "31/7/255");
  EXPECT_EQ(Texte_adresse_groupe(a123), "1/2/3");
  // Only an address with both bytes zero counts as free; {0, 1} is taken.
  EXPECT_TRUE(Adresse_groupe_libre(libre));
  EXPECT_FALSE(Adresse_groupe_libre(sous));
  const uint8_t phys[2] = {0xA3, 0xC8};
  const Adresse_physique_EIB p = Decode_adresse_physique(phys);
  EXPECT_EQ(p.zone, 10);
  EXPECT_EQ(p.ligne, 3);
  EXPECT_EQ(p.appareil, 200);
}

TEST(Tables_EIB, LimitesDesChampsSaisis) {
  struct Cas {
    Champ_EIB champ;
    int valeur, attendu;
  };
  using C = Champ_EIB;
  // Out-of-range input is clamped, not rejected. A value above the top gives the top, -1 gives 0,
  // and Zone alone has a floor of 1. The typed main part stops at 15 although the packed byte
  // holds up to 31.
  for (const Cas& c :
       {Cas{C::Principal, 15, 15}, Cas{C::Principal, 16, 15}, Cas{C::Principal, 40, 15},
        Cas{C::Median, 7, 7}, Cas{C::Median, 8, 7}, Cas{C::Sous, 255, 255}, Cas{C::Sous, 256, 255},
        Cas{C::Zone, 0, 1}, Cas{C::Zone, 1, 1}, Cas{C::Zone, 15, 15}, Cas{C::Zone, 16, 15},
        Cas{C::Ligne, 0, 0}, Cas{C::Ligne, 16, 15}, Cas{C::Appareil, 0, 0},
        Cas{C::Appareil, 256, 255}, Cas{C::Sous, -1, 0}})
    EXPECT_EQ(Limite_champ_EIB(c.champ, c.valeur), c.attendu) << int(c.champ) << " " << c.valeur;
}

TEST(Tables_EIB, FormatsDesValeurs) {
  struct Cas {
    int brut;
    const char* attendu;
  };
  // Expected strings follow the KNX 2-byte float. 0x0C1A has exponent 1 and mantissa 0x41A = 1050,
  // so 1050 × 0.01 × 2 = 21,00. With the sign bit set the mantissa is 1050 − 2048 = −998, giving
  // −19,96. Output uses a comma and two decimals.
  for (const Cas& c : {Cas{0x0C1A, "21,00"}, Cas{0x8C1A, "-19,96"}, Cas{0x0000, "0,00"},
                       Cas{0x8000, "-20,48"}, Cas{0x07FF, "20,47"},
                       // Single precision: 670760.96 is kept as 670760.9375.
                       Cas{0x7FFF, "670760,94"},
                       // A tie in single precision (131973.125) rounds away from zero.
                       Cas{0x6E4B, "131973,13"}})
    EXPECT_EQ(Flottant_16_bits(c.brut), QString::fromUtf8(c.attendu)) << std::hex << c.brut;
  // Raw 0-255 scales to 0-100 with one decimal: 128 × 100 / 255 = 50.196 gives 50,2.
  for (const Cas& c : {Cas{0, "0,0"}, Cas{1, "0,4"}, Cas{128, "50,2"}, Cas{255, "100,0"}})
    EXPECT_EQ(Pourcent_8_bits(c.brut), QString::fromUtf8(c.attendu)) << c.brut;
}

TEST(Tables_EIB, ListeDesSortiesEtSesOctets) {
  // Clearing the whole image means any nonzero byte afterwards was touched by the loop below.
  std::memset(Octets_config(), 0, Taille_config);
  // Every entry's code byte and address bytes, written once each.
  for (int k = 0; k < Nb_sorties_EIB; ++k) {
    // Bytes are incremented rather than set, so a byte shared by two entries would end at 2 and
    // fail the check below.
    ++*Fonction_sortie_EIB(k);
    uint8_t* a = Adresse_sortie_EIB(k);
    ++a[0];
    ++a[1];
  }
  std::vector<int> codes, adresses;
  for (int o = 0; o < Taille_config; ++o) {
    ASSERT_LE(*Octet(o), 1) << o;
    if (!*Octet(o)) continue;
    (o < 11047 ? codes : adresses).push_back(o);
  }
  // 120 codes: 96 contiguous from 10919 to 11014, then 24 from 11023 to 11046.
  ASSERT_EQ(codes.size(), 120u);
  EXPECT_EQ(codes.front(), 10919);
  EXPECT_EQ(codes[95], 11014);
  EXPECT_EQ(codes[96], 11023);  // 11015-11022 untouched
  EXPECT_EQ(codes.back(), 11046);
  // There are two address bytes per entry. Entries up to 96 are 5 bytes apart from 11047 (96 →
  // 11047 + 480 = 11527). Entry 97 then jumps to 11544, and 97-104 are 17 apart (11544 + 7 × 17 =
  // 11663).
  ASSERT_EQ(adresses.size(), 240u);
  EXPECT_EQ(adresses[2 * 95], 11047 + 5 * 95);
  EXPECT_EQ(adresses[2 * 96], 11527);
  EXPECT_EQ(adresses[2 * 97], 11544);
  EXPECT_EQ(adresses[2 * 104], 11663);
  EXPECT_EQ(adresses.back(), 11694);

  // Entry 4's record starts at its address bytes, 11047 + 5 × 4 = 11067. Input addresses are 2
  // bytes apart from 10523.
  EXPECT_EQ(Fiche_sortie_EIB(4), Octet(11067));
  EXPECT_EQ(Fiche_sortie_texte_EIB(97), Octet(11544));
  EXPECT_EQ(Adresse_entree_EIB(95), Octet(10523 + 190));
  // Indexes outside 0-119 give nullptr rather than a pointer past the table.
  for (int k : {-1, 120}) {
    EXPECT_EQ(Fonction_sortie_EIB(k), nullptr);
    EXPECT_EQ(Adresse_sortie_EIB(k), nullptr);
  }
  // Entry 96 has no 5-byte record, and entries 95 and 104 have no text record, so each record kind
  // covers its own run of outputs. Input 96 is already past the input table.
  EXPECT_EQ(Fiche_sortie_EIB(96), nullptr);
  EXPECT_EQ(Fiche_sortie_texte_EIB(95), nullptr);
  EXPECT_EQ(Fiche_sortie_texte_EIB(104), nullptr);
  EXPECT_EQ(Adresse_entree_EIB(96), nullptr);
}

TEST(Tables_EIB, TextesDesFonctions) {
  // Resets the image before naming, so each bracketed name below comes from the writes that
  // follow.
  Reinitialise_config_centrale();
  Nomme(9205, 1, "Réveil");     // scenario 1
  Nomme(9205, 48, "Nuit");      // scenario 48
  Nomme(8321, 8, "Salon");      // zone 8
  Nomme(8425, 1, "Garage");     // group 1
  Nomme(7281, 32, "Pluie");     // automation input 32
  Nomme(6865, 1, "Porte");      // loop 1
  Nomme(7697, 48, "Volet");     // universal output 48
  Nomme(8529, 4, "Cumulus B");  // water heater 4

  struct Cas {
    QString (*texte)(int);
    int code;
    const char* attendu;
  };
  const auto E = Texte_fonction_entree_EIB;
  const auto S = Texte_fonction_sortie_EIB;
  const auto A = Texte_fonction_analog_EIB;
  // Input codes 90-121 are automation inputs 1-32 (121 − 89 = 32). Codes 122-153 and 154-185 both
  // reuse the loop names, and the bracket holds the stored name or stays empty. Output codes run
  // up to 198 and analog codes pick up at 199, so 206 is zone 8 and 239 is input 32.
  const Cas cas[] = {
      {E, 0, ""},
      {E, 1, "Scénario 1 : [Réveil]"},
      {E, 48, "Scénario 48 : [Nuit]"},
      {E, 49, "Scéne EIB n°1"},
      {E, 64, "Scéne EIB n°16"},
      {E, 72, "Sonde chauff/climat Z8 :[Salon]"},
      {E, 73, "Sonde temp. ext."},
      {E, 81, "Dérog. chauff/climat Z8 [Salon]"},
      {E, 82, "Action sur gâche zone 1 [Garage]"},
      {E, 121, "Entrée Automat./Tech. 32 [Pluie]"},
      {E, 122, "Boucle surv. 'Al' 1 [Porte]"},
      {E, 154, "Boucle de surv. 'AP' 1 [Porte]"},
      {E, 186, "Contact tarif EDF n°1"},
      {E, 187, "Contact tarif EDF n°2"},
      {E, 188, "Alarme détresse/SOS"},
      {E, 189, ""},
      {S, 48, "Sortie Universelles EIB n°48 :[Volet]"},
      {S, 56, "Chauffage Z8 :[Salon]"},
      {S, 64, "Climatisation Z8 :[Salon]"},
      {S, 68, "Cumulus n°4 :[Cumulus B]"},
      {S, 69, "Mode Hiver"},
      {S, 70, "Mode Eté"},
      {S, 71, "Mode Hors Gel"},
      {S, 72, "Aquitement/RAZ Alarme"},
      {S, 73, "Gâche du groupe n°1 :[Garage]"},
      {S, 81, "Sirène Système Intérieur"},
      {S, 82, "Sirène Système Extérieur"},
      {S, 83, "Sirène groupe n°1 :[Garage]"},
      {S, 98, "Seuil bas temp. Z8 :[Salon]"},
      {S, 99, "Seuil bas sonde Ext."},
      {S, 107, "Seuil haut temp. Z8 :[Salon]"},
      {S, 108, "Seuil haut sonde Ext."},
      {S, 110, "Contact EDF n°2"},
      {S, 111, "Scénario n°1 :[Réveil]"},
      {S, 190, "Etat entrée Aut/Tech n°32 :[Pluie]"},
      {S, 198, "Etat de régulation n°8"},
      {S, 199, ""},
      {A, 198, ""},
      {A, 206, "Température Z8 :[Salon]"},
      {A, 207, "Température sonde Ext."},
      {A, 239, "Valeur entrée Aut/Tech n°32 :[Pluie]"},
      {A, 240, ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.texte(c.code), QString::fromUtf8(c.attendu)) << c.code;

  // No gap and no overlap in the runs of codes.
  auto compte = [](QString (*texte)(int)) {
    int n = 0;
    // Counting every byte value 0-255 catches any code outside the runs that still yields a label.
    for (int code = 0; code < 256; ++code) n += !texte(code).isEmpty();
    return n;
  };
  EXPECT_EQ(compte(E), Nb_fonctions_entrees_EIB);
  EXPECT_EQ(compte(S), Nb_fonctions_sorties_EIB);
  EXPECT_EQ(compte(A), Nb_fonctions_analog_EIB);
}

TEST(Tables_EIB, TypesEtExclusionsDesFonctionsEntrees) {
  using V = std::vector<int>;
  EXPECT_EQ(Types_fonction_entree_EIB(0), V{});
  EXPECT_EQ(Types_fonction_entree_EIB(1), V{1});
  EXPECT_EQ(Types_fonction_entree_EIB(49), V{2});
  EXPECT_EQ(Types_fonction_entree_EIB(73), V{6});
  EXPECT_EQ(Types_fonction_entree_EIB(81), V{2});
  // Code 90, the first automation input, accepts all eight types, while the outside probe 73
  // accepts only type 6.
  EXPECT_EQ(Types_fonction_entree_EIB(90), (V{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(Types_fonction_entree_EIB(188), V{1});
  EXPECT_EQ(Types_fonction_entree_EIB(189), V{});
  // The type-6 text depends on the code: the zone probe 65 reads its source as °C and the outside
  // probe 73 does not. Types outside 1-8 give a null QString.
  EXPECT_EQ(Texte_type_entree_EIB(6, 65), QStringLiteral("16 bits (°C) -> température (°C)"));
  EXPECT_EQ(Texte_type_entree_EIB(6, 73), QStringLiteral("16 bits -> température (°C)"));
  EXPECT_EQ(Texte_type_entree_EIB(8), QStringLiteral("16 bits (m/s) -> vitesse (km/h)"));
  EXPECT_EQ(Texte_type_entree_EIB(0), QString());
  EXPECT_EQ(Texte_type_entree_EIB(9), QString());

  using X = Exclusion_EIB;
  for (auto [code, attendu] : std::vector<std::pair<int, X>>{{48, X::Jamais},
                                                             {65, X::Filaire_ou_radio},
                                                             {73, X::Filaire_ou_radio},
                                                             {74, X::Jamais},
                                                             {121, X::Filaire_ou_radio},
                                                             {185, X::Filaire_ou_radio},
                                                             {186, X::Filaire},
                                                             {188, X::Filaire},
                                                             {0, X::Jamais}})
    EXPECT_EQ(Exclusion_fonction_entree_EIB(code), attendu) << code;

  // Input code bytes start at 10715, one per slot. Slots 4 and 9 both hold 124 and the lookup
  // returns 4, so the lowest slot wins; an absent code gives -1.
  std::memset(Octets_config(), 0, Taille_config);
  *Octet(10715 + 4) = 124;
  *Octet(10715 + 9) = 124;
  EXPECT_EQ(Variable_entree_EIB(124), 4);
  EXPECT_EQ(Variable_entree_EIB(125), -1);
}
