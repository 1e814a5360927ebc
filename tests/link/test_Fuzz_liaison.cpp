// Inputs found by the fuzz targets of fuzz/, replayed.
#include <climits>

#include "Banc_liaison.h"
#include "link/Trame.h"
#include "link/Transport_tcp.h"

// fuzz_exploitation: once the link has carried 2^31 bytes (weeks of live
// polling at 5 answers a second), counting 9 more bytes of an answer
// overflowed Total_octets_recus; the sent count had the same flaw. Both now
// wrap as 32-bit counts.
TEST(Fuzz_liaison, CompteursDOctetsAuDelaDe2Puissance31) {
  Fausse_centrale centrale;
  ASSERT_TRUE(centrale.Ecoute_tcp());
  auto t = std::make_unique<Transport_tcp>();
  ASSERT_TRUE(t->Connecte(0x7F000001, centrale.Port(), 5000));
  Installe_transport(std::move(t));
  ASSERT_TRUE(Attend([&] { return centrale.Client_connecte(); }, 5000));

  Total_octets_envoyes = INT_MAX - 1;
  Envoi_requete(0x41, 0);
  EXPECT_EQ(Total_octets_envoyes, INT_MIN + 2);
  // The fake answers that request (no session: a repeat byte); its answer is
  // read first, so that only the 9 bytes below are counted.
  auto reponse = [&] {
    for (const auto& e : centrale.Journal())
      if (!e.recu) return int(e.octets.size());
    return 0;
  };
  ASSERT_TRUE(Attend([&] { return reponse() > 0; }, 5000));
  int deja = 0;
  ASSERT_TRUE(Attend([&] { return (deja += Lit_reception()) >= reponse(); }, 5000));
  ASSERT_EQ(deja, reponse());

  Total_octets_recus = INT_MAX - 1;
  centrale.Envoie(QByteArray(9, char(0x55)));
  int lus = 0;
  EXPECT_TRUE(Attend([&] { return (lus += Lit_reception()) >= 9; }, 5000));
  EXPECT_EQ(lus, 9);
  EXPECT_EQ(Total_octets_recus, INT_MIN + 7);
  Ferme_transport();
}
