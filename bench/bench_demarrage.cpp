// Start-up: the program started as the user starts it (its own main(): French
// translations, the start refusal check, the modem set-up, the windows shown
// at start) until its main window's first paint, beside an empty Qt Widgets
// main window (bench/vide, Qt Widgets alone) started the same way; both end
// after that paint (BRIVANE_PREMIERE_PEINTURE). Each is started in turn, from
// a fresh working directory, offscreen and, when a display is there (DISPLAY),
// under X11. Printed: median, fastest and slowest time from the process start
// to its first paint, the median processor time it used (all its threads: on
// a machine shared with other work, the steadier figure), and median peak
// resident memory; the ratios to the empty window (target: time <= 1.5 x,
// memory <= 1.4 x). Beside them, the same window with one line of text, for
// what any window with text pays and the empty one does not.
// Figures, not a test. Argument: the number of starts of each (default 15).
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Depart {
  double ms = -1;
  double cpu_ms = 0;  // processor time of the process, all its threads
  double rss_mo = 0;
};

// One start of `programme` (with `argument` when given) with `plateforme`,
// until it reports its paint.
Depart Lance(const char* programme, const char* argument, const char* plateforme) {
  Depart d;
  int tube[2];
  if (pipe(tube) != 0) return d;
  std::vector<std::string> env;
  const bool hors_ecran = std::string(plateforme) == "offscreen";
  for (char** e = environ; *e; ++e) {
    const std::string v(*e);
    // Offscreen stands for a machine without a display.
    if (v.rfind("QT_QPA_PLATFORM=", 0) == 0 || (hors_ecran && v.rfind("DISPLAY=", 0) == 0))
      continue;
    env.push_back(v);
  }
  env.push_back(std::string("QT_QPA_PLATFORM=") + plateforme);
  env.push_back("BRIVANE_PREMIERE_PEINTURE=1");
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, tube[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char* args[] = {const_cast<char*>(programme), const_cast<char*>(argument), nullptr};
  const auto debut = std::chrono::steady_clock::now();
  pid_t pid;
  const bool lance = posix_spawn(&pid, programme, &actions, nullptr, args, envp.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(tube[1]);
  if (!lance) {
    close(tube[0]);
    return d;
  }
  char tampon[16] = {};
  const ssize_t n = read(tube[0], tampon, sizeof tampon - 1);
  const auto fin = std::chrono::steady_clock::now();
  close(tube[0]);
  int etat = 0;
  rusage r{};
  wait4(pid, &etat, 0, &r);
  if (n <= 0 || std::string(tampon).rfind("peint", 0) != 0) return d;
  d.ms = std::chrono::duration<double, std::milli>(fin - debut).count();
  d.rss_mo = double(r.ru_maxrss) / 1024.0;
  d.cpu_ms = double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 +
             double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
  return d;
}

double Mediane(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct Serie {
  const char* nom;
  const char* programme;
  const char* argument;
  std::vector<double> ms, cpu, mo;
  double Temps() const { return Mediane(ms); }
  double Processeur() const { return Mediane(cpu); }
  double Memoire() const { return Mediane(mo); }
};

// The programs started in turn, each from a fresh working directory (the
// program creates its settings file there); false when one does not start.
bool Mesure(const char* plateforme, int n, std::vector<Serie>& series) {
  for (int i = 0; i < n + 1; ++i) {
    for (Serie& s : series) {
      QTemporaryDir dossier;
      if (!dossier.isValid() || chdir(dossier.path().toLocal8Bit().constData()) != 0) return false;
      const Depart d = Lance(s.programme, s.argument, plateforme);
      if (chdir("/") != 0 || d.ms < 0) return false;
      if (i == 0) continue;  // the first start fills the system's caches
      s.ms.push_back(d.ms);
      s.cpu.push_back(d.cpu_ms);
      s.mo.push_back(d.rss_mo);
    }
  }
  return true;
}

// series: the program, the empty window, the window with one line of text.
void Imprime(const char* nom, const std::vector<Serie>& series) {
  const Serie& programme = series[0];
  const Serie& vide = series[1];
  const Serie& texte = series[2];
  std::printf("%s, %zu starts each:\n", nom, programme.ms.size());
  for (const Serie& s : {vide, texte, programme})
    std::printf(
        "    %-26s median %7.1f ms (fastest %7.1f, slowest %7.1f), processor %6.1f ms, peak "
        "memory %5.1f MB\n",
        s.nom, s.Temps(), *std::min_element(s.ms.begin(), s.ms.end()),
        *std::max_element(s.ms.begin(), s.ms.end()), s.Processeur(), s.Memoire());
  std::printf(
      "    first paint %.2f x the empty window (target <= 1.5; processor time %.2f x), memory "
      "%.2f x (target <= 1.4); %.2f x the window with one line of text\n",
      programme.Temps() / vide.Temps(), programme.Processeur() / vide.Processeur(),
      programme.Memoire() / vide.Memoire(), programme.Temps() / texte.Temps());
}

std::vector<Serie> Series() {
  return {{"Brivane", BRIVANE_PROGRAMME, nullptr},
          {"empty Qt window", BRIVANE_FENETRE_VIDE, nullptr},
          {"Qt window, one line of text", BRIVANE_FENETRE_VIDE, "texte"}};
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::max(5, std::atoi(argv[1])) : 15;
  std::vector<Serie> series = Series();
  if (!Mesure("offscreen", n, series)) {
    std::printf("offscreen: a start failed\n");
    return 1;
  }
  Imprime("Start to first paint of the main window, offscreen", series);
  const char* affichage = std::getenv("DISPLAY");
  if (!affichage || !*affichage) {
    std::printf("X11: no display (DISPLAY unset), skipped\n");
    return 0;
  }
  std::vector<Serie> series_x = Series();
  if (!Mesure("xcb", n, series_x)) {
    std::printf("X11 (display %s): a start failed, skipped\n", affichage);
    return 0;
  }
  Imprime("Start to first paint of the main window, X11", series_x);
  return 0;
}
