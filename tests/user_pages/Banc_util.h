// Fixture of the user-programming page tests: a tab of the "Utilisation"
// menu opened as the user does.
#pragma once

#include <QLineEdit>

#include "support/Banc_pages.h"

class Banc_util : public Banc_pages {
 protected:
  void Ouvre_utilisation(int onglet) {
    if (!f->RadioButton_Util->isChecked()) f->RadioButton_Util->click();
    if (f->PageControl1->currentIndex() != onglet) emit f->PageControl1->tabBarClicked(onglet);
  }
  // Closes the open page and opens tab `onglet` anew (loaded from the image).
  void Rouvre_utilisation(int onglet) {
    Ferme_page_active();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Ouvre_utilisation(onglet);
    f->PageControl1->setCurrentIndex(onglet);
    f->PageControl1Change();
  }
  static void Clic(QWidget* w, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::mouseClick(w, Qt::LeftButton, m);
  }
};
