// The rules of the automation inputs page without its window: which source
// it shows, and how it reads the counter values typed.
#include <gtest/gtest.h>

#include <functional>

#include "core/Config_centrale.h"
#include "install_alarm/Regles_aut_tech.h"

namespace {

// Returns a reference into the shared config bytes, so cases can write them directly before
// calling the rule.
uint8_t& Octet(int offset) { return Octets_config()[offset]; }

constexpr int Affect_entrees = 2697;
constexpr int Affect_oregon = 6849;
constexpr int Fonctions_EIB = 10715;
constexpr int Types_EIB = 10811;
// Records are 18 bytes long and 1-based: Fiche(1) = 2827 and Fiche(2) = 2845.
int Fiche(int n) { return 2827 + 18 * (n - 1); }

struct Cas_source {
  const char* nom;
  int entree;
  std::function<void(int n)> prepare;
  Genre_source genre;
  int index;
  int type_eib = 0;
};

// For input n, a wired code is 32+n, a weather-channel code is n and an EIB function is 89+n.
// Wired offsets +0 to +7 give Analogique with the same index, and +8 onward give Tout_ou_rien at
// offset-8: +17 gives 9.
const Cas_source Cas_sources[] = {
    {"aucune", 4, [](int) {}, Genre_source::Aucune, -1},
    {"analogique 3", 4, [](int n) { Octet(Affect_entrees + 2) = uint8_t(32 + n); },
     Genre_source::Analogique, 2},
    {"tout ou rien 10", 32, [](int n) { Octet(Affect_entrees + 17) = uint8_t(32 + n); },
     Genre_source::Tout_ou_rien, 9},
    {"canal 16", 1, [](int n) { Octet(Affect_oregon + 15) = uint8_t(n); }, Genre_source::Meteo, 15},
    {"à égalité de position, le canal d'abord", 7,
     [](int n) {
       // Both sources sit at position 5; the weather channel is the one expected.
       Octet(Affect_entrees + 5) = uint8_t(32 + n);
       Octet(Affect_oregon + 5) = uint8_t(n);
     },
     Genre_source::Meteo, 5},
    {"l'entrée filaire placée avant le canal", 7,
     [](int n) {
       // The wired input at position 4 comes before the channel at 5, so Analogique index 4 is
       // expected.
       Octet(Affect_entrees + 4) = uint8_t(32 + n);
       Octet(Affect_oregon + 5) = uint8_t(n);
     },
     Genre_source::Analogique, 4},
    {"tout ou rien 1 avant le canal 10", 7,
     [](int n) {
       // Wired offset 8 maps to Tout_ou_rien index 0 and wins over channel index 9.
       Octet(Affect_entrees + 8) = uint8_t(32 + n);
       Octet(Affect_oregon + 9) = uint8_t(n);
     },
     Genre_source::Tout_ou_rien, 0},
    {"l'EIB l'emporte sur le filaire", 9,
     [](int n) {
       Octet(Affect_entrees + 0) = uint8_t(32 + n);
       Octet(Fonctions_EIB + 40) = uint8_t(89 + n);
       Octet(Types_EIB + 40) = 6;
     },
     Genre_source::EIB, 40, 6},
    {"la première variable EIB", 32,
     [](int n) {
       // Input 32 appears at EIB slots 95 and 12. Slot 12 is expected, with its type 200 read from
       // Types_EIB+12.
       Octet(Fonctions_EIB + 95) = uint8_t(89 + n);
       Octet(Fonctions_EIB + 12) = uint8_t(89 + n);
       Octet(Types_EIB + 12) = 200;
     },
     Genre_source::EIB, 12, 200},
    {"le détecteur radio avant tout", 2,
     [](int n) {
       // A 0xC0 record for input 2 is expected to win over the EIB and channel codes also stored
       // at position 0.
       Octet(Fiche(n)) = 0xC0;
       Octet(Fonctions_EIB) = uint8_t(89 + n);
       Octet(Affect_oregon) = uint8_t(n);
     },
     Genre_source::Radio, -1},
    {"les codes d'une autre entrée ne comptent pas", 5,
     [](int n) {
       Octet(Affect_entrees) = uint8_t(n);  // loop n, not input n
       Octet(Affect_oregon) = uint8_t(32 + n);
       // Each code here matches another input's form: 32+n is a wired code in the channel table,
       // 121+n is EIB input n+32, and Fiche(n+1) belongs to input n+1.
       Octet(Fonctions_EIB) = uint8_t(121 + n);
       Octet(Fiche(n + 1)) = 0x40;
     },
     Genre_source::Aucune, -1},
};

}  // namespace

TEST(Regles_aut_tech, SourceAffichee) {
  for (const Cas_source& c : Cas_sources) {
    SCOPED_TRACE(c.nom);
    // Resets the config before each case, so one case's bytes cannot affect the next.
    Reinitialise_config_centrale();
    c.prepare(c.entree);
    const Source_aut_tech s = Source_affichee(Config_centrale, c.entree);
    EXPECT_EQ(s.genre, c.genre);
    EXPECT_EQ(s.index, c.index);
    EXPECT_EQ(s.type_eib, c.type_eib);
  }
}

TEST(Regles_aut_tech, IndexTapes) {
  struct {
    const char* texte;
    uint32_t action;                 // the action index stored
    std::optional<uint32_t> reelle;  // a new current value, if any
  } const cas[] = {
      {"100000", 100000, 100000},
      {"", 0, 0},
      {"abc", 0, std::nullopt},
      {"12a", 0, std::nullopt},
      {"-5", 0, std::nullopt},
      {"+7", 7, std::nullopt},
      {" 42 ", 42, 42},
      {"16777215", 16777215, 16777215},
      {"16777216", 16777215, std::nullopt},
      {"99999999999999999999999", 16777215, std::nullopt},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Lit_index_action(c.texte), c.action) << c.texte;
    EXPECT_EQ(Lit_index_reel(c.texte), c.reelle) << c.texte;
  }
}
