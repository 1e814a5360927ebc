/*
 * Keeps the rights in force and works out which user the typed code names. Identifie_utilisateur
 * compares Code_saisi with the factory code, then with the ten user codes, which the offset
 * helpers read from Config_centrale.Profils_utilisateurs. It copies the matching rights record
 * into Droits_courants, and the tab checks read only Droits_courants. Reinitialise_droits puts the
 * shared flags back to zero.
 */
#include "core/Droits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Repertoire.h"

Droits Droits_courants{};
uint8_t Code_saisi[3] = {0, 0, 0};
uint8_t Code_usine_saisi = 0;
uint8_t Annonce_usine_due = 0;

// The unidentified user's record must be the last seven bytes of Profils_utilisateurs, so
// Fiche_droits(Nb_utilisateurs) can never read past the array.
static_assert(Droits_inconnu + Taille_fiche_droits == sizeof(Image_centrale::Profils_utilisateurs));

uint8_t* Nom_utilisateur(int i) {
  return Config_centrale.Profils_utilisateurs + Noms_profils + 13 * i;
}
uint8_t* Code_utilisateur(int i) {
  return Config_centrale.Profils_utilisateurs + Codes_profils + 3 * i;
}
uint8_t* Fiche_droits(int i) {
  uint8_t* p = Config_centrale.Profils_utilisateurs;
  // Users sit 7 bytes apart from offset 160. For example, i = 3 gives 160 + 21 = 181, and i = 9
  // ends at 230, where the unidentified record starts.
  return i == Nb_utilisateurs ? p + Droits_inconnu : p + Droits_profils + Taille_fiche_droits * i;
}

namespace {

constexpr const char* Code_usine_defaut = "40271";

bool Code_valide(const QString& t) {
  if (t.size() != 5 || t == QLatin1String("00000")) return false;
  for (QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

QString Lit_code_usine() {
  const QString env = qEnvironmentVariable("BRIVANE_CODE_USINE").trimmed();
  if (Code_valide(env)) return env;
  QFile f(Chemin_depart(QStringLiteral("code_usine.cfg")));
  if (f.open(QIODevice::ReadOnly)) {
    // Only the first line is read, at most 63 bytes, before it is trimmed and checked.
    const QString ligne = QString::fromLatin1(f.readLine(64)).trimmed();
    if (Code_valide(ligne)) return ligne;
  }
  return QString::fromLatin1(Code_usine_defaut);
}

bool Code_nul(const uint8_t* c) { return c[0] == 0 && c[1] == 0 && c[2] == 0; }

// Rights of a user record: the two flags masked, the three masks whole.
void Charge_fiche(const uint8_t* f) {
  // Only the flag bits are kept here, while Charge_droits_defaut copies byte 0 whole.
  Droits_courants.Droit_filtrage = f[0] & 0x80;
  Droits_courants.Droit_transmission = f[0] & 0x40;
  std::memcpy(Droits_courants.Droits_installation, f + 1, 2);
  std::memcpy(Droits_courants.Droits_utilisation, f + 3, 2);
  std::memcpy(Droits_courants.Droits_exploitation, f + 5, 2);
}

}  // namespace

uint8_t Menus_initialises = 0;

void Code_usine(uint8_t code[3]) { Texte_vers_code(Lit_code_usine(), code); }

void Charge_droits_defaut() {
  const uint8_t* f = Fiche_droits(Nb_utilisateurs);
  Droits_courants.Droit_filtrage = f[0];
  std::memcpy(Droits_courants.Droits_installation, f + 1, 2);
  std::memcpy(Droits_courants.Droits_utilisation, f + 3, 2);
  Menus_initialises = 0;
}

Identification Identifie_utilisateur() {
  Identification id;
  uint8_t usine[3];
  Code_usine(usine);
  // The factory code is tested before the users, so a user whose code equals it is never
  // identified as that user.
  if (std::memcmp(Code_saisi, usine, 3) == 0) {
    Droits_courants.Droit_filtrage = 0x80;
    Droits_courants.Droit_transmission = 0x40;
    // Droits is packed, so these six bytes cover the installation, user and supervision masks
    // together and allow every tab and item.
    std::memset(Droits_courants.Droits_installation, 0xFF, 6);
    Code_usine_saisi = 1;
    id.genre = Identification::Usine;
    return id;
  }
  Code_usine_saisi = 0;
  // A code of three zero bytes is never compared with the users, so it falls through to the
  // unidentified record.
  if (!Code_nul(Code_saisi)) {
    for (int i = 0; i < Nb_utilisateurs; ++i)
      if (std::memcmp(Code_utilisateur(i), Code_saisi, 3) == 0) {
        id.genre = Identification::Utilisateur;
        id.numero = i + 1;
      }
  }
  // With no match, id stays Inconnu and index 10 selects the unidentified record. User 4, for
  // example, reads Fiche_droits(3).
  Charge_fiche(
      Fiche_droits(id.genre == Identification::Utilisateur ? id.numero - 1 : Nb_utilisateurs));
  return id;
}

bool Onglet_installation_autorise(int n) {
  return n >= 0 && n < 16 && Test_bit16(n, Droits_courants.Droits_installation);
}

bool Onglet_utilisation_autorise(int n) {
  if (n >= 0 && n < 8) return Test_bit16(n, Droits_courants.Droits_utilisation);
  // The supervision tab is open as soon as any supervision item is allowed.
  if (n == 8)
    return Droits_courants.Droits_exploitation[0] != 0 ||
           Droits_courants.Droits_exploitation[1] != 0;
  // Tabs 9 and 10 are both governed by bit 9.
  if (n == 9 || n == 10) return Test_bit16(9, Droits_courants.Droits_utilisation);
  return false;
}

bool Droit_ecrans() { return Test_bit16(8, Droits_courants.Droits_utilisation); }

void Reinitialise_droits() {
  Droits_courants = Droits{};
  std::memset(Code_saisi, 0, 3);
  Code_usine_saisi = 0;
  Annonce_usine_due = 0;
}
