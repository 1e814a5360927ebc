/*
 * Reads camera records and credentials out of Config_centrale and turns them into request
 * addresses, paths and texts, with no network access. Each accessor that takes an index clamps it
 * to 0 to Nb_cameras - 1, so an out-of-range number reads the nearest camera rather than past the
 * arrays. Choisit_hote_camera chooses between the camera's own LAN address and the central's
 * address with the forwarded external port. Camera_zoom_automatique uses a caller-owned array of
 * flags so that each camera is chosen only once while its output stays ON.
 */
#include "core/Cameras.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/Config_centrale.h"
#include "core/Octets.h"
#include "core/Texte_champ.h"

namespace {

// All four octets zero means no address.
bool Nulle(const uint8_t ip[4]) { return !(ip[0] | ip[1] | ip[2] | ip[3]); }

// Out-of-range indexes read the nearest camera: -1 reads camera 0 and 9 reads camera 5.
int Borne(int i) { return std::clamp(i, 0, Nb_cameras - 1); }

}  // namespace

QString Hote_port::Hote() const {
  return QStringLiteral("%1.%2.%3.%4").arg(ip[0]).arg(ip[1]).arg(ip[2]).arg(ip[3]);
}

const Fiche_camera& Camera(int i) { return Config_centrale.Fiches_cameras[Borne(i)]; }

bool Camera_programmee(const Fiche_camera& f) { return !Nulle(f.Adresse_lan); }

bool Camera_motorisee(const Fiche_camera& f) { return f.Marque_modele == 1; }

// Outputs above 48 count as none, the same as 0.
int Sortie_zoom(const Fiche_camera& f) { return f.Sortie_zoom <= 48 ? f.Sortie_zoom : 0; }

QString Utilisateur_camera(int i) {
  const auto& c = Config_centrale.Identifiants_cameras[Borne(i)];
  return Lit_texte(c.Utilisateur, sizeof c.Utilisateur);
}

QString Mot_de_passe_camera(int i) {
  const auto& c = Config_centrale.Identifiants_cameras[Borne(i)];
  return Lit_texte(c.Mot_de_passe, sizeof c.Mot_de_passe);
}

std::optional<Hote_port> Choisit_hote_camera(const Fiche_camera& f, const uint8_t ip_centrale[4],
                                             const uint8_t adresse_centrale[4], bool liaison_tcp) {
  if (!Camera_programmee(f)) return std::nullopt;
  Hote_port h;
  // The external route is used only over TCP, and only when the address in use differs from the
  // central's own LAN address; in every other case the camera's LAN address and LAN port are used.
  // Both ports are stored big-endian.
  if (liaison_tcp && std::memcmp(adresse_centrale, ip_centrale, 4) != 0) {
    std::memcpy(h.ip, adresse_centrale, 4);
    h.port = octets::lit_be16(f.Port_externe);
  } else {
    std::memcpy(h.ip, f.Adresse_lan, 4);
    h.port = octets::lit_be16(f.Port_lan);
  }
  if (Nulle(h.ip)) return std::nullopt;
  return h;
}

QString Chemin_ptz(Commande_ptz c) {
  // In the order of Commande_ptz.
  static const char* const chemins[] = {
      "/axis-cgi/com/ptz.cgi?move=up",    "/axis-cgi/com/ptz.cgi?move=down",
      "/axis-cgi/com/ptz.cgi?move=right", "/axis-cgi/com/ptz.cgi?move=left",
      "/axis-cgi/com/ptz.cgi?move=home",  "/axis-cgi/com/ptz.cgi?rzoom=100",
      "/axis-cgi/com/ptz.cgi?rzoom=-100"};
  // The table is indexed by the enum value, so it must keep the enum's order and length.
  return QString::fromLatin1(chemins[int(c)]);
}

QString Texte_dixiemes(int dixiemes) {
  // Working on the absolute value and adding the sign separately keeps the sign of small values:
  // -5 gives "-0.5", whereas -5 / 10 alone would give 0.
  const int a = std::abs(dixiemes);
  QString t = dixiemes < 0 ? QStringLiteral("-") : QString();
  t += QString::number(a / 10);
  // A zero tenths digit is left out: 30 gives "3", not "3.0".
  if (a % 10) t += QLatin1Char('.') + QString::number(a % 10);
  return t;
}

QString Chemin_recentrage(int x, int y, int largeur, int hauteur) {
  // Pixel offsets from the picture centre are written as tenths. On a 640 x 480 picture, a click
  // at (400, 100) gives rpan=8 and rtilt=14.
  return QStringLiteral("/axis-cgi/com/ptz.cgi?rpan=") + Texte_dixiemes(x - largeur / 2) +
         QStringLiteral("&rtilt=") + Texte_dixiemes(hauteur / 2 - y);
}

QString Message_authentification_camera(int numero) {
  const QString t =
      QStringLiteral("Veuillez renseigner les paramètres d'authentification de la caméra");
  // Zero or a negative number gives the message without a number.
  return numero > 0 ? t + QLatin1Char(' ') + QString::number(numero) : t;
}

int Camera_zoom_automatique(std::array<uint8_t, Nb_cameras>& fait,
                            const std::function<bool(int sortie)>& sortie_on) {
  for (int i = 0; i < Nb_cameras; ++i) {
    const Fiche_camera& f = Camera(i);
    const int sortie = Sortie_zoom(f);
    // Cameras without an address or without a bound output are skipped and keep their flag.
    if (!Camera_programmee(f) || sortie == 0) continue;
    if (!sortie_on(sortie)) {
      // Clearing the flag while the output is off lets the next ON choose this camera again.
      fait[size_t(i)] = 0;
    } else if (!fait[size_t(i)]) {
      fait[size_t(i)] = 1;
      // Returning at the first new trigger leaves the flags of later cameras untouched until a
      // later call reaches them.
      return i;
    }
  }
  return -1;
}
