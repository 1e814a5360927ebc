#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>

#include "kit/Enregistrement.h"
#include "link/Etat_liaison.h"
#include "link/Vues_exploitation.h"

// A refusal for want of live supervision, on a caption that already has
// children of its own (a timer here): live supervision gives back what it
// showed, and the other child is left as it was.
TEST(Enregistrement, LaLegendeAvecDAutresEnfantsRetrouveSonTexteAuDirect) {
  QLabel l(QStringLiteral("Détecteur enregistré"));
  auto* minuterie = new QTimer(&l);
  minuterie->setObjectName(QStringLiteral("minuterie"));
  minuterie->setInterval(1234);
  Retablit_au_direct(&l, QStringLiteral("refus"));
  l.setText(QStringLiteral("refus"));
  Etat_liaison.Action_liaison = Action_liaison_t::Exploitation;
  Annonce_direct(true);
  Etat_liaison.Action_liaison = Action_liaison_t::Aucune;
  EXPECT_EQ(l.text(), QStringLiteral("Détecteur enregistré"));
  EXPECT_EQ(minuterie->interval(), 1234);
  EXPECT_EQ(minuterie->objectName(), QStringLiteral("minuterie"));
}
