// Start-up figure: cold start of the program to its main window shown
// (offscreen), median of several runs and peak resident memory, beside an
// empty Qt main window started the same way.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/Demarrage.h"
#include "app/Main.h"

extern char** environ;

namespace {

int Enfant(int argc, char** argv, bool programme) {
  QApplication app(argc, argv);
  QWidget* fenetre = nullptr;
  if (programme) {
    fenetre = Cree_fenetres_depart();
  } else {
    fenetre = new QMainWindow;
  }
  fenetre->showMaximized();
  QTimer::singleShot(0, [fenetre] {
    if (fenetre->isVisible()) {
      std::fputs("ok\n", stdout);
      std::fflush(stdout);
    }
    std::_Exit(0);
  });
  return app.exec();
}

struct Mesure {
  double ms;
  long rss_ko;
};

Mesure Lance(const char* moi, const char* mode) {
  int tube[2];
  if (pipe(tube) != 0) return {0, 0};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, tube[0]);
  char* args[] = {const_cast<char*>(moi), const_cast<char*>(mode), nullptr};
  auto debut = std::chrono::steady_clock::now();
  pid_t pid;
  if (posix_spawn(&pid, moi, &actions, nullptr, args, environ) != 0) return {0, 0};
  close(tube[1]);
  char tampon[8];
  ssize_t n = read(tube[0], tampon, sizeof tampon);
  auto fin = std::chrono::steady_clock::now();
  close(tube[0]);
  int etat;
  rusage r{};
  wait4(pid, &etat, 0, &r);
  posix_spawn_file_actions_destroy(&actions);
  if (n <= 0) return {-1, r.ru_maxrss};
  return {std::chrono::duration<double, std::milli>(fin - debut).count(), r.ru_maxrss};
}

void Serie(const char* moi, const char* mode, const char* nom, int runs) {
  std::vector<double> temps;
  long rss = 0;
  for (int i = 0; i < runs; ++i) {
    Mesure m = Lance(moi, mode);
    if (m.ms < 0) {
      std::printf("%s: start failed\n", nom);
      return;
    }
    temps.push_back(m.ms);
    rss = std::max(rss, m.rss_ko);
  }
  std::sort(temps.begin(), temps.end());
  std::printf("%-28s median %7.1f ms  min %7.1f ms  max %7.1f ms  peak RSS %6.1f MB\n", nom,
              temps[temps.size() / 2], temps.front(), temps.back(), rss / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--programme") == 0) return Enfant(argc, argv, true);
  if (argc > 1 && std::strcmp(argv[1], "--vide") == 0) return Enfant(argc, argv, false);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  char chemin[4096];
  ssize_t n = readlink("/proc/self/exe", chemin, sizeof chemin - 1);
  if (n <= 0) return 1;
  chemin[n] = 0;
  QTemporaryDir dossier;  // soft.log goes there
  if (chdir(dossier.path().toLocal8Bit().constData()) != 0) return 1;
  int runs = argc > 1 ? std::max(10, std::atoi(argv[1])) : 15;
  std::printf("Start to main window shown, offscreen, %d runs (target: <= 150 ms, <= 60 MB)\n",
              runs);
  Serie(chemin, "--vide", "empty Qt main window", runs);
  Serie(chemin, "--programme", "Brivane main window", runs);
  return 0;
}
