// Fixture of the EIB/KNX page tests: the page opened through its tab and its
// controls by name.
#pragma once

#include <QSpinBox>

#include "eib/Inst_EIB.h"
#include "support/Banc_pages.h"

class Banc_EIB : public Banc_pages {
 protected:
  void Ouvre() {
    Rouvre_onglet(15);
    p = Form_Inst_EIB;
    ASSERT_NE(p, nullptr);
  }
  template <class T = QWidget>
  T* C(const QString& nom) {
    return Controle<T>(p, nom);
  }
  // The user replaces the text of a spin edit, key by key.
  void Saisit(const QString& nom, const QString& texte) {
    auto* s = C<QSpinBox>(nom);
    s->selectAll();
    if (texte.isEmpty())
      QTest::keyClick(s, Qt::Key_Backspace);
    else
      QTest::keyClicks(s, texte);
  }
  QString Texte(const QString& nom) { return C<QSpinBox>(nom)->text(); }
  TForm_Inst_EIB* p = nullptr;
};
