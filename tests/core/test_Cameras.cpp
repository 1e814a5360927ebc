// Camera records: address rule, credentials, request paths and texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/Cameras.h"
#include "core/Config_centrale.h"

namespace {

// Camera i written at its raw offsets.
void Ecrit_camera(int i, uint8_t octet0, std::initializer_list<uint8_t> ip, uint16_t port_lan,
                  uint16_t port_ext, uint8_t sortie) {
  // Camera i's record is 10 bytes at offset 1220 + 10 * i. It holds byte 0, four address bytes,
  // the LAN port and the external port (each high byte first), then the output byte. For camera 1
  // that is offsets 1230 to 1239, and port 8081 (0x1F91) is written as 0x1F, 0x91.
  uint8_t* f = Octets_config() + 1220 + 10 * i;
  f[0] = octet0;
  std::copy(ip.begin(), ip.end(), f + 1);
  f[5] = uint8_t(port_lan >> 8);
  f[6] = uint8_t(port_lan);
  f[7] = uint8_t(port_ext >> 8);
  f[8] = uint8_t(port_ext);
  f[9] = sortie;
}

}  // namespace

TEST(Cameras, adresse_selon_la_liaison) {
  Ecrit_camera(1, 1, {192, 168, 1, 30}, 80, 8081, 0);
  const uint8_t lan[4] = {192, 168, 1, 10};
  const uint8_t autre[4] = {82, 64, 10, 1};
  const uint8_t zero[4] = {0, 0, 0, 0};
  struct Cas {
    const char* nom;
    const uint8_t* centrale;
    bool tcp;
    std::optional<Hote_port> attendu;
  } cas[] = {
      {"TCP sur l'adresse LAN de la centrale", lan, true, Hote_port{{192, 168, 1, 30}, 80}},
      {"TCP par une autre adresse", autre, true, Hote_port{{82, 64, 10, 1}, 8081}},
      {"liaison série", autre, false, Hote_port{{192, 168, 1, 30}, 80}},
      {"TCP vers 0.0.0.0", zero, true, std::nullopt},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Choisit_hote_camera(Camera(1), lan, c.centrale, c.tcp), c.attendu);
  }
  EXPECT_EQ(Hote_port({{192, 168, 1, 30}, 80}).Hote(), QStringLiteral("192.168.1.30"));
  // No camera at 0.0.0.0, whatever the link.
  Ecrit_camera(2, 1, {0, 0, 0, 0}, 80, 8081, 3);
  EXPECT_FALSE(Camera_programmee(Camera(2)));
  EXPECT_EQ(Choisit_hote_camera(Camera(2), lan, lan, true), std::nullopt);
  EXPECT_EQ(Choisit_hote_camera(Camera(2), lan, autre, true), std::nullopt);
}

// In these cases only a byte 0 of 1 marks a motorised camera, and an output of 49 reads back as 0
// while 48 and 1 are kept.
TEST(Cameras, fiche_et_identifiants) {
  struct Cas {
    uint8_t octet0, sortie;
    bool motorisee;
    int sortie_lue;
  } cas[] = {{0, 0, false, 0}, {1, 48, true, 48}, {0x11, 49, false, 0}, {0x10, 1, false, 1}};
  for (const Cas& c : cas) {
    Ecrit_camera(5, c.octet0, {10, 0, 0, 5}, 80, 80, c.sortie);
    EXPECT_EQ(Camera_motorisee(Camera(5)), c.motorisee) << int(c.octet0);
    EXPECT_EQ(Sortie_zoom(Camera(5)), c.sortie_lue) << int(c.sortie);
  }
  // Names are 20 bytes apart from offset 12168, and each password sits 10 bytes after its name, so
  // camera 3 uses 12228 and 12238.
  std::memcpy(Octets_config() + 12168 + 20 * 3, "admin\0", 6);
  std::memcpy(Octets_config() + 12178 + 20 * 3, "123456789\0", 10);
  EXPECT_EQ(Utilisateur_camera(3), QStringLiteral("admin"));
  EXPECT_TRUE(Mot_de_passe_camera(3) == QStringLiteral("123456789"));
}

TEST(Cameras, chemins_des_commandes) {
  const std::pair<Commande_ptz, const char*> commandes[] = {
      {Commande_ptz::Haut, "move=up"},           {Commande_ptz::Bas, "move=down"},
      {Commande_ptz::Droite, "move=right"},      {Commande_ptz::Gauche, "move=left"},
      {Commande_ptz::Origine, "move=home"},      {Commande_ptz::Zoom_avant, "rzoom=100"},
      {Commande_ptz::Zoom_arriere, "rzoom=-100"}};
  for (const auto& [c, requete] : commandes)
    EXPECT_EQ(Chemin_ptz(c), QStringLiteral("/axis-cgi/com/ptz.cgi?") + QLatin1String(requete));
  // Each request is the offset from the image centre divided by 10, with pan positive to the right
  // and tilt positive upward, using integer halves of the size. 639 - 320 = 319 gives rpan=31.9,
  // and a width of 641 still centres at 320.
  struct Cas {
    int x, y, l, h;
    const char* attendu;
  } cas[] = {
      {350, 220, 640, 480, "rpan=3&rtilt=2"},  // 30 right of and 20 above the centre
      {320, 240, 640, 480, "rpan=0&rtilt=0"},  // the centre
      {0, 0, 640, 480, "rpan=-32&rtilt=24"},   // top left
      {639, 479, 640, 480, "rpan=31.9&rtilt=-23.9"},
      {325, 235, 641, 481, "rpan=0.5&rtilt=0.5"},  // W div 2 = 320, H div 2 = 240
      {315, 245, 640, 480, "rpan=-0.5&rtilt=-0.5"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Chemin_recentrage(c.x, c.y, c.l, c.h),
              QStringLiteral("/axis-cgi/com/ptz.cgi?") + QLatin1String(c.attendu));
}

// With a number, the number is appended after a space; without one, the text ends at the word.
TEST(Cameras, message_authentification) {
  EXPECT_EQ(Message_authentification_camera(4),
            QStringLiteral("Veuillez renseigner les paramètres d'authentification de la caméra 4"));
  EXPECT_EQ(Message_authentification_camera(),
            QStringLiteral("Veuillez renseigner les paramètres d'authentification de la caméra"));
}

TEST(Cameras, zoom_automatique_par_periode_on) {
  Ecrit_camera(0, 0, {10, 0, 0, 1}, 80, 80, 5);
  Ecrit_camera(1, 0, {0, 0, 0, 0}, 80, 80, 6);   // no address
  Ecrit_camera(2, 0, {10, 0, 0, 3}, 80, 80, 0);  // no output
  Ecrit_camera(3, 0, {10, 0, 0, 4}, 80, 80, 7);
  Ecrit_camera(4, 0, {10, 0, 0, 5}, 80, 80, 49);  // out of range
  struct Pas {
    std::vector<int> allumees;
    int camera;
    std::array<uint8_t, 6> fait;
  } pas[] = {
      {{5, 6, 7, 49}, 0, {1, 0, 0, 0, 0, 0}},  // the first in order
      {{5, 6, 7, 49}, 3, {1, 0, 0, 1, 0, 0}},  // then the one not looked at
      {{5, 6, 7, 49}, -1, {1, 0, 0, 1, 0, 0}}, {{7}, -1, {0, 0, 0, 1, 0, 0}},
      {{5, 7}, 0, {1, 0, 0, 1, 0, 0}},         {{}, -1, {0, 0, 0, 0, 0, 0}},
  };
  // The marks carry over from step to step. A camera is returned once while its output stays on,
  // and its mark clears when the output goes off, so camera 0 comes back in the fifth step while
  // camera 3 stays marked. Cameras with no address, no output or output 49 are passed over.
  std::array<uint8_t, 6> fait{};
  for (size_t k = 0; k < std::size(pas); ++k) {
    const auto& p = pas[k];
    const int c = Camera_zoom_automatique(fait, [&](int s) {
      return std::find(p.allumees.begin(), p.allumees.end(), s) != p.allumees.end();
    });
    EXPECT_EQ(c, p.camera) << k;
    EXPECT_EQ(fait, p.fait) << k;
  }
}
