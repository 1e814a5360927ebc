/*
 * Reads the configuration image to find where each automation input and surveillance loop takes
 * its state, and turns that, with live bytes, into texts and picture choices.
 * Classe_entree_aut_tech combines the physical scan, the EIB lookup, the record bits and the X10
 * sets into a Classe_entree. Texte_source_entree and Affiche_entree then read only that struct.
 * Loops go the same way: Classe_boucle_surveillance reads the loop record and tables, and
 * Vue_de_boucle combines the result with a live Etat_boucle. The two picture functions then name
 * that view for each tab.
 */
#include "core/Sources_entrees.h"

#include <algorithm>

#include "core/Codecs.h"
#include "core/Decodeurs_exploitation.h"
#include "core/Tables_EIB.h"

namespace sources {

namespace {

// Input n's record starts at byte 18 * (n - 1) of Aut_tech.
constexpr int Taille_fiche_aut_tech = 18;
// Loop records are 8 bytes apart; only byte 0 is read here.
constexpr int Taille_fiche_boucle = 8;

// Inclusive range check for 1-based input and loop numbers.
bool Dans(int n, int max) { return n >= 1 && n <= max; }

}  // namespace

// Scans the variables in order. Premiere returns at the first match, while Derniere keeps
// overwriting, so the last match is returned; -1 when nothing matches.
int Variable_EIB(const Image_centrale& c, int code, Occurrence o) {
  int trouvee = -1;
  for (int v = 0; v < Nb_entrees_EIB; ++v)
    if (c.Fonctions_entrees_EIB[v] == code) {
      if (o == Occurrence::Premiere) return v;
      trouvee = v;
    }
  return trouvee;
}

int Type_variable_EIB(const Image_centrale& c, int v) {
  return v >= 0 && v < Nb_entrees_EIB ? c.Types_entrees_EIB[v] : 0;
}

// A negative index counts as THR, and any index from 15 up counts as Vent_2.
Canal Genre_canal(int index) {
  if (index <= 2) return Canal::THR;
  if (index <= 7) return Canal::THGR_T;
  if (index <= 12) return Canal::THGR_H;
  if (index == 13) return Canal::UV;
  if (index == 14) return Canal::Vent_1;
  return Canal::Vent_2;
}

int Entree_cablee(const Image_centrale& c, int valeur, int depuis) {
  // A negative start is clamped to 0, so the scan never reads before the table.
  for (int e = std::max(depuis, 0); e < Nb_entrees_cablees; ++e)
    if (c.Affect_entrees[e] == valeur) return e;
  return -1;
}

Source_physique Source_physique_entree(const Image_centrale& c, int n, Priorite p) {
  if (!Dans(n, Nb_entrees_aut_tech)) return {};
  // An entry carries input n when it holds 32 + n; entries 0-7 are analog and 8-17 on/off.
  const auto entree = [&](int e) -> Source_physique {
    if (c.Affect_entrees[e] != Base_entree_aut_tech + n) return {};
    return {e < Nb_entrees_analogiques ? Source_physique::Analogique : Source_physique::Tor, e};
  };
  const auto canal = [&](int k) -> Source_physique {
    // Positions 16 and 17 have no weather channel, so only the wired entry counts there.
    if (k >= Nb_canaux_oregon || c.Affect_oregon[k] != n) return {};
    return {Source_physique::Oregon, k};
  };
  // Interleaving the tables by position makes the lowest position win whatever its table, and
  // Priorite only breaks ties. Entry 4 and channel 2 for the same input give Oregon 2 in either
  // order.
  for (int pos = 0; pos < Nb_entrees_cablees; ++pos) {
    const Source_physique a = p == Priorite::Entree_d_abord ? entree(pos) : canal(pos);
    if (a.genre != Source_physique::Aucune) return a;
    const Source_physique b = p == Priorite::Entree_d_abord ? canal(pos) : entree(pos);
    if (b.genre != Source_physique::Aucune) return b;
  }
  return {};
}

bool Entree_X10_cpl(const Image_centrale& c, int n) {
  // Numbers outside 1-32 give false before the set is read.
  return Dans(n, 32) && Test_bit32(n - 1, c.X10_entrees_cpl);
}

bool Entree_X10_radio(const Image_centrale& c, int n) {
  return Dans(n, 32) && Test_bit32(n - 1, c.X10_entrees_radio);
}

const uint8_t* Fiche_aut_tech(const Image_centrale& c, int n) {
  // Input 2 starts at byte 18.
  return Dans(n, Nb_entrees_aut_tech) ? c.Aut_tech + Taille_fiche_aut_tech * (n - 1) : nullptr;
}

Classe_entree Classe_entree_aut_tech(const Image_centrale& c, int n) {
  Classe_entree e;
  const uint8_t* fiche = Fiche_aut_tech(c, n);
  if (!fiche) return e;
  // Entry first, so at a tied position this view reports the wired entry where Source_affichee
  // reports the channel.
  e.physique = Source_physique_entree(c, n, Priorite::Entree_d_abord);
  e.variable_bus = Variable_EIB(c, Entree_EIB_aut_tech + n, Occurrence::Premiere);
  // When no variable is found, the type is 0, because Type_variable_EIB rejects -1.
  e.type_bus = Type_variable_EIB(c, e.variable_bus);
  e.radio = fiche[0] & 0x40;
  e.technique = fiche[2] & 0x80;
  e.alarme_technique = fiche[2] & 0x20;
  e.x10_cpl = Entree_X10_cpl(c, n);
  e.x10_radio = Entree_X10_radio(c, n);
  // Any single source assigns the input; the technical flags alone do not.
  e.affectee =
      e.physique.genre != Source_physique::Aucune || e.bus() || e.radio || e.x10_cpl || e.x10_radio;
  return e;
}

QString Texte_source_entree(const Classe_entree& e) {
  if (!e.affectee) return QStringLiteral("Entrée non affectée");
  QString t;
  // For wired sources i is the Affect_entrees entry, so on/off numbering subtracts the 8 analog
  // entries: entry 9 reads "UC : Entrée TOR 2".
  const int i = e.physique.index;
  switch (e.physique.genre) {
    case Source_physique::Analogique:
      t = QStringLiteral("UC : Entrée analogique ") + QString::number(i + 1);
      break;
    case Source_physique::Tor:
      t = QStringLiteral("UC : Entrée TOR ") + QString::number(i - Nb_entrees_analogiques + 1);
      break;
    case Source_physique::Oregon:
      // Numbers restart within each kind: channel 4 reads "THGR-T 2" and channel 9 reads "THGR-H
      // 2".
      switch (Genre_canal(i)) {
        case Canal::THR:
          t = QStringLiteral("Entrée Oregon : THR ") + QString::number(i + 1);
          break;
        case Canal::THGR_T:
          t = QStringLiteral("Entrée Oregon : THGR-T ") + QString::number(i + 1 - 3);
          break;
        case Canal::THGR_H:
          t = QStringLiteral("Entrée Oregon : THGR-H ") + QString::number(i + 1 - 8);
          break;
        case Canal::UV:
          t = QStringLiteral("Entrée Oregon : Sonde UV ");
          break;
        case Canal::Vent_1:
          t = QStringLiteral("Entrée Oregon : Seuil 1 de l'anémomètre ");
          break;
        case Canal::Vent_2:
          t = QStringLiteral("Entrée Oregon : Seuil 2 de l'anémomètre");
          break;
      }
      break;
    case Source_physique::Aucune:
      break;
  }
  // The EIB text replaces the physical text, and radio replaces both. The X10 markers are appended
  // to whatever is left, so an input known only from its X10 radio bit reads " Radio X10" with a
  // leading space.
  if (e.bus()) t = QStringLiteral("Entrée EIB n°") + QString::number(e.variable_bus + 1);
  if (e.radio) t = QStringLiteral("Radio Pelso");
  if (e.x10_radio) t += QStringLiteral(" Radio X10");
  if (e.x10_cpl) t += QStringLiteral(" CP X10");
  return t;
}

Affichage_entree Affiche_entree(const Classe_entree& e, uint8_t haut, uint8_t bas) {
  Affichage_entree a;
  // The threshold bit is read before the assignment check, so it is reported even for an
  // unassigned input.
  a.seuil = haut & 0x80;
  if (!e.affectee) return a;
  // The value has 10 bits: the two low bits of the high byte sit above the low byte. haut 0x82 and
  // bas 0x10 give 0x210 = 528, with seuil set.
  const int valeur = ((haut & 3) << 8) | bas;
  // Every assigned input resets the background to white; only the UV case may colour it.
  a.fond_change = true;
  a.fond = couleurs::Blanc;
  const auto texte = [&](const QString& t) {
    a.texte_change = true;
    a.texte = t;
  };
  const auto jauge = [&](int max) {
    a.jauge_reglee = true;
    a.jauge_max = max;
    a.jauge_position = valeur;
  };
  // Cases are tried in order and the first match wins, so a UV channel never reaches the technical
  // or temperature branches.
  if (e.uv()) {
    a.cas = Affichage_entree::Uv;
    a.valeur_visible = true;
    // Only the low byte counts. When Couleur_uv gives no colour, the text is kept and the
    // background stays white.
    if (const auto couleur = Couleur_uv(bas)) {
      a.fond = *couleur;
      texte(QString::number(bas));
    }
  } else if (e.bus() && e.type_bus >= Type_EIB_8_bits && e.type_bus <= Type_EIB_luminosite) {
    a.cas = Affichage_entree::Bus;
    const int t = e.type_bus;
    const bool en_jauge = t == Type_EIB_8_bits_pourcent || t == Type_EIB_luminosite;
    a.valeur_visible = !en_jauge;
    a.jauge_visible = en_jauge;
    jauge(100);
    texte(t == Type_EIB_temperature ? Texte_temperature(uint16_t(valeur))
                                    : QString::number(valeur));
  } else if (e.vent_1() || e.vent_2() || (e.bus() && e.type_bus == Type_EIB_vitesse)) {
    a.cas = Affichage_entree::Vent;
    a.valeur_visible = true;
    texte(Texte_kmh(uint16_t(valeur)));
  } else if (e.technique) {
    a.cas = Affichage_entree::Echelle_technique;
    if (e.analogique() || e.humidite()) {
      a.jauge_visible = true;
      jauge(e.humidite() ? 100 : 1023);
    }
  } else {
    a.cas = Affichage_entree::Autre;
    // Analog and Oregon temperature sources show a temperature text. On/off inputs and other
    // channels show neither value nor gauge.
    if (e.analogique() || e.temperature_oregon()) {
      a.valeur_visible = true;
      texte(Texte_temperature(uint16_t(valeur)));
    }
  }
  return a;
}

Classe_boucle Classe_boucle_surveillance(const Image_centrale& c, int n) {
  Classe_boucle b;
  if (!Dans(n, Nb_boucles)) return b;
  // Byte 0 holds the group in bits 0-3, tamper enabled in bit 4, wired tamper in bit 5 and radio
  // in bit 6.
  const uint8_t o0 = c.Boucles[Taille_fiche_boucle * (n - 1)];
  b.radio = o0 & 0x40;
  b.ap_validee = o0 & 0x10;
  b.ap_cablee = o0 & 0x20;
  const int g = o0 & 0x0F;
  // Group codes 9-15 are treated as no group.
  b.groupe = g <= 8 ? g : 0;
  b.source_bus = Test_bit32(n - 1, c.Boucles_EIB);
  // The last alarm variable is taken, unlike the first variable used for automation inputs.
  const int v = Variable_EIB(c, Entree_EIB_boucle_al + n, Occurrence::Derniere);
  b.ap_bus = b.source_bus || Variable_EIB(c, Entree_EIB_boucle_ap + n) >= 0;
  // The EIB text is set first. A wired entry or the radio text below overwrites it, unless the
  // Boucles_EIB bit is set.
  if (v >= 0) b.source = QStringLiteral("UC : Entrée EIB n°") + QString::number(v + 1);
  if (!b.source_bus) {
    // A radio loop is a radio detector unless the first entry holds it.
    const int e = c.Affect_entrees[0] == n || !b.radio ? Entree_cablee(c, n) : -1;
    if (e >= 0) {
      b.source = e < Nb_entrees_analogiques
                     ? QStringLiteral("UC : Entrée analogique ") + QString::number(e + 1)
                     : QStringLiteral("UC : Entrée TOR ") +
                           QString::number(e - Nb_entrees_analogiques + 1);
    } else if (b.radio) {
      b.source = QStringLiteral("Détecteur radio");
    }
  }
  // Wired entries count here whatever the radio bit, so a radio loop with a wired entry beyond
  // entry 0 exists while its text says "Détecteur radio".
  b.existe = b.source_bus || v >= 0 || b.radio || Entree_cablee(c, n) >= 0;
  return b;
}

Vue_boucle Vue_de_boucle(const Classe_boucle& b, const Etat_boucle& e) {
  Vue_boucle v;
  if (!b.existe) return v;
  // Ejection counts only for a loop with a group.
  const bool ejectee = b.groupe && e.ejectee;
  if (b.groupe) {
    if (ejectee)
      v.etat = e.ouverte ? Image_boucle::Eject_on : Image_boucle::Eject_off;
    else
      v.etat = e.ouverte ? Image_boucle::On : Image_boucle::Off;
  }
  // The tamper picture stays Non unless the loop has a tamper source and its tamper is enabled.
  if (!(b.radio || b.ap_cablee || b.ap_bus) || !b.ap_validee) return v;
  const Image_boucle ouverte = ejectee ? Image_boucle::Eject_on : Image_boucle::On;
  const Image_boucle fermee = ejectee ? Image_boucle::Eject_off : Image_boucle::Off;
  // Order: an open tamper first, then closed, where a bus tamper ignores a short circuit. Next
  // comes an ejected short circuit shown as Eject_on. Last is a plain short circuit, which also
  // replaces the group's state picture.
  if (e.ap_ouverte)
    v.autoprotection = ouverte;
  else if (b.ap_bus || !e.ap_cc)
    v.autoprotection = fermee;
  else if (ejectee)
    v.autoprotection = Image_boucle::Eject_on;
  else {
    v.autoprotection = Image_boucle::Ap_cc;
    if (b.groupe) v.etat = Image_boucle::Ap_cc;
  }
  return v;
}

// Pictures in the order of Image_boucle.
const char* Image_generale(Image_boucle i) {
  // Indexed by the enum value, so this order must follow Image_boucle.
  static const char* const Noms[] = {"IMG_BC_NON",      "IMG_BC_ON",        "IMG_BC_OFF",
                                     "IMG_BC_EJECT_ON", "IMG_BC_EJECT_OFF", "IMG_BC_AP_CC"};
  return Noms[int(i)];
}

const char* Image_surveillance(Image_boucle i) {
  static const char* const Noms[] = {"IMG_BC_SURV_NON",       "IMG_BC_SURV_ON",
                                     "IMG_BC_SURV_OFF",       "IMG_BC_SURV_EJECT_ON",
                                     "IMG_BC_SURV_EJECT_OFF", "IMG_BC_SURV_AP_CC"};
  return Noms[int(i)];
}

}  // namespace sources
