/*
 * Checks the text, display values and pictures that sources derives from a raw Image_centrale for
 * automation inputs and surveillance loops. Each case builds a zeroed image and writes a few bytes
 * at the central unit's offsets through the Image helpers. Classe_entree_aut_tech classifies an
 * input and feeds Texte_source_entree or Affiche_entree. Classe_boucle_surveillance classifies a
 * loop and feeds Vue_de_boucle, whose picture kinds Image_generale and Image_surveillance turn
 * into picture names. A fresh Image for every case keeps one setup from reaching the next.
 */
#include <gtest/gtest.h>

#include <QString>
#include <cstring>
#include <functional>
#include <memory>

#include "core/Decodeurs_exploitation.h"
#include "core/Image_centrale.h"
#include "core/Sources_entrees.h"

using namespace sources;

namespace {

// A zeroed image and raw offsets into it, as the central unit lays them out.
struct Image {
  std::unique_ptr<Image_centrale> c = std::make_unique<Image_centrale>();
  // The whole object is zeroed, so every byte a case does not write reads as 0, that is,
  // unassigned.
  Image() { std::memset(c.get(), 0, sizeof(Image_centrale)); }
  // Raw byte view of the same object. With Item32, item 5 is bit 4 (0x10) of byte offset+3, and
  // item 32 is bit 7 of byte offset.
  uint8_t* o() { return reinterpret_cast<uint8_t*>(c.get()); }
  // Item n (1-32) of the big-endian 32-item set at `offset`.
  void Item32(int offset, int n) { o()[offset + 3 - (n - 1) / 8] |= uint8_t(1 << ((n - 1) % 8)); }
  // Bus variable v has its function byte at 10715+v and its type byte at 10811+v. Function 89+k
  // assigns it to automation input k; in the loop tests, 121+n assigns it to loop n and 153+n to
  // that loop's tamper.
  void Variable_bus(int v, int code, int type = 0) {
    o()[10715 + v] = uint8_t(code);
    o()[10811 + v] = uint8_t(type);
  }
  // Record of automation input k, 18 bytes each from 2827. In these cases, bit 6 of byte 0 marks
  // radio and bit 7 of byte 2 the technical scale.
  uint8_t* Fiche_entree(int k) { return o() + 2827 + 18 * (k - 1); }
  // Record of loop n, 8 bytes each from 1944. Byte 0 holds the group in its low nibble, with
  // tamper and radio flags above it.
  uint8_t* Fiche_boucle(int n) { return o() + 1944 + 8 * (n - 1); }
};

using Regle = std::function<void(Image&)>;

struct Cas_source {
  const char* nom;
  Regle regle;
  const char* texte;
};

}  // namespace

// Automation input 5 with its sources; "the first match" is by position,
// the wired entry before the channel of the same position.
TEST(Sources_entrees, TexteDeLaSourceDUneEntree) {
  // In the wired table 32+k assigns an input to k. Analogue inputs sit at offsets 0-7 and on/off
  // inputs from 8, so offset 17 is on/off input 10. Weather channel 13 is UV and 14-15 are the
  // wind thresholds.
  constexpr int k = 5;
  const Cas_source cas[] = {
      {"rien", [](Image&) {}, "Entrée non affectée"},
      {"analogique 3", [](Image& i) { i.o()[2697 + 2] = 32 + k; }, "UC : Entrée analogique 3"},
      {"TOR 10", [](Image& i) { i.o()[2697 + 17] = 32 + k; }, "UC : Entrée TOR 10"},
      {"THR 1", [](Image& i) { i.o()[6849 + 0] = k; }, "Entrée Oregon : THR 1"},
      {"THR 3", [](Image& i) { i.o()[6849 + 2] = k; }, "Entrée Oregon : THR 3"},
      {"THGR-T 1", [](Image& i) { i.o()[6849 + 3] = k; }, "Entrée Oregon : THGR-T 1"},
      {"THGR-T 5", [](Image& i) { i.o()[6849 + 7] = k; }, "Entrée Oregon : THGR-T 5"},
      {"THGR-H 1", [](Image& i) { i.o()[6849 + 8] = k; }, "Entrée Oregon : THGR-H 1"},
      {"THGR-H 5", [](Image& i) { i.o()[6849 + 12] = k; }, "Entrée Oregon : THGR-H 5"},
      {"UV", [](Image& i) { i.o()[6849 + 13] = k; }, "Entrée Oregon : Sonde UV "},
      {"vent 1", [](Image& i) { i.o()[6849 + 14] = k; },
       "Entrée Oregon : Seuil 1 de l'anémomètre "},
      {"vent 2", [](Image& i) { i.o()[6849 + 15] = k; }, "Entrée Oregon : Seuil 2 de l'anémomètre"},
      {"entrée avant canal à la même position",
       [](Image& i) {
         // Channel 4 and wired offset 4 both name k: the wired entry wins at equal position.
         i.o()[6849 + 4] = k;
         i.o()[2697 + 4] = 32 + k;
       },
       "UC : Entrée analogique 5"},
      {"position la plus basse d'abord",
       [](Image& i) {
         // Wired offset 6 against channel 2: the lower position, the channel, wins.
         i.o()[2697 + 6] = 32 + k;
         i.o()[6849 + 2] = k;
       },
       "Entrée Oregon : THR 3"},
      {"le bus remplace l'entrée câblée",
       [](Image& i) {
         // A bus variable for k replaces the wired entry; variable 6 is shown as n°7, counting
         // from 1.
         i.o()[2697] = 32 + k;
         i.Variable_bus(6, 89 + k, 2);
       },
       "Entrée EIB n°7"},
      {"la première variable du bus",
       [](Image& i) {
         // Variables 40 and 95 both name k; the first one, shown as n°41, wins.
         i.Variable_bus(40, 89 + k);
         i.Variable_bus(95, 89 + k);
       },
       "Entrée EIB n°41"},
      {"radio, puis X10 radio",
       [](Image& i) {
         // The radio mark in the input's record outranks the bus variable, and the X10 radio item
         // is appended after it.
         i.Fiche_entree(k)[0] = 0x40;
         i.Variable_bus(0, 89 + k);
         i.Item32(2524, k);
       },
       "Radio Pelso Radio X10"},
      {"X10 seul", [](Image& i) { i.Item32(2516, k); }, " CP X10"},
      {"les deux X10",
       [](Image& i) {
         // Both X10 sets are appended, radio before power line, each preceded by a space.
         i.Item32(2516, k);
         i.Item32(2524, k);
       },
       " Radio X10 CP X10"},
      {"X10 d'une autre entrée", [](Image& i) { i.Item32(2524, k + 1); }, "Entrée non affectée"},
  };
  for (const Cas_source& c : cas) {
    Image i;
    c.regle(i);
    // Texts are compared exactly, including the leading or trailing spaces some of them carry.
    EXPECT_EQ(Texte_source_entree(Classe_entree_aut_tech(*i.c, k)), QString::fromUtf8(c.texte))
        << c.nom;
  }
}

// The automation-inputs page searches the channel first at each position.
TEST(Sources_entrees, PrioriteDuCanalEtBornes) {
  Image i;
  // Channel 4 and wired offset 4 both name input 9, so only the requested priority decides between
  // them.
  i.o()[6849 + 4] = 9;
  i.o()[2697 + 4] = 32 + 9;
  EXPECT_EQ(Source_physique_entree(*i.c, 9, Priorite::Canal_d_abord).genre,
            Source_physique::Oregon);
  EXPECT_EQ(Source_physique_entree(*i.c, 9, Priorite::Entree_d_abord).genre,
            Source_physique::Analogique);
  // Entries 16 and 17 have no channel beside them.
  i.o()[2697 + 16] = 32 + 10;
  // With no channel at position 16, the wired entry is found even when the channel is asked for
  // first.
  EXPECT_EQ(Source_physique_entree(*i.c, 10, Priorite::Canal_d_abord).index, 16);
  // Inputs out of 1-32 have no source; bytes naming them are ignored.
  i.o()[2697] = 32;
  i.o()[6849] = 0;
  EXPECT_FALSE(Classe_entree_aut_tech(*i.c, 0).affectee);
  EXPECT_FALSE(Classe_entree_aut_tech(*i.c, 33).affectee);
  // Variable numbers outside 0-95 have type 0.
  EXPECT_EQ(Type_variable_EIB(*i.c, -1), 0);
  EXPECT_EQ(Type_variable_EIB(*i.c, 96), 0);
  i.Variable_bus(3, 130);
  i.Variable_bus(50, 130);
  // By default the first variable holding the function is returned; Occurrence::Derniere returns
  // the last, and -1 means none holds it.
  EXPECT_EQ(Variable_EIB(*i.c, 130), 3);
  EXPECT_EQ(Variable_EIB(*i.c, 130, Occurrence::Derniere), 50);
  EXPECT_EQ(Variable_EIB(*i.c, 131), -1);
}

namespace {

// haut and bas are the value's high and low bytes. Bit 7 of haut is the threshold flag, checked
// separately, and the other fields give the expected display fields.
struct Cas_affichage {
  const char* nom;
  Regle regle;
  uint8_t haut, bas;
  Affichage_entree::Cas cas;
  bool valeur;
  const char* texte;  // nullptr: kept
  uint32_t fond;
  bool jauge;
  int jauge_max;  // 0: not set
  int position;
};

}  // namespace

TEST(Sources_entrees, AffichageDeLaValeur) {
  constexpr int k = 3;
  // Every setup assigns automation input k. The technical ones also set bit 7 of byte 2 of the
  // input's record.
  const Regle uv = [](Image& i) { i.o()[6849 + 13] = k; };
  // bus(type) builds a setup where variable 0 is on input k with the given type byte.
  const auto bus = [](int type) {
    return Regle([type](Image& i) { i.Variable_bus(0, 89 + k, type); });
  };
  const Regle technique_analogique = [](Image& i) {
    i.o()[2697 + 1] = 32 + k;
    i.Fiche_entree(k)[2] = 0x80;
  };
  const Regle technique_humidite = [](Image& i) {
    i.o()[6849 + 10] = k;
    i.Fiche_entree(k)[2] = 0x80;
  };
  const Regle technique_tor = [](Image& i) {
    i.o()[2697 + 9] = 32 + k;
    i.Fiche_entree(k)[2] = 0x80;
  };
  const Regle analogique = [](Image& i) { i.o()[2697 + 1] = 32 + k; };
  const Regle thr = [](Image& i) { i.o()[6849 + 1] = k; };
  const Regle tor = [](Image& i) { i.o()[2697 + 9] = 32 + k; };
  using A = Affichage_entree;
  const uint32_t B = couleurs::Blanc;
  // UV values 0-25 show as text with a colour per value, while 26 keeps the old text on white. Bus
  // type 5 drops bit 7 of haut, so 0x83,0xFF gives 0x03FF = 1023. Wind counts 0.36 km/h per unit,
  // so 100 shows "36,0" and 10 shows "3,6". The technical analogue value 2,0 gives 0x200 = 512 on
  // a 1023 gauge. Types 3 and 7 show the gauge, while type 2 sets a gauge it keeps hidden.
  const Cas_affichage cas[] = {
      {"non affectée", [](Image&) {}, 0x80, 0, A::Non_affectee, false, nullptr, 0, false, 0, 0},
      {"UV 13", uv, 0, 13, A::Uv, true, "13", 0x00FFFF, false, 0, 0},
      {"UV 25", uv, 0, 25, A::Uv, true, "25", 0x001BFF, false, 0, 0},
      {"UV 0", uv, 0, 0, A::Uv, true, "0", 0x00FF00, false, 0, 0},
      {"UV 26 garde le texte", uv, 0, 26, A::Uv, true, nullptr, B, false, 0, 0},
      {"bus 0-255", bus(2), 0, 200, A::Bus, true, "200", B, false, 100, 200},
      {"bus 0-100 % en jauge", bus(3), 0, 60, A::Bus, false, "60", B, true, 100, 60},
      {"bus 16 bits", bus(5), 0x83, 0xFF, A::Bus, true, "1023", B, false, 100, 1023},
      {"bus température", bus(6), 1, 0x62, A::Bus, true, "+0,0 °", B, false, 100, 354},
      {"bus lux en jauge", bus(7), 0, 30, A::Bus, false, "30", B, true, 100, 30},
      {"bus vent", bus(8), 0, 100, A::Vent, true, "36,0 km/h", B, false, 0, 0},
      {"bus un bit", bus(1), 0, 1, A::Autre, false, nullptr, B, false, 0, 0},
      {"anémomètre", [](Image& i) { i.o()[6849 + 15] = k; }, 0, 10, A::Vent, true, "3,6 km/h", B,
       false, 0, 0},
      {"technique analogique", technique_analogique, 2, 0, A::Echelle_technique, false, nullptr, B,
       true, 1023, 512},
      {"technique humidité", technique_humidite, 0, 150, A::Echelle_technique, false, nullptr, B,
       true, 100, 150},
      {"technique TOR", technique_tor, 0, 1, A::Echelle_technique, false, nullptr, B, false, 0, 0},
      {"température analogique", analogique, 1, 0x62, A::Autre, true, "+0,0 °", B, false, 0, 0},
      {"température Oregon", thr, 2, 0x1C, A::Autre, true, "+18,6 °", B, false, 0, 0},
      {"TOR", tor, 0, 1, A::Autre, false, nullptr, B, false, 0, 0},
  };
  for (const Cas_affichage& c : cas) {
    Image i;
    c.regle(i);
    const Affichage_entree a = Affiche_entree(Classe_entree_aut_tech(*i.c, k), c.haut, c.bas);
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(a.cas, c.cas);
    // seuil follows bit 7 of haut in every case, even for the unassigned input given 0x80.
    EXPECT_EQ(a.seuil, (c.haut & 0x80) != 0);
    EXPECT_EQ(a.valeur_visible, c.valeur);
    EXPECT_EQ(a.texte_change, c.texte != nullptr);
    if (c.texte) EXPECT_EQ(a.texte, QString::fromUtf8(c.texte));
    // Only an unassigned input leaves the background unchanged.
    EXPECT_EQ(a.fond_change, c.cas != A::Non_affectee);
    if (a.fond_change) EXPECT_EQ(a.fond, c.fond);
    EXPECT_EQ(a.jauge_visible, c.jauge);
    // jauge_reglee means a maximum and position were written, so those two are compared only then.
    EXPECT_EQ(a.jauge_reglee, c.jauge_max != 0);
    if (c.jauge_max) {
      EXPECT_EQ(a.jauge_max, c.jauge_max);
      EXPECT_EQ(a.jauge_position, c.position);
    }
  }
}

namespace {

struct Cas_boucle {
  const char* nom;
  Regle regle;
  bool existe;
  const char* source;
};

}  // namespace

TEST(Sources_entrees, SourceDUneBoucle) {
  // Here a plain n in the wired table, not 32+n, assigns that input to loop n.
  constexpr int n = 7;
  const Cas_boucle cas[] = {
      {"non affectée", [](Image&) {}, false, ""},
      {"TOR 10", [](Image& i) { i.o()[2697 + 17] = n; }, true, "UC : Entrée TOR 10"},
      {"analogique 2", [](Image& i) { i.o()[2697 + 1] = n; }, true, "UC : Entrée analogique 2"},
      {"radio tenue par l'entrée 3",
       [](Image& i) {
         // With the radio mark, wired input 3 shows the radio text, while wired input 1 (offset 0)
         // shows the wired text instead.
         i.Fiche_boucle(n)[0] = 0x40;
         i.o()[2697 + 2] = n;
       },
       true, "Détecteur radio"},
      {"radio tenue par l'entrée 1",
       [](Image& i) {
         i.Fiche_boucle(n)[0] = 0x40;
         i.o()[2697] = n;
       },
       true, "UC : Entrée analogique 1"},
      {"radio seule", [](Image& i) { i.Fiche_boucle(n)[0] = 0x40; }, true, "Détecteur radio"},
      {"bit du bus seul", [](Image& i) { i.Item32(11720, n); }, true, ""},
      {"bit du bus : les entrées ne sont pas lues",
       [](Image& i) {
         // The bus bit at 11720 makes the loop exist with an empty source, and the wired table is
         // then not read.
         i.Item32(11720, n);
         i.o()[2697 + 3] = n;
       },
       true, ""},
      {"variables du bus : la dernière gagne",
       [](Image& i) {
         // The last variable naming the loop wins: variable 9, shown as n°10.
         i.Variable_bus(4, 121 + n);
         i.Variable_bus(9, 121 + n);
       },
       true, "UC : Entrée EIB n°10"},
      {"une entrée câblée passe après le bus",
       [](Image& i) {
         // A wired entry is read after the bus variable and replaces it; offset 12 is on/off input
         // 5.
         i.Variable_bus(4, 121 + n);
         i.o()[2697 + 12] = n;
       },
       true, "UC : Entrée TOR 5"},
      {"autoprotection seule sur le bus", [](Image& i) { i.Variable_bus(4, 153 + n); }, false, ""},
  };
  for (const Cas_boucle& c : cas) {
    Image i;
    c.regle(i);
    const Classe_boucle b = Classe_boucle_surveillance(*i.c, n);
    EXPECT_EQ(b.existe, c.existe) << c.nom;
    EXPECT_EQ(b.source, QString::fromUtf8(c.source)) << c.nom;
  }
  Image i;
  i.Fiche_boucle(1)[0] = 0x0C;  // group 12 does not exist
  EXPECT_EQ(Classe_boucle_surveillance(*i.c, 1).groupe, 0);
  i.Fiche_boucle(32)[0] = 0x08;
  // Groups 1-8 are kept as written, so 8 stays 8.
  EXPECT_EQ(Classe_boucle_surveillance(*i.c, 32).groupe, 8);
  // Loop 33 lies past the 32 records and does not exist.
  EXPECT_FALSE(Classe_boucle_surveillance(*i.c, 33).existe);
}

namespace {

struct Cas_vue {
  const char* nom;
  // The low nibble is the group. Without radio or a bus tamper, the tamper picture shows only when
  // both 0x10 and 0x20 are set (0x30), and 0x40 marks radio.
  uint8_t octet0;  // Fiche_boucle byte 0
  bool ap_bus;
  Etat_boucle etat;
  const char* generale;      // group column
  const char* ap_generale;   // tamper picture
  const char* surveillance;  // state picture
  const char* ap_surveillance;
};

}  // namespace

// One tamper decision, two families of pictures.
TEST(Sources_entrees, ImagesDUneBoucle) {
  // Etat_boucle is brace-filled in order, and the rows read its four flags as loop open, ejected,
  // tamper open and tamper short-circuit. A short shows AP_CC in both columns unless the loop is
  // also open and ejected. A tamper on the bus ignores the short flag.
  const Cas_vue cas[] = {
      {"fermée, sans AP",
       0x02,
       false,
       {},
       "IMG_BC_OFF",
       "IMG_BC_NON",
       "IMG_BC_SURV_OFF",
       "IMG_BC_SURV_NON"},
      {"ouverte",
       0x02,
       false,
       {true},
       "IMG_BC_ON",
       "IMG_BC_NON",
       "IMG_BC_SURV_ON",
       "IMG_BC_SURV_NON"},
      {"éjectée ouverte",
       0x02,
       false,
       {true, true},
       "IMG_BC_EJECT_ON",
       "IMG_BC_NON",
       "IMG_BC_SURV_EJECT_ON",
       "IMG_BC_SURV_NON"},
      {"AP validée sans double équilibrage",
       0x12,
       false,
       {false, false, true},
       "IMG_BC_OFF",
       "IMG_BC_NON",
       "IMG_BC_SURV_OFF",
       "IMG_BC_SURV_NON"},
      {"AP non validée",
       0x22,
       false,
       {false, false, true},
       "IMG_BC_OFF",
       "IMG_BC_NON",
       "IMG_BC_SURV_OFF",
       "IMG_BC_SURV_NON"},
      {"AP ouverte",
       0x32,
       false,
       {false, false, true},
       "IMG_BC_OFF",
       "IMG_BC_ON",
       "IMG_BC_SURV_OFF",
       "IMG_BC_SURV_ON"},
      {"AP ouverte, éjectée",
       0x32,
       false,
       {false, true, true},
       "IMG_BC_EJECT_OFF",
       "IMG_BC_EJECT_ON",
       "IMG_BC_SURV_EJECT_OFF",
       "IMG_BC_SURV_EJECT_ON"},
      {"AP fermée, radio",
       0x52,
       false,
       {},
       "IMG_BC_OFF",
       "IMG_BC_OFF",
       "IMG_BC_SURV_OFF",
       "IMG_BC_SURV_OFF"},
      {"AP en court-circuit",
       0x32,
       false,
       {false, false, false, true},
       "IMG_BC_AP_CC",
       "IMG_BC_AP_CC",
       "IMG_BC_SURV_AP_CC",
       "IMG_BC_SURV_AP_CC"},
      {"AP en court-circuit, éjectée",
       0x32,
       false,
       {true, true, false, true},
       "IMG_BC_EJECT_ON",
       "IMG_BC_EJECT_ON",
       "IMG_BC_SURV_EJECT_ON",
       "IMG_BC_SURV_EJECT_ON"},
      {"AP en court-circuit sans groupe",
       0x30,
       false,
       {false, true, false, true},
       nullptr,
       "IMG_BC_AP_CC",
       "IMG_BC_SURV_NON",
       "IMG_BC_SURV_AP_CC"},
      {"AP sur le bus : pas de court-circuit",
       0x12,
       true,
       {false, false, false, true},
       "IMG_BC_OFF",
       "IMG_BC_OFF",
       "IMG_BC_SURV_OFF",
       "IMG_BC_SURV_OFF"},
      {"AP sur le bus ouverte",
       0x12,
       true,
       {false, false, true, true},
       "IMG_BC_OFF",
       "IMG_BC_ON",
       "IMG_BC_SURV_OFF",
       "IMG_BC_SURV_ON"},
  };
  constexpr int n = 4;
  for (const Cas_vue& c : cas) {
    Image i;
    i.Fiche_boucle(n)[0] = c.octet0;
    // Wired offset 10 gives the loop a source unless the radio bit is set, so the loop exists in
    // every row; ap_bus adds a tamper variable for it.
    if (!(c.octet0 & 0x40)) i.o()[2697 + 10] = n;
    if (c.ap_bus) i.Variable_bus(2, 153 + n);
    const Classe_boucle b = Classe_boucle_surveillance(*i.c, n);
    const Vue_boucle v = Vue_de_boucle(b, c.etat);
    SCOPED_TRACE(c.nom);
    // The group is the low nibble of byte 0.
    EXPECT_EQ(b.groupe, c.octet0 & 0x0F);
    // The general picture is skipped for the groupless row, whose state picture shows NON.
    if (c.generale) EXPECT_STREQ(Image_generale(v.etat), c.generale);
    EXPECT_STREQ(Image_generale(v.autoprotection), c.ap_generale);
    EXPECT_STREQ(Image_surveillance(v.etat), c.surveillance);
    EXPECT_STREQ(Image_surveillance(v.autoprotection), c.ap_surveillance);
  }
  // A loop that does not exist shows nothing, whatever the block says.
  Image i;
  // With no source written, the group and tamper bits of 0x33 do not make the loop exist.
  i.Fiche_boucle(n)[0] = 0x33;
  const Vue_boucle v = Vue_de_boucle(Classe_boucle_surveillance(*i.c, n), {true, true, true, true});
  EXPECT_EQ(v.etat, Image_boucle::Non);
  EXPECT_EQ(v.autoprotection, Image_boucle::Non);
}
