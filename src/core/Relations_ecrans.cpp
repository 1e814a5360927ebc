/*
 * Describes the icons that can be placed on a screen and ties each one to codes of the central
 * unit. A static table gives each icon's tag, kind and image names; lookups by tag, kind or first
 * image name scan it in order. For a kind, Lignes_relation lists the choices as text and code.
 * Lie_relation turns a chosen code into an input and output pair or a refusal text, checking
 * universal outputs against their shutter pairing. Nom_relation and Texte_icone name stored codes
 * back, reading Config_centrale's names at each call.
 */
#include "core/Relations_ecrans.h"

#include "core/Config_centrale.h"
#include "core/Noms_points.h"
#include "core/Sorties_universelles.h"

using namespace relations;

namespace {

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

// Libelle_borne gives an empty name when n is beyond the table, but the brackets are kept:
// "Scénario 3 []".
template <std::size_t N>
QString Numero_nom(const char* genre, int n, const uint8_t (&table)[N]) {
  return S(genre) + QString::number(n) + QStringLiteral(" [") + Libelle_borne(table, n) +
         QLatin1Char(']');
}

// Universal output n is output code n of Nom_sortie, so only 1-48 gives a universal name; the call
// also overwrites Nom_point.
QString Universelle(int n) { return Nom_sortie(n); }

QString Fin_persienne() { return S(" (cf : Ecran Universelles du Menu d'installation)."); }

}  // namespace

const std::vector<Icone_bibliotheque>& Bibliotheque_icones() {
  using G = Genre_icone;
  // Built once, on the first call. Tags run 1-10 and 13-16, and each entry's count equals the
  // number of image names listed after it.
  static const std::vector<Icone_bibliotheque> t = {
      {1,
       "PERS_OFF",
       "Persienne",
       G::Persienne,
       3,
       {"IMG_PP_PERSIENNE_OFF", "IMG_PP_PERSIENNE_ON", "IMG_PP_PERSIENNE_OFF"}},
      {2,
       "LAMPE_OFF",
       "Point d'éclairage",
       G::Lampe,
       3,
       {"IMG_PP_LAMPE_OFF", "IMG_PP_LAMPE_ON", "IMG_PP_LAMPE_OFF"}},
      {3,
       "BC_OFF",
       "Boucle de surveillance",
       G::Boucle,
       6,
       {"IMG_PP_BC_OFF", "IMG_PP_BC_EJECT_ON", "IMG_PP_BC_ON", "IMG_PP_BC_EJECT_OFF",
        "IMG_PP_BC_NON", "IMG_PP_BC_CC"}},
      {4,
       "GACHE_OFF",
       "Gâche des zones de surveillance",
       G::Gache,
       2,
       {"IMG_PP_GACHE_OFF", "IMG_PP_GACHE_ON"}},
      {5, "ECS_OFF", "Cumulus", G::Cumulus, 2, {"IMG_PP_ECS_OFF", "IMG_PP_ECS_ON"}},
      {6,
       "PRISE_OFF",
       "Interrupteur",
       G::Interrupteur,
       3,
       {"IMG_PP_OFF", "IMG_PP_ON", "IMG_PP_OFF"}},
      {7,
       "GR_EN",
       "Etat des zones de surveillance ",
       G::Groupe,
       4,
       {"IMG_PP_GRP_EN_SURV", "IMG_PP_GRP_HORS_SURV", "IMG_PP_GRP_EN_SURV_BIS",
        "IMG_PP_GRP_HORS_SURV_BIS"}},
      {8,
       "LED_INV",
       "Témoin état entrée automatismes/techniques",
       G::Entree,
       3,
       {"IMG_PP_LED_INV", "IMG_PP_LED_ON", "IMG_PP_LED_OFF"}},
      {9,
       "ETAT_COMF",
       "Température des zones",
       G::Zone,
       5,
       {"IMG_PP_THERM_CONF", "IMG_PP_THERM_HG", "IMG_PP_THERM_ABS", "IMG_PP_THERM_PRE",
        "IMG_PP_THERM_ANTI_GASPI"}},
      {10,
       "SOLEIL1",
       "Cellule crépusculaire",
       G::Cellule,
       3,
       {"IMG_CELLULE", "IMG_CELLULE_S1", "IMG_CELLULE_S2"}},
      {13, "Scenario", "Scénario", G::Scenario, 2, {"IMG_PP_SCENAR_ON", "IMG_PP_SCENAR_OFF"}},
      {14, "therm11", "Température extérieure", G::Exterieur, 1, {"IMG_PP_THERM_11"}},
      {15, "UV", "Taux d'Ultra Violet", G::Uv, 2, {"IMG_PP_UV_0", "IMG_PP_UV_25"}},
      {16,
       "Gir",
       "Direction/Vitesse du vent",
       G::Anemometre,
       2,
       {"IMG_PP_ANEMO_N", "IMG_PP_ANEMO_S"}},
  };
  return t;
}

// Returned pointers point into the static table and stay valid. Tags 11, 12 or any unknown tag
// give null.
const Icone_bibliotheque* Icone_de_tag(int tag) {
  for (const Icone_bibliotheque& i : Bibliotheque_icones())
    if (i.tag == tag) return &i;
  return nullptr;
}

// Each kind appears once in the table, so the first match is the only one; Aucun gives null.
const Icone_bibliotheque* Icone_de_genre(Genre_icone g) {
  for (const Icone_bibliotheque& i : Bibliotheque_icones())
    if (i.genre == g) return &i;
  return nullptr;
}

// Matches only an entry's first image name, exactly. "IMG_PP_LAMPE_ON", for example, gives Aucun.
Genre_icone Genre_de_nom(const QString& nom) {
  for (const Icone_bibliotheque& i : Bibliotheque_icones())
    if (nom == QLatin1String(i.images[0])) return i.genre;
  return Genre_icone::Aucun;
}

// For these kinds, Lie_relation puts the chosen code on the output side.
bool Icone_cote_sortie(Genre_icone g) {
  switch (g) {
    case Genre_icone::Lampe:
    case Genre_icone::Persienne:
    case Genre_icone::Interrupteur:
    case Genre_icone::Cumulus:
    case Genre_icone::Gache:
      return true;
    default:
      return false;
  }
}

bool Relation_d_office(Genre_icone g) {
  return g == Genre_icone::Cellule || g == Genre_icone::Exterieur || g == Genre_icone::Uv ||
         g == Genre_icone::Anemometre;
}

std::vector<Ligne_relation> Lignes_relation(Genre_icone g) {
  const Image_centrale& c = Config_centrale;
  std::vector<Ligne_relation> l;
  // Entry n of a series gets code premier + n - 1 and text texte(n). For Boucle, entry 5 gets code
  // Premiere_boucle + 4 but the name of input code 5.
  auto serie = [&l](int premier, int nombre, auto texte) {
    for (int n = 1; n <= nombre; ++n) l.push_back({texte(n), premier + n - 1});
  };
  switch (g) {
    case Genre_icone::Persienne:
    case Genre_icone::Lampe:
    case Genre_icone::Interrupteur:
      serie(Premiere_universelle, 48, Universelle);
      break;
    case Genre_icone::Boucle:
      serie(Premiere_boucle, 32, [](int n) { return Nom_entree(n); });
      break;
    case Genre_icone::Gache:
      serie(Premiere_gache, 8, [](int n) { return Nom_sortie(Premiere_gache + n - 1); });
      break;
    case Genre_icone::Cumulus:
      serie(Premier_cumulus, 4, [](int n) { return Nom_sortie(Premier_cumulus + n - 1); });
      break;
    case Genre_icone::Groupe:
      serie(Premier_groupe, 8,
            [&c](int n) { return Numero_nom("Groupe de Surveillance ", n, c.Noms_groupes); });
      break;
    case Genre_icone::Entree:
      serie(Premiere_entree, 32, [](int n) { return Nom_entree(Premiere_entree + n - 1); });
      break;
    case Genre_icone::Zone:
      serie(Premiere_zone, 8,
            [&c](int n) { return Numero_nom("Zone chauffage/climatisation ", n, c.Noms_zones); });
      break;
    case Genre_icone::Scenario:
      serie(Premier_scenario, 48,
            [&c](int n) { return Numero_nom("Scénario ", n, c.Noms_scenarios); });
      break;
    case Genre_icone::Cellule:
      l.push_back({S("Cellule Crépusculaire"), Cellule});
      break;
    case Genre_icone::Exterieur:
      l.push_back({S("Sonde Température Extérieure"), Exterieur});
      break;
    case Genre_icone::Uv:
      l.push_back({S("Sonde Ultra-Violet"), Uv});
      break;
    case Genre_icone::Anemometre:
      l.push_back({S("Anémometre"), Anemometre});
      break;
    case Genre_icone::Aucun:
      break;
  }
  return l;
}

// Non-output kinds take the code as input unchanged. For outputs, d is Type_sortie of universal
// output n, or -1 outside the universal range; d of 3 or more marks an output tied to a shutter,
// and an odd d is the montee side.
Liaison_icone Lie_relation(Genre_icone g, int code) {
  Liaison_icone r;
  if (!Icone_cote_sortie(g)) {
    r.entree = code;
    return r;
  }
  const bool universelle = Code_universelle(code);
  // n is the universal output number, so code Premiere_universelle gives 1.
  const int n = code - (Premiere_universelle - 1);
  const int d = universelle ? Type_sortie(n) : -1;
  if (g == Genre_icone::Persienne && d >= 3) {
    const bool montee = d & 1;
    // The odd side looks up its partner with Partenaire_persienne, the even side with
    // Persienne_haute. A result of 0 means no partner and yields the refusal.
    const int partenaire = montee ? Partenaire_persienne(n) : Persienne_haute(n);
    if (!partenaire) {
      r.refus = S("Impossible : La sortie universelle que vous venez de sélectionner est associée "
                  "à une persienne ") +
                (montee ? S("haute mais n'est liée à aucune persienne basse")
                        : S("basse mais n'est liée à aucune persienne haute")) +
                Fin_persienne();
      return r;
    }
    // The partner number is turned back into a code. Whichever side was picked, the montee code
    // ends up as entree and the other as sortie.
    const int autre = partenaire + Premiere_universelle - 1;
    r.entree = montee ? code : autre;
    r.sortie = montee ? autre : code;
    return r;
  }
  // A lamp or switch cannot use an output tied to a shutter; the strike and cumulus kinds skip
  // this check.
  if ((g == Genre_icone::Lampe || g == Genre_icone::Interrupteur) && d >= 3) {
    r.refus = S("Impossible : La sortie universelle que vous venez de sélectionner est associée à "
                "une persienne") +
              Fin_persienne();
    return r;
  }
  r.sortie = code;
  return r;
}

// Codes 1-100 are plain input or output codes. Higher codes are tested against the screen ranges
// in this order, and an unknown code gives an empty text.
QString Nom_relation(int code, bool cote_sortie) {
  const Image_centrale& c = Config_centrale;
  if (code >= 1 && code <= 100) return cote_sortie ? Nom_sortie(code) : Nom_entree(code);
  if (Dans(code, Premier_groupe, 8))
    return Numero_nom("Groupe de surveillance ", code - Premier_groupe + 1, c.Noms_groupes);
  if (Dans(code, Premiere_zone, 8))
    return Numero_nom("Zone chauffage/climatisation ", code - Premiere_zone + 1, c.Noms_zones);
  if (code == Exterieur) return S("Sonde Température Extérieure ");
  if (code == Cellule) return S("Cellule Crépusculaire ");
  if (Dans(code, Premier_scenario, 48))
    return Numero_nom("Scénario ", code - Premier_scenario + 1, c.Noms_scenarios);
  if (code == Uv) return S("Sonde Ultra-Violet");
  if (code == Anemometre) return S("Anémometre");
  if (Code_universelle(code)) return Universelle(code - Premiere_universelle + 1);
  return {};
}

// A shutter whose two codes are both universal shows both directions. Otherwise the output name
// wins when it is not empty, else the input name is used.
QString Texte_icone(Genre_icone g, int entree, int sortie) {
  if (g == Genre_icone::Persienne && Code_universelle(entree) && Code_universelle(sortie))
    return S("Montée : ") + Nom_sortie(entree - Premiere_universelle + 1) + S(" / Descente : ") +
           Nom_sortie(sortie - Premiere_universelle + 1);
  QString t = Nom_relation(entree, false);
  const QString s = Nom_relation(sortie, true);
  return s.isEmpty() ? t : s;
}
