/*
 * Turns the selected floor-plan object into the text shown in the locked window. Info_texte
 * decodes the point the object is bound to with Point_de. Then, by object type, it builds a title
 * from the configuration's name tables and a state part from the object's Etat bits and Valeur.
 * For a zone's setpoint mode and a loop's auto-protection it asks the live-state blocks directly.
 * The helpers in the unnamed namespace each turn one field into words, and any type whose point is
 * not of the expected kind gives back the two starting texts.
 */
#include "screens/Info_dessins.h"

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Noms_points.h"
#include "link/Blocs_etat.h"
#include "screens/Edition_dessins.h"
#include "screens/Etat_dessins.h"

namespace {

// Converts a UTF-8 literal; every text holding accented letters, such as "Fermée", goes through
// it.
QString S(const char* utf8) { return QString::fromUtf8(utf8); }

// Values are shown with two decimals through Texte_reel.
QString V(float v) { return Texte_reel(v, 2); }

QString Atteint(bool b) { return b ? QStringLiteral("Atteint") : QStringLiteral("Non atteint"); }

// Bit 0 is tested first, so a state with both bits 0 and 1 set reads "Haut atteint".
QString Seuil_haut_bas(uint8_t etat) {
  if (etat & 1) return QStringLiteral("Haut atteint");
  if (etat & 2) return QStringLiteral("Bas atteint");
  return QStringLiteral("Aucun");
}

// Threshold, then the value in the unit of bits 2-4 when bit 1 is set.
QString Etat_entree(const TObjet& o) {
  QString t = S("\n\nEtat : \n - Seuil : ") + Atteint(o.Etat & 1);
  // Bits 2 and up select the unit; with bit 1 clear or a unit above 16 only the threshold line is
  // kept. Example: Etat 0x0B has bit 0 set (threshold reached), bit 1 set and unit 8, so it adds a
  // temperature line in °C.
  const int unite = o.Etat & 0xFC;
  if (!(o.Etat & 2) || unite > 16) return t;
  switch (unite) {
    case 0:
      return t + S("\n - Valeur : ") + V(o.Valeur);
    case 4:
      return t + S("\n - Valeur : ") + V(o.Valeur) + QStringLiteral("%");
    case 8:
      return t + S("\n - Température : ") + V(o.Valeur) + S("°C");
    case 12:
      return t + S("\n - Vitesse : ") + V(o.Valeur) + QStringLiteral("km/h");
    default:
      // Only unit 16 reaches here, since units above 16 returned at the check before the switch.
      return t + S("\n - Direction : ") + V(o.Valeur) + S("°");
  }
}

// The mode comes from the live-state blocks, not from the object. Mode 5 adds the cycle counted
// from 1, so Cycle_zone 0 shows "Cycle 1"; any other mode gives an empty text.
QString Consigne_zone(int z) {
  switch (blocs::Mode_zone(z)) {
    case 1:
      return QStringLiteral("Sous Programmation");
    case 2:
      return QStringLiteral("Absence");
    case 3:
      return S("Présence");
    case 4:
      return QStringLiteral("Confort");
    case 5:
      return QStringLiteral("Cycle ") + QString::number(blocs::Cycle_zone(z) + 1);
    default:
      return {};
  }
}

// Reads the same state byte as Seuil_haut_bas but only bits 2 and up, so the thresholds in bits
// 0-1 never change the regulation shown; any value above 12 gives an empty text.
QString Regulation(uint8_t etat) {
  switch (etat & 0xFC) {
    case 0:
      return QStringLiteral("Hors-Gel");
    case 4:
      return QStringLiteral("Absence");
    case 8:
      return S("Présence");
    case 12:
      return QStringLiteral("Confort");
    default:
      return {};
  }
}

// Only the types listed get a title line; type 15, which also uses it, gets an empty one.
QString Titre_entree(int type) {
  switch (type) {
    case 7:
      return S("Détecteur Gaz\n\n");
    case 8:
      return S("Détecteur Incendie\n\n");
    case 9:
      return S("Détecteur Inondation\n\n");
    case 11:
      return S("Sonde Hygrométrique\n\n");
    case 13:
      return S("Sonde UV\n\n");
    default:
      return {};
  }
}

}  // namespace

// Number and name are read from the universal outputs' name table.
QString Sortie_nommee(int n) {
  return S("Sortie Universelle ") + Numero_nom(n, Config_centrale.Noms_universelles);
}

Texte_info Info_texte(const TObjet* o) {
  // The two starting texts differ only in their line break. They come back unchanged when nothing
  // is selected or when the object's point does not match its type.
  Texte_info r{S("Cliquez sur un objet pour afficher\nses informations"),
               S("Cliquez sur un objet pour afficher ses informations")};
  if (!o) return r;
  const Image_centrale& c = Config_centrale;
  const int t = o->Type_objet;
  const Point_objet p = Point_de(t, o->Logique);
  const int n = p.numero;
  const uint8_t e = o->Etat;
  QString texte;
  QString etat;
  // Each case fills texte with the title and etat with the state; at the end the title alone
  // becomes the information line.
  switch (t) {
    case 1:
    case 2:
    case 3:
      if (p.genre != Genre_point::Groupe) return r;
      texte = S("Groupe ") + Numero_nom(n, c.Noms_groupes);
      etat = S("\n\nEtat : ") + (e & 1 ? S("En Surveillance") : S("Hors Surveillance"));
      break;
    case 5:
    case 6: {
      if (p.genre != Genre_point::Boucle) return r;
      texte = S("Boucle ") + Numero_nom(n, c.Noms_boucles);
      QString ap = S("Court-circuit");
      // "Ouverte" when the live blocks mark the loop open. Otherwise "Non" when no short circuit
      // is flagged or the loop's bit n-1 is set in the EIB loop bits, and "Court-circuit" in the
      // remaining case.
      if (blocs::Boucle_ap_ouverte(n))
        ap = S("Ouverte");
      else if (!blocs::Boucle_ap_cc(n) || Test_bit32(n - 1, c.Boucles_EIB))
        ap = S("Non");
      etat = S("\n\nEtat : \n - ") + (e & 1 ? S("Ouverte") : S("Fermée")) +
             S("\n - Auto-Protection : ") + ap + S("\n - Ejectée : ") +
             (e & 2 ? S("Oui") : S("Non"));
      break;
    }
    case 13:
      // Its text names no input: the information line keeps its start.
      r.texte = Titre_entree(t) + Etat_entree(*o);
      return r;
    case 7:
    case 8:
    case 9:
    case 11:
    case 15:
      // The text is the title, then the input's name, then threshold and value; the name alone is
      // the information line. Type 15 has no title, so its text starts with the name.
      if (p.genre != Genre_point::Entree) return r;
      r.ligne = S("Entrée Aut/Tech ") + Numero_nom(n, c.Noms_aut_tech);
      r.texte = Titre_entree(t) + r.ligne + Etat_entree(*o);
      return r;
    case 10:
      if (p.genre == Genre_point::Entree) {
        texte = S("Entrée Aut/Tech ") + Numero_nom(n, c.Noms_aut_tech);
        etat = S("\n\nEtat : \n - Température : ") + V(o->Valeur) + S("°C\n - Seuil : ") +
               Atteint(e & 1);
      } else if (p.genre == Genre_point::Zone) {
        texte = S("Sonde zone ") + Numero_nom(n, c.Noms_zones);
        // A zone probe's Valeur is in tenths, so 215 shows 21.5 °C. Bits 0-1 of the state give the
        // threshold and bits 2 and up the regulation.
        etat = S("\n\nEtat : \n - Température : ") + V(o->Valeur / 10) + S("°C\n - Seuil : ") +
               Seuil_haut_bas(e) + S("\n - Régulation : ") + Regulation(e) + S("\n - Consigne : ") +
               Consigne_zone(n);
      } else if (o->Logique >= 9 && !(o->Logique & 0x80)) {  // 9 and up: the outdoor probe
        texte = S("Sonde Extérieure");
        etat = S("\n\nEtat : \n - Température : ") + V(o->Valeur / 10) + S("°C\n - Seuil : ") +
               Seuil_haut_bas(e);
      } else {
        return r;
      }
      break;
    case 12:
      texte = S("Anémomètre/Girouette");
      // Direction is the state byte doubled, so 45 shows 90°. Speed is Valeur times 0.36, so 100
      // shows 36 km/h.
      etat = S("\n\nEtat : \n - Direction : ") + QString::number(e * 2) + S("°\n - Vitesse : ") +
             V(o->Valeur * 0.36f) + QStringLiteral("km/h");
      break;
    case 14:
      texte = S("Cellule Crépusculaire");
      etat = S("\n\nEtat : \n - Obscurité : ") + V(o->Valeur) + S("%\n - Seuil 1 : ") +
             Atteint(e & 1) + S("\n - Seuil 2 : ") + Atteint(e & 2);
      break;
    case 16:
      if (p.genre != Genre_point::Scenario) return r;
      texte = S("Scénario ") + Numero_nom(n, c.Noms_scenarios);
      etat = S("\n\nEtat : ") + (e & 1 ? S("ON") : S("OFF"));
      break;
    case 17:
    case 18:
    case 24:
      if (p.genre != Genre_point::Sortie) return r;
      texte = (t == 17   ? S("Prise\n\n")
               : t == 18 ? S("Eclairage\n\n")
                         : QString()) +
              Sortie_nommee(n);
      etat = S("\n\nEtat : ") + (e & 1 ? S("ON") : S("OFF"));
      break;
    case 19:
    case 20:
      texte = t == 19 ? S("Chauffage ") : S("Climatisation ");
      if (p.genre == Genre_point::Zone)
        texte += S("zone ") + Numero_nom(n, c.Noms_zones);
      else if (p.genre == Genre_point::Sortie)
        texte += S("\n") + Sortie_nommee(n);
      else
        return r;
      // Bit 0 gives ON or OFF; bit 1 (load-shed) and bit 2 (anti-waste) each add one more line
      // when set.
      etat = S("\n\nEtat : ") + (e & 1 ? S("\n- ON") : S("\n- OFF")) +
             (e & 2 ? S("\n- Délesté") : QString()) + (e & 4 ? S("\n- Anti-gaspi") : QString());
      break;
    case 21:
      texte = S("Cumulus ");
      if (p.genre == Genre_point::Cumulus)
        texte += Numero_nom(n, c.Noms_cumulus);
      else if (p.genre == Genre_point::Sortie)
        texte += S("\n") + Sortie_nommee(n);
      else
        return r;
      // Bit 2 (derogated) also counts as ON, so a state of 4 reads ON followed by "Dérogé".
      etat = S("\n\nEtat : ") + (e & 5 ? S("\n- ON") : S("\n- OFF")) +
             (e & 4 ? S("\n- Dérogé") : QString()) + (e & 2 ? S("\n- Délesté") : QString());
      break;
    case 22: {
      if (p.genre != Genre_point::Sortie) return r;
      // The output's configured kind: 2 shows "X10 / KNX", any other shows the number (kind-1)/2,
      // so kind 5 shows n°2 and kind 0 shows n°0.
      const int genre = c.Type_universelles[n - 1];
      texte =
          S("Persienne ") +
          (genre == 2 ? S("X10 / KNX") : S("n°") + QString::number(genre ? (genre - 1) >> 1 : 0)) +
          S("\n") + Sortie_nommee(n);
      etat = S("\n\nEtat : ") + (e & 1 ? S("Ouverte") : S("Fermée"));
      break;
    }
    case 23:
      texte = S("Gâche ");
      if (p.genre == Genre_point::Gache)
        texte += Numero_nom(n, c.Noms_groupes);
      else if (p.genre == Genre_point::Sortie)
        texte += S("\n") + Sortie_nommee(n);
      else
        return r;
      etat = S("\n\nEtat : ") + (e & 1 ? S("Ouverte") : S("Fermée"));
      break;
    case 31:
      // A camera has no state part, so the whole text and the line are both the title with its
      // address.
      if (p.genre != Genre_point::Camera) return r;
      texte = S("Caméra n°") + QString::number(n) + QStringLiteral(" [") + Adresse_camera(n) +
              QStringLiteral("]");
      break;
    default:
      return r;
  }
  // The information line is the title alone, without the state.
  return {texte + etat, texte};
}
