/*
 * Turns the configuration of an automation input into the rules the inputs page applies to it.
 * Source_affichee picks the source shown for input n. Regles turns that source into a
 * Regles_source: the module text, the number shown, the threshold kind of each scale, the
 * integration, and whether contacts and push-buttons are offered. Echelle_appliquee and
 * Etat_du_seuil then combine those rules with the stored scale and the operating type. Forme,
 * Texte_seuil and Aide_seuil describe each threshold kind, and the two Lit_index functions parse
 * typed counter values against Index_max.
 */
#include "install_alarm/Regles_aut_tech.h"

#include <algorithm>

#include "core/Codecs.h"
#include "core/Tables_EIB.h"

// Radio is tested first, then the bus variable, and only then the physical source with the channel
// taking priority. When nothing matches, the result is the default Aucune source with index -1.
Source_aut_tech Source_affichee(const Image_centrale& c, int n) {
  using namespace sources;
  const Classe_entree e = Classe_entree_aut_tech(c, n);
  if (e.radio) return {Genre_source::Radio, -1, 0};
  if (e.bus()) return {Genre_source::EIB, e.variable_bus, e.type_bus};
  const Source_physique p = Source_physique_entree(c, n, Priorite::Canal_d_abord);
  switch (p.genre) {
    case Source_physique::Oregon:
      return {Genre_source::Meteo, p.index, 0};
    case Source_physique::Analogique:
      return {Genre_source::Analogique, p.index, 0};
    case Source_physique::Tor:
      // The physical index is shifted down by Nb_entrees_analogiques to give the on/off index
      // range that Source_aut_tech documents.
      return {Genre_source::Tout_ou_rien, p.index - Nb_entrees_analogiques, 0};
    case Source_physique::Aucune:
      break;
  }
  return {};
}

// Kinds not listed keep the Forme_seuil defaults: 0-1023 over ten bits, with a value and a contact
// preset of 512. Humidity and UV use byte 1 alone, with presets near mid-scale (50 of 100, 13 of
// 25). The on/off and one-bit kinds carry no value.
Forme_seuil Forme(Genre_seuil g) {
  switch (g) {
    case Genre_seuil::Humidite:
      return {100, false, true, 50};
    case Genre_seuil::UV:
      return {25, false, true, 13};
    case Genre_seuil::EIB_255:
      return {255, false, true, 512};
    case Genre_seuil::Tout_ou_rien:
    case Genre_seuil::Bit_EIB:
      return {1023, true, false, 512};
    default:
      return {};
  }
}

// Returns empty for Tout_ou_rien and Bit_EIB, the kinds whose Forme has no value. Humidity shows
// the raw number with a percent sign, so 45 becomes "45%".
QString Texte_seuil(Genre_seuil g, int v) {
  switch (g) {
    case Genre_seuil::Pourcent:
      return Texte_pourcent(uint16_t(v));
    case Genre_seuil::Temperature:
      return Texte_temperature(uint16_t(v));
    case Genre_seuil::Humidite:
      return QString::number(v) + u'%';
    case Genre_seuil::Vent:
    case Genre_seuil::Vent_EIB:
      return Texte_kmh(uint16_t(v));
    case Genre_seuil::UV:
    case Genre_seuil::EIB_255:
    case Genre_seuil::EIB_1023:
      return QString::number(v);
    default:
      return {};
  }
}

// Gives the range hint for each kind that has a value, and empty for the two kinds without one.
QString Aide_seuil(Genre_seuil g) {
  switch (g) {
    case Genre_seuil::Pourcent:
    case Genre_seuil::Humidite:
      return QStringLiteral("Seuil technique de 0 à 100%");
    case Genre_seuil::Temperature:
      return QStringLiteral("Seuil de température de -35,4 °C à +66,9 °C");
    case Genre_seuil::UV:
      return QStringLiteral("Seuil d'UV de 0 à 25");
    case Genre_seuil::Vent:
      return QStringLiteral("Seuil de l'anémomètre de 0 à 368,2 km/H");
    case Genre_seuil::Vent_EIB:
      return QStringLiteral("Seuil de 0 à 368,2 km/H");
    case Genre_seuil::EIB_255:
      return QStringLiteral("Seuil de 0 à 255");
    case Genre_seuil::EIB_1023:
      return QStringLiteral("Seuil de 0 à 1023");
    default:
      return {};
  }
}

namespace {

// A source that imposes the technical scale with the threshold kind `g`.
Regles_source Technique(const char* type, QString num, Genre_seuil g, Integration i) {
  // Starts from the Regles_source defaults: the technical scale is imposed and is the only one
  // permitted, and contacts and push-buttons follow the scale.
  Regles_source r;
  r.type_module = QString::fromUtf8(type);
  r.num_entree = std::move(num);
  r.seuil_technique = g;
  r.integration = i;
  return r;
}

// A source that imposes the temperature scale.
Regles_source Temperature(const char* type, QString num, Integration i) {
  // Flips the defaults so that temperature is imposed and is the only scale permitted; `g` is
  // fixed to the temperature kind.
  Regles_source r = Technique(type, std::move(num), Genre_seuil::Temperature, i);
  r.technique_imposee = false;
  r.technique_permise = false;
  r.temperature_permise = true;
  return r;
}

Regles_source Meteo(int canal) {
  using sources::Canal;
  const Integration i = Integration::Trames;
  // Numbers a channel within its group from 1, where `premier` is the group's first channel; for
  // example, channel 10 with num(8) gives "3".
  auto num = [canal](int premier) { return QString::number(canal - premier + 1); };
  switch (sources::Genre_canal(canal)) {
    case Canal::THR:
      return Temperature("Oregon THR", num(0), i);
    case Canal::THGR_T:
      return Temperature("Oregon THGR-T", num(3), i);
    case Canal::THGR_H: {
      Regles_source r = Technique("Oregon THGR-H", num(8), Genre_seuil::Humidite, i);
      // Humidity channels offer contacts and push-buttons whatever scale is stored.
      r.contacts = r.poussoirs = Offre::Oui;
      return r;
    }
    case Canal::UV:
      return Technique("Sonde U-V", num(13), Genre_seuil::UV, i);
    case Canal::Vent_1:
      return Technique("Anémomètre Seuil 1", num(14), Genre_seuil::Vent, i);
    case Canal::Vent_2:
      return Technique("Anémomètre Seuil 2", num(15), Genre_seuil::Vent, i);
  }
  // A channel class not handled above gets the default Regles_source.
  return {};
}

Regles_source EIB(int variable, int type) {
  // Variables are shown counted from 1, so variable 0 reads "1".
  const QString num = QString::number(variable + 1);
  const char* texte = "Entrée EIB";
  const Integration i = Integration::Aucune;
  Regles_source r;
  switch (type) {
    case Type_EIB_8_bits:
      r = Technique(texte, num, Genre_seuil::EIB_255, i);
      break;
    case Type_EIB_8_bits_pourcent:
      r = Technique(texte, num, Genre_seuil::Humidite, i);
      break;
    case Type_EIB_8_bits_1023:
    case Type_EIB_16_bits_1023:
      r = Technique(texte, num, Genre_seuil::EIB_1023, i);
      break;
    case Type_EIB_temperature:
      r = Temperature(texte, num, i);
      break;
    case Type_EIB_luminosite:
      r = Technique(texte, num, Genre_seuil::Pourcent, i);
      break;
    case Type_EIB_vitesse:
      r = Technique(texte, num, Genre_seuil::Vent_EIB, i);
      break;
    default:
      // One bit, or a type this program does not know: no value, the
      // scale left as stored.
      r = Technique(texte, num, Genre_seuil::Bit_EIB, i);
      // Clearing the imposed scale lets Echelle_appliquee fall back on the operating type. Setting
      // Bit_EIB for temperature as well leaves both scales without a value.
      r.technique_imposee.reset();
      r.temperature_permise = true;
      r.seuil_temperature = Genre_seuil::Bit_EIB;
      r.contacts = r.poussoirs = Offre::Oui;
      return r;
  }
  // Every known value type ends here, offering neither contacts nor push-buttons; only the default
  // branch above offers them.
  r.contacts = r.poussoirs = Offre::Non;
  return r;
}

}  // namespace

Regles_source Regles(const Source_aut_tech& s) {
  switch (s.genre) {
    case Genre_source::Radio: {
      Regles_source r =
          Technique("Entrée Radio Pelso", QString(), Genre_seuil::Pourcent, Integration::Aucune);
      // The radio source hides the threshold group and never offers contacts; push-buttons still
      // follow the scale.
      r.groupe_seuil = false;
      r.contacts = Offre::Non;
      return r;
    }
    case Genre_source::Meteo:
      return Meteo(s.index);
    case Genre_source::Analogique: {
      Regles_source r = Technique("Entrée Analogique UC", QString::number(s.index + 1),
                                  Genre_seuil::Pourcent, Integration::Temps);
      // An analog input imposes no scale and permits both scales, so the stored choice or the
      // operating type decides.
      r.technique_imposee.reset();
      r.temperature_permise = true;
      return r;
    }
    case Genre_source::Tout_ou_rien:
      return Technique("Entrée Tout ou Rien UC", QString::number(s.index + 1),
                       Genre_seuil::Tout_ou_rien, Integration::Temps);
    case Genre_source::EIB:
      return EIB(s.index, s.type_eib);
    case Genre_source::Aucune:
      break;
  }
  // An input with no source is treated like an on/off input with no number.
  return Technique("Entrée non affectée", QString(), Genre_seuil::Tout_ou_rien, Integration::Temps);
}

// A scale imposed by the source wins, including false (temperature). Otherwise, type 2 forces the
// technical scale, and any other type returns nothing so that the stored scale stays.
std::optional<bool> Echelle_appliquee(const Regles_source& r, int type) {
  if (r.technique_imposee) return r.technique_imposee;
  if (type == 2) return true;
  return std::nullopt;
}

// `technique` chooses which of the two threshold kinds applies. Offre::Selon_echelle offers a
// control only on the technical scale.
Etat_seuil Etat_du_seuil(const Regles_source& r, bool technique, int type) {
  auto offert = [technique](Offre o) {
    return o == Offre::Oui || (o == Offre::Selon_echelle && technique);
  };
  Etat_seuil e;
  e.genre = technique ? r.seuil_technique : r.seuil_temperature;
  e.technique_active = r.technique_permise;
  // A two-state push-button keeps the technical scale, unless the source
  // imposes the temperature scale.
  e.temperature_active = r.temperature_permise && (type != 2 || r.technique_imposee == false);
  e.contacts_actifs = offert(r.contacts);
  e.poussoirs_actifs = offert(r.poussoirs);
  return e;
}

// Picks the text from the two flags and returns empty when neither is set.
QString Texte_X10(bool cpl, bool radio) {
  if (cpl && radio) return QStringLiteral("Entrée validée en courant porteur et radio X10");
  if (cpl) return QStringLiteral("Entrée validée en courant porteur X10");
  if (radio) return QStringLiteral("Entrée validée en radio X10");
  return {};
}

// Accepts one optional sign followed by digits only. An empty text, a lone sign or any other
// character gives 0. For example, "+12" gives 12, "-5" gives 0 and "99999999" gives Index_max.
uint32_t Lit_index_action(const QString& texte) {
  const QString t = texte.trimmed();
  int i = 0;
  bool negatif = false;
  if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) negatif = t[i++] == u'-';
  if (i == t.size()) return 0;
  uint64_t v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < u'0' || t[i] > u'9') return 0;
    // Capping at Index_max + 1 on each digit keeps v bounded however long the text is, so the
    // 64-bit sum cannot overflow.
    v = std::min<uint64_t>(v * 10 + uint64_t(t[i].unicode() - u'0'), uint64_t(Index_max) + 1);
  }
  // The sign is only checked after every digit has been read, so "-5" and "-x" both end at 0.
  if (negatif) return 0;
  return uint32_t(std::min<uint64_t>(v, Index_max));
}

// Unlike Lit_index_action, this rejects signs, stray characters and out-of-range values instead of
// mapping them to 0 or the maximum.
std::optional<uint32_t> Lit_index_reel(const QString& texte) {
  const QString t = texte.trimmed();
  if (t.isEmpty()) return 0u;
  // At most eight digits keep v below 10^8, which fits in uint32_t before the range check against
  // Index_max.
  if (t.size() > 8) return std::nullopt;
  uint32_t v = 0;
  for (QChar c : t) {
    if (c < u'0' || c > u'9') return std::nullopt;
    v = v * 10 + uint32_t(c.unicode() - u'0');
  }
  if (v > Index_max) return std::nullopt;
  return v;
}
