// Relation codes of the photo screens: binding an icon to its point, the
// shutter pair looked up from the output kinds, and the names of points.
#include <gtest/gtest.h>

#include <cstring>

#include "core/Config_centrale.h"
#include "core/Relations_ecrans.h"
#include "core/Texte_champ.h"

namespace {

// Clears every universal output type, then sets output n (1-based) to kind t, so each case sees
// only its own kinds.
void Types(std::initializer_list<std::pair<int, int>> sorties) {
  std::memset(Config_centrale.Type_universelles, 0, sizeof Config_centrale.Type_universelles);
  for (auto [n, t] : sorties) Config_centrale.Type_universelles[n - 1] = uint8_t(t);
}

}  // namespace

// Codes 193-240 are universal outputs 1-48. By the cases, kinds 3 and 4 pair as one shutter and
// kinds 5 and 6 as another. The kind 3 or 5 side goes to entree and its partner to sortie. The
// partner is the lowest-numbered output of the other kind: code 196 (output 4, kind 6) pairs with
// 194 rather than 195.
TEST(Relations_ecrans, PersiennesLampesEtAutresIcones) {
  using G = Genre_icone;
  const QString sans_haute = QStringLiteral(
      "Impossible : La sortie universelle que vous venez de sélectionner est associée à une "
      "persienne basse mais n'est liée à aucune persienne haute (cf : Ecran Universelles du Menu "
      "d'installation).");
  const QString sans_basse = QStringLiteral(
      "Impossible : La sortie universelle que vous venez de sélectionner est associée à une "
      "persienne haute mais n'est liée à aucune persienne basse (cf : Ecran Universelles du Menu "
      "d'installation).");
  const QString persienne = QStringLiteral(
      "Impossible : La sortie universelle que vous venez de sélectionner est associée à une "
      "persienne (cf : Ecran Universelles du Menu d'installation).");
  // A missing partner gives -1 on both sides plus the matching refusal. A kind 2 output bound as a
  // shutter is treated like a lamp, with output only. A lamp on a shutter output is refused.
  // Groups and the anemometer bind as inputs only; cumulus, strike, lamp and switch bind as
  // outputs only.
  const struct {
    const char* cas;
    std::initializer_list<std::pair<int, int>> types;
    G genre;
    int code;
    int entree, sortie;
    QString refus;
  } cas[] = {
      {"montée 5 de 6", {{5, 3}, {6, 4}}, G::Persienne, 197, 197, 198, {}},
      {"descente 6 de 5", {{5, 3}, {6, 4}}, G::Persienne, 198, 197, 198, {}},
      {"partenaire en sortie 1", {{1, 4}, {9, 3}}, G::Persienne, 201, 201, 193, {}},
      {"première montée du type", {{2, 5}, {3, 5}, {4, 6}}, G::Persienne, 196, 194, 196, {}},
      {"descente sans montée", {{6, 4}}, G::Persienne, 198, -1, -1, sans_haute},
      {"montée sans descente", {{5, 3}}, G::Persienne, 197, -1, -1, sans_basse},
      {"persienne X10 comme une lampe", {{7, 2}}, G::Persienne, 199, -1, 199, {}},
      {"lampe sur persienne", {{5, 3}, {6, 4}}, G::Lampe, 197, -1, -1, persienne},
      {"interrupteur d'éclairage", {{8, 1}}, G::Interrupteur, 200, -1, 200, {}},
      {"sortie 48", {}, G::Lampe, 240, -1, 240, {}},
      {"cumulus", {}, G::Cumulus, 74, -1, 74, {}},
      {"gâche", {}, G::Gache, 91, -1, 91, {}},
      {"groupe", {}, G::Groupe, 103, 103, -1, {}},
      {"anémomètre", {}, G::Anemometre, 191, 191, -1, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    // Types rebuilds the kinds on every round, so a row never sees the kinds of the row before.
    Types(c.types);
    const Liaison_icone l = Lie_relation(c.genre, c.code);
    EXPECT_EQ(l.entree, c.entree);
    EXPECT_EQ(l.sortie, c.sortie);
    EXPECT_EQ(l.refus, c.refus);
  }
  // The reset keeps these output kinds out of later tests.
  Reinitialise_config_centrale();
}

TEST(Relations_ecrans, ListesEtNomsDesPoints) {
  // Group slot 3 starts 13*2 bytes in. Universal slots 1 and 2 provide the labels used in the
  // shutter text below.
  Ecrit_texte(Config_centrale.Noms_groupes + 13 * 2, 13, QStringLiteral("Garage"));
  Ecrit_texte(Config_centrale.Noms_universelles, 13, QStringLiteral("Volet"));
  Ecrit_texte(Config_centrale.Noms_universelles + 13, 13, QStringLiteral("Volet bas"));
  const struct {
    Genre_icone genre;
    size_t lignes;
    int premier, dernier;
  } listes[] = {{Genre_icone::Persienne, 48, 193, 240}, {Genre_icone::Boucle, 32, 1, 32},
                {Genre_icone::Gache, 8, 84, 91},        {Genre_icone::Cumulus, 4, 73, 76},
                {Genre_icone::Groupe, 8, 101, 108},     {Genre_icone::Entree, 32, 33, 64},
                {Genre_icone::Zone, 8, 109, 116},       {Genre_icone::Scenario, 48, 141, 188},
                {Genre_icone::Cellule, 1, 118, 118},    {Genre_icone::Exterieur, 1, 117, 117},
                {Genre_icone::Uv, 1, 190, 190},         {Genre_icone::Anemometre, 1, 191, 191}};
  for (const auto& l : listes) {
    const auto lignes = Lignes_relation(l.genre);
    // Each list is checked for length and for its first and last code. Single-code points such as
    // the outside sensor give one row with that code.
    ASSERT_EQ(lignes.size(), l.lignes);
    EXPECT_EQ(lignes.front().code, l.premier);
    EXPECT_EQ(lignes.back().code, l.dernier);
  }
  // The list row spells "Surveillance" with a capital while Nom_relation gives "surveillance";
  // both are checked exactly as they are.
  EXPECT_EQ(Lignes_relation(Genre_icone::Groupe)[2].texte,
            QStringLiteral("Groupe de Surveillance 3 [Garage]"));

  EXPECT_EQ(Nom_relation(103, false), QStringLiteral("Groupe de surveillance 3 [Garage]"));
  // The outside sensor and dusk cell names end in a space, which the expected texts keep.
  EXPECT_EQ(Nom_relation(117, false), QStringLiteral("Sonde Température Extérieure "));
  EXPECT_EQ(Nom_relation(118, false), QStringLiteral("Cellule Crépusculaire "));
  EXPECT_EQ(Nom_relation(193, true), QStringLiteral("Universelle 1 [Volet]"));
  EXPECT_EQ(Nom_relation(84, true), QStringLiteral("Gâche du groupe 1 []"));
  EXPECT_EQ(Nom_relation(5, false), QStringLiteral("Boucle surv. 5 []"));
  // These codes fall in the gaps between ranges: before scenarios, between scenarios and UV,
  // before the universals and past the last one. All of them give an empty name.
  for (int code : {0, -1, 140, 189, 192, 241}) EXPECT_TRUE(Nom_relation(code, false).isEmpty());
  // A shutter icon text joins the raising and lowering outputs, each with its label from slots 1
  // and 2.
  EXPECT_EQ(
      Texte_icone(Genre_icone::Persienne, 193, 194),
      QStringLiteral("Montée : Universelle 1 [Volet] / Descente : Universelle 2 [Volet bas]"));
  // Output side first, as the hint is written last from it.
  EXPECT_EQ(Texte_icone(Genre_icone::Lampe, -1, 193), QStringLiteral("Universelle 1 [Volet]"));
  Reinitialise_config_centrale();
}
