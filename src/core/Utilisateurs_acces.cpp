#include "core/Utilisateurs_acces.h"

#include "core/Noms_points.h"

namespace {

constexpr int Moitie = Nb_utilisateurs_acces / 2;
constexpr int Taille_fiche = 4;

bool Dans(int n) { return n >= 1 && n <= Nb_utilisateurs_acces; }

}  // namespace

QString Nom_utilisateur_acces(const Image_centrale& c, int n) {
  if (!Dans(n)) return {};
  return n <= Moitie ? Libelle_borne(c.Noms_utilisateurs_1_48, n)
                     : Libelle_borne(c.Noms_utilisateurs_49_96, n - Moitie);
}

QString Texte_utilisateur_acces(const Image_centrale& c, int n) {
  if (!Dans(n)) return {};
  return QString::number(n) + QStringLiteral(" : ") + Nom_utilisateur_acces(c, n);
}

const uint8_t* Fiche_utilisateur_acces(const Image_centrale& c, int n) {
  if (!Dans(n)) return nullptr;
  return n <= Moitie ? c.Fiches_utilisateurs_1_48 + Taille_fiche * (n - 1)
                     : c.Fiches_utilisateurs_49_96 + Taille_fiche * (n - Moitie - 1);
}

bool Super_utilisateur(const Image_centrale& c, int n) {
  const uint8_t* f = Fiche_utilisateur_acces(c, n);
  return f && (f[0] & 0x08);
}

QString Ligne_validite_utilisateur(const Image_centrale& c, int n, bool valide) {
  if (!Dans(n)) return {};
  QString t = QStringLiteral("Utilisateur ") + QString::number(n) + QStringLiteral(" [") +
              Nom_utilisateur_acces(c, n) + u']';
  if (Super_utilisateur(c, n)) return t + QStringLiteral(" : Super Utilisateur");
  return t + (valide ? QStringLiteral(" : Validé") : QStringLiteral(" : Invalidé"));
}
