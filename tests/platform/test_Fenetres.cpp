// The desktop search for a window by its title, on a display server of the
// test's own (Xvfb, skipped where it is not installed), with many windows.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QStandardPaths>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Fenetres.h"

extern char** environ;

namespace {

// A display server on a free display number, ended with the fixture.
class Serveur_x : public testing::Test {
 protected:
  void SetUp() override {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
    int tube[2];
    ASSERT_EQ(pipe(tube), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, tube[1], 3);
    posix_spawn_file_actions_addclose(&actions, tube[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string programme = xvfb.toStdString();
    char* args[] = {const_cast<char*>(programme.c_str()),
                    const_cast<char*>("-displayfd"),
                    const_cast<char*>("3"),
                    const_cast<char*>("-nolisten"),
                    const_cast<char*>("tcp"),
                    const_cast<char*>("-screen"),
                    const_cast<char*>("0"),
                    const_cast<char*>("320x240x24"),
                    nullptr};
    const bool lance = posix_spawn(&pid_, programme.c_str(), &actions, nullptr, args, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(tube[1]);
    if (!lance) {
      close(tube[0]);
      pid_ = -1;
      FAIL() << "Xvfb did not start";
    }
    // The server writes its display number, then a new line, once it
    // accepts clients; it ends itself if the second write finds the pipe
    // closed, so read up to the new line.
    std::string numero;
    char octet = 0;
    while (read(tube[0], &octet, 1) == 1 && octet != '\n') numero += octet;
    close(tube[0]);
    ASSERT_FALSE(numero.empty()) << "Xvfb gave no display number";
    affichage_ = ":" + numero;
    ancien_ = qgetenv("DISPLAY");
    qputenv("DISPLAY", QByteArray::fromStdString(affichage_));
    c_ = xcb_connect(affichage_.c_str(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c_)) << affichage_;
    Remplace_recherche_fenetres({});
  }

  void TearDown() override {
    Remplace_recherche_fenetres([](const QString&) { return false; });
    if (c_) xcb_disconnect(c_);
    if (pid_ > 0) {
      qputenv("DISPLAY", ancien_);
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }

  xcb_atom_t Atome(const char* nom) {
    auto* r =
        xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(nom)), nom), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
  }

  xcb_window_t Fenetre(xcb_window_t parent) {
    const xcb_window_t w = xcb_generate_id(c_);
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, parent, 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    return w;
  }

  void Nomme(xcb_window_t w, xcb_atom_t propriete, xcb_atom_t type, const QByteArray& nom) {
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, propriete, type, 8, uint32_t(nom.size()),
                        nom.constData());
  }

  xcb_window_t Racine() { return xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root; }

  pid_t pid_ = -1;
  std::string affichage_;
  QByteArray ancien_;
  xcb_connection_t* c_ = nullptr;
};

TEST_F(Serveur_x, TitreTrouveParmiDesCentainesDeFenetresEtDansUnCadre) {
  const xcb_atom_t net_wm_name = Atome("_NET_WM_NAME"), utf8 = Atome("UTF8_STRING");
  // Many top-level windows with legacy names.
  for (int k = 0; k < 300; ++k)
    Nomme(Fenetre(Racine()), XCB_ATOM_WM_NAME, XCB_ATOM_STRING,
          QByteArray("Fenetre ") + QByteArray::number(k));
  // A window manager's frame with the program's window in it.
  Nomme(Fenetre(Fenetre(Racine())), net_wm_name, utf8, "Oxlo Control Version");
  // Both names: the UTF-8 one is the title.
  const xcb_window_t deux = Fenetre(Racine());
  Nomme(deux, net_wm_name, utf8, QStringLiteral("Réglages — été").toUtf8());
  Nomme(deux, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, "Ancien nom");
  // Two levels down is beyond a frame: not a top-level window.
  Nomme(Fenetre(Fenetre(Fenetre(Racine()))), net_wm_name, utf8, "Trop profond");
  // Every request done before the search looks.
  std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));

  const struct {
    QString titre;
    bool trouve;
  } cas[] = {
      {QStringLiteral("Oxlo Control Version"), true}, {QStringLiteral("Fenetre 0"), true},
      {QStringLiteral("Fenetre 299"), true},          {QStringLiteral("Fenetre 300"), false},
      {QStringLiteral("Réglages — été"), true},       {QStringLiteral("Ancien nom"), false},
      {QStringLiteral("Trop profond"), false},        {QStringLiteral("Oxlo Control"), false},
  };
  for (const auto& c : cas) EXPECT_EQ(Fenetre_existe(c.titre), c.trouve) << c.titre.toStdString();
}

TEST(Fenetres, SansAffichageRienNEstTrouve) {
  const QByteArray ancien = qgetenv("DISPLAY");
  const bool avait = qEnvironmentVariableIsSet("DISPLAY");
  Remplace_recherche_fenetres({});
  qunsetenv("DISPLAY");
  EXPECT_FALSE(Fenetre_existe(QStringLiteral("Oxlo Control Version")));
  qputenv("DISPLAY", "");
  EXPECT_FALSE(Fenetre_existe(QStringLiteral("Oxlo Control Version")));
  qputenv("DISPLAY", ":99999");  // no such server
  EXPECT_FALSE(Fenetre_existe(QStringLiteral("Oxlo Control Version")));
  if (avait)
    qputenv("DISPLAY", ancien);
  else
    qunsetenv("DISPLAY");
  Remplace_recherche_fenetres([](const QString&) { return false; });
}

}  // namespace
