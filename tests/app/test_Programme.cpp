// The program itself, started as a user starts it.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

// Under a limit on file size (ulimit -f) the settings written at start go
// past it: the write fails as on a full disk and the program goes on to its
// first window, where it ends (BRIVANE_PREMIERE_PEINTURE) instead of being
// killed by SIGXFSZ.
TEST(Programme, UneLimiteDeTailleDeFichierFaitEchouerLEcritureSansLArreter) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  rlimit avant{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &avant), 0);
  constexpr rlim_t Limite = 100;  // "soft.log" holds 274 bytes
  ASSERT_TRUE(avant.rlim_max == RLIM_INFINITY || avant.rlim_max >= Limite);

  QProcess programme;
  programme.setProgram(QStringLiteral(BRIVANE_PROGRAMME));
  programme.setWorkingDirectory(dossier.path());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("BRIVANE_PREMIERE_PEINTURE"), QStringLiteral("1"));
  // Caches the libraries may write stay in the test's folder.
  env.insert(QStringLiteral("XDG_CACHE_HOME"), dossier.filePath(QStringLiteral("cache")));
  programme.setProcessEnvironment(env);
  programme.setProcessChannelMode(QProcess::SeparateChannels);
  programme.setChildProcessModifier([hard = avant.rlim_max] {
    // The signal as a shell leaves it, whatever this test program did.
    struct sigaction defaut {};
    defaut.sa_handler = SIG_DFL;
    ::sigaction(SIGXFSZ, &defaut, nullptr);
    const rlimit l{Limite, hard};
    ::setrlimit(RLIMIT_FSIZE, &l);
  });
  programme.start();
  ASSERT_TRUE(programme.waitForStarted(30000)) << programme.errorString().toStdString();
  ASSERT_TRUE(programme.waitForFinished(90000));
  EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit) << "signal " << programme.exitCode();
  EXPECT_EQ(programme.exitCode(), 0);
  EXPECT_TRUE(programme.readAllStandardOutput().startsWith("peint"));
  // The write stopped at the limit.
  EXPECT_EQ(QFileInfo(dossier.filePath(QStringLiteral("soft.log"))).size(), qint64(Limite));
}
