// The program's windows shown at 1280x720 beside a live fake central unit
// listening on loopback TCP, the link set to reach it; the program's time
// moves on whenever the link is at rest.
#pragma once

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTest>

#include "app/Demarrage.h"
#include "app/Main.h"
#include "link/Liaison.h"
#include "support/Fausse_centrale_exploitation.h"
#include "support/Liaison_tcp_locale.h"
#include "support/Pilote_temps.h"

class Banc_fenetres_centrale : public testing::Test {
 protected:
  void SetUp() override {
    f = Cree_fenetres_depart();
    f->resize(1280, 720);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    ASSERT_TRUE(centrale.Ecoute_tcp());
    Regle_tcp_locale(centrale.Port());
  }
  void TearDown() override {
    Detruit_fenetres_depart();
    Ferme_transport();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  Fausse_centrale_exploitation centrale;
  Pilote_temps pilote{Liaison_au_repos};
  TMainForm* f = nullptr;
};
