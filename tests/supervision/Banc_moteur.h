// Test bench of the live poll engine in the supervision window: the main
// window with the supervision window in it, and the link to the live fake
// central unit handed to the window's engine as the main window does.
#pragma once

#include <QPointer>
#include <QTime>

#include <memory>

#include "app/Main.h"
#include "kit/Pages.h"
#include "link/Banc_scrutation.h"
#include "supervision/Exploitation.h"

class Banc_moteur : public Banc_scrutation {
 protected:
  std::unique_ptr<TMainForm> principale;
  QPointer<TForm_Exploitation> f;

  void SetUp() override {
    Banc_scrutation::SetUp();
    Mode_affichage = Mode_affichage_t::Exploitation;
    principale = std::make_unique<TMainForm>();
    f = new TForm_Exploitation;
    principale->Ajoute_fenetre(f);
  }
  void TearDown() override {
    delete f.data();
    Banc_scrutation::TearDown();
    principale.reset();
  }

  enum class Temps { Manuel, Reel };
  // The link opened (Ouvre_liaison), then handed to the window's engine as
  // the main window does, the engine on the manual clock (the waits below
  // move it on) or in real time.
  bool Connecte(Voie v = Voie::Tcp, Temps t = Temps::Manuel, uint8_t mode_distant = 0) {
    if (!Ouvre_liaison(v, mode_distant)) return false;
    if (t == Temps::Manuel) Temps_manuel(*f->Moteur);
    principale->Connexion->setProperty("Tag", 1);
    f->Moteur->Engage();
    return true;
  }

  // Runs the events until `fini`, moving the engine's manual clock on.
  template <typename F>
  bool Attend(F fini, int ms = 20000) {
    return Attend_temps(fini, ms);
  }

  // Waits until panel 2 of the status bar shows `texte`.
  bool Attend_statut(const QString& texte, int ms = 20000) {
    return Attend([&] { return Statut() == texte; }, ms);
  }

  QString Statut() const { return principale->Texte_statut(2); }
  // Panel 1, the message panel.
  QString Messages() const { return principale->Texte_statut(1); }
  // The message panel shows the time of a stop, then its text.
  bool Cause_affichee(const QString& texte) const {
    const QString m = Messages();
    return m.size() == 9 + texte.size() && m.endsWith(texte) && m[8] == u' ' &&
           QTime::fromString(m.left(8), QStringLiteral("HH:mm:ss")).isValid();
  }
};
