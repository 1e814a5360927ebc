// Whole transfers against the fake central unit, over loopback TCP and over a
// pseudo-terminal.
#include <QSignalSpy>

#include "Banc_liaison.h"
#include "core/Fichier_config.h"
#include "link/Trame.h"

namespace {

// Each test runs once per path given at the instantiation below: loopback TCP and a
// pseudo-terminal.
class Transfert : public Banc_liaison, public ::testing::WithParamInterface<Voie> {};

// The transmission frames the fake received: after the login, every 36-byte
// frame, a resent one counted once.
std::vector<QByteArray> Trames_transmises(const Fausse_centrale& c) {
  // Skips the first recorded frame, the login, every frame not 36 bytes long and any copy of the
  // login; a frame equal to the one just kept is a resend and counts once, while equal frames
  // further apart both stay.
  std::vector<QByteArray> r;
  const auto recus = c.Recus();
  for (size_t i = 1; i < recus.size(); ++i) {
    const QByteArray& t = recus[i];
    if (t.size() != 36 || t == recus[0]) continue;
    if (!r.empty() && r.back() == t) continue;
    r.push_back(t);
  }
  return r;
}

}  // namespace

TEST_P(Transfert, TransmissionEnvoieLes448TramesEtLaCentraleALImageEntiere) {
  Branche(GetParam());
  Image_motif(77);
  const QByteArray image = Config_octets();
  Lance(Choix::Transmission);
  ASSERT_TRUE(Attend_fin());

  // A finished transmission reports Resultat_annule; only the exploitation test expects
  // Resultat_ok.
  EXPECT_EQ(*vue.resultat, Resultat_annule);
  const QByteArray recue = centrale.Image();
  EXPECT_EQ(recue.left(Taille_config), image);
  // The 32nd byte of the last frame lies past the image: a zero.
  EXPECT_EQ(uint8_t(recue[Taille_config]), 0);

  const auto trames = Trames_transmises(centrale);
  ASSERT_EQ(trames.size(), 448u);
  for (int k = 0; k < 448; ++k) {
    // Frame k has code 0x01 and sub-code k below 256, else 0x21 and k - 256; frame 300 is 0x21 /
    // 44.
    const uint8_t code = k < 256 ? 0x01 : 0x21;
    const uint8_t sous = uint8_t(k < 256 ? k : k - 256);
    ASSERT_EQ(uint8_t(trames[size_t(k)][0]), code) << k;
    ASSERT_EQ(uint8_t(trames[size_t(k)][2]), sous) << k;
  }
  // Frame 256, the first one under 0x21, carries image bytes from 256 × 32 = 8192.
  EXPECT_EQ(trames[256].mid(3, 32), image.mid(8192, 32));
  EXPECT_TRUE(vue.infos.contains(QStringLiteral("Transmission du paramètrage, trame : 448")));
  EXPECT_FALSE(vue.infos.contains(QStringLiteral("Transmission du paramètrage, trame : 449")));
  // Frame texts are shown at most every period, in order, the last one just
  // before the end.
  int derniere = 0;
  for (const QString& t : vue.infos)
    if (t.startsWith(QStringLiteral("Transmission du paramètrage, trame : "))) {
      // The frame number is the last space-separated word of the text.
      const int n = t.section(u' ', -1).toInt();
      EXPECT_GT(n, derniere) << t.toStdString();
      derniere = n;
    }
  const qsizetype fin = vue.infos.indexOf(QStringLiteral("Téléchargement terminé"));
  ASSERT_GT(fin, 0);
  // The text just before the end message must be the count 448, so the display period never drops
  // the last frame.
  EXPECT_EQ(vue.infos[fin - 1], QStringLiteral("Transmission du paramètrage, trame : 448"));
  EXPECT_EQ(vue.info, QStringLiteral("Téléchargement terminé  Déconnexion du système en cours "
                                     "Déconnexion du système terminée"));
  EXPECT_EQ(vue.progression, Session_comm::Progression_max);
  // The fake must record exactly one end of session before the release is checked.
  EXPECT_TRUE(Attend([this] { return centrale.Nb_fins() == 1; }, 5000));
  Verifie_liberee();
}

TEST_P(Transfert, AcquisitionRemplaceLImageParCelleDeLaCentrale) {
  Branche(GetParam());
  centrale.Remplit_image(4242);
  // Set opposite to what an acquisition leaves, so the checks below see both flags change.
  Config_sans_nom = 0;
  Enregistrement_radio = 1;
  Lance(Choix::Acquisition);
  ASSERT_TRUE(Attend_fin());

  EXPECT_EQ(*vue.resultat, Resultat_annule);
  QByteArray attendu = centrale.Image().left(Taille_config);
  // The acquired configuration differs from the fake's image only at byte 64, which ends up zero.
  attendu[64] = 0;
  EXPECT_EQ(Config_octets(), attendu);
  EXPECT_EQ(Acquisition_faite, 1);
  EXPECT_EQ(Config_sans_nom, 1);
  EXPECT_EQ(Enregistrement_radio, 0);
  EXPECT_TRUE(Config_modifiee());  // on no disk yet: a change to save
  EXPECT_TRUE(vue.infos.contains(QStringLiteral("Acquisition du paramètrage, trame : 448")));
  EXPECT_TRUE(vue.infos.contains(QStringLiteral("Acquisition terminée")));
  // Requests 0x01 / 0-255, then 0x21 / 0-191, each once.
  EXPECT_EQ(Nb_recus(0x01, 255, 4), 1);
  EXPECT_EQ(Nb_recus(0x21, 0, 4), 1);
  EXPECT_EQ(Nb_recus(0x21, 191, 4), 1);
  EXPECT_EQ(Nb_recus(0x21, 192, 4), 0);
  EXPECT_TRUE(Attend([this] { return centrale.Nb_fins() == 1; }, 5000));
  Verifie_liberee();
}

TEST_P(Transfert, ExploitationAcquiertPuisEngageEtGardeLaLiaison) {
  Branche(GetParam());
  centrale.Remplit_image(9);
  Lance(Choix::Exploitation);
  ASSERT_TRUE(Attend_fin());

  EXPECT_EQ(*vue.resultat, Resultat_ok);
  EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Exploitation);
  EXPECT_EQ(Etat_liaison.Avec_exploitation, 1);
  // The link type follows the path the test ran over.
  EXPECT_EQ(Etat_liaison.Type_liaison,
            GetParam() == Voie::Tcp ? Type_liaison_t::Tcp : Type_liaison_t::Serie);
  ASSERT_NE(Transport_courant(), nullptr);
  // The engagement answer waits in the receive buffer for the live side.
  const QByteArray reponse(reinterpret_cast<const char*>(Etat_liaison.Tampon_reception), 36);
  EXPECT_EQ(uint8_t(reponse[0]), 0xC1);
  EXPECT_EQ(uint8_t(reponse[1]), 36);
  EXPECT_EQ(uint8_t(reponse[2]), 1);
  EXPECT_EQ(Etat_liaison.Nb_recus, 36);
  // One 0x41 request engages the link, and no end of session is sent, unlike the other two
  // transfers.
  EXPECT_EQ(Nb_recus(0x41, 0, 4), 1);
  EXPECT_EQ(centrale.Nb_fins(), 0);
  // Read, delay and resend are all disarmed and no receiver is installed, so nothing takes the
  // answer left in the buffer.
  EXPECT_FALSE(Session_comm::Instance().Echange_transfert().Lecture_armee());
  EXPECT_FALSE(Session_comm::Instance().Echange_transfert().Delai_arme());
  EXPECT_FALSE(Session_comm::Instance().Echange_transfert().Renvoi_arme());
  EXPECT_EQ(Recepteur_courant(), nullptr);
}

// Names each instance after its path through Nom_voie.
INSTANTIATE_TEST_SUITE_P(Voies, Transfert, ::testing::Values(Voie::Tcp, Voie::Pty),
                         [](const auto& i) { return std::string(Nom_voie(i.param)); });
