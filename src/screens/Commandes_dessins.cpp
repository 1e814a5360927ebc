/*
 * Turns a floor-plan object into its live menu and into orders posted to the command mailbox held
 * in Etat_liaison. Each order first maps the object's type and logical number to a supervised
 * point through Point_de. It acts only when that point has the expected kind and Poste_possible
 * allows posting, and some orders also need their guard bit of Garde_affichage clear. An order
 * sets bits or bytes in Commandes_en_attente, then Poste_ordres raises the request that carries
 * them. Prepare_menu_objet only reads the central configuration and the status blocks.
 */
#include "screens/Commandes_dessins.h"

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "link/Blocs_etat.h"
#include "link/Commandes.h"
#include "link/Etat_liaison.h"
#include "screens/Etat_dessins.h"
#include "screens/Info_dessins.h"

namespace {

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

// Every order writes into this single pending-commands block of the link state.
Commandes_t& Boite() { return Etat_liaison.Commandes_en_attente; }

bool Garde(uint8_t bit) { return Etat_liaison.Garde_affichage & bit; }

// The point of `o` when it is of kind `g` and an order may be posted; 0 otherwise.
int Numero(const TObjet& o, Genre_point g) {
  // 0 is also what comes back for an object bound to no point, so callers read 0 as "nothing to
  // do".
  const Point_objet p = Point_de(o.Type_objet, o.Logique);
  return p.genre == g && Poste_possible() ? p.numero : 0;
}

// Writes value v for output n, then raises the outputs request.
bool Poste_sortie(int n, int v) {
  if (n == 0) return false;
  Ecrit_ordre_sortie(n, v);
  return Poste_ordres(Requete_sorties);
}

}  // namespace

// Builds nothing, leaving Aucun, for a type not listed or a point of another kind; a menu is
// prepared even when no order could be posted.
Menu_prepare Prepare_menu_objet(const TObjet& o) {
  const Image_centrale& c = Config_centrale;
  const Point_objet p = Point_de(o.Type_objet, o.Logique);
  const int n = p.numero;
  Menu_prepare m;
  switch (o.Type_objet) {
    case 1:
    case 2:
    case 3:
      if (p.genre == Genre_point::Groupe)
        m = {Menu_objet::Groupe, S("Groupe ") + Numero_nom(n, c.Noms_groupes), o.Etat & 1};
      break;
    case 10:
      if (p.genre == Genre_point::Zone) {
        m = {Menu_objet::Chauffage, S("Zone ") + Numero_nom(n, c.Noms_zones), blocs::Mode_zone(n)};
        // Mode 5 is the cycle derogation; the cycle is stored 0-7, so +1 gives 1-8.
        if (m.etat == 5) m.cycle = blocs::Cycle_zone(n) + 1;
        m.saison = blocs::Saison();
      }
      break;
    case 16:
      if (p.genre == Genre_point::Scenario)
        m = {Menu_objet::Scenario, S("Scénario ") + Numero_nom(n, c.Noms_scenarios), o.Etat & 1};
      break;
    case 17:
    case 18:
    case 24:
      if (p.genre == Genre_point::Sortie) m = {Menu_objet::Sortie, Sortie_nommee(n), o.Etat & 3};
      break;
    case 21:
      if (p.genre == Genre_point::Sortie)
        m = {Menu_objet::Sortie, S("Cumulus - ") + Sortie_nommee(n), o.Etat & 3};
      else if (p.genre == Genre_point::Cumulus)
        m = {Menu_objet::Cumulus, S("Cumulus ") + Numero_nom(n, c.Noms_cumulus), (o.Etat >> 2) & 1};
      break;
    case 22:
      if (p.genre == Genre_point::Sortie) {
        // Type_universelles is indexed from 0 by output n - 1; 2 marks an X10/KNX shutter, and any
        // other nonzero type t gives shutter number (t - 1) >> 1, e.g. 5 gives 2.
        const int genre = c.Type_universelles[n - 1];
        const QString nom = Sortie_nommee(n);
        m = {Menu_objet::Persienne,
             genre == 2 ? S("Persienne X10 / KNX (") + nom + S(")")
                        : S("Persienne n°") + QString::number(genre ? (genre - 1) >> 1 : 0) +
                              S("(") + nom + S(")"),
             o.Etat & 1};
      }
      break;
    case 23:
      if (p.genre == Genre_point::Sortie)
        m = {Menu_objet::Sortie, S("Gâche - ") + Sortie_nommee(n), o.Etat & 3};
      else if (p.genre == Genre_point::Gache)
        m = {Menu_objet::Gache, S("Gâche ") + Numero_nom(n, c.Noms_groupes), o.Etat & 1};
      break;
    default:
      break;
  }
  return m;
}

bool Ordre_groupe(const TObjet& o) {
  const int g = Numero(o, Genre_point::Groupe);
  if (!g) return false;
  // Group g sets bit g - 1, e.g. group 3 sets bit 2.
  Pose_bit8(g - 1, &Boite().Groupes_bascule);
  return Poste_ordres(Requete_commandes);
}

bool Ordre_gache(const TObjet& o) {
  const int k = Numero(o, Genre_point::Gache);
  if (!k) return false;
  Pose_bit8(k - 1, &Boite().Gaches_ouvrir);
  return Poste_ordres(Requete_commandes);
}

bool Ordre_scenario(const TObjet& o) {
  const int n = Numero(o, Genre_point::Scenario);
  // Blocked while the scenario guard bit is set.
  if (!n || Garde(Garde_scenario)) return false;
  Boite().Scenario_lancer = uint8_t(n);
  return Poste_ordres(Requete_commandes);
}

bool Ordre_sortie_objet(const TObjet& o, int v) {
  // v is checked before the point, so an out-of-range value posts nothing.
  if (v < 1 || v > 4) return false;
  return Poste_sortie(Numero(o, Genre_point::Sortie), v);
}

bool Ordre_chauffage(const TObjet& o, int tag) {
  const int z = Numero(o, Genre_point::Zone);
  if (!z || Garde(Garde_derogations)) return false;
  // Derogations set 0x80 | tag, e.g. tag 3 gives 0x83; cycle tags give mode 5 with the cycle in
  // bits 3-5, e.g. tag 130 gives 2 × 8 + 5 = 21.
  uint8_t& d = Boite().Derogations_zones[z - 1];
  if (tag >= 1 && tag <= 4)
    d = uint8_t(0x80 | tag);
  else if (tag >= 128 && tag <= 135)
    d = uint8_t((tag - 128) * 8 + 5);
  else
    return false;
  return Poste_ordres(Requete_commandes);
}

bool Ordre_saison(int saison) {
  if (saison < 1 || saison > 3 || !Poste_possible() || Garde(Garde_saison)) return false;
  Boite().Saison_choisie = uint8_t(saison);
  // Bit 1 of Ordres_postes is raised with the request.
  Etat_liaison.Ordres_postes |= 2;
  return Poste_ordres(Requete_commandes);
}

bool Ordre_cumulus(const TObjet& o) {
  const int h = Numero(o, Genre_point::Cumulus);
  if (!h || Garde(Garde_cumulus)) return false;
  // Water heater h sets bit h - 1 when it is not forced and bit h + 3 when it is, e.g. heater 2
  // already forced sets bit 5.
  Pose_bit8(o.Etat & 4 ? h + 3 : h - 1, &Boite().Derogation_ecs);
  return Poste_ordres(Requete_commandes);
}

bool Ordre_persienne(const TObjet& o, int v) {
  const int d = o.Type_objet == 22 ? Numero(o, Genre_point::Sortie) : 0;
  // Shutters are held back by the water-heater guard bit.
  if (!d || (v != 1 && v != 2) || Garde(Garde_cumulus)) return false;
  // Down on a shutter that is not X10/KNX is sent as Auto ON to its partner output; up, and both
  // orders of an X10/KNX shutter, go to the output itself.
  if (Config_centrale.Type_universelles[d - 1] != 2 && v == 1)
    return Poste_sortie(Partenaire_persienne(d), 2);
  return Poste_sortie(d, v);
}

Clic_objet Commande_clic_objet(const TObjet& o) {
  // An output on is turned Auto OFF, else Auto ON.
  const int marche_arret = o.Etat & 1 ? 1 : 2;
  switch (o.Type_objet) {
    case 16:
      return {Ordre_scenario(o)};
    case 17:
    case 18:
    case 24:
      return {Ordre_sortie_objet(o, marche_arret)};
    case 23:
      // A door bound to an output acts as a socket.
      if (Point_de(o.Type_objet, o.Logique).genre == Genre_point::Sortie)
        return {Ordre_sortie_objet(o, marche_arret)};
      return {Ordre_gache(o)};
    case 31: {
      const Point_objet p = Point_de(o.Type_objet, o.Logique);
      // A camera posts nothing: its number, or 0 when bound to no camera, tells the caller which
      // view to open.
      return {false, p.genre == Genre_point::Camera ? p.numero : 0};
    }
    default:
      return {};
  }
}

// Covers each type handled by Prepare_menu_objet or Commande_clic_objet, and also types 0 and 4.
bool Objet_cliquable(int type) {
  switch (type) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 10:
    case 16:
    case 17:
    case 18:
    case 21:
    case 22:
    case 23:
    case 24:
    case 31:
      return true;
    default:
      return false;
  }
}

QString Chemin_pan_tilt_plan(int x, int y, int largeur, int hauteur) {
  // The offset is scaled to tenths, rounded to float, then printed in the C locale; x = 317 on
  // width 640 gives -3, then -0.300000011920929.
  const auto texte = [](int d) { return QString::number(double(float(0.1 * d)), 'g', 15); };
  return QStringLiteral("/axis-cgi/com/ptz.cgi?rpan=") + texte(x - largeur / 2) +
         QStringLiteral("&rtilt=") + texte(y - hauteur / 2);
}
