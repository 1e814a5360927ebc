// Network cameras of the configuration: which address a still is asked at,
// the credentials, and the paths and texts of the requests. No network here.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/Image_centrale.h"

constexpr int Nb_cameras = 6;

// Path of the still of a camera.
inline const QString Chemin_image = QStringLiteral("/jpg/image.jpg");

// An IPv4 address and a port.
struct Hote_port {
  uint8_t ip[4] = {0, 0, 0, 0};
  uint16_t port = 0;
  QString Hote() const;  // dotted decimal, first octet first
  bool operator==(const Hote_port&) const = default;
};

// Camera i (0 to 5) of Config_centrale.
const Fiche_camera& Camera(int i);
bool Camera_programmee(const Fiche_camera& f);  // its LAN address is not 0.0.0.0
bool Camera_motorisee(const Fiche_camera& f);   // a motorised Axis camera (byte 0 is 1)
int Sortie_zoom(const Fiche_camera& f);         // output 1 to 48, 0 none or out of range
QString Utilisateur_camera(int i);
QString Mot_de_passe_camera(int i);

// Where a still of camera `f` is asked. Over a TCP link to the central
// (`liaison_tcp`) reached at `adresse_centrale`: the camera's LAN address and
// port when that is the central's own LAN address `ip_centrale`, else
// `adresse_centrale` and the camera's external port (the router forwards it).
// Over any other link: the LAN address and port. Nothing for a camera
// without address, and never 0.0.0.0.
std::optional<Hote_port> Choisit_hote_camera(const Fiche_camera& f, const uint8_t ip_centrale[4],
                                             const uint8_t adresse_centrale[4], bool liaison_tcp);

// Pan, tilt and zoom commands of a motorised camera.
enum class Commande_ptz { Haut, Bas, Droite, Gauche, Origine, Zoom_avant, Zoom_arriere };
QString Chemin_ptz(Commande_ptz c);
// Re-centring on the point (x, y) of a picture of `largeur` x `hauteur`:
// pan (x - largeur div 2) / 10, tilt (hauteur div 2 - y) / 10, with "." as
// decimal separator.
QString Chemin_recentrage(int x, int y, int largeur, int hauteur);
// Tenths written in decimal: 30 "3", -5 "-0.5", 125 "12.5".
QString Texte_dixiemes(int dixiemes);

// Message after a refused still: of camera `numero` (1 to 6), or of the zoom
// view and the other single views (0).
QString Message_authentification_camera(int numero = 0);

// Automatic zoom: the first camera (0-5) with an address and a bound output
// that is ON while its byte of `fait` is 0; that byte is then set. A camera
// whose output is not ON gets its byte cleared. Cameras after the one chosen
// are not looked at. -1 when none.
int Camera_zoom_automatique(std::array<uint8_t, Nb_cameras>& fait,
                            const std::function<bool(int sortie)>& sortie_on);
