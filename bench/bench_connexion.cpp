// How the connection dialog answers while it searches the network and
// connects: the dialog opens with TCP/IP chosen (the search goes to a
// loopback responder with two central units), then "Connexion" runs an
// acquisition from the fake central unit over loopback TCP. Printed: the
// time the dialog took to open, and the longest stall of the event loop
// (gap between two ticks of a 2 ms timer) from its creation to its close;
// target: 100 ms at most.
// Figures, not a test.
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>

#include "app/Lance_Comm.h"
#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Param_logiciel.h"
#include "link/Etat_liaison.h"
#include "support/Fausse_centrale.h"
#include "support/Liaison_tcp_locale.h"
#include "support/Repondeur_decouverte.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Fausse_centrale centrale;
  centrale.Regle_code(QStringLiteral("31415"));
  centrale.Remplit_image(7);
  Repondeur_decouverte repondeur(2);
  if (!centrale.Ecoute_tcp() || !repondeur.Pret()) {
    std::printf("fake central or responder unavailable\n");
    return 1;
  }
  qputenv("BRIVANE_DECOUVERTE_ADRESSE", "127.0.0.1");
  qputenv("BRIVANE_DECOUVERTE_PORT", QByteArray::number(repondeur.Port()));
  qputenv("BRIVANE_DECOUVERTE_PORT_LOCAL", "0");
  Regle_tcp_locale(centrale.Port());
  Texte_vers_code(QStringLiteral("31415"), Etat_liaison.Code_liaison);

  QElapsedTimer horloge;
  qint64 dernier = 0;
  qint64 pire = 0;
  QTimer tic;
  tic.setTimerType(Qt::PreciseTimer);
  QObject::connect(&tic, &QTimer::timeout, [&] {
    const qint64 t = horloge.nsecsElapsed();
    pire = std::max(pire, t - dernier);
    dernier = t;
  });
  horloge.start();
  tic.start(2);
  TForm_Lance_Comm d;
  d.acqu->setChecked(true);
  d.acquClick();
  d.show();
  const double ouverture_ms = double(horloge.nsecsElapsed()) / 1e6;
  QApplication::processEvents();
  dernier = horloge.nsecsElapsed();
  pire = std::max<qint64>(pire, qint64(ouverture_ms * 1e6));
  // Connexion as soon as the dialog is there, while the search still runs.
  QTimer::singleShot(0, &d, [&d] { d.Connexion->click(); });
  QDeadlineTimer limite(60000);
  while (d.isVisible() && !limite.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  const bool complet = Acquisition_faite == 1 && d.choix->count() == 5;
  std::printf(
      "dialog open after %.1f ms; longest event-loop stall %.1f ms from its creation to its close "
      "(acquisition %s, %d central units found); target <= 100 ms\n",
      ouverture_ms, double(pire) / 1e6, complet ? "done" : "NOT done", d.choix->count() - 3);
  return complet ? 0 : 1;
}
