/*
 * Maps access users 1 to Nb_utilisateurs_acces onto two sets of arrays in Image_centrale: the
 * first half of the users in the "_1_48" arrays and the rest in the "_49_96" arrays.
 * Places_utilisateur_acces computes each user's byte offsets for name, code and record. The
 * accessors add those offsets to the image's base address. Numbers out of range give empty texts
 * or nullptr.
 */
#include "core/Utilisateurs_acces.h"

#include <cstddef>

#include "core/Noms_points.h"

namespace {

// Users up to this number go in the first set of arrays; later users go in the second.
constexpr int Moitie = Nb_utilisateurs_acces / 2;

bool Dans(int n) { return n >= 1 && n <= Nb_utilisateurs_acces; }

// A negative offset gives nullptr instead of a pointer before the image.
const uint8_t* Octet(const Image_centrale* image, int offset) {
  return offset < 0 ? nullptr : reinterpret_cast<const uint8_t*>(image) + offset;
}
uint8_t* Octet(Image_centrale* image, int offset) {
  return offset < 0 ? nullptr : reinterpret_cast<uint8_t*>(image) + offset;
}

}  // namespace

Places_utilisateur Places_utilisateur_acces(int n) {
  if (!Dans(n)) return {};
  if (n <= Moitie) {
    const int i = n - 1;
    return {int(offsetof(Image_centrale, Noms_utilisateurs_1_48)) + Taille_libelle * i,
            int(offsetof(Image_centrale, Codes_utilisateurs_1_48)) + Taille_code_utilisateur * i,
            int(offsetof(Image_centrale, Fiches_utilisateurs_1_48)) + Taille_fiche_utilisateur * i};
  }
  // The user just after Moitie takes index 0 of the second set of arrays.
  const int i = n - Moitie - 1;
  return {int(offsetof(Image_centrale, Noms_utilisateurs_49_96)) + Taille_libelle * i,
          int(offsetof(Image_centrale, Codes_utilisateurs_49_96)) + Taille_code_utilisateur * i,
          int(offsetof(Image_centrale, Fiches_utilisateurs_49_96)) + Taille_fiche_utilisateur * i};
}

QString Nom_utilisateur_acces(const Image_centrale& c, int n) {
  if (!Dans(n)) return {};
  // The second name table is indexed from 1 again, hence n - Moitie.
  return n <= Moitie ? Libelle_borne(c.Noms_utilisateurs_1_48, n)
                     : Libelle_borne(c.Noms_utilisateurs_49_96, n - Moitie);
}

QString Texte_utilisateur_acces(const Image_centrale& c, int n) {
  if (!Dans(n)) return {};
  return QString::number(n) + QStringLiteral(" : ") + Nom_utilisateur_acces(c, n);
}

const uint8_t* Fiche_utilisateur_acces(const Image_centrale& c, int n) {
  return Octet(&c, Places_utilisateur_acces(n).fiche);
}

uint8_t* Fiche_utilisateur_acces(Image_centrale& c, int n) {
  return Octet(&c, Places_utilisateur_acces(n).fiche);
}

uint8_t* Code_utilisateur_acces(Image_centrale& c, int n) {
  return Octet(&c, Places_utilisateur_acces(n).code);
}

uint8_t* Libelle_utilisateur_acces(Image_centrale& c, int n) {
  return Octet(&c, Places_utilisateur_acces(n).nom);
}

bool Super_utilisateur(const Image_centrale& c, int n) {
  const uint8_t* f = Fiche_utilisateur_acces(c, n);
  // Bit 3 of the record's byte 0 marks a super user; a user out of range is never one.
  return f && (f[0] & 0x08);
}

QString Texte_survol_utilisateur(const Image_centrale& c, int n) {
  if (!Dans(n)) return {};
  return QStringLiteral("Utilisateur ") + QString::number(n) + QStringLiteral(" [") +
         Nom_utilisateur_acces(c, n) + u']';
}

QString Ligne_validite_utilisateur(const Image_centrale& c, int n, bool valide) {
  if (!Dans(n)) return {};
  const QString t = Texte_survol_utilisateur(c, n);
  // The super-user text replaces the Validé or Invalidé text whatever valide says.
  if (Super_utilisateur(c, n)) return t + QStringLiteral(" : Super Utilisateur");
  return t + (valide ? QStringLiteral(" : Validé") : QStringLiteral(" : Invalidé"));
}
