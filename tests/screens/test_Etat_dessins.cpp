// Live state, information text and orders of the floor-plan objects,
// computed from blocks built by meaning and checked against raw offsets.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <cstring>
#include <vector>

#include "core/Config_centrale.h"
#include "link/Commandes.h"
#include "link/Etat_liaison.h"
#include "screens/Commandes_dessins.h"
#include "screens/Etat_dessins.h"
#include "screens/Info_dessins.h"
#include "support/Blocs_vivants.h"

namespace {

// These tests drive the floor-plan object functions against a zeroed Config_centrale image and
// live blocks fed in through Recoit: Etat_objet and Etat_objets, Info_texte, Genre_valeur,
// Prepare_menu_objet, and the Ordre_* and Commande_clic_objet calls. Small helpers build a TObjet
// from type, Logique and state, write names and single bytes into the configuration at fixed byte
// offsets, and reach the pending-commands mailbox in Etat_liaison. State and text results depend
// on the last block received, so each test calls Recoit before it reads them. Tests that place
// orders first set the link to Exploitation. The last test fills everything with seeded random
// data, runs every call on every type and Logique, and compares Etat_liaison byte for byte with
// its earlier snapshot.
TObjet Objet(int type, int logique, int etat = 0) {
  TObjet o;
  o.Type_objet = uint8_t(type);
  o.Logique = uint8_t(logique);
  o.Etat = uint8_t(etat);
  return o;
}

// Etat_objet runs on a fresh object whose Etat starts at 0, and only the state it computes is
// returned; any Valeur it sets is dropped.
uint8_t Etat_de(int type, int logique) {
  TObjet o = Objet(type, logique);
  Etat_objet(o);
  return o.Etat;
}

// Names sit in fixed 13-byte slots numbered from 1, so slot n starts at offset + 13*(n-1); for
// example, zone 2 under Noms_zones starts at 8321 + 13 = 8334. The slot is zeroed first so that a
// shorter name leaves nothing behind, and nom with its terminating zero has to fit in those 13
// bytes.
void Nomme(int offset, int n, const char* nom) {
  std::memset(reinterpret_cast<uint8_t*>(&Config_centrale) + offset + 13 * (n - 1), 0, 13);
  std::strcpy(reinterpret_cast<char*>(&Config_centrale) + offset + 13 * (n - 1), nom);
}
// Byte offsets into Config_centrale where each name table begins, meaning slot 1 for Nomme.
constexpr int Noms_boucles = 6865, Noms_aut_tech = 7281, Noms_universelles = 7697,
              Noms_zones = 8321, Noms_groupes = 8425;
// Byte offsets of per-item tables, indexed by item number minus one, so Type_universelles + 4 is
// output 5.
constexpr int Affect_entrees = 2697, Aut_tech = 2827, Type_universelles = 3585,
              X10_entrees_cpl = 2516, Affect_oregon = 6849;

// Returns a reference, so a test can assign or OR bits into a single configuration byte in place.
uint8_t& Octet(int offset) { return reinterpret_cast<uint8_t*>(&Config_centrale)[offset]; }

// The mailbox the order functions fill, which the tests read back field by field.
Commandes_t& Boite() { return Etat_liaison.Commandes_en_attente; }

// An empty configuration: no factory assignment or name gets in the way.
struct Etat_dessins : testing::Test {
  // Zeroing before every test also serves Info_dessins and Commandes_dessins, which share this
  // fixture through the aliases below.
  void SetUp() override { std::memset(&Config_centrale, 0, sizeof Config_centrale); }
};
using Info_dessins = Etat_dessins;
using Commandes_dessins = Etat_dessins;

}  // namespace

TEST_F(Etat_dessins, BouclesZonesSortiesEtCellule) {
  Recoit(Bloc_vivant(4)
             .Item(bloc4::Ouvertes, 4, 3)
             .Item(bloc4::Ap_ouvertes, 4, 3)
             .Item(bloc4::Ejectees, 4, 4)
             .Item(bloc4::Ap_cc, 4, 6)
             .Item(bloc4::Groupes, 1, 2)
             .Item(bloc4::Gaches, 1, 8));
  // Zone 2: regulation bits 01 and high threshold; the outside byte's
  // season bits 3-2 are set later.
  Recoit(Bloc_vivant(1).Mot(bloc1::Zone(2), 554, 0x50).Mot(bloc1::Exterieur, 300, 0x80));
  // Outputs 1 and 48 get states 3 and 2; types 17, 18 and the output-bound door below read these.
  Recoit(Bloc_vivant(5).Sortie(1, 3).Sortie(48, 2));
  EXPECT_EQ(Etat_de(5, 3), 5);  // open, tamper open
  EXPECT_EQ(Etat_de(6, 4), 2);  // bypassed, closed
  EXPECT_EQ(Etat_de(5, 6), 4);  // tamper short-circuit...
  Octet(11720 + 3) |= 0x20;     // ...not counted on a loop received from the bus
  EXPECT_EQ(Etat_de(5, 6), 0);
  EXPECT_EQ(Etat_de(1, 2), 1);
  EXPECT_EQ(Etat_de(2, 1), 0);
  EXPECT_EQ(Etat_de(23, 8), 1);
  EXPECT_EQ(Etat_de(17, 1), 3);
  EXPECT_EQ(Etat_de(18, 48), 2);
  EXPECT_EQ(Etat_de(24, 47), 0);
  // The high bit of Logique switches the door to output mode, and the low bits, 48, pick the
  // output whose state 2 it copies.
  EXPECT_EQ(Etat_de(23, 0x80 + 48), 2);  // a door on an output takes its state
  EXPECT_EQ(Etat_de(14, 0), 1);
  TObjet z = Objet(10, 2);
  Etat_objet(z);
  EXPECT_EQ(z.Etat, 5);
  // The zone value is the raw word minus 354: 554 - 354 = 200. The outdoor probe below follows the
  // same rule.
  EXPECT_FLOAT_EQ(z.Valeur, 200);
  // Only the outside byte changes, from 0x80 to 0x0C; the zone word and flags are sent again
  // unchanged.
  Recoit(Bloc_vivant(1).Mot(bloc1::Zone(2), 554, 0x50).Mot(bloc1::Exterieur, 300, 0x0C));
  EXPECT_EQ(Etat_de(10, 2), 1);  // frost-free: no regulation
  TObjet ext = Objet(10, 9);
  Etat_objet(ext);
  // Logique 9 is the outdoor probe, and its value comes from the same subtraction: 300 - 354 =
  // -54.
  EXPECT_FLOAT_EQ(ext.Valeur, 300 - 354);
}

TEST_F(Etat_dessins, ZoneHuitAvecLaVanneEtChauffageSelonLaSaison) {
  Octet(offsetof(Image_centrale, Regulation_vanne)) |= 0x80;
  // Zone 8: output on, anti-waste; zone 8 shed.
  Recoit(Bloc_vivant(1).Mot(bloc1::Zone(8), 100, 0x0C).Item(bloc1::Zones_delestees, 1, 8));
  TObjet z = Objet(10, 8);
  Etat_objet(z);
  // With the high bit of Regulation_vanne set, zone 8 comes out 440 higher than the plain rule:
  // 100 + 440 - 354 = 186.
  EXPECT_FLOAT_EQ(z.Valeur, 100 + 440 - 354);
  EXPECT_EQ(Etat_de(19, 8), 7);
  EXPECT_EQ(Etat_de(20, 8), 0);
  // Outside byte 0x08 selects summer, and types 19 and 20 swap roles: type 19 drops from 7 to 0
  // while type 20 rises from 0 to 5.
  Recoit(Bloc_vivant(1).Mot(bloc1::Zone(8), 100, 0x0C).Mot(bloc1::Exterieur, 0, 0x08));
  EXPECT_EQ(Etat_de(19, 8), 0);  // summer
  EXPECT_EQ(Etat_de(20, 8), 5);
  // The byte carries two bits per water heater, starting from the top, so heaters 1 to 4 get codes
  // 11, 10, 01 and 00. Heater 1 has code 3 and shows state 4; heater 4 has code 0 and shows state
  // 0.
  Recoit(Bloc_vivant(1).Octet(bloc1::Cumulus, 0b11100100));
  EXPECT_EQ(Etat_de(21, 1), 4);  // 3: on by derogation
  EXPECT_EQ(Etat_de(21, 2), 2);
  EXPECT_EQ(Etat_de(21, 3), 1);
  EXPECT_EQ(Etat_de(21, 4), 0);
}

TEST_F(Etat_dessins, ScenarioPrisParLePremierObjet) {
  Recoit(Bloc_vivant(4).Octet(bloc4::Scenario, 7));
  Modele_dessins m;
  m.En_tetes[1].Pos_x = 1;
  m.Table_objets[1][16] = {Objet(16, 7), Objet(16, 7)};
  // Of two objects for the same scenario 7, only the first takes state 1.
  Etat_objets(m, 1, 16);
  EXPECT_EQ(m.Table_objets[1][16][0].Etat, 1);
  EXPECT_EQ(m.Table_objets[1][16][1].Etat, 0);
  // The scenario byte in Bloc_etat_4 is cleared once it has been taken, so the second pass finds
  // no scenario and resets the first object to 0.
  EXPECT_EQ(Etat_liaison.Bloc_etat_4[1], 0);
  Etat_objets(m, 1, 16);
  EXPECT_EQ(m.Table_objets[1][16][0].Etat, 0);
}

TEST_F(Etat_dessins, ShapesBringTheShownArmingInLine) {
  Recoit(Bloc_vivant(4).Octet(bloc4::Groupes, 0x81));
  Boite().Groupes_en_surv = 0x02;
  Modele_dessins m;
  Etat_objets(m, 1, 1);
  EXPECT_EQ(Boite().Groupes_en_surv, 0x02);  // no shape: nothing brought in line
  m.Table_objets[1][2] = {Objet(2, 0)};
  Etat_objets(m, 1, 2);
  // Once a type-2 object is on screen 1, the received groups byte 0x81 overwrites the 0x02 in the
  // mailbox.
  EXPECT_EQ(Boite().Groupes_en_surv, 0x81);
}

TEST_F(Etat_dessins, ShuttersOnEveryScreen) {
  Octet(Type_universelles + 4) = 3;  // output 5 raises
  Octet(Type_universelles + 5) = 4;  // output 6 lowers
  Octet(Type_universelles + 9) = 2;  // output 10 X10/KNX
  Modele_dessins m;
  // Screens 3 and 29 both hold shutters, and a single Etat_objets call updates both.
  m.Table_objets[3][22] = {Objet(22, 5, 9), Objet(22, 10)};
  m.Table_objets[29][22] = {Objet(22, 5, 9)};
  Recoit(Bloc_vivant(5).Sortie(10, 3));
  Etat_objets(m, 1, 22);
  EXPECT_EQ(m.Table_objets[3][22][0].Etat, 9);  // neither moved: kept
  // Output 10 is typed 2, so its shutter shows that output's own state, 3, directly instead of a
  // raise/lower result.
  EXPECT_EQ(m.Table_objets[3][22][1].Etat, 3);
  Recoit(Bloc_vivant(5).Sortie(5, 1));
  Etat_objets(m, 1, 22);
  // Only output 5 (raise) is on, giving state 1; with output 6 (lower) also on, the next pass
  // gives 0.
  EXPECT_EQ(m.Table_objets[3][22][0].Etat, 1);
  EXPECT_EQ(m.Table_objets[29][22][0].Etat, 1);
  Recoit(Bloc_vivant(5).Sortie(5, 1).Sortie(6, 1));
  Etat_objets(m, 1, 22);
  EXPECT_EQ(m.Table_objets[3][22][0].Etat, 0);
}

TEST_F(Etat_dessins, GenreDeValeurDesEntrees) {
  // Input 5 on analog entry 3 with the technical scale: a percentage.
  Octet(Affect_entrees + 2) = 32 + 5;
  Octet(Aut_tech + 18 * 4 + 2) = 0x80;
  Recoit(Bloc_vivant(2).Mot(2 * 4, 1023, 0x80));
  TObjet o = Objet(7, 5);
  Etat_objet(o);
  EXPECT_EQ(o.Etat, 7);
  // The raw reading 1023 on that entry shows as 100 percent.
  EXPECT_FLOAT_EQ(o.Valeur, 100);
  Octet(X10_entrees_cpl + 3) = 0x10;  // validated by X10: no value shown
  Etat_objet(o);
  EXPECT_EQ(o.Etat, 1);

  struct Cas {
    const char* quoi;
    int canal;   // radio weather channel (index) feeding input 9, -1 none
    int entree;  // Affect_entrees entry, -1 none
    uint8_t mesure;
    int genre;
    float valeur;
  } cas[] = {
      {"canal de temperature", 7, -1, 0, genre_valeur::Degres, (600 - 354) / 10.0f},
      {"canal d'humidite", 8, -1, 0, genre_valeur::Pourcent, 600},
      {"canal UV", 13, -1, 0, genre_valeur::Nombre, 600},
      {"canal de vent", 15, -1, 0, genre_valeur::Vitesse, 600},
      {"entree TOR", -1, 8, 0, genre_valeur::Aucune, 600},
      {"entree analogique de temperature", -1, 0, 0, genre_valeur::Degres, 24.6f},
      {"detecteur radio", -1, 0, 0x40, genre_valeur::Aucune, 0},
      {"rien", -1, -1, 0, genre_valeur::Aucune, 600},
  };
  for (const Cas& c : cas) {
    // Both tables are cleared for every case, so only that case's channel or entry points at input
    // 9.
    std::memset(&Octet(Affect_oregon), 0, 16);
    std::memset(&Octet(Affect_entrees), 0, 18);
    if (c.canal >= 0) Octet(Affect_oregon + c.canal) = 9;
    if (c.entree >= 0) Octet(Affect_entrees + c.entree) = 32 + 9;
    // Byte 0 of input 9's record (18*8) holds the measure code; in the radio detector case, 0x40
    // gives no kind and a value of 0.
    Octet(Aut_tech + 18 * 8) = c.mesure;
    // With raw value 600, a temperature source gives (600 - 354)/10 = 24.6 degrees. Every other
    // kind keeps 600, except the radio detector case.
    const Valeur_entree v = Genre_valeur(9, 600);
    EXPECT_EQ(v.genre, c.genre) << c.quoi;
    EXPECT_FLOAT_EQ(v.valeur, c.valeur) << c.quoi;
  }
  // The UV probe object takes the threshold of the input of channel 14; a
  // probe code there is no input.
  Recoit(Bloc_vivant(2).Mot(2 * 4, 10, 0x80));
  std::memset(&Octet(Affect_oregon), 0, 16);
  Octet(Affect_oregon + 13) = 5;
  EXPECT_EQ(Etat_de(13, 0), 3);
  Octet(Affect_oregon + 13) = 37;
  EXPECT_EQ(Etat_de(13, 0), 2);
}

TEST_F(Info_dessins, TextesDesObjets) {
  Nomme(Noms_aut_tech, 3, "Cuisine");
  Nomme(Noms_zones, 2, "Salon");
  Nomme(Noms_groupes, 2, "Garage");
  Nomme(Noms_boucles, 4, "Porte");
  Nomme(Noms_universelles, 7, "Lampe");
  // The fire detector in state 11, carrying Valeur 21.5, prints a temperature line; the same
  // object in state 21 prints only the threshold.
  TObjet feu = Objet(8, 3, 11);
  feu.Valeur = 21.5f;
  // Zone 2's state byte drives the regulation and setpoint lines of the zone 2 text.
  Recoit(Bloc_vivant(1).Octet(bloc1::Etat_zone(2), 0x15));
  Recoit(Bloc_vivant(4).Item(bloc4::Ap_cc, 4, 4));
  struct Cas {
    TObjet o;
    const char* texte;
    const char* ligne;
  } cas[] = {
      {feu,
       "Détecteur Incendie\n\nEntrée Aut/Tech n°3 [Cuisine]\n\nEtat : \n - Seuil : Atteint\n - "
       "Température : 21.50°C",
       "Entrée Aut/Tech n°3 [Cuisine]"},
      {Objet(8, 3, 21),
       "Détecteur Incendie\n\nEntrée Aut/Tech n°3 [Cuisine]\n\nEtat : \n - Seuil : Atteint",
       nullptr},
      {Objet(10, 2, 5),
       "Sonde zone n°2 [Salon]\n\nEtat : \n - Température : 0.00°C\n - Seuil : Haut atteint\n - "
       "Régulation : Absence\n - Consigne : Cycle 3",
       "Sonde zone n°2 [Salon]"},
      {Objet(23, 2, 1), "Gâche n°2 [Garage]\n\nEtat : Ouverte", "Gâche n°2 [Garage]"},
      {Objet(5, 4, 3),
       "Boucle n°4 [Porte]\n\nEtat : \n - Ouverte\n - Auto-Protection : Court-circuit\n - Ejectée "
       ": Oui",
       nullptr},
      {Objet(17, 7, 1), "Prise\n\nSortie Universelle n°7 [Lampe]\n\nEtat : ON",
       "Prise\n\nSortie Universelle n°7 [Lampe]"},
      {Objet(21, 0x87, 4), "Cumulus \nSortie Universelle n°7 [Lampe]\n\nEtat : \n- ON\n- Dérogé",
       nullptr},
      {Objet(13, 0, 3), "Sonde UV\n\n\n\nEtat : \n - Seuil : Atteint\n - Valeur : 0.00",
       "Cliquez sur un objet pour afficher ses informations"},
      // Probe codes from 9 up, past the zones, are the outdoor probe.
      {Objet(10, 9, 1),
       "Sonde Extérieure\n\nEtat : \n - Température : 0.00°C\n - Seuil : Haut atteint",
       "Sonde Extérieure"},
      {Objet(10, 10, 2),
       "Sonde Extérieure\n\nEtat : \n - Température : 0.00°C\n - Seuil : Bas atteint",
       "Sonde Extérieure"},
      {Objet(10, 127, 0), "Sonde Extérieure\n\nEtat : \n - Température : 0.00°C\n - Seuil : Aucun",
       "Sonde Extérieure"},
  };
  for (const Cas& c : cas) {
    const Texte_info t = Info_texte(&c.o);
    EXPECT_EQ(t.texte, QString::fromUtf8(c.texte)) << c.texte;
    // The short line is checked only for cases that give one; nullptr skips it.
    if (c.ligne) {
      EXPECT_EQ(t.ligne, QString::fromUtf8(c.ligne)) << c.texte;
    }
  }
  const QString depart = QString::fromUtf8("Cliquez sur un objet pour afficher\nses informations");
  EXPECT_EQ(Info_texte(nullptr).texte, depart);
  // These objects all get the starting text: zero Logique on a group, shutter or zone, camera 7,
  // and loop 33.
  for (const TObjet& o : {Objet(1, 0), Objet(22, 0), Objet(10, 0), Objet(31, 7), Objet(5, 33)})
    EXPECT_EQ(Info_texte(&o).texte, depart) << int(o.Type_objet) << " " << int(o.Logique);
}

TEST_F(Commandes_dessins, OrdresDansLaBoite) {
  // Orders are placed only in Exploitation; the next test shows them refused under Aucune.
  Etat_liaison.Action_liaison = Action_liaison_t::Exploitation;
  Octet(Type_universelles + 4) = 3;
  Octet(Type_universelles + 5) = 4;
  // "Auto ON" on outputs 7 and 8: byte 20 of the output orders.
  EXPECT_TRUE(Ordre_sortie_objet(Objet(17, 7), 2));
  EXPECT_TRUE(Ordre_sortie_objet(Objet(18, 8), 2));
  EXPECT_EQ(Boite().Ordres_sorties[20], 0x22);
  EXPECT_EQ(Etat_liaison.Requete_en_attente, Requete_sorties);
  // Shutter on output 5 lowered: Auto ON to its partner, output 6.
  EXPECT_TRUE(Ordre_persienne(Objet(22, 5), 1));
  EXPECT_EQ(Boite().Ordres_sorties[21], 0x20);
  EXPECT_TRUE(Ordre_persienne(Objet(22, 5), 2));
  EXPECT_EQ(Boite().Ordres_sorties[21], 0x22);
  EXPECT_TRUE(Ordre_chauffage(Objet(10, 2), 131));  // Cycle 4
  // Zone n's derogation lands in Derogations_zones[n-1]: zone 2 at index 1, zone 3 at index 2.
  EXPECT_EQ(Boite().Derogations_zones[1], 0x1D);
  EXPECT_TRUE(Ordre_chauffage(Objet(10, 3), 4));  // Confort
  EXPECT_EQ(Boite().Derogations_zones[2], 0x84);
  EXPECT_TRUE(Ordre_saison(1));
  EXPECT_TRUE(Ordre_saison(2));
  // The second season order replaces the first, and it sets bit 1 of Ordres_postes.
  EXPECT_EQ(Boite().Saison_choisie, 2);
  EXPECT_EQ(Etat_liaison.Ordres_postes & 2, 2);
  EXPECT_TRUE(Ordre_groupe(Objet(3, 4)));
  EXPECT_TRUE(Ordre_gache(Objet(23, 2)));
  EXPECT_TRUE(Ordre_cumulus(Objet(21, 2, 4)));  // forced: the forcing ends
  EXPECT_TRUE(Ordre_cumulus(Objet(21, 3)));
  // Group 4 sets bit 3 (0x08), and strike 2 sets bit 1 (0x02).
  EXPECT_EQ(Boite().Groupes_bascule, 0x08);
  EXPECT_EQ(Boite().Gaches_ouvrir, 0x02);
  EXPECT_EQ(Boite().Derogation_ecs, 0x24);
  // The left click: a lamp on goes Auto OFF, a door on an output acts as a
  // socket, a camera opens its view.
  EXPECT_TRUE(Commande_clic_objet(Objet(18, 1, 1)).ordre);
  EXPECT_TRUE(Commande_clic_objet(Objet(23, 0x80 + 2, 0)).ordre);
  // Two outputs share each byte, the odd one in the low nibble and the even one in the high, with
  // pairs counting down: outputs 1-2 in byte 23, 5-6 in byte 21, 7-8 in byte 20. Here 0x21 is Auto
  // OFF (1) for the lamp on output 1 and Auto ON (2) for the door on output 2.
  EXPECT_EQ(Boite().Ordres_sorties[23], 0x21);
  EXPECT_EQ(Commande_clic_objet(Objet(31, 4)).camera, 4);
  // Camera 7 opens no view, which matches its lack of information text.
  EXPECT_EQ(Commande_clic_objet(Objet(31, 7)).camera, 0);
  // Request bits accumulate: output orders and command orders are both pending.
  EXPECT_EQ(Etat_liaison.Requete_en_attente, Requete_sorties | Requete_commandes);
}

TEST_F(Commandes_dessins, RienSansPointHorsLiaisonOuSousGarde) {
  Etat_liaison.Action_liaison = Action_liaison_t::Exploitation;
  EXPECT_FALSE(Commande_clic_objet(Objet(17, 0)).ordre);  // socket bound to nothing
  EXPECT_FALSE(Commande_clic_objet(Objet(23, 0)).ordre);  // door without strike
  EXPECT_FALSE(Ordre_persienne(Objet(22, 7), 1));         // no lowering partner
  // Guard bits block scenario and heating orders even in Exploitation, and nothing gets requested.
  Etat_liaison.Garde_affichage = Garde_scenario | Garde_derogations;
  EXPECT_FALSE(Ordre_scenario(Objet(16, 3)));
  EXPECT_FALSE(Ordre_chauffage(Objet(10, 1), 2));
  EXPECT_EQ(Etat_liaison.Requete_en_attente, 0);
  Etat_liaison.Garde_affichage = 0;
  Etat_liaison.Action_liaison = Action_liaison_t::Aucune;
  EXPECT_FALSE(Ordre_groupe(Objet(1, 1)));
  EXPECT_FALSE(Ordre_saison(1));
  Commandes_t vide{};
  // A byte-for-byte compare against a value-initialized Commandes_t shows that none of the refused
  // calls wrote to the mailbox.
  EXPECT_EQ(std::memcmp(&Boite(), &vide, sizeof vide), 0);
}

TEST_F(Commandes_dessins, MenusPreparesSelonLEtat) {
  Nomme(Noms_groupes, 3, "Atelier");
  // Outside byte 0x04 is the one behind saison 1 in the heating menu below.
  Recoit(Bloc_vivant(1).Octet(bloc1::Etat_zone(2), 0x15).Mot(bloc1::Exterieur, 0, 0x04));
  Octet(Type_universelles + 4) = 3;
  Menu_prepare m = Prepare_menu_objet(Objet(1, 3, 1));
  EXPECT_EQ(m.menu, Menu_objet::Groupe);
  EXPECT_EQ(m.legende, QString::fromUtf8("Groupe n°3 [Atelier]"));
  EXPECT_EQ(m.etat, 1);
  m = Prepare_menu_objet(Objet(10, 2));
  EXPECT_EQ(m.menu, Menu_objet::Chauffage);
  EXPECT_EQ(m.etat, 5);
  EXPECT_EQ(m.cycle, 3);
  EXPECT_EQ(m.saison, 1);
  m = Prepare_menu_objet(Objet(22, 5, 1));
  // The brackets stay empty because output 5 was never named.
  EXPECT_EQ(m.legende, QString::fromUtf8("Persienne n°1(Sortie Universelle n°5 [])"));
  EXPECT_EQ(Prepare_menu_objet(Objet(21, 0x83, 2)).legende,
            QString::fromUtf8("Cumulus - Sortie Universelle n°3 []"));
  for (const TObjet& o : {Objet(1, 0), Objet(10, 9), Objet(22, 0), Objet(23, 0), Objet(19, 1),
                          Objet(16, 49), Objet(31, 1)})
    EXPECT_EQ(Prepare_menu_objet(o).menu, Menu_objet::Aucun) << int(o.Type_objet);
}

// Every Logique on every type, with random blocks and configuration: no
// crash, and nothing written outside the mailbox and its request bytes (the
// scenario in progress may be taken).
TEST_F(Commandes_dessins, ToutesLesLogiquesSurTousLesTypes) {
  // The fixed seed makes the random configuration and blocks the same on every run.
  QRandomGenerator g(29);
  for (int tour = 0; tour < 2; ++tour) {
    auto* image = reinterpret_cast<uint32_t*>(&Config_centrale);
    // The whole configuration image is filled in 4-byte words, including every table the offsets
    // above point into.
    for (size_t i = 0; i < sizeof Config_centrale / 4; ++i) image[i] = g.generate();
    for (int b = 1; b <= 5; ++b) {
      Bloc_vivant bloc(b);
      for (int i = 0; i < int(bloc.octets().size()); ++i) bloc.Octet(i, uint8_t(g.bounded(256)));
      Recoit(bloc);
    }
    Etat_liaison.Action_liaison = Action_liaison_t::Exploitation;
    const auto* octets = reinterpret_cast<const uint8_t*>(&Etat_liaison);
    // Snapshot of the whole link state, taken before any call.
    std::vector<uint8_t> avant(octets, octets + sizeof Etat_liaison);
    for (int type = 0; type <= 32; ++type)
      for (int l = 0; l < 256; ++l) {
        TObjet o = Objet(type, l, g.bounded(256));
        Etat_objet(o);
        Info_texte(&o);
        Prepare_menu_objet(o);
        Commande_clic_objet(o);
        Ordre_groupe(o);
        Ordre_gache(o);
        Ordre_scenario(o);
        Ordre_cumulus(o);
        for (int v = 0; v <= 5; ++v) {
          Ordre_sortie_objet(o, v);
          Ordre_persienne(o, v);
        }
        for (int tag : {0, 1, 4, 5, 127, 128, 135, 136}) Ordre_chauffage(o, tag);
      }
    // What may change: the mailbox, its request bytes, the scenario taken.
    const std::pair<size_t, size_t> libres[] = {
        {offsetof(Etat_liaison_t, Commandes_en_attente), sizeof(Commandes_t)},
        {offsetof(Etat_liaison_t, Requete_en_attente), 1},
        {offsetof(Etat_liaison_t, Ordres_postes), 1},
        {offsetof(Etat_liaison_t, Ordres_differes), 1},
        {offsetof(Etat_liaison_t, Bloc_etat_4) + 1, 1}};
    // The allowed bytes are copied from the current state into the snapshot, so the compare
    // ignores them. Bloc_etat_4 byte 1 is the scenario byte seen cleared in
    // ScenarioPrisParLePremierObjet.
    for (const auto& [debut, taille] : libres) std::memcpy(&avant[debut], octets + debut, taille);
    // The round number in the message shows which of the two random fills failed.
    EXPECT_EQ(std::memcmp(avant.data(), octets, avant.size()), 0) << tour;
  }
}
