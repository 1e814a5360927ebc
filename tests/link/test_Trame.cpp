// Frame layer: bytes on the wire, answer checks, the hidden access code and
// the bounds of the receive buffer.
#include <QRandomGenerator>

#include "Banc_liaison.h"
#include "link/Code_connexion.h"
#include "link/Trame.h"
#include "link/Transport.h"
#include "link/Transport_tcp.h"

namespace {

// A TCP link to the fake, outside any dialog.
class Trame_brute : public ::testing::Test {
 protected:
  Fausse_centrale centrale;
  void SetUp() override {
    // No release left half-way by an earlier test in this program.
    Session_comm::Instance().Initialise();
    ASSERT_TRUE(centrale.Ecoute_tcp());
    auto t = std::make_unique<Transport_tcp>();
    ASSERT_TRUE(t->Connecte(0x7F000001, centrale.Port(), 5000));
    Installe_transport(std::move(t));
    // Waiting until the fake sees the client means the first bytes a test sends are already
    // recorded by it.
    ASSERT_TRUE(Attend([this] { return centrale.Client_connecte(); }, 5000));
  }
  void TearDown() override { Ferme_transport(); }
  QByteArray Dernier_recu() const {
    const auto r = centrale.Recus();
    return r.empty() ? QByteArray() : r.back();
  }
};

QByteArray Octets(std::initializer_list<int> l) {
  QByteArray o;
  for (int b : l) o.append(char(b));
  return o;
}

}  // namespace

TEST_F(Trame_brute, RequeteEtatEtTrameDeDonneesSurLeFil) {
  Envoi_requete(0x41, 0);
  ASSERT_TRUE(Attend([this] { return centrale.Recus().size() == 1; }, 5000));
  // A request is four bytes: code, length 4, sub-code 0 and a checksum, here 0x41 + 0x04 + 0x00 =
  // 0x45.
  EXPECT_EQ(Dernier_recu(), Octets({0x41, 0x04, 0x00, 0x45}));

  uint8_t donnees[32];
  // Values 200 to 231 make the byte sum wrap past 255 several times.
  for (int i = 0; i < 32; ++i) donnees[i] = uint8_t(200 + i);
  Envoi_trame(0x21, 7, 32, donnees);
  ASSERT_TRUE(Attend([this] { return centrale.Recus().size() == 2; }, 5000));
  const QByteArray t = Dernier_recu();
  // Three header bytes, 32 data bytes and one checksum make 36, the length carried in byte 1.
  ASSERT_EQ(t.size(), 36);
  EXPECT_EQ(uint8_t(t[1]), 36);
  EXPECT_EQ(t.mid(3, 32), QByteArray(reinterpret_cast<const char*>(donnees), 32));
  uint8_t somme = 0;
  // The checksum is the sum of bytes 0 to 34, kept to eight bits by uint8_t wraparound.
  for (int i = 0; i < 35; ++i) somme = uint8_t(somme + uint8_t(t[i]));
  EXPECT_EQ(uint8_t(t[35]), somme);
  // The running count covers both frames so far: 4 + 36 = 40.
  EXPECT_EQ(Total_octets_envoyes, 40);

  // The resend copy gives the same frame again.
  Renvoi_trame();
  ASSERT_TRUE(Attend([this] { return centrale.Recus().size() == 3; }, 5000));
  EXPECT_EQ(Dernier_recu(), t);
}

TEST_F(Trame_brute, LaReceptionNeDepassePasLeTamponEtLeResteAttend) {
  Vide_reception();
  QByteArray flot(100, 0);
  for (int i = 0; i < 100; ++i) flot[i] = char(i + 1);
  // Cleared so that finding 72 here later proves the last byte read landed at the end of the
  // buffer.
  Etat_liaison.Tampon_reception[71] = 0;
  Etat_liaison.Bloc_courant = 0x5A;  // the field just after the buffers
  centrale.Envoie(flot);
  // All 100 bytes must wait in the transport before the read, so only the buffer bound limits it.
  ASSERT_TRUE(Attend([] { return Transport_courant()->En_attente() >= 100; }, 5000));
  // One read stops at 72 bytes; byte i of the stream carries i + 1, so index 71 holds 72.
  EXPECT_EQ(Lit_reception(), 72);
  EXPECT_EQ(Etat_liaison.Ptr_ecriture, 72);
  EXPECT_EQ(Etat_liaison.Nb_recus, 72);
  EXPECT_EQ(Etat_liaison.Tampon_reception[71], 72);
  // With the buffer full a second read takes nothing, and 100 - 72 = 28 bytes stay in the
  // transport.
  EXPECT_EQ(Lit_reception(), 0);
  EXPECT_EQ(Transport_courant()->En_attente(), 28);
  // Draining drops what waits and starts the next answer at byte 0.
  Vide_reception();
  EXPECT_EQ(Transport_courant()->En_attente(), 0);
  EXPECT_EQ(Etat_liaison.Ptr_ecriture, 0);
  // After a drain the read pointer stands at 3 while the write pointer and the count return to 0.
  EXPECT_EQ(Etat_liaison.Ptr_lecture, 3);
  EXPECT_EQ(Etat_liaison.Nb_recus, 0);
  // The total counts only bytes moved into the buffer; the 28 dropped ones are not added.
  EXPECT_EQ(Total_octets_recus, 72);
}

TEST_F(Trame_brute, UnEnvoiSurUneLiaisonPerdueLaLibere) {
  Etat_liaison.Type_liaison = Type_liaison_t::Tcp;
  Etat_liaison.Action_liaison = Action_liaison_t::Exploitation;
  centrale.Coupe();
  ASSERT_TRUE(Attend([] { return !Transport_courant() || !Transport_courant()->Ouvert(); }, 5000));
  Envoi_requete(0x41, 0);
  // The send finds the link lost, removes the transport and resets both the link type and the
  // action.
  EXPECT_EQ(Transport_courant(), nullptr);
  EXPECT_EQ(Etat_liaison.Type_liaison, Type_liaison_t::Fermee);
  EXPECT_EQ(Etat_liaison.Action_liaison, Action_liaison_t::Aucune);
  // Nothing to write to any more.
  Envoi_octet(Octet_fin);
  // Both calls must return with no transport installed; reaching the end of the test is the check.
  Envoi_requete(0x41, 0);
}

TEST(Verifie_trame, DecisionSelonLesOctetsRecus) {
  QByteArray bonne = Fausse_centrale::Trame(0x81, 3, QByteArray(32, 'a'));
  QByteArray somme_fausse = bonne;
  somme_fausse[35] = char(uint8_t(somme_fausse[35]) + 1);
  QByteArray longue = Fausse_centrale::Trame(0x81, 3, QByteArray(36, 'b'));  // L = 40
  QByteArray courte = Fausse_centrale::Trame(0x81, 3, QByteArray(16, 'c'));  // L = 20
  struct Cas {
    const char* nom;
    QByteArray octets;
    int nb;
    Etat_reponse attendu;
  };
  // Per these rows, fewer than 36 bytes of a frame announcing 36 is incomplete, a wrong announced
  // length is an error already with three bytes in, and a 37th byte spoils a good frame.
  const Cas cas[] = {
      {"DeuxOctets", bonne, 2, Etat_reponse::Incomplete},
      {"Incomplete", bonne, 35, Etat_reponse::Incomplete},
      {"Bonne", bonne, 36, Etat_reponse::Valide},
      {"SommeFausse", somme_fausse, 36, Etat_reponse::Erronee},
      {"Annonce40Recus40", longue, 40, Etat_reponse::Erronee},
      {"Annonce40Recus3", longue, 3, Etat_reponse::Erronee},
      {"Annonce20", courte, 20, Etat_reponse::Erronee},
      {"OctetsEnTrop", bonne + QByteArray(1, 0), 37, Etat_reponse::Erronee},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Verifie_trame(reinterpret_cast<const uint8_t*>(c.octets.constData()), c.nb, 36),
              c.attendu)
        << c.nom;
}

TEST(Verifie_trame, LongueursDesReponsesDExploitation) {
  struct Cas {
    uint8_t sous;
    int l;
    bool valide;
  };
  // Each sub-code in these rows accepts one length: 4 takes 31 but not 36, 0x40 takes 9 but not
  // 10, and 0x02 is refused at both 40 and 3.
  const Cas cas[] = {{1, 36, true},    {3, 35, false},    {4, 31, true},    {4, 36, false},
                     {5, 33, true},    {5, 29, false},    {0x40, 9, true},  {0x40, 10, false},
                     {0x80, 14, true}, {0x80, 15, false}, {0xC5, 36, true}, {0xC5, 20, false},
                     {0x71, 4, true},  {0x02, 40, false}, {0x02, 3, false}};
  for (const Cas& c : cas)
    EXPECT_EQ(Longueur_exploitation_valide(c.sous, c.l), c.valide) << int(c.sous) << " " << c.l;
}

TEST(Code_connexion, LeCodeSeRetrouveEtLesIndexNommentCinqPlacesDifferentes) {
  // A fixed seed makes the 5 × 50 = 250 hidings repeat identically from run to run.
  QRandomGenerator alea(2024);
  for (const char* texte : {"00000", "12345", "99999", "40271", "90817"}) {
    uint8_t code[3];
    Texte_vers_code(QString::fromLatin1(texte), code);
    for (int essai = 0; essai < 50; ++essai) {
      uint8_t donnees[32];
      Cache_code(code, donnees, alea);
      QSet<int> places;
      // The low four bits of each index byte name one of 16 places; a set of size five shows no
      // two index bytes name the same place.
      for (int k = 0; k < 5; ++k) places.insert(donnees[Place_index_code + k] & 0x0F);
      ASSERT_EQ(places.size(), 5);
      uint8_t lu[3];
      ASSERT_TRUE(Extrait_code(donnees, lu));
      ASSERT_EQ(Code_vers_texte(lu), QString::fromLatin1(texte));
    }
  }
  // The same code hides differently each time.
  uint8_t code[3];
  Texte_vers_code(QStringLiteral("12345"), code);
  uint8_t a[32], b[32];
  Cache_code(code, a, *QRandomGenerator::system());
  Cache_code(code, b, *QRandomGenerator::system());
  EXPECT_NE(QByteArray(reinterpret_cast<char*>(a), 32), QByteArray(reinterpret_cast<char*>(b), 32));
}

// What a serial line may hold back before waking the reader: never the first
// three bytes (a one-byte refusal is judged at once), then the rest of a
// frame whose length is within bounds.
TEST(Octets_manquants, AttendLaFinDUneTrameAnnonceeSeulement) {
  struct Cas {
    int l;
    int nb;
    int manque;
  };
  // From three bytes on, an in-bounds length leaves l - nb to wait for, as 36 - 3 = 33 or 9 - 3 =
  // 6; lengths 37, 3 and 0, and rows before three bytes or at the end, give 1, and no row gives 0.
  const Cas cas[] = {{36, 0, 1},  {36, 1, 1}, {36, 2, 1}, {36, 3, 33}, {36, 35, 1}, {36, 36, 1},
                     {36, 40, 1}, {4, 3, 1},  {3, 3, 1},  {37, 3, 1},  {9, 3, 6},   {0, 3, 1}};
  for (const Cas& c : cas) {
    // Only code 0xC1, the announced length and sub-code 2 are set; the other bytes stay zero.
    uint8_t octets[72] = {0xC1, uint8_t(c.l), 2};
    EXPECT_EQ(Octets_manquants(octets, c.nb), c.manque) << c.l << " " << c.nb;
  }
}
