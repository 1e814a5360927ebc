// A simulated central unit on 127.0.0.1, to try transmission, acquisition,
// live supervision and enrolment without hardware. It serves an image (a
// *.fcv file, or the factory values) behind an access code, rotates live
// blocks whose temperatures and outputs move, keeps the clock, and stores
// what it enrols.
//
//   centrale_simulee [--port 10001] [--code 12345] [--image fichier.fcv]
// (--port 0 lets the system choose)
#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include "core/Config_centrale.h"
#include "core/Fichier_config.h"
#include "support/Blocs_vivants.h"
#include "support/Fausse_centrale_exploitation.h"

namespace {

QByteArray Image_initiale(const QString& chemin, QString* erreur) {
  Reinitialise_config_centrale();
  if (!chemin.isEmpty() && !Lit_fichier_config(chemin, erreur)) return {};
  QByteArray image(reinterpret_cast<const char*>(Octets_config()), Taille_config);
  image.append(char(0));  // the last frame's spare byte
  return image;
}

// Block 1: eight zones and the outside probe around 20 °C, drifting with `t`.
QByteArray Bloc_mesures(int t) {
  Bloc_vivant b(1);
  for (int z = 1; z <= 8; ++z) b.Mot(bloc1::Zone(z), 550 + (t + 3 * z) % 20);
  b.Mot(bloc1::Exterieur, 420 + t % 30);
  return b.octets();
}

// Block 5: one output on at a time, walking through the first eight.
QByteArray Bloc_sorties(int t) {
  Bloc_vivant b(5);
  b.Sortie(1 + t % 8, 1);
  return b.octets();
}

void Regle_horloge(Fausse_centrale_exploitation& c) {
  const QDateTime m = QDateTime::currentDateTime();
  c.Regle_horloge(m.date().year() - 2000, m.date().month(), m.date().day(), m.time().hour(),
                  m.time().minute());
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  uint16_t port = 10001;  // what the connection dialog proposes
  QString code = QStringLiteral("12345");
  QString fichier;
  for (int i = 1; i < a.size(); ++i) {
    const bool suivant = i + 1 < a.size();
    bool ok = suivant;
    if (a[i] == QLatin1String("--port") && suivant) {
      const uint v = a[++i].toUInt(&ok);
      ok = ok && v <= 65535;
      port = uint16_t(v);
    } else if (a[i] == QLatin1String("--code") && suivant) {
      code = a[++i];
      ok = code.size() == 5 &&
           std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    } else if (a[i] == QLatin1String("--image") && suivant) {
      fichier = a[++i];
    } else {
      ok = false;
    }
    if (!ok) {
      std::fprintf(stderr,
                   "usage: centrale_simulee [--port N] [--code 5 chiffres] "
                   "[--image fichier.fcv]\n");
      return 2;
    }
  }

  QString erreur;
  const QByteArray image = Image_initiale(fichier, &erreur);
  if (image.isEmpty()) {
    std::fprintf(stderr, "%s : %s\n", qUtf8Printable(fichier), qUtf8Printable(erreur));
    return 1;
  }
  Fausse_centrale_exploitation c;
  c.Ecrit_image(image);
  c.Regle_code(code);
  c.Regle_rotation({1, 2, 3, 4, 5, 0x40});
  c.Regle_enregistrement(true, 3);
  int t = 0;
  const auto vit = [&] {
    c.Regle_bloc(1, Bloc_mesures(t));
    c.Regle_bloc(5, Bloc_sorties(t));
    Regle_horloge(c);
    ++t;
  };
  vit();
  if (!c.Ecoute_tcp(port)) {
    std::fprintf(stderr, "Impossible d'écouter sur 127.0.0.1:%u\n", unsigned(port));
    return 1;
  }
  std::printf("Centrale simulée sur 127.0.0.1, port %u\n", unsigned(c.Port()));
  std::fflush(stdout);

  QTimer vie;
  QObject::connect(&vie, &QTimer::timeout, vit);
  vie.start(2000);
  return app.exec();
}
