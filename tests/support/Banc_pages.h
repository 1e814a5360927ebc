// Fixture of the installation-page tests: the start windows, a page opened
// through its tab, user actions on named controls and image comparison.
#pragma once

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <cstring>
#include <vector>

#include "app/Demarrage.h"
#include "app/Main.h"
#include "core/Config_centrale.h"
#include "kit/Pages.h"

class Banc_pages : public testing::Test {
 protected:
  void SetUp() override { f = Cree_fenetres_depart(); }
  void TearDown() override {
    Detruit_fenetres_depart();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Opens installation tab `onglet` as the user does.
  void Ouvre_onglet(int onglet) {
    if (!f->RadioButton_Inst->isChecked()) f->RadioButton_Inst->click();
    if (f->PageControl2->currentIndex() != onglet) emit f->PageControl2->tabBarClicked(onglet);
  }
  // Closes the open page and opens tab `onglet` anew (loaded from the image).
  void Rouvre_onglet(int onglet) {
    Ferme_page_active();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Ouvre_onglet(onglet);
    f->PageControl2->setCurrentIndex(onglet);
    f->PageControl2Change();
  }

  template <class T = QWidget>
  static T* Controle(QWidget* page, const QString& nom) {
    T* c = page->findChild<T*>(nom);
    EXPECT_NE(c, nullptr) << nom.toStdString();
    return c;
  }

  // The user picks item `index` of a combo box.
  static void Choisit(QComboBox* c, int index) {
    c->setCurrentIndex(index);
    emit c->activated(index);
  }

  // Types `texte` key by key (any character, unlike QTest::keyClicks).
  static void Tape(QWidget* w, const QString& texte) {
    for (QChar c : texte) {
      QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(w, &appui);
      QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(w, &relache);
    }
  }

  // The mouse enters `w`.
  static void Survole(QWidget* w) {
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(w, &e);
  }

  static std::vector<uint8_t> Image() {
    return std::vector<uint8_t>(Octets_config(), Octets_config() + Taille_config);
  }
  // Offsets whose byte differs from `avant`.
  static std::vector<int> Differences(const std::vector<uint8_t>& avant) {
    std::vector<int> d;
    for (int i = 0; i < Taille_config; ++i)
      if (Octets_config()[i] != avant[i]) d.push_back(i);
    return d;
  }

  static uint8_t& Octet(int offset) { return Octets_config()[offset]; }

  TMainForm* f = nullptr;
};
