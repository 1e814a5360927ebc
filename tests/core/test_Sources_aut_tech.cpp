/*
 * Checks how the source of an automation input is found among several raw configuration tables:
 * wired inputs, weather channels, bus variables, per-input radio records and X10 item sets.
 * Sources_entree_aut gathers every entry naming one input into a Sources_aut_tech, and
 * Source_affichee picks the single source shown from it. Each case resets the configuration and
 * writes only its own bytes, addressed by the offsets below in the bytes returned by
 * Octets_config.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/Config_centrale.h"
#include "core/Sources_aut_tech.h"

namespace {

uint8_t& Octet(int offset) { return Octets_config()[offset]; }

// One byte per wired input: 32+n assigns it to automation input n, while n alone names loop n.
// Analogue inputs are positions 0-7 and on/off inputs start at 8.
constexpr int Affect_entrees = 2697;
// One byte per weather channel: a value n assigns the channel to input n.
constexpr int Affect_oregon = 6849;
// One function byte per bus variable, 89+n for input n. The type bytes follow 96 bytes later, at
// Types_EIB.
constexpr int Fonctions_EIB = 10715;
constexpr int Types_EIB = 10811;
// Record of input n, 18 bytes each; 0xC0 in its first byte makes input n a radio source in these
// cases.
int Fiche(int n) { return 2827 + 18 * (n - 1); }

// index is the 0-based position in its own table, or -1 for no source and for radio. type_eib is
// the chosen variable's type byte, and 0 otherwise.
struct Cas_source {
  const char* nom;
  int entree;
  std::function<void(int n)> prepare;
  Genre_source genre;
  int index;
  uint8_t type_eib = 0;
};

const Cas_source Cas_sources[] = {
    {"aucune", 4, [](int) {}, Genre_source::Aucune, -1},
    {"analogique 3", 4, [](int n) { Octet(Affect_entrees + 2) = uint8_t(32 + n); },
     Genre_source::Analogique, 2},
    {"tout ou rien 10", 32, [](int n) { Octet(Affect_entrees + 17) = uint8_t(32 + n); },
     Genre_source::Tout_ou_rien, 9},
    {"canal 16", 1, [](int n) { Octet(Affect_oregon + 15) = uint8_t(n); }, Genre_source::Meteo, 15},
    {"à égalité de position, le canal d'abord", 7,
     [](int n) {
       // Same position 5 in both tables: the channel wins.
       Octet(Affect_entrees + 5) = uint8_t(32 + n);
       Octet(Affect_oregon + 5) = uint8_t(n);
     },
     Genre_source::Meteo, 5},
    {"l'entrée filaire placée avant le canal", 7,
     [](int n) {
       // Wired position 4 is below channel position 5, so the lowest position wins whatever its
       // table.
       Octet(Affect_entrees + 4) = uint8_t(32 + n);
       Octet(Affect_oregon + 5) = uint8_t(n);
     },
     Genre_source::Analogique, 4},
    {"tout ou rien 1 avant le canal 10", 7,
     [](int n) {
       // On/off input 1 is wired position 8, below channel 9.
       Octet(Affect_entrees + 8) = uint8_t(32 + n);
       Octet(Affect_oregon + 9) = uint8_t(n);
     },
     Genre_source::Tout_ou_rien, 0},
    {"l'EIB l'emporte sur le filaire", 9,
     [](int n) {
       // A bus variable is preferred to any wired input.
       Octet(Affect_entrees + 0) = uint8_t(32 + n);
       Octet(Fonctions_EIB + 40) = uint8_t(89 + n);
       Octet(Types_EIB + 40) = 6;
     },
     Genre_source::EIB, 40, 6},
    {"la première variable EIB", 32,
     [](int n) {
       // Of two variables for the same input, the lower-numbered one, 12, is shown.
       Octet(Fonctions_EIB + 95) = uint8_t(89 + n);
       Octet(Fonctions_EIB + 12) = uint8_t(89 + n);
       Octet(Types_EIB + 12) = 200;
     },
     Genre_source::EIB, 12, 200},
    {"le détecteur radio avant tout", 2,
     [](int n) {
       // The radio record outranks the bus variable and the channel; its index stays -1.
       Octet(Fiche(n)) = 0xC0;
       Octet(Fonctions_EIB) = uint8_t(89 + n);
       Octet(Affect_oregon) = uint8_t(n);
     },
     Genre_source::Radio, -1},
    {"les codes d'une autre entrée ne comptent pas", 5,
     [](int n) {
       Octet(Affect_entrees) = uint8_t(n);  // loop n, not input n
       // The other codes here belong to other kinds (32+n in the channel table, 121+n on the bus),
       // and the radio mark sits on input n+1's record.
       Octet(Affect_oregon) = uint8_t(32 + n);
       Octet(Fonctions_EIB) = uint8_t(121 + n);
       Octet(Fiche(n + 1)) = 0x40;
     },
     Genre_source::Aucune, -1},
};

}  // namespace

TEST(Sources_aut_tech, SourceAffichee) {
  for (const Cas_source& c : Cas_sources) {
    SCOPED_TRACE(c.nom);
    // Reset on each round so earlier cases leave no bytes behind.
    Reinitialise_config_centrale();
    c.prepare(c.entree);
    const Source_aut_tech s = Source_affichee(Sources_entree_aut(c.entree));
    EXPECT_EQ(s.genre, c.genre);
    EXPECT_EQ(s.index, c.index);
    EXPECT_EQ(s.type_eib, c.type_eib);
  }
}

TEST(Sources_aut_tech, ToutesLesSourcesSontRelevees) {
  Reinitialise_config_centrale();
  const int n = 3;
  // entrees gets bit p for each wired position p naming the input, and canaux bit c for each
  // channel. In the X10 sets, item 3 is bit 2 of the fourth byte and item 32 is bit 7 of the
  // first.
  Octet(Affect_entrees + 1) = 32 + n;
  Octet(Affect_entrees + 10) = 32 + n;  // on/off input 3
  Octet(Affect_oregon + 13) = n;
  Octet(2516 + 3) = 0x04;  // power-line X10, item 3
  Octet(2524) = 0x80;      // radio X10, item 32 only
  const Sources_aut_tech s = Sources_entree_aut(n);
  EXPECT_EQ(s.entrees, (1u << 1) | (1u << 10));
  EXPECT_EQ(s.canaux, 1u << 13);
  EXPECT_EQ(s.variable_eib, -1);
  EXPECT_TRUE(s.x10_cpl);
  EXPECT_FALSE(s.x10_radio);
  EXPECT_TRUE(Sources_entree_aut(32).x10_radio);
  // Out of range: nothing, no read outside the records.
  const Sources_aut_tech rien = Sources_entree_aut(33);
  EXPECT_EQ(rien.entrees, 0u);
  EXPECT_EQ(rien.variable_eib, -1);
  // Input 0 is out of range too and reports no X10 source.
  EXPECT_FALSE(Sources_entree_aut(0).x10_cpl);
}

// Channels 0-2 are thermometers 1-3, 3-7 thermo-hygrometers 1-5 and 8-12 hygrometers 1-5. Channel
// 13 is UV and 14-15 are the two anemometer thresholds. The number counts from the first channel
// of each kind, so channel 9 is hygrometer 2.
TEST(Sources_aut_tech, CapteursDesCanauxMeteo) {
  struct {
    int canal;
    Capteur_meteo capteur;
    int numero;
  } const cas[] = {{0, Capteur_meteo::Thermometre, 1},   {2, Capteur_meteo::Thermometre, 3},
                   {3, Capteur_meteo::Thermo_hygro, 1},  {7, Capteur_meteo::Thermo_hygro, 5},
                   {8, Capteur_meteo::Hygrometre, 1},    {9, Capteur_meteo::Hygrometre, 2},
                   {12, Capteur_meteo::Hygrometre, 5},   {13, Capteur_meteo::UV, 1},
                   {14, Capteur_meteo::Anemometre_1, 1}, {15, Capteur_meteo::Anemometre_2, 1}};
  for (const auto& c : cas) {
    EXPECT_EQ(Capteur_du_canal(c.canal), c.capteur) << c.canal;
    EXPECT_EQ(Numero_capteur(c.canal), c.numero) << c.canal;
  }
}
