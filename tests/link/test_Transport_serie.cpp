// Serial transport over a pseudo-terminal whose other end the test holds:
// the bytes written reach the line whole and in order, emptying drops what
// the port and the driver held, and the read threshold changes VMIN alone.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <cstdlib>
#include <cstring>

#include "link/Transport_serie.h"
#include "platform/Module_es.h"
#include "support/Attente.h"

namespace {

struct Ligne : testing::Test {
  void SetUp() override {
    maitre = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(maitre, 0);
    ASSERT_EQ(grantpt(maitre), 0);
    ASSERT_EQ(unlockpt(maitre), 0);
    ASSERT_TRUE(t.Ouvre(QString::fromLocal8Bit(ptsname(maitre))));
    ASSERT_TRUE(t.Configure());
  }
  void TearDown() override {
    t.Ferme();
    if (maitre >= 0) close(maitre);
  }
  // What reached the other end, waiting until `n` bytes came.
  QByteArray Recu(int n) {
    QByteArray r;
    Attend(
        [&] {
          char b[256];
          const ssize_t k = read(maitre, b, sizeof b);
          if (k > 0) r.append(b, k);
          return r.size() >= n;
        },
        5000);
    return r;
  }
  void Envoie(const char* octets) {
    ASSERT_EQ(write(maitre, octets, strlen(octets)), ssize_t(strlen(octets)));
  }
  int En_file_du_pilote() {
    int n = 0;
    ioctl(t.Port()->Descripteur(), FIONREAD, &n);
    return n;
  }
  termios Reglages() {
    termios r{};
    tcgetattr(t.Port()->Descripteur(), &r);
    return r;
  }
  int maitre = -1;
  Transport_serie t{Type_liaison_t::Serie};
};

}  // namespace

TEST_F(Ligne, EcritToutDansLOrdre) {
  const uint8_t a[] = {0x41, 0x00, 0xFF, 0x13};
  const uint8_t b[] = {0xC1, 0x02};
  ASSERT_TRUE(t.Ecrit(a, sizeof a));
  ASSERT_TRUE(t.Ecrit(b, sizeof b));
  EXPECT_EQ(Recu(6), QByteArray("\x41\x00\xFF\x13\xC1\x02", 6));
}

TEST_F(Ligne, ViderJetteCeQueLePortEtLePiloteTiennent) {
  // Some bytes taken by the port, others still in the driver.
  Envoie("vieux");
  ASSERT_TRUE(Attend([&] { return t.En_attente() >= 5; }, 5000));
  Envoie("encore");
  QDeadlineTimer limite(5000);
  while (En_file_du_pilote() < 6 && !limite.hasExpired()) usleep(1000);
  ASSERT_EQ(En_file_du_pilote(), 6);

  t.Vide();
  EXPECT_EQ(t.En_attente(), 0);
  EXPECT_EQ(En_file_du_pilote(), 0);
  Envoie("N");
  ASSERT_TRUE(Attend([&] { return t.En_attente() >= 1; }, 5000));
  uint8_t lu[8] = {};
  EXPECT_EQ(t.Lit(lu, sizeof lu), 1);
  EXPECT_EQ(lu[0], 'N');
}

TEST_F(Ligne, SeuilDeLectureNeChangeQueVmin) {
  const termios avant = Reglages();
  for (int n : {5, 1, 255, 32}) {
    SCOPED_TRACE(n);
    t.Seuil_lecture(n);
    const termios r = Reglages();
    EXPECT_EQ(r.c_cc[VMIN], n);
    EXPECT_EQ(r.c_cc[VTIME], 0);
    EXPECT_EQ(cfgetispeed(&r), cfgetispeed(&avant));
    EXPECT_EQ(r.c_cflag, avant.c_cflag);
    EXPECT_EQ(r.c_iflag, avant.c_iflag);
    EXPECT_EQ(r.c_lflag, avant.c_lflag);
  }
}
